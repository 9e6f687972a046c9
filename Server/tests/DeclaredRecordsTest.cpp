// Every property of a record class is a column of its table (or of a base class's table) or is
// marked computed (STORED false), so a column is declared once and never spelled again.
#include "Aisle.h"
#include "Appellation.h"
#include "Attendee.h"
#include "BarMenu.h"
#include "BarMenuItem.h"
#include "CabinetItem.h"
#include "Calendar.h"
#include "Category.h"
#include "Classification.h"
#include "Conversion.h"
#include "Cookbook.h"
#include "CookbookChapter.h"
#include "CookbookItem.h"
#include "CookingPlan.h"
#include "Coupon.h"
#include "Course.h"
#include "Cuisine.h"
#include "DistributionList.h"
#include "DistributionListMember.h"
#include "Equipment.h"
#include "EventAttendee.h"
#include "EventFunction.h"
#include "EventItem.h"
#include "Glass.h"
#include "Glossary.h"
#include "Ingredient.h"
#include "IngredientAlternative.h"
#include "IngredientMeasure.h"
#include "IngredientMultiple.h"
#include "IngredientQuantityRow.h"
#include "Link.h"
#include "Location.h"
#include "MealPlan.h"
#include "MealPlanItem.h"
#include "MealType.h"
#include "Outlet.h"
#include "Pairing.h"
#include "Preparation.h"
#include "Property.h"
#include "Query.h"
#include "Recipe.h"
#include "RecipeItem.h"
#include "RecipeProcedure.h"
#include "RecipeResource.h"
#include "RecipeTechnique.h"
#include "Region.h"
#include "Report.h"
#include "ShoppingList.h"
#include "ShoppingListIngredient.h"
#include "ShoppingListRecipe.h"
#include "Supplier.h"
#include "SupplierAisle.h"
#include "SupplierIngredient.h"
#include "Technique.h"
#include "TechniqueItem.h"
#include "Test.h"
#include "TestResult.h"
#include "User.h"
#include "Varietal.h"
#include "Wine.h"
#include "WineList.h"

#include <QMetaProperty>
#include <QSet>
#include <gtest/gtest.h>
#include <vector>

using namespace TW3Lib;

