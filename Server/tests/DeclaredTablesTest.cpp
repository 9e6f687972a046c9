// The helpers behind the declared tables: Record::read and Record::write over a table of
// columns, Setting::read and Setting::write over settings.
#include "Application.h"
#include "Field.h"
#include "Fields.h"
#include "LibraryState.h"
#include "Namespace.h"
#include "OptionSettings.h"
#include "Record.h"
#include "Registry.h"
#include "SessionFixture.h"
#include "SessionTest.h"
#include "Setting.h"
#include "Variant.h"

#include <gtest/gtest.h>
#include <memory>

using namespace TW3Lib;

namespace {

using enum ColumnType;
using enum Notification;
using enum Missing;

// One column for each notification rule, over real columns of "recipes".
constexpr RecordColumn kColumns[] = {
    {"name", "Name", Text, Silent},
    {"notes", "Notes", Text, After},
    {"comments", "Comments", Text, BeforeChange, Raises},
    {"flexpoints", "FlexPoints", Double, AfterChange, Raises, "Nutrients"},
    {"favorite_yn", "IsFavorite", Boolean, WhileSet},
    {"rating", "Rating", Byte, Silent, Raises},
    {"category_id", "CategoryID", Long, Silent},
    {"tag", "Tag", Text, AfterDifference},
};

// Looked up at compile time. The reference points into kColumns, which lives as long as the
// program, so the cases can keep it.
consteval const RecordColumn& column(std::string_view property)
{
    return declaredEntry(kColumns, property);
}

// Brings read and write into public reach so that the tests can call them with a column of their
// choice. Its table is a real one, because the fields come from the database.
class ProbeRecord : public Record
{
public:
    using Record::read;
    using Record::write;
    int Class() const override { return 0; }

protected:
    QString tableName() const override { return QStringLiteral("recipes"); }
};

class DeclaredTablesTest : public SessionTest
{
protected:
    // Init links the record to the application before its fields are used. A fresh record for each
    // case keeps one write from affecting the next.
    std::unique_ptr<ProbeRecord> newRecord()
    {
        auto record = std::make_unique<ProbeRecord>();
        record->Init(&application());
        return record;
    }
    // Takes the raw field value by column name and so passes by Record::read, whose conversion and
    // rule for missing values would hide a Null.
    static QVariant stored(Record& record, const RecordColumn& column)
    {
        return record.fields()->Item(QString::fromLatin1(column.name))->Value();
    }
    // Sets the field directly, so a starting value can be Null and does not pass through the rules
    // of Record::write.
    static void store(Record& record, const RecordColumn& column, const QVariant& value)
    {
        record.fields()->Item(QString::fromLatin1(column.name))->setValue(value);
    }
};

// A user setting under a key of its own, named as its property.
constexpr Setting probe(const char* name, SettingType type, int fallback, SettingRange range)
{
    // The range is not among the values listed here and is set afterwards, which a constexpr
    // function allows. The name is kept as a pointer, so pass a literal.
    Setting setting{name, Options::HKCU, "\\Probe", name, type, fallback};
    setting.range = range;
    return setting;
}

using TestSupport::errorOf;

} // namespace

// Each event is noted with the value stored while it is raised, so the order shows too.
TEST_F(DeclaredTablesTest, AWriteIsAnnouncedByItsColumnsNotificationRule)
{
    const QVariant null;
    // After announces even an equal value. BeforeChange announces while the old text is still
    // stored, and over Null it writes without an event. AfterChange treats 1.0 and 1 as equal,
    // raises its second name too, and leaves a Null column Null. WhileSet goes by the old value:
    // true over true is announced, true over false is not. AfterDifference announces a real change
    // only.
    const struct
    {
        const RecordColumn& column;
        QVariant before;
        QVariant value;
        QStringList events;
        QVariant after; // Null: the column stays Null
    } cases[] = {
        {column("Name"), QStringLiteral("Old"), QStringLiteral("New"), {}, QStringLiteral("New")},
        {column("Notes"),
         QStringLiteral("Old"),
         QStringLiteral("Old"),
         {"Notes=Old"},
         QStringLiteral("Old")},
        {column("Comments"),
         QStringLiteral("Old"),
         QStringLiteral("New"),
         {"Comments=Old"},
         QStringLiteral("New")},
        {column("Comments"),
         QStringLiteral("Old"),
         QStringLiteral("Old"),
         {},
         QStringLiteral("Old")},
        {column("Comments"), null, QStringLiteral("New"), {}, QStringLiteral("New")},
        {column("FlexPoints"), 1.0, 2.5, {"FlexPoints=2.5", "Nutrients=2.5"}, 2.5},
        {column("FlexPoints"), 1.0, 1, {}, 1.0},
        {column("FlexPoints"), null, 2.5, {}, null},
        {column("IsFavorite"), true, true, {"IsFavorite=True"}, true},
        {column("IsFavorite"), false, true, {}, true},
        {column("Rating"), 3, quint8(4), {}, 4},
        // Null reads as empty text: an empty write over it is no change.
        {column("Tag"), null, QString(), {}, null},
        {column("Tag"), null, QStringLiteral("New"), {"Tag=New"}, QStringLiteral("New")},
        {column("Tag"), QStringLiteral("Old"), QStringLiteral("Old"), {}, QStringLiteral("Old")},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(std::string(entry.column.property) + " <- " +
                     entry.value.toString().toStdString());
        auto record = newRecord();
        // Done before the connection is made, so preparing the case cannot add an event.
        store(*record, entry.column, entry.before);
        QStringList events;
        // The lambda refers to locals of this pass of the loop. The connection ends with the
        // record, which is destroyed before the event list it needs is out of reach of a later
        // pass.
        QObject::connect(record.get(), &Record::PropertyChange, [&](const QString& property) {
            events.append(property + QLatin1Char('=') + Vb::CStr(stored(*record, entry.column)));
        });
        record->write(entry.column, entry.value);
        EXPECT_EQ(events, entry.events);
        const QVariant after = stored(*record, entry.column);
        // Null is checked by itself, as its text would be empty and look the same as an empty
        // string. The other values are compared as text, so a 4 stored in another number type
        // still matches.
        if (Vb::isNull(entry.after))
            EXPECT_TRUE(Vb::isNull(after));
        else
            EXPECT_EQ(after.toString(), entry.after.toString());
    }
}

