#include "frmChangeDV.h"

#include "DesignedControls.h"
#include "FlatButton.h"
#include "Parameters.h"
#include "VbControls.h"
#include "basIngredients.h"

#include <Variant.h>

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <stdexcept>

using Panels::DesignedControls::place;

namespace {

constexpr qint32 kDailyValueCaption = 2658;
constexpr qint32 kDailyValueEmptyMessage = 2694;
constexpr int kDailyValueMaxLength = 4;
// The basis must lie strictly between these.
constexpr double kDailyValueLowestExcluded = 99;
constexpr double kDailyValueHighestExcluded = 9999;

} // namespace

frmChangeDV::frmChangeDV(QWidget* parent)
    : Panels::DialogFrame(basIngredients::Library(), 0, parent),
      m_txtDV(place<QLineEdit>(this, "txtDV", QRect(112, 52, 77, 21)))
{
    setObjectName(QStringLiteral("frmChangeDV"));
    VbControls::setTag(this, QString::number(kDailyValueCaption));
    auto* title = place<QLabel>(this, "lblTitle", QRect(8, 8, 261, 37), 2660);
    title->setWordWrap(true);
    title->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The shared caption of the daily value (2659) is too long for this label's place.
    place<QLabel>(this, "lblDV", QRect(8, 56, 97, 13), 47254)->setBuddy(m_txtDV);
    m_txtDV->setMaxLength(kDailyValueMaxLength);
    m_txtDV->installEventFilter(this);
    layOut();
    connect(m_txtDV, &QLineEdit::textChanged, this, &frmChangeDV::updateOkButton);
}

void frmChangeDV::layOut()
{
    okButton()->setGeometry(112, 84, 77, 21);
    cancelButton()->setGeometry(196, 84, 77, 21);
    fixSize(279, 112);
}

// Without "DV" the bag cannot be shown: the dialog ends unseen as cancelled.
void frmChangeDV::readInputs()
{
    ::Parameters* bag = parameters();
    if (!bag)
        throw std::runtime_error("the daily value dialog needs a bag");
    m_txtDV->setText(Vb::CStr(bag->Item(QStringLiteral("DV")).Value()));
    updateOkButton();
}

void frmChangeDV::activated()
{
    m_txtDV->setFocus();
    m_txtDV->selectAll();
}

bool frmChangeDV::eventFilter(QObject* watched, QEvent* event)
{
    // The whole entry is selected when the box gets the focus, so typing replaces it.
    if (watched == m_txtDV && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, m_txtDV, &QLineEdit::selectAll);
    return Panels::DialogFrame::eventFilter(watched, event);
}

double frmChangeDV::enteredValue() const
{
    return Vb::Val(m_txtDV->text());
}

void frmChangeDV::updateOkButton()
{
    const double value = enteredValue();
    okButton()->setEnabledProperty(value > kDailyValueLowestExcluded &&
                                   value < kDailyValueHighestExcluded);
}

bool frmChangeDV::readyToConfirm()
{
    if (!m_txtDV->text().trimmed().isEmpty())
        return true;
    services().titled(windowTitle()).tell(kDailyValueEmptyMessage);
    return false;
}

void frmChangeDV::storeValues()
{
    ::Parameters* bag = parameters();
    if (!bag)
        throw std::runtime_error("no bag for the daily value");
    const double value = enteredValue();
    bag->Clear();
    bag->Add(QStringLiteral("DV"), value);
}
