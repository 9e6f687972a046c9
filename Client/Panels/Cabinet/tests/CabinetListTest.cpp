// The pantry list on the list kit: its rows and total from one query of the pantry view, its
// views and narrowing, how it follows pantry saves made anywhere, and its stock commands.
#include "CabinetList.h"
#include "CabinetListColumns.h"
#include "Dialog.h"
#include "LibraryPanelFixture.h"
#include "ListPanelRows.h"
#include "ResultsModel.h"

#include <Cabinet.h>
#include <CabinetItem.h>
#include <Component.h>
#include <Ingredient.h>
#include <ListRow.h>
#include <Options.h>
#include <Report.h>
#include <twEnums.h>

#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QTableView>
#include <QTest>

namespace {

// A main window's print preview as the history task asks for it: it takes what the pantry
// list hands to print and notes it.
constexpr int kLocationAdvisor = 4;

class PreviewHost : public QWidget
{
    Q_OBJECT

public:
    Q_INVOKABLE void EventRaise(const QString& FormName, QObject* parameters = nullptr,
                                bool* cancel = nullptr, const QVariant& RecordMode = QVariant())
    {
        Q_UNUSED(parameters);
        Q_UNUSED(cancel);
        Q_UNUSED(RecordMode);
        requests << FormName;
        QObject* printed = nullptr;
        if (auto* list = findChild<CabinetList*>())
            list->PrintTo(&printed);
        if (auto* report = qobject_cast<TW3Lib::Report*>(printed)) {
            reportId = report->ID();
            filter = report->Filter();
            layoutShipped = report->Exists();
        }
    }

    QStringList requests;
    qint32 reportId = 0;
    QString filter;
    bool layoutShipped = false;
};

class CabinetListTest : public LibraryPanelTest<pnlCabinet::Dialog>
{
protected:
    CabinetListTest() : LibraryPanelTest(QSize(760, 520)) {}

    void SetUp() override
    {
        LibraryPanelTest::SetUp();
        m_unit = count(QStringLiteral("SELECT MIN(id) FROM units"));
        m_freezer = insert(QStringLiteral("INSERT INTO locations (name) VALUES ('Freezer')"),
                           QStringLiteral("locations"));
        for (const char* name : {"Butter", "Milk", "Flour"})
            insert(QStringLiteral("INSERT INTO ingredients (name, \"type\") VALUES (?, 2)"),
                   QStringLiteral("ingredients"), {QLatin1String(name)});
    }

    TW3Lib::Cabinet& pantry() { return *qobject_cast<TW3Lib::Cabinet*>(application().Cabinet()); }

    qint32 ingredient(const char* name)
    {
        return count(QStringLiteral("SELECT id FROM ingredients WHERE name = ?"),
                     {QLatin1String(name)});
    }

    // Stock of an ingredient stored as another window stores it: through the pantry.
    void stock(const char* name, double cost, int expiresInDays, qint32 location = 0)
    {
        const QDateTime today(QDate::currentDate(), QTime());
        ASSERT_TRUE(pantry().Add(ingredient(name), cost, QStringLiteral("2"), m_unit, today,
                                 today.addDays(expiresInDays), location));
        ASSERT_EQ(pantry().Save(ingredient(name)), 0);
    }

    CabinetList* showList()
    {
        m_host.show();
        auto* list = makePanel<CabinetList>("CabinetList");
        list->show();
        list->Refresh(nullptr);
        EXPECT_TRUE(QTest::qWaitFor([list] { return list->listWhole(); }));
        return list;
    }

    static QString totalText(double total)
    {
        return QStringLiteral("Total cost:   ") + QLocale::system().toCurrencyString(total);
    }

