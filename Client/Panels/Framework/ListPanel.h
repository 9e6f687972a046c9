#pragma once

#include "ListChrome.h"
#include "ListClipboard.h"
#include "ListColumn.h"
#include "ListCommands.h"
#include "ListNavigator.h"
#include "ListPreviewPane.h"
#include "ListSettings.h"
#include "PanelControl.h"

#include <QPointer>
#include <QVariantList>
#include <functional>
#include <memory>
#include <vector>

class Animation;
class EmptyGrid;
class QCheckBox;
class QLabel;
class QTabWidget;
class QTableView;
class QTimer;
class ScrollBox;
class vbalExplorerBarCtl;
namespace kvcmctl1 {
class FlatButton;
class Hyperlink;
class QuickFind;
} // namespace kvcmctl1
class vbalImageList;
namespace TW3Lib {
class Results;
class Search;
} // namespace TW3Lib

namespace Panels {

class ResultsModel;

// The base of every list panel: a grid bound to the Results of the panel's list search,
// following its ItemAdd, ItemChange and ItemRemove events, with columns declared in a table,
// a quick-find strip, a saved-search menu, sorting and kept column settings. A list panel
// declares what it lists (Declaration): its columns, its fixed filters and saved searches
// (Refresh follows them), its kept settings and its commands by menu key; the rows, their
// order, the quick find, the navigation and the settings are handled here.
class ListPanel : public PanelControl
{
    Q_OBJECT
    Q_PROPERTY(bool HasQuickFind READ HasQuickFind)
    Q_PROPERTY(QObject* ActiveObject READ ActiveObject)
    Q_PROPERTY(QObject* ActiveListItem READ ActiveListItem)
    friend class ListNavigator;

public:
    // The views of a list: the widths of a view's columns (by key) for a grid so wide, empty
    // for a name that is no view; the menu whose "<menu>_<view>" entries show them and whose
    // "_Show" entry turns the preview over.
    struct Views
    {
        std::vector<std::pair<QString, int>> (*widths)(const QString& view,
                                                       int gridWidth) = nullptr;
        QStringList names;
        QString fallback;
        QString menu;
    };

    struct Declaration
    {
        // The panel's name: its settings key, quick-find list and menu file ("RecipeList").
        QString name;
        // The settings folder under "Panels" when it is not the library's ("Ingredients").
        QString settingsGroup;
        std::vector<ListColumn> columns;
        QString defaultSortBy;  // a column key
        qint32 emptyTextId = 0; // the notice of an empty list
        QString rowMenu;        // the host menu bar shown on a right click of a row
        // What Refresh shows; without a tool name the panel refreshes itself.
        ListNavigation navigation;
        // The panel's own kept values (the filters' values are declared by the kit).
        std::vector<ListSetting> settings;
        // The menu whose entries "<menu>_<column key>", "_Asc" and "_Desc" sort the list.
        QString sortMenu;
        qint32 commandSound = 0; // played at every command, 0 for none
        // The business item a row stands for (an item type of Application.GetItem), read anew
        // at every selection; 0 for none. A command that needs one tells `noSelectionText`.
        qint32 itemType = 0;
        qint32 noSelectionText = 0;
        // The pictures of the rows' icons, by the icon numbers of the columns.
        std::vector<qint32> iconPictures;
        // The kit's frame round the list (ListChrome), made when a title is declared: its
        // title menu, the help shown with the panel and the help of the quick-find strip.
        qint32 titleId = 0;
        QString titleMenu;
        qint32 helpContext = 0;
        qint32 quickFindHelpContext = 0;
        // The menu file named as the panel is loaded into the host's menu.
        bool menuFile = false;
        Views views;
        ListPreview preview;
        ListClipboardExport clipboard;
        // A dialog the host did not answer counts as cancelled (see raiseForm).
        bool unansweredFormsCancel = false;
    };

    ListPanel(LibraryContext& library, Declaration declaration, QWidget* parent = nullptr);
    ~ListPanel() override;

