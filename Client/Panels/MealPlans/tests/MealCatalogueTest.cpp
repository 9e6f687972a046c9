// The meal planner's catalogue lists (cuisines, meal types, equipment, courses, preparations)
// and their entry dialogs, on a logged-on copy of the shipped databases.
#include "CourseList.h"
#include "CuisineList.h"
#include "EquipmentList.h"
#include "ListPanelRows.h"
#include "MealTypeList.h"
#include "ResultsModel.h"
#include "TechniquePanelFixture.h"
#include "frmAddCourse.h"
#include "frmAddCuisine.h"
#include "frmAddMealType.h"
#include "frmAddPreparation.h"

#include <Cuisine.h>
#include <ExplorerBarItem.h>
#include <FlatButton.h>
#include <Hyperlink.h>
#include <MealType.h>
#include <Preparation.h>
#include <QuickFind.h>
#include <Registry.h>
#include <Search.h>
#include <vbalExplorerBarCtl.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>

namespace {

class MealCatalogueTest : public TechniquePanelTest
{
protected:
    std::unique_ptr<TW3Lib::Cuisine> storedCuisine(const QString& name, qint32 parent = 0)
    {
        std::unique_ptr<TW3Lib::Cuisine> cuisine(
            qobject_cast<TW3Lib::Cuisine*>(application().CreateItem(TW3Lib::twItemType::Cuisine)));
        cuisine->setName(name);
        cuisine->setParentID(parent);
        EXPECT_EQ(cuisine->Save(), TW3Lib::twRecordSuccess) << name.toStdString();
        return cuisine;
    }
    template <class Record> std::unique_ptr<Record> loaded(int kind, qint32 id)
    {
        return std::unique_ptr<Record>(qobject_cast<Record*>(application().GetItem(kind, id)));
    }

    // A list bound as the main window binds it; its forms reach the library's Dialog as the
    // task map routes them ("FormAddCourse" to "AddCourse").
    template <class List> List* makeList(const char* name)
    {
        m_host.show();
        List* list = makePanel<List>(name);
        QObject::connect(
            list, &Panels::PanelControl::Form, list,
            [this](const QString& form, Parameters* formBag, bool* cancel, QVariant* mode) {
                forms << form;
                dialog.setRecordMode(mode->toInt());
                *cancel = dialog.Show(form.mid(4), formBag);
            });
        list->show();
        list->Refresh(nullptr);
        return list;
    }
    static QStringList names(const Panels::ListPanel& list)
    {
        return ListPanelRows::values(*list.model(), QStringLiteral("Name"));
    }
    static void select(Panels::CatalogueList& list, const QString& name)
    {
        const int row = names(list).indexOf(name);
        ASSERT_GE(row, 0) << name.toStdString();
        const QModelIndex index = list.model()->index(row, 0);
        QTest::mouseClick(list.grid()->viewport(), Qt::LeftButton, {},
                          list.grid()->visualRect(index).center());
        ASSERT_NE(list.currentItem(), nullptr);
    }
    static void clickTask(Panels::ListPanel& list, const QString& key)
    {
        ExplorerBarItem item(nullptr, key, QString());
        emit list.taskPane()->ItemClick(&item);
    }
    static QStringList entries(const QComboBox* box)
    {
        QStringList shown;
        for (int i = 0; i < box->count(); ++i)
            shown << box->itemText(i);
        return shown;
    }
    QStringList shownMessages() const
    {
        QStringList texts;
        for (const Platform::MessageRequest& message : messages.messages())
            texts << message.text;
        return texts;
    }

