#pragma once

#include "ShoppingDetailsForm.h"
#include "ShoppingLinesGrid.h"

#include <DetailsFields.h>
#include <RecordDetails.h>

#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

class ExplorerBarItem;
namespace kvcmctl1 {
class FlatControl;
}
class QPainter;
class vbalGrid;
class vbalImageList;
namespace TW3Lib {
class Application;
class Ingredient;
class IngredientMeasure;
class Recipe;
class RecipeIngredient;
class Results;
class ShoppingList;
class ShoppingListIngredient;
class ShoppingListRecipe;
} // namespace TW3Lib

namespace pnlShopping {

// The shopping list editor: one list's lines (a grid with its view, total and commands) on
// one page, the recipes it was made from on another, and its category, pantry and perishable
// choices, favourite mark, print layout, template and notes on the general page, the name above
// them all. Everything shown is the bound list, and everything written goes through its Save.
// The list's Results, handed over with the first list shown, go to every list bound later, so
// that their saves and deletes reach the list of shopping lists.
class ShoppingDetails : public Panels::RecordDetails
{
    Q_OBJECT
    Q_PROPERTY(int DataType READ DataType)

public:
    explicit ShoppingDetails(QWidget* parent = nullptr);
    ~ShoppingDetails() override;

    int DataType() const { return 32; }

    // Binds the list of a first parameter named "ShoppingList"; anything else starts a new
    // list with the options' choices.
    Q_INVOKABLE void Refresh(Parameters* parameters = nullptr) override;
    Q_INVOKABLE void Resize() override;
    // Saves first and hands back the list to print; a list that could not be saved prints
    // nothing, since the printout reads the stored lines.
    Q_INVOKABLE QObject* PrintTo(const QVariant& PrintObject = QVariant());
    // Raises Form for a dialog of this library that asks the host for another one (the mail
    // setup of the e-mail dialog).
    Q_INVOKABLE void EventRaise(const QString& FormName, ::Parameters* Parameters, bool* Cancel,
                                QVariant* RecordMode);
    // Favourites added to the list from outside the panel (12 ingredients, else recipes): the
    // start, each item, the end. An ingredient becomes a line in its default measure (its first
    // when none is the default), a recipe brings its ingredients and a line of its own.
    Q_INVOKABLE void FavoritesAddStarted(qint32 ItemType, bool* Cancel = nullptr);
    Q_INVOKABLE void FavoritesItemAdded(qint32 ItemType, qint32 ItemID);
    Q_INVOKABLE void FavoritesAddEnded(qint32 ItemType);

    // 0 when saved or unchanged, else the status shown. Without `stay` a save raises Done.
    qint32 SaveList(bool stay);
    void CombineLines();
    // What the panel puts on the list: the line's amounts, its supplier and aisle (records or
    // none), its coupon, and with `replace` the line under `key` is built afresh.
    struct NewLine
    {
        double cost = 0;
        QVariant quantity;
        qint32 unitId = 0;
        double weight = 0;
        qint32 actualUnitId = 0;
        QObject* supplier = nullptr;
        QObject* aisle = nullptr;
        QString coupon;
        bool replace = false;
        QString key;
    };
    // The line dialog: 1 adds a line, 2 changes the selected one.
    void EditIngredient(int mode);
    void AddIngredientLine(TW3Lib::Ingredient* ingredient, const NewLine& line);
    void AddRecipe(TW3Lib::Recipe* recipe);
    void AddFavoriteRecipes();
    void AddFoundRecipes();
    void SortRecipes();
    void RemoveLines();
    void RemoveRecipes();
    // Both pages' lines and recipes; `recipesPage` chooses the question.
    void RemoveAll(bool recipesPage);
    void RemovePerishables();
    void SavePerishables();
    void ShowLineRecipes();
    void ShowRecipeDetails();
    void PrintPerishables();
    void ReconcileList(bool quick);
    void ExportList();
    void EmailList();
    void EditSchedule();
    // The optional shopping wizard on the saved list; the list it worked on is shown afresh.
    void StartShoppingWizard();
    // After a save: the shopping advisor's coupons, then the coupon dialog for the lines.
    void ShowCouponAdvisor();
    // The page named by a task item's tag ("General", "Ingredients" or "Recipes").
    void ShowSection(const QString& tag);
    void EnableCommands();
    void SortIngredients(const QString& by, const QString& order);
    void FilterIngredients(const QString& shown);
    void ShowColumns(const QString& shown);

