/*
 * Checks the export of shopping lists as a text page and as a package, against rows that the tests
 * insert themselves. Rows are built through insertedRow, whose returned ids tie a list to its
 * category, suppliers, aisles and ingredients. An export is driven by the criteria set before
 * Export, then judged by the signals gathered in m_items and m_files and by the files left in a
 * temporary folder. The text layout is also checked without an exporter, straight through
 * ShoppingListText, down to single columns and line ends.
 */
#include "DataExport.h"
#include "ExportEnums.h"
#include "ImportFixture.h"
#include "PackageReader.h"
#include "ShoppingListText.h"

#include <QDate>
#include <QDomDocument>
#include <QSignalSpy>

namespace {

using ImpExp::ShoppingListText;
using ImpExp::ImportDatabase::execute;

// Runs an insert and returns the id SQLite gave the row. The id must be fetched directly
// afterwards, because last_insert_rowid() speaks of the latest insert on the connection. A failed
// insert is reported but does not stop the test: gtest's ASSERT macros need a void function, so
// EXPECT is used here.
qint64 insertedRow(const QString& statement, const QVariantList& values)
{
    EXPECT_TRUE(execute(statement, values)) << statement.toStdString();
    return ImpExp::ImportDatabase::scalar(QStringLiteral("SELECT last_insert_rowid()"), {})
        .toLongLong();
}

// Shopping lists of the user database, exported by id or by the dates of their occurrences.
class ShoppingExportTest : public ImportFixture
{
protected:
    // The base fixture goes first, since the exporter is handed the application of m_session.
    void SetUp() override
    {
        ImportFixture::SetUp();
        m_export = std::make_unique<ImpExp::DataExport>();
        m_export->setApplication(&m_session.application());
        m_export->setEdition(4);
        m_export->setFolder(m_out.path());
        // Both signals are recorded in the order they arrive. An item becomes "kind:name", such as
        // "32:Weekly", so one string comparison covers kind, name and order; the bool pointer is
        // left alone, so these tests cancel nothing.
        QObject::connect(m_export.get(), &ImpExp::DataExport::WorkItem,
                         [this](qint32 kind, const QString& name, bool*) {
                             m_items << QString::number(kind) + QLatin1Char(':') + name;
                         });
        QObject::connect(m_export.get(), &ImpExp::DataExport::WorkFile,
                         [this](const QString& path) { m_files << path; });
    }

    // The exporter was given a pointer to the session's application, so it is released before the
    // base fixture takes its own state down.
    void TearDown() override
    {
        m_export.reset();
        ImportFixture::TearDown();
    }

    // Adds a list and returns its id. An empty category is stored as id 0 and empty notes as NULL;
    // a category name adds a new categories row on each call.
    qint64 list(const QString& name, const QString& category = QString(),
                const QString& notes = QString(), bool deleted = false)
    {
        const qint64 categoryId =
            category.isEmpty()
                ? 0
                : insertedRow(QStringLiteral("INSERT INTO categories (name) VALUES (?)"),
                              {category});
        return insertedRow(QStringLiteral("INSERT INTO shopping (name, category_id, notes, "
                                          "deleted_yn) VALUES (?, ?, ?, ?)"),
                           {name, categoryId, notes.isEmpty() ? QVariant() : notes, deleted});
    }

    // The table name is put into the statement text because SQL placeholders can stand for values
    // but not for identifiers. Two calls with the same name try to insert two rows, so a test
    // keeps the returned id to refer to the same supplier twice.
    qint64 named(const char* table, const QString& name)
    {
        return insertedRow(
            QStringLiteral("INSERT INTO %1 (name) VALUES (?)").arg(QLatin1String(table)), {name});
    }

    void line(qint64 listId, int counter, qint64 supplier, const QString& aisle,
              const QString& quantity, const QString& item)
    {
        const qint64 aisleId = aisle.isEmpty() ? 0 : named("departments", aisle);
        const qint64 ingredient = named("ingredients", item);
        // The unit row is inserted with the first line of a test and then shared through m_unit by
        // the lines that follow.
        if (!m_unit)
            m_unit = insertedRow(
                QStringLiteral("INSERT INTO units (name, abbr, plural) VALUES (?, ?, ?)"),
                {QStringLiteral("litre"), QStringLiteral("l"), QStringLiteral("litres")});
        insertedRow(QStringLiteral("INSERT INTO shopping_ingredients (shopping_id, counter, "
                                   "ing_id, qty, qty_dec, unit_id, supp_id, department_id) "
                                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                    {listId, counter, ingredient, quantity.isEmpty() ? QVariant() : quantity,
                     quantity.toDouble(), quantity.isEmpty() ? 0 : m_unit, supplier, aisleId});
    }

    // Text of an exported file without its first three bytes, the length of a UTF-8 byte order
    // mark; they are dropped without a look at their value. A file that cannot be opened gives an
    // empty string, so a missing file shows up in the caller's checks on the text.
    QString written(const QString& name) const
    {
        QFile file(m_out.filePath(name));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll().mid(3))
                                              : QString();
    }

