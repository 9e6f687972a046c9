/*
 * Checks how a combo box is filled from lookup results and how an item is found again by id or by
 * text. LookupRows writes a small SQLite file, opens it through the Database class and hands the
 * rows over as Results, so the filling runs on real query output. The search tests add their items
 * by hand, because they need no database.
 */
#include "basCombos.h"
#include "Connection.h"
#include "Database.h"
#include "Recordset.h"
#include "Results.h"
#include "SortedComboBox.h"
#include "TestSupport.h"

#include <QComboBox>
#include <gtest/gtest.h>
#include <memory>
#include <sqlite3.h>

using namespace Panels;

namespace {

// Rows of "ID" and "Name" read from a real database file, as the lookup lists hand them.
class LookupRows
{
public:
    // `inserts` is SQL run right after the table is made; an empty string leaves the table without
    // rows.
    explicit LookupRows(const char* inserts)
    {
        const QString path = m_folder.file(QStringLiteral("lookup.box"));
        sqlite3* handle = nullptr;
        sqlite3_open(path.toUtf8().constData(), &handle);
        const QByteArray script =
            "PRAGMA application_id = " + QByteArray::number(KvADO::Connection::applicationId) +
            "; CREATE TABLE glasses (id INTEGER PRIMARY KEY, name TEXT);" + inserts;
        sqlite3_exec(handle, script.constData(), nullptr, nullptr, nullptr);
        // The raw handle is closed before the Database opens the same path, so the two don't hold
        // the file at once.
        sqlite3_close(handle);
        m_database.OpenDatabase(QString(), QString(), path);
        // Ordering by id fixes the row order, so the tests can expect items at set positions.
        results.setRows(m_database.OpenRecordset(
            QStringLiteral("SELECT id AS ID, name AS Name FROM glasses ORDER BY id"), {}));
    }

    TW3Lib::Results results;

private:
    // Declared before m_database, so the folder is destroyed after the database that has a file in
    // it.
    TestSupport::TempFolder m_folder;
    TestSupport::MessageRecorder m_messages;
    KvADO::Database m_database;
};

} // namespace

TEST(basCombos, FillsNamesWithTheirIdsAndStopsAtARowWithoutName)
{
    // The row with id 10 has no name and ends the filling, so 'Tumbler' behind it is left out and
    // three items remain. The item "old" must be gone as well.
    LookupRows rows("INSERT INTO glasses VALUES (2, 'coupe'), (5, 'Flute'), (9, 'Flute'),"
                    "(10, NULL), (11, 'Tumbler');");
    QComboBox combo;
    combo.addItem(QStringLiteral("old"));
    basCombos::FillCombo(&combo, &rows.results);
    ASSERT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("coupe"));
    EXPECT_EQ(combo.itemData(0).toInt(), 2);
    EXPECT_TRUE(combo.updatesEnabled());

    // Equal names both appear, and each is found by its id.
    EXPECT_EQ(basCombos::FindComboItem(&combo, 5), 1);
    EXPECT_EQ(basCombos::FindComboItem(&combo, 9), 2);
    // No item's text begins with "9", so this match can come only from the id, given as a string.
    EXPECT_EQ(basCombos::FindComboItem(&combo, QStringLiteral("9")), 2);
    EXPECT_EQ(basCombos::FindComboItem(&combo, 11), -1);
}

TEST(basCombos, ASortedBoxOrdersByTextIgnoringCase)
{
    LookupRows rows("INSERT INTO glasses VALUES (1, 'flute'), (2, 'Coupe'), (3, 'Balloon');");
    SortedComboBox combo;
    combo.setSorted(true);
    basCombos::FillCombo(&combo, &rows.results);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("Balloon"));
    EXPECT_EQ(combo.itemText(1), QStringLiteral("Coupe"));
    // The rows arrive as 1, 2, 3 and are listed as 3, 2, 1; the id has to move with its text, so
    // 'flute' at the end still carries 1.
    EXPECT_EQ(combo.ItemData(2), 1);
}

TEST(basCombos, FindsTextFromTheTopExactlyOrByBeginning)
{
    QComboBox combo;
    combo.addItem(QStringLiteral("Highball"), 1);
    combo.addItem(QStringLiteral("High"), 2);
    // "high" finds "Highball" at 0 because the search takes the first text that begins with it.
    // "HIGH" as an exact match passes over "Highball" and finds "High" at 1. An empty text begins
    // every item, so it gives 0.
    const struct
    {
        const char* text;
        bool exact;
        int position;
    } cases[] = {{"high", false, 0},
                 {"HIGH", true, 1},
                 {"Highb", true, -1},
                 {"low", false, -1},
                 {"", false, 0}};
    for (const auto& entry : cases)
        EXPECT_EQ(basCombos::FindComboItem(&combo, QString::fromLatin1(entry.text), entry.exact),
                  entry.position)
            << entry.text;

    QComboBox empty;
    EXPECT_EQ(basCombos::FindComboItem(&empty, 1), -1);
    EXPECT_EQ(basCombos::FindComboItem(&empty, QStringLiteral("a")), -1);
    // An object that is no combo box, and a null pointer, both answer -1 like a failed search.
    QObject notACombo;
    EXPECT_EQ(basCombos::FindComboItem(&notACombo, 1), -1);
    EXPECT_EQ(basCombos::FindComboItem(nullptr, 1), -1);
}

TEST(basCombos, EmptyResultsLeaveAnEmptyList)
{
    // Even without rows the old item must go, and painting must be on again afterwards.
    LookupRows rows("");
    QComboBox combo;
    combo.addItem(QStringLiteral("old"));
    basCombos::FillCombo(&combo, &rows.results);
    EXPECT_EQ(combo.count(), 0);
    EXPECT_TRUE(combo.updatesEnabled());
}
