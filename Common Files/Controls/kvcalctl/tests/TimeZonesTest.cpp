/*
 * Checks the table of time zone entries, the collection of zones a ruler shows, the stored
 * rectangles of a day box and the log file format. Entries come either from the system's zone data
 * or from zoneValues, whose invented zones give known biases. Tests that depend on the current
 * zone run inside withMachineZone, which changes the whole process and restores it afterwards.
 * Zones in a collection refer to a table entry, so the daylight tests follow a choice from the
 * zone through the entry to the bias. The log test works on the real log path and deletes what is
 * there first.
 */
#include "TimeZones.h"
#include "DayBox.h"
#include "KvError.h"
#include "TimeZoneTypes.h"
#include "basTimeZones.h"
#include "kvcalctlLog.h"

#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTimeZone>
#include <ctime>
#include <gtest/gtest.h>

namespace {

// Biases are minutes to add to local time to reach UTC, so zones west of Greenwich are positive.
// zoneValues("West", 300, 240) describes UTC-5 with daylight time at UTC-4, named "West Standard
// Time" and "West Daylight Time".
TimeZoneType::Values zoneValues(const QString& name, qint32 standard, qint32 daylight)
{
    TimeZoneType::Values values;
    values.zone = name;
    values.standardName = name + QStringLiteral(" Standard Time");
    values.daylightName = name + QStringLiteral(" Daylight Time");
    values.standardBias = standard;
    values.daylightBias = daylight;
    return values;
}

// Runs the work with the machine's zone set to `zone`, then puts the zone back.
template <typename Work> void withMachineZone(const char* zone, Work work)
{
    const QByteArray saved = qgetenv("TZ");
    qputenv("TZ", zone);
    // Changing TZ alone does not refresh what the C library has already read; tzset makes it take
    // up the new zone before the work runs, and again after the old value is back.
    tzset();
    work();
    qputenv("TZ", saved);
    tzset();
}

} // namespace

TEST(TimeZoneTypes, ComeFromTheSystemZoneData)
{
    TimeZoneTypes types;
    ASSERT_TRUE(kvcalctl::LoadTimeZoneTypes(types));
    ASSERT_GT(types.Count(), 100);
    // The look-up by zone name ignores case, so this odd spelling still finds Asia/Tokyo. Nine
    // hours ahead of UTC gives -(9 * 60) = -540, and a zone without daylight time repeats its
    // standard bias.
    TimeZoneType* tokyo = types.Item(QStringLiteral("asia/TOKYO"));
    ASSERT_NE(tokyo, nullptr);
    EXPECT_EQ(tokyo->StandardBias(), -540);
    EXPECT_EQ(tokyo->DaylightBias(), -540);
    EXPECT_EQ(tokyo->DisplayName().left(11).toStdString(), "(UTC+09:00)");
    TimeZoneType* newYork = types.Item(QStringLiteral("America/New_York"));
    ASSERT_NE(newYork, nullptr);
    // Five hours behind UTC is 300 minutes; daylight time moves the clock an hour closer to UTC,
    // leaving 240.
    EXPECT_EQ(newYork->StandardBias(), 300);
    EXPECT_EQ(newYork->DaylightBias(), 240);
    // Numbers count from 1. Zero and unknown names give null instead of throwing, so callers have
    // to test the result.
    EXPECT_EQ(types.Item(1), *types.begin());
    EXPECT_EQ(types.Item(0), nullptr);
    EXPECT_EQ(types.Item(QStringLiteral("Nowhere/Else")), nullptr);
}

TEST(TimeZoneTypes, NameLookUpsAreExactAndTheMachineZoneIsFound)
{
    TimeZoneTypes types;
    types.AddType(zoneValues(QStringLiteral("Alpha"), 0, -60));
    EXPECT_NE(types.ItemByStandardName(QStringLiteral("Alpha Standard Time")), nullptr);
    // Unlike the look-up by zone name, the standard name must match in case as well.
    EXPECT_EQ(types.ItemByStandardName(QStringLiteral("alpha standard time")), nullptr);
    EXPECT_NE(types.ItemByDaylightName(QStringLiteral("Alpha Daylight Time")), nullptr);
    EXPECT_NE(types.Item(QStringLiteral("ALPHA")), nullptr);
    // "alpha" and "Alpha" are the same key, so the second entry is refused with a KvError.
    EXPECT_THROW(types.AddType(zoneValues(QStringLiteral("alpha"), 0, 0)), KvError);

    TimeZoneTypes system;
    kvcalctl::LoadTimeZoneTypes(system);
    // A placeholder text like this one matches no entry and gives null; the machine's zone is
    // found through its zone name instead.
    EXPECT_EQ(system.ItemByStandardName(QStringLiteral("Cannot determine current time zone")),
              nullptr);
    EXPECT_NE(system.Item(kvcalctl::GetCurrentZoneName()), nullptr);
}

