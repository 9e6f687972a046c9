// A shopping list printed through the shipped template: its heading, then its lines under one
// heading per shop, by aisle; perishables apart when asked.
#include "Application.h"
#include "Database.h"
#include "Document.h"
#include "Ingredient.h"
#include "LibraryState.h"
#include "Options.h"
#include "Registry.h"
#include "SessionFixture.h"
#include "SessionTest.h"
#include "ShoppingList.h"
#include "ShoppingListIngredient.h"
#include "ShoppingListIngredients.h"
#include "TestSupport.h"
#include "WordDocuments.h"
#include "basServer.h"
#include "twEnums.h"

#include <QFile>
#include <QSignalSpy>
#include <QTextBrowser>
#include <gtest/gtest.h>
#include <memory>

using namespace TW3Lib;

namespace {

// Sends every print in these tests to one file in the fixture's data folder and records the print
// signals, so a test can check both the text and whether printing began at all.
class ShoppingListPrintingTest : public SessionTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_fixture.logon());
        // Points the templates folder at the source tree. The tests append "Shopping Lists/A4
        // Standard.dot" straight to the configured path, so the value written here ends in a
        // slash.
        Platform::Registry::write(Options::HKLM, library().SettingsKey + QStringLiteral("\\Paths"),
                                  QStringLiteral("Templates"),
                                  TestSupport::sourcePath(QStringLiteral("Data/Templates/")));
        Application& app = application();
        // BeforePrint passes the file name by pointer, and the handler fills it in to choose where
        // the output goes. The last flag is left as it arrives.
        QObject::connect(&app, &Application::BeforePrint,
                         [this](int, QString* Name, qint32 Max, bool*) {
                             m_events << QStringLiteral("Before %1").arg(Max);
                             *Name = m_fileName;
                         });
        QObject::connect(&app, &Application::AfterPrint,
                         [this](int, const QString&, qint32, qint32 Status) {
                             m_events << QStringLiteral("After %1").arg(Status);
                         });
        // Set after the handlers are connected, which works because they capture this and read the
        // member only when a print starts.
        m_fileName = m_fixture.dataFolder() + QStringLiteral("/list.doc");
    }
    void TearDown() override { basServer::QuitWord(true); }

    // Returns the highest id in the table after the insert, which is the new row's as long as ids
    // grow. A failed statement is reported but does not stop the test, since ASSERT macros cannot
    // be used in a function that returns a value; the id returned is then that of an older row.
    qint32 insert(const QString& statement, const QVariantList& parameters, const QString& table)
    {
        EXPECT_TRUE(database()->ExecuteSQL(statement, parameters)) << statement.toStdString();
        return database()->GetMax(table, QStringLiteral("id"));
    }
    // The row is written with SQL and then loaded, so the ingredient already has its id and needs
    // no Save before it goes on a list.
    std::unique_ptr<Ingredient> ingredient(const QString& name, bool perishable)
    {
        const qint32 id = insert(QStringLiteral("INSERT INTO ingredients (name, perish_yn) VALUES "
                                                "(?, ?)"),
                                 {name, perishable ? 1 : 0}, QStringLiteral("ingredients"));
        return std::unique_ptr<Ingredient>(
            qobject_cast<Ingredient*>(application().GetItem(twItemType::Ingredient, id)));
    }
    // The printed text, or an empty text when nothing was saved.
    QString printed()
    {
        std::unique_ptr<Documents::Document> saved = Documents::Document::open(m_fileName);
        return saved ? saved->text() : QString();
    }
    // Searches for each part from the end of the previous match, so a part listed twice must occur
    // twice in the text. A missing part leaves the position where it was, and the parts after it
    // are still checked.
    static void expectInOrder(const QString& text, const QStringList& parts)
    {
        qsizetype from = 0;
        for (const QString& part : parts) {
            const qsizetype at = text.indexOf(part, from);
            EXPECT_GE(at, 0) << part.toStdString() << " missing or out of order";
            if (at >= 0)
                from = at + part.size();
        }
    }

    // Print signals in the order they came, as "Before <max>" and "After <status>". Nothing clears
    // it between two prints in one test.
    QStringList m_events;
    QString m_fileName;
};

} // namespace

