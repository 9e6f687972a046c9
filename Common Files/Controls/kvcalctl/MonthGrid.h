#pragma once

#include "MonthGridCell.h"

#include <QDate>
#include <array>

// The month a month view shows, kept as a fixed grid of 42 day cells (six rows of seven days,
// column 0 the first day of the week) and 6 week-number cells, one per row. Cells are reset,
// never removed; only the cells of the shown month carry day numbers.
class MonthGrid
{
public:
    static constexpr int DayCellCount = 42;
    static constexpr int WeekCellCount = 6;
    static constexpr int Columns = 7;

    // The calendar date of those parts, whatever the user's date format.
    static QDate GetDate(int day, int month, int year);
    // Weeks begin on Sunday and week 1 holds 1 January, as the calendars of the views count.
    static int weekOfYear(const QDate& date);
    // The weekday a FirstDayofWeekEnum value stands for: 1 Sunday to 7 Saturday, else the
    // system's first day of the week.
    static Qt::DayOfWeek firstWeekday(int firstDayOfWeek);

    qint16 month() const { return m_month; }
    qint16 year() const { return m_year; }
    // Takes the month and year of the date as the shown month; the cells stay as they are.
    void setShownMonth(const QDate& date);
    void GetDateRange(QDate& firstDate, QDate& lastDate) const;
    // Refills every cell for the shown month: marks, texts, tags and entries are emptied.
    void FillMonthGrid(int firstDayOfWeek);

    MonthGridCell& dayCell(int index) { return m_days.at(index); }
    const MonthGridCell& dayCell(int index) const { return m_days.at(index); }
    MonthGridCell& weekCell(int row) { return m_weeks.at(row); }
    const MonthGridCell& weekCell(int row) const { return m_weeks.at(row); }
    // The first day cell whose number is the day; null when none is.
    MonthGridCell* cellOfDay(int day);
    const MonthGridCell* cellOfDay(int day) const;

    // Bold mark, selection, text, tag and entries off for every day cell, or for one day.
    void clearDays();
    void clearDay(int day);
    void clearSelection();
    // The first selected day of the month, 0 when none is.
    qint16 selectedDay() const;
    // The number of the first selected week and the first and last day of the month in its
    // row; 0 without one, the days then left as they were.
    qint16 selectedWeek(qint16& fromDay, qint16& toDay) const;

private:
    static void clearMarks(MonthGridCell& cell);
    void numberDays(int firstColumn, int lastDay);
    void numberWeeks(const QDate& firstDate);

    std::array<MonthGridCell, DayCellCount> m_days{};
    std::array<MonthGridCell, WeekCellCount> m_weeks{};
    qint16 m_month = 1;
    qint16 m_year = 2000;
};
