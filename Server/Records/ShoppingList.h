#pragma once

#include "HeldRecord.h"
#include "MainRecord.h"

namespace TW3Lib {

class Category;
class DocumentPrint;
class Nutrients;
class ShoppingListIngredient;
class ShoppingListIngredients;
class ShoppingListRecipes;

// How a shopping list prints its lines (twShoppingListPrinting).
enum twShoppingListPrinting {
    twPrintDefault = 0,
    twPrintGrouped = 1,
    twPrintCheapest = 2,
    twPrintAsk = 3,
};

namespace ShoppingListColumns {
using namespace ColumnRules;
constexpr RecordColumn table[] = {
    {"template", "Template", Text, After},
    {"category_id", "CategoryID", Long, Silent},
    {"print_type", "PrintType", Long, After},
    {"notes", "Notes", Text, After},
    {"favorite_yn", "IsFavorite", Boolean, After},
    {"exclude_yn", "ExcludeCabinet", Boolean, After},
    {"freq_setup_yn", "IsRecurring", Boolean, After},
    {"perish_yn", "IsPerishSeparate", Boolean, After},
};
} // namespace ShoppingListColumns

// A shopping list. A row of the table "shopping" with its lines, the recipes it was made from,
// its nutrient values and its recurrence.
class ShoppingList : public MainRecord
{
    Q_OBJECT
    Q_PROPERTY(QString Template READ Template WRITE setTemplate)
    Q_PROPERTY(qint32 PrintType READ PrintType WRITE setPrintType)
    Q_PROPERTY(QString Notes READ Notes WRITE setNotes)
    Q_PROPERTY(bool IsFavorite READ IsFavorite WRITE setIsFavorite)
    Q_PROPERTY(bool ExcludeCabinet READ ExcludeCabinet WRITE setExcludeCabinet)
    Q_PROPERTY(bool IsRecurring READ IsRecurring WRITE setIsRecurring)
    Q_PROPERTY(bool IsPerishSeparate READ IsPerishSeparate WRITE setIsPerishSeparate)
    Q_PROPERTY(bool PrintPerishable READ printPerishable WRITE setPrintPerishable STORED false)
    Q_PROPERTY(bool HasPerishable READ HasPerishable STORED false)
    Q_PROPERTY(bool HasInCabinet READ HasInCabinet STORED false)
    Q_PROPERTY(TW3Lib::Category* Category READ Category WRITE setCategory STORED false)
    Q_PROPERTY(TW3Lib::ShoppingListIngredients* Ingredients READ Ingredients STORED false)
    Q_PROPERTY(TW3Lib::ShoppingListRecipes* Recipes READ Recipes STORED false)
    Q_PROPERTY(TW3Lib::Nutrients* Nutrients READ Nutrients STORED false)
    Q_MOC_INCLUDE("Category.h")
    Q_MOC_INCLUDE("Nutrients.h")
    Q_MOC_INCLUDE("ShoppingListIngredient.h")
    Q_MOC_INCLUDE("ShoppingListIngredients.h")
    Q_MOC_INCLUDE("ShoppingListRecipes.h")

public:
    RECORD_COLUMNS(ShoppingListColumns::table)

    explicit ShoppingList(QObject* parent = nullptr);
    ~ShoppingList() override;

    int Class() const override { return twShoppingList; }

    // The word-processor template the list prints with.
    RECORD_COLUMN(QString, Template, setTemplate)
    // twShoppingListPrinting.
    RECORD_COLUMN(qint32, PrintType, setPrintType)
    RECORD_COLUMN(QString, Notes, setNotes)
    RECORD_COLUMN(bool, IsFavorite, setIsFavorite)
    // Kept for the panels; nothing here acts on it.
    RECORD_COLUMN(bool, ExcludeCabinet, setExcludeCabinet)
    RECORD_COLUMN(bool, IsRecurring, setIsRecurring)
    // Perishable lines print on a page of their own.
    RECORD_COLUMN(bool, IsPerishSeparate, setIsPerishSeparate)
    // The next print shows only the perishable lines.
    void setPrintPerishable(bool only) { m_printPerishable = only; }
    bool printPerishable() const { return m_printPerishable; }

    // The ingredient of a line is perishable, or held in the pantry; false without lines.
    bool HasPerishable();
    bool HasInCabinet();

