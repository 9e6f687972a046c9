#pragma once

#include "GridCell.h"
#include "Variant.h"

#include <QAbstractScrollArea>
#include <QFont>
#include <QPixmap>
#include <QPointer>
#include <QVariant>
#include <QVector>
#include <optional>

class GridSortObject;
class QHelpEvent;
class IGridCellOwnerDraw;
class IGridImageSource;

// The grid the list panels place: keyed columns, rows of cells with text, text format flags,
// icons, colours, fonts and item data, heading rows built by grouping columns, single or
// multiple selection by cell or by row, sorting, a redraw switch, in-place edit requests and
// owner drawing. Rows and columns count from 1; a column is addressed by its key (a text) or
// its position (a number). An unknown key raises KvError 5, a position out of range 9.
class vbalGrid : public QAbstractScrollArea
{
    Q_OBJECT
    Q_CLASSINFO("TypeName", "vbalGrid")
    Q_PROPERTY(bool Redraw READ Redraw WRITE setRedraw)
    Q_PROPERTY(int Rows READ Rows WRITE setRows)
    Q_PROPERTY(int ColumnCount READ ColumnCount)
    Q_PROPERTY(int SelectedRow READ SelectedRow WRITE setSelectedRow)
    Q_PROPERTY(int SelectedCol READ SelectedCol WRITE setSelectedCol)
    Q_PROPERTY(int SelectionCount READ SelectionCount)
    Q_PROPERTY(int DefaultRowHeight READ DefaultRowHeight WRITE setDefaultRowHeight)
    Q_PROPERTY(int ScaleMode READ ScaleMode WRITE setScaleMode)
    Q_PROPERTY(bool EmptyState READ EmptyState WRITE setEmptyState)

public:
    // Coordinate units of ScaleMode, ScaleX and ScaleY, as the host forms number them.
    enum ScaleUnit {
        Twips = 1,
        Points = 2,
        Pixels = 3,
        Inches = 5,
        Millimeters = 6,
        Centimeters = 7
    };
    enum GroupState { Collapsed = 0, Expanded = 1 };

    explicit vbalGrid(QWidget* parent = nullptr);
    ~vbalGrid() override;

    // Drawing and clearing. While Redraw is False the grid keeps its last picture on screen.
    bool Redraw() const { return m_redraw; }
    void setRedraw(bool redraw);
    Q_INVOKABLE void Clear(bool withColumns = false);
    Q_INVOKABLE void Refresh();

    // Columns. AddColumn's width -1 fits the header text; beforeKey empty appends.
    Q_INVOKABLE void AddColumn(const QString& key, const QString& header = QString(),
                               int headerAlign = 0, int iconIndex = -1, int width = -1,
                               bool visible = true, bool fixedWidth = false,
                               const QString& beforeKey = QString(), bool includeInSelect = true,
                               const QString& formatString = QString(), bool rowTextColumn = false,
                               int sortType = 0);
    Q_INVOKABLE int ColumnIndex(const QString& key) const;
    Q_INVOKABLE QString ColumnKey(const QVariant& column) const;
    int ColumnCount() const { return m_columns.size(); }
    Q_INVOKABLE bool ColumnVisible(const QVariant& column) const;
    Q_INVOKABLE void setColumnVisible(const QVariant& column, bool visible);
    Q_INVOKABLE QString ColumnHeader(const QVariant& column) const;
    Q_INVOKABLE void setColumnHeader(const QVariant& column, const QString& header);
    Q_INVOKABLE int ColumnWidth(const QVariant& column) const;
    Q_INVOKABLE void setColumnWidth(const QVariant& column, int width);
    Q_INVOKABLE int ColumnAlign(const QVariant& column) const;
    Q_INVOKABLE void setColumnAlign(const QVariant& column, int headerAlign);
    Q_INVOKABLE int ColumnSortOrder(const QVariant& column) const;
    Q_INVOKABLE void setColumnSortOrder(const QVariant& column, int order);
    Q_INVOKABLE int ColumnSortType(const QVariant& column) const;
    Q_INVOKABLE void setColumnSortType(const QVariant& column, int sortType);
    Q_INVOKABLE QString ColumnFormatString(const QVariant& column) const;
    Q_INVOKABLE bool ColumnIsGrouped(const QVariant& column) const;
    // Grouping by a column builds heading rows for its values (levels in the order the
    // columns were grouped); ungrouping the last column removes every heading row. The rows
    // of a group follow the sort object's keys, or without keys the first other column that
    // has a sort type.
    Q_INVOKABLE void setColumnIsGrouped(const QVariant& column, bool grouped);
    // Fits the column to its widest text (header included).
    Q_INVOKABLE void AutoWidthColumn(const QVariant& column);
    // Columns that would cut their text take the room other columns of text have beyond their
    // widest text; fixed, hidden and icon columns keep their widths, and so does the sum.
    Q_INVOKABLE void FitColumnsToText();
    // Lays the columns out again after their widths changed.
    Q_INVOKABLE void LayoutColumns();