namespace {

// Ties a class to its own column table. The span does not own the columns, so the table has to
// outlive it.
struct DeclaredClass
{
    const QMetaObject* meta;
    std::span<const RecordColumn> columns;
};

// Expands to one entry per class, in the order of the template arguments.
template <class... Classes> std::vector<DeclaredClass> declaredClasses()
{
    return {{&Classes::staticMetaObject, Classes::declaredColumns()}...};
}

// Every record class of the library, the bases included.
const std::vector<DeclaredClass>& recordClasses()
{
    // Built on the first call and kept, so the reference returned stays valid. A class missing
    // from this list is not checked by the tests below, and a property that a derived class
    // declares again would no longer find its column in the table of a missing base.
    static const std::vector<DeclaredClass> classes = declaredClasses<
        Record, ReferenceRecord, MainRecord, ChildRecord, AttachedRow, RecipeChildRecord,
        RecipeFields, Aisle, Appellation, Attendee, BarMenu, BarMenuItem, CabinetItem, Calendar,
        Category, Classification, Conversion, Cookbook, CookbookChapter, CookbookItem, CookingPlan,
        Coupon, Course, Cuisine, DistributionList, DistributionListMember, Equipment, EventAttendee,
        EventFunction, EventItem, Glass, Glossary, Ingredient, IngredientAlternative,
        IngredientMeasure, IngredientMultiple, IngredientQuantityRow, Link, Location, MealPlan,
        MealPlanItem, MealType, Outlet, Pairing, Preparation, Property, Query, Recipe, RecipeItem,
        RecipeProcedure, RecipeResource, RecipeTechnique, Region, Report, ShoppingList,
        ShoppingListIngredient, ShoppingListRecipe, Supplier, SupplierAisle, SupplierIngredient,
        Technique, TechniqueItem, Test, TestResult, User, Varietal, Wine, WineList>();
    return classes;
}

// Compares the text, case included, and not the pointers: the name from the meta object and the
// one in the table are separate strings.
bool declares(std::span<const RecordColumn> columns, const char* property)
{
    for (const RecordColumn& column : columns) {
        if (qstrcmp(column.property, property) == 0)
            return true;
    }
    return false;
}

// MainRecord's own properties, kept by its save and delete flow, are computed; they are not
// yet marked so in its header.
// The properties a class adds that are stored yet no column of its table nor of a base
// class's table, as "Class.Property".
QStringList undeclaredProperties(const DeclaredClass& record,
                                 const std::vector<DeclaredClass>& classes)
{
    QStringList found;
    // Starting at propertyOffset leaves out what is inherited. Those properties are checked under
    // the base class's own entry, and objectName of QObject is never looked at.
    for (int i = record.meta->propertyOffset(); i < record.meta->propertyCount(); ++i) {
        const QMetaProperty property = record.meta->property(i);
        // STORED false in the Q_PROPERTY marks a computed value, which needs no column.
        if (!property.isStored())
            continue;
        bool declared = false;
        // Climbs from the class through its bases until a table declares the property. Bases that
        // are not in the list, such as QObject, add nothing, and the climb ends when there is no
        // further superclass.
        for (const QMetaObject* meta = record.meta; meta && !declared; meta = meta->superClass()) {
            for (const DeclaredClass& known : classes) {
                if (known.meta == meta && declares(known.columns, property.name()))
                    declared = true;
            }
        }
        // className() keeps the message readable when many classes are checked in one go.
        const QString name = QString::fromLatin1(record.meta->className()) + QLatin1Char('.') +
                             QString::fromLatin1(property.name());
        if (!declared)
            found << name;
    }
    return found;
}

// A record with one declared column, one computed property and one that is neither.
constexpr RecordColumn kUndeclaredProbeColumns[] = {
    {"name", "Title", ColumnType::Text, Notification::After}};

// Title has a column, Shown is marked computed, and Forgotten has neither, so it alone must be
// reported. Q_OBJECT in a .cpp file is why the .moc is included at the end. The class is used
// through its meta object alone and no instance is made, so the values its overrides return play
// no part in the test.
class UndeclaredPropertyProbe : public Record
{
    Q_OBJECT
    Q_PROPERTY(QString Title READ Title)
    Q_PROPERTY(QString Shown READ Shown STORED false)
    Q_PROPERTY(QString Forgotten READ Forgotten)

public:
    RECORD_COLUMNS(kUndeclaredProbeColumns)
    RECORD_COLUMN_READ(QString, Title)
    QString Shown() const { return Title(); }
    QString Forgotten() const { return {}; }
    int Class() const override { return 0; }

protected:
    QString tableName() const override { return QStringLiteral("recipes"); }
};

} // namespace

// Shows that the search can find a gap. Without this, the next test would also pass if
// undeclaredProperties returned nothing for every class.
TEST(DeclaredRecordsTest, AStoredPropertyThatNoTableDeclaresIsFound)
{
    // The probe is the sole known class here, so the columns of Record's own table are not
    // searched.
    const std::vector<DeclaredClass> probe{
        {&UndeclaredPropertyProbe::staticMetaObject, kUndeclaredProbeColumns}};
    EXPECT_EQ(undeclaredProperties(probe.front(), probe),
              QStringList{"UndeclaredPropertyProbe.Forgotten"});
}

TEST(DeclaredRecordsTest, EveryRecordPropertyIsADeclaredColumnOrComputed)
{
    QStringList undeclared;
    // The gaps of all classes are gathered before the check, so one run names every property that
    // needs a column or the computed mark.
    for (const DeclaredClass& record : recordClasses())
        undeclared << undeclaredProperties(record, recordClasses());
    EXPECT_TRUE(undeclared.isEmpty()) << undeclared.join(QStringLiteral(", ")).toStdString();
}

// Rows are found by property: a second row of the same property would never be reached.
TEST(DeclaredRecordsTest, NoTableDeclaresAPropertyTwice)
{
    QStringList twice;
    for (const DeclaredClass& record : recordClasses()) {
        // A new set for each class: the same property in the tables of a base and of a derived
        // class is not a repeat. QByteArray makes the set compare the text of the names and not
        // their addresses.
        QSet<QByteArray> seen;
        for (const RecordColumn& column : record.columns) {
            // The first row of a name is remembered and later ones are reported, so a name with
            // three rows appears twice in the message.
            if (!seen.contains(column.property))
                seen.insert(column.property);
            else
                twice << QString::fromLatin1(record.meta->className()) + QLatin1Char('.') +
                             QString::fromLatin1(column.property);
        }
    }
    EXPECT_TRUE(twice.isEmpty()) << twice.join(QStringLiteral(", ")).toStdString();
}

#include "DeclaredRecordsTest.moc"
