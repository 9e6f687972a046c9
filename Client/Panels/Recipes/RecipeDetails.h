#pragma once

#include "DetailsFields.h"
#include "DetailsPanel.h"
#include "RecipeDetailsForm.h"
#include "RecipeDetailsSettings.h"
#include "RecipeEditing.h"

#include <QPointer>
#include <memory>
#include <vector>

class CommandBarButton;
class ExplorerBarItem;
class IngredientLinesGrid;
class QLineEdit;
class RecipeLineEditor;
class RecipeLookupBoxes;
class RecipePicture;
class vbalImageList;
namespace kvcmctl1 {
class FlatControl;
}
namespace TW3Lib {
class Recipe;
class RecipeItem;
class Results;
class Search;
} // namespace TW3Lib

// The recipe editor: a recipe's general, extra and meal fields and its ingredient, procedure,
// equipment and technique lines, with a task pane of recipe tasks. The panel is built once
// (CreatePanel); a recipe given to Refresh is bound and its lines are shown. Once the user has
// moved on to an unrelated panel the panel empties its controls; the recipe stays bound and is
// shown again before anything is saved.
class RecipeDetails : public Panels::DetailsPanel, private RecipeEditing
{
    Q_OBJECT
    Q_PROPERTY(qint32 DataType READ DataType)
    Q_PROPERTY(QObject* ActiveObject READ ActiveObject)
    Q_PROPERTY(bool IsExportable READ IsExportable)
    Q_PROPERTY(bool IsPrintable READ IsPrintable)
    Q_PROPERTY(bool IsSendable READ IsSendable)
    Q_PROPERTY(bool IsChanged READ isChanged WRITE setIsChanged)

public:
    // The panels during whose visit the edits are kept: this one and those that work on its
    // recipe.
    static const QStringList& relatedPanels();

    explicit RecipeDetails(QWidget* parent = nullptr);
    ~RecipeDetails() override;

    // Binds the recipe of a first parameter named "Recipe" and shows its lines; without one
    // the panel starts a new recipe.
    Q_INVOKABLE void Refresh(Parameters* parameters = nullptr) override;
    Q_INVOKABLE void Resize() override;

    // AppKey\Panels\Recipes\RecipeDetails.
    QString panelKey() const;
    const RecipeDetailsForm& form() const { return m_form; }
    RecipeDetailsSettings& settings() override { return m_settings; }
    IngredientLinesGrid* ingredientLines() const override { return m_lines; }
    vbalImageList* gridIcons() const { return m_imgList16; }
    TW3Lib::Recipe* recipe() const override;
    int flatComboCount() const { return static_cast<int>(m_flatCombos.size()); }
    // The panel's own change mark (a line, a picture, a calculation), beside the controls'.
    bool isChanged() const { return changeMarked(); }
    bool nutrientsReady() const { return m_nutrientsReady; }

    qint32 DataType() const { return 1; } // recipes
    // The bound recipe; none before the first Refresh and after Dispose.
    QObject* ActiveObject() const;
    // A saved recipe can be exported; printed and sent also only when documents can be made.
    bool IsExportable() const;
    bool IsPrintable() const;
    bool IsSendable() const { return IsPrintable(); }
    // The focused control, or the one last worked in (which takes the focus back) while the
    // focus is outside the panel.
    QObject* ActiveControl() const override;
    // Saves pending edits and hands over the recipe with its template; none without one.
    Q_INVOKABLE QObject* PrintTo(const QVariant& PrintObject = QVariant());
    Q_INVOKABLE void EventRaise(const QString& FormName, ::Parameters* Parameters, bool* Cancel,
                                QVariant* RecordMode);
    // Runs the command of a popup-menu button by its key.
    void ButtonClick(CommandBarButton* button) override;
    void runCommand(const QString& key);

    // Copies the edits into the recipe and stores it: 0, the recipe's refusal, or
    // twRecordNotInserted after an unexpected error. Every refusal is shown to the user.
    // Without `stay` a stored (or unchanged) recipe ends the panel (Done).
    qint32 saveRecipe(bool stay) override;
    void saveRecipeAs();
    void newRecipe();
    void deleteRecipe();
    void cookRecipe();
    // Shows the section a navigation item names by its tag and relabels the items.
    void showSection(ExplorerBarItem* item);
    // Opens the e-mail dialog for the stored recipe.
    void emailRecipe();
    // Runs the task of a task pane item by its key.
    void taskClicked(ExplorerBarItem* item);
    void showTaskMenu(ExplorerBarItem& item, const QString& name);
    // 0 flag, 1 complete the next occurrence, 2 add a reminder, 3 clear the flag.
    void flagRecipe(int action);
    // The section pane shown now.
    QWidget* visibleSection() const;
    TW3Lib::Results* keptResults() const;