    qint32 m_unit = 0;
    qint32 m_freezer = 0;
};

// Days from the expiry to today pick the remark; an item is marked once it expires by
// tomorrow, and not before.
TEST_F(CabinetListTest, TheExpiryRemarkFollowsTheDaysToTheExpiry)
{
    const QStringList remarks{"tomorrow", "today", "yesterday", "%1 days ago"};
    const Panels::ListColumn comments = CabinetListColumns::table(remarks).back();
    const QDate today = QDate::currentDate();
    const struct
    {
        int offset;
        const char* remark;
        bool marked;
    } cases[] = {{2, "", false},
                 {1, "tomorrow", true},
                 {0, "today", true},
                 {-1, "yesterday", true},
                 {-5, "5 days ago", true}};
    for (const auto& c : cases) {
        const QString stored =
            QDateTime(today.addDays(c.offset), QTime()).toString("yyyy-MM-dd HH:mm:ss");
        EXPECT_EQ(comments.text(stored), QLatin1String(c.remark)) << c.offset;
        EXPECT_EQ(CabinetListColumns::isMarked(stored, today), c.marked) << c.offset;
    }
    EXPECT_FALSE(CabinetListColumns::isMarked(QVariant(), today));
}

// The rows and the total come from the pantry; the views, the list types and a location
// narrow the rows, and the total is always that of the rows shown.
TEST_F(CabinetListTest, TheTotalIsTheCostOfTheRowsShown)
{
    stock("Butter", 1.50, 10);
    stock("Milk", 0.80, -2, m_freezer);
    stock("Flour", 2.25, 1);
    CabinetList* list = showList();
    EXPECT_EQ(list->model()->rowCount(), 3);
    EXPECT_EQ(list->totalLabel()->text(), totalText(1.50 + 0.80 + 2.25));

    list->SetFilter(QStringLiteral("Expired"), QString(), true);
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->model()->rowCount() == 1; }));
    EXPECT_EQ(ListPanelRows::values(*list->model(), QStringLiteral("purchase_as")),
              QStringList{"Milk"});
    EXPECT_EQ(list->totalLabel()->text(), totalText(0.80));

    list->SetFilter(QStringLiteral("ToExpire"), QString(), true);
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->model()->rowCount() == 1; }));
    EXPECT_EQ(ListPanelRows::values(*list->model(), QStringLiteral("purchase_as")),
              QStringList{"Flour"});

    list->SetFilter(QStringLiteral("All"), QString(), true);
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->model()->rowCount() == 3; }));
    list->ShowLocation(QStringLiteral("Freezer"));
    EXPECT_EQ(list->model()->rowCount(), 1);
    EXPECT_EQ(list->totalLabel()->text(), totalText(0.80));
    list->ShowLocation(QString());
    EXPECT_EQ(list->model()->rowCount(), 3);
}

// A pantry save made anywhere reaches the open list: the row comes, changes and goes, and the
// total follows.
TEST_F(CabinetListTest, TheListFollowsPantrySavesMadeElsewhere)
{
    stock("Butter", 1.50, 10);
    CabinetList* list = showList();
    stock("Milk", 0.80, 3);
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->model()->rowCount() == 2; }));
    EXPECT_EQ(list->totalLabel()->text(), totalText(2.30));

    pantry().Item(ingredient("Butter"))->setCost(4.00);
    ASSERT_EQ(pantry().Save(ingredient("Butter")), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return list->totalLabel()->text() == totalText(4.80); }))
        << list->totalLabel()->text().toStdString();

    pantry().Remove(ingredient("Milk"));
    ASSERT_EQ(pantry().Save(ingredient("Milk")), 0);
    EXPECT_TRUE(QTest::qWaitFor([list] { return list->model()->rowCount() == 1; }));
    EXPECT_EQ(list->totalLabel()->text(), totalText(4.00));
}

// New never overwrites the stock an ingredient has: the dialog's answer for a stocked
// ingredient is refused with its message, and the stored row stays as it was.
TEST_F(CabinetListTest, NewRefusesAnIngredientThatIsStockedAlready)
{
    stock("Butter", 1.50, 10);
    CabinetList* list = showList();
    std::unique_ptr<QObject> answered(
        application().GetItem(TW3Lib::twItemType::Ingredient, ingredient("Butter")));
    QObject::connect(list, &Panels::PanelControl::Form, list,
                     [&](const QString&, Parameters* answer, bool* cancel, QVariant*) {
                         answer->Clear();
                         answer->Add(QStringLiteral("Ingredient"),
                                     QVariant::fromValue(answered.get()));
                         answer->Add(QStringLiteral("Quantity"), QStringLiteral("9"));
                         answer->Add(QStringLiteral("Cost"), 99.0);
                         *cancel = false;
                     });
    messages.clear();
    list->NewItem();
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_TRUE(messages.messages().front().text.contains(QLatin1String("Butter")));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM cabinet WHERE ing_id = ? AND cost = 1.5"),
                    {ingredient("Butter")}),
              1);
}

