#pragma once

#include "PanelControl.h"
#include "RecipeDetailsForm.h"
#include "RecipeDetailsSettings.h"

#include <QPointer>
#include <memory>
#include <vector>

class CommandBarButton;
class ExplorerBarItem;
class IngredientLinesGrid;
class QComboBox;
class QLineEdit;
class QMimeData;
class QTemporaryDir;
class QTimer;
class RecipeLineEditor;
class vbalImageList;
namespace kvcmctl1 {
class FlatButton;
class FlatControl;
} // namespace kvcmctl1
namespace Platform {
enum class MessageAnswer;
}
namespace TW3Lib {
class Recipe;
class RecipeItem;
class Results;
class Search;
} // namespace TW3Lib

// The recipe editor: a recipe's general, extra and meal fields and its ingredient, procedure,
// equipment and technique lines, with a task pane of recipe tasks. The panel is built once
// (CreatePanel); a recipe given to Refresh is bound and its lines are shown. A while after
// the user left for an unrelated panel the panel empties its controls, so a hidden panel
// holds no stale view.
class RecipeDetails : public Panels::PanelControl
{
    Q_OBJECT
    Q_PROPERTY(qint32 DataType READ DataType)
    Q_PROPERTY(QObject* ActiveObject READ ActiveObject)
    Q_PROPERTY(bool IsExportable READ IsExportable)
    Q_PROPERTY(bool IsPrintable READ IsPrintable)
    Q_PROPERTY(bool IsSendable READ IsSendable)
    Q_PROPERTY(bool IsChanged READ isChanged WRITE setIsChanged)

public:
    // The release timer's interval, and the panels during which the contents are kept: this
    // one and those that work on its recipe.
    static constexpr int kReleaseInterval = 100;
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
    RecipeDetailsSettings& settings() { return m_settings; }
    IngredientLinesGrid* ingredientLines() const { return m_lines; }
    vbalImageList* gridIcons() const { return m_imgList16; }
    TW3Lib::Recipe* recipe() const;
    int flatComboCount() const { return static_cast<int>(m_flatCombos.size()); }
    bool releasePending() const { return m_releaseTimer != nullptr; }
    bool isChanged() const { return m_isChanged; }
    bool nutrientsReady() const { return m_nutrientsReady; }

    // ---- The recipe editor: members, commands, loading, sections and saving ----------------

    qint32 DataType() const { return 1; } // recipes
    // The bound recipe; none before the first Refresh and after Dispose.
    QObject* ActiveObject() const;
    // A saved recipe can be exported; printed and sent also only when documents can be made.
    bool IsExportable() const;
    bool IsPrintable() const;
    bool IsSendable() const { return IsPrintable(); }
    void setIsChanged(bool changed) { m_isChanged = changed; }
    // The focused control, or the one last worked in (which takes the focus back) while the
    // focus is outside the panel.
    QObject* ActiveControl() const override;
    // Saves pending edits and hands over the recipe with its template; none without one.
    Q_INVOKABLE QObject* PrintTo(const QVariant& PrintObject = QVariant());
    // Asked by the host before it shows another panel: unsaved changes are offered for saving
    // first; false keeps the panel (Cancel, or a save that failed).
    Q_INVOKABLE bool QueryLeave();
    Q_INVOKABLE void EventRaise(const QString& FormName, ::Parameters* Parameters, bool* Cancel,
                                QVariant* RecordMode);
    // Runs the command of a popup-menu button by its key.
    void ButtonClick(CommandBarButton* button) override;
    void runCommand(const QString& key);

    // True when a control holds an edit or the changed flag is set.
    bool hasChanged() const;
    // Copies the edits into the recipe and stores it: 0, the recipe's refusal, or
    // twRecordNotInserted after an unexpected error. Every refusal is shown to the user.
    // Without `stay` a stored (or unchanged) recipe ends the panel (Done).
    qint32 saveRecipe(bool stay);
    void saveRecipeAs();
    void newRecipe();
    void deleteRecipe();
    void cookRecipe();
    // Shows the section a navigation item names by its tag and relabels the items.
    void showSection(ExplorerBarItem* item);
    // Brings the enabled state of the tasks, grid buttons and popup buttons in line.
    void enableCommands();
    // Opens the e-mail dialog for the stored recipe.
    void emailRecipe();
    // Runs the task of a task pane item by its key.
    void taskClicked(ExplorerBarItem* item);
    // 0 flag, 1 complete the next occurrence, 2 add a reminder, 3 clear the flag.
    void flagRecipe(int action);
    // The section pane shown now.
    QWidget* visibleSection() const;
    TW3Lib::Results* keptResults() const;

    // What the line editor reaches of the panel.
    RecipeLineEditor* lineEditor() const { return m_lineEditor.get(); }
    void markChanged() { m_isChanged = true; }
    void setNutrientsReady(bool ready) { m_nutrientsReady = ready; }
    int paneView() const { return m_paneView; }
    void setPaneView(int view) { m_paneView = view; }

