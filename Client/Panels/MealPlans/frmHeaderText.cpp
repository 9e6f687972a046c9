#include "frmHeaderText.h"

#include "DesignedControls.h"
#include "FlatButton.h"
#include "LibraryContext.h"
#include "Parameters.h"
#include "RecordMode.h"
#include "Swallowed.h"
#include "Variant.h"
#include "VbControls.h"
#include "basMealPlans.h"
#include "basPanels.h"

#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <stdexcept>

using Panels::DesignedControls::place;

namespace {

constexpr qint32 kHeaderHelpContext = 2091;

// Texts by line kind: caption, name label, heading to add, heading to edit.
struct LineTexts
{
    int caption;
    int name;
    int addHeading;
    int editHeading;
};
constexpr LineTexts kHeaderTexts{5055, 5058, 5056, 5057};
constexpr LineTexts kTextLineTexts{5061, 5064, 5062, 5063};

// Only blanks count as nothing: a line break is text.
QString withoutBlanks(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

} // namespace

namespace pnlMealPlans {

frmHeaderText::frmHeaderText(QWidget* parent)
    : Panels::DialogFrame(basMealPlans::Library(), kHeaderHelpContext, parent),
      m_lblTitle(place<QLabel>(this, "lblTitle", QRect(8, 8, 324, 32), 8120)),
      m_lblName(place<QLabel>(this, "lblName", QRect(8, 48, 324, 13), 5058)),
      m_txtName(place<QPlainTextEdit>(this, "txtName", QRect(8, 64, 324, 84)))
{
    setObjectName(QStringLiteral("frmHeader"));
    VbControls::setTag(this, QStringLiteral("5055"));
    m_lblTitle->setWordWrap(true);
    m_lblTitle->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_txtName->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_txtName->setTabChangesFocus(true);
    helpButton()->setGeometry(8, 160, 77, 21);
    okButton()->setGeometry(172, 160, 77, 21);
    cancelButton()->setGeometry(255, 160, 77, 21);
    okButton()->setEnabledProperty(false);
    fixSize(340, 190);
}

void frmHeaderText::readInputs()
{
    ::Parameters* bag = parameters();
    bool header = false;
    Platform::guardLoadStep("read the line's kind", "the line is then a text line", [&] {
        if (bag)
            header = Vb::CBool(bag->valueOr(QStringLiteral("Header"), false));
    });
    applyTexts(header);
    Platform::guardLoadStep("show the line's text", "the box stays empty", [&] {
        if (bag)
            m_txtName->setPlainText(Vb::CStr(bag->valueOr(QStringLiteral("Text"), QString())));
    });
    updateOkButton();
}

// Modes other than adding and editing keep the heading and OK texts of the tags.
void frmHeaderText::applyTexts(bool header)
{
    const LineTexts& texts = header ? kHeaderTexts : kTextLineTexts;
    setWindowTitle(services().text(texts.caption));
    m_lblName->setText(services().text(texts.name));
    if (RecordMode() != Panels::RecordAdd && RecordMode() != Panels::RecordEdit)
        return;
    const bool adding = RecordMode() == Panels::RecordAdd;
    m_lblTitle->setText(services().text(adding ? texts.addHeading : texts.editHeading));
    okButton()->setCaption(services().text(adding ? 1029 : 1037));
}

void frmHeaderText::activated()
{
    if (m_focusedOnce)
        return;
    m_focusedOnce = true;
    m_txtName->setFocus();
    Panels::basPanels::SelectText(m_txtName);
}

// Only a key released in the box tells OK about the text: text dropped with the mouse waits
// for the next key.
bool frmHeaderText::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_txtName && event->type() == QEvent::KeyRelease)
        updateOkButton();
    return Panels::DialogFrame::eventFilter(watched, event);
}

void frmHeaderText::updateOkButton()
{
    okButton()->setEnabledProperty(!withoutBlanks(m_txtName->toPlainText()).isEmpty());
}

// The text goes back untrimmed; a text of blanks ends the dialog as cancelled.
void frmHeaderText::storeValues()
{
    ::Parameters* bag = parameters();
    const QString text = m_txtName->toPlainText();
    if (!bag || withoutBlanks(text).isEmpty())
        throw std::runtime_error("no text to hand back");
    bag->Clear();
    bag->Add(QStringLiteral("Text"), text);
}

} // namespace pnlMealPlans
