#include "SupplierList.h"
#include "SupplierPanelFixture.h"

#include <FlatButton.h>
#include <Hyperlink.h>
#include <Registry.h>
#include <Results.h>
#include <ResultsModel.h>
#include <Supplier.h>

#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <vector>

namespace {

class SupplierListTest : public SupplierPanelTest
{
protected:
    void SetUp() override
    {
        SupplierPanelTest::SetUp();
        if (HasFatalFailure())
            return;
        baker = addSupplier({"Baker Bros", "555-0101", "bake@example.com", "Ann", true, false});
        mill = addSupplier({"Mill & Co", "555-0202", "mill@example.com", "Bob", false, true});
        farm = addSupplier({"Farm Shop", "555-0303", "", "Cid", true, true});
    }

    pnlSuppliers::SupplierList* shownList(Parameters* parameters = nullptr)
    {
        m_host.show();
        auto* list = makePanel<pnlSuppliers::SupplierList>("pnlSuppliers_SupplierList");
        list->show();
        list->Refresh(parameters);
        return list;
    }
    static QStringList names(pnlSuppliers::SupplierList* list)
    {
        QStringList shown;
        for (int row = 0; row < list->model()->rowCount(); ++row)
            shown << list->model()->index(row, 0).data().toString();
        return shown;
    }
    static void refreshWith(pnlSuppliers::SupplierList* list,
                            const std::vector<std::pair<QString, QVariant>>& entries)
    {
        Parameters bag;
        for (const auto& [name, value] : entries)
            bag.Add(name, value);
        list->Refresh(&bag);
    }

    qint32 baker = 0;
    qint32 mill = 0;
    qint32 farm = 0;
};

} // namespace

// Each supplier shows its telephone, e-mail and contact; the views list the distributors and
// the manufacturers under their titles, and the view shown is kept when the panel hides.
TEST_F(SupplierListTest, ViewsListTheSuppliersOfTheirKind)
{
    pnlSuppliers::SupplierList* list = shownList();
    // The shipped database holds the supplier of imported lines.
    const QStringList everyone{"Baker Bros", "Farm Shop", "Mill & Co", "Unknown (imported)"};
    ASSERT_EQ(names(list), everyone);
    EXPECT_EQ(list->model()->index(0, 1).data().toString(), QStringLiteral("555-0101"));
    EXPECT_EQ(list->model()->index(0, 2).data().toString(), QStringLiteral("bake@example.com"));
    EXPECT_EQ(list->model()->index(0, 3).data().toString(), QStringLiteral("Ann"));
    EXPECT_EQ(list->titleLink()->Text(), QStringLiteral("Suppliers"));
    TestSupport::savePicture(*list, QStringLiteral("supplier_list_panel.png"));

    struct Case
    {
        int type;
        QStringList shown;
        QString title;
    };
    for (const Case& c :
         {Case{2, {"Baker Bros", "Farm Shop"}, "Distributor"},
          Case{3, {"Farm Shop", "Mill & Co"}, "Manufacturer"}, Case{1, everyone, "Suppliers"}}) {
        refreshWith(list, {{QStringLiteral("Type"), c.type}});
        EXPECT_EQ(names(list), c.shown) << c.type;
        EXPECT_EQ(list->titleLink()->Text(), c.title) << c.type;
        EXPECT_EQ(list->listType(), c.type);
    }
    refreshWith(list, {{QStringLiteral("Type"), 3}});
    list->hide();
    QString kept;
    Platform::Registry::read(Platform::Registry::CurrentUser, list->listKey(),
                             QStringLiteral("ListType"), kept);
    EXPECT_EQ(kept, QStringLiteral("3"));
}

// Ids given by another window are read as whole numbers and bound: anything else in the list
// is left out, and a list without a number shows no supplier. Only the first parameter
// chooses; a filled list of the same view is not searched again unless forced.
TEST_F(SupplierListTest, RefreshReadsOnlyWholeNumberIdsFromTheFirstParameter)
{
    pnlSuppliers::SupplierList* list = shownList();
    refreshWith(list,
                {{QStringLiteral("searchResultsIDs"),
                  QString::number(mill) + QStringLiteral(",0) OR (1=1,") + QString::number(farm)}});
    EXPECT_EQ(names(list), (QStringList{"Farm Shop", "Mill & Co"}));
    EXPECT_EQ(list->titleLink()->Text(), QStringLiteral("Suppliers"));
    refreshWith(list, {{QStringLiteral("SearchResultsIDs"), QStringLiteral("1 OR 1=1")}});
    EXPECT_TRUE(names(list).isEmpty()) << names(list).join(',').toStdString();

    refreshWith(list, {{QStringLiteral("ForceRefresh"), true}, {QStringLiteral("Type"), 2}});
    EXPECT_EQ(names(list).size(), 4) << "\"Type\" in second place is not read";
    addSupplier({"Later", "", "", "", false, false});
    list->Refresh(nullptr);
    EXPECT_EQ(names(list).size(), 4) << "a filled list stays";
    refreshWith(list, {{QStringLiteral("Other"), 1}, {QStringLiteral("ForceRefresh"), true}});
    EXPECT_EQ(names(list).size(), 5);
}

