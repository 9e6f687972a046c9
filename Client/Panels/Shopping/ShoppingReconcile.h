#pragma once

#include "ShoppingReconcileLines.h"

#include <DetailsChrome.h>
#include <ListCommands.h>
#include <PanelControl.h>
#include <ShoppingList.h>
#include <ShoppingListIngredient.h>

#include <QPointer>
#include <memory>

class ExplorerBarItem;
class QCheckBox;
class QLabel;
class QPainter;
class vbalGrid;
class vbalImageList;
namespace kvcmctl1 {
class FlatButton;
class Hyperlink;
} // namespace kvcmctl1

namespace pnlShopping {

class ReconcileForm;

// Books what was bought for one shopping list into the pantry: one row per line with a tick
// for what was bought, booked one line at a time (as planned, in the entry form under the grid
// or in the advanced dialog) or all ticked lines at once. A line booked for the list's current
// occurrence shows booked whenever the list is shown again, and is not booked a second time.
class ShoppingReconcile : public Panels::PanelControl
{
    Q_OBJECT
    Q_PROPERTY(int DataType READ DataType)
    Q_PROPERTY(QObject* ActiveObject READ ActiveObject)
    Q_PROPERTY(bool IsExportable READ IsExportable)

public:
    explicit ShoppingReconcile(QWidget* parent = nullptr);
    ~ShoppingReconcile() override;

    int DataType() const { return 32; }
    QObject* ActiveObject() const;
    bool IsExportable() const { return true; }

    // Shows the list of a first parameter named "ShoppingList"; anything else shows none.
    Q_INVOKABLE void Refresh(Parameters* parameters = nullptr) override;
    Q_INVOKABLE void ButtonClick(CommandBarButton* button) override;
    Q_INVOKABLE void Resize() override;

    void OpenList();
    void DeleteList();
    void EditLine(int row, int column);
    void SelectLine(int row);
    // 0 when the row's line was booked (or there is no row), else the failed booking's status.
    qint32 ReconcileLine(int row, bool refilter);
    void ReconcileTicked();
    void ShowIngredient();
    void ShowSupplier(const QString& task);
    void UpdateCommands();

    TW3Lib::ShoppingList* shoppingList() const { return m_list.data(); }
    ShoppingReconcileLines& lines() { return m_lines; }
    vbalGrid* grid() const { return m_grdIngredients; }
    ReconcileForm* entry() const { return m_recForm; }
    QCheckBox* formCheck() const { return m_chkForm; }
    kvcmctl1::FlatButton* reconcileButton() const { return m_cmdReconcile; }
    QLabel* totalLabel() const { return m_lblTotal; }
    kvcmctl1::Hyperlink* titleLink() const { return m_chrome.lnkTitle; }

protected:
    void createContent() override;
    void disposeContent() override;
    std::array<qint32, 3> defaultScheme() const override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectControls();
    void buildTaskPane();
    void makeIcons();
    void watchKeys();
    void arrangeControls();
    void loadSettings();
    void saveSettings();
    void checkMenu();
    void formToggled();
    void taskItemClicked(ExplorerBarItem* item);
    void declareCommands();
    void declareSortCommands(const QString& sort);
    void declareViewCommands(const QString& view);
    void showPopupBelow(const QString& menu, QWidget* below);
    void keepFocus();
    void gridPressed(int button, int x, int y);
    void drawTotalRule(QPainter* painter);
    void entryConfirmed();
    void entryBooked(qint32 result);
    void clearShown();
    void bindList(TW3Lib::ShoppingList* list);
    TW3Lib::ShoppingListIngredient* lineOfRow(int row) const;
    bool handleKey(int key);

    Panels::DetailsChrome m_chrome;
    Panels::ListCommands m_commands;
    kvcmctl1::Hyperlink* m_lnkView;
    QCheckBox* m_chkForm;
    vbalGrid* m_grdIngredients;
    QWidget* m_pbxTotals;
    QLabel* m_lblTotal;
    ReconcileForm* m_recForm;
    kvcmctl1::FlatButton* m_cmdOK;
    kvcmctl1::FlatButton* m_cmdReconcile;
    ShoppingReconcileLines m_lines;
    vbalImageList* m_icons = nullptr;
    QPointer<TW3Lib::ShoppingList> m_list;
    std::unique_ptr<TW3Lib::ShoppingList> m_ownList;
    QPointer<TW3Lib::ShoppingListIngredient> m_line;
    bool m_customMeasures = true;
    bool m_formEditing = false;
    int m_formRow = 0;
};

} // namespace pnlShopping