    // Rows.
    int Rows() const { return m_rows.size(); }
    void setRows(int rows);
    // Adds an empty row at the end, or before `beforeRow`; returns its number.
    Q_INVOKABLE int AddRow(int beforeRow = 0);
    Q_INVOKABLE void RemoveRow(int row);
    Q_INVOKABLE bool RowVisible(int row) const;
    Q_INVOKABLE void setRowVisible(int row, bool visible);
    Q_INVOKABLE int RowHeight(int row) const;
    Q_INVOKABLE void setRowHeight(int row, int height);
    int DefaultRowHeight() const { return m_defaultRowHeight; }
    void setDefaultRowHeight(int height);
    // Fits the row's height to the text of its cells (at least minimumHeight).
    Q_INVOKABLE void AutoHeightRow(int row, int minimumHeight = 0);
    // The height in pixels the cell's text needs at its column's width.
    Q_INVOKABLE int EvaluateTextHeight(int row, const QVariant& column) const;
    Q_INVOKABLE bool RowIsGroup(int row) const;
    Q_INVOKABLE int RowGroupingLevel(int row) const;
    Q_INVOKABLE int RowGroupingState(int row) const;
    Q_INVOKABLE void setRowGroupingState(int row, int state);

    // Cells. The omitted trailing arguments of CellDetails give the defaults (-1: the grid's
    // flags, no icon, the grid's colours; no font; indent 0), except that the item data is
    // kept when it is not given.
    void CellDetails(int row, const QVariant& column, const QVariant& value, int textFormat = -1,
                     int iconIndex = -1, qint32 backColor = -1, qint32 foreColor = -1,
                     const QFont* font = nullptr, int indent = 0, int extraIconIndex = -1,
                     std::optional<qint32> itemData = std::nullopt);
    Q_INVOKABLE QVariant CellText(int row, const QVariant& column) const;
    Q_INVOKABLE void setCellText(int row, const QVariant& column, const QVariant& value);
    Q_INVOKABLE qint32 CellItemData(int row, const QVariant& column) const;
    Q_INVOKABLE void setCellItemData(int row, const QVariant& column, qint32 itemData);
    Q_INVOKABLE int CellIcon(int row, const QVariant& column) const;
    Q_INVOKABLE void setCellIcon(int row, const QVariant& column, int iconIndex);
    Q_INVOKABLE int CellExtraIcon(int row, const QVariant& column) const;
    Q_INVOKABLE void setCellExtraIcon(int row, const QVariant& column, int iconIndex);
    Q_INVOKABLE QFont CellFont(int row, const QVariant& column) const;
    void setCellFont(int row, const QVariant& column, const QFont* font);
    Q_INVOKABLE qint32 CellForeColor(int row, const QVariant& column) const;
    Q_INVOKABLE void setCellForeColor(int row, const QVariant& column, qint32 colour);
    Q_INVOKABLE qint32 CellBackColor(int row, const QVariant& column) const;
    Q_INVOKABLE void setCellBackColor(int row, const QVariant& column, qint32 colour);
    Q_INVOKABLE int CellTextAlign(int row, const QVariant& column) const;
    Q_INVOKABLE void setCellTextAlign(int row, const QVariant& column, int textFormat);
    Q_INVOKABLE int CellIndent(int row, const QVariant& column) const;
    Q_INVOKABLE void setCellIndent(int row, const QVariant& column, int indent);
    // The text shown while the pointer rests on the cell (empty: none), such as why a mark
    // is there.
    Q_INVOKABLE QString CellToolTip(int row, const QVariant& column) const;
    Q_INVOKABLE void setCellToolTip(int row, const QVariant& column, const QString& text);
    Q_INVOKABLE bool CellSelected(int row, const QVariant& column) const;
    Q_INVOKABLE void setCellSelected(int row, const QVariant& column, bool selected);
    // The cell's rectangle relative to the grid, in ScaleMode units; False when the cell is
    // not shown (hidden row or column, collapsed group).
    bool CellBoundary(int row, const QVariant& column, int& left, int& top, int& width,
                      int& height) const;

