#pragma once

#include "RecipeSimpleForm.h"

#include <DetailsFields.h>
#include <RecordDetails.h>

#include <memory>
#include <vector>

class ExplorerBar;
class ExplorerBarItem;
class RecipeLookupBoxes;
namespace kvcmctl1 {
class FlatControl;
}
namespace TW3Lib {
class Recipe;
}

// The simple recipe panel: a recipe kept as a name, a main category and further categories, a
// glass, the favourite and alcoholic marks, a print template, notes and comments, without
// lines. The scanned recipe panel is the same panel with a picture page. A recipe given to
// Refresh is bound; without one the panel starts a new recipe of its kind. Everything written
// goes through the recipe's Save.
class RecipeSimple : public Panels::RecordDetails
{
    Q_OBJECT
    Q_PROPERTY(qint32 DataType READ DataType)
    Q_PROPERTY(bool IsPrintable READ IsPrintable)
    Q_PROPERTY(bool IsSendable READ IsSendable)
    Q_PROPERTY(bool IsChanged READ changeMarked WRITE setIsChanged)

public:
    explicit RecipeSimple(QWidget* parent = nullptr);
    ~RecipeSimple() override;

    qint32 DataType() const { return 1; } // recipes
    // A stored recipe, with the word processor installed.
    bool IsPrintable() const;
    bool IsSendable() const { return IsPrintable(); }

    // Binds the recipe of a first parameter named "Recipe"; anything else starts a new recipe
    // of the panel's kind.
    Q_INVOKABLE void Refresh(Parameters* parameters = nullptr) override;
    Q_INVOKABLE void Resize() override;
    // Saves first and hands back the recipe with its template; none without a template.
    Q_INVOKABLE QObject* PrintTo(const QVariant& PrintObject = QVariant());

    // 0 when saved or unchanged, else the status shown. Without `stay` the panel ends (Done).
    qint32 SaveRecipe(bool stay);
    void EnableCommands();

    const RecipeSimpleForm& form() const { return m_form; }
    TW3Lib::Recipe* recipe() const;
    QString templateFolder() const { return m_templateFolder; }

protected:
    enum class Kind { Simple, Scan };
    RecipeSimple(Kind kind, QWidget* parent);

    Kind kind() const { return m_kind; }
    // The control's name, "RecipeSimple" or "RecipeScan".
    QString controlName() const;
    // The panel's name in the host: "pnlRecipes_" and the control's name.
    QString instanceName() const;
    // The popup menus' keys begin with "popRecipeSimple" or "popRecipeScan".
    QString menuName(const char* section) const;
    RecipeSimpleForm& formOf() { return m_form; }
    ExplorerBarItem* taskItem(const char* bar, const char* key) const;

    void createContent() override;
    void disposeContent() override;
    qint32 saveRecord(bool stay) override { return SaveRecipe(stay); }
    QWidget* firstControl() const override;
    void declareCommands(Panels::ListCommands& commands) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // What the scanned panel adds: the task items before the common ones, the start of a
    // Refresh (false when the panel went), the task items it runs itself, and the picture
    // after a recipe was shown.
    virtual void addLeadingTasks(ExplorerBar&) {}
    virtual bool startLoading();
    virtual bool runOwnTask(ExplorerBarItem&) { return false; }
    virtual void recipeShown() {}
    virtual void loadPictureSettings() {}
    virtual void savePictureSettings() {}

private:
    void declareFields();
    void declareLookupFields();
    void connectControls();
    void buildTaskPane();
    void taskItemClicked(ExplorerBarItem* item);
    void showTitleMenu();
    void attachFlatCombos();

    void loadSettings();
    void saveSettings();
    void fillLookups();
    void showGiven(TW3Lib::Recipe& given);
    void startNewRecipe();
    void takeNameAndNotes(Parameters* parameters);
    void showSaveRefusal(qint32 status);
    qint32 storeRecipe(TW3Lib::Recipe& bound);
    void deleteRecipe();

    void chooseTemplate();
    void selectCategories();

    // The task pane's commands (RecipeSimpleTasks.cpp).
    void showNutrients();
    void showRecordTask(const QString& task);
    void addToBarMenu();
    void addToMealPlan();
    void addToCookbook();
    // The stored recipe's id; 0, after telling the user, for a recipe never saved.
    qint32 storedRecipeId();
    // The record a pick dialog chose by the id it answered under `idName`; none when it was
    // cancelled or the panel went.
    std::unique_ptr<QObject> pickTarget(const QString& form, qint32 kind, const QString& idName,
                                        bool& picked);
    void tellAdded(qint32 status, qint32 addedText);

    Kind m_kind;
    RecipeSimpleForm m_form;
    Panels::DetailsFields<TW3Lib::Recipe> m_fields;
    std::unique_ptr<RecipeLookupBoxes> m_lookups;
    std::vector<std::unique_ptr<kvcmctl1::FlatControl>> m_flatCombos;
    QString m_templateFolder;
};
