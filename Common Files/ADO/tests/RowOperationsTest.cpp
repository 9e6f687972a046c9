/*
 * Runs the routines that move rows between memory and an SQLite table: LoadObject, Save,
 * InsertRows and Delete. The fixture stores two rows, ids 5 and 6, and opens the database. A test
 * then takes a blank row from GetStructure, fills it by hand or with LoadObject, and saves it. The
 * row's id decides the path: Empty, Null or zero inserts and writes the new id back, and another
 * id updates that record. Results are read back from the table by SQL, and failures show in the
 * returned bool, ErrorNumber and, in many cases, the last log line.
 */
#include "AdoTestSupport.h"

#include "Field.h"
#include "Fields.h"
#include "Recordset.h"
#include "Variant.h"

#include <QDate>
#include <QDateTime>

using namespace AdoTest;
using KvADO::Database;
using KvADO::Fields;

namespace {

// Row 5 has a value in nearly every column, while row 6 has only its id and name, which leaves
// Nulls to load. New ids therefore start above 6, and the table holds two rows before a test
// changes it.
class RowOperationsTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        path = createDatabase(
            QStringLiteral("rows.box"),
            QString::fromLatin1(glassesSchema()) +
                QStringLiteral("INSERT INTO glasses (id, name, capacity, shape, price, rating, "
                               "counter, stemmed_yn, bought, notes) VALUES (5, 'Flute', 180, 2, "
                               "3.5, 4.25, 100000, 1, '2008-02-29 18:30:00', 'tall');"
                               "INSERT INTO glasses (id, name) VALUES (6, 'Empty');"));
        database = openDatabase(path);
    }

    // Gives a blank row with the columns of glasses, owned by the caller. Its id is Empty or zero,
    // and Save takes both as new.
    std::unique_ptr<Fields> newRow()
    {
        return std::unique_ptr<Fields>(database->GetStructure(QStringLiteral("glasses")));
    }
    // Reads one value through the file path rather than through the row under test, so a check
    // sees what was stored and not what the row still holds in memory.
    QVariant stored(const QString& sql) { return scalar(path, sql); }

    QString path;
    std::unique_ptr<Database> database;
};

TEST_F(RowOperationsTest, LoadObjectReadsTypedValues)
{
    auto row = newRow();
    ASSERT_TRUE(database->LoadObject(QStringLiteral("glasses"), 5, row.get()));
    EXPECT_EQ(row->Item(QStringLiteral("id"))->Value(), QVariant(5));
    EXPECT_EQ(row->Item(QStringLiteral("name"))->Value(), QVariant(QStringLiteral("Flute")));
    // The type is checked apart from the value, because QVariant treats a Short and an Int of the
    // same value as equal.
    EXPECT_EQ(row->Item(QStringLiteral("capacity"))->Value().typeId(), QMetaType::Short);
    EXPECT_EQ(row->Item(QStringLiteral("capacity"))->Value().toInt(), 180);
    EXPECT_EQ(row->Item(QStringLiteral("price"))->Value(), QVariant(3.5));
    EXPECT_EQ(row->Item(QStringLiteral("counter"))->Value(), QVariant(100000));
    EXPECT_EQ(row->Item(QStringLiteral("stemmed_yn"))->Value(), QVariant(true));
    // The stored text '2008-02-29 18:30:00' must come back as a date with its time, here on a leap
    // day.
    EXPECT_EQ(row->Item(QStringLiteral("bought"))->Value().toDateTime(),
              QDateTime(QDate(2008, 2, 29), QTime(18, 30)));
}