TEST_F(ShoppingListPrintingTest, LinesPrintByShopAndAisleAndPerishablesOnTheirOwnPage)
{
    const qint32 market = insert(QStringLiteral("INSERT INTO suppliers (name) VALUES ('Market')"),
                                 {}, QStringLiteral("suppliers"));
    const qint32 dairy = insert(QStringLiteral("INSERT INTO departments (name) VALUES ('Dairy')"),
                                {}, QStringLiteral("departments"));
    std::unique_ptr<ShoppingList> list(
        qobject_cast<ShoppingList*>(application().CreateItem(twItemType::ShoppingList)));
    list->setName(QStringLiteral("Saturday"));
    // Without a template the print is refused before BeforePrint is raised, so no event is
    // recorded.
    EXPECT_EQ(list->PrintTo(twPrintToFile), twErrPrintNoTemplate);
    EXPECT_TRUE(m_events.isEmpty());

    auto milk = ingredient(QStringLiteral("Milk"), true);
    auto rice = ingredient(QStringLiteral("Rice"), false);
    auto soap = ingredient(QStringLiteral("Soap"), false);
    ShoppingListIngredients* lines = list->Ingredients();
    ASSERT_TRUE(lines->Add(milk.get(), 1.2, 2, 72));
    // Lines are numbered from 1, in the order they were added here.
    lines->item(1)->setSupplierID(market);
    lines->item(1)->setAisleID(dairy);
    ASSERT_TRUE(lines->Add(rice.get(), 2, 1, 72));
    lines->item(2)->setSupplierID(market);
    // Soap gets neither a shop nor an aisle, so it is the line expected under "(unknown aisle)".
    // Its coupon code must be printed too.
    ASSERT_TRUE(lines->Add(soap.get(), 3, 1, 72, nullptr, nullptr, QStringLiteral("SOAP5")));
    list->setTemplate(application().Options()->Path(twPathTemplates) +
                      QStringLiteral("Shopping Lists/A4 Standard.dot"));
    list->setIsPerishSeparate(true);

    // Never stored: the print stores the list first, then reads what was stored.
    ASSERT_EQ(list->PrintTo(twPrintToFile), twErrSuccess);
    EXPECT_GT(list->ID(), 0);
    // Three lines give "Before 3", and a successful print ends with status 0.
    EXPECT_EQ(m_events, QStringList({QStringLiteral("Before 3"), QStringLiteral("After 0")}));
    const QString text = printed();
    // Soap, which has no shop, comes before the Market lines. The perishables then start again
    // with the list's name and the shop's heading, which is why "Saturday" and "Market" are listed
    // twice, with Milk after the second pair.
    expectInOrder(text,
                  {QStringLiteral("Saturday"), QStringLiteral("(unknown aisle)"),
                   QStringLiteral("Soap"), QStringLiteral("SOAP5"), QStringLiteral("Market"),
                   QStringLiteral("Rice"), QStringLiteral("Saturday"), QStringLiteral("Market"),
                   QStringLiteral("Dairy"), QStringLiteral("Milk")});
    // Milk must appear in the perishables part alone and not also among the other Market lines.
    EXPECT_EQ(text.count(QStringLiteral("Milk")), 1);

    // Perishables only, once; the flag lasts for one print.
    list->setPrintPerishable(true);
    ASSERT_EQ(list->PrintTo(twPrintToFile), twErrSuccess);
    // The print itself resets the flag, so the next print would cover the whole list again unless
    // the flag is set once more.
    EXPECT_FALSE(list->printPerishable());
    const QString perishables = printed();
    EXPECT_TRUE(perishables.contains(QStringLiteral("Milk")));
    EXPECT_FALSE(perishables.contains(QStringLiteral("Rice")));
    // A single heading shows that no second part is started, although the list is still set to
    // keep perishables separate.
    EXPECT_EQ(perishables.count(QStringLiteral("Saturday")), 1);
}

