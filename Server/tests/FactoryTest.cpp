/*
 * Checks that the application makes or loads the right record for each item kind, and that it
 * draws random recipe ids from the recipes that are not deleted. One table pairs each kind with
 * the class it must produce, and a second lists numbers that must produce nothing. Failures are
 * reported as trace lines, so TraceRecorder stands in for the library's trace object and keeps
 * them for comparison. Most tests log on first; one leaves this out on purpose to see every kind
 * fail.
 */
#include "Application.h"
#include "Database.h"
#include "ItemFactory.h"
#include "LibraryState.h"
#include "Namespace.h"
#include "Options.h"
#include "Record.h"
#include "SessionFixture.h"
#include "Variant.h"
#include "twEnums.h"

#include <QPointer>
#include <QSet>
#include <gtest/gtest.h>
#include <memory>

using namespace TW3Lib;

namespace {

// Keeps the trace lines the library writes, in place of the trace object.
class TraceRecorder : public QObject
{
    Q_OBJECT

public:
    // Takes over the library's global trace object for as long as this recorder lives, and the
    // destructor puts the earlier one back. Recorders must therefore be destroyed in the reverse
    // order of their creation, which local variables ensure.
    TraceRecorder() : m_previous(library().TraceLog) { library().TraceLog = this; }
    ~TraceRecorder() override { library().TraceLog = m_previous; }

    // Push and Show are invokable so that they can be called by name through the meta-object. This
    // is also why the moc output is included at the end.
    Q_INVOKABLE void Push(const QString& line) { lines.append(line); }
    Q_INVOKABLE void Show() {}

    QStringList lines;

private:
    // A QPointer becomes null if the earlier object is destroyed in the meantime, so no dangling
    // pointer is put back.
    QPointer<QObject> m_previous;
};

// Ties the number given to CreateItem to the class name, with its namespace, and to the value of
// the "Class" property. The names need not match across the three: kind EquipmentResource makes an
// Equipment, and EventFunction reports twEvent.
struct KindCase
{
    int kind;
    const char* className;
    int objectClass;
};

// The kinds of the factory with the class each one makes.
const KindCase kKinds[] = {
    {twItemType::BarMenu, "TW3Lib::BarMenu", twBarMenu},
    {twItemType::Recipe, "TW3Lib::Recipe", twRecipe},
    {twItemType::ShoppingList, "TW3Lib::ShoppingList", twShoppingList},
    {twItemType::Supplier, "TW3Lib::Supplier", twSupplier},
    {twItemType::Category, "TW3Lib::Category", twCategory},
    {twItemType::Glass, "TW3Lib::Glass", twGlass},
    {twItemType::Ingredient, "TW3Lib::Ingredient", twIngredient},
    {twItemType::Conversion, "TW3Lib::Conversion", twConversion},
    {twItemType::Query, "TW3Lib::Query", twQuery},
    {twItemType::Coupon, "TW3Lib::Coupon", twCoupon},
    {twItemType::Outlet, "TW3Lib::Outlet", twOutlet},
    {twItemType::User, "TW3Lib::User", twUser},
    {twItemType::Cuisine, "TW3Lib::Cuisine", twCuisine},
    {twItemType::Preparation, "TW3Lib::Preparation", twPreparation},
    {twItemType::Course, "TW3Lib::Course", twCourse},
    {twItemType::MealType, "TW3Lib::MealType", twMealType},
    {twItemType::MealPlan, "TW3Lib::MealPlan", twMealPlan},
    {twItemType::Aisle, "TW3Lib::Aisle", twAisle},
    {twItemType::Cookbook, "TW3Lib::Cookbook", twCookbook},
    {twItemType::Varietal, "TW3Lib::Varietal", twVarietal},
    {twItemType::Region, "TW3Lib::Region", twRegion},
    {twItemType::Wine, "TW3Lib::Wine", twWine},
    {twItemType::Location, "TW3Lib::Location", twLocation},
    {twItemType::EquipmentResource, "TW3Lib::Equipment", twEquipment},
    {twItemType::WineList, "TW3Lib::WineList", twWineList},
    {twItemType::Appellation, "TW3Lib::Appellation", twAppellation},
    {twItemType::Technique, "TW3Lib::Technique", twTechnique},
    {twItemType::Classification, "TW3Lib::Classification", twClassification},
    {twItemType::Test, "TW3Lib::Test", twTest},
    {twItemType::CookingPlan, "TW3Lib::CookingPlan", twCookingPlan},
    {twItemType::Report, "TW3Lib::Report", twReport},
    {twItemType::Calendar, "TW3Lib::Calendar", twCalendar},
    {twItemType::EventFunction, "TW3Lib::EventFunction", twEvent},
    {twItemType::Attendee, "TW3Lib::Attendee", twAttendee},
    {twItemType::DistributionList, "TW3Lib::DistributionList", twDistributionList},
};

// Numbers for which the factory must return null. One that is later given a class has to move from
// here to the table above.
const int kUnknownKinds[] = {0, 21, 22, 23, 41, 50, 51, 52, 70, 71, 72, 73, 74, 75, 77, 2, 99};

// Writes the row by SQL, without going through a Recipe record, so a deleted recipe can be made in
// one step. The highest id is that of the new row as long as ids grow with each insert.
qint32 insertRecipe(KvADO::Database* database, const QString& name, bool deleted = false)
{
    database->ExecuteSQL(QStringLiteral("INSERT INTO recipes (name, deleted_yn) VALUES (?, ?)"),
                         {name, deleted ? 1 : 0});
    return database->GetMax(QStringLiteral("recipes"), QStringLiteral("id"));
}

} // namespace