    bool HasQuickFind() const { return true; }
    // Follows the navigation declared: the parameters choose the list shown.
    Q_INVOKABLE void Refresh(Parameters* parameters = nullptr) override;
    // Runs the command of the button's key from the commands table.
    Q_INVOKABLE void ButtonClick(CommandBarButton* button) override;
    // Shows a fixed filter, a saved search (by id or name) or the last search ("All").
    Q_INVOKABLE void SetFilter(const QString& filter, const QString& caption, bool force);
    Q_INVOKABLE bool RunSavedQuery(const QString& idOrName);
    Q_INVOKABLE void FillSavedSearchesMenu();
    // Sorts the rows by a column key in an order ("Asc", "Desc"; the current one when empty).
    void SortList(const QString& by, const QString& order = QString());
    QString filter() const;
    QString filterTag() const;
    QString currentSql() const;
    ListCommands& commands() { return m_commands; }
    ListSettings& settings() { return m_settings; }
    ListNavigator* navigator() const { return m_navigator; }
    // Shows or hides the quick-find strip and keeps the choice; with the kit's frame the grid
    // follows the strip.
    Q_INVOKABLE virtual void ShowQuickFind(bool showHelp = false);
    // With the kit's frame: the panel takes its host's width and lays itself out.
    Q_INVOKABLE void Resize() override;
    // Shows a declared view (its column widths) and keeps it; the view line names it.
    Q_INVOKABLE void SetView(const QString& view);
    // The view line: the filter, the view and the sort, cut to its room.
    Q_INVOKABLE void UpdateViewCaption();
    QString view() const { return m_view; }
    // Shows or hides the preview area and keeps the choice.
    void ShowDetails(bool shown);
    // Copies the selected row to the clipboard in a format of the export wizard.
    void CopyToClipboard(int format);
    // Runs an optional wizard on the database; the list shows its filter again after.
    void runWizard(const QString& className);
    // The grid, and the selected row's item while a row is selected.
    QObject* ActiveObject() const;
    QObject* ActiveListItem() const;
    // The item of the selected row (see Declaration::itemType); nullptr when none.
    QObject* selectedItem() const { return m_item.get(); }
    // The icons of the library's pictures; a missing picture leaves its icon empty.
    QList<QIcon> loadIcons(const std::vector<qint32>& pictures) const;

    // Runs a statement (with its bound values) and shows its rows; the previous search is
    // let go once its own events have returned. A list longer than a screen shows its first
    // screen at once and its whole rows once that screen is drawn (at once when the grid is
    // not shown); a list that was short when last read whole is read whole at once.
    void runListSearch(const QString& statement, const QVariantList& values = {});
    // Shows rows the panel does not own, one of the application's shared lists: the list
    // follows their changes, and orders and narrows its own copy of them, never the shared
    // list. A search of the panel's own is let go.
    void showList(TW3Lib::Results* rows);
    // Leaves no row chosen, on screen too, and none is chosen again when the rows change.
    void clearSelectedRow();
    // Orders the rows by a column key, "Asc" or "Desc"; an empty key or order does nothing.
    void sortList(const QString& by, const QString& order);
    // Shows only the rows whose column (by index) contains the text, ignoring case; an empty
    // text shows every row again.
    void findRows(const QString& lookFor, int column);
    // Whether a quick find narrows the rows.
    bool quickFindActive() const { return !m_lookFor.isEmpty(); }
    // Re-applies the order and the narrowing (after the panel's own filter changed).
    void rearrange();

    QString sortBy() const { return m_sortBy; }
    QString sortOrder() const { return m_sortOrder; }
    const Declaration& declaration() const { return m_declaration; }
    // AppKey\Panels\<library group>\<list name>, whatever name the host gave the widget.
    QString listKey() const;
    ResultsModel* model() const { return m_model; }
    QTableView* grid() const { return m_grid; }
    kvcmctl1::QuickFind* quickFind() const { return m_quickFind; }
    kvcmctl1::Hyperlink* viewLine() const { return m_viewLine; }
    EmptyGrid* emptyNotice() const { return m_empty; }
    // The area holding the view line, the quick-find strip and the grid, for the panel's
    // layout.
    QWidget* listArea() const { return m_listArea; }
    // For a panel that places the view line, the strip and the grid itself: they leave the
    // list area's layout for the panel, keeping their visibility; the area is hidden.
    void releaseListArea();
    TW3Lib::Search* listSearch() const;
    TW3Lib::Results* results() const;
    // The id of the selected row, 0 when none; selects the row of an id (false when absent).
    qint32 selectedId() const;
    bool selectId(qint32 id);

