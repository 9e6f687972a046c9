#pragma once

#include "ReferenceRecord.h"

#include <QPointer>

namespace TW3Lib {

class Pairings;

// What a category classifies.
enum twCategoryType {
    twCategoryDrink = 1,
    twCategoryIngredient = 2,
    twCategoryUserGroup = 3,
    twCategoryTask = 4,
    twCategoryShift = 5,
    twCategorySupplier = 6,
    twCategoryShoppingList = 7,
    twCategoryMealPlan = 8,
    twCategoryWine = 9,
    twCategoryTechnique = 10,
    twCategoryMeal = 11,
    twCategoryMenu = 12,
    twCategoryDistributionList = 13,
    twCategoryCookbook = 14,
    twCategoryWineList = 15,
    twCategoryEvent = 16,
};

namespace CategoryColumns {
using namespace ColumnRules;
constexpr RecordColumn table[] = {
    {"type", "CategoryType", Long, After},
    {"parent_id", "ParentID", Long, Silent},
};
} // namespace CategoryColumns

// A category of recipes, ingredients, suppliers, shopping lists, meal plans and the others; one
// list of all kinds, each with an optional parent and its wine pairings. A row of the table
// "categories".
//
// The pairings are stored with the category, in the transaction of its save, and deleted with
// it, so no pairing outlives its category or is lost with an edit.
class Category : public ReferenceRecord
{
    Q_OBJECT
    Q_PROPERTY(qint32 CategoryType READ CategoryType WRITE setCategoryType)
    Q_PROPERTY(QObject* ParentCategory READ parentCategoryObject WRITE setParentCategoryObject
                   STORED false)
    Q_PROPERTY(QObject* Pairings READ pairingsObject STORED false)

public:
    RECORD_COLUMNS(CategoryColumns::table)

    explicit Category(QObject* parent = nullptr);
    ~Category() override;

    int Class() const override { return twCategory; }

    RECORD_COLUMN(qint32, CategoryType, setCategoryType)
    // Library-internal: the parent's id, 0 for none.
    RECORD_COLUMN(qint32, ParentID, setParentID)
    // The parent category (owned by this one); an empty category for none, never null.
    Category* ParentCategory();
    // Holds the parent and stores its id (0 for none or a parent never saved); no event.
    void setParentCategory(Category* parentCategory);
    // The pairings, read again while the collection is empty.
    TW3Lib::Pairings* Pairings();

    // How a record's list of category ids (comma-separated) is matched with the categories.
    enum class IdsRead {
        AsText,    // each entry as written: " 7" is no id; without the cached list, an error
        AsNumbers, // each entry as a number: " 7" is 7; without the cached list, no names
    };
    // The names of the categories `ids` lists, in the order of the application's cached list,
    // joined by ", " (an id named twice counts once). Throws KvError 91 for `AsText` without
    // the list.
    static QString NamesOf(Application* application, const QString& ids, IdsRead read);

protected:
    QString tableName() const override { return QStringLiteral("categories"); }
    bool validate() override;
    int cachedListKind() const override { return twSearchCategories; }
    QList<UsageCheck> usageChecks() const override;
    qint32 saveErrorStatus() const override { return twRecordNotInserted; }
    bool hasRowsToSave() const override;
    bool saveChildRows(qint32 id) override;
    void restoreChildRows() override;
    void acceptChildRows() override;
    bool deleteChildRows(qint32 id) override;

private:
    QObject* parentCategoryObject() { return ParentCategory(); }
    void setParentCategoryObject(QObject* parentCategory);
    QObject* pairingsObject();

    QPointer<Category> m_parentCategory;
    TW3Lib::Pairings* m_pairings = nullptr;
};

} // namespace TW3Lib