// The row routines write by position: fields handed out before a load or a save show what they
// wrote, and a write observer hears each value as it did through the fields.
TEST_F(RowOperationsTest, LoadAndSaveWriteIntoFieldsHandedOutEarlier)
{
    auto row = newRow();
    // Both fields are fetched before the load and never again, so the later checks prove that
    // LoadObject and Save write into the same row storage.
    KvADO::Field* id = row->Item(QStringLiteral("ID"));
    KvADO::Field* name = row->Item(QStringLiteral("name"));
    int heard = 0;
    row->setWriteObserver([&heard](int, const QVariant&) { ++heard; });
    ASSERT_TRUE(database->LoadObject(QStringLiteral("glasses"), 5, row.get()));
    // One call for each field of the row, including those whose column is Null in row 5.
    EXPECT_EQ(heard, row->Count());
    EXPECT_EQ(id->Value(), QVariant(5));
    EXPECT_EQ(name->Value(), QVariant(QStringLiteral("Flute")));

    // A zero id turns the loaded row into a new one. The name must change as well, because a
    // unique index refuses a second 'Flute'.
    id->setValue(0);
    name->setValue(QStringLiteral("Second flute"));
    bool inserted = false;
    ASSERT_TRUE(database->Save(QStringLiteral("glasses"), row.get(), true, &inserted));
    EXPECT_TRUE(inserted);
    // Save writes the new id into the row, and the field fetched at the start shows it.
    const qint32 newId = id->Value().toInt();
    EXPECT_GT(newId, 6);
    EXPECT_EQ(stored(QStringLiteral("SELECT name FROM glasses WHERE id = %1").arg(newId)),
              QVariant(QStringLiteral("Second flute")));
}

// The replacement for Null depends on the column: counter gives a Short zero, rating 0.0 and
// stemmed_yn false. The columns in the loop below give an empty text, even capacity and price,
// which are numbers when filled.
TEST_F(RowOperationsTest, LoadObjectGivesNeutralValuesForNullUnlessNullIsAllowed)
{
    auto row = newRow();
    ASSERT_TRUE(database->LoadObject(QStringLiteral("glasses"), 6, row.get()));
    const QVariant counter = row->Item(QStringLiteral("counter"))->Value();
    EXPECT_EQ(counter.typeId(), QMetaType::Short);
    EXPECT_EQ(counter.toInt(), 0);
    EXPECT_EQ(row->Item(QStringLiteral("rating"))->Value(), QVariant(0.0));
    EXPECT_EQ(row->Item(QStringLiteral("stemmed_yn"))->Value(), QVariant(false));
    for (const char* name : {"notes", "bought", "shape", "capacity", "price", "picture"})
        EXPECT_EQ(row->Item(QString::fromLatin1(name))->Value(), QVariant(QString())) << name;

    // The last argument lets Nulls through. The same row is loaded again, so the neutral values
    // from the first load must be overwritten.
    ASSERT_TRUE(database->LoadObject(QStringLiteral("glasses"), 6, row.get(), true));
    for (const char* name : {"notes", "bought", "shape", "counter", "stemmed_yn", "rating"})
        EXPECT_TRUE(Vb::isNull(row->Item(QString::fromLatin1(name))->Value())) << name;
}

TEST_F(RowOperationsTest, LoadObjectOfAMissingIdOrAFieldTheTableLacks)
{
    auto row = newRow();
    const int lines = logLines().size();
    // A missing id is not an error: the result is false, the row stays as it was, ErrorNumber is 0
    // and nothing is logged. A caller can tell it from a failed load by ErrorNumber.
    EXPECT_FALSE(database->LoadObject(QStringLiteral("glasses"), 999, row.get()));
    EXPECT_TRUE(Vb::isEmpty(row->Item(QStringLiteral("name"))->Value()));
    EXPECT_EQ(database->ErrorNumber(), 0);
    EXPECT_EQ(logLines().size(), lines);

    // LoadObject fails on a row field that the table lacks. The field was added last, so the ones
    // before it are already filled when the load stops, and a false result does not mean an
    // untouched row.
    row->Add(QStringLiteral("colour"));
    EXPECT_FALSE(database->LoadObject(QStringLiteral("glasses"), 5, row.get()));
    EXPECT_EQ(logTexts().last(),
              QStringLiteral("LoadObject: Item cannot be found in the collection corresponding "
                             "to the requested name or ordinal."));
    // Fields before the failing one keep what was read.
    EXPECT_EQ(row->Item(QStringLiteral("name"))->Value(), QVariant(QStringLiteral("Flute")));
}

