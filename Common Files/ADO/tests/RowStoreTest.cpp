/*
 * Checks that a row store hands values back exactly as they went in, whether they came from a
 * SQLite statement, from QVariants or from another store. Stores are first given a column count
 * with reset, and each append then returns the row handle that later reads take. The fixture tests
 * go through a recordset instead, where moves, filters and sorts work on the stored rows and the
 * fields show the current one. The last test compares sort values taken from stored rows with ones
 * built from the QVariants.
 */
#include "AdoTestSupport.h"

#include "ColumnType.h"
#include "FilterCriteria.h"
#include "KvError.h"
#include "LocalDates.h"
#include "Recordset.h"
#include "RowStore.h"
#include "Variant.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>
#include <limits>

using KvADO::ColumnType;
using KvADO::RowStore;

namespace {

// Exactly the same value: type, content, a null text or byte array apart from an empty one,
// and the sign of a zero.
void expectSame(const QVariant& actual, const QVariant& expected, const std::string& what)
{
    // The label goes with every failure below. A failed ASSERT returns from this helper only, so a
    // caller's loop goes on to its next column.
    SCOPED_TRACE(what);
    ASSERT_EQ(actual.isValid(), expected.isValid());
    // The switch looks at the expected type alone and converts both sides to it, so without this
    // check an integer 3 would pass for the text "3".
    ASSERT_EQ(actual.typeId(), expected.typeId());
    switch (expected.typeId()) {
    case QMetaType::QString:
        // Qt compares a null string equal to an empty one, so being null has to be compared on its
        // own. The same goes for byte arrays.
        EXPECT_EQ(actual.toString().isNull(), expected.toString().isNull());
        EXPECT_EQ(actual.toString(), expected.toString());
        break;
    case QMetaType::QByteArray:
        EXPECT_EQ(actual.toByteArray().isNull(), expected.toByteArray().isNull());
        EXPECT_EQ(actual.toByteArray(), expected.toByteArray());
        break;
    case QMetaType::Double: {
        const double left = actual.toDouble();
        const double right = expected.toDouble();
        // NaN is unequal even to itself, so a plain comparison would fail for a value kept
        // correctly.
        if (std::isnan(right)) {
            EXPECT_TRUE(std::isnan(left));
        } else {
            EXPECT_EQ(left, right);
            // -0.0 and 0.0 compare equal; only the sign bit tells them apart.
            EXPECT_EQ(std::signbit(left), std::signbit(right));
        }
        break;
    }
    default:
        EXPECT_EQ(Vb::isEmpty(actual), Vb::isEmpty(expected));
        if (!Vb::isEmpty(expected)) {
            EXPECT_EQ(actual, expected);
        }
        break;
    }
}

// What the store gives back for a column of each declared type holding a value of each kind
// is what reading the column directly gives.
TEST(RowStore, HandsOutWhatReadingTheColumnGives)
{
    struct Case
    {
        // An empty text leaves the column without a declared type, and its kind is then looked up
        // with a null pointer.
        const char* declared;
        const char* value; // an SQL expression
    };
    // SQLite converts a value to a column's type only where it can, so '12 eggs' stays text in an
    // INTEGER column and x'C3A9' stays a blob in a TEXT one. The numbers sit at or past the limits
    // of 16, 32 and 64 bits: 40000 is above 32767, and 4294967296 is 2 to the 32nd. The CAST makes
    // a text with zero characters inside it, and the MEMO expression one of 300 characters.
    const Case cases[] = {
        {"INTEGER", "7"},
        {"INTEGER", "-2147483648"},
        {"INTEGER", "4294967296"},
        {"INTEGER", "'12 eggs'"},
        {"BIGINT", "-9223372036854775808"},
        {"BIGINT", "9223372036854775807"},
        {"SMALLINT", "-32768"},
        {"SMALLINT", "40000"},
        {"BYTE", "255"},
        {"SMALLINT", "'a few'"},
        {"DOUBLE", "2.5"},
        {"DOUBLE", "3"},
        {"DOUBLE", "-0.0"},
        {"DOUBLE", "1e300"},
        {"DOUBLE", "-9007199254740993"},
        {"CURRENCY", "0.1"},
        {"DOUBLE", "'not a number'"},
        {"BIT", "1"},
        {"BIT", "0"},
        {"BIT", "0.5"},
        {"BIT", "'yes'"},
        {"DATETIME", "'2024-03-05 14:05:09'"},
        {"DATETIME", "'2024-03-05'"},
        {"DATETIME", "'3/5/2024'"},
        {"DATETIME", "'someday'"},
        {"DATETIME", "45000"},
        {"TEXT", "'Crème brûlée 🍰 Ωμέγα'"},
        {"TEXT", "''"},
        {"TEXT", "CAST(x'41004200' AS TEXT)"},
        {"TEXT", "42"},
        {"TEXT", "x'C3A9'"},
        {"MEMO", "replace(hex(zeroblob(150)), '0', 'x')"},
        {"BLOB", "x'00FF0041'"},
        {"BLOB", "x''"},
        {"BLOB", "'text in a blob'"},
        {"BLOB", "''"},
        {"", "1 + 1"},
        {"", "5000000000"},
        {"", "'free'"},
        {"", "x'01'"},
        {"", "0.25"},
        {"INTEGER", "NULL"},
        {"TEXT", "NULL"},
    };

    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &database), SQLITE_OK);
    QString create = QStringLiteral("CREATE TABLE kinds (");
    QString insert = QStringLiteral("INSERT INTO kinds VALUES (");
    std::vector<ColumnType::Kind> kinds;
    // Each case becomes one column of a one-row table, so case i, column i and kinds[i] belong
    // together. For i = 1 the two texts gain ", c1 INTEGER" and ", -2147483648".
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const QString separator = i == 0 ? QString() : QStringLiteral(", ");
        create += separator + QStringLiteral("c%1 %2").arg(i).arg(cases[i].declared);
        insert += separator + QString::fromUtf8(cases[i].value);
        // The store gets these only as a bare pointer, so there must be one entry for every
        // column.
        kinds.push_back(
            ColumnType::fromDeclaredType(*cases[i].declared ? cases[i].declared : nullptr));
    }
    ASSERT_EQ(
        sqlite3_exec(
            database,
            (create + QStringLiteral(");") + insert + QStringLiteral(");")).toUtf8().constData(),
            nullptr, nullptr, nullptr),
        SQLITE_OK);

    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(database, "SELECT * FROM kinds", -1, &statement, nullptr),
              SQLITE_OK);
    // The statement is not stepped again, so both appends and the direct reads further down see
    // this same row.
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    KvADO::LocalDates dates;
    RowStore store;
    store.reset(static_cast<int>(std::size(cases)));
    // Two rows: the second is reached past the first one's bytes.
    store.appendRead(statement, kinds.data(), &dates);
    const RowStore::Row row = store.appendRead(statement, kinds.data(), &dates);
    // This second way of reading is checked against the direct reads too. The list then serves as
    // the expected values for the copied and the shared row, the latter being read after the store
    // has been reset.
    const QVariantList all = store.values(row);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const int column = static_cast<int>(i);
        // The expected value is read from the live statement instead of being written out, so the
        // test ties the store to ColumnType::read, whatever value that gives.
        const QVariant expected = ColumnType::read(statement, column, kinds[i], &dates);
        const std::string what = std::string(cases[i].declared) + " " + cases[i].value;
        expectSame(store.value(row, column), expected, what);
        expectSame(all.at(column), expected, what + " (whole row)");
    }
    // A copy from the bytes, dates left in their stored form among them, reads the same.
    RowStore copy;
    // The copy needs the same column count as its source, because appendCopy takes over a whole
    // row.
    copy.reset(store.columnCount());
    const RowStore::Row copied = copy.appendCopy(store, row);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        expectSame(copy.value(copied, static_cast<int>(i)), all.at(static_cast<int>(i)),
                   std::string(cases[i].declared) + " " + cases[i].value + " (copied)");
    // A row shared from the store reads the same, and goes on doing so once that store has let
    // its rows go.
    RowStore shared;
    shared.reset(store.columnCount());
    const RowStore::Row kept = shared.appendShared(store, row);
    // From here on the row handle of this store must not be used; only the shared row and the list
    // are read.
    store.reset(0);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        expectSame(shared.value(kept, static_cast<int>(i)), all.at(static_cast<int>(i)),
                   std::string(cases[i].declared) + " " + cases[i].value + " (shared)");
    // SQLite refuses to close a connection that still has unfinalized statements, so this comes
    // first.
    sqlite3_finalize(statement);
    sqlite3_close(database);
}

