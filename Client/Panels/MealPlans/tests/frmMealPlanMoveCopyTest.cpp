#include "FlatButton.h"
#include "MealPlanDialogFixture.h"
#include "basMealPlans.h"
#include "frmDateConflict.h"
#include "frmMealPlanCopy.h"
#include "frmMealPlanMove.h"

#include <Application.h>
#include <Database.h>
#include <DateBox.h>
#include <Field.h>
#include <Fields.h>
#include <MealPlan.h>
#include <MealPlanItems.h>
#include <Namespace.h>
#include <OpenRows.h>
#include <Recordset.h>
#include <Variant.h>
#include <basServer.h>
#include <twEnums.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <memory>

using pnlMealPlans::frmDateConflict;
using pnlMealPlans::frmMealPlanCopy;
using pnlMealPlans::frmMealPlanMove;

namespace {

const QDate kPlanned(2027, 5, 3);
const QDate kFree(2027, 5, 10);
const QDate kTakenDay(2027, 5, 12);

// Types a date into a date box as a person does and leaves the box, which reads it.
void typeDate(kvcmctl1::DateBox* box, const QDate& date)
{
    box->textBox()->setFocus();
    box->textBox()->selectAll();
    QTest::keyClicks(box->textBox(), date.toString(QStringLiteral("M/d/yyyy")));
    box->window()->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
}

// Answers the date conflict dialog the next time it shows: an action, or Escape for -1.
void answerConflict(int action)
{
    TestSupport::whenModalShown<frmDateConflict>([action](frmDateConflict* window) {
        if (action < 0) {
            window->cancelButton()->Click();
            return;
        }
        window->actionOption(action)->click();
        window->okButton()->Click();
    });
}

// The move and copy dialogs as the meal plan list opens them, over plans stored through the
// business library (each with a header line and its day in the calendar).
class MealPlanMoveCopyDialog : public MealPlanDialogTest
{
protected:
    // Dates are typed as in the United States.
    void SetUp() override
    {
        m_locale = QLocale();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        MealPlanDialogTest::SetUp();
    }
    void TearDown() override { QLocale::setDefault(m_locale); }

    std::unique_ptr<TW3Lib::MealPlan> stored(const QString& name, const QDate& date)
    {
        std::unique_ptr<TW3Lib::MealPlan> plan(qobject_cast<TW3Lib::MealPlan*>(
            application().CreateItem(TW3Lib::twItemType::MealPlan)));
        plan->setName(name);
        plan->setDatePlanned(QDateTime(date, QTime(0, 0)));
        plan->Items()->Add(1, 1, TW3Lib::twMealPlanHeader, 0, QVariant(), 0, QString(),
                           name + QStringLiteral(" heading"), 0);
        EXPECT_EQ(plan->Save(), TW3Lib::twRecordSuccess) << name.toStdString();
        return plan;
    }

    // The live plans with a day on that date, by name.
    QStringList plansOn(const QDate& date)
    {
        KvADO::Database* db = application().Session()->Database();
        TW3Lib::OpenRows rows(
            db, db->OpenRecordset(
                    QStringLiteral("SELECT MealName FROM search_mealplans WHERE "
                                   "mealplans.deleted_yn = FALSE AND calendar.deleted_yn = FALSE "
                                   "AND date = ") +
                    Vb::CStr(basMealPlans::FormatSQLDate(date)) +
                    QStringLiteral(" ORDER BY MealName")));
        QStringList names;
        for (; rows && !rows->isEOF(); rows->MoveNext())
            names << rows->Fields()->Item(1)->Value().toString();
        return names;
    }

    void askMove(TW3Lib::MealPlan& plan)
    {
        bag.Clear();
        bag.Add(QStringLiteral("MealPlan"), QVariant::fromValue<QObject*>(&plan));
        bag.Add(QStringLiteral("From"), QDateTime(kPlanned, QTime(0, 0)));
    }

    QLocale m_locale;
};

} // namespace

// OK waits for a new date other than the current one; a free date takes the day at once and
// leaves only "Date" for the list.
TEST_F(MealPlanMoveCopyDialog, AMoveWaitsForAnotherDateAndTakesTheDayThere)
{
    auto plan = stored(QStringLiteral("Sunday roast"), kPlanned);
    askMove(*plan);
    EXPECT_FALSE(show<frmMealPlanMove>("MealPlanMove", 0, [](frmMealPlanMove* window) {
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Move Meal Plan"));
        EXPECT_FALSE(window->fromBox()->Enabled());
        EXPECT_FALSE(window->okButton()->Enabled());
        typeDate(window->toBox(), kPlanned);
        EXPECT_FALSE(window->okButton()->Enabled()) << "the same date";
        typeDate(window->toBox(), kFree);
        EXPECT_TRUE(window->okButton()->Enabled());
        savePicture(*window, QStringLiteral("frmMealPlanMove.png"));
        window->okButton()->Click();
    }));
    ASSERT_EQ(bag.Count(), 1);
    EXPECT_EQ(bag.Item(1).Name(), QStringLiteral("Date"));
    EXPECT_EQ(TW3Lib::basServer::toDateTime(bag.Item(1).Value()).date(), kFree);
    EXPECT_EQ(plansOn(kFree), QStringList{QStringLiteral("Sunday roast")});
    EXPECT_TRUE(plansOn(kPlanned).isEmpty());

    // Without a plan the dialog never shows, ends not cancelled and leaves the bag alone.
    bag.Clear();
    bag.Add(QStringLiteral("From"), QDateTime(kPlanned, QTime(0, 0)));
    EXPECT_FALSE(dialog.Show(QStringLiteral("MealPlanMove"), &bag));
    EXPECT_EQ(bag.Count(), 1);
}