TEST(TimeZoneTypes, CurrentBiasFollowsTheMachineAndTheRulersChoice)
{
    TimeZoneTypes types;
    TimeZoneType* zone = types.AddType(zoneValues(QStringLiteral("West"), 300, 240));
    // December: Sydney keeps daylight time, Berlin does not (and zones without it count as
    // standard time, never as unknown).
    withMachineZone("Australia/Sydney", [&] {
        // State 2 means daylight time is in force and 1 means standard time. Only with state 2 and
        // the entry's daylight choice on does CurrentBias give 240; switching the choice off falls
        // back to 300.
        EXPECT_EQ(kvcalctl::GetCurrentZoneState(), 2);
        EXPECT_EQ(zone->CurrentBias(), 240);
        zone->setApplyDaylight(false);
        EXPECT_EQ(zone->CurrentBias(), 300);
        // Switched on again so that the 300 in the Tokyo case below can only come from the
        // machine's state, not from the choice.
        zone->setApplyDaylight(true);
    });
    withMachineZone("Asia/Tokyo", [&] {
        EXPECT_EQ(kvcalctl::GetCurrentZoneState(), 1);
        EXPECT_EQ(zone->CurrentBias(), 300);
    });
}

TEST(TimeZones, AutomaticKeysNeverRepeatAndTheFirstZoneIsTheDefault)
{
    TimeZones zones;
    QSignalSpy added(&zones, &TimeZones::TimeZoneAdded);
    for (int i = 0; i < 3; ++i)
        zones.Add(nullptr);
    EXPECT_EQ(zones.Item(1)->Key(), "zon1");
    EXPECT_EQ(zones.Item(3)->Key(), "zon3");
    EXPECT_TRUE(zones.Item(1)->IsDefault());
    EXPECT_FALSE(zones.Item(2)->IsDefault());
    EXPECT_EQ(zones.DefaultTimeZone(), zones.Item(1));
    // Leaves zon1 and zon3, a count of two.
    zones.Remove(2);
    // The count alone would give "zon3" again, which is still in use.
    EXPECT_EQ(zones.Add(nullptr)->Key(), "zon4");
    EXPECT_EQ(added.count(), 4);
    // Keys given by the caller are compared without case, so "ZON1" clashes with zon1. The failed
    // call must leave both the count and the number of signals as they were.
    EXPECT_THROW(zones.Add(nullptr, {}, false, QStringLiteral("ZON1")), KvError);
    EXPECT_EQ(zones.Count(), 3);
    EXPECT_EQ(added.count(), 4);
    // A missing key throws here, whereas the table of zone types answers null.
    EXPECT_THROW(zones.Item(QStringLiteral("zon2")), KvError);
}

TEST(TimeZones, RemoveSparesTheDefaultAndClearEmptiesAll)
{
    TimeZones zones;
    zones.Add(nullptr);
    TimeZone* second = zones.Add(nullptr);
    zones.Add(nullptr);
    int countWhenRemoved = 0;
    TimeZone* removed = nullptr;
    QObject::connect(&zones, &TimeZones::TimeZoneRemoved, [&](TimeZone* zone) {
        removed = zone;
        // Reading the count inside the handler fixes the order: it is still 3, so the signal goes
        // out before the zone leaves the collection and handlers can still find it there.
        countWhenRemoved = zones.Count();
    });
    // The first zone is the default and stays, and an unknown key is ignored. Neither call throws
    // or raises the signal.
    zones.Remove(1);
    zones.Remove(QStringLiteral("zon9"));
    EXPECT_EQ(zones.Count(), 3);
    EXPECT_EQ(removed, nullptr);
    zones.Remove(QStringLiteral("ZON2"));
    EXPECT_EQ(removed, second);
    EXPECT_EQ(countWhenRemoved, 3);
    EXPECT_EQ(zones.Count(), 2);

    // Connected only now, so that it counts what Clear raises and not the removal above.
    QSignalSpy cleared(&zones, &TimeZones::TimeZoneRemoved);
    zones.Clear();
    EXPECT_EQ(zones.Count(), 0);
    ASSERT_EQ(cleared.count(), 1);
    // Clear raises a single signal with a null zone instead of one for each zone, so handlers must
    // be ready for null.
    EXPECT_EQ(cleared[0][0].value<TimeZone*>(), nullptr);
    EXPECT_EQ(zones.DefaultTimeZone(), nullptr);
}