    // Selection. SelectedRow and SelectedCol are the current cell (0: none). Writing them
    // raises no event; a row already selected keeps the other selected rows.
    int SelectedRow() const;
    void setSelectedRow(int row);
    int SelectedCol() const { return m_currentCol; }
    void setSelectedCol(int column);
    int SelectionCount() const;
    Q_INVOKABLE void ClearSelection();
    Q_INVOKABLE void EnsureVisible(int row, const QVariant& column = 1);
    bool RowMode() const { return m_rowMode; }
    void setRowMode(bool rowMode);
    bool MultiSelect() const { return m_multiSelect; }
    void setMultiSelect(bool multiSelect) { m_multiSelect = multiSelect; }

    // Hit tests and units. CellFromPoint takes pixels relative to the grid and gives row and
    // column 0 where no cell is.
    void CellFromPoint(int x, int y, int& row, int& column) const;
    int ScaleMode() const { return m_scaleMode; }
    void setScaleMode(int scaleMode);
    Q_INVOKABLE double ScaleX(double value, int fromScale, int toScale) const;
    Q_INVOKABLE double ScaleY(double value, int fromScale, int toScale) const;
    // The cell under the mouse while HotTrack is on (0: none).
    int HotRow() const { return m_hotRow; }
    int HotCol() const { return m_hotCol; }
    bool HotTrack() const { return m_hotTrack; }
    void setHotTrack(bool on);
    // A control the host lays over the hot row (a row selector): while the pointer is on it,
    // the row under it stays hot; leaving both the control and the grid ends the hot cell.
    void setHotOverlay(QWidget* overlay);

    // Sorting by the sort object's keys; grouped columns sort first.
    GridSortObject* SortObject() const { return m_sortObject; }
    Q_INVOKABLE void Sort();

    // Pictures of the icon numbers, and owner drawing; neither is owned by the grid.
    void setImageList(IGridImageSource* images);
    IGridImageSource* ImageList() const;
    void setOwnerDrawImpl(IGridCellOwnerDraw* drawer);
    IGridCellOwnerDraw* OwnerDrawImpl() const;

    // In-place editing: the grid asks its host to edit (RequestEdit) and to finish
    // (PreCancelEdit), and tells when editing ended (CancelEdit); the host shows its own editor.
    bool Editable() const { return m_editable; }
    void setEditable(bool editable) { m_editable = editable; }
    bool SingleClickEdit() const { return m_singleClickEdit; }
    void setSingleClickEdit(bool on) { m_singleClickEdit = on; }
    bool InEditMode() const { return m_editRow > 0; }
    int EditRow() const { return m_editRow; }
    int EditCol() const { return m_editCol; }
    Q_INVOKABLE bool StartEdit(int row, const QVariant& column);
    // Asks the host through PreCancelEdit, then ends editing unless the host keeps it.
    Q_INVOKABLE void EndEdit();
    // Ends editing at once.
    Q_INVOKABLE void CancelEditing();

    // Look.
    bool Header() const { return m_header; }
    void setHeader(bool shown);
    int HeaderHeight() const { return m_headerHeight; }
    void setHeaderHeight(int height);
    bool HeaderFlat() const { return m_headerFlat; }
    void setHeaderFlat(bool flat);
    bool HeaderButtons() const { return m_headerButtons; }
    void setHeaderButtons(bool on) { m_headerButtons = on; }
    bool GridLines() const { return m_gridLines; }
    void setGridLines(bool on);
    bool VerticalGridLines() const { return m_verticalGridLines; }
    void setVerticalGridLines(bool on);
    bool StretchLastColumnToFit() const { return m_stretchLastColumn; }
    void setStretchLastColumnToFit(bool on);
    bool DisableIcons() const { return m_disableIcons; }
    void setDisableIcons(bool on);
    bool DrawFocusRectangle() const { return m_drawFocusRectangle; }
    void setDrawFocusRectangle(bool on);
    bool SelectionOutline() const { return m_selectionOutline; }
    void setSelectionOutline(bool on);
    int BorderStyle() const;
    void setBorderStyle(int style);
    // Colours are OLE colours (0x00BBGGRR, or 0x800000nn for a system colour); -1: none.
    qint32 BackColor() const { return m_backColor; }
    void setBackColor(qint32 colour);
    qint32 ForeColor() const { return m_foreColor; }
    void setForeColor(qint32 colour);
    qint32 HighlightBackColor() const { return m_highlightBackColor; }
    void setHighlightBackColor(qint32 colour);
    qint32 HighlightForeColor() const { return m_highlightForeColor; }
    void setHighlightForeColor(qint32 colour);
    qint32 SelectionOutlineColor() const { return m_selectionOutlineColor; }
    void setSelectionOutlineColor(qint32 colour);
    qint32 AlternateRowBackColor() const { return m_alternateRowBackColor; }
    void setAlternateRowBackColor(qint32 colour);
    qint32 GroupRowBackColor() const { return m_groupRowBackColor; }
    void setGroupRowBackColor(qint32 colour);
    qint32 GridLineColor() const { return m_gridLineColor; }
    void setGridLineColor(qint32 colour);
    // A switch the host sets from its empty-list notice; the grid only keeps it.
    bool EmptyState() const { return m_emptyState; }
    void setEmptyState(bool on) { m_emptyState = on; }

