#pragma once

#include "ListCommands.h"
#include "SidePane.h"

#include <QHash>
#include <QPointer>
#include <memory>

class QLabel;
class QLineEdit;
class Parameters;
class vbalGrid;
struct FavoriteKind;

namespace kvcmctl1 {
class FlatButton;
}
namespace TW3Lib {
class Search;
struct RowChange;
} // namespace TW3Lib

// The help pane's favourites: the favourite records of one kind (every ingredient for
// ingredients), narrowed by a text; an entry opens in its editor through a task, leaves the
// favourites, or goes to the panel shown beside the pane (the Callback), which takes it
// through its FavoritesAddStarted, FavoritesItemAdded and FavoritesAddEnded.
class Favorites : public Panels::SidePane
{
    Q_OBJECT
    Q_PROPERTY(QObject* Callback READ Callback WRITE setCallback)

public:
    explicit Favorites(QWidget* parent = nullptr);
    ~Favorites() override;

    QObject* Callback() const { return m_callback.data(); }
    // Nothing given takes the main window's active panel.
    void setCallback(QObject* callback);
    int currentKind() const { return m_kind; }
    vbalGrid* grid() const { return m_grdFavorites; }
    QLineEdit* filterBox() const { return m_txtFilter; }

    Q_INVOKABLE void Refresh(int ItemType);
    Q_INVOKABLE void ButtonClick(QObject* button);
    // -1 opens the record of the selected row.
    Q_INVOKABLE void GotoItem(int ItemType, qint32 ItemID);

Q_SIGNALS:
    void Task(const QString& TaskName, ::Parameters* Parameters);
    void Form(const QString& FormName, ::Parameters* Parameters, bool* Cancel,
              QVariant* RecordMode);
    void Help(const QString& HelpFile, qint32 ContextID, QObject* UserObject,
              const QString& PanelName);
    void Stat(const QString& Description, qint16 Icon);
    void Tool(const QString& ItemKey);

protected:
    bool createContent() override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void declareCommands();
    void startFavoritesSearch(const FavoriteKind& kind);
    void searchStarted(const FavoriteKind& kind, qint32 rows);
    void rowFound(TW3Lib::Search* search, qint32 position);
    void searchEnded();
    void loadIngredientList();
    // The list follows what any window saves of its kind: read again at once while shown,
    // else when it shows next; the filter and the selected entry stay.
    void followChanges();
    void changesCommitted(const QList<TW3Lib::RowChange>& changes);
    void reloadKind();
    void showLoading();
    void setTitleText(int textId);
    void applyFilter();
    void showAllRows();
    void filterEntered();
    void showPopup(int x, int y);
    void rowDoubleClicked(int row);
    void addFavoritesToPanel(int kind, bool allRows);
    // False when the callback takes no favourites (it lacks the members, or is gone).
    bool callAddStarted(int kind, bool* cancel);
    void callCallback(const char* member, int kind, qint32 id = 0);
    void removeFavorite();
    QObject* selectedRecord(const FavoriteKind& kind) const;
    QObject* mainWindow() const;

    QLabel* m_lblTitle;
    QLineEdit* m_txtFilter;
    kvcmctl1::FlatButton* m_cmdSearch;
    kvcmctl1::FlatButton* m_cmdClear;
    vbalGrid* m_grdFavorites;
    Parameters* m_parameters;
    Panels::ListCommands m_commands;
    QPointer<QObject> m_callback;
    bool m_hasCallback = false;
    bool m_busy = false; // the busy pointer of a load is shown
    bool m_following = false;
    bool m_stale = false;
    bool m_reloadQueued = false;
    bool m_filtered = false; // Search narrowed the rows; Clear shows them all again
    int m_kind = 0;
    QHash<int, std::shared_ptr<TW3Lib::Search>> m_searches;
};
