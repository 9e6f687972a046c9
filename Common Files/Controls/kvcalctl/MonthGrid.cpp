/*
 * Maps one month onto the fixed grid and answers questions about marks and selection.
 * setShownMonth only stores month and year; FillMonthGrid then empties the cells, numbers the days
 * from the column of the first weekday and numbers the week rows last, since they depend on the
 * days. Cell rectangles are not touched here, so a refill needs no new layout.
 */
#include "MonthGrid.h"

#include "DayItems.h"

#include <QLocale>

QDate MonthGrid::GetDate(int day, int month, int year)
{
    return QDate(year, month, day);
}

int MonthGrid::weekOfYear(const QDate& date)
{
    const QDate newYear(date.year(), 1, 1);
    const int newYearColumn = newYear.dayOfWeek() % 7; // Sunday 0 to Saturday 6
    // In a year that starts on a Wednesday (column 3), 4 January gives (3 + 3) / 7 + 1 = 1 and 5
    // January, a Sunday, (4 + 3) / 7 + 1 = 2.
    return (date.dayOfYear() - 1 + newYearColumn) / 7 + 1;
}

Qt::DayOfWeek MonthGrid::firstWeekday(int firstDayOfWeek)
{
    if (firstDayOfWeek < 1 || firstDayOfWeek > 7)
        return QLocale().firstDayOfWeek();
    // Sunday is 1 here and 7 in Qt.
    return Qt::DayOfWeek(firstDayOfWeek == 1 ? 7 : firstDayOfWeek - 1);
}

void MonthGrid::setShownMonth(const QDate& date)
{
    m_month = qint16(date.month());
    m_year = qint16(date.year());
}

void MonthGrid::GetDateRange(QDate& firstDate, QDate& lastDate) const
{
    firstDate = GetDate(1, m_month, m_year);
    // The last day is the one before the next month's first; December is apart because month 13 is
    // no date.
    lastDate =
        m_month == 12 ? GetDate(31, 12, m_year) : GetDate(1, m_month + 1, m_year).addDays(-1);
}

void MonthGrid::FillMonthGrid(int firstDayOfWeek)
{
    QDate firstDate;
    QDate lastDate;
    GetDateRange(firstDate, lastDate);
    for (MonthGridCell& cell : m_days) {
        cell.Active = false;
        cell.Hovered = false;
        cell.Number = 0;
        clearMarks(cell);
    }
    // Adding 7 keeps the difference from going negative: a month starting on Wednesday (3) with
    // weeks from Sunday (7) gives (3 - 7 + 7) % 7 = 3.
    const int firstColumn = (firstDate.dayOfWeek() - firstWeekday(firstDayOfWeek) + 7) % 7;
    numberDays(firstColumn, lastDate.day());
    numberWeeks(firstDate);
}

void MonthGrid::numberDays(int firstColumn, int lastDay)
{
    for (int day = 1; day <= lastDay; ++day) {
        // The highest index is 6 + 31 - 1 = 36, within the 42 cells.
        MonthGridCell& cell = m_days.at(firstColumn + day - 1);
        cell.Active = true;
        cell.Number = qint16(day);
    }
}

// Rows 0 to 3 always hold days of the month; the last two only when their first cell does.
void MonthGrid::numberWeeks(const QDate& firstDate)
{
    const int firstWeek = weekOfYear(firstDate);
    for (int row = 0; row < WeekCellCount; ++row) {
        MonthGridCell& cell = m_weeks.at(row);
        cell.Active = true;
        cell.Hovered = false;
        cell.Selected = false;
        cell.Number = qint16(firstWeek + row);
    }
    m_weeks[4].Active = m_days[28].Active;
    m_weeks[5].Active = m_days[35].Active;
}

void MonthGrid::clearMarks(MonthGridCell& cell)
{
    cell.Bold = false;
    cell.Selected = false;
    cell.Text.clear();
    cell.Tag.clear();
    // The list object stays, so pointers to it remain valid; its entries go.
    if (cell.Items)
        cell.Items->Clear();
}

MonthGridCell* MonthGrid::cellOfDay(int day)
{
    for (MonthGridCell& cell : m_days) {
        // Blank cells carry 0, so a search for day 0 finds the first blank cell.
        if (cell.Number == day)
            return &cell;
    }
    return nullptr;
}

const MonthGridCell* MonthGrid::cellOfDay(int day) const
{
    return const_cast<MonthGrid*>(this)->cellOfDay(day);
}

void MonthGrid::clearDays()
{
    for (MonthGridCell& cell : m_days)
        clearMarks(cell);
}

void MonthGrid::clearDay(int day)
{
    if (MonthGridCell* cell = cellOfDay(day))
        clearMarks(*cell);
}

void MonthGrid::clearSelection()
{
    for (MonthGridCell& cell : m_days)
        cell.Selected = false;
}

qint16 MonthGrid::selectedDay() const
{
    for (const MonthGridCell& cell : m_days) {
        if (cell.Active && cell.Selected)
            return cell.Number;
    }
    return 0;
}

qint16 MonthGrid::selectedWeek(qint16& fromDay, qint16& toDay) const
{
    for (int row = 0; row < WeekCellCount; ++row) {
        const MonthGridCell& week = m_weeks.at(row);
        if (!week.Active || !week.Selected)
            continue;
        bool first = true;
        for (int column = 0; column < Columns; ++column) {
            const MonthGridCell& day = m_days.at(row * Columns + column);
            if (!day.Active)
                continue;
            if (first)
                fromDay = day.Number;
            // Overwritten by each later day: a first row starting in column 3 gives days 1 to 4.
            toDay = day.Number;
            first = false;
        }
        return week.Number;
    }
    return 0;
}
