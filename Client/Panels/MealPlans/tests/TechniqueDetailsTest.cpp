#include "TechniqueDetails.h"
#include "GridRows.h"
#include "TechniquePanelFixture.h"
#include "TechniqueSteps.h"

#include <ExplorerBar.h>
#include <ExplorerBarItem.h>
#include <ExplorerBarItems.h>
#include <ExplorerBars.h>
#include <FlatButton.h>
#include <Hyperlink.h>
#include <TypeAheadCombo.h>

#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>

namespace {

class TechniqueDetailsTest : public TechniquePanelTest
{
protected:
    void SetUp() override
    {
        TechniquePanelTest::SetUp();
        panel = makePanel<TechniqueDetails>("pnlMealPlans_TechniqueDetails");
        panel->show();
        // The step dialog's part: a new step at the end, or the step changed in place.
        QObject::connect(
            panel, &Panels::PanelControl::Form, panel,
            [this](const QString& form, Parameters* request, bool* cancel, QVariant* mode) {
                forms << form;
                if (form == QLatin1String("FormAddCategory")) {
                    // The category dialog offers no technique kind: it answers another one.
                    request->Item(QStringLiteral("Type")).setValue(1);
                    *cancel = false;
                    return;
                }
                if (form != QLatin1String("FormAddTechnique") || nextSteps.isEmpty()) {
                    *cancel = true;
                    return;
                }
                auto* shown = qobject_cast<TW3Lib::Technique*>(
                    request->Item(QStringLiteral("Technique")).Value().value<QObject*>());
                TW3Lib::TechniqueItem* step =
                    mode->toInt() == 1
                        ? qobject_cast<TW3Lib::TechniqueItem*>(
                              request->Item(QStringLiteral("Text")).Value().value<QObject*>())
                        : shown->Items()->Add(QString());
                step->setText(nextSteps.takeFirst());
                request->ClearAndAdd(QStringLiteral("Text"), QVariant::fromValue<QObject*>(step));
                *cancel = false;
            });
    }
    void show(TW3Lib::Technique& shown)
    {
        Parameters request;
        request.Add(QStringLiteral("Technique"), QVariant::fromValue<QObject*>(&shown));
        panel->Refresh(&request);
    }
    QStringList gridTexts() const { return GridRows::columnTexts(panel->form().grdText, 1); }
    QStringList storedSteps(qint32 id)
    {
        QStringList texts;
        auto stored = technique(id);
        for (TW3Lib::TechniqueItem* step : *stored->Items())
            texts << step->Text();
        return texts;
    }
    QString detailsItemText() const
    {
        return panel->form()
            .chrome.expTasks->Bars()
            ->Item(QStringLiteral("barCommon"))
            ->Items()
            ->Item(QStringLiteral("itmDetails"))
            ->Text();
    }