    // Column widths by key, as kept in the settings; applies and keeps them.
    void setColumnWidths(const QList<QPair<QString, int>>& widths);

    // Rebuilds the entries "<prefix>0".."<prefix>n" of the host menu from rows "ID", "Name":
    // entry 0 is the menu file's, the others are added to the bar `barKey`. Every entry
    // added before is removed first. Without rows entry 0 shows `emptyCaption`, disabled.
    void fillSavedSearchesMenu(const QString& prefix, const QString& barKey, TW3Lib::Results* rows,
                               const QString& emptyCaption);
    // False while a long list shows its first screen and the rest is still to be read.
    Q_INVOKABLE bool listWhole() const { return !m_firstScreenOnly; }

    // The kit's frame and preview area; nullptr where the panel declares none.
    ListChrome* chrome() const { return m_chrome; }
    ListPreviewPane* previewPane() const { return m_previewPane; }
    vbalExplorerBarCtl* taskPane() const;
    kvcmctl1::Hyperlink* titleLink() const;
    Animation* progress() const;
    QCheckBox* detailsBox() const;
    QTabWidget* detailsTabs() const;
    ScrollBox* previewPicture() const;
    QLabel* previewPictureLabel() const;
    kvcmctl1::FlatButton* goToButton() const;
    kvcmctl1::FlatButton* deleteButton() const;

Q_SIGNALS:
    // The list search ended and its rows are shown.
    void listFilled();

protected:
    // A command that shows a filter, with the button's caption in the view line.
    void addFilterCommand(const QString& key, const QString& filter);
    // The kept values: the declared ones, the filter's, the sort, quick find and widths.
    virtual void loadSettings();
    virtual void saveSettings();
    // A search of the list starts and ends (for a busy display); the filter is about to
    // change; what the view line names changed (filter, sort, view).
    // With the kit's frame a search shows busy and empties the preview.
    virtual void searchStarting();
    virtual void searchStopped();
    // With an item declared, a new filter empties the preview; with the kit's frame the view
    // line follows the view.
    virtual void filterChanging();
    virtual void viewChanged();
    // Shows a help context of the panel's library in the help pane.
    void raiseHelp(qint32 context);
    // Whether the parameters' "ForceRefresh" asks for a search of a list that has rows.
    static bool forceRefresh(Parameters* parameters);
    void createContent() override;
    void disposeContent() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // With the kit's frame: the chrome, the preview area and the view follow the panel's size;
    // then listLaidOut places what the panel holds of its own round them.
    void layOut();
    virtual void listLaidOut() {}
    // The grid's top follows the quick-find strip.
    void placeGrid();
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Escape that no control of the panel took ends the panel's work.
    void keyPressEvent(QKeyEvent* event) override;
    // Hooks of the kit's content, in its order: the panel's own controls (after the
    // translation and the icons), then its task pane.
    virtual void contentCreating() {}
    virtual std::vector<ListTaskBar> taskBars() { return {}; }
    // The selected row's item: read anew (0 lets it go), and let go once the calls that may
    // still be in it returned; a command that needs one tells the declared text without.
    void loadItem(qint32 id);
    void previewAfresh();
    void releaseItem();
    bool needsSelection();
    void followCurrentRow();
    // The commands follow the selection (the kit's buttons and clipboard entries).
    virtual void enableCommands();
    // A new item was selected (before the commands follow and the preview fills).
    virtual void itemSelected() {}
    // The preview area: emptied (the picture; a panel empties its tabs too), filled for the
    // selected item while it shows, and both together.
    virtual void clearPreview();
    virtual void fillPreview() {}
    void refreshPreview();
    // The preview's box as kept; applied only when stored and different from the box.
    void restorePreview();
    // After a delete of the row `deletedRow` (from 0), counted from 1 as the list shows them:
    // the row of the same number when the list still has that many rows, else the one before;
    // none (as clearSelectedRow leaves it) when no row is left or the first went.
    void chooseRowAfterDelete(int deletedRow);
    // Narrowing the panel adds to the quick find (criteria on result columns), "" for none.
    virtual QString rowFilter() const { return QString(); }
    // After every list search; the rows are bound and ordered.
    virtual void listEnded() {}
    // Live changes of the shown Results, after the order was re-applied.
    virtual void rowAdded(qint32 id);
    virtual void rowChanged(qint32 id);
    virtual void rowRemoved(qint32 id);
    // The selection moved (0-based row, -1 for none). With an item declared, the item follows:
    // read anew for a new row, kept when it only moved, and previewed while the preview shows.
    virtual void selectionChanged(int row);
    virtual void rowActivated(int row) { Q_UNUSED(row); }
    // Keeps and reads the list settings (sort, quick find, widths) under listKey().
    void loadListSettings();
    void saveListSettings();
    // A sort writes its settings once the rows it ordered are drawn: the hive is written whole
    // and synced, which the command need not wait for. Written at the latest when the panel goes.
    void saveListSettingsSoon();
    // One value under listKey(); a value is written only when it changed.
    QString readListSetting(const QString& name) const;
    void writeListSetting(const QString& name, const QString& value) const;
    void setQuickFindShown(bool shown) { m_quickFindShown = shown; }
    // The columns' header pictures, taken from the main window's 16-pixel image list by their
    // keys; a key the list does not hold shows none.
    void showHeaderIcons(const vbalImageList* icons);
    bool quickFindShown() const { return m_quickFindShown; }

private:
    void buildFrame();
    void createFrameContent();
    void declareViewCommands();
    void prepareViewMenu();
    void showViewMenu();
    // The right edge the view line is cut at.
    int viewLineLimit() const;
    qint32 itemId() const;
    void buildGrid();
    void buildQuickFind();
    // The sort commands, the navigation and its kept values, as declared.
    void buildNavigation();
    // Runs a statement as the list's search; the search, nullptr when it could not run or
    // another one replaced it from its own events. A statement that reads a part of another
    // (`partOf`) follows the changes of what the other reads.
    TW3Lib::Search* startSearch(const QString& statement, const QVariantList& values,
                                const QString& partOf = QString());
    void searchEnded(TW3Lib::Search* search);
    // The rest of a long list, read once after its first screen (nothing when none waits).
    void readWholeList();
    // Reads a list whole, keeping whether it is short (see m_shortStatement).
    void startWholeSearch(const QString& statement, const QVariantList& values);
    // Rows that fill the grid's height, at least 50.
    int screenRows() const;
    QString sortText() const;
    QString quickFindFilter() const;
    void updateEmptyNotice();
    // The last column takes the width the others leave in the grid as it is now.
    void stretchLastColumn();
    // Columns that would cut their rows' text take room the others do not need.
    void fitColumns();
    void columnResized(int column, int width);

