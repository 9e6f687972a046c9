#include "TechniqueList.h"
#include "TechniqueDetails.h"
#include "TechniquePanelFixture.h"

#include <FlatButton.h>
#include <Results.h>
#include <ResultsModel.h>

#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>

namespace {

class TechniqueListTest : public TechniquePanelTest
{
protected:
    TechniqueList* shownList()
    {
        auto* list = makePanel<TechniqueList>("pnlMealPlans_TechniqueList");
        list->show();
        list->Refresh(nullptr);
        return list;
    }
    static QString cell(TechniqueList* list, int row, int column)
    {
        return list->model()->index(row, column).data().toString();
    }
    static void choose(TechniqueList* list, int row)
    {
        list->grid()->setCurrentIndex(list->model()->index(row, 0));
    }
};

// The columns show the category's name and the effort's name; Go To and Delete wait for a
// row; New hands over the list alone, Go To the chosen technique with the list.
TEST_F(TechniqueListTest, ListsTechniquesAndOpensThemInTheEditor)
{
    storedTechnique(QStringLiteral("Julienne"), {}, 2);
    execute(QStringLiteral("UPDATE techniques SET source = 'Larousse', prep_time = 15"));
    TechniqueList* list = shownList();
    ASSERT_EQ(list->model()->rowCount(), 1);
    EXPECT_EQ(cell(list, 0, 0), QStringLiteral("Julienne"));
    EXPECT_EQ(cell(list, 0, 1), QStringLiteral("Knife work"));
    EXPECT_EQ(cell(list, 0, 2), QStringLiteral("Larousse"));
    EXPECT_EQ(cell(list, 0, 3), QStringLiteral("Medium"));
    EXPECT_EQ(cell(list, 0, 4), QStringLiteral("15"));
    EXPECT_FALSE(list->goToButton()->Enabled());
    EXPECT_FALSE(list->deleteButton()->Enabled());

    QSignalSpy tasks(list, &Panels::PanelControl::Task);
    list->newButton()->Click();
    ASSERT_EQ(tasks.count(), 1);
    EXPECT_EQ(tasks.at(0).at(0).toString(), QStringLiteral("TaskTechniqueChange"));
    EXPECT_EQ(list->OwnParameters()->Count(), 1);
    EXPECT_EQ(list->OwnParameters()->Item(1).Name(), QStringLiteral("Results"));

    choose(list, 0);
    ASSERT_TRUE(list->goToButton()->Enabled());
    list->goToButton()->Click();
    ASSERT_EQ(tasks.count(), 2);
    Parameters* handed = list->OwnParameters();
    ASSERT_EQ(handed->Count(), 2);
    auto* opened = qobject_cast<TW3Lib::Technique*>(handed->Item(1).Value().value<QObject*>());
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->Name(), QStringLiteral("Julienne"));
    EXPECT_EQ(handed->Item(2).Value().value<QObject*>(), static_cast<QObject*>(list->results()));
    TestSupport::savePicture(*list, QStringLiteral("technique_list.png"));
}

// A technique saved with the list's rows joins them; a later Refresh does not search again.
TEST_F(TechniqueListTest, FollowsSavesMadeWithTheListsRows)
{
    storedTechnique(QStringLiteral("Brunoise"));
    TechniqueList* list = shownList();
    auto added = technique();
    added->setName(QStringLiteral("Chiffonade"));
    added->setCategoryID(category);
    added->setResults(list->results());
    ASSERT_EQ(added->Save(), TW3Lib::twRecordSuccess);
    ASSERT_EQ(list->model()->rowCount(), 2);
    list->Refresh(nullptr);
    EXPECT_EQ(list->model()->rowCount(), 2);
}

// Save As in the editor of a technique the list opened: a copy the host's dialog leaves
// unanswered is not made; one it names joins the list's rows, and with Go To the editor shows
// it while the original stays.
TEST_F(TechniqueListTest, SaveAsInTheEditorAddsTheCopyToTheList)
{
    storedTechnique(QStringLiteral("Julienne"), {QStringLiteral("Cut thin strips")});
    TechniqueList* list = shownList();
    choose(list, 0);
    auto* editor = makePanel<TechniqueDetails>("pnlMealPlans_TechniqueDetails");
    list->GoTo();
    editor->Refresh(list->OwnParameters());
    ASSERT_NE(editor->technique(), nullptr);

    editor->SaveRecordAs();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM techniques WHERE name = 'Tourne'")), 0);

    QObject::connect(editor, &Panels::PanelControl::Form, editor,
                     [](const QString& form, Parameters* request, bool* cancel, QVariant*) {
                         if (form != QLatin1String("FormSaveAsItem"))
                             return;
                         request->ClearAndAdd(QStringLiteral("SaveAs"), QStringLiteral("Tourne"));
                         request->Add(QStringLiteral("Goto"), true);
                         *cancel = false;
                     });
    editor->SaveRecordAs();
    ASSERT_EQ(list->model()->rowCount(), 2);
    EXPECT_EQ(editor->technique()->Name(), QStringLiteral("Tourne"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM techniques WHERE name = 'Julienne'")), 1);
}

// Of three rows, deleting the middle one chooses the row that took its place; deleting the
// last chooses the one before; a technique a recipe lists stays, and the user is told why.
TEST_F(TechniqueListTest, DeleteChoosesTheNextRowAndRefusesATechniqueInUse)
{
    for (const char* name : {"Blanching", "Braising", "Broiling"})
        storedTechnique(QLatin1String(name));
    TechniqueList* list = shownList();
    ASSERT_EQ(list->model()->rowCount(), 3);
    choose(list, 1);
    list->deleteButton()->Click();
    ASSERT_EQ(list->model()->rowCount(), 2);
    EXPECT_EQ(list->grid()->currentIndex().row(), 1);
    EXPECT_EQ(cell(list, 1, 0), QStringLiteral("Broiling"));
    EXPECT_EQ(messages.messages().first().text,
              QStringLiteral("Do you want to delete the technique \"Braising\"?"));

    execute(QStringLiteral("INSERT INTO recipes (name) VALUES ('Pot roast')"));
    execute(QStringLiteral("INSERT INTO recipes_techniques (recipe_id, technique_id) "
                           "SELECT MAX(r.id), t.id FROM recipes r, techniques t "
                           "WHERE t.name = 'Broiling'"));
    messages.clear();
    list->deleteButton()->Click();
    EXPECT_EQ(list->model()->rowCount(), 2);
    ASSERT_EQ(messages.messages().size(), 2);
    EXPECT_EQ(messages.messages().last().text,
              QStringLiteral("The technique could not be deleted. A recipe may still use it."));

    choose(list, 0);
    list->deleteButton()->Click();
    choose(list, 0);
    EXPECT_EQ(list->model()->rowCount(), 1);
}

// The columns share the list's width at any width: a narrow panel needs no scroll bar.
TEST_F(TechniqueListTest, TheColumnsFitTheListAtAnyWidth)
{
    storedTechnique(QStringLiteral("Julienne"), {}, 2);
    TechniqueList* list = shownList();
    list->window()->show();
    for (const int width : {900, 600}) {
        list->resize(width, 480);
        QTableView* grid = list->grid();
        EXPECT_LE(grid->geometry().right(), width) << width;
        EXPECT_LE(grid->horizontalHeader()->length(), grid->viewport()->width()) << width;
        EXPECT_FALSE(grid->horizontalScrollBar()->isVisible()) << width;
    }
}

} // namespace