TEST(Factory, EveryKindMakesItsRecordAndOtherKindsMakeNothing)
{
    SessionFixture fixture;
    ASSERT_TRUE(fixture.logon());
    Application& application = fixture.application();
    for (const KindCase& kind : kKinds) {
        SCOPED_TRACE(kind.className);
        // The caller owns what CreateItem returns. The item must have no parent, so the unique_ptr
        // is its only owner.
        std::unique_ptr<QObject> item(application.CreateItem(kind.kind));
        ASSERT_TRUE(item);
        EXPECT_STREQ(item->metaObject()->className(), kind.className);
        EXPECT_EQ(item->property("Class").toInt(), kind.objectClass);
        EXPECT_EQ(item->property("ID").toInt(), 0);
        EXPECT_FALSE(item->parent());
    }
    for (const int kind : kUnknownKinds) {
        EXPECT_FALSE(application.CreateItem(kind)) << kind;
        // GetItem must refuse an unknown kind in the same way, whatever id is asked for.
        EXPECT_FALSE(application.GetItem(kind, 1)) << kind;
    }
}

TEST(Factory, WithoutASessionRecordsFailInInitAndTheFactoryTracesIt)
{
    SessionFixture fixture;
    // Declared after the fixture, so it is destroyed first and restores the trace object while the
    // fixture still exists.
    TraceRecorder trace;
    for (const KindCase& kind : kKinds) {
        EXPECT_FALSE(fixture.application().CreateItem(kind.kind)) << kind.className;
        EXPECT_FALSE(fixture.application().GetItem(kind.kind, 1)) << kind.className;
    }
    // Each kind fails once in CreateItem and once in GetItem, and each failure leaves exactly one
    // line: 35 kinds make 70 lines.
    ASSERT_EQ(trace.lines.size(), 2 * int(std::size(kKinds)));
    for (const QString& line : std::as_const(trace.lines))
        EXPECT_TRUE(
            line.contains(QStringLiteral(": ERROR: TW3Lib.Application.CreateGetItem() 91 - ")))
            << line.toStdString();
}