TEST_F(RowOperationsTest, SaveInsertsANewRowAndWritesItsIdBack)
{
    auto row = newRow();
    row->Item(QStringLiteral("name"))->setValue(QStringLiteral("Coupe"));
    // Values are converted to suit the column: a text that starts with a number keeps that number,
    // 12, and true in the number column shape is stored as 0. In stemmed_yn the same true is
    // stored as 1.
    row->Item(QStringLiteral("capacity"))->setValue(QStringLiteral("12 pieces"));
    row->Item(QStringLiteral("shape"))->setValue(true);
    // A date without a time is stored with midnight, as "2024-03-01 00:00:00".
    row->Item(QStringLiteral("bought"))->setValue(QDate(2024, 3, 1));
    row->Item(QStringLiteral("stemmed_yn"))->setValue(true);
    // The length is given because the data begins with a zero byte. Without it QByteArray would
    // stop there and hold nothing.
    row->Item(QStringLiteral("picture"))->setValue(QByteArray("\x00\x01\x02", 3));
    bool inserted = false;
    ASSERT_TRUE(database->Save(QStringLiteral("glasses"), row.get(), true, &inserted));
    EXPECT_TRUE(inserted);
    const int id = row->Item(QStringLiteral("id"))->Value().toInt();
    // The next id after the fixture's highest, 6. Save began no transaction that it left open.
    EXPECT_EQ(id, 7);
    EXPECT_FALSE(database->InTransaction());

    const QString where = QStringLiteral(" FROM glasses WHERE id = 7");
    EXPECT_EQ(stored(QStringLiteral("SELECT capacity") + where).toInt(), 12);
    EXPECT_EQ(stored(QStringLiteral("SELECT shape") + where).toInt(), 0);
    EXPECT_EQ(stored(QStringLiteral("SELECT bought") + where).toString(),
              QStringLiteral("2024-03-01 00:00:00"));
    EXPECT_EQ(stored(QStringLiteral("SELECT stemmed_yn") + where).toInt(), 1);
    EXPECT_EQ(stored(QStringLiteral("SELECT picture") + where).toByteArray(),
              QByteArray("\x00\x01\x02", 3));
    // Columns never written get the database's defaults.
    EXPECT_EQ(stored(QStringLiteral("SELECT origin") + where).toString(),
              QStringLiteral("unknown"));
}

TEST_F(RowOperationsTest, SaveTreatsEmptyNullAndZeroIdsAsNew)
{
    int count = 0;
    for (const QVariant& id :
         {Vb::empty(), QVariant(), QVariant(0), QVariant(QStringLiteral("0"))}) {
        auto row = newRow();
        row->Item(QStringLiteral("id"))->setValue(id);
        // The names are numbered because the table accepts each name only once. Without that the
        // second insert would fail for a reason that has nothing to do with the id.
        row->Item(QStringLiteral("name"))
            ->setValue(QStringLiteral("New ") + QString::number(++count));
        bool inserted = false;
        EXPECT_TRUE(database->Save(QStringLiteral("glasses"), row.get(), true, &inserted));
        EXPECT_TRUE(inserted);
        EXPECT_GT(row->Item(QStringLiteral("id"))->Value().toInt(), 6);
    }
}

