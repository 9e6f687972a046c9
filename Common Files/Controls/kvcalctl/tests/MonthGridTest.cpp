/*
 * Checks a month laid out in rows of seven day cells, each row with a week cell. A grid is told
 * its month, then filled for a first weekday, and the cells are read back by position or by day.
 * Marks set on cells between two fills show what a fill wipes, and the date range is read without
 * a fill.
 */
#include "MonthGrid.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

// Works because cells before the 1st hold 0, not the previous month's numbers; -1 matches no
// expected position.
int columnOfDayOne(const MonthGrid& grid)
{
    for (int index = 0; index < MonthGrid::DayCellCount; ++index) {
        if (grid.dayCell(index).Number == 1)
            return index;
    }
    return -1;
}

// The month must be set before the fill, which is told only the first weekday: 1 is Sunday, 2
// Monday, 0 the system's.
MonthGrid filled(int year, int month, int firstDayOfWeek)
{
    MonthGrid grid;
    grid.setShownMonth(QDate(year, month, 1));
    grid.FillMonthGrid(firstDayOfWeek);
    return grid;
}

} // namespace

TEST(MonthGrid, PlacesTheMonthAndNumbersItsWeeks)
{
    // dayOneAt counts cells from 0, so row 4 starts at cell 28 and row 5 at 35. December 2024
    // starts at 6 and ends at 6 + 30 = 36, which makes row 5 active.
    struct Case
    {
        int year, month, firstDay;
        int dayOneAt;
        bool row4, row5;
        int firstWeek;
    };
    const Case cases[] = {
        {2015, 2, 1, 0, false, false, 6}, // February 2015 from Sunday: four full rows
        {2024, 12, 2, 6, true, true, 49}, // December 2024 from Monday: the 1st is a Sunday
        {2025, 3, 1, 6, true, true, 9},   // March 2025 from Sunday: the 30th and 31st in row 5
        {2026, 1, 2, 3, true, false, 1},  // January always begins in week 1
    };
    for (const Case& c : cases) {
        const MonthGrid grid = filled(c.year, c.month, c.firstDay);
        const QString name = QString::number(c.year) + "-" + QString::number(c.month);
        EXPECT_EQ(columnOfDayOne(grid), c.dayOneAt) << name.toStdString();
        EXPECT_EQ(grid.weekCell(4).Active, c.row4) << name.toStdString();
        EXPECT_EQ(grid.weekCell(5).Active, c.row5) << name.toStdString();
        // Rows without days are numbered too, so the loop ignores row4 and row5.
        for (int row = 0; row < MonthGrid::WeekCellCount; ++row)
            EXPECT_EQ(grid.weekCell(row).Number, c.firstWeek + row) << name.toStdString();
    }
    // The numbers run on across the turn of the year.
    EXPECT_EQ(filled(2024, 12, 2).weekCell(5).Number, 54);
}

TEST(MonthGrid, CellsOutsideTheMonthStayEmpty)
{
    const MonthGrid grid = filled(2015, 2, 1);
    for (int index = 28; index < MonthGrid::DayCellCount; ++index) {
        EXPECT_FALSE(grid.dayCell(index).Active);
        EXPECT_EQ(grid.dayCell(index).Number, 0);
    }
    EXPECT_EQ(grid.dayCell(27).Number, 28);
}

TEST(MonthGrid, TheSystemsFirstDayOfTheWeekLaysOutAsThatDay)
{
    // The default locale is shared by the whole process, so it is put back at the end.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); // weeks begin on Monday
    EXPECT_EQ(columnOfDayOne(filled(2024, 12, 0)), columnOfDayOne(filled(2024, 12, 2)));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); // on Sunday
    EXPECT_EQ(columnOfDayOne(filled(2024, 12, 0)), 0);
    QLocale::setDefault(saved);
}

TEST(MonthGrid, DateRangeEndsOnTheMonthsLastDay)
{
    QDate first;
    QDate last;
    MonthGrid grid;
    for (const QDate& shown : {QDate(2024, 12, 5), QDate(2024, 2, 5), QDate(2023, 2, 5)}) {
        grid.setShownMonth(shown);
        grid.GetDateRange(first, last);
        EXPECT_EQ(first, QDate(shown.year(), shown.month(), 1));
        EXPECT_EQ(last, QDate(shown.year(), shown.month(), shown.daysInMonth()));
    }
}

TEST(MonthGrid, RefillingEmptiesEveryDaysMarks)
{
    MonthGrid grid = filled(2025, 4, 2);
    MonthGridCell* cell = grid.cellOfDay(15);
    ASSERT_NE(cell, nullptr);
    cell->Bold = true;
    cell->Tag = "tag";
    cell->Text = "text";
    cell->Selected = true;
    // The same month is filled again, so only the fill can have removed the marks.
    grid.FillMonthGrid(2);
    cell = grid.cellOfDay(15);
    EXPECT_FALSE(cell->Bold);
    EXPECT_TRUE(cell->Tag.isEmpty());
    EXPECT_TRUE(cell->Text.isEmpty());
    EXPECT_FALSE(cell->Selected);
    EXPECT_EQ(grid.cellOfDay(31), nullptr); // April has 30 days
}

TEST(MonthGrid, ASelectedWeekGivesItsFirstAndLastDayOfTheMonth)
{
    MonthGrid grid = filled(2025, 10, 2); // 1 October 2025 is a Wednesday
    qint16 from = -1;
    qint16 to = -1;
    EXPECT_EQ(grid.selectedWeek(from, to), 0);
    EXPECT_EQ(from, -1); // left as it was
    // The 1st is in the third column from Monday, leaving 7 - 2 = 5 days in row 0.
    grid.weekCell(0).Selected = true;
    EXPECT_EQ(grid.selectedWeek(from, to), grid.weekCell(0).Number);
    EXPECT_EQ(from, 1);
    EXPECT_EQ(to, 5);
}