// Values put in by callers (new rows, edits, copies) come back exactly as they went in.
TEST(RowStore, KeepsEveryKindOfValueAsItWasGiven)
{
    // 102400 bytes, far longer than the other values in the row.
    const QByteArray bigBlob(100 * 1024, '\x7f');
    // Many entries are close neighbours that a careless store would merge: an invalid value and an
    // Empty, a null and an empty text, an integer 3 and whole doubles such as -12.0. The text
    // "a\0b" is given its length so that the zero character is kept, and the lone surrogate 0xD800
    // has no valid UTF-8 form, so a plain conversion to UTF-8 and back would lose it.
    const QVariantList values = {
        QVariant(),
        Vb::empty(),
        QVariant(true),
        QVariant(false),
        QVariant(std::numeric_limits<qint32>::min()),
        QVariant(std::numeric_limits<qint32>::max()),
        QVariant::fromValue(static_cast<qint16>(-5)),
        QVariant(std::numeric_limits<qlonglong>::min()),
        QVariant(static_cast<qlonglong>(3)),
        QVariant(-0.0),
        QVariant(0.5),
        QVariant(9007199254740992.0),
        QVariant(-12.0),
        QVariant(std::numeric_limits<double>::infinity()),
        QVariant(std::numeric_limits<double>::quiet_NaN()),
        QVariant(QString()),
        QVariant(QString(QLatin1String(""))),
        QVariant(QString::fromUtf8("a\0b", 3)),
        QVariant(QString(QChar(0xD800))),
        QVariant(QString::fromUtf8("Pâte à choux 🍰")),
        QVariant(QString(300, QLatin1Char('m'))),
        QVariant(QByteArray()),
        QVariant(QByteArray("")),
        QVariant(QByteArray("\0\1\0", 3)),
        QVariant(bigBlob),
        QVariant(QDateTime(QDate(2024, 3, 5), QTime(14, 5, 9))),
        QVariant(QDate(2024, 3, 5)),
        QVariant(QStringList{QStringLiteral("a")}),
        QVariant(7u),
        QVariant(QMetaType::fromType<int>(), nullptr),
    };
    const int count = static_cast<int>(values.size());
    RowStore store;
    store.reset(count);
    // Only a pointer is passed, so the list must hold at least as many values as the column count
    // set by reset.
    const RowStore::Row row = store.append(values.constData());
    // Compares a whole row with the values given at the start; the stage name tells in a failure
    // which way of storing went wrong.
    const auto expectRow = [&](const RowStore& from, RowStore::Row at, const char* stage) {
        for (int column = 0; column < count; ++column)
            expectSame(from.value(at, column), values.at(column),
                       std::string(stage) + " column " + std::to_string(column));
    };
    expectRow(store, row, "appended");

    RowStore copy;
    copy.reset(count);
    expectRow(copy, copy.appendCopy(store, row), "copied");
    // Values kept beside the rows (dates made, lists) are not the other store's to share.
    RowStore shared;
    shared.reset(count);
    // The handle is kept for the edit below, where this row must still show the original values.
    const RowStore::Row sharedRow = shared.appendShared(store, row);
    expectRow(shared, sharedRow, "shared");

    // An edit stays as given until settled, and settles into the same values.
    QVariant* edited = store.edit(row);
    edited[2] = QVariant(QStringLiteral("changed"));
    EXPECT_EQ(store.value(row, 2), QVariant(QStringLiteral("changed")));
    // Copying a row that is being edited takes the edited value, not the one stored before the
    // edit.
    EXPECT_EQ(copy.value(copy.appendCopy(store, row), 2), QVariant(QStringLiteral("changed")));
    EXPECT_EQ(shared.value(sharedRow, 2), values.at(2)) << "a shared row is not edited";
    // Column 2 gets its original true back, so that the settled row can be compared with the whole
    // list again.
    edited[2] = values.at(2);
    // Settling ends the edit, so the pointer from edit() is not used after this.
    store.settle(row);
    expectRow(store, row, "settled");
}