// Statements are kept per set of written columns: sets that differ only past the 64th or the
// 128th column must not share one.
TEST_F(RowOperationsTest, RowsOfAWideTableKeepTheColumnsEachOneWrites)
{
    // With id as the first column, c0 is the second, so c62 is the 64th and c63 the 65th, while
    // c126 is the 128th and c127 the 129th.
    QStringList columns;
    for (int i = 0; i < 140; ++i)
        columns.append(QStringLiteral("c%1 INTEGER").arg(i));
    const QString widePath = createDatabase(
        QStringLiteral("wide.box"),
        QStringLiteral("CREATE TABLE wide (id INTEGER PRIMARY KEY AUTOINCREMENT, %1);")
            .arg(columns.join(QLatin1Char(','))));
    std::unique_ptr<Database> wide = openDatabase(widePath);
    // The pairs lie on both sides of those limits. If only the first 64 columns told the sets
    // apart, {1, 63}, {1, 126} and {1, 127} would all look like c1 alone and share a statement.
    // {1, 62} comes twice, so a set already seen is saved again after others.
    const struct
    {
        int first;
        int second;
    } cases[] = {{1, 62}, {1, 63}, {1, 126}, {1, 127}, {65, 126}, {1, 62}, {64, 127}};
    QStringList written;
    // In SQLite each IS NOT NULL gives 1 or 0, so the sum counts the filled columns. Exactly 2
    // means that the pair was written and nothing else; id is not part of the sum.
    for (int i = 0; i < 140; ++i)
        written.append(QStringLiteral("(c%1 IS NOT NULL)").arg(i));
    const QString filled = written.join(QLatin1Char('+'));
    QList<qint32> ids;
    for (const auto& line : cases) {
        std::unique_ptr<Fields> row(wide->GetStructure(QStringLiteral("wide")));
        // Each column gets its own number as its value, so a value bound to the wrong column is
        // noticed.
        row->Item(QStringLiteral("c%1").arg(line.first))->setValue(line.first);
        row->Item(QStringLiteral("c%1").arg(line.second))->setValue(line.second);
        ASSERT_TRUE(wide->Save(QStringLiteral("wide"), row.get())) << wide->Error().toStdString();
        ids.append(Vb::CLng(row->Item(QStringLiteral("id"))->Value()));
    }
    for (int i = 0; i < ids.size(); ++i) {
        const QString where = QStringLiteral(" FROM wide WHERE id = %1").arg(ids.at(i));
        EXPECT_EQ(
            scalar(widePath, QStringLiteral("SELECT c%1").arg(cases[i].second) + where).toInt(),
            cases[i].second);
        // No other column is written.
        EXPECT_EQ(scalar(widePath, QStringLiteral("SELECT ") + filled + where).toInt(), 2);
    }
    // An update writes the columns that hold values, past the 64th as well.
    std::unique_ptr<Fields> row(wide->GetStructure(QStringLiteral("wide")));
    // Nulls are allowed here so that the columns never written stay Null in the row instead of
    // becoming neutral values.
    ASSERT_TRUE(wide->LoadObject(QStringLiteral("wide"), ids.first(), row.get(), true));
    row->Item(QStringLiteral("c100"))->setValue(100);
    ASSERT_TRUE(wide->Save(QStringLiteral("wide"), row.get())) << wide->Error().toStdString();
    const QString where = QStringLiteral(" FROM wide WHERE id = %1").arg(ids.first());
    // 100 + 62 = 162 shows that the new value was stored and the old one kept. If either were
    // Null, the whole sum would be Null and read as 0.
    EXPECT_EQ(scalar(widePath, QStringLiteral("SELECT c100 + c62") + where).toInt(), 162);
}

TEST_F(RowOperationsTest, SaveUpdatesEveryColumnButIdAndSkipsOnlyEmptyValues)
{
    auto row = newRow();
    ASSERT_TRUE(database->LoadObject(QStringLiteral("glasses"), 5, row.get()));
    row->Item(QStringLiteral("name"))->setValue(QStringLiteral("Flute II"));
    // Three kinds of nothing: an empty text in a date column and a Null are both stored as Null,
    // while Empty means the column is not written, so rating keeps 4.25.
    row->Item(QStringLiteral("bought"))->setValue(QString());
    row->Item(QStringLiteral("notes"))->setValue(QVariant());
    row->Item(QStringLiteral("rating"))->setValue(Vb::empty());
    // Starts as true so that the false checked below must come from Save.
    bool inserted = true;
    ASSERT_TRUE(database->Save(QStringLiteral("glasses"), row.get(), true, &inserted));
    EXPECT_FALSE(inserted);
    const QString where = QStringLiteral(" FROM glasses WHERE id = 5");
    EXPECT_EQ(stored(QStringLiteral("SELECT name") + where).toString(), QStringLiteral("Flute II"));
    EXPECT_TRUE(Vb::isNull(stored(QStringLiteral("SELECT bought") + where)));
    EXPECT_TRUE(Vb::isNull(stored(QStringLiteral("SELECT notes") + where)));
    EXPECT_EQ(stored(QStringLiteral("SELECT rating") + where).toDouble(), 4.25);
    EXPECT_EQ(stored(QStringLiteral("SELECT capacity") + where).toInt(), 180);

    // A row loaded without Nulls stores its Nulls back unchanged.
    auto empty = newRow();
    ASSERT_TRUE(database->LoadObject(QStringLiteral("glasses"), 6, empty.get()));
    ASSERT_TRUE(database->Save(QStringLiteral("glasses"), empty.get()));
    EXPECT_TRUE(Vb::isNull(stored(QStringLiteral("SELECT price FROM glasses WHERE id = 6"))));
    // The counter does change: LoadObject turned its Null into 0, and Save writes that 0. The
    // price was loaded as an empty text, which goes back as Null.
    EXPECT_EQ(stored(QStringLiteral("SELECT counter FROM glasses WHERE id = 6")).toInt(), 0);
}

