#include "CookbookList.h"
#include "CookbookPanelFixture.h"
#include "ListPanelRows.h"
#include "PanelTestSupport.h"
#include "StandInWizard.h"

#include <Parameters.h>
#include <ResultsModel.h>

#include <MainRecord.h>

#include <ExplorerBar.h>
#include <ExplorerBarItem.h>
#include <ExplorerBars.h>
#include <vbalExplorerBarCtl.h>

#include <QTableView>

namespace {

class CookbookListTest : public CookbookPanelTest
{
protected:
    void SetUp() override
    {
        // A fatal failure in the base set-up returns only from that function, so it has to be
        // checked here before the database and the panel are used.
        CookbookPanelTest::SetUp();
        if (HasFatalFailure())
            return;
        // Stored out of name order, so reading back Breads, Cakes, Soups shows that the list
        // sorts. Two favourites against one other give the two filters different results.
        for (const auto& [name, favourite] :
             {std::pair{"Soups", 1}, std::pair{"Breads", 0}, std::pair{"Cakes", 1}})
            insert(QStringLiteral(
                       "INSERT INTO cookbooks (name, favorite_yn, rating) VALUES (?, ?, 3)"),
                   QStringLiteral("cookbooks"), {QString::fromLatin1(name), favourite});
        list = makePanel<CookbookList>("pnlCookbooks_CookbookList");
        list->show();
    }
    // True asks for the favourites and false for the others; Refresh(nullptr) is the third case,
    // with no filter. The request lives only for the call.
    void showFavourites(const QVariant& value)
    {
        Parameters request;
        request.Add(QStringLiteral("FAVORITES"), value);
        list->Refresh(&request);
    }
    QStringList names() const
    {
        return ListPanelRows::values(*list->model(), QStringLiteral("Name"));
    }
    // PrintTo hands the report back through the pointer; if it stays null the result is an empty
    // string.
    QString printedStatement()
    {
        QObject* report = nullptr;
        list->PrintTo(&report);
        return report ? report->property("SQL").toString() : QString();
    }