    TechniqueDetails* panel = nullptr;
    QStringList forms;
    QStringList nextSteps;
};

// A new technique opens on the steps with the first effort; two steps typed through the step
// dialog, a name and a category are saved together, in their order.
TEST_F(TechniqueDetailsTest, ANewTechniqueIsSavedWithItsSteps)
{
    panel->Refresh(nullptr);
    EXPECT_EQ(panel->form().chrome.lnkTitle->Text(), QStringLiteral("New Technique"));
    EXPECT_EQ(panel->form().cboEffort->currentText(), QStringLiteral("Easy"));
    EXPECT_EQ(panel->section(), QStringLiteral("Text"));
    nextSteps = {QStringLiteral("Soak the beans."), QStringLiteral("Boil them.")};
    panel->form().cmdTextAdd->Click();
    panel->form().cmdTextAdd->Click();
    EXPECT_EQ(gridTexts(), (QStringList{"Soak the beans.", "Boil them."}));
    panel->form().txtName->setText(QStringLiteral("Soaking"));
    panel->form().cboCategories->setCurrentIndex(panel->form().cboCategories->findData(category));

    QSignalSpy done(panel, &Panels::PanelControl::Done);
    ASSERT_EQ(panel->SaveTechnique(false), 0);
    EXPECT_EQ(done.count(), 1);
    const qint32 id = panel->technique()->ID();
    ASSERT_GT(id, 0);
    EXPECT_EQ(storedSteps(id), (QStringList{"Soak the beans.", "Boil them."}));
    const auto asked = messages.messages().size();
    EXPECT_TRUE(panel->QueryLeave());
    EXPECT_EQ(messages.messages().size(), asked) << "a saved technique leaves without a question";
    EXPECT_EQ(count(QStringLiteral("SELECT category_id FROM techniques WHERE id = ?"), {id}),
              category);
    TestSupport::savePicture(*panel, QStringLiteral("technique_details_steps.png"));
}

// Without a name or a category the save says so and stores nothing; a time that is no whole
// number is refused; a blank time is stored as 0.
TEST_F(TechniqueDetailsTest, ASaveTellsWhatIsMissing)
{
    panel->Refresh(nullptr);
    panel->form().txtName->setText(QStringLiteral("Searing"));
    EXPECT_EQ(panel->SaveTechnique(true), TW3Lib::twErrTechniqueNoCategory);
    EXPECT_EQ(messages.messages().last().text,
              QStringLiteral("Please choose a category for the technique."));
    panel->form().cboCategories->setCurrentIndex(panel->form().cboCategories->findData(category));
    panel->form().txtTime->setText(QStringLiteral("ten"));
    EXPECT_NE(panel->SaveTechnique(true), 0);
    EXPECT_EQ(messages.messages().last().text, QStringLiteral("The technique could not be saved."));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM techniques")), 0);
    panel->form().txtTime->clear();
    EXPECT_EQ(panel->SaveTechnique(true), 0);
    EXPECT_EQ(panel->form().txtTime->text(), QStringLiteral("0"));
}

// Insert lands below the chosen row and renumbers; Move Up swaps with the row above; a
// removal answered No only renumbers; removed stored steps go with the next save.
TEST_F(TechniqueDetailsTest, StepCommandsKeepTheOrder)
{
    auto stored = storedTechnique(QStringLiteral("Poaching"), {"Heat", "Simmer", "Serve"});
    show(*stored);
    EXPECT_EQ(panel->section(), QStringLiteral("Text"));
    EXPECT_EQ(detailsItemText(), QStringLiteral("Extra Details"));
    vbalGrid* grid = panel->form().grdText;
    EXPECT_FALSE(panel->form().cmdTextMoveUp->Enabled());
    grid->setSelectedRow(1);
    panel->steps().EnableCommands();
    EXPECT_FALSE(panel->form().cmdTextMoveUp->Enabled());
    EXPECT_TRUE(panel->form().cmdTextMoveDown->Enabled());

    nextSteps = {QStringLiteral("Season")};
    panel->form().cmdTextInsert->Click();
    EXPECT_EQ(gridTexts(), (QStringList{"Heat", "Season", "Simmer", "Serve"}));
    EXPECT_EQ(grid->SelectedRow(), 2);
    panel->form().cmdTextMoveUp->Click();
    EXPECT_EQ(gridTexts(), (QStringList{"Season", "Heat", "Simmer", "Serve"}));
    EXPECT_EQ(grid->SelectedRow(), 1);

    messages.setAnswer(Platform::MessageAnswer::No);
    panel->form().cmdTextRemove->Click();
    EXPECT_EQ(gridTexts().size(), 4);
    messages.setAnswer(Platform::MessageAnswer::Yes);
    grid->setSelectedRow(4);
    panel->steps().EnableCommands();
    panel->form().cmdTextRemove->Click();
    EXPECT_EQ(gridTexts(), (QStringList{"Season", "Heat", "Simmer"}));
    EXPECT_EQ(storedSteps(stored->ID()).size(), 3) << "nothing is stored before the save";
    ASSERT_EQ(panel->SaveTechnique(true), 0);
    EXPECT_EQ(storedSteps(stored->ID()), (QStringList{"Season", "Heat", "Simmer"}));
}

// A technique without steps opens on its general pane, whose task item then offers the steps.
// A delete while a recipe lists the technique is refused with the reason; the technique stays.
TEST_F(TechniqueDetailsTest, DeleteIsRefusedWhileARecipeListsTheTechnique)
{
    auto stored = storedTechnique(QStringLiteral("Steaming"));
    show(*stored);
    EXPECT_EQ(panel->section(), QStringLiteral("General"));
    EXPECT_EQ(detailsItemText(), QStringLiteral("Technique Steps"));
    EXPECT_EQ(panel->form().cboCategories->currentText(), QStringLiteral("Knife work"));
    TestSupport::savePicture(*panel, QStringLiteral("technique_details_general.png"));
    execute(QStringLiteral("INSERT INTO recipes (name) VALUES ('Dumplings')"));
    execute(QStringLiteral("INSERT INTO recipes_techniques (recipe_id, technique_id) "
                           "SELECT MAX(id), ? FROM recipes"),
            {stored->ID()});
    QSignalSpy info(panel, &Panels::PanelControl::Info);
    panel->DeleteRecord();
    EXPECT_EQ(info.count(), 0);
    EXPECT_EQ(panel->technique(), stored.get());
    EXPECT_EQ(messages.messages().last().text,
              QStringLiteral("The technique could not be deleted. A recipe may still use it."));
    execute(QStringLiteral("DELETE FROM recipes_techniques"));
    panel->DeleteRecord();
    EXPECT_EQ(info.count(), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM techniques")), 0);
    EXPECT_EQ(panel->form().chrome.lnkTitle->Text(), QStringLiteral("New Technique"));
}

// A failed save prints nothing: the print would not show what the panel shows.
TEST_F(TechniqueDetailsTest, APrintAfterAFailedSaveHandsBackNothing)
{
    panel->Refresh(nullptr);
    panel->form().txtTemplate->setText(QStringLiteral("/templates/Technique.dot"));
    QSignalSpy info(panel, &Panels::PanelControl::Info);
    EXPECT_EQ(panel->PrintTo(), nullptr);
    EXPECT_EQ(info.count(), 0);
    EXPECT_EQ(messages.messages().last().text,
              QStringLiteral("Please enter a name for the technique."));
}

// A new name typed in the category box becomes a technique category through the category
// dialog, whatever kind the dialog answered, and is chosen.
TEST_F(TechniqueDetailsTest, ANewCategoryNameBecomesATechniqueCategory)
{
    auto stored = storedTechnique(QStringLiteral("Dicing"));
    show(*stored);
    m_host.show();
    m_host.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_host));
    TypeAheadCombo* box = panel->form().cboCategories;
    box->setFocus();
    box->setCurrentIndex(-1);
    box->setEditText(QString());
    QTest::keyClicks(box, QStringLiteral("Sauces"));
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_TRUE(forms.contains(QStringLiteral("FormAddCategory")));
    EXPECT_EQ(count(QStringLiteral("SELECT \"type\" FROM categories WHERE name = 'Sauces'")), 10);
    EXPECT_EQ(box->currentText(), QStringLiteral("Sauces"));
    EXPECT_GE(box->currentIndex(), 0);
}

// The general pane at the width of a small window: the time's caption stands clear of the
// effort list and whole, beside its box.
TEST_F(TechniqueDetailsTest, TheTimeCaptionNeverCoversTheEffortList)
{
    panel->Refresh(nullptr);
    panel->window()->show();
    for (const int width : {741, 560}) {
        panel->resize(width, 595);
        const TechniqueDetailsForm& f = panel->form();
        EXPECT_FALSE(f.lblTime->geometry().intersects(f.cboEffort->geometry())) << width;
        EXPECT_GE(f.lblTime->width(), f.lblTime->sizeHint().width()) << width;
        EXPECT_LT(f.lblTime->geometry().right(), f.txtTime->x()) << width;
    }
}

} // namespace