TEST_F(RowOperationsTest, AFailedUpdateRecordsTheNumberInItsDescriptionAndNamesTheColumn)
{
    auto row = newRow();
    ASSERT_TRUE(database->LoadObject(QStringLiteral("glasses"), 5, row.get()));
    // Whether Null is accepted depends on the column: notes takes it, shape refuses it with 94.
    row->Item(QStringLiteral("shape"))->setValue(QVariant());
    EXPECT_FALSE(database->Save(QStringLiteral("glasses"), row.get()));
    EXPECT_EQ(database->ErrorNumber(), 94);
    EXPECT_EQ(database->Error(), QStringLiteral("(94) Invalid use of Null"));
    EXPECT_EQ(logTexts().last(), QStringLiteral("Field: glasses.shape - (94) Invalid use of Null"));

    // A value of the wrong type.
    row->Item(QStringLiteral("shape"))->setValue(2);
    row->Item(QStringLiteral("counter"))->setValue(QStringLiteral("many"));
    EXPECT_FALSE(database->Save(QStringLiteral("glasses"), row.get()));
    // hresult turns the unsigned code into the negative number that ErrorNumber holds, which is
    // why the log text goes on with "(-".
    EXPECT_EQ(database->ErrorNumber(), KvADO::hresult(0x80040E21));
    EXPECT_TRUE(logTexts().last().startsWith(QStringLiteral("Field: glasses.counter - (-")));
    // The refused update must leave the stored record as it was.
    EXPECT_EQ(stored(QStringLiteral("SELECT counter FROM glasses WHERE id = 5")).toInt(), 100000);
}

// Four digits hold the years 100 to 9999 as Jet kept them: any other year is refused, never
// written as another date; no date is stored as Null, never as an empty text.
TEST_F(RowOperationsTest, DatesOutsideTheYearsTheLayerKeepsAreRefused)
{
    auto row = newRow();
    ASSERT_TRUE(database->LoadObject(QStringLiteral("glasses"), 5, row.get()));
    // Year 10000 is one past the last year kept and 99 one before the first. The number is taken
    // as a count of days: 2958465 is 31 December 9999 in OLE dates, so 3000000 lies beyond it.
    for (const QVariant& date :
         {QVariant(QDate(10000, 1, 1)), QVariant(QDateTime(QDate(99, 12, 31), QTime(12, 0))),
          QVariant(3.0e6)}) {
        row->Item(QStringLiteral("bought"))->setValue(date);
        EXPECT_FALSE(database->Save(QStringLiteral("glasses"), row.get())) << date.typeName();
        EXPECT_EQ(stored(QStringLiteral("SELECT bought FROM glasses WHERE id = 5")).toString(),
                  QStringLiteral("2008-02-29 18:30:00"));
    }
    // The last day in range is accepted, and the same row can be saved again after the refusals.
    row->Item(QStringLiteral("bought"))->setValue(QDate(9999, 12, 31));
    ASSERT_TRUE(database->Save(QStringLiteral("glasses"), row.get()));
    EXPECT_EQ(stored(QStringLiteral("SELECT bought FROM glasses WHERE id = 5")).toString(),
              QStringLiteral("9999-12-31 00:00:00"));
    row->Item(QStringLiteral("bought"))->setValue(QDate());
    ASSERT_TRUE(database->Save(QStringLiteral("glasses"), row.get()));
    // The query itself asks for IS NULL, since a Null and an empty text could look alike once read
    // as text.
    EXPECT_TRUE(stored(QStringLiteral("SELECT bought IS NULL FROM glasses WHERE id = 5")).toBool());
}