TEST_F(DeclaredTablesTest, AMissingValueReadsEmptyOrRaisesByItsColumnsRule)
{
    auto record = newRecord();
    for (const RecordColumn* each : {&column("Name"), &column("CategoryID"), &column("Comments")})
        store(*record, *each, QVariant());
    EXPECT_EQ(record->read<QString>(column("Name")), QString());
    EXPECT_EQ(record->read<qint32>(column("CategoryID")), 0);
    // Comments is declared with Raises, so Null gives error 94 where Name, without it, reads as
    // empty text.
    EXPECT_EQ(errorOf([&] { record->read<QString>(column("Comments")); }), 94);
    store(*record, column("CategoryID"), QString());
    EXPECT_EQ(record->read<qint32>(column("CategoryID")), 0);
    // 300 is above 255, the largest quint8, and raises the overflow error 6 instead of being cut
    // to 44.
    store(*record, column("Rating"), 300);
    EXPECT_EQ(errorOf([&] { record->read<quint8>(column("Rating")); }), 6);
}

// With atLeast(10) a stored 5 falls back to the default 25; with clampedAtLeast(10) it becomes 10,
// and so does text that is no number. With zeroIsDefault a stored 0 reads as 1. "US" in the Long
// setting raises error 13, and 99999 is beyond the 16-bit Integer and raises error 6.
TEST_F(DeclaredTablesTest, ASettingReadsItsDefaultWithinItsRange)
{
    constexpr Setting pool = probe("Pool", SettingType::Integer, 25, SettingRange::atLeast(10));
    constexpr Setting limit =
        probe("Limit", SettingType::Integer, 30, SettingRange::clampedAtLeast(10));
    constexpr Setting system = probe("System", SettingType::Long, 1, SettingRange::zeroIsDefault());
    const struct
    {
        const Setting& setting;
        const char* text; // nullptr: nothing stored
        int value;
        long error;
    } cases[] = {
        {pool, nullptr, 25, 0}, {pool, "  ", 25, 0}, {pool, "12", 12, 0},   {pool, "5", 25, 0},
        {pool, "abc", 25, 0},   {limit, "5", 10, 0}, {limit, "x", 10, 0},   {limit, "40", 40, 0},
        {system, "0", 1, 0},    {system, "3", 3, 0}, {system, "US", 0, 13}, {pool, "99999", 0, 6},
    };
    Options& options = *application().Options();
    for (const auto& entry : cases) {
        SCOPED_TRACE(std::string(entry.setting.name) + " = " + (entry.text ? entry.text : "none"));
        const QString key = library().SettingsKey + QLatin1String(entry.setting.key);
        // Removes what an earlier case stored under the same name, so that the rows with nullptr
        // really find nothing.
        Platform::Registry::deleteValue(Options::HKCU, key, QLatin1String(entry.setting.name));
        if (entry.text)
            Setting::storeText(Options::HKCU, QLatin1String(entry.setting.key),
                               QLatin1String(entry.setting.name), QLatin1String(entry.text));
        QVariant value;
        EXPECT_EQ(errorOf([&] { value = entry.setting.read(options); }), entry.error);
        // When read raises, value is never assigned, so there is nothing to compare.
        if (!entry.error) {
            EXPECT_EQ(value.toInt(), entry.value);
        }
    }
}

TEST_F(DeclaredTablesTest, AWriteStoresTheTextOfItsTypeThenNotifies)
{
    Options& options = *application().Options();
    // Real settings are used here and not probes, because the database copy checked below belongs
    // to the measure system.
    const Setting& measures = OptionSettings::setting("MeasureSystem");
    const Setting& flag = OptionSettings::setting("ShowToolbar");
    measures.write(options, 3);
    flag.write(options, false);
    // The stored text is read directly, without Setting::read and its defaults. A number is kept
    // as its digits and a false flag as "0", not as the word.
    EXPECT_EQ(Setting::storedText(measures.hive, QLatin1String(measures.key),
                                  QLatin1String(measures.name)),
              QStringLiteral("3"));
    EXPECT_EQ(Setting::storedText(flag.hive, QLatin1String(flag.key), QLatin1String(flag.name)),
              QStringLiteral("0"));
    // The measure system is mirrored into the database as it is written.
    EXPECT_EQ(scalar(application().Session()->Database(),
                     QStringLiteral("SELECT measure_system FROM options"))
                  .toInt(),
              3);
}