    CookbookList* list = nullptr;
};

// The favourites, the others and every cookbook each print what the list shows: the
// favourites' report statement is never used for the others.
TEST_F(CookbookListTest, TheListAndItsReportShowTheFavouritesOrTheOthers)
{
    list->Refresh(nullptr);
    EXPECT_EQ(names(), (QStringList{"Breads", "Cakes", "Soups"}));
    const QString all = printedStatement();
    EXPECT_FALSE(all.contains(QLatin1String("CookbookIsFavorite"))) << all.toStdString();

    showFavourites(true);
    EXPECT_EQ(names(), (QStringList{"Cakes", "Soups"}));
    EXPECT_TRUE(printedStatement().contains(QLatin1String("CookbookIsFavorite = 1")));

    showFavourites(false);
    EXPECT_EQ(names(), (QStringList{"Breads"}));
    QString others = printedStatement();
    EXPECT_TRUE(others.contains(QLatin1String("CookbookIsFavorite = 0"))) << others.toStdString();
    // The printed statement is turned into a count and run, which must find Breads alone. Both
    // replacements match the statement's text exactly, so a change to its columns or its order has
    // to be followed here.
    EXPECT_EQ(count(others
                        .replace(QLatin1String("SELECT CookbookName, CookbookAuthor, "
                                               "CookbookPublisher"),
                                 QLatin1String("SELECT COUNT(*)"))
                        .replace(QLatin1String(" ORDER BY CookbookName"), QString())),
              1);
    TestSupport::savePicture(*list, QStringLiteral("cookbook_list_others.png"));
}

// After a delete the row chosen is the row shown chosen: the next delete asks about the
// cookbook the cook sees highlighted and takes that one.
TEST_F(CookbookListTest, TheRowAfterADeleteIsTheOneShownChosen)
{
    list->Refresh(nullptr);
    // Rows count from zero in name order, so row 1 is Cakes, with a neighbour on either side that
    // could be chosen next.
    list->grid()->selectRow(1);
    ASSERT_NE(list->currentRecord(), nullptr);
    ASSERT_EQ(list->currentRecord()->Name(), QStringLiteral("Cakes"));
    list->DeleteRecord();
    EXPECT_EQ(messages.messages().last().text, QStringLiteral("Delete the cookbook \"Cakes\"?"));
    EXPECT_EQ(names(), (QStringList{"Breads", "Soups"}));
    const int shown = list->grid()->currentIndex().row();
    ASSERT_GE(shown, 0);
    ASSERT_NE(list->currentRecord(), nullptr);
    // Either remaining cookbook may be the chosen one; what matters is that the record and the
    // highlighted row agree.
    EXPECT_EQ(list->currentRecord()->Name(), names().at(shown));
    list->DeleteRecord();
    EXPECT_EQ(names().size(), 1);
    // Three cookbooks less two deletes leaves one, counted in the database as well as in the list.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM search_cookbooks")), 1);
}

// The create-cookbook task shows only while its wizard is installed. It hands the wizard the
// recipes the find dialog found and reads the list again, so the cookbook it made shows; a
// search that found nothing says so and starts no wizard.
TEST_F(CookbookListTest, TheCreateCookbookTaskRunsItsWizardOnTheRecipesFound)
{
    EXPECT_TRUE(PanelTestSupport::itemKeys(list->taskPane(), "barCommon").isEmpty());
    const auto installed = StandInWizard::install(QStringLiteral("kvptwccb.Wizard"));
    QString given;
    StandInWizard::onLoad = [&](StandInWizard& wizard) {
        given = wizard.recipes;
        if (wizard.application && wizard.language)
            execute(QStringLiteral("INSERT INTO cookbooks (name) VALUES ('Made by the wizard')"));
    };
    auto* offered = makePanel<CookbookList>("pnlCookbooks_CookbookList");
    offered->show();
    offered->Refresh(nullptr);
    vbalExplorerBarCtl* pane = offered->taskPane();
    ASSERT_EQ(PanelTestSupport::itemKeys(pane, "barCommon"), QStringList{"itmCreateCookbook"});
    ExplorerBarItem* item = pane->Bars()
                                ->Item(QStringLiteral("barCommon"))
                                ->Items()
                                ->Item(QStringLiteral("itmCreateCookbook"));
    ASSERT_NE(item, nullptr);
    // The handler below captures this by reference, so the second click can return a different
    // search result without connecting again.
    QString foundIds = QStringLiteral("4,7");
    QVariant askedMode;
    QObject::connect(offered, &Panels::PanelControl::Form, offered,
                     [&](const QString& form, Parameters* bag, bool* cancel, QVariant* mode) {
                         EXPECT_EQ(form, QStringLiteral("FormFindRecipes"));
                         askedMode = mode ? *mode : QVariant();
                         bag->ClearAndAdd(QStringLiteral("SearchResultsIDs"), foundIds);
                         *cancel = false;
                     });
    Q_EMIT pane->ItemClick(item);
    EXPECT_EQ(askedMode.toInt(), 16);
    EXPECT_EQ(StandInWizard::runs, 1);
    EXPECT_EQ(given, QStringLiteral("4,7"));
    EXPECT_TRUE(ListPanelRows::values(*offered->model(), QStringLiteral("Name"))
                    .contains(QStringLiteral("Made by the wizard")));

    messages.clear();
    // Blanks rather than an empty string: a result of spaces alone must also count as nothing
    // found, so the run count stays at 1.
    foundIds = QStringLiteral("  ");
    Q_EMIT pane->ItemClick(item);
    EXPECT_EQ(StandInWizard::runs, 1);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_TRUE(messages.messages().first().text.startsWith(QStringLiteral("No recipes")));
}

} // namespace
