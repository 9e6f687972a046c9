/*
 * Asks for a new start time of a planner line, either picked from a list or typed. Two radio
 * buttons decide which half counts: optionChosen enables the controls of one half and disables the
 * other, and storeValues reads only the chosen one. readInputs picks the half that can show the
 * line's present start. Keys for the typed box pass through eventFilter and keyTyped first, and
 * the finished text is judged by PlannerClock when the box is left and again on OK.
 */
#include "frmCookingPlannerMoveItem.h"

#include "FlatButton.h"
#include "LeaveChecks.h"
#include "Parameters.h"
#include "PlannerClock.h"
#include "Variant.h"
#include "VbControls.h"
#include "basRecipes.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <stdexcept>

namespace {
constexpr qint32 kMoveHelpContext = 2345;
constexpr qint32 kMoveWindowText = 7609;
constexpr int kMoveFixedHour = 2;

// Both buttons get the dialog as their parent, and Qt keeps radio buttons of one parent exclusive,
// so checking one unchecks the other without a button group.
QRadioButton* option(QWidget* parent, const char* name, qint32 textId, const QRect& place)
{
    auto* button = new QRadioButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(place);
    VbControls::setTag(button, QString::number(textId));
    QFont bold = button->font();
    bold.setBold(true);
    button->setFont(bold);
    return button;
}
} // namespace

frmCookingPlannerMoveItem::frmCookingPlannerMoveItem(QWidget* parent)
    : RecipeItemDialog(kMoveHelpContext, parent), m_checks(new Panels::LeaveChecks(this))
{
    setObjectName(QStringLiteral("frmCookingPlannerMoveItem"));
    VbControls::setTag(this, QString::number(kMoveWindowText));
    QLabel* title = makeLabel("lblTitle", 7616, twips(120, 120, 5115, 495));
    title->setWordWrap(true);
    title->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_optList = option(this, "optType0", 7617, twips(480, 780, 4815, 255));
    QLabel* fixedDesc = makeLabel("lblFixedDesc", 7618, twips(780, 1080, 4515, 435));
    fixedDesc->setWordWrap(true);
    QLabel* fixed = makeLabel("lblFixed", 7619, twips(780, 1620, 1455, 195));
    m_cboTime = new QComboBox(this);
    m_cboTime->setObjectName(QStringLiteral("cboTime"));
    m_cboTime->setGeometry(twips(2340, 1560, 1215, 315));
    m_optTyped = option(this, "optType1", 7620, twips(480, 2040, 4815, 255));
    QLabel* timeDesc = makeLabel("lblTimeDesc", 7621, twips(780, 2340, 4515, 435));
    timeDesc->setWordWrap(true);
    QLabel* time = makeLabel("lblTime", 7622, twips(780, 2880, 1455, 195));
    m_txtTime = new QLineEdit(this);
    m_txtTime->setObjectName(QStringLiteral("txtTime"));
    m_txtTime->setGeometry(twips(2340, 2820, 915, 315));
    m_txtTime->setMaxLength(5);
    QLabel* format = makeLabel("lblTimeFormat", 7573, twips(2340, 3180, 2055, 195));
    // The labels are listed with their input control so that optionChosen greys out a whole half
    // at once. A control added to either half belongs in its list.
    m_listControls = {fixedDesc, fixed, m_cboTime};
    m_typedControls = {timeDesc, time, m_txtTime, format};
    helpButton()->setGeometry(twips(120, 3540, 1155, 315));
    okButton()->setGeometry(twips(3240, 3540, 1155, 315));
    cancelButton()->setGeometry(twips(4500, 3540, 1155, 315));
    m_checks->skipFor(helpButton());
    m_checks->skipFor(cancelButton());
    m_checks->add(m_txtTime, [this] { return typedTimeAccepted(); });
    m_txtTime->installEventFilter(this);
    connect(m_optList, &QRadioButton::clicked, this, [this] { optionChosen(false); });
    connect(m_optTyped, &QRadioButton::clicked, this, [this] { optionChosen(true); });
    // Sizes here are in twips, 15 to a pixel: 5775 / 15 gives 385 and 3960 / 15 gives 264 pixels.
    fixSize(5775 / 15, 3960 / 15);
}

