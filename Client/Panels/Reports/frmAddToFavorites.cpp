#include "frmAddToFavorites.h"

#include "DesignedControls.h"
#include "FlatButton.h"
#include "Parameters.h"
#include "VbControls.h"
#include "basPanels.h"
#include "basReports.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <stdexcept>

using Panels::DesignedControls::place;

namespace {

const QString kFavoriteName = QStringLiteral("Name");
const QString kFavoriteDescription = QStringLiteral("Description");

} // namespace

namespace pnlReports {

frmAddToFavorites::frmAddToFavorites(QWidget* parent)
    : Panels::DialogFrame(basReports::Library(), 0, parent),
      m_txtName(place<QLineEdit>(this, "txtName", QRect(104, 52, 237, 21))),
      m_txtDescription(place<QPlainTextEdit>(this, "txtDescription", QRect(104, 80, 237, 97)))
{
    VbControls::setTag(this, QStringLiteral("30035"));
    auto* title = place<QLabel>(this, "lblTitle", QRect(8, 8, 337, 37), 15999);
    title->setWordWrap(true);
    place<QLabel>(this, "lblName", QRect(8, 56, 89, 13), 11029);
    place<QLabel>(this, "lblNotes", QRect(8, 84, 89, 13), 20036);
    m_txtDescription->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layOut();
    connect(m_txtName, &QLineEdit::textChanged, this, &frmAddToFavorites::updateOkButton);
}

void frmAddToFavorites::layOut()
{
    okButton()->setGeometry(180, 188, 77, 21);
    cancelButton()->setGeometry(264, 188, 77, 21);
    fixSize(349, 216);
}

void frmAddToFavorites::readInputs()
{
    updateOkButton();
    if (::Parameters* bag = parameters()) {
        m_txtName->setText(bag->valueOr(kFavoriteName).toString());
        m_txtDescription->setPlainText(bag->valueOr(kFavoriteDescription).toString());
    }
}

void frmAddToFavorites::activated()
{
    m_txtName->setFocus();
}

bool frmAddToFavorites::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn)
        Panels::basPanels::SelectText(watched);
    return Panels::DialogFrame::eventFilter(watched, event);
}

void frmAddToFavorites::updateOkButton()
{
    okButton()->setEnabledProperty(!basReports::TrimSpaces(m_txtName->text()).isEmpty());
}

void frmAddToFavorites::storeValues()
{
    ::Parameters* bag = parameters();
    const QString name = basReports::TrimSpaces(m_txtName->text());
    if (!bag || name.isEmpty())
        throw std::runtime_error("a favourite needs a name and a bag for it");
    bag->Clear();
    bag->Add(kFavoriteName, name);
    bag->Add(kFavoriteDescription, basReports::TrimSpaces(m_txtDescription->toPlainText()));
}

void frmAddToFavorites::done(int result)
{
    m_canceled = result != QDialog::Accepted;
    Panels::DialogFrame::done(result);
}

} // namespace pnlReports