    QStringList forms;
};

// Editing a cuisine offers neither itself nor a cuisine under it as its parent, even when the
// caller's parents hold them; a top-level cuisine shows "no parent" and keeps it on OK.
TEST_F(MealCatalogueTest, TheCuisineDialogNeverOffersTheCuisineOrOneUnderIt)
{
    auto asian = storedCuisine(QStringLiteral("Asian"));
    auto thai = storedCuisine(QStringLiteral("Thai"), asian->ID());
    storedCuisine(QStringLiteral("Isan"), thai->ID());
    storedCuisine(QStringLiteral("Chinese"));
    std::unique_ptr<TW3Lib::Search> every(application().NewSearch(
        TW3Lib::twSearchCustom,
        QStringLiteral("SELECT id AS ID, name AS Name FROM cuisine ORDER BY name")));
    every->StartSearch(true, false);
    bag.Add(QStringLiteral("Cuisine"), QVariant::fromValue<QObject*>(asian.get()));
    bag.Add(QStringLiteral("Parents"), QVariant::fromValue<QObject*>(every.get()));
    QStringList offered;
    QString chosen;
    EXPECT_FALSE(show<frmAddCuisine>("AddCuisine", 1, [&](frmAddCuisine* window) {
        offered = entries(window->parentBox());
        chosen = window->parentBox()->currentText();
        QTest::keyClicks(window->nameBox(), QStringLiteral("  "));
        TestSupport::savePicture(*window, QStringLiteral("cuisine_dialog.png"));
        window->okButton()->Click();
    }));
    EXPECT_EQ(offered.mid(0, 1), QStringList{QStringLiteral("(no parent)")});
    EXPECT_FALSE(offered.contains(QStringLiteral("Asian")));
    EXPECT_FALSE(offered.contains(QStringLiteral("Thai")));
    EXPECT_FALSE(offered.contains(QStringLiteral("Isan")));
    EXPECT_TRUE(offered.contains(QStringLiteral("Chinese")));
    EXPECT_EQ(chosen, QStringLiteral("(no parent)"));
    EXPECT_EQ(asian->ParentID(), 0);
    ASSERT_EQ(bag.Count(), 1);
    EXPECT_EQ(bag.Item(1).Name(), QStringLiteral("Cuisine"));
}

// A parent the parent search does not list (one that has a parent itself) stays the choice.
TEST_F(MealCatalogueTest, TheCuisineDialogKeepsAParentItsSearchDoesNotList)
{
    auto asian = storedCuisine(QStringLiteral("Asian"));
    auto thai = storedCuisine(QStringLiteral("Thai"), asian->ID());
    auto isan = storedCuisine(QStringLiteral("Isan"), thai->ID());
    auto edited = loaded<TW3Lib::Cuisine>(TW3Lib::twItemType::Cuisine, isan->ID());
    bag.Add(QStringLiteral("Cuisine"), QVariant::fromValue<QObject*>(edited.get()));
    QString chosen;
    EXPECT_FALSE(show<frmAddCuisine>("AddCuisine", 1, [&](frmAddCuisine* window) {
        chosen = window->parentBox()->currentText();
        window->okButton()->Click();
    }));
    EXPECT_EQ(chosen, QStringLiteral("Thai"));
    EXPECT_EQ(edited->ParentID(), thai->ID());
}

// The meal type, course and preparation dialogs need their record first in the bag; without
// it they end cancelled and never show.
TEST_F(MealCatalogueTest, AnEntryDialogWithoutItsRecordFirstEndsUnseen)
{
    std::unique_ptr<TW3Lib::MealType> mealType(
        qobject_cast<TW3Lib::MealType*>(application().CreateItem(TW3Lib::twItemType::MealType)));
    for (const char* form : {"AddMealType", "AddCourse", "AddPreparation"}) {
        bag.Clear();
        bag.Add(QStringLiteral("Other"), QVariant::fromValue<QObject*>(mealType.get()));
        dialog.setRecordMode(0);
        EXPECT_TRUE(dialog.Show(QLatin1String(form), &bag)) << form;
        EXPECT_EQ(bag.Count(), 1) << form;
    }
    // A record of another kind under the right name is refused before anything is written.
    bag.Clear();
    bag.Add(QStringLiteral("Preparation"), QVariant::fromValue<QObject*>(mealType.get()));
    EXPECT_TRUE(dialog.Show(QStringLiteral("AddPreparation"), &bag));
    EXPECT_TRUE(mealType->Name().isEmpty());
}

// Enter in the notes starts a new line; OK writes the trimmed name and notes and answers the
// meal type alone.
TEST_F(MealCatalogueTest, TheMealTypeDialogWritesTrimmedValuesAndAnswersTheRecordAlone)
{
    std::unique_ptr<TW3Lib::MealType> mealType(
        qobject_cast<TW3Lib::MealType*>(application().CreateItem(TW3Lib::twItemType::MealType)));
    bag.Add(QStringLiteral("MealType"), QVariant::fromValue<QObject*>(mealType.get()));
    bag.Add(QStringLiteral("Extra"), 1);
    bool openAfterEnter = false;
    EXPECT_FALSE(show<frmAddMealType>("AddMealType", 0, [&](frmAddMealType* window) {
        QTest::keyClicks(window->nameBox(), QStringLiteral("  Late supper "));
        window->defaultBox()->setChecked(true);
        window->notesBox()->setFocus();
        QTest::keyClicks(window->notesBox(), QStringLiteral(" after ten"));
        QTest::keyClick(window->notesBox(), Qt::Key_Return);
        QTest::keyClicks(window->notesBox(), QStringLiteral("light "));
        openAfterEnter = window->isVisible();
        TestSupport::savePicture(*window, QStringLiteral("meal_type_dialog.png"));
        window->nameBox()->setFocus();
        QTest::keyClick(window->nameBox(), Qt::Key_Return);
    }));
    EXPECT_TRUE(openAfterEnter);
    EXPECT_EQ(mealType->Name(), QStringLiteral("Late supper"));
    EXPECT_TRUE(mealType->IsDefault());
    EXPECT_EQ(mealType->Notes(), QStringLiteral("after ten\nlight"));
    ASSERT_EQ(bag.Count(), 1);
    EXPECT_EQ(bag.Item(1).Name(), QStringLiteral("MealType"));
}

TEST_F(MealCatalogueTest, APreparationTimeReadsAsWholeMinutesHalvesToEven)
{
    const std::pair<const char*, int> cases[] = {{"", 0},         {"abc", 0},   {"45", 45},
                                                 {"12.5", 12},    {"13.5", 14}, {"20min", 20},
                                                 {"32767", 32767}};
    for (const auto& [text, minutes] : cases) {
        qint16 read = -1;
        EXPECT_TRUE(frmAddPreparation::readMinutes(QLatin1String(text), read)) << text;
        EXPECT_EQ(read, minutes) << text;
    }
    qint16 read = 0;
    EXPECT_FALSE(frmAddPreparation::readMinutes(QStringLiteral("40000"), read));
    EXPECT_FALSE(frmAddPreparation::readMinutes(QStringLiteral("-5"), read));
}

// A time that is no number keeps the focus; one beyond its range is told and keeps the window
// open with the record untouched. A new preparation shows the name its caller offers.
TEST_F(MealCatalogueTest, APreparationTimeOutOfRangeWritesNothing)
{
    std::unique_ptr<TW3Lib::Preparation> preparation(qobject_cast<TW3Lib::Preparation*>(
        application().CreateItem(TW3Lib::twItemType::Preparation)));
    bag.Add(QStringLiteral("Preparation"), QVariant::fromValue<QObject*>(preparation.get()));
    bag.Add(QStringLiteral("Name"), QStringLiteral("Julienned"));
    QString offeredName;
    bool keptFocus = false;
    bool openAfterOk = false;
    EXPECT_TRUE(show<frmAddPreparation>("AddPreparation", 0, [&](frmAddPreparation* window) {
        offeredName = window->nameBox()->text();
        // A time that is no number keeps the focus.
        window->timeBox()->setFocus();
        QTest::keyClicks(window->timeBox(), QStringLiteral("soon"));
        QTest::keyClick(window->timeBox(), Qt::Key_Tab);
        keptFocus = QApplication::focusWidget() == window->timeBox();
        window->timeBox()->setText(QStringLiteral("40000"));
        window->okButton()->Click();
        openAfterOk = window->isVisible();
        window->cancelButton()->Click();
    }));
    EXPECT_EQ(offeredName, QStringLiteral("Julienned"));
    EXPECT_TRUE(keptFocus);
    EXPECT_TRUE(openAfterOk);
    EXPECT_EQ(
        shownMessages(),
        QStringList{QStringLiteral(
            "Please enter the preparation time as a whole number of minutes from 0 to 32767.")});
    EXPECT_TRUE(preparation->Name().isEmpty());
    EXPECT_EQ(bag.Count(), 2);
}

// The task pane offers every parent cuisine; one chosen shows the top-level cuisines and its
// own children and names itself in the title; "all cuisines" shows every one again.
TEST_F(MealCatalogueTest, TheCuisineListShowsTheChildrenOfTheParentChosen)
{
    auto asian = storedCuisine(QStringLiteral("Asian"));
    storedCuisine(QStringLiteral("Thai"), asian->ID());
    auto chinese = storedCuisine(QStringLiteral("Chinese"));
    storedCuisine(QStringLiteral("Sichuan"), chinese->ID());
    auto* list = makeList<CuisineList>("CuisineList");
    const QString asianTask = QStringLiteral("itm") + QString::number(asian->ID());
    clickTask(*list, asianTask);
    QStringList shown = names(*list);
    EXPECT_TRUE(shown.contains(QStringLiteral("Thai")));
    EXPECT_TRUE(shown.contains(QStringLiteral("Chinese")));
    EXPECT_FALSE(shown.contains(QStringLiteral("Sichuan")));
    EXPECT_EQ(list->titleLink()->Text(), QStringLiteral("Cuisines - Asian"));
    EXPECT_EQ(list->model()->index(shown.indexOf(QStringLiteral("Thai")), 1).data().toString(),
              QStringLiteral("Asian"));
    TestSupport::savePicture(*list, QStringLiteral("cuisine_list.png"));
    // A find narrows the rows, those saved since the fill too.
    auto shan = storedCuisine(QStringLiteral("Shn"), asian->ID());
    shan->setName(QStringLiteral("Shan"));
    ASSERT_EQ(shan->Save(), TW3Lib::twRecordSuccess);
    list->ShowQuickFind();
    emit list->quickFind()->Find(QStringLiteral("ha"), 1);
    EXPECT_EQ(names(*list), (QStringList{QStringLiteral("Shan"), QStringLiteral("Thai")}));
    // A find looks at every cuisine; Clear shows the parent's again.
    emit list->quickFind()->Find(QStringLiteral("ichu"), 1);
    EXPECT_EQ(names(*list), QStringList{QStringLiteral("Sichuan")});
    emit list->quickFind()->Clear();
    EXPECT_FALSE(names(*list).contains(QStringLiteral("Sichuan")));
    EXPECT_TRUE(names(*list).contains(QStringLiteral("Thai")));
    list->ShowQuickFind();
    clickTask(*list, QStringLiteral("itmCuisines"));
    EXPECT_TRUE(names(*list).contains(QStringLiteral("Sichuan")));
    EXPECT_EQ(list->titleLink()->Text(), QStringLiteral("Cuisines"));
}

// The kept parent reads as a number: blanks and text without one give every cuisine.
TEST_F(MealCatalogueTest, TheKeptParentOfTheCuisineListReadsAsANumber)
{
    auto* list = makeList<CuisineList>("CuisineList");
    const std::pair<const char*, qint32> cases[] = {{"", 0},    {"  ", 0},     {"0", 0},
                                                    {"12", 12}, {"12abc", 12}, {"abc", 0},
                                                    {"2.5", 2}, {"3.5", 4}};
    for (const auto& [kept, parent] : cases) {
        Platform::Registry::write(
            Platform::Registry::CurrentUser,
            QStringLiteral("Software\\Pantrio\\Pantrio\\4.0\\Panels\\Meal Plans\\CuisineList"),
            QStringLiteral("ListType"), QLatin1String(kept));
        list->Refresh(nullptr);
        EXPECT_EQ(list->currentParent(), parent) << kept;
    }
}

// New goes through the course dialog and the list shows the course saved; the meal types
// show their default mark as words, and a quick find finds them by those words.
TEST_F(MealCatalogueTest, ACourseAddedThroughItsDialogJoinsTheList)
{
    auto* list = makeList<CourseList>("CourseList");
    whenShownActive<frmAddCourse>([](frmAddCourse* window) {
        QTest::keyClicks(window->nameBox(), QStringLiteral("Amuse-bouche"));
        window->okButton()->Click();
    });
    list->newButton()->Click();
    EXPECT_EQ(forms, QStringList{QStringLiteral("FormAddCourse")});
    EXPECT_TRUE(names(*list).contains(QStringLiteral("Amuse-bouche")));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM courses WHERE name = 'Amuse-bouche'")), 1);

    const int shippedMealTypes = count(QStringLiteral("SELECT COUNT(*) FROM meal_types"));
    execute(QStringLiteral("INSERT INTO meal_types (name, default_yn) VALUES ('Brunch', 1)"));
    auto* mealTypes = makeList<MealTypeList>("MealTypeList");
    mealTypes->Refresh(nullptr);
    const int row = names(*mealTypes).indexOf(QStringLiteral("Brunch"));
    ASSERT_GE(row, 0);
    EXPECT_EQ(mealTypes->model()->index(row, 1).data().toString(), QStringLiteral("True"));
    // A quick find in the default column goes by those words.
    std::unique_ptr<TW3Lib::MealType> tea(
        qobject_cast<TW3Lib::MealType*>(application().CreateItem(TW3Lib::twItemType::MealType)));
    tea->setName(QStringLiteral("Tea"));
    ASSERT_EQ(tea->Save(), TW3Lib::twRecordSuccess);
    ASSERT_EQ(names(*mealTypes).size(), shippedMealTypes + 2);
    emit mealTypes->quickFind()->Find(QStringLiteral("true"), 2);
    QStringList found = names(*mealTypes);
    found.sort();
    EXPECT_EQ(found, QStringList({"Breakfast", "Brunch", "Dinner", "Lunch"})); // not Snack, Tea
}

// Delete asks, and a record in use stays with the list's own reason: a meal type in a plan,
// equipment an exercise uses.
TEST_F(MealCatalogueTest, ARecordInUseIsNotDeletedAndTheListSaysWhy)
{
    execute(QStringLiteral("INSERT INTO meal_types (name) VALUES ('Elevenses')"));
    const qint32 elevenses =
        count(QStringLiteral("SELECT id FROM meal_types WHERE name = 'Elevenses'"));
    execute(QStringLiteral("INSERT INTO mealplans_items (mealtype_id) VALUES (?)"), {elevenses});
    auto* mealTypes = makeList<MealTypeList>("MealTypeList");
    mealTypes->Refresh(nullptr);
    select(*mealTypes, QStringLiteral("Elevenses"));
    mealTypes->deleteButton()->Click();
    EXPECT_EQ(shownMessages(),
              (QStringList{QStringLiteral("Are you sure you want to delete the meal type "
                                          "\"Elevenses\"?"),
                           QStringLiteral("The meal type is used by recipes or meal plans and "
                                          "cannot be deleted.")}));
    EXPECT_TRUE(names(*mealTypes).contains(QStringLiteral("Elevenses")));

    messages.clear();
    execute(QStringLiteral("INSERT INTO equipment (name) VALUES ('Rowing machine')"));
    const qint32 rower =
        count(QStringLiteral("SELECT id FROM equipment WHERE name = 'Rowing machine'"));
    execute(QStringLiteral("INSERT INTO exercises (name, equipment_id) VALUES ('Row', ?)"),
            {rower});
    auto* equipment = makeList<EquipmentList>("EquipmentList");
    equipment->Refresh(nullptr);
    select(*equipment, QStringLiteral("Rowing machine"));
    equipment->deleteButton()->Click();
    EXPECT_EQ(shownMessages().value(1),
              QStringLiteral("The equipment is used by exercises and cannot be deleted."));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM equipment WHERE id = ?"), {rower}), 1);
}

} // namespace