// New starts a supplier of the view shown with the list's rows; Go To hands the chosen
// supplier with them; Delete asks with its name and takes its row away.
TEST_F(SupplierListTest, CommandsHandTheSupplierEditorTheListsRows)
{
    pnlSuppliers::SupplierList* list = shownList();
    refreshWith(list, {{QStringLiteral("Type"), 3}});
    QSignalSpy tasks(list, &Panels::PanelControl::Task);
    list->newButton()->Click();
    ASSERT_EQ(tasks.count(), 1);
    EXPECT_EQ(tasks.at(0).at(0).toString(), QStringLiteral("TaskSupplierChange"));
    Parameters* handed = list->OwnParameters();
    ASSERT_EQ(handed->Count(), 2);
    EXPECT_EQ(handed->Item(1).Name(), QStringLiteral("Type"));
    EXPECT_EQ(handed->Item(1).Value().toInt(), 3);
    EXPECT_EQ(handed->Item(2).Value().value<QObject*>(), static_cast<QObject*>(list->results()));

    EXPECT_FALSE(list->goToButton()->Enabled());
    list->grid()->setCurrentIndex(list->model()->index(1, 0));
    ASSERT_TRUE(list->goToButton()->Enabled());
    list->goToButton()->Click();
    ASSERT_EQ(tasks.count(), 2);
    auto* opened = qobject_cast<TW3Lib::Supplier*>(handed->Item(1).Value().value<QObject*>());
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->Name(), QStringLiteral("Mill & Co"));

    list->deleteButton()->Click();
    ASSERT_FALSE(messages.messages().isEmpty());
    EXPECT_TRUE(messages.messages().last().text.contains(QStringLiteral("\"Mill & Co\"")));
    EXPECT_EQ(names(list), QStringList{"Farm Shop"});
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM search_suppliers WHERE id = ?"), {mill}),
              0);
}

// A list longer than a screen shows its first screen before the rest is read; read again, a
// list that proved short is read whole at once. Either way the rows stand in the same order:
// by name without regard to case, rows of one name by id, and by telephone when asked.
TEST_F(SupplierListTest, AShortListIsReadAgainWholeAtOnceInTheSameOrder)
{
    struct Added
    {
        qint32 id;
        QString name;
        QString telephone;
    };
    std::vector<Added> added = {{baker, QStringLiteral("Baker Bros"), QStringLiteral("555-0101")},
                                {mill, QStringLiteral("Mill & Co"), QStringLiteral("555-0202")},
                                {farm, QStringLiteral("Farm Shop"), QStringLiteral("555-0303")}};
    // The shipped supplier, without a telephone.
    const qint32 shipped = 661;
    added.push_back(
        {shipped,
         scalar(database(), QStringLiteral("SELECT name FROM suppliers WHERE id = ?"), {shipped})
             .toString(),
         QString()});
    for (int i = 0; i < 120; ++i) {
        // Mixed case, names that tie, telephones that read as numbers or not.
        const QString name = (i % 2 ? QStringLiteral("shop %1") : QStringLiteral("Shop %1"))
                                 .arg(i % 40, 2, 10, QLatin1Char('0'));
        const QString telephone =
            i % 3 ? QStringLiteral("555-%1").arg((i * 37) % 100) : QString::number(i * 7 % 50);
        added.push_back(
            {addSupplier({name, telephone, QString(), QString(), false, false}), name, telephone});
    }
    const auto expected = [&added](auto key) {
        std::vector<Added> sorted = added;
        std::stable_sort(sorted.begin(), sorted.end(), [key](const Added& a, const Added& b) {
            const int compared = key(a).compare(key(b), Qt::CaseInsensitive);
            return compared != 0 ? compared < 0 : a.id < b.id;
        });
        std::vector<qint32> ids;
        for (const Added& row : sorted)
            ids.push_back(row.id);
        return ids;
    };
    const auto shownIds = [](pnlSuppliers::SupplierList* list) {
        std::vector<qint32> ids;
        for (int row = 0; row < list->model()->rowCount(); ++row)
            ids.push_back(list->model()->idAt(row));
        return ids;
    };
    const std::vector<qint32> byName = expected([](const Added& row) { return row.name; });
    ASSERT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM search_suppliers")),
              static_cast<int>(added.size()));

    pnlSuppliers::SupplierList* list = shownList();
    EXPECT_FALSE(list->listWhole()) << "the first screen shows first";
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->listWhole(); }));
    EXPECT_EQ(shownIds(list), byName);

    refreshWith(list, {{QStringLiteral("ForceRefresh"), true}});
    EXPECT_TRUE(list->listWhole()) << "a short list is read whole at once";
    EXPECT_EQ(shownIds(list), byName);

    list->sortList(QStringLiteral("Telephone"), QStringLiteral("Asc"));
    EXPECT_EQ(shownIds(list), expected([](const Added& row) { return row.telephone; }));
    list->sortList(QStringLiteral("Supplier"), QStringLiteral("Asc"));
    EXPECT_EQ(shownIds(list), byName);
}