// Gives each test a file with a small recipes table. All rows have type 3, so a type field left
// over from another row can't be noticed by its stored value; the tests therefore put other values
// into the fields first.
class RecordsetFieldsTest : public AdoTest::DatabaseTest
{
protected:
    void SetUp() override
    {
        // The ids are left to SQLite, which numbers the rows 1 to 3, so ordering by id gives Pie,
        // Tart, Bake.
        path = createDatabase(
            QStringLiteral("rows.box"),
            QStringLiteral("CREATE TABLE recipes (id INTEGER PRIMARY KEY, name TEXT, type INTEGER);"
                           "INSERT INTO recipes (name, type) VALUES ('Pie', 3), ('Tart', 3), "
                           "('Bake', 3);"));
        database = openDatabase(path);
    }

    QString path;
    // Belongs to the fixture, so it outlives the recordsets, which are locals of the tests.
    std::unique_ptr<KvADO::Database> database;
};

// A move gives the fields the new row's values even where the rows hold the same value and the
// fields were changed in between without reaching the row.
TEST_F(RecordsetFieldsTest, AMoveShowsTheRowEvenAfterFieldsChangedAside)
{
    std::unique_ptr<KvADO::Recordset> rows(
        database->OpenRecordset(QStringLiteral("SELECT * FROM recipes ORDER BY id"), 1, 1));
    ASSERT_NE(rows, nullptr);
    KvADO::Fields* fields = rows->Fields();
    // A read-only recordset refuses the write, but the field holds the value written.
    EXPECT_NE(TestSupport::errorOf([&] { fields->Item(QStringLiteral("type"))->setValue(9); }), 0);
    // Pie and Tart both have type 3. A move that refreshed only the fields whose stored values
    // differ between the two rows would leave the 9 showing.
    rows->MoveNext();
    EXPECT_EQ(fields->Item(QStringLiteral("type"))->Value(), QVariant(3));
    EXPECT_EQ(fields->Item(QStringLiteral("name"))->Value(), QVariant(QStringLiteral("Tart")));

    // After this the move has to bring the fields themselves back, or looking them up by name
    // would find nothing.
    fields->Clear();
    rows->MoveNext();
    EXPECT_EQ(fields->Item(QStringLiteral("type"))->Value(), QVariant(3));
    EXPECT_EQ(fields->Item(QStringLiteral("name"))->Value(), QVariant(QStringLiteral("Bake")));

    // Back from Bake to Tart, the second row, which the rest of the test changes.
    rows->MovePrevious();
    // Without its connection the recordset takes the write into the row, unlike the refused one
    // above: going on to Bake and back shows "three" again, even though the column was declared
    // INTEGER.
    rows->setActiveConnection(nullptr);
    fields->Item(QStringLiteral("type"))->setValue(QStringLiteral("three"));
    rows->MoveNext();
    EXPECT_EQ(fields->Item(QStringLiteral("type"))->Value(), QVariant(3));
    rows->MovePrevious();
    EXPECT_EQ(fields->Item(QStringLiteral("type"))->Value(), QVariant(QStringLiteral("three")));

    // Staying on the row: an update, and a clear followed by a move to the same row.
    fields->Item(QStringLiteral("name"))->setValue(QStringLiteral("Tart tatin"));
    rows->Update();
    EXPECT_EQ(fields->Item(QStringLiteral("name"))->Value(),
              QVariant(QStringLiteral("Tart tatin")));
    fields->Clear();
    // Positions count from 1, so this is the row already current. The cleared fields must be
    // filled all the same, and with the edited values.
    rows->setAbsolutePosition(2);
    EXPECT_EQ(fields->Item(QStringLiteral("name"))->Value(),
              QVariant(QStringLiteral("Tart tatin")));
    EXPECT_EQ(fields->Item(QStringLiteral("type"))->Value(), QVariant(QStringLiteral("three")));
}

