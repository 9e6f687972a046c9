/*
 * Finds entries in the visible month or week calendar and drives the date boxes and the ingredient
 * dialog through simulated clicks and keys. The lookups return an empty spot or null when nothing
 * matches, leaving the caller to judge it. The steps check themselves with ASSERT macros, which
 * end only the step that failed, so a calling test runs on unless it checks for failure.
 */
#include "PlanSteps.h"

#include "UserInput.h"

#include <DateBox.h>
#include <DayItem.h>
#include <DayItems.h>
#include <FlatButton.h>
#include <MonthView.h>
#include <WeekView.h>

#include <QApplication>
#include <QDateTime>
#include <QLocale>
#include <gtest/gtest.h>

using namespace UserInput;

namespace PlanSteps {

namespace {

// The list panel's calendar of that name while it shows.
template <class View> View* shownView(const char* name)
{
    // Type, visibility and object name must all match, so a hidden calendar of the same name is
    // passed over.
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* view = qobject_cast<View*>(widget);
        if (view && view->isVisible() && view->objectName() == QLatin1String(name))
            return view;
    }
    return nullptr;
}

} // namespace

MonthView* shownMonth()
{
    return shownView<MonthView>("mvwMonth");
}

WeekView* shownWeek()
{
    return shownView<WeekView>("wvwWeek");
}

OnScreen::Spot entryOn(QWidget* view, DayItems* items, const QString& caption)
{
    // Null items give an empty list, and entries with a zero-width rectangle are skipped, so both
    // can end in the empty spot.
    for (DayItem* item : items ? items->NewEnum() : QList<DayItem*>())
        if (item->Caption() == caption && item->Rect().width() > 0) {
            const WinRect box = item->Rect();
            return OnScreen::Spot{view,
                                  QPoint((box.left + box.right) / 2, (box.top + box.bottom) / 2),
                                  caption, true};
        }
    return {};
}

OnScreen::Spot monthEntry(int day, const QString& caption)
{
    MonthView* month = shownMonth();
    if (!month)
        return {};
    // Only the day number comes from the caller; year and month follow the calendar's current
    // value.
    const QDate shown = month->Value().date();
    return entryOn(month,
                   month->DateItems(QDateTime(QDate(shown.year(), shown.month(), day), QTime())),
                   caption);
}

OnScreen::Spot weekEntry(const QDate& day, const QString& caption)
{
    WeekView* week = shownWeek();
    if (!week)
        return {};
    // Weekdays count from 1 at FirstDay: if that is 6 December, 9 December gives 3 + 1 = 4, while
    // 13 December gives 8 and an empty spot.
    const qint64 weekday = week->FirstDay().date().daysTo(day) + 1;
    return weekday < 1 || weekday > 7
               ? OnScreen::Spot{}
               : entryOn(week, week->DateItems(static_cast<qint32>(weekday)), caption);
}

void pickDay(const QString& label, const QDate& day)
{
    auto* box = qobject_cast<kvcmctl1::DateBox*>(OnScreen::fieldBeside(OnScreen::find(label)));
    ASSERT_NE(box, nullptr) << label.toStdString();
    kvcmctl1::FlatButton* arrow = box->dropDownButton();
    click(OnScreen::Spot{arrow, arrow->rect().center(), label, true});
    MonthView* month = box->calendar();
    ASSERT_TRUE(waitFor([month] { return month->isVisible(); })) << label.toStdString();
    // Signed distance in months: from December 2026 to February 2027 it is 12 + 2 - 12 = 2, so the
    // calendar pages forward.
    const auto monthsAway = [month, day] {
        const QDate shown = month->Value().date();
        return (day.year() - shown.year()) * 12 + day.month() - shown.month();
    };
    for (int page = 0; page < 12 && monthsAway() != 0; ++page) {
        kvcmctl1::FlatButton* turn = monthsAway() > 0 ? box->forwardButton() : box->backButton();
        click(OnScreen::Spot{turn, turn->rect().center(), QString(), true});
        // The distance is read afresh for each turn; this wait ends early only once the target
        // month shows.
        waitFor([&monthsAway] { return monthsAway() == 0; }, 500);
    }
    click(OnScreen::Spot{month, month->dayRect(day.day()).center(), QString(), true});
    ASSERT_TRUE(waitFor([month] { return !month->isVisible(); })) << label.toStdString();
}

void typeDate(const QString& label, const QString& date)
{
    ASSERT_TRUE(fill(label, date)) << label.toStdString();
    key(Qt::Key_Tab);
}

QString shortNumericDate(const QDate& day)
{
    const QLocale locale;
    return locale.language() == QLocale::C ? day.toString(QStringLiteral("M/d/yyyy"))
                                           : locale.toString(day, QLocale::ShortFormat);
}

void addPlanIngredient(const QString& ingredient, const QString& serves)
{
    // Set up before the clicks that open the dialog. EXPECT lets the handler go on to click Add
    // even if a field could not be filled.
    whenWindowShows("Add Ingredient", [=](QWidget* dialog) {
        EXPECT_TRUE(fill("Ingredient:", ingredient));
        key(Qt::Key_Tab);
        EXPECT_TRUE(fill("Serves:", serves));
        EXPECT_TRUE(click("Add", dialog)) << OnScreen::describe(dialog).toStdString();
    });
    ASSERT_TRUE(click("Add..."));
    ASSERT_TRUE(click("Ingredient..."));
}

} // namespace PlanSteps