    QTemporaryDir m_out;
    std::unique_ptr<ImpExp::DataExport> m_export;
    QStringList m_items;
    QStringList m_files;
    // Zero means that no unit row exists yet; see line().
    qint64 m_unit = 0;
};

TEST(ShoppingListTextTest, TextProceduresKeepTheirColumns)
{
    // The six letters of "Weekly" in a width of 10 leave 4 columns, of which (10 - 6) / 2 = 2 go
    // in front. Nothing is padded behind the text.
    EXPECT_EQ(ShoppingListText::centred(QStringLiteral("  Weekly  "), 10),
              QStringLiteral("  Weekly"));
    // A text wider than the line comes back whole and without padding.
    EXPECT_EQ(ShoppingListText::centred(QString(90, QLatin1Char('x')), 78), QString(90, 'x'));
    EXPECT_EQ(ShoppingListText::paddedRight(QStringLiteral("Dairy"), 8),
              QStringLiteral("Dairy   "));
    // Padding also cuts: a column keeps its width even when the text is longer, so later columns
    // stay in place.
    EXPECT_EQ(ShoppingListText::paddedRight(QStringLiteral("Vegetables"), 4),
              QStringLiteral("Vege"));
    // An empty text still yields one line end, which is what leaves the blank line on a page
    // without notes.
    EXPECT_EQ(ShoppingListText::wrapped(QString(), 10), QStringLiteral("\r\n"));
    // Words are joined while they fit in 10 columns: "buy the" has 7, and adding "ripe" would make
    // 12, so the line breaks there.
    EXPECT_EQ(ShoppingListText::wrapped(QStringLiteral("buy the ripe ones first"), 10),
              QStringLiteral("buy the\r\nripe ones\r\nfirst\r\n"));
    // A word longer than the line is cut rather than lost.
    EXPECT_EQ(ShoppingListText::wrapped(QStringLiteral("abcdefghijklmn"), 5),
              QStringLiteral("abcde\r\nfghij\r\nklmn\r\n"));
    EXPECT_EQ(ShoppingListText::productName(4), QStringLiteral("Pantrio"));
    EXPECT_EQ(ShoppingListText::productName(1), QStringLiteral("Tapwell"));
    EXPECT_EQ(ShoppingListText::productName(9), QString());
}

// Follows five lines through the page: a supplier's heading appears when the supplier changes, and
// a line without a supplier neither gets a heading nor makes the previous one appear again.
TEST_F(ShoppingExportTest, TheTextPageHeadsEachNewSupplierAndKeepsItsColumns)
{
    const qint64 seven = named("suppliers", QStringLiteral("Corner Shop"));
    const qint64 nine = named("suppliers", QStringLiteral("Market"));
    const qint64 weekly = list(QStringLiteral("Weekly"), QString(40, QLatin1Char('c')));
    line(weekly, 1, seven, QStringLiteral("Dairy"), QStringLiteral("2"), QStringLiteral("Milk"));
    line(weekly, 2, seven, QString(), QString(), QStringLiteral("Salt"));
    // Supplier 0 between two lines of Corner Shop: "Eggs" after it must not bring a second
    // heading. The 40 letters of the name are longer than its column.
    line(weekly, 3, 0, QString(), QString(), QString(40, QLatin1Char('n')));
    line(weekly, 4, seven, QString(), QString(), QStringLiteral("Eggs"));
    line(weekly, 5, nine, QString(), QString(), QStringLiteral("Pears"));

    const QString page = ShoppingListText::asText(weekly);
    // The aisle takes 5 + 8 = 13 columns and the quantity 8 + 4 = 12, each followed by two blanks.
    // The item therefore starts after 13 + 2 + 12 + 2 = 29 columns, the indent that the lines
    // without aisle and quantity show below.
    const QString dairy = QStringLiteral("Dairy") + QString(8, ' ') + QStringLiteral("  ") +
                          QStringLiteral("2 litres") + QString(4, ' ') + QStringLiteral("  Milk");
    // The name of 40 letters is cut to 28, and a blank line separates the heading of the next
    // supplier from the lines before it.
    const QString block = QStringLiteral("\r\nCorner Shop\r\n") + dairy + QStringLiteral("\r\n") +
                          QString(29, ' ') + QStringLiteral("Salt\r\n") + QString(29, ' ') +
                          QString(28, 'n') + QStringLiteral("\r\n") + QString(29, ' ') +
                          QStringLiteral("Eggs\r\n\r\nMarket\r\n") + QString(29, ' ') +
                          QStringLiteral("Pears\r\n");
    EXPECT_TRUE(page.contains(block)) << page.toStdString();
    // The title is centred in 78 columns: (78 - 6) / 2 = 36 blanks.
    EXPECT_TRUE(page.startsWith(QString(36, ' ') + QStringLiteral("Weekly\r\n")));
    EXPECT_TRUE(page.contains(QStringLiteral("Category: ") + QString(33, 'c') + "\r\n"));
    // No notes: an empty wrapped line, then the footer.
    EXPECT_TRUE(page.contains(QStringLiteral("\r\n\r\n\r\n* Exported from Pantrio\r\n* ")));
    // An id that belongs to no list gives an empty page, without title or footer.
    EXPECT_EQ(ShoppingListText::asText(weekly + 1000), QString());
}

TEST_F(ShoppingExportTest, ListsNamedByIdAreWrittenAsOneTextFileWhetherScheduledOrNot)
{
    const qint64 weekly = list(QStringLiteral("Weekly"));
    line(weekly, 1, 0, QStringLiteral("Dairy"), QStringLiteral("1"), QStringLiteral("Butter"));
    const qint64 party = list(QStringLiteral("Party"), QString(), QStringLiteral("Bring ice"));
    const qint64 gone = list(QStringLiteral("Gone"), QString(), QString(), true);
    m_export->setCriteriaType(ImpExp::twTypeArrayCSV);
    // The ids are given as party, weekly, gone, yet Weekly is expected first below, so the
    // sequence in the comma list does not decide the order of the output. The deleted list is left
    // out even though its id is named.
    m_export->setCriteriaFrom(QStringLiteral("%1,%2,%3").arg(party).arg(weekly).arg(gone));
    m_export->setFileName(QStringLiteral("Lists"));

    ASSERT_TRUE(m_export->Export(ImpExp::twDataShopping, ImpExp::twExportFileTextCommon))
        << m_export->Error().toStdString();
    EXPECT_EQ(m_items, (QStringList{"32:Weekly", "32:Party"}));
    EXPECT_EQ(m_files, QStringList{m_out.filePath(QStringLiteral("Lists.CEF"))});
    const QString text = written(QStringLiteral("Lists.CEF"));
    EXPECT_TRUE(text.contains(QLatin1String("Butter")));
    EXPECT_TRUE(text.contains(QLatin1String("Bring ice")));
    EXPECT_LT(text.indexOf(QLatin1String("Weekly")), text.indexOf(QLatin1String("Party")));
    EXPECT_FALSE(text.contains(QLatin1String("Gone")));

    // A file of each list, named after it.
    m_files.clear();
    // The criteria stay as they were; m_files was emptied so that it holds the paths of this
    // second export alone. The file names now come from the lists instead of from "Lists".
    m_export->setIsMultiple(true);
    ASSERT_TRUE(m_export->Export(ImpExp::twDataShopping, ImpExp::twExportFileTextCommon));
    EXPECT_EQ(m_files, (QStringList{m_out.filePath(QStringLiteral("Weekly.CEF")),
                                    m_out.filePath(QStringLiteral("Party.CEF"))}));
}

TEST_F(ShoppingExportTest, APackageCarriesTheListsAndWhatTheyReferTo)
{
    const qint64 shop = named("suppliers", QStringLiteral("Corner Shop"));
    const qint64 weekly = list(QStringLiteral("Weekly"), QStringLiteral("Everyday"));
    line(weekly, 1, shop, QStringLiteral("Dairy"), QStringLiteral("2"), QStringLiteral("Milk"));
    m_export->setCriteriaType(ImpExp::twTypeArrayCSV);
    m_export->setCriteriaFrom(QString::number(weekly));
    m_export->setFileName(QStringLiteral("Weekly"));

    ASSERT_TRUE(m_export->Export(ImpExp::twDataShopping, ImpExp::twExportFileXML))
        << m_export->Error().toStdString();
    EXPECT_EQ(m_files, QStringList{m_out.filePath(QStringLiteral("Weekly.XML"))});
    QFile file(m_out.filePath(QStringLiteral("Weekly.XML")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QDomDocument package;
    ASSERT_TRUE(package.setContent(&file));
    // firstChildElement on a null element gives a null element again, so a level missing anywhere
    // in this chain is caught by the single check on node.
    const QDomElement node = package.documentElement()
                                 .firstChildElement(QStringLiteral("MyData"))
                                 .firstChildElement(QStringLiteral("MyShopping"))
                                 .firstChildElement(QStringLiteral("shopping"));
    ASSERT_FALSE(node.isNull());
    EXPECT_EQ(node.attribute(QStringLiteral("name")), QStringLiteral("Weekly"));
    EXPECT_EQ(node.elementsByTagName(QStringLiteral("shopping_ingredients")).count(), 1);
    const QString xml = package.toString();
    // The list's own rows refer to these four by id, so their names can be in the package only if
    // the rows they point to were exported as well: ingredient, aisle, category and unit.
    for (const char* referred : {"Milk", "Dairy", "Everyday", "litre"})
        EXPECT_TRUE(xml.contains(QLatin1String(referred))) << referred;

    // The package form reads back: the lists are passed over, what they refer to is taken.
    m_files.clear();
    // An export leaves its file name with the extension added, so the plain name is set again
    // before the next format.
    m_export->setFileName(QStringLiteral("Weekly"));
    ASSERT_TRUE(m_export->Export(ImpExp::twDataShopping, ImpExp::twExportFileSFX));
    QFile sfx(m_out.filePath(QStringLiteral("Weekly.SFX")));
    ASSERT_TRUE(sfx.open(QIODevice::ReadOnly));
    ImpExp::PackageReader reader(&sfx);
    QList<ImpExp::PackageNode> lookups;
    QList<ImpExp::PackageNode> records;
    ASSERT_TRUE(reader.read(lookups, records));
    QStringList tables;
    for (const ImpExp::PackageNode& record : records)
        tables << record.table;
    // Exactly one record is expected, the ingredient Milk. The reader hands lookups back in a list
    // of their own, which is not compared here.
    EXPECT_EQ(tables, QStringList{"ingredients"});
}

// Due has two days in March and must still be announced once. Later falls outside the range, and
// Unscheduled has no calendar row to be found by.
TEST_F(ShoppingExportTest, ADateRangeNamesTheListsWithAnOccurrenceInIt)
{
    const qint64 due = list(QStringLiteral("Due"));
    const qint64 later = list(QStringLiteral("Later"));
    list(QStringLiteral("Unscheduled"));
    // The calendar rows are named 'x', so the "Due" announced below can only have come from the
    // list itself.
    for (const auto& [owner, date] :
         {std::pair{due, QDate(2026, 3, 5)}, std::pair{due, QDate(2026, 3, 12)},
          std::pair{later, QDate(2026, 5, 1)}})
        insertedRow(QStringLiteral("INSERT INTO calendar (name, \"date\", parent_table, "
                                   "parent_id) VALUES ('x', ?, 'shopping', ?)"),
                    {QDateTime(date, QTime(0, 0)), owner});
    m_export->setCriteriaType(ImpExp::twTypeDateRange);
    m_export->setCriteriaFrom(QDate(2026, 3, 1));
    m_export->setCriteriaTo(QDate(2026, 3, 31));
    ASSERT_TRUE(m_export->Export(ImpExp::twDataShopping, ImpExp::twExportFileTextCommon))
        << m_export->Error().toStdString();
    EXPECT_EQ(m_items, QStringList{"32:Due"});
}

// Refusal is seen in three ways: Export returns false, the error for an unsupported target starts
// with "5 - ", and no file is announced for any of the attempts.
TEST_F(ShoppingExportTest, OtherTargetsAndMixedTextAreRefused)
{
    m_export->setCriteriaType(ImpExp::twTypeAll);
    for (const qint32 target : {ImpExp::twExportFileWebPage, ImpExp::twExportFileCSV}) {
        EXPECT_FALSE(m_export->Export(ImpExp::twDataShopping, target)) << target;
        EXPECT_TRUE(m_export->Error().startsWith(QStringLiteral("5 - ")));
    }
    EXPECT_FALSE(m_export->Export(ImpExp::twDataShopping | ImpExp::twDataRecipes,
                                  ImpExp::twExportFileTextCommon));
    EXPECT_TRUE(m_files.isEmpty());
}

} // namespace