// The shown rows, read from the store, follow the filter and the sort and leave the current
// row and its fields where they were.
TEST_F(RecordsetFieldsTest, TheShownRowsReadWithoutMovingTheCurrentRow)
{
    std::unique_ptr<KvADO::Recordset> rows(
        database->OpenRecordset(QStringLiteral("SELECT * FROM recipes ORDER BY id"), 1, 1));
    ASSERT_NE(rows, nullptr);
    // The filter leaves Pie and Bake, and the descending sort puts Pie first. The move that
    // follows therefore ends on Bake at position 2.
    rows->setFilter(QStringLiteral("name <> 'Tart'"));
    rows->setSort(QStringLiteral("name DESC"));
    rows->MoveNext();
    RowStore copy;
    copy.reset(rows->rowStore().columnCount());
    QStringList names;
    // The handles refer to rows of the recordset's own store, so that store has to be the source
    // of the copy. Store columns count from 0: id is 0 and name is 1.
    for (const RowStore::Row row : rows->shownRows())
        names << copy.value(copy.appendCopy(rows->rowStore(), row), 1).toString();
    EXPECT_EQ(names, (QStringList{QStringLiteral("Pie"), QStringLiteral("Bake")}));
    // The loop ran over both shown rows, yet the position is still the one MoveNext left.
    EXPECT_EQ(rows->AbsolutePosition(), 2);
    EXPECT_EQ(rows->Fields()->Item(QStringLiteral("name"))->Value(),
              QVariant(QStringLiteral("Bake")));
}