// Remove All asks first: No keeps every row; Yes empties the pantry, the list and its total.
TEST_F(CabinetListTest, RemoveAllEmptiesThePantryOnlyWhenConfirmed)
{
    stock("Butter", 1.50, 10);
    stock("Milk", 0.80, 3);
    CabinetList* list = showList();
    messages.setAnswer(Platform::MessageAnswer::No);
    list->RemoveAllItems();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM cabinet")), 2);
    EXPECT_EQ(list->model()->rowCount(), 2);
    messages.setAnswer(Platform::MessageAnswer::Yes);
    list->RemoveAllItems();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM cabinet")), 0);
    EXPECT_TRUE(QTest::qWaitFor([list] { return list->model()->rowCount() == 0; }));
    EXPECT_EQ(list->totalLabel()->text(), totalText(0));
}

// The levels the inventory dialog answers for a selected item are stored on its ingredient.
TEST_F(CabinetListTest, InventoryLevelsFromThePantryAreStoredOnTheIngredient)
{
    // A level's unit must be one of the ingredient's measures.
    execute(QStringLiteral("INSERT INTO ingredients_measures (ingredient_id, unit_id, "
                           "actualunit_id, weight) VALUES (?, ?, ?, 1)"),
            {ingredient("Butter"), m_unit, m_unit});
    stock("Butter", 1.50, 10);
    CabinetList* list = showList();
    list->grid()->setCurrentIndex(list->model()->index(0, 0));
    QStringList asked;
    QObject::connect(list, &Panels::PanelControl::Form, list,
                     [&](const QString& form, Parameters* answer, bool* cancel, QVariant*) {
                         asked << form + QLatin1Char(' ') +
                                      answer->valueOr(QStringLiteral("MinimumQty")).toString();
                         answer->Clear();
                         answer->Add(QStringLiteral("MinimumQty"), QStringLiteral("1"));
                         answer->Add(QStringLiteral("MinimumUnitID"), m_unit);
                         answer->Add(QStringLiteral("ReorderQty"), QStringLiteral("5"));
                         answer->Add(QStringLiteral("ReorderUnitID"), m_unit);
                         *cancel = false;
                     });
    list->AddInventoryLevels();
    // The amount on hand is proposed as the levels.
    EXPECT_EQ(asked, QStringList{"FormAddInventory 2"});
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ingredients WHERE id = ? AND "
                                   "minimum_qty = '1' AND reorder_qty = '5'"),
                    {ingredient("Butter")}),
              1);
}

// The shopping list the add-to-shopping-list dialog answers gets a line of the item's
// ingredient and is saved; the list's done text follows, and no message.
TEST_F(CabinetListTest, AddToShoppingListSavesALineOfTheItemsIngredient)
{
    stock("Butter", 1.50, 10);
    CabinetList* list = showList();
    list->grid()->setCurrentIndex(list->model()->index(0, 0));
    std::unique_ptr<QObject> shopping(application().CreateItem(TW3Lib::twItemType::ShoppingList));
    ASSERT_TRUE(shopping);
    shopping->setProperty("Name", QStringLiteral("Market"));
    QObject::connect(list, &Panels::PanelControl::Form, list,
                     [&](const QString&, Parameters* answer, bool* cancel, QVariant*) {
                         answer->Clear();
                         answer->Add(QStringLiteral("ShoppingList"),
                                     QVariant::fromValue(shopping.get()));
                         answer->Add(QStringLiteral("Quantity"), QStringLiteral("3"));
                         answer->Add(QStringLiteral("UnitID"), m_unit);
                         answer->Add(QStringLiteral("Cost"), 0.5);
                         *cancel = false;
                     });
    QStringList said;
    QObject::connect(list, &Panels::PanelControl::Stat, list,
                     [&](const QString& text, qint16) { said << text; });
    messages.clear();
    list->AddToShoppingList();
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_EQ(said, QStringList{"The ingredient was added to the shopping list."});
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM shopping_ingredients JOIN shopping ON "
                                   "shopping.id = shopping_ingredients.shopping_id WHERE "
                                   "shopping.name = 'Market' AND ing_id = ?"),
                    {ingredient("Butter")}),
              1);
}

