#pragma once

#include "PanelControl.h"
#include "RecipeDetailsForm.h"
#include "RecipeDetailsSettings.h"

#include <QPointer>
#include <memory>
#include <vector>

class IngredientLinesGrid;
class QTimer;
class RecipeLineEditor;
class vbalCommandBar;
class vbalImageList;
namespace kvcmctl1 {
class FlatControl;
}
namespace TW3Lib {
class Recipe;
class RecipeItem;
} // namespace TW3Lib

// The recipe editor: a recipe's general, extra and meal fields and its ingredient, procedure,
// equipment and technique lines, with a task pane of recipe tasks. The panel is built once
// (CreatePanel); a recipe given to Refresh is bound and its lines are shown. A while after
// the user left for an unrelated panel the panel empties its controls, so a hidden panel
// holds no stale view.
class RecipeDetails : public Panels::PanelControl
{
    Q_OBJECT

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

    // What the line editor reaches of the panel.
    RecipeLineEditor* lineEditor() const { return m_lineEditor.get(); }
    vbalCommandBar* hostMenu() const;
    bool hasChanged() const;
    // Stores the recipe; true when it was stored (false until saving is built).
    bool saveRecipe(bool stay);
    void markChanged() { m_isChanged = true; }
    void setNutrientsReady(bool ready) { m_nutrientsReady = ready; }
    int paneView() const { return m_paneView; }
    void setPaneView(int view) { m_paneView = view; }
    void enableCommands();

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

    void bindRecipe(TW3Lib::Recipe* recipe);
    void connectRecipe(TW3Lib::Recipe* recipe);
    void retrieveStarted(qint32 kind);
    void retrieveEnded(qint32 kind);
    void lineChosen(TW3Lib::RecipeItem* line);
    void lineActivated(int row);
    void showLineMenu(int x, int y);
    void showPaneView();

    template <typename Child> Child* mainWindowChild(const char* name) const;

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
};