TEST_F(RowOperationsTest, SaveOfAnIdWithoutARowFails)
{
    auto row = newRow();
    ASSERT_TRUE(database->LoadObject(QStringLiteral("glasses"), 5, row.get()));
    // An id other than zero always takes the update path. Finding no such record is an error and
    // never becomes an insert, so the table still has two rows. The log names the first column
    // after id.
    row->Item(QStringLiteral("id"))->setValue(4711);
    row->Item(QStringLiteral("name"))->setValue(QStringLiteral("Ghost"));
    EXPECT_FALSE(database->Save(QStringLiteral("glasses"), row.get()));
    EXPECT_EQ(database->ErrorNumber(), KvADO::hresult(0x800A0BCD));
    EXPECT_TRUE(logTexts().last().startsWith(QStringLiteral("Field: glasses.name - (")));
    EXPECT_EQ(stored(QStringLiteral("SELECT count(*) FROM glasses")).toInt(), 2);
}

TEST_F(RowOperationsTest, AnInsertBreakingAUniqueIndexFailsWithoutALogLine)
{
    auto row = newRow();
    row->Item(QStringLiteral("name"))->setValue(QStringLiteral("Flute"));
    // The log is counted before the save because a refused insert must add nothing to it. The
    // failure shows only in the result and in ErrorNumber, and the row's id stays zero, so it
    // still counts as new.
    const int lines = logLines().size();
    EXPECT_FALSE(database->Save(QStringLiteral("glasses"), row.get()));
    EXPECT_EQ(database->ErrorNumber(), KvADO::hresult(0x80040E21));
    EXPECT_EQ(logLines().size(), lines);
    EXPECT_FALSE(database->InTransaction());
    EXPECT_EQ(row->Item(QStringLiteral("id"))->Value().toInt(), 0);

    // A text where a number belongs is refused before anything is written.
    row->Item(QStringLiteral("name"))->setValue(QStringLiteral("Balloon"));
    // A value that does not fit its column is logged, unlike the broken index. The first 20
    // characters are exactly "Field: glasses.price".
    row->Item(QStringLiteral("price"))->setValue(QStringLiteral("cheap"));
    EXPECT_FALSE(database->Save(QStringLiteral("glasses"), row.get()));
    EXPECT_EQ(logTexts().last().left(20), QStringLiteral("Field: glasses.price"));
    EXPECT_EQ(stored(QStringLiteral("SELECT count(*) FROM glasses")).toInt(), 2);
}

TEST_F(RowOperationsTest, SaveAndDeleteInsideTheCallersTransactionLeaveItOpen)
{
    // With a transaction already open, Save and Delete join it and do not commit, so one rollback
    // undoes both: Snifter is gone and row 6 is back.
    ASSERT_TRUE(database->SetTransaction(Database::ttBegin));
    auto row = newRow();
    row->Item(QStringLiteral("name"))->setValue(QStringLiteral("Snifter"));
    ASSERT_TRUE(database->Save(QStringLiteral("glasses"), row.get()));
    ASSERT_TRUE(database->Delete(QStringLiteral("glasses"), 6));
    EXPECT_TRUE(database->InTransaction());
    ASSERT_TRUE(database->SetTransaction(Database::ttRollback));
    EXPECT_EQ(stored(QStringLiteral("SELECT count(*) FROM glasses WHERE name = 'Snifter'")).toInt(),
              0);
    EXPECT_EQ(stored(QStringLiteral("SELECT count(*) FROM glasses WHERE id = 6")).toInt(), 1);

    // A failing save inside makes the caller's commit fail: nothing of it is stored.
    ASSERT_TRUE(database->SetTransaction(Database::ttBegin));
    auto good = newRow();
    good->Item(QStringLiteral("name"))->setValue(QStringLiteral("Tumbler"));
    ASSERT_TRUE(database->Save(QStringLiteral("glasses"), good.get()));
    auto duplicate = newRow();
    duplicate->Item(QStringLiteral("name"))->setValue(QStringLiteral("Flute"));
    // The failed save leaves the transaction open, so the caller still has to end it.
    EXPECT_FALSE(database->Save(QStringLiteral("glasses"), duplicate.get()));
    EXPECT_TRUE(database->InTransaction());
    // The refused commit also ends the transaction, and Tumbler is lost although its own save
    // succeeded.
    EXPECT_FALSE(database->SetTransaction(Database::ttCommit));
    EXPECT_FALSE(database->InTransaction());
    EXPECT_EQ(stored(QStringLiteral("SELECT count(*) FROM glasses WHERE name = 'Tumbler'")).toInt(),
              0);
}