    // Called by name: by the help pane's favourites list, and after a nutrient calculation.
    Q_INVOKABLE QVariant ShowNutrients(bool calculate = false);
    Q_INVOKABLE void FavoritesAddStarted(qint32 ItemType, bool* Cancel);
    Q_INVOKABLE void FavoritesItemAdded(qint32 ItemType, qint32 ItemID);
    Q_INVOKABLE void FavoritesAddEnded(qint32 ItemType);

protected:
    void createContent() override;
    void disposeContent() override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The steps of CreatePanel after the texts.
    void addGridIcons();
    void attachFlatCombos();
    void fillFixedChoices();
    void addGridColumns();
    void loadMenus();

    void startReleaseTimer();
    void releaseTick();
    void escapePressed();

    void lineChosen(TW3Lib::RecipeItem* line);
    void lineActivated(int row);
    void showLineMenu(int x, int y);
    void showPaneView();

    // Loading (Refresh's steps).
    void fillLookups();
    void startWineSearch();
    void loadGivenRecipe(TW3Lib::Recipe* given, bool force);
    void startNewRecipe();
    void fillTitleAndGeneral(TW3Lib::Recipe& recipe);
    void fillExtra(TW3Lib::Recipe& recipe);
    void fillMeal(TW3Lib::Recipe& recipe);
    void fillPicture(TW3Lib::Recipe& recipe);
    void fillLineGrids(TW3Lib::Recipe& recipe);
    void keepResults(::Parameters* parameters);
    void clearControls();
    void bindRecipe(TW3Lib::Recipe* recipe);
    void connectRecipe(TW3Lib::Recipe* recipe);

    QWidget* sectionPane(int section) const;
    QWidget* sectionFocus(int section) const;

    // Saving.
    void writeGeneral(TW3Lib::Recipe& recipe);
    void writeExtra(TW3Lib::Recipe& recipe);
    void writeMeal(TW3Lib::Recipe& recipe);
    bool nameTaken(TW3Lib::Recipe& recipe, const QString& name) const;
    void showSaveRefusal(qint32 status);
    void saved();

    // The bound recipe's events.
    void retrieveStarted(qint32 kind);
    void retrieveEnded(qint32 kind);
    void propertyChanged(const QString& name);
    void calculateStarted(qint32 kind);
    void calculateEnded(qint32 kind, qint32 status);

    // Handlers of the fields, lookups, task pane, links and picture.
    void connectHandlers();
    void connectLookup(QComboBox* combo, kvcmctl1::FlatButton* remove);
    void completeLookup(QComboBox* combo);
    bool validateLookup(QComboBox* combo);
    qint32 addLookupRecord(QComboBox* combo, const QString& text);
    qint32 addLookupEntry(QComboBox* combo, QObject* record);
    void deselectKeepingText(QComboBox* combo);
    void lookupChosen(QComboBox* combo);
    void selectCategories();
    void favouriteClicked();
    void showTitleMenu();
    void showPictureMenu();
    void chooseTemplate();
    void openWebSite();
    void openPicture();
    void choosePicture();
    void removePicture();
    void savePicture(bool ask);
    void pictureDropped(const QMimeData* data);
    void completeOccurrence(TW3Lib::Recipe& recipe);
    bool fieldFocusEvent(QObject* watched, QEvent* event);
    void fieldEntered(QWidget* field, QLineEdit* edit);
    void fieldLeft(QLineEdit* edit);
    void enablePopupButtons();
    void lineCommand(const QString& key);

    // Message boxes and events of the panel.
    void tell(qint32 textId, bool failure, const QString& argument = QString()) const;

    RecipeDetailsForm m_form;
    vbalImageList* m_imgList16;
    IngredientLinesGrid* m_lines;
    RecipeDetailsSettings m_settings;
    std::unique_ptr<RecipeLineEditor> m_lineEditor;
    std::vector<std::unique_ptr<kvcmctl1::FlatControl>> m_flatCombos;
    QPointer<QTimer> m_releaseTimer;
    QPointer<QObject> m_recipe;
    // A recipe the panel started itself.
    std::unique_ptr<TW3Lib::Recipe> m_ownRecipe;
    bool m_nutrientsReady = false;
    bool m_isChanged = false;
    // The help-pane view shown last (0: none).
    int m_paneView = 0;

    // The recipe editor's state.
    QPointer<TW3Lib::Results> m_results; // the first result set handed over, kept
    QString m_storedName;                // the bound recipe's name as it is stored
    std::unique_ptr<TW3Lib::Search> m_wines;
    QPointer<QWidget> m_lastFocused;
    bool m_skipAutoComplete = false;
    bool m_inLookupValidation = false;
    std::unique_ptr<QTemporaryDir> m_pictureCopies; // pictures handed to the desktop's viewer
    int m_pictureCopyCount = 0;
};
