#pragma once

#include <ListPanel.h>

#include <QPointer>
#include <memory>

class Animation;
class CommandBarButtons;
class QCheckBox;
class RecipeListPreview;
class ScrollBox;
class QLabel;
class QTabWidget;
class QTableWidget;
class QTextBrowser;
class vbalExplorerBarCtl;
class vbalImageList;
namespace kvcmctl1 {
class FlatButton;
class Hyperlink;
} // namespace kvcmctl1
namespace TW3Lib {
class Recipe;
}
namespace Panels {
class ListChrome;
}

// The recipe list: one list of recipes at a time (a fixed filter, a saved search, or what the
// find, random and duplicate commands found), with a task column, the view line, a quick-find
// strip and a details pane of the selected recipe. The rows, their order and the quick find
// come from the list panel base; this class chooses the statement, the views and commands.
class RecipeList : public Panels::ListPanel
{
    Q_OBJECT
    Q_PROPERTY(int DataType READ DataType)
    Q_PROPERTY(QObject* ActiveObject READ ActiveObject)
    Q_PROPERTY(QObject* ActiveListItem READ ActiveListItem)
    Q_PROPERTY(bool IsExportable READ IsExportable)
    Q_PROPERTY(QString CallStack READ CallStack)

public:
    explicit RecipeList(QWidget* parent = nullptr);
    ~RecipeList() override;

    int DataType() const { return 1; }
    QObject* ActiveObject() const;
    QObject* ActiveListItem() const;
    bool IsExportable() const { return true; }
    QString CallStack() const { return QString(); }

    Q_INVOKABLE void Resize() override;
    Q_INVOKABLE void ShowQuickFind(bool showHelp = false) override;

    Q_INVOKABLE void SetView(const QString& view);
    Q_INVOKABLE void ToggleRatingFilter();
    Q_INVOKABLE void UpdateViewCaption();

    // The commands of the menus and the task column.
    void NewRecipe(int kind);
    void GoTo();
    void Delete();
    void CookRecipe();
    void RenameRecipe();
    // Puts the selected recipe on the clipboard as XML (1), common text (2) or a web page (3).
    void CopyToClipboard(int format);
    void ShowFindDialog();
    void ShowDuplicates();
    void FindRandomRecipes();
    void StartRecipeCapture();
    void SetMeasureSystem(int system);
    void ShowDetails(bool shown);
    // The commands on the selected line of the preview.
    void OpenPreviewLine();
    void ViewSubRecipeIngredients();
    void GoToIngredientSupplier();
    void AddPreviewIngredientToCabinet();
    void AddPreviewIngredientToSupplier();

    QString show() const { return m_show; }
    bool ratingFilter() const { return m_ratingFilter; }
    TW3Lib::Recipe* selectedRecipe() const { return m_recipe.get(); }
    QTabWidget* detailsTabs() const { return m_tabDetails; }
    QCheckBox* detailsBox() const { return m_chkDetails; }
    QTableWidget* previewIngredients() const { return m_grdIngredients; }
    QTableWidget* previewProcedures() const { return m_grdProcedures; }
    QTextBrowser* previewNotes() const { return m_txtNotes; }
    ScrollBox* previewPicture() const { return m_picture; }
    QLabel* previewPictureLabel() const { return m_lblPicture; }
    RecipeListPreview& preview() const { return *m_preview; }
    vbalExplorerBarCtl* taskPane() const;
    kvcmctl1::Hyperlink* titleLink() const;
    Animation* progress() const;
    kvcmctl1::FlatButton* goToButton() const { return m_cmdGoTo; }
    kvcmctl1::FlatButton* deleteButton() const { return m_cmdDelete; }

protected:
    void loadSettings() override;
    void saveSettings() override;
    // A search of the list or of a saved query starts: the preview and the grid empty, the
    // busy pointer and the progress clip show; its end takes them off again.
    void searchStarting() override;
    void searchStopped() override;
    void filterChanging() override { clearDetails(); }
    void viewChanged() override { UpdateViewCaption(); }
    void createContent() override;
    void disposeContent() override;
    QString rowFilter() const override;
    void listEnded() override;
    void rowAdded(qint32 id) override;
    void rowChanged(qint32 id) override;
    void rowRemoved(qint32 id) override;
    void selectionChanged(int row) override;
    void rowActivated(int row) override;
    std::array<qint32, 3> defaultScheme() const override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void declareCommands();
    // The exported file's text onto the clipboard, or the export's error.
    void putExportOnClipboard(QObject& exporter, const QString& folder);
    // The controls at their design places, and how they follow the panel's size.
    void buildFrame();
    void buildTasks();
    void layOut();
    // The grid's top: under the quick-find strip while it shows, else its design place.
    void placeGrid();
    void showTitleMenu();
    void runWizard(const QString& className);
    // The ingredient of the selected preview line changed: its row shows it anew.
    void previewIngredientChanged();
    void watchLineIngredient(QObject* ingredient);
    // Lets go of the previewed recipe; another window may still be in one of its calls.
    void releaseRecipe();
    void addGridIcons();
    void loadRecipe(qint32 id);
    void enableCommands();
    void enableLineCommands(CommandBarButtons& buttons);
    // The help pane shows the nutrients or the ingredient pictures of the selected recipe
    // while one of those panes is open.
    void helpFollowsSelection();
    void checkMeasureSystem(int system);
    // The view menu offers the last search only when there is one, and shows the details
    // switch as it is.
    void prepareViewMenu();
    void showViewMenu();
    void previewLineSelected(int row);
    bool previewLineChosen() const;
    void clearDetails();
    void fillDetails();
    void pictureChanged();
    void clearPicture();
    bool needsRecipe() const;
    // Raises a dialog through the host; true when it was not cancelled.
    bool raiseForm(const QString& name, const QVariant& recordMode);

    Panels::ListChrome* m_chrome;
    QCheckBox* m_chkDetails;
    QTabWidget* m_tabDetails;
    QTableWidget* m_grdIngredients;
    QTableWidget* m_grdProcedures;
    QTextBrowser* m_txtNotes;
    ScrollBox* m_picture;
    QLabel* m_lblPicture;
    kvcmctl1::FlatButton* m_cmdGoTo;
    kvcmctl1::FlatButton* m_cmdNew;
    kvcmctl1::FlatButton* m_cmdDelete;
    QString m_show = QStringLiteral("Details");
    bool m_ratingFilter = false;
    std::unique_ptr<TW3Lib::Recipe> m_recipe;
    std::unique_ptr<RecipeListPreview> m_preview;
    // The row last previewed with the details shown; -1 after a refresh or a hidden preview.
    int m_lastPreviewRow = -1;
    int m_measureSystem = 0;
    bool m_glossaryAvailable = false;
    bool m_importExportAvailable = false;
    // The ingredient or sub-recipe of the selected preview line; the line owns it.
    QPointer<QObject> m_lineIngredient;
    QPointer<QObject> m_lineRecipe;
    QMetaObject::Connection m_lineIngredientWatch;
    // The supplier a task was raised with.
    std::unique_ptr<QObject> m_taskSupplier;
};