// A sort of many rows orders them as comparing their values one pair at a time does, rows
// that tie keeping the order they were read in, whatever mix of texts the sorted column holds.
TEST_F(RecordsetFieldsTest, ASortOfManyRowsOrdersThemAsTheirValuesCompare)
{
    // Twelve texts chosen to make comparing hard: some differ only in case, some share a long
    // beginning, others look like numbers or a date, and a null stands beside an empty text.
    const QStringList names = {QStringLiteral("Slow-cooked chickpea soup"),
                               QStringLiteral("slow-cooked chickpea stew"),
                               QStringLiteral("SLOW-COOKED CHICKPEA SOUP"),
                               QStringLiteral("Slow-cooked chick"),
                               QString::fromUtf8("Crème brûlée"),
                               QString::fromUtf8("Ωmega tart"),
                               QStringLiteral("10"),
                               QStringLiteral("9"),
                               QStringLiteral("2024-01-05"),
                               QString(),
                               QStringLiteral(""),
                               QStringLiteral("apple")};
    QString script = QStringLiteral("CREATE TABLE mixed (id INTEGER PRIMARY KEY, name TEXT, "
                                    "kind INTEGER);");
    // 7 and 12 have no common factor, so stepping by 7 visits all twelve names before repeating
    // and each occurs 20 times. Row i + 12 has both the name and the kind of row i, since 12 is
    // also a multiple of 3, so rows of the same name are told apart only by their reading order.
    for (int i = 0; i < 240; ++i) {
        const QString& name = names.at((i * 7) % names.size());
        // A null name is written as NULL and an empty one as ''. Names are put in without
        // escaping, so the list above must hold no quote and no percent sign, which the second
        // arg() could take for a place marker.
        script += QStringLiteral("INSERT INTO mixed (name, kind) VALUES (%1, %2);")
                      .arg(name.isNull() ? QStringLiteral("NULL")
                                         : QLatin1Char('\'') + name + QLatin1Char('\''))
                      .arg(i % 3);
    }
    AdoTest::runScript(path, script);
    database = openDatabase(path);
    std::unique_ptr<KvADO::Recordset> rows(
        database->OpenRecordset(QStringLiteral("SELECT * FROM mixed ORDER BY id"), 1, 1));
    ASSERT_NE(rows, nullptr);
    // One row as its fields showed it; the id identifies the row when the two orders are compared.
    struct Read
    {
        QVariant name;
        QVariant kind;
        qlonglong id;
    };
    std::vector<Read> read;
    // Reads the rows before any sort is set, so their order here is the one that ties must keep.
    for (; !rows->isEOF(); rows->MoveNext()) {
        KvADO::Fields* fields = rows->Fields();
        read.push_back({fields->Item(QStringLiteral("name"))->Value(),
                        fields->Item(QStringLiteral("kind"))->Value(),
                        fields->Item(QStringLiteral("id"))->Value().toLongLong()});
    }
    for (const QString& order : {QStringLiteral("name"), QStringLiteral("name DESC, kind")}) {
        SCOPED_TRACE(order.toStdString());
        const bool descending = order.contains(QLatin1String("DESC"));
        const bool byKind = order.contains(QLatin1String("kind"));
        // Each order starts again from the reading order, not from the result of the previous
        // sort.
        std::vector<Read> expected = read;
        std::stable_sort(expected.begin(), expected.end(),
                         [&](const Read& left, const Read& right) {
                             // DESC turns round only the comparison of names; kind is always
                             // ascending. For a full tie the function returns false both ways, and
                             // the stable sort then keeps the reading order.
                             const int byName = KvADO::SortOrder::compare(left.name, right.name);
                             if (byName != 0)
                                 return descending ? byName > 0 : byName < 0;
                             return byKind && KvADO::SortOrder::compare(left.kind, right.kind) < 0;
                         });
        // The recordset stands at its end here, after the reading loop or the previous order. The
        // sort has to bring it back to the first row, or no ids would be gathered and the size
        // check would fail.
        rows->setSort(order);
        std::vector<qlonglong> ids;
        for (; !rows->isEOF(); rows->MoveNext())
            ids.push_back(rows->Fields()->Item(QStringLiteral("id"))->Value().toLongLong());
        ASSERT_EQ(ids.size(), expected.size());
        for (std::size_t i = 0; i < ids.size(); ++i)
            EXPECT_EQ(ids[i], expected[i].id) << "at " << i;
    }
}

} // namespace