// A taken date asks; a cancelled question or "do not save" keeps the dialog open for another
// date and moves nothing, and "add anyway" puts both plans on the date.
TEST_F(MealPlanMoveCopyDialog, AConflictThatWasNotAnsweredKeepsTheMoveDialogOpen)
{
    auto plan = stored(QStringLiteral("Sunday roast"), kPlanned);
    auto taken = stored(QStringLiteral("Taken"), kTakenDay);
    askMove(*plan);
    EXPECT_TRUE(show<frmMealPlanMove>("MealPlanMove", 0, [](frmMealPlanMove* window) {
        typeDate(window->toBox(), kTakenDay);
        for (const int answer : {-1, 0}) {
            answerConflict(answer);
            window->okButton()->Click();
            EXPECT_TRUE(window->isVisible()) << "answer " << answer;
        }
        window->cancelButton()->Click();
    }));
    EXPECT_EQ(plansOn(kTakenDay), QStringList{QStringLiteral("Taken")});
    EXPECT_EQ(plansOn(kPlanned), QStringList{QStringLiteral("Sunday roast")});

    askMove(*plan);
    EXPECT_FALSE(show<frmMealPlanMove>("MealPlanMove", 0, [](frmMealPlanMove* window) {
        typeDate(window->toBox(), kTakenDay);
        answerConflict(3);
        window->okButton()->Click();
    }));
    EXPECT_EQ(plansOn(kTakenDay), (QStringList{"Sunday roast", "Taken"}));
    EXPECT_TRUE(plan->IgnoreDateConflict());
    EXPECT_TRUE(messages.messages().isEmpty());
}

// Merging a moved plan gives its lines to the plan on the date and removes the moved plan.
TEST_F(MealPlanMoveCopyDialog, AMergedMoveLeavesOnePlanWithBothPlansLines)
{
    auto plan = stored(QStringLiteral("Sunday roast"), kPlanned);
    auto taken = stored(QStringLiteral("Taken"), kTakenDay);
    askMove(*plan);
    EXPECT_FALSE(show<frmMealPlanMove>("MealPlanMove", 0, [](frmMealPlanMove* window) {
        typeDate(window->toBox(), kTakenDay);
        answerConflict(2);
        window->okButton()->Click();
    }));
    EXPECT_EQ(bag.Item(QStringLiteral("Action")).Value().toInt(), 2);
    EXPECT_EQ(bag.Item(QStringLiteral("OldMealPlanID")).Value().toInt(), taken->ID());
    EXPECT_EQ(plansOn(kTakenDay), QStringList{QStringLiteral("Taken")});
    EXPECT_TRUE(plansOn(kPlanned).isEmpty());
    std::unique_ptr<TW3Lib::MealPlan> merged(qobject_cast<TW3Lib::MealPlan*>(
        application().GetItem(TW3Lib::twItemType::MealPlan, taken->ID())));
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(merged->Items()->Count(), 2);
}

// A name of spaces keeps OK off; the copy keeps the spaces typed around its name. Replacing
// the plan on a taken date deletes that plan and saves the copy there.
TEST_F(MealPlanMoveCopyDialog, ACopyKeepsItsNameAsTypedAndCanReplaceThePlanOnItsDate)
{
    auto plan = stored(QStringLiteral("Sunday roast"), kPlanned);
    auto taken = stored(QStringLiteral("Taken"), kTakenDay);
    bag.Add(QStringLiteral("MealPlan"), QVariant::fromValue<QObject*>(plan.get()));
    EXPECT_FALSE(show<frmMealPlanCopy>("MealPlanCopy", 0, [](frmMealPlanCopy* window) {
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Copy Meal Plan"));
        typeDate(window->dateBox(), kTakenDay);
        QTest::keyClicks(window->nameBox(), QStringLiteral("   "));
        EXPECT_FALSE(window->okButton()->Enabled());
        window->nameBox()->setText(QStringLiteral(" Sunday roast again "));
        EXPECT_TRUE(window->okButton()->Enabled());
        savePicture(*window, QStringLiteral("frmMealPlanCopy.png"));
        answerConflict(1);
        window->okButton()->Click();
    }));
    ASSERT_EQ(bag.Count(), 1);
    EXPECT_EQ(TW3Lib::basServer::toDateTime(bag.Item(QStringLiteral("Date")).Value()).date(),
              kTakenDay);
    EXPECT_EQ(scalar(application().Session()->Database(),
                     QStringLiteral("SELECT COUNT(*) FROM mealplans WHERE name = ? AND "
                                    "deleted_yn = 0"),
                     {QStringLiteral(" Sunday roast again ")})
                  .toInt(),
              1);
    EXPECT_EQ(plansOn(kTakenDay), QStringList{QStringLiteral(" Sunday roast again ")});
    EXPECT_EQ(plansOn(kPlanned), QStringList{QStringLiteral("Sunday roast")});
}