    Declaration m_declaration;
    ListChrome* m_chrome = nullptr;
    ListPreviewPane* m_previewPane = nullptr;
    QString m_view;
    // The item of the selected row, and the row last previewed with the preview shown (-1
    // after a refresh or while the preview is hidden).
    std::unique_ptr<QObject> m_item;
    int m_lastPreviewRow = -1;
    // The export wizard that copies rows to the clipboard is installed.
    bool m_clipboardAvailable = false;
    ListCommands m_commands;
    ListSettings m_settings;
    ListNavigator* m_navigator = nullptr;
    QWidget* m_listArea;
    kvcmctl1::Hyperlink* m_viewLine;
    kvcmctl1::QuickFind* m_quickFind;
    QTableView* m_grid;
    EmptyGrid* m_empty;
    ResultsModel* m_model;
    QPointer<TW3Lib::Search> m_search;
    bool m_firstScreenOnly = false;
    std::function<void()> m_readWhole; // the read of the rest, while it waits
    // The statement (and its values) last read whole when it gave a short list: read again, it
    // is read whole at once, since its first screen's own statement would cost more than the
    // wait it spares.
    QString m_shortStatement;
    QVariantList m_shortValues;
    QString m_sortBy;
    QString m_sortOrder = QStringLiteral("Asc");
    QString m_lookFor;
    int m_lookIn = -1;
    bool m_quickFindShown = false;
    bool m_applyingWidths = false;
    QTimer* m_listSettingsDue = nullptr;
    int m_savedSearchEntries = 0;
    // The row chosen last, by id: a reset of the rows (a change in the Results) loses the
    // grid's selection, which comes back to this id when it is shown again.
    qint32 m_selectedId = 0;
};

} // namespace Panels
