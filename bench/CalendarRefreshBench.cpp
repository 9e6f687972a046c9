// The calendar views refreshed as the meal plan list refreshes them: emptied with drawing off,
// every entry added to its day, then drawing on and the whole view painted. A month of
// 10,000 and of 100,000 entries, a week of 100,000 and a day holding 40,000 entries. There is
// no raw side: nothing in SQLite lays out a view.
//
// Argument: "quick" runs the smaller sizes only.
#include "DayGroup.h"
#include "DayGroups.h"
#include "DayItems.h"
#include "DayView.h"
#include "MonthView.h"
#include "PairedRun.h"
#include "WeekView.h"

#include <QApplication>
#include <QPixmap>
#include <cstring>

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
    PairedRun run({"calendar: month view refresh", sizeText(entries), goalFor(entries),
                   "no raw side", Line::Measure::Time});
    run.runAlone({nullptr,
                  [&] {
                      view.setRedraw(false);
                      view.Clear();
                      for (int entry = 0; entry < entries; ++entry) {
                          const QDateTime day(kFirst.addDays(entry % 31), QTime(0, 0));
                          view.DateItems(day)->Add(QStringLiteral("Plan %1").arg(entry),
                                                   QString::number(entry), -1);
                      }
                      view.setRedraw(true);
                      return painted(view);
                  },
                  nullptr, nullptr});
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
                  nullptr, nullptr});
}

// Every entry on the same day, spread over its hours, so that the half-hour slots are full.
void dayRefresh(int entries)
{
    DayView view;
    view.resize(1000, 700);
    view.setValue(QDateTime(kMonday, QTime(9, 0)));
    PairedRun run({"calendar: day view refresh, one day", sizeText(entries), goalFor(entries),
                   "no raw side", Line::Measure::Time});
    run.runAlone({nullptr,
                  [&] {
                      view.setRedraw(false);
                      view.Groups()->Clear();
                      DayItems* items = view.Groups()->Add(QStringLiteral("Monday"))->Items();
                      for (int entry = 0; entry < entries; ++entry) {
                          const QDateTime start(kMonday, QTime(7 + entry % 12, (entry % 4) * 15));
                          items->Add(QStringLiteral("Plan %1").arg(entry), QString::number(entry),
                                     -1, start, start.addSecs(1800 * (1 + entry % 3)));
                      }
                      view.setRedraw(true);
                      return painted(view);
                  },
                  nullptr, nullptr});
}

} // namespace
} // namespace Bench

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const bool quick = argc > 1 && std::strcmp(argv[1], "quick") == 0;
    Bench::monthRefresh(10000);
    if (!quick)
        Bench::monthRefresh(100000);
    Bench::weekRefresh(quick ? 10000 : 100000);
    Bench::dayRefresh(quick ? 4000 : 40000);
    return 0;
}