TEST(TimeZones, AdjustingDaylightIsReportedOnlyOnChangeAndReachesTheEntry)
{
    TimeZoneTypes types;
    TimeZoneType* west = types.AddType(zoneValues(QStringLiteral("West"), 300, 240));
    TimeZones zones;
    QSignalSpy adjusted(&zones, &TimeZones::TimeZoneAdjusted);
    TimeZone* plain = zones.Add(west, QStringLiteral("Plain"), false);
    TimeZone* adjusting = zones.Add(west, QStringLiteral("Adjusting"), true);
    EXPECT_EQ(adjusted.count(), 0);
    // The zone was added with this value already, so nothing changes and nothing is reported.
    adjusting->setAdjustDLT(true);
    EXPECT_EQ(adjusted.count(), 0);
    plain->setAdjustDLT(true);
    ASSERT_EQ(adjusted.count(), 1);
    EXPECT_EQ(adjusted[0][0].value<TimeZone*>(), plain);
    // The two zones must differ again, or the biases below could not tell them apart.
    plain->setAdjustDLT(false);
    // Each ruler reads the shared entry with its own choice in force.
    withMachineZone("Australia/Sydney", [&] {
        // Both zones were given the same entry, yet 300 comes through the one that ignores
        // daylight time and 240 through the other. Reach the entry through its zone each time the
        // bias is needed.
        EXPECT_EQ(plain->timeZoneType()->CurrentBias(), 300);
        EXPECT_EQ(adjusting->timeZoneType()->CurrentBias(), 240);
    });
    zones.Remove(2);
    // Once the zone has left its collection the setter throws, but the zone object can still be
    // read and shows the new value, false, rather than the true it was added with.
    EXPECT_THROW(adjusting->setAdjustDLT(false), KvError);
    EXPECT_FALSE(adjusting->AdjustDLT());
}

TEST(DayBoxes, RectanglesGiveBackWhatWasStored)
{
    DayBox box;
    EXPECT_EQ(box.Rect().ToRect(), WinRect());
    // Rect() gives access to the box's own rectangle, so what is written through one call is read
    // back through the next.
    box.Rect().FromRect({52, 41, 188, 64});
    EXPECT_EQ(box.Rect().Left(), 52);
    EXPECT_EQ(box.Rect().Top(), 41);
    EXPECT_EQ(box.Rect().Right(), 188);
    EXPECT_EQ(box.Rect().Bottom(), 64);
    EXPECT_EQ(box.Rect().ToRect(), (WinRect{52, 41, 188, 64}));
    EXPECT_EQ(box.SlotItems(), nullptr);
}

TEST(kvcalctlLog, LinesNameTheLevelPlaceAndText)
{
    // The user's own state folder, never the program's.
    EXPECT_TRUE(kvcalctl::logFilePath().startsWith(qEnvironmentVariable("XDG_STATE_HOME") + '/'))
        << kvcalctl::logFilePath().toStdString();
    // Entries are appended to whatever exists, so an old file would upset the count of lines
    // below.
    QFile::remove(kvcalctl::logFilePath());
    // Level -2 is written as WARN and -1 as ERROR; the other two values tried, 0 and 7, both come
    // out as DEBUG.
    kvcalctl::WriteLogEntry(-2, QStringLiteral("DayView.Draw()"), QStringLiteral("one"));
    kvcalctl::WriteLogEntry(-1, QStringLiteral("DayGroup.Items_Get()"), QStringLiteral("two"));
    kvcalctl::WriteLogEntry(0, QStringLiteral("A.B()"), QStringLiteral("three"));
    kvcalctl::WriteLogEntry(7, QStringLiteral("C.D()"), QStringLiteral("four"));
    kvcalctl::logError(QStringLiteral("WeekView.GetIndex()"), KvError::subscriptOutOfRange("x"));
    QFile log(kvcalctl::logFilePath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(log.readAll()).split(QStringLiteral("\r\n"));
    // Five entries, each closed by CR LF, split into five lines and an empty last piece.
    ASSERT_EQ(lines.size(), 6);
    const QRegularExpression stamp(
        QStringLiteral("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d - \\d+"));
    EXPECT_TRUE(stamp.match(lines[0]).hasMatch()) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].endsWith(": WARN : DayView.Draw(): one"));
    EXPECT_TRUE(lines[1].endsWith(": ERROR: DayGroup.Items_Get(): two"));
    EXPECT_TRUE(lines[2].endsWith(": DEBUG: A.B(): three"));
    EXPECT_TRUE(lines[3].endsWith(": DEBUG: C.D(): four"));
    // logError writes at the ERROR level and builds the text from the error's number and
    // description, here 9 and "Subscript out of range".
    EXPECT_TRUE(lines[4].endsWith(": ERROR: WeekView.GetIndex(): 9 - Subscript out of range"));
    // The text is cut at the first NUL; without one it comes back whole.
    EXPECT_EQ(kvcalctl::TrimAtNul(QStringLiteral("abc") + QChar(u'\0') + "def"), "abc");
    EXPECT_EQ(kvcalctl::TrimAtNul(QStringLiteral("abc")), "abc");
}