    // The list's category; an empty one (id 0) when it has none. The let keeps the given
    // category (the caller's) and stores its id.
    TW3Lib::Category* Category();
    void setCategory(TW3Lib::Category* category);

    // The lines, made on first use and loaded for a stored list; saved with the list.
    TW3Lib::ShoppingListIngredients* Ingredients();
    // The recipes the list was made from, made on first use and loaded for a stored list;
    // saved with the list.
    TW3Lib::ShoppingListRecipes* Recipes();
    // The nutrient values, made on first use and loaded for a stored list; stored when read.
    TW3Lib::Nutrients* Nutrients();

    // Validates (-50 without a name, -51 without lines), then stores the row, the lines, the
    // recipes and the nutrient values read, and the occurrences of a changed recurrence.
    qint32 Save() override;
    // A stored copy under a new name with copies of the lines and recipe lines (the nutrient
    // values when they were read); -100001 when never stored or the name is the same.
    qint32 SaveAs(const QString& NewName) override;
    // Soft delete: 0, or -100003 (cancelled, never stored or failed). A list without lines or
    // name can be deleted: no validation runs. The pantry items on the list are freed, the
    // list's open occurrences removed and the done ones marked deleted, all in the delete's
    // transaction.
    qint32 Delete() override;
    // Prints the stored list through its template: the heading, then the lines under one
    // heading per supplier, by aisle (perishables on a page of their own when they print
    // apart). The layout is PrintType; with twPrintAsk the caller answers AskPrintType, and
    // may have the cheapest or grouped choices of supplier, aisle and cost written back to
    // the lines. A list never stored is saved first: its save's code when that fails. 0
    // (also after a cancel), -999900 without a template, or the print's code.
    Q_INVOKABLE qint32 PrintTo(int ToWhere);
    // Merges the lines of each ingredient into one where their units can be related (into a
    // line in the ingredient's default measure when there is one); the list is not saved.
    // CombineStarted, CombineProgress per line (a handler may cancel: the lines then stay as
    // they were), IngredientAdded per combined line and CombineEnded. 0, or -100002 after an
    // error (the lines as they were). Nothing happens with fewer than two lines.
    Q_INVOKABLE qint32 Combine();
    // An unsaved copy of the list with copies of its lines (same keys) and recipe lines; no
    // name, recurrence, dates or nutrient values. None after an error. The caller owns it.
    Q_INVOKABLE TW3Lib::ShoppingList* Clone();

    // Library-internal.
    RECORD_COLUMN(qint32, CategoryID, setCategoryID)
    // "IngredientAdded" raises IngredientAdded with the line; other names do nothing.
    void EventRaise(const QString& EventName, TW3Lib::ShoppingListIngredient* Item);

Q_SIGNALS:
    void IngredientAdded(TW3Lib::ShoppingListIngredient* Ingredient);
    void CombineStarted();
    void CombineProgress(QObject* Ingredient, bool* Cancel);
    void CombineEnded(qint32 Status);
    void AskPrintType(qint32* TypeToPrint, bool* SaveIngredients, bool* Cancel);

protected:
    QString tableName() const override { return QStringLiteral("shopping"); }
    QString listView() const override { return QStringLiteral("search_shoppinglists"); }
    int templateItemKind() const override { return twItemType::ShoppingList; }
    QString templateColumn() const override { return QStringLiteral("template"); }
    bool validate() override;
    bool saveValueSets(qint32 id) override;
    void saveDeletion(qint32 id) override;

private:
    bool storeDeletion(qint32 id);
    bool combineInto(TW3Lib::ShoppingListIngredients& lines);
    void printLines(TW3Lib::DocumentPrint& print, qint32 layout, bool onlyPerishable);
    void storePrintedChoices(qint32 layout);
    void freeCachedPantry(qint32 id);

    TW3Lib::ShoppingListIngredients* m_ingredients = nullptr;
    bool m_ingredientsLoaded = false;
    TW3Lib::ShoppingListRecipes* m_recipes = nullptr;
    bool m_recipesLoaded = false;
    TW3Lib::Nutrients* m_nutrients = nullptr;
    bool m_nutrientsLoaded = false;
    HeldRecord<TW3Lib::Category> m_category;
    bool m_printPerishable = false;
};

} // namespace TW3Lib