    RecipeLineEditor* lineEditor() const { return m_lineEditor.get(); }
    int paneView() const override { return m_paneView; }

    // Called by name: by the help pane's favourites list, and after a nutrient calculation.
    Q_INVOKABLE QVariant ShowNutrients(bool calculate = false);
    Q_INVOKABLE void FavoritesAddStarted(qint32 ItemType, bool* Cancel);
    Q_INVOKABLE void FavoritesItemAdded(qint32 ItemType, qint32 ItemID);
    Q_INVOKABLE void FavoritesAddEnded(qint32 ItemType);

protected:
    void createContent() override;
    void disposeContent() override;
    qint32 saveRecord(bool stay) override { return saveRecipe(stay); }
    QWidget* firstControl() const override;
    void sectionChanging(const QString& section) override;
    void releaseControls() override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the helpers reach.
    Panels::PanelControl& panel() override { return *this; }
    const RecipeEditingControls& controls() const override { return m_controls; }
    bool pendingEdits() const override { return hasChanged(); }
    void markChanged() override { setIsChanged(true); }
    void enableCommands() override;
    void setNutrientsReady(bool ready) override { m_nutrientsReady = ready; }
    void setPaneView(int view) override { m_paneView = view; }

    // The steps of CreatePanel after the texts.
    void addGridIcons();
    void attachFlatCombos();
    void fillFixedChoices();
    void addGridColumns();
    void loadMenus();

    void connectLineGrid();
    void lineChosen(TW3Lib::RecipeItem* line);
    void showLineWarning(TW3Lib::RecipeItem* line);
    void lineActivated(int row);
    void showLineMenu(int x, int y);
    void showPaneView();

    // The fields, each declared once (RecipeDetailsFields.cpp), and the sections.
    void declareFields();
    void declareLookupFields();
    void declareExtraFields();
    void declareMealFields();
    void declareSections();

    // Loading (Refresh's steps).
    void fillLookups();
    void startWineSearch();
    void loadGivenRecipe(TW3Lib::Recipe* given, bool force);
    void startNewRecipe();
    void showRecipe(TW3Lib::Recipe& recipe);
    void fillLineGrids(TW3Lib::Recipe& recipe);
    void keepResults(::Parameters* parameters);
    void clearControls();
    void bindRecipe(TW3Lib::Recipe* recipe);
    void connectRecipe(TW3Lib::Recipe* recipe);

    // Saving.
    bool nameTaken(TW3Lib::Recipe& recipe, const QString& name) const;
    void showSaveRefusal(qint32 status);
    void saved();
    qint32 storeRecipe(TW3Lib::Recipe& bound);

    // The bound recipe's events.
    void retrieveStarted(qint32 kind);
    void retrieveEnded(qint32 kind);
    void propertyChanged(const QString& name);
    void calculateStarted(qint32 kind);
    void calculateEnded(qint32 kind, qint32 status);

    // Handlers of the fields, task pane and title link.
    void connectHandlers();
    void selectCategories();
    void favouriteClicked();
    void showTitleMenu();
    void chooseTemplate();
    void openWebSite();
    void completeOccurrence(TW3Lib::Recipe& recipe);
    bool fieldFocusEvent(QObject* watched, QEvent* event);
    void fieldEntered(QWidget* field, QLineEdit* edit);
    void fieldLeft(QLineEdit* edit);
    void enablePopupButtons();
    void lineCommand(const QString& key);

    // Message boxes and events of the panel.
    void tell(qint32 textId, bool failure, const QString& argument = QString()) const;

    RecipeDetailsForm m_form;
    RecipeEditingControls m_controls;
    Panels::DetailsFields<TW3Lib::Recipe> m_fields;
    vbalImageList* m_imgList16;
    IngredientLinesGrid* m_lines;
    RecipeDetailsSettings m_settings;
    std::unique_ptr<RecipeLineEditor> m_lineEditor;
    std::unique_ptr<RecipePicture> m_picture;
    std::unique_ptr<RecipeLookupBoxes> m_lookups;
    std::vector<std::unique_ptr<kvcmctl1::FlatControl>> m_flatCombos;
    QPointer<QObject> m_recipe;
    // A recipe the panel started itself.
    std::unique_ptr<TW3Lib::Recipe> m_ownRecipe;
    bool m_nutrientsReady = false;
    // The status bar shows why the current line's nutrients are left out.
    bool m_showsLineWarning = false;
    // The help-pane view shown last (0: none).
    int m_paneView = 0;
    // The navigation item whose section shows now; it is relabelled as the section changes.
    QPointer<ExplorerBarItem> m_sectionItem;

    // The recipe editor's state.
    QPointer<TW3Lib::Results> m_results; // the first result set handed over, kept
    QString m_storedName;                // the bound recipe's name as it is stored
    std::unique_ptr<TW3Lib::Search> m_wines;
    QPointer<QWidget> m_lastFocused;
};
