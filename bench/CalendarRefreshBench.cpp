// The calendar views refreshed as the meal plan list refreshes them: emptied with drawing off,
// every entry added to its day, then drawing on and the whole view painted. A month of
// 10,000 and of 100,000 entries, a week of 100,000 and a day holding 40,000 entries. There is
// no raw side: nothing in SQLite lays out a view.
//
// Argument: "quick" runs the smaller sizes only; "month", "week" or "day" that view only.
#include "DayGroup.h"
#include "DayGroups.h"
#include "DayItems.h"
#include "DayView.h"
#include "MonthView.h"
#include "PairedRun.h"
#include "WeekView.h"

#include <QApplication>
#include <QPixmap>
#include <string>

namespace Bench {
namespace {

const QDate kFirst(2026, 1, 1);
const QDate kMonday(2026, 1, 5);

std::string sizeText(int entries)
{
    return QLocale(QLocale::English).toString(entries).toStdString() + " entries";
}

// The goal the views share: a refresh of 10,000 entries under 100 ms, of more under 1 s.
std::string goalFor(int entries)
{
    return entries <= 10000 ? "< 100 ms" : "< 1 s";
}

// Dates made ahead of the timing: a local date costs a look at the time zone file each.
QList<QDateTime> daysOfMonth()
{
    QList<QDateTime> days;
    for (int day = 0; day < 31; ++day)
        days.append(QDateTime(kFirst.addDays(day), QTime(0, 0)));
    return days;
}

// The 48 quarter hours from 7:00, where the day's entries start.
QList<QDateTime> startsOfDay()
{
    QList<QDateTime> starts;
    for (int quarter = 0; quarter < 48; ++quarter)
        starts.append(QDateTime(kMonday, QTime(7 + quarter / 4, (quarter % 4) * 15)));
    return starts;
}

Ids painted(QWidget& view)
{
    const QPixmap picture = view.grab();
    keep(&picture);
    return {picture.isNull() ? 0 : 1};
}

void monthRefresh(int entries)
{
    MonthView view;
    view.resize(1000, 700);
    view.setShowTitle(true);
    view.setValue(QDateTime(kFirst, QTime(0, 0)));
    const QList<QDateTime> days = daysOfMonth();
    PairedRun run({"calendar: month view refresh", sizeText(entries), goalFor(entries),
                   "no raw side", Line::Measure::Time});
    run.runAlone({nullptr,
                  [&] {
                      view.setRedraw(false);
                      view.Clear();
                      for (int entry = 0; entry < entries; ++entry)
                          view.DateItems(days.at(entry % 31))
                              ->Add(QStringLiteral("Plan %1").arg(entry), QString::number(entry),
                                    -1);
                      view.setRedraw(true);
                      return painted(view);
                  },
                  nullptr, nullptr, nullptr});
}

void weekRefresh(int entries)
{
    WeekView view;
    view.resize(1000, 700);
    view.setValue(QDateTime(kMonday, QTime(0, 0)));
    PairedRun run({"calendar: week view refresh", sizeText(entries), goalFor(entries),
                   "no raw side", Line::Measure::Time});
    run.runAlone({nullptr,
                  [&] {
                      view.setRedraw(false);
                      view.Clear();
                      for (int entry = 0; entry < entries; ++entry)
                          view.DateItems(entry % 7 + 1)
                              ->Add(QStringLiteral("Plan %1").arg(entry), QString::number(entry),
                                    -1);
                      view.setRedraw(true);
                      return painted(view);
                  },
                  nullptr, nullptr, nullptr});
}

// Every entry on the same day, spread over its hours, so that the half-hour slots are full:
// either in the order the day lists them (by start, the longer first), as a host's search
// sorted by time gives them, or mixed, each entry filed among those before it.
void dayRefresh(int entries, bool inTimeOrder)
{
    DayView view;
    view.resize(1000, 700);
    view.setValue(QDateTime(kMonday, QTime(9, 0)));
    const QList<QDateTime> starts = startsOfDay();
    constexpr int kLengths = 3;
    QList<QDateTime> ends;
    for (const QDateTime& start : starts) {
        for (int halfHours = kLengths; halfHours >= 1; --halfHours)
            ends.append(start.addSecs(1800 * halfHours));
    }
    const qsizetype kinds = ends.size();
    const auto kindOf = [&](int entry) {
        return inTimeOrder ? int(qint64(entry) * kinds / entries) : entry % int(kinds);
    };
    PairedRun run({inTimeOrder ? "calendar: day view refresh, one day, in time order"
                               : "calendar: day view refresh, one day, mixed order",
                   sizeText(entries), inTimeOrder ? goalFor(entries) : "—",
                   inTimeOrder ? "no raw side"
                               : "no raw side; an entry filed out of order moves the later ones",
                   Line::Measure::Time});
    run.runAlone({nullptr,
                  [&] {
                      view.setRedraw(false);
                      view.Groups()->Clear();
                      DayItems* items = view.Groups()->Add(QStringLiteral("Monday"))->Items();
                      for (int entry = 0; entry < entries; ++entry) {
                          const int kind = kindOf(entry);
                          items->Add(QStringLiteral("Plan %1").arg(entry), QString::number(entry),
                                     -1, starts.at(kind / kLengths), ends.at(kind));
                      }
                      view.setRedraw(true);
                      return painted(view);
                  },
                  nullptr, nullptr, nullptr});
}

} // namespace
} // namespace Bench

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const std::string only = argc > 1 ? argv[1] : "";
    const bool quick = only == "quick";
    const auto runs = [&only](const char* view) {
        return only.empty() || only == "quick" || only == view;
    };
    if (runs("month")) {
        Bench::monthRefresh(10000);
        if (!quick)
            Bench::monthRefresh(100000);
    }
    if (runs("week"))
        Bench::weekRefresh(quick ? 10000 : 100000);
    if (runs("day")) {
        Bench::dayRefresh(quick ? 4000 : 40000, true);
        Bench::dayRefresh(quick ? 4000 : 40000, false);
    }
    return 0;
}
