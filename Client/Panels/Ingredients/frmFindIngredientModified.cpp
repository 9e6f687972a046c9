// The modified page of the ingredient find dialog: the ingredients created or changed within
// a range of dates, or within the last months or days.
#include "frmFindIngredient.h"

#include "DesignedControls.h"
#include "LibraryContext.h"
#include "SortedComboBox.h"

#include <DateBox.h>
#include <Variant.h>

#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

namespace {

using Panels::DesignedControls::place;

// A number of months or days, 1 to 999.
QLineEdit* countBox(QWidget* page, const char* name, const QRect& where)
{
    // The box opens at 1, so a choice of months or days has a usable count before anything is
    // typed.
    auto* box = place<QLineEdit>(page, name, where);
    // The box owns its validator, which is deleted with it. The validator rejects letters and
    // numbers above 999 while typing, but an empty box is still an allowed intermediate state;
    // addDateCriteria then reads it as 0.
    box->setValidator(new QIntValidator(1, 999, box));
    box->setText(QStringLiteral("1"));
    return box;
}

// Reads the box as a date with a time. When the value does not convert directly, its date part is
// used alone; a box without a date gives an invalid result, so callers must not assume a real day.
QDateTime dateOf(kvcmctl1::DateBox* box)
{
    const QVariant value = box->Value();
    QDateTime when = value.toDateTime();
    if (!when.isValid())
        when = QDateTime(value.toDate(), QTime());
    return when;
}

} // namespace

QWidget* frmFindIngredient::buildModifiedPage()
{
    auto* page = new QWidget(m_tabAdvanced);
    page->setObjectName(QStringLiteral("pbxModified"));
    m_optAll = place<QRadioButton>(page, "optAll", QRect(8, 8, 440, 20), 3255);
    m_optFiles = place<QRadioButton>(page, "optFiles", QRect(8, 34, 200, 20), 3256);
    m_cboModify = place<SortedComboBox>(page, "cboModify", QRect(212, 32, 120, 22));
    m_cboModify->setSorted(false);
    // The three date choices are a choice of their own, beside any date or a date.
    auto* dates = place<QWidget>(page, "Frame2", QRect(28, 62, 440, 90));
    m_optBetween = place<QRadioButton>(dates, "optBetween", QRect(0, 2, 110, 20), 3028);
    m_dtpFrom = place<kvcmctl1::DateBox>(dates, "dtpFrom", QRect(112, 0, 110, 22));
    place<QLabel>(dates, "lblAnd", QRect(228, 3, 30, 16), 3029);
    m_dtpTo = place<kvcmctl1::DateBox>(dates, "dtpTo", QRect(262, 0, 110, 22));
    m_optMonth = place<QRadioButton>(dates, "optMonth", QRect(0, 32, 110, 20), 3030);
    m_txtMonth = countBox(dates, "txtMonth", QRect(112, 30, 50, 22));
    place<QLabel>(dates, "lblMonth", QRect(168, 33, 100, 16), 3031);
    m_optDay = place<QRadioButton>(dates, "optDay", QRect(0, 62, 110, 20), 3032);
    m_txtDay = countBox(dates, "txtDay", QRect(112, 60, 50, 22));
    place<QLabel>(dates, "lblDay", QRect(168, 63, 100, 16), 3033);
    // The two checks do not cancel each other, because radio buttons exclude only siblings under
    // the same parent. The page therefore opens with no date restriction and the between choice
    // ready beneath it.
    m_optAll->setChecked(true);
    m_optBetween->setChecked(true);
    const QDate today = QDate::currentDate();
    // The default range is yesterday and today; addDateCriteria widens it to two whole days.
    m_dtpFrom->setValue(today.addDays(-1));
    m_dtpTo->setValue(today);
    // Connected only after the defaults are set, so building the page does not run the handler.
    // Moving from one option to another toggles both, so the handler runs twice; that is harmless,
    // as it works from the current state alone.
    for (QRadioButton* option : {m_optAll, m_optFiles, m_optBetween, m_optMonth, m_optDay})
        connect(option, &QRadioButton::toggled, this, [this] {
            followDateOptions();
            updateCriteriaSummary();
        });
    followDateOptions();
    return page;
}

// Works out every enabled state from the checked options, so it can be called at any time and in
// any order. Disabling an option leaves it checked, so the earlier date choice returns when the
// restriction is switched on again.
void frmFindIngredient::followDateOptions()
{
    const bool restricted = m_optFiles->isChecked();
    m_cboModify->setEnabled(restricted);
    for (QRadioButton* option : {m_optBetween, m_optMonth, m_optDay})
        option->setEnabled(restricted);
    m_dtpFrom->setEnabled(restricted && m_optBetween->isChecked());
    m_dtpTo->setEnabled(restricted && m_optBetween->isChecked());
    m_txtMonth->setEnabled(restricted && m_optMonth->isChecked());
    m_txtDay->setEnabled(restricted && m_optDay->isChecked());
}

// Whole days: from the first second of the first day to the last second of the last.
void frmFindIngredient::addDateCriteria(IngredientFindStatement::Criteria& chosen) const
{
    // Without a restriction or a chosen kind of date, the criteria keep the date fields they came
    // with.
    if (!m_optFiles->isChecked() || m_cboModify->currentIndex() < 0)
        return;
    chosen.dateKind = m_cboModify->ItemData(m_cboModify->currentIndex());
    // Read once, so both ends of a months or days range are measured from the same instant.
    const QDateTime now = QDateTime::currentDateTime();
    if (m_optBetween->isChecked()) {
        // From 3 May to 5 May becomes 3 May 00:00:00 to 5 May 23:59:59; any time held by the boxes
        // is dropped.
        chosen.from = QDateTime(dateOf(m_dtpFrom).date(), QTime(0, 0));
        chosen.to = QDateTime(dateOf(m_dtpTo).date(), QTime(23, 59, 59));
    } else if (m_optMonth->isChecked()) {
        // This range and the days range keep the time of day instead of covering whole days. A day
        // beyond the end of the target month is pulled back: one month before 31 March is the last
        // day of February.
        chosen.from = now.addMonths(-m_txtMonth->text().toInt());
        chosen.to = now;
    } else {
        // With 1 day at 14:30 the range runs from 14:30 yesterday to 14:30 today.
        chosen.from = now.addDays(-m_txtDay->text().toInt());
        chosen.to = now;
    }
}