void frmCookingPlannerMoveItem::readInputs()
{
    ::Parameters* bag = parameters();
    QObject* item = bag ? bag->valueOr(QStringLiteral("Item")).value<QObject*>() : nullptr;
    if (!item)
        throw std::runtime_error("no line to move");
    attachFlatLook(m_cboTime);
    basRecipes::FillHalfHours(m_cboTime);
    setWindowTitle(services().text(kMoveWindowText) + QStringLiteral(" - ") +
                   Vb::CStr(item->property("Text")));
    bool typed = false;
    // Only a line with StartTimeType 2 has its start shown here. For other lines the list option
    // is checked and the list stays as filling left it.
    if (Vb::CLng(item->property("StartTimeType")) == kMoveFixedHour) {
        const QString start = Vb::CStr(item->property("StartTime"));
        // The list must be filled before this search. A start it holds is selected there; one it
        // lacks, such as 18:40 among half hours, goes into the typed box, and the list is left
        // without a selection.
        const int found = m_cboTime->findText(start, Qt::MatchFixedString);
        if (found >= 0) {
            m_cboTime->setCurrentIndex(found);
        } else {
            m_cboTime->setCurrentIndex(-1);
            m_txtTime->setText(start);
            typed = true;
        }
    }
    (typed ? m_optTyped : m_optList)->setChecked(true);
    // setChecked emits no clicked signal, so the halves have to be switched by hand here.
    optionChosen(typed);
}

void frmCookingPlannerMoveItem::optionChosen(bool typed)
{
    for (QWidget* control : m_listControls)
        control->setEnabled(!typed);
    for (QWidget* control : m_typedControls)
        control->setEnabled(typed);
    // Before the window is visible no focus is moved; focusFirstControl makes the same choice
    // between the two boxes for the opening.
    if (isVisible())
        (typed ? static_cast<QWidget*>(m_txtTime) : m_cboTime)->setFocus();
}

void frmCookingPlannerMoveItem::focusFirstControl()
{
    (m_optTyped->isChecked() ? static_cast<QWidget*>(m_txtTime) : m_cboTime)->setFocus();
}

bool frmCookingPlannerMoveItem::typedTimeAccepted()
{
    if (PlannerClock::accepted(m_txtTime->text()))
        return true;
    QApplication::beep();
    return false;
}

// Enter reaches OK without leaving the box, so a typed time is checked again here.
bool frmCookingPlannerMoveItem::readyToConfirm()
{
    // With the list option checked there is nothing to verify, not even that an entry is selected.
    if (!m_optTyped->isChecked() || typedTimeAccepted())
        return true;
    m_txtTime->setFocus();
    return false;
}

void frmCookingPlannerMoveItem::storeValues()
{
    ::Parameters* bag = parameters();
    if (!bag)
        throw std::runtime_error("no bag");
    // The list option without a selection hands back an empty "Time", which the caller has to
    // expect.
    const QString time =
        m_optTyped->isChecked()
            ? m_txtTime->text()
            : (m_cboTime->currentIndex() < 0 ? QString() : m_cboTime->currentText());
    bag->ClearAndAdd(QStringLiteral("Time"), time);
}

bool frmCookingPlannerMoveItem::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_txtTime && event->type() == QEvent::KeyPress) {
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        // Backspace, Enter, the arrows and Ctrl shortcuts carry no printable text and go on to the
        // box untouched.
        if (!typed.isEmpty() && typed.at(0).isPrint())
            return keyTyped(typed);
    }
    return RecipeItemDialog::eventFilter(watched, event);
}

bool frmCookingPlannerMoveItem::keyTyped(const QString& typed)
{
    // Returning true swallows the key; false lets the box insert it as usual.
    const QChar key = typed.at(0);
    if (key == QLatin1Char('.') || key == QLatin1Char(':'))
        return false;
    if (!key.isDigit()) {
        QApplication::beep();
        return true;
    }
    // With "1" in the box, typing 8 gives "18:" with the cursor behind the colon, ready for the
    // minutes. A selected "1" is simply replaced. For 9:30 the user types the colon after the 9,
    // which passes above.
    if (m_txtTime->text().size() == 1 && !m_txtTime->hasSelectedText()) {
        m_txtTime->setText(m_txtTime->text() + key + QLatin1Char(':'));
        m_txtTime->setCursorPosition(3);
        return true;
    }
    return false;
}