TEST_F(ShoppingListPrintingTest, TheCheapestLayoutCanBeWrittenBackToTheLinesAndAskingCanCancel)
{
    const qint32 market = insert(QStringLiteral("INSERT INTO suppliers (name) VALUES ('Market')"),
                                 {}, QStringLiteral("suppliers"));
    const qint32 corner = insert(QStringLiteral("INSERT INTO suppliers (name) VALUES ('Corner')"),
                                 {}, QStringLiteral("suppliers"));
    auto rice = ingredient(QStringLiteral("Rice"), false);
    // Rice costs 3 at Market and 2 at Corner, so the cheapest layout has to choose Corner. One
    // statement adds both rows, and the returned id is not needed.
    insert(QStringLiteral("INSERT INTO suppliers_ingredients (supp_id, ing_id, cost) VALUES "
                          "(?, ?, 3), (?, ?, 2)"),
           {market, rice->ID(), corner, rice->ID()}, QStringLiteral("suppliers_ingredients"));
    std::unique_ptr<ShoppingList> list(
        qobject_cast<ShoppingList*>(application().CreateItem(twItemType::ShoppingList)));
    list->setName(QStringLiteral("Staples"));
    ASSERT_TRUE(
        list->Ingredients()->Add(rice.get(), 3, 1, 72, nullptr, nullptr, QVariant(), 0, 0, true));
    // The line starts at Market with a cost of 3, so writing the cheapest layout back has to
    // change both its shop and its cost.
    list->Ingredients()->item(1)->setSupplierID(market);
    list->setTemplate(application().Options()->Path(twPathTemplates) +
                      QStringLiteral("Shopping Lists/A4 Standard.dot"));
    // With this print type PrintTo raises AskPrintType and lets the handler choose the layout, ask
    // for it to be saved, or cancel.
    list->setPrintType(twPrintAsk);
    ASSERT_EQ(list->Save(), 0);

    // Cancelling counts as success, not as an error, so the empty event list is what proves that
    // nothing was printed. The connection is kept so that it can be dropped before the next print;
    // otherwise this handler would run then as well and cancel it.
    auto asking = QObject::connect(list.get(), &ShoppingList::AskPrintType,
                                   [](qint32*, bool*, bool* cancel) { *cancel = true; });
    EXPECT_EQ(list->PrintTo(twPrintToFile), twErrSuccess);
    EXPECT_TRUE(m_events.isEmpty());
    QObject::disconnect(asking);

    // Picks the cheapest layout and asks for it to be saved to the lines. The cancel flag is left
    // untouched, so the print goes ahead.
    QObject::connect(list.get(), &ShoppingList::AskPrintType,
                     [](qint32* layout, bool* save, bool*) {
                         *layout = twPrintCheapest;
                         *save = true;
                     });
    ASSERT_EQ(list->PrintTo(twPrintToFile), twErrSuccess);
    EXPECT_TRUE(printed().contains(QStringLiteral("Corner")));
    // The list has one line, so selecting by shopping_id finds just the row that was rewritten:
    // Corner in place of Market, and below it a cost of 2 in place of 3.
    EXPECT_EQ(
        scalar(database(),
               QStringLiteral("SELECT supp_id FROM shopping_ingredients WHERE shopping_id = ?"),
               {list->ID()})
            .toInt(),
        corner);
    EXPECT_DOUBLE_EQ(
        scalar(database(),
               QStringLiteral("SELECT cost FROM shopping_ingredients WHERE shopping_id = ?"),
               {list->ID()})
            .toDouble(),
        2);
}

