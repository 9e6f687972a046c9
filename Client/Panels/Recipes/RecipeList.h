#pragma once

#include <ListPanel.h>

#include <QPointer>
#include <memory>

class CommandBarButtons;
class RecipeListPreview;
class QTableWidget;
class QTextBrowser;
namespace TW3Lib {
class Recipe;
}

// The recipe list: one list of recipes at a time (a fixed filter, a saved search, or what the
// find, random and duplicate commands found), with a task column, the view line, a quick-find
// strip and a preview of the selected recipe. The rows, their order, the frame, the views, the
// preview area and the clipboard come from the list panel kit; this class declares them and
// adds the recipe's commands, its preview tabs, the rating filter and the measure system.
class RecipeList : public Panels::ListPanel
{
    Q_OBJECT
    Q_PROPERTY(int DataType READ DataType)
    Q_PROPERTY(bool IsExportable READ IsExportable)
    Q_PROPERTY(QString CallStack READ CallStack)

public:
    explicit RecipeList(QWidget* parent = nullptr);
    ~RecipeList() override;

    int DataType() const { return 1; }
    bool IsExportable() const { return true; }
    QString CallStack() const { return QString(); }

    Q_INVOKABLE void ToggleRatingFilter();

    // The commands of the menus and the task column.
    void NewRecipe(int kind);
    void GoTo();
    void Delete();
    void CookRecipe();
    void RenameRecipe();
    void ShowFindDialog();
    void ShowDuplicates();
    void FindRandomRecipes();
    void StartRecipeCapture();
    void SetMeasureSystem(int system);
    // The commands on the selected line of the preview.
    void OpenPreviewLine();
    void ViewSubRecipeIngredients();
    void GoToIngredientSupplier();
    void AddPreviewIngredientToCabinet();
    void AddPreviewIngredientToSupplier();

    bool ratingFilter() const { return m_ratingFilter; }
    TW3Lib::Recipe* selectedRecipe() const;
    QTableWidget* previewIngredients() const { return m_grdIngredients; }
    QTableWidget* previewProcedures() const { return m_grdProcedures; }
    QTextBrowser* previewNotes() const { return m_txtNotes; }
    RecipeListPreview& preview() const { return *m_preview; }

protected:
    void loadSettings() override;
    void saveSettings() override;
    void contentCreating() override;
    std::vector<Panels::ListTaskBar> taskBars() override;
    QString rowFilter() const override;
    void listEnded() override;
    void rowAdded(qint32 id) override;
    void rowChanged(qint32 id) override;
    void rowActivated(int row) override;
    void enableCommands() override;
    void itemSelected() override { helpFollowsSelection(); }
    void clearPreview() override;
    void fillPreview() override;
    std::array<qint32, 3> defaultScheme() const override;

private:
    void declareCommands();
    // The ingredient of the selected preview line changed: its row shows it anew.
    void previewIngredientChanged();
    void watchLineIngredient(QObject* ingredient);
    void enableLineCommands(CommandBarButtons& buttons);
    // The help pane shows the nutrients or the ingredient pictures of the selected recipe
    // while one of those panes is open.
    void helpFollowsSelection();
    void checkMeasureSystem(int system);
    void previewLineSelected(int row);
    bool previewLineChosen() const;

    QTableWidget* m_grdIngredients;
    QTableWidget* m_grdProcedures;
    QTextBrowser* m_txtNotes;
    std::unique_ptr<RecipeListPreview> m_preview;
    bool m_ratingFilter = false;
    int m_measureSystem = 0;
    bool m_glossaryAvailable = false;
    // The ingredient or sub-recipe of the selected preview line; the line owns it.
    QPointer<QObject> m_lineIngredient;
    QPointer<QObject> m_lineRecipe;
    QMetaObject::Connection m_lineIngredientWatch;
    // The supplier a task was raised with.
    std::unique_ptr<QObject> m_taskSupplier;
};