TEST_F(RowOperationsTest, DeleteRemovesByIdAndAcceptsIdsWithoutRows)
{
    // An id of zero is refused with false, while an unknown id gives true because there is nothing
    // to delete. True therefore does not mean that a record was removed.
    EXPECT_FALSE(database->Delete(QStringLiteral("glasses"), 0));
    EXPECT_FALSE(database->InTransaction());
    EXPECT_TRUE(database->Delete(QStringLiteral("glasses"), 4711));
    EXPECT_TRUE(database->Delete(QStringLiteral("glasses"), 6, false));
    EXPECT_EQ(stored(QStringLiteral("SELECT count(*) FROM glasses")).toInt(), 1);
    // An unknown table is a real failure with an error number, and the transaction must be closed
    // after it.
    EXPECT_FALSE(database->Delete(QStringLiteral("goblets"), 1));
    EXPECT_EQ(database->ErrorNumber(), KvADO::hresult(0x80040E37));
    EXPECT_FALSE(database->InTransaction());
}

// Save needs the id field to choose between insert and update. Without it the call fails with 5,
// is logged under "Save: " rather than under a column, and leaves no transaction open.
TEST_F(RowOperationsTest, SaveWithoutAnIdFieldFailsAndRollsBack)
{
    Fields row;
    row.Add(QStringLiteral("name"), QStringLiteral("No id"));
    EXPECT_FALSE(database->Save(QStringLiteral("glasses"), &row));
    EXPECT_EQ(database->ErrorNumber(), 5);
    EXPECT_TRUE(logTexts().last().startsWith(QStringLiteral("Save: ")));
    EXPECT_FALSE(database->InTransaction());

    // A row lacking a column of the table fails on that column.
    auto partial = newRow();
    // Save asks the row for the table's columns, so a missing field is an error even though an
    // Empty value would only be skipped. LoadObject fails the other way round, on a field that the
    // table lacks.
    partial->Remove(QStringLiteral("notes"));
    partial->Item(QStringLiteral("name"))->setValue(QStringLiteral("Partial"));
    EXPECT_FALSE(database->Save(QStringLiteral("glasses"), partial.get()));
    EXPECT_EQ(logTexts().last(),
              QStringLiteral("Field: glasses.notes - Invalid procedure call or argument"));
}

} // namespace