    // The colour an OLE colour stands for; invalid for -1 and unknown system colours.
    QColor translateColour(qint32 colour) const;

Q_SIGNALS:
    void SelectionChange(int row, int column);
    void DblClick(int row, int column);
    void MouseDown(int button, int shift, int x, int y, bool* doDefault);
    void MouseUp(int button, int shift, int x, int y);
    void KeyDown(int* keyCode, int shift, bool* doDefault);
    void KeyPress(int* keyAscii);
    void ColumnClick(int column);
    void ColumnDividerDblClick(int column, bool* doDefault);
    void ColumnWidthChanging(int column, int* newWidth, bool* cancel);
    void ColumnWidthChanged();
    void RequestEdit(int row, int column, int keyAscii, bool* cancel);
    void PreCancelEdit(int row, int column, bool* stayInEditMode);
    void CancelEdit();
    void GroupStateChange(int row, int newState, bool* cancel);
    void HotItemChange(int row, int column);
    void ScrollChange(int bar);
    void HeaderDraw(QPainter* painter);
    void AfterDraw(QPainter* painter);
    void RedrawStateChanged(bool redraw);

private Q_SLOTS:
    void imagesChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool viewportEvent(QEvent* event) override;

private:
    struct Cell
    {
        QVariant value = Vb::empty(); // a cell never written reads as Empty, as in the host forms
        int textFormat = -1;
        int icon = -1;
        int extraIcon = -1;
        qint32 backColor = -1;
        qint32 foreColor = -1;
        std::optional<QFont> font;
        int indent = 0;
        qint32 itemData = 0;
        bool selected = false;
        QString toolTip;
    };
    struct Row
    {
        QVector<Cell> cells;
        int height = 0; // 0: the default row height
        bool visible = true;
        bool selected = false;
        bool group = false;
        int groupLevel = 0;
        bool expanded = true;
        quint64 id = 0;
    };
    int textWidth(int position, bool withHeader) const;
    bool holdsText(int position) const;

    struct Column
    {
        QString key;
        QString header;
        int headerAlign = 0;
        int icon = -1;
        int width = 64;
        bool visible = true;
        bool fixedWidth = false;
        bool includeInSelect = true;
        QString format;
        bool rowText = false;
        int sortType = 0;
        int sortOrder = 0;
    };
    struct SortKey
    {
        int column = 0; // 0-based
        int order = 1;
        int type = 0;
    };

    int columnPosition(const QVariant& column) const; // 0-based; raises 5 or 9
    int rowPosition(int row) const;                   // 0-based; raises 9
    Cell& cellAt(int row, const QVariant& column);
    const Cell& cellAt(int row, const QVariant& column) const;
    Row newRow();
    void changed();
    void layoutChanged();

    // Layout: x of each column (-1 when not shown), y of each row (-1 when not shown).
    void ensureLayout() const;
    int rowHeightOf(const Row& row) const;
    int cellBandHeight(const Row& row) const;
    int rowTextColumn() const;
    bool columnShown(int column) const;
    bool rowShown(int index) const;
    int headerBottom() const;
    QRect cellRect(int rowIndex, int column) const; // viewport coordinates
    QRect rowRect(int rowIndex) const;
    int rowAtY(int y) const;
    int columnAtX(int x) const;
    int dividerAtX(int x) const;
    QPoint viewportOffset() const;