TEST(Factory, AnIdWithoutARowGivesAnEmptyRecordAndARowIsLoaded)
{
    SessionFixture fixture;
    ASSERT_TRUE(fixture.logon());
    KvADO::Database* database = fixture.application().Session()->Database();
    const qint32 id = insertRecipe(database, QStringLiteral("Pancakes"));

    // An id 100 above the newest has no row. The result is still an object, so callers must look
    // at its ID or status, not at the pointer, to learn that nothing was loaded.
    std::unique_ptr<QObject> missing(fixture.application().GetItem(twItemType::Recipe, id + 100));
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->property("ID").toInt(), 0);
    // The cast is unchecked and relies on a recipe being a Record.
    EXPECT_EQ(static_cast<Record*>(missing.get())->status(), twRecordNotLoaded);

    std::unique_ptr<QObject> loaded(fixture.application().GetItem(twItemType::Recipe, id));
    EXPECT_EQ(loaded->property("ID").toInt(), id);
    EXPECT_EQ(loaded->property("Name").toString(), QStringLiteral("Pancakes"));
}

TEST(RandomRecipes, DrawsTheRequestedNumberAmongRecipesThatAreNotDeleted)
{
    SessionFixture fixture;
    ASSERT_TRUE(fixture.logon());
    KvADO::Database* database = fixture.application().Session()->Database();
    // Ids with a gap and a deleted recipe: only the ids of the recipes left may come out.
    QSet<QString> kept;
    kept.insert(QString::number(insertRecipe(database, QStringLiteral("One"))));
    const qint32 removed = insertRecipe(database, QStringLiteral("Two"));
    kept.insert(QString::number(insertRecipe(database, QStringLiteral("Three"))));
    const qint32 deleted = insertRecipe(database, QStringLiteral("Four"), true);
    kept.insert(QString::number(insertRecipe(database, QStringLiteral("Five"))));
    // The row is deleted only after the last insert, so its id cannot be given out again and the
    // gap stays. With ids starting at 1, the recipes kept would be 1, 3 and 5.
    database->ExecuteSQL(QStringLiteral("DELETE FROM recipes WHERE id = ?"), {removed});

    fixture.application().Options()->setRandomRecipes(5);
    const QVariant five = fixture.application().GetRandomRecipes();
    EXPECT_EQ(five.typeId(), QMetaType::QString);
    const QStringList numbers = five.toString().split(QStringLiteral(", "));
    // Five numbers out of three recipes means that repeats are allowed: the setting fixes how many
    // are drawn, not how many differ.
    ASSERT_EQ(numbers.size(), 5);
    for (const QString& number : numbers)
        EXPECT_TRUE(kept.contains(number)) << number.toStdString();

    fixture.application().Options()->setRandomRecipes(300);
    const QStringList many =
        fixture.application().GetRandomRecipes().toString().split(QStringLiteral(", "));
    // The set drops the repeats. With 300 even draws among three ids, the chance of missing one is
    // about 3 × (2/3)^300, so in practice each must turn up, and the deleted ones must not.
    EXPECT_EQ(QSet<QString>(many.cbegin(), many.cend()), kept);
    EXPECT_FALSE(many.contains(QString::number(deleted)));
}

TEST(RandomRecipes, NoDrawGivesAnEmptyValueAndATraceLine)
{
    SessionFixture fixture;
    ASSERT_TRUE(fixture.logon());
    insertRecipe(fixture.application().Session()->Database(), QStringLiteral("One"));
    fixture.application().Options()->setRandomRecipes(0);
    // Created after the logon and the insert, so the single line expected below can only come from
    // the draw.
    TraceRecorder trace;
    // A recipe exists, so the empty value is due to the requested number of 0 and not to an empty
    // table.
    EXPECT_TRUE(Vb::isEmpty(fixture.application().GetRandomRecipes()));
    ASSERT_EQ(trace.lines.size(), 1);
    EXPECT_TRUE(trace.lines.first().contains(
        QStringLiteral("ERROR: TW3Lib.Application.GetRandomRecipes()")));
}

#include "FactoryTest.moc"