namespace {

// Values are bound as SQLite's own kinds, texts as the UTF-8 QString::toUtf8 gives (an unpaired
// surrogate too), whatever their length.
TEST_F(RowOperationsTest, ParametersAreBoundAsTheirKindAndTextsAsUtf8)
{
    // Each é takes two bytes in UTF-8, so these 401 characters become 801 bytes. A length counted
    // in characters would cut the text short.
    const QString accented = QString(400, QChar(0x00E9)) + QStringLiteral("x");
    const QString lone = QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b");
    // The expected text is typeof and hex joined by a bar. hex works on a number's text form, so 7
    // gives 37 and 2.5 gives 322E35. A null QString must arrive as a text of no length, not as
    // NULL, and true as the integer 1.
    const std::pair<QVariant, QString> cases[]{
        {QVariant(7), QStringLiteral("integer|37")},
        {QVariant(qlonglong(1) << 40), QStringLiteral("integer|31303939353131363237373736")},
        {QVariant(2.5), QStringLiteral("real|322E35")},
        {QVariant(QString()), QStringLiteral("text|")},
        {QVariant(QStringLiteral("Cr\u00E8me \U0001F370")),
         QStringLiteral("text|") +
             QString::fromLatin1(
                 QStringLiteral("Cr\u00E8me \U0001F370").toUtf8().toHex().toUpper())},
        {QVariant(lone),
         QStringLiteral("text|") + QString::fromLatin1(lone.toUtf8().toHex().toUpper())},
        {QVariant(accented),
         QStringLiteral("text|") + QString::fromLatin1(accented.toUtf8().toHex().toUpper())},
        {QVariant(true), QStringLiteral("integer|31")}};
    for (const auto& [value, expected] : cases) {
        // The value is passed twice because each question mark takes its own parameter.
        std::unique_ptr<KvADO::Recordset> row(database->OpenRecordset(
            QStringLiteral("SELECT typeof(?), hex(?)"), QVariantList{value, value}, false));
        ASSERT_TRUE(row) << value.toString().toStdString();
        EXPECT_EQ(row->Fields()->Item(1)->Value().toString() + QLatin1Char('|') +
                      row->Fields()->Item(2)->Value().toString(),
                  expected)
            << value.typeName();
    }
}

} // namespace

// New rows inserted together get the ids their rows would get one at a time, in their order,
// whichever columns each writes; a row the table refuses fails the whole call.
TEST_F(RowOperationsTest, RowsInsertedTogetherTakeTheirIdsInTurn)
{
    // The vector owns the rows, and the list beside it only borrows their pointers for InsertRows,
    // so made must stay alive until the checks are done.
    std::vector<std::unique_ptr<Fields>> made;
    QList<Fields*> rows;
    const QStringList names{QStringLiteral("Coupe"), QStringLiteral("Snifter"),
                            QStringLiteral("Tumbler"), QStringLiteral("Highball")};
    for (const QString& name : names) {
        made.push_back(newRow());
        made.back()->Item(QStringLiteral("name"))->setValue(name);
        // Every other row writes one more column, so the rows go in several statements.
        if (rows.size() % 2)
            made.back()->Item(QStringLiteral("capacity"))->setValue(250);
        rows.append(made.back().get());
    }
    const qint64 lastBefore = stored(QStringLiteral("SELECT MAX(id) FROM glasses")).toLongLong();
    ASSERT_TRUE(database->InsertRows(QStringLiteral("glasses"), rows));
    for (qsizetype index = 0; index < rows.size(); ++index) {
        const qint32 id = rows.at(index)->Item(QStringLiteral("id"))->Value().toInt();
        // With 6 as the highest id before the call, the four rows must get 7, 8, 9 and 10 in list
        // order, even though rows with and without a capacity alternate.
        EXPECT_EQ(id, lastBefore + index + 1);
        // Name and capacity are read together under each id, giving "Coupe/-", "Snifter/250",
        // "Tumbler/-" and "Highball/250". A row stored under its neighbour's id would not match.
        EXPECT_EQ(stored(QStringLiteral("SELECT name || '/' || IFNULL(capacity, '-') FROM "
                                        "glasses WHERE id = %1")
                             .arg(id)),
                  QVariant(names.at(index) +
                           (index % 2 ? QStringLiteral("/250") : QStringLiteral("/-"))));
    }

    // A name the table holds already breaks its unique index.
    auto twice = newRow();
    twice->Item(QStringLiteral("name"))->setValue(QStringLiteral("Flute"));
    EXPECT_FALSE(database->InsertRows(QStringLiteral("glasses"), {twice.get()}));
    // The fixture's two rows and the four inserted above make six, so the refused row left nothing
    // behind.
    EXPECT_EQ(stored(QStringLiteral("SELECT COUNT(*) FROM glasses")), QVariant(6));
}