// The history dialog's Report has the main window preview the shipped stock history report of
// the selected item's ingredient alone; the list then prints the pantry again. A history
// closed with Close previews nothing.
TEST_F(CabinetListTest, TheStockHistoryReportPreviewsTheItemsIngredient)
{
    stock("Butter", 1.50, 10);
    stock("Milk", 0.90, 3);
    CabinetList* list = showList();
    const qint32 butter = ingredient("Butter");
    for (int row = 0; row < list->model()->rowCount(); ++row)
        if (list->model()->valueAt(row, QStringLiteral("ing_id")).toInt() == butter)
            list->grid()->setCurrentIndex(list->model()->index(row, 2));
    bool closed = false;
    QStringList forms;
    QObject::connect(list, &Panels::PanelControl::Form, list,
                     [&](const QString& form, Parameters*, bool* cancel, QVariant*) {
                         forms << form;
                         *cancel = closed;
                     });
    PreviewHost host;
    list->setParent(&host);
    list->ShowHistory();
    EXPECT_EQ(forms, QStringList{"FormCabinetHistory"});
    EXPECT_EQ(host.requests, QStringList{"mnuFile_PrintPreview"});
    EXPECT_GT(host.reportId, 0);
    EXPECT_TRUE(host.layoutShipped);
    EXPECT_EQ(host.filter, QStringLiteral("IngredientID = ") + QString::number(butter));
    // The report's rows: the butter's one movement, in words.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM template_cabinet_history WHERE ") +
                    host.filter + QStringLiteral(" AND Action = 'Added'")),
              1);
    QObject* printed = nullptr;
    list->PrintTo(&printed);
    EXPECT_EQ(printed, application().Cabinet());

    closed = true;
    list->ShowHistory();
    EXPECT_EQ(host.requests.size(), 1);
    list->setParent(m_host.content);
    EXPECT_TRUE(messages.messages().empty());
}

// With the location advisor installed and on, a stock save asks it when the item lies
// elsewhere than its ingredient's own storage location, also when the item is kept nowhere
// (its location then empty); an item kept in that location asks nothing.
TEST_F(CabinetListTest, TheLocationAdvisorHearsOfStockKeptElsewhere)
{
    execute(QStringLiteral("UPDATE ingredients SET location_id = ? WHERE name IN ('Butter', "
                           "'Milk')"),
            {m_freezer});
    Platform::Component::registerClass(QStringLiteral("pnlAdvisors.Dialog"),
                                       []() -> QObject* { return new QObject(); });
    application().Options()->setHasAdvisor(kLocationAdvisor, true);
    CabinetList* list = showList();
    QStringList advised;
    const char* stocked = "";
    qint32 keptIn = 0;
    QObject::connect(
        list, &Panels::PanelControl::Form, list,
        [&](const QString& form, Parameters* answer, bool* cancel, QVariant*) {
            *cancel = form == QLatin1String("FormAdvisor");
            if (*cancel) {
                advised << answer->valueOr(QStringLiteral("IngredientID")).toString() + " " +
                               answer->valueOr(QStringLiteral("Action")).toString() + " [" +
                               answer->valueOr(QStringLiteral("Location")).toString() + "]";
                return;
            }
            auto* chosen =
                application().GetItem(TW3Lib::twItemType::Ingredient, ingredient(stocked));
            answer->Clear();
            chosen->setParent(answer);
            answer->Add(QStringLiteral("Ingredient"), QVariant::fromValue(chosen));
            answer->Add(QStringLiteral("DatePurchased"), QDateTime(QDate::currentDate(), QTime()));
            answer->Add(QStringLiteral("Quantity"), QStringLiteral("2"));
            answer->Add(QStringLiteral("UnitID"), m_unit);
            answer->Add(QStringLiteral("Cost"), 1.0);
            answer->Add(QStringLiteral("LocationID"), keptIn);
        });
    stocked = "Butter";
    list->NewItem();
    stocked = "Milk";
    keptIn = m_freezer;
    list->NewItem();
    application().Options()->setHasAdvisor(kLocationAdvisor, false);
    Platform::Component::registerClass(QStringLiteral("pnlAdvisors.Dialog"), {});
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM cabinet")), 2);
    EXPECT_EQ(advised, QStringList{QString::number(ingredient("Butter")) + " Changed []"});
}

} // namespace

#include "CabinetListTest.moc"
