#pragma once

#include <QObject>
#include <QString>

class vbalGrid;
namespace kvcmctl1 {
class FlatButton;
}

namespace Panels {

class PanelControl;

// The grid of a record's lines in their order, as the editors show them: each row carries its
// line's key in the hidden "Key" column, a click selects the row under the mouse before the
// lines' menu opens, a double click edits the chosen line, and the buttons beside the grid run
// the line commands the subclass gives. An ordered grid also keeps an
// "Order" column: it numbers the rows 1 to n, moves a row by swapping its number with its
// neighbour's and sorts by the numbers, handing each line its new number. What a row shows
// and what the line commands do is the subclass's; nothing is stored here.
class OrderedLinesGrid : public QObject
{
    Q_OBJECT

public:
    // The grid and the buttons beside it; a grid without an order has no insert or moves.
    struct Controls
    {
        vbalGrid* grid = nullptr;
        kvcmctl1::FlatButton* add = nullptr;
        kvcmctl1::FlatButton* insert = nullptr;
        kvcmctl1::FlatButton* edit = nullptr;
        kvcmctl1::FlatButton* moveUp = nullptr;
        kvcmctl1::FlatButton* moveDown = nullptr;
        kvcmctl1::FlatButton* remove = nullptr;
        kvcmctl1::FlatButton* removeAll = nullptr;
    };

    // The grid draws nothing while one of these lives.
    class RedrawOff
    {
    public:
        explicit RedrawOff(vbalGrid* grid);
        ~RedrawOff();
        RedrawOff(const RedrawOff&) = delete;
        RedrawOff& operator=(const RedrawOff&) = delete;

    private:
        vbalGrid* m_grid;
    };

    // The line commands and the menu entries that follow them, by the grid's state.
    virtual void EnableCommands() = 0;

protected:
    // `popup` is the host menu's popup that a right click opens over the grid.
    OrderedLinesGrid(const Controls& controls, PanelControl& panel, const QString& popup);

    // The selection moved to `row` (0 for none).
    virtual void lineSelected(int row) = 0;
    virtual void addLine() = 0;
    virtual void insertLine() {}
    virtual void editSelectedLine() = 0;
    virtual void removeSelectedLines() = 0;
    virtual void removeAllLines() = 0;
    // A move changed the lines' order; an ordered grid's subclass marks its record changed.
    virtual void linesChanged() {}
    // An ordered grid's row `row` now stands at `order`; the subclass hands it to its line.
    virtual void lineNumbered(int row, int order);

    vbalGrid* grid() const { return m_controls.grid; }
    const Controls& controls() const { return m_controls; }
    PanelControl& panel() const { return m_panel; }
    int column(const char* key) const;

    // The hidden "Key" column, added after the columns the lines show.
    void addKeyColumn();
    // The hidden "Order" column, sorted as a number.
    void addOrderColumn();
    QString keyOfRow(int row) const;
    void writeKey(int row, const QString& key);
    // The line of row `row` among `lines` by its key; none for no such row.
    template <class Lines>
    auto lineOfRow(Lines* lines, int row) const -> decltype(lines->item(QString()))
    {
        return lines && row > 0 && row <= rowCount() ? lines->item(keyOfRow(row)) : nullptr;
    }
    int rowCount() const;
    // The first row (from 1) whose key is `key`, 0 when none.
    int rowOfKey(const QString& key) const;
    // The first row (from 1) whose cell of `key` reads exactly `text`, 0 when none.
    int rowWhere(const char* key, const QString& text) const;

    // The grid emptied and one row per line not marked for deletion, in the lines' order.
    template <class Lines, class Write> void fillRows(Lines* lines, Write writeRow)
    {
        const RedrawOff off(m_grid);
        clearRows();
        if (!lines)
            return;
        for (auto* line : *lines) {
            if (line && !line->ToDelete())
                writeRow(addRow(), *line);
        }
    }

    // The number a row's line carries; 0 for no row.
    int orderOf(int row) const;
    void writeOrder(int row, int order);
    // Every row numbered by where it stands.
    void renumber();
    // The rows by their numbers, the selection staying on its line.
    void sortByOrder();
    // Swaps the selected row's number with the one `by` rows away and sorts; numbered first,
    // so that numbers left stale by an add or a removal never block a move. False without a
    // selected row.
    bool moveSelected(int by);

    // Asks `question` (Yes or No) and answers whether the panel lives and the answer was Yes.
    bool confirmed(qint32 question) const;
    // The host menu's entry `key` on or off; nothing without a menu or the entry.
    void enableMenuEntry(const char* key, bool enabled) const;

private:
    void clearRows();
    int addRow();
    void mouseDown(int button, int x, int y);
    void connectButtons();
    // The selected row `by` rows up or down, its line numbered anew.
    void moveLine(int by);

    Controls m_controls;
    vbalGrid* m_grid;
    PanelControl& m_panel;
    QString m_popup;
};

} // namespace Panels
