#pragma once

#include "DialogFrame.h"

#include <QPointer>

class QLabel;
class vbalGrid;
class vbalImageList;

namespace TW3Lib {
class ShoppingList;
}

namespace pnlShopping {

// Books a whole shopping list into the pantry at once: one row per line that is valid and has
// a cost, ticked unless it was booked for the list's current occurrence already. OK books each
// ticked line as the list plans it, purchased today, goes on past a line that fails, tells how
// many were booked and which failed, and answers not cancelled with the caller's bag emptied.
class frmReconcileQuick : public Panels::DialogFrame
{
    Q_OBJECT
    Q_PROPERTY(bool IsCacheable READ IsCacheable)

public:
    // The states of a row's check cell, in the order of the check icons.
    enum Mark { Unticked = 1, Ticked = 2, Booked = 3, Failed = 4 };

    explicit frmReconcileQuick(QWidget* parent = nullptr);
    ~frmReconcileQuick() override;

    bool IsCacheable() const { return false; }
    vbalGrid* grid() const { return m_grid; }
    int markOf(int row) const;
    // A click on the row's check cell.
    void toggle(int row);

protected:
    void readInputs() override;
    void storeValues() override;
    void paintEvent(QPaintEvent* event) override;

private:
    void loadIcons();
    void addColumns();
    void fillRows();
    void fitCapacity();
    void setMark(int row, int mark);
    void gridPressed(int button, int shift, int x, int y, bool* doDefault);
    void followSelection(int row);
    void drawHeader(QPainter* painter);
    void drawTotalRule(QPainter* painter);
    void tellWhatWasBooked(int booked, const QStringList& failed);

    QLabel* m_lblTitle;
    vbalGrid* m_grid;
    vbalImageList* m_icons;
    QPointer<TW3Lib::ShoppingList> m_list;
};

} // namespace pnlShopping
