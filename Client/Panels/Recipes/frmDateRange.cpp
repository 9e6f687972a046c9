/*
 * Asks for a day and a clock time and hands both back in the caller's bag. readInputs shows the
 * values that came in, or the present moment when no valid day came. Every change of either box
 * runs enableOk, which asks only for a valid day and some text. Whether that text is a clock time
 * is checked by PlannerClock, on leaving the box and again on OK.
 */
#include "frmDateRange.h"

#include "FlatButton.h"
#include "LeaveChecks.h"
#include "LibraryContext.h"
#include "Parameters.h"
#include "PlannerClock.h"
#include "Variant.h"
#include "VbControls.h"
#include "basRecipes.h"

#include <Application.h>
#include <DateBox.h>
#include <Options.h>
#include <Swallowed.h>

#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <stdexcept>

namespace {
constexpr qint32 kRangeHelpContext = 2347;
constexpr qint32 kRangeWindowText = 7625;
constexpr qint32 kTimeRefused = 7626;
} // namespace

frmDateRange::frmDateRange(QWidget* parent)
    : RecipeItemDialog(kRangeHelpContext, parent), m_dbxDate(new kvcmctl1::DateBox(this)),
      m_cboTime(new QComboBox(this)), m_checks(new Panels::LeaveChecks(this))
{
    setObjectName(QStringLiteral("frmDateRange"));
    VbControls::setTag(this, QString::number(kRangeWindowText));
    QLabel* title = makeLabel("lblTitle", 7585, twips(120, 120, 5115, 495));
    title->setWordWrap(true);
    title->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    makeLabel("lblDate", 9154, twips(120, 780, 1455, 195));
    m_dbxDate->setObjectName(QStringLiteral("dbxDate"));
    m_dbxDate->setGeometry(twips(1620, 720, 1575, 315));
    m_dbxDate->setShowToday(false);
    m_dbxDate->setTodayColor(0);
    makeLabel("lblTime", 7627, twips(120, 1200, 1455, 195));
    m_cboTime->setObjectName(QStringLiteral("cboTime"));
    m_cboTime->setGeometry(twips(1620, 1140, 1095, 315));
    m_cboTime->setEditable(true);
    m_cboTime->setInsertPolicy(QComboBox::NoInsert);
    helpButton()->setGeometry(twips(120, 1560, 1155, 315));
    okButton()->setGeometry(twips(2820, 1560, 1155, 315));
    cancelButton()->setGeometry(twips(4080, 1560, 1155, 315));
    okButton()->setEnabledProperty(false);
    m_checks->skipFor(helpButton());
    m_checks->skipFor(cancelButton());
    // The check is tied to the whole combo box, so a time picked from the list passes through it
    // as well as a typed one.
    m_checks->add(m_cboTime, [this] { return timeAccepted(); });
    connect(m_cboTime, &QComboBox::currentTextChanged, this, &frmDateRange::enableOk);
    connect(m_dbxDate, &kvcmctl1::DateBox::DateChange, this, &frmDateRange::enableOk);
    connect(m_dbxDate, &kvcmctl1::DateBox::InvalidInput, this, &frmDateRange::tellInvalidDate);
    fixSize(5325 / 15, 1980 / 15);
}

QDate frmDateRange::shownDate() const
{
    // The date box may hold a date with a time or a plain date, so both forms are tried. Without a
    // usable value the result is an invalid QDate, which the callers test with isValid.
    const QVariant value = m_dbxDate->Value();
    if (value.canConvert<QDateTime>() && value.toDateTime().isValid())
        return value.toDateTime().date();
    return value.toDate();
}

void frmDateRange::readInputs()
{
    ::Parameters* bag = parameters();
    if (!bag)
        throw std::runtime_error("no bag");
    Platform::guardLoadStep("first day of the week", "the box keeps its first day", [&] {
        if (TW3Lib::Application* application = library().application())
            m_dbxDate->setFirstDayOfWeek(application->Options()->CalendarFirstDayofWeek());
    });
    attachFlatLook(m_cboTime);
    basRecipes::FillHalfHours(m_cboTime);
    // The connections of the constructor are already live, so setting the values can run enableOk
    // before both boxes are filled; the call at the end of this method settles the state of OK.
    if (bag->contains(QStringLiteral("Date")))
        m_dbxDate->setValue(bag->Item(QStringLiteral("Date")).Value());
    // Written after the list is filled, so that the caller's time has the last word on the box's
    // text. It need not be one of the list's entries.
    if (bag->contains(QStringLiteral("Time")))
        m_cboTime->setEditText(Vb::CStr(bag->Item(QStringLiteral("Time")).Value()));
    // Without a valid day both boxes take the present moment, and a "Time" that came alone is
    // overwritten too. At a quarter to seven in the evening the box shows 18:45.
    if (!shownDate().isValid()) {
        const QDateTime now = QDateTime::currentDateTime();
        m_dbxDate->setValue(now);
        m_cboTime->setEditText(now.toString(QStringLiteral("HH:mm")));
    }
    enableOk();
}

void frmDateRange::focusFirstControl()
{
    // The whole text is selected so that typing replaces the time instead of adding to it.
    m_cboTime->setFocus();
    if (QLineEdit* typed = m_cboTime->lineEdit())
        typed->selectAll();
}

void frmDateRange::enableOk()
{
    okButton()->setEnabledProperty(shownDate().isValid() && !m_cboTime->currentText().isEmpty());
}

// A clock time of hours 0 to 23 and minutes 0 to 59; an empty box lets the focus go.
bool frmDateRange::timeAccepted()
{
    const QString typed = m_cboTime->currentText();
    // Blank text is let through here so that the user can leave an emptied box; readyToConfirm
    // puts the text to PlannerClock without that exception.
    const bool accepted = typed.trimmed().isEmpty() || PlannerClock::accepted(typed);
    if (!accepted)
        services().titled(windowTitle()).tell(kTimeRefused);
    enableOk();
    return accepted;
}

// Enter reaches OK without leaving the time box, so the time is checked again here.
bool frmDateRange::readyToConfirm()
{
    if (!shownDate().isValid() || !PlannerClock::accepted(m_cboTime->currentText())) {
        // Called for its message about a refused time; its result is not needed, as the answer is
        // already no.
        timeAccepted();
        m_cboTime->setFocus();
        return false;
    }
    return true;
}

void frmDateRange::storeValues()
{
    ::Parameters* bag = parameters();
    if (!bag)
        throw std::runtime_error("no bag");
    bag->Clear();
    // The day goes back as a plain QDate without a time part, and the time as the text in the box,
    // not brought to a common form.
    bag->Add(QStringLiteral("Date"), shownDate());
    bag->Add(QStringLiteral("Time"), m_cboTime->currentText());
}

void frmDateRange::tellInvalidDate(const QString& typed)
{
    services()
        .titled(windowTitle())
        .tellText(services().text(17103, typed) + QStringLiteral("\r\n\r\n") +
                  services().text(17104));
}