// Two shops with two aisles each, printed through the shipped template: each shop's heading
// once, its lines under it by the shop's aisle order, and a picture of the page.
TEST_F(ShoppingListPrintingTest, TwoShopsPrintEachUnderItsHeadingWithItsAislesInOrder)
{
    const qint32 market = insert(QStringLiteral("INSERT INTO suppliers (name, address3) VALUES "
                                                "('Market Hall', 'Leeds')"),
                                 {}, QStringLiteral("suppliers"));
    const qint32 corner = insert(QStringLiteral("INSERT INTO suppliers (name, address3) VALUES "
                                                "('Corner Shop', 'York')"),
                                 {}, QStringLiteral("suppliers"));
    const auto aisle = [this](const char* name) {
        return insert(QStringLiteral("INSERT INTO departments (name) VALUES (?)"),
                      {QString::fromLatin1(name)}, QStringLiteral("departments"));
    };
    // Bakery comes before Produce both by name and by id, so only the counter in
    // suppliers_departments can put Produce first at the market.
    const qint32 bakery = aisle("Bakery");
    const qint32 produce = aisle("Produce");
    const qint32 tins = aisle("Tins");
    // The market is walked produce first, then the bakery.
    insert(QStringLiteral("INSERT INTO suppliers_departments (supp_id, department_id, counter) "
                          "VALUES (?, ?, 1), (?, ?, 2), (?, ?, 1)"),
           {market, produce, market, bakery, corner, tins},
           QStringLiteral("suppliers_departments"));
    std::unique_ptr<ShoppingList> list(
        qobject_cast<ShoppingList*>(application().CreateItem(twItemType::ShoppingList)));
    list->setName(QStringLiteral("Weekend"));
    list->setTemplate(application().Options()->Path(twPathTemplates) +
                      QStringLiteral("Shopping Lists/A4 Standard.dot"));
    // Never stored and nothing on it: it cannot be stored, so nothing prints.
    EXPECT_EQ(list->PrintTo(twPrintToFile), twErrShoppingNoIngredients);
    // The id stays 0, which shows that the refused print left no stored list behind.
    EXPECT_EQ(list->ID(), 0);
    EXPECT_TRUE(m_events.isEmpty());
    struct PrintedLine
    {
        const char* name;
        double cost;
        qint32 supplier;
        qint32 aisle;
    };
    // Owns the ingredients beyond the loop pass that makes them, so they still exist when the list
    // is printed.
    std::vector<std::unique_ptr<Ingredient>> kept;
    // The lines are added with the two shops alternating and the market's bakery ahead of its
    // produce, so the expected printout cannot come from the order of adding.
    for (const PrintedLine& line :
         {PrintedLine{"Rye bread", 2.4, market, bakery},
          PrintedLine{"Chickpeas", 0.9, corner, tins}, PrintedLine{"Leeks", 1.5, market, produce},
          PrintedLine{"Tomatoes", 1.1, corner, tins}}) {
        kept.push_back(ingredient(QString::fromLatin1(line.name), false));
        ShoppingListIngredient* added =
            list->Ingredients()->Add(kept.back().get(), line.cost, 2, 72);
        // Stops the test on a null line, which the two setters below would otherwise dereference.
        ASSERT_TRUE(added);
        added->setSupplierID(line.supplier);
        added->setAisleID(line.aisle);
    }
    ASSERT_EQ(list->PrintTo(twPrintToFile), twErrSuccess);

    const QString text = printed();
    // Corner Shop is printed first although Market Hall was inserted first. The aisle is repeated
    // for each line, so "Tins" is expected before Chickpeas and again before Tomatoes, while the
    // market goes from Produce to Bakery as its counters 1 and 2 say.
    expectInOrder(text,
                  {QStringLiteral("Weekend"), QStringLiteral("Corner Shop"), QStringLiteral("Tins"),
                   QStringLiteral("Chickpeas"), QStringLiteral("Tins"), QStringLiteral("Tomatoes"),
                   QStringLiteral("Market Hall"), QStringLiteral("Produce"),
                   QStringLiteral("Leeks"), QStringLiteral("Bakery"), QStringLiteral("Rye bread")});
    // Each shop has two lines but must be named only once, unlike the aisles.
    EXPECT_EQ(text.count(QStringLiteral("Market Hall")), 1);
    EXPECT_EQ(text.count(QStringLiteral("Corner Shop")), 1);

    // The printed file is read as UTF-8 HTML despite its .doc name, so a text browser can show it.
    // The picture is only for looking at; nothing is asserted about it.
    QFile page(m_fileName);
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    QTextBrowser shown;
    shown.setHtml(QString::fromUtf8(page.readAll()));
    shown.resize(620, 520);
    shown.show();
    TestSupport::savePicture(shown, QStringLiteral("shopping_list_print.png"));
}