// A sort reads stored values straight from the row's bytes; they order against each other and
// against values made from QVariants exactly as the QVariants themselves do, for texts that
// read as numbers or dates, mixed case, long texts and every other kind alike.
TEST(RowStore, SortValuesOrderAsTheValuesThemselves)
{
    // The number 9 must stay at index 3, which is used by position below, so further values belong
    // at the end.
    QVariantList values = {
        QVariant(),
        Vb::empty(),
        QVariant(true),
        QVariant(9),
        QVariant::fromValue(static_cast<qint16>(-5)),
        QVariant(static_cast<qlonglong>(10)),
        QVariant(9.5),
        QVariant(QDateTime(QDate(2024, 3, 5), QTime(14, 5, 9))),
    };
    // "555-1234" only begins like a number, and "2024-13-05" has no valid month. The two alphabet
    // texts have 21 letters each and, case aside, differ only in the last one.
    for (const char* text : {"",
                             "Apple",
                             "apple",
                             "APPLE pie",
                             "10",
                             " 10",
                             "9",
                             "1e3",
                             "1E3",
                             "+2",
                             "-3.5",
                             ".5",
                             "555-1234",
                             "INF",
                             "nan",
                             "2024-03-05",
                             "2024-03-05 14:05:09",
                             "2024-03-05T14:05:09",
                             "2024-13-05",
                             "abcdefghijklmnopqrstu",
                             "ABCDEFGHIJKLMNOPQRSTV",
                             "Ärger",
                             "zebra"})
        values.append(QVariant(QString::fromUtf8(text)));
    const int count = static_cast<int>(values.size());
    RowStore store;
    store.reset(count);
    const RowStore::Row row = store.append(values.constData());
    // A second row with the same values is put into editing and never settled, so that sort values
    // are also taken from a row in that state.
    const RowStore::Row edited = store.append(values.constData());
    store.edit(edited);
    // Every pair is compared in both directions, and each value with itself: 31 values make 961
    // pairs.
    for (int left = 0; left < count; ++left) {
        for (int right = 0; right < count; ++right) {
            SCOPED_TRACE(values.at(left).toString().toStdString() + " against " +
                         values.at(right).toString().toStdString());
            // The QVariants set the expected order. It must hold with both sides from the store,
            // with one side from the store, and with one side from the row being edited.
            const int expected = KvADO::SortValue::compare(KvADO::SortValue(values.at(left)),
                                                           KvADO::SortValue(values.at(right)));
            EXPECT_EQ(
                KvADO::SortValue::compare(store.sortValue(row, left), store.sortValue(row, right)),
                expected);
            EXPECT_EQ(KvADO::SortValue::compare(store.sortValue(row, left),
                                                KvADO::SortValue(values.at(right))),
                      expected);
            EXPECT_EQ(KvADO::SortValue::compare(store.sortValue(edited, left),
                                                store.sortValue(row, right)),
                      expected);
        }
    }
    // A text that reads as a number goes by that number against a number, by its text
    // against another text.
    const auto at = [&values](const char* text) {
        const auto found =
            std::find_if(values.begin(), values.end(), [text](const QVariant& value) {
                // The type has to be checked, because the number 9 also converts to the text "9"
                // and stands earlier in the list. The match is exact in case, so "1E3" does not
                // find "1e3".
                return value.typeId() == QMetaType::QString &&
                       value.toString() == QLatin1String(text);
            });
        // A text that is not in the list would give the column count, which is past the last
        // column, so callers must ask only for texts listed above.
        return static_cast<int>(found - values.begin());
    };
    const int nine = 3; // the number 9
    // Against a number, "1E3" counts as 1000, which is greater than 9.
    EXPECT_EQ(
        KvADO::SortValue::compare(store.sortValue(row, at("1E3")), store.sortValue(row, nine)), 1);
    // Against the text "9" the characters decide, and "1" comes before "9".
    EXPECT_EQ(
        KvADO::SortValue::compare(store.sortValue(row, at("1E3")), store.sortValue(row, at("9"))),
        -1);
    // Compared as texts, "555-1234" would come before "9"; the 1 expected here shows that the
    // number is not simply turned into text.
    EXPECT_EQ(
        KvADO::SortValue::compare(store.sortValue(row, at("555-1234")), store.sortValue(row, nine)),
        1);
}