    // Painting.
    void render(QPainter& painter);
    void paintHeader(QPainter& painter);
    void paintRow(QPainter& painter, int rowIndex);
    void paintGroupRow(QPainter& painter, int rowIndex);
    void paintCell(QPainter& painter, int rowIndex, int column, const QRect& rect);
    void drawCellContent(QPainter& painter, const Cell& cell, int column, const QRect& rect,
                         const QColor& textColour);
    bool ownerDraw(QPainter& painter, int rowIndex, int column, const QRect& rect, int stage);
    GridCell publicCell(int rowIndex, int column) const;
    QString displayText(const Cell& cell, int column) const;
    QPixmap image(int index) const;

    // Selection helpers (positions 0-based).
    bool isSelected(int rowIndex, int column) const;
    void setSelected(int rowIndex, int column, bool selected);
    void clearSelectionFlags();
    bool selectableRow(int rowIndex) const;
    void setCurrent(int rowIndex, int column);
    void clickSelect(int rowIndex, int column, Qt::KeyboardModifiers modifiers);
    void moveCurrent(int rowIndex, int column, Qt::KeyboardModifiers modifiers);
    int nextShownRow(int from, int step) const;
    void reportSelection(int oldRow, int oldCol);
    int currentIndex() const;
    struct SelectionState
    {
        QVector<bool> rows;
        QVector<QVector<bool>> cells;
        quint64 current = 0;
        int column = 0;
        int anchor = -1;
    };
    SelectionState selectionState() const;
    void restoreSelection(const SelectionState& state);
    void toggleGroup(int rowIndex);

    // Sorting and grouping.
    QList<SortKey> groupKeys() const;
    QList<SortKey> sortObjectKeys() const; // raises 9 for a key without a column
    void rearrange(const QList<SortKey>& keys);
    void sortRows(int first, int last, const QList<SortKey>& keys);
    int compareCells(const Row& a, const Row& b, const SortKey& key) const;
    void removeGroupRows();
    void buildGroupRows();
    void regroup();

    void showCellToolTip(const QHelpEvent& help);
    bool requestEdit(int rowIndex, int column, int keyAscii);
    void leaveEditMode();
    void endHotSoonUnlessPointed();
    void endHot();
    void updateScrollBars();
    void scrollIntoView(int rowIndex, int column);

    QVector<Column> m_columns;
    QVector<Row> m_rows;
    QList<int> m_groupColumns; // 0-based, level 1 first
    GridSortObject* m_sortObject;
    quint64 m_nextRowId = 1;

    IGridImageSource* m_images = nullptr;
    QPointer<QObject> m_imagesGuard;
    bool m_imagesIsObject = false;
    IGridCellOwnerDraw* m_ownerDraw = nullptr;
    QPointer<QObject> m_ownerDrawGuard;
    bool m_ownerDrawIsObject = false;

    bool m_redraw = true;
    QPixmap m_picture;

    quint64 m_currentRowId = 0;
    mutable int m_currentIndexCache = -1;
    int m_currentCol = 0;
    int m_anchorRow = -1;
    bool m_rowMode = false;
    bool m_multiSelect = false;

    int m_editRow = 0;
    int m_editCol = 0;
    bool m_ending = false;
    bool m_editable = false;
    bool m_singleClickEdit = false;

    int m_hotRow = 0;
    QPointer<QWidget> m_hotOverlay;
    int m_hotCol = 0;
    bool m_hotTrack = false;

    int m_dragColumn = -1;
    int m_dragStartX = 0;
    int m_dragStartWidth = 0;
    int m_scaleMode = Pixels;
    int m_defaultRowHeight = 17;
    bool m_header = true;
    int m_headerHeight = 18;
    bool m_headerFlat = false;
    bool m_headerButtons = true;
    bool m_gridLines = false;
    bool m_verticalGridLines = true;
    bool m_stretchLastColumn = false;
    bool m_disableIcons = false;
    bool m_drawFocusRectangle = true;
    bool m_selectionOutline = false;
    bool m_emptyState = false;
    qint32 m_backColor;
    qint32 m_foreColor;
    qint32 m_highlightBackColor;
    qint32 m_highlightForeColor;
    qint32 m_selectionOutlineColor = -1;
    qint32 m_alternateRowBackColor = -1;
    qint32 m_groupRowBackColor;
    qint32 m_gridLineColor;

    mutable bool m_layoutDirty = true;
    mutable QVector<int> m_columnX;
    mutable QVector<int> m_columnW;
    mutable QVector<int> m_rowY;  // -1 for rows not shown
    mutable QVector<int> m_shown; // positions of the shown rows, top to bottom
    mutable int m_contentWidth = 0;
    mutable int m_contentHeight = 0;
};