    const ShoppingDetailsForm& form() const { return m_form; }
    ShoppingLinesGrid& lines() { return m_lines; }
    TW3Lib::ShoppingList* shoppingList() const;

Q_SIGNALS:
    // Asks the main window to print the panel's print object to a twPrintToEnum target.
    void Prnt(int ToWhere);

protected:
    void createContent() override;
    void disposeContent() override;
    // The panel follows the bound list's events.
    void recordChanging(TW3Lib::MainRecord* shown) override;
    qint32 saveRecord(bool stay) override { return SaveList(stay); }
    QWidget* firstControl() const override;
    void sectionChanging(const QString& section) override;
    void declareCommands(Panels::ListCommands& commands) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    std::array<qint32, 3> defaultScheme() const override;

private:
    void connectControls();
    void buildTaskPane();
    void makeIcons();
    void taskItemClicked(ExplorerBarItem* item);
    void showTitleMenu();
    void showTaskMenu(ExplorerBarItem* item, const QString& menu);
    void showPopup(const QString& menu, QWidget* below);
    ExplorerBarItem* taskItem(const char* bar, const char* key) const;

    void declareFields();
    void declareCategoryField();
    void fillCategories();
    void showList(TW3Lib::ShoppingList& list);
    void fillRecipes();
    void layOutRecipeColumns();
    void startNewList();
    void showSaveRefusal(qint32 status);
    void loadSettings();
    void saveSettings();
    void checkViewMenu();
    int viewLineRoom() const;

    bool removeChosenRows(vbalGrid* grid, const QString& nameColumn, qint32 manyQuestion,
                          const std::function<void(int)>& remove);
    void ingredientSelected(int row);
    void recipeSelected(int row);
    void ingredientAdded(TW3Lib::ShoppingListIngredient* line);
    // The amounts of the line shown in the line dialog, for the answers it leaves out.
    struct LineAnswer
    {
        double cost = 0;
        QVariant quantity;
        qint32 unitId = 0;
        QString coupon;
    };
    void fillLineQuestion(TW3Lib::ShoppingListIngredient* line, TW3Lib::Application* application);
    void addAnsweredLine(const LineAnswer& shown, int editRow, const QString& key);
    void addRecipeIngredient(TW3Lib::RecipeIngredient& part, TW3Lib::Application& application);
    void addRecipes(const QList<TW3Lib::Recipe*>& recipes, bool favourites);
    void writeRecipeRow(int row, TW3Lib::ShoppingListRecipe& line, TW3Lib::Recipe* recipe);
    static TW3Lib::IngredientMeasure* defaultMeasure(TW3Lib::Ingredient& ingredient);
    // The row an added or merged line is written into, 0 for a new one.
    int rowOfAddedLine(TW3Lib::ShoppingListIngredient& line) const;
    void gridRightClicked(vbalGrid* grid, int x, int y, const QString& menu);
    bool raiseNutrients(QObject* nutrients);
    void renewFlatCombos();
    void drawGridFrame(QWidget* page);
    void drawLinesHeader(QPainter* painter);
    void drawTotalSeparator(QPainter* painter);
    void combineStarted();
    void combineEnded(qint32 status);
    void askPrintType(qint32* typeToPrint, bool* saveIngredients, bool* cancel);
    void excludeClicked();
    void removePantryLines();
    void chooseTemplate();
    bool validateCategory();
    void declareViewCommands(Panels::ListCommands& commands);
    void answerNotBuilt(const QString& key);
    void openLineIngredient();
    void openLineSupplier(const QString& task);

    ShoppingDetailsForm m_form;
    Panels::DetailsFields<TW3Lib::ShoppingList> m_fields;
    ShoppingLinesGrid m_lines;
    vbalImageList* m_icons = nullptr;
    std::vector<std::unique_ptr<kvcmctl1::FlatControl>> m_flatCombos;
    QPointer<QObject> m_ingredient;
    QPointer<QObject> m_recipe;
    std::unique_ptr<QObject> m_ownIngredient;
    std::unique_ptr<QObject> m_ownRecipe;
    QString m_templateFolder;
    bool m_customMeasures = true;
    bool m_overrideInventory = true;
    bool m_favoritesOverride = true;
    bool m_favoritesPointer = false;
    bool m_refreshing = false;
    bool m_combining = false;
    bool m_combineBusy = false;
    int m_editRow = 0;
};

} // namespace pnlShopping
