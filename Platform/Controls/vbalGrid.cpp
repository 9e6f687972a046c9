/*
 * Runs a grid of rows and columns with selection, sorting, grouping, owner drawing and editing
 * that the host carries out. Callers count rows and columns from 1, or name a column by its key;
 * rowPosition and columnPosition turn that into list positions and raise an error for a bad one.
 * Changes that move things go through layoutChanged, which marks the cached positions as stale,
 * and changes of looks alone go through changed. Painting, hit tests and scrolling share the
 * positions that ensureLayout caches. Group headings are rows in the same list as the data, so
 * code that walks the rows has to tell them apart.
 */
#include "vbalGrid.h"

#include "DrawTextFormat.h"
#include "GridSortObject.h"
#include "IGridCellOwnerDraw.h"
#include "IGridImageSource.h"
#include "InputCodes.h"
#include "KvError.h"
#include "OleColour.h"
#include "Variant.h"

#include <QDateTime>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>

namespace {

const QString kGridSource = QStringLiteral("vbalGrid");
constexpr int cellPadding = 2;
constexpr int groupIndent = 16;
constexpr int expanderSize = 9;
// Pixels on either side of a column's right edge that still count as its divider, so the zone is 7
// pixels wide.
constexpr int dividerGrip = 3;

// Tells a column key from a column number: a column given as the text "3" is looked up as a key
// and not as the third column.
bool isText(const QVariant& value)
{
    const int type = value.typeId();
    return type == QMetaType::QString || type == QMetaType::QByteArray || type == QMetaType::QChar;
}

// Tries the fixed ISO forms first and the user's own formats after them, so a text that fits both
// reads the same for every user. A date without a time counts from midnight. Empty or unreadable
// text gives an invalid date, which displayText and compareCells both test for.
QDateTime dateOf(const QVariant& value)
{
    const int type = value.typeId();
    if (type == QMetaType::QDate || type == QMetaType::QDateTime)
        return value.toDateTime();
    const QString text = value.toString().trimmed();
    if (text.isEmpty())
        return {};
    QDateTime date = QDateTime::fromString(text, Qt::ISODate);
    if (!date.isValid())
        date = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!date.isValid())
        date = QLocale().toDateTime(text, QLocale::ShortFormat);
    if (!date.isValid())
        date = QDateTime(QLocale().toDate(text, QLocale::ShortFormat), QTime(0, 0));
    if (!date.isValid())
        date = QDateTime(QLocale().toDate(text, QLocale::LongFormat), QTime(0, 0));
    return date;
}

// Empty cells and values that are no number count as 0, so a numeric sort puts them among the
// zeros instead of failing.
double numberOf(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return 0;
    if (isText(value))
        return Vb::Val(value.toString());
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok ? number : 0;
}

// A number pattern of one section: "0" places a digit always, "#" only when it counts, a ","
// among the whole places groups thousands, "." starts the decimals and "%" shows a hundredth;
// anything else stands as written. None when the pattern places no digit. Separators and the
// minus sign are the user's.
std::optional<QString> gridPatternText(double number, const QString& pattern)
{
    static const QString digitPlaces = QStringLiteral("0#");
    static const QString numberMarks = QStringLiteral("0#,.");
    // The span from the first to the last mark is the number, and what lies outside is copied as
    // it stands. In "$#,##0.00 net" the span runs from 1 to 8, with "$" before it and " net" after
    // it.
    qsizetype first = -1;
    qsizetype last = -1;
    bool placesDigits = false;
    for (qsizetype at = 0; at < pattern.size(); ++at) {
        if (!numberMarks.contains(pattern[at]))
            continue;
        placesDigits = placesDigits || digitPlaces.contains(pattern[at]);
        if (first < 0)
            first = at;
        last = at;
    }
    // With no digit place, as in "Short Date", the caller goes on to try the other formats.
    if (!placesDigits)
        return std::nullopt;
    const QString prefix = pattern.left(first);
    const QString suffix = pattern.mid(last + 1);
    const QString body = pattern.mid(first, last - first + 1);
    // 0.256 with "0.0%" becomes 25.6 here and is shown as 25.6%.
    if (prefix.contains(QLatin1Char('%')) || suffix.contains(QLatin1Char('%')))
        number *= 100;
    const qsizetype point = body.indexOf(QLatin1Char('.'));
    const QString wholePlaces = point < 0 ? body : body.left(point);
    const QString decimalPlaces = point < 0 ? QString() : body.mid(point + 1);
    // Both kinds of place set the rounding, but only the zeros must be shown. 1234.5 with
    // "#,##0.00#" is first written as 1234.500, then loses one zero and stops at two decimals:
    // 1,234.50 with English separators.
    const int decimals =
        int(decimalPlaces.count(QLatin1Char('0')) + decimalPlaces.count(QLatin1Char('#')));
    const int shownDecimals = int(decimalPlaces.count(QLatin1Char('0')));
    const int shownWhole = int(wholePlaces.count(QLatin1Char('0')));

    // The C locale writes a plain dot and no grouping, so the text can be split at the dot; the
    // user's separators are put in below.
    const QString digits = QLocale::c().toString(std::abs(number), 'f', decimals);
    const qsizetype dot = digits.indexOf(QLatin1Char('.'));
    QString whole = dot < 0 ? digits : digits.left(dot);
    QString fraction = dot < 0 ? QString() : digits.mid(dot + 1);
    while (fraction.size() > shownDecimals && fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    // 0.5 with "#.00" is shown as .50, since no zero in the pattern asks for a whole digit.
    if (whole == QLatin1String("0") && shownWhole == 0)
        whole.clear();
    // 7 with "000" becomes 007. This comes before the grouping, so the added zeros are grouped
    // like other digits.
    if (whole.size() < shownWhole)
        whole.prepend(QString(shownWhole - whole.size(), QLatin1Char('0')));
    const QLocale locale;
    if (wholePlaces.contains(QLatin1Char(','))) {
        // Going from the right keeps the places still to come valid: 1234567 gets separators at 4
        // and then at 1.
        for (qsizetype at = whole.size() - 3; at > 0; at -= 3)
            whole.insert(at, locale.groupSeparator());
    }
    QString text = whole;
    if (!fraction.isEmpty())
        text += locale.decimalPoint() + fraction;
    // The sign depends on the rounded digits, so -0.001 with "0.00" shows 0.00 and not a negative
    // zero. It goes before the prefix: -5 with "$0" gives -$5.
    const bool negative = number < 0 && std::any_of(digits.cbegin(), digits.cend(), [](QChar c) {
                              return c.isDigit() && c != QLatin1Char('0');
                          });
    return (negative ? locale.negativeSign() : QString()) + prefix + text + suffix;
}

template <typename T> int compareValues(const T& a, const T& b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

} // namespace

vbalGrid::vbalGrid(QWidget* parent)
    : QAbstractScrollArea(parent), m_sortObject(new GridSortObject(this)),
      m_backColor(qint32(0x80000005)), m_foreColor(qint32(0x80000008)),
      m_highlightBackColor(qint32(0x8000000D)), m_highlightForeColor(qint32(0x8000000E)),
      m_groupRowBackColor(qint32(0x8000000F)), m_gridLineColor(qint32(0x8000000F))
{
    setFocusPolicy(Qt::StrongFocus);
    // Moves are needed without a pressed button, for the cursor over a divider and for the hot
    // cell.
    viewport()->setMouseTracking(true);
    // paintEvent covers the whole viewport each time, so Qt need not erase it first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setBorderStyle(1);
}

vbalGrid::~vbalGrid() = default;

// ---- errors and addressing

int vbalGrid::columnPosition(const QVariant& column) const
{
    // Text is looked up as a key regardless of case, anything else is taken as a number from 1, so
    // 3 gives position 2. The errors differ: an unknown key is an invalid call, a number out of
    // range a bad subscript. An empty key matches no column, not even one without a key.
    if (isText(column)) {
        const QString key = column.toString();
        for (int index = 0; index < m_columns.size(); ++index) {
            if (!key.isEmpty() && m_columns[index].key.compare(key, Qt::CaseInsensitive) == 0)
                return index;
        }
        throw KvError::invalidProcedureCall(kGridSource);
    }
    bool ok = false;
    const int position = column.toInt(&ok);
    if (!ok || position < 1 || position > m_columns.size())
        throw KvError::subscriptOutOfRange(kGridSource);
    return position - 1;
}

int vbalGrid::rowPosition(int row) const
{
    // The check comes before any access to the list, so a setter called with a bad row fails and
    // leaves the grid as it was.
    if (row < 1 || row > m_rows.size())
        throw KvError::subscriptOutOfRange(kGridSource);
    return row - 1;
}

// The row is checked before the column, so with both wrong the row's error is raised. The
// reference holds only until rows or columns are added, removed or moved.
vbalGrid::Cell& vbalGrid::cellAt(int row, const QVariant& column)
{
    const int rowIndex = rowPosition(row);
    return m_rows[rowIndex].cells[columnPosition(column)];
}

const vbalGrid::Cell& vbalGrid::cellAt(int row, const QVariant& column) const
{
    const int rowIndex = rowPosition(row);
    return m_rows[rowIndex].cells[columnPosition(column)];
}

vbalGrid::Row vbalGrid::newRow()
{
    // A row has one cell for each column, which AddColumn keeps up for the rows already there. The
    // id stays with the row through sorting and inserting, and the current row is remembered by
    // it; 0 stands for no row, so it must not be given out.
    Row row;
    row.cells.resize(m_columns.size());
    row.id = m_nextRowId++;
    return row;
}

void vbalGrid::changed()
{
    if (m_redraw)
        viewport()->update();
}

void vbalGrid::layoutChanged()
{
    // The mark is set even while drawing is off, so that questions about positions get fresh
    // answers then too. The scroll bars and the picture wait until setRedraw turns drawing on.
    m_layoutDirty = true;
    if (!m_redraw)
        return;
    updateScrollBars();
    viewport()->update();
}

// ---- drawing switch

void vbalGrid::setRedraw(bool redraw)
{
    // The flag has to be set first, because layoutChanged does nothing but mark the layout while
    // it is off.
    m_redraw = redraw;
    if (redraw)
        layoutChanged();
    // Hosts show their empty-list notice from this, so it is raised on every switch.
    emit RedrawStateChanged(redraw);
}

void vbalGrid::Clear(bool withColumns)
{
    // Editing ends while the rows still exist, so a host that handles CancelEdit can still read
    // them.
    CancelEditing();
    m_rows.clear();
    m_currentRowId = 0;
    m_anchorRow = -1;
    m_hotRow = m_hotCol = 0;
    // Without this the columns, their grouping and the current column stay, ready for new rows.
    if (withColumns) {
        m_columns.clear();
        m_groupColumns.clear();
        m_currentCol = 0;
    }
    layoutChanged();
}

void vbalGrid::Refresh()
{
    layoutChanged();
    // repaint draws at once, where update would wait for the event loop; a host in a long run of
    // work sees the new state right away.
    if (m_redraw && isVisible())
        viewport()->repaint();
}

// ---- columns

void vbalGrid::AddColumn(const QString& key, const QString& header, int headerAlign, int iconIndex,
                         int width, bool visible, bool fixedWidth, const QString& beforeKey,
                         bool includeInSelect, const QString& formatString, bool rowTextColumn,
                         int sortType)
{
    // Keys must differ by more than case. Empty keys may repeat, and such columns can be reached
    // only by number.
    for (const Column& existing : std::as_const(m_columns)) {
        if (!key.isEmpty() && existing.key.compare(key, Qt::CaseInsensitive) == 0)
            throw KvError::duplicateKey(kGridSource);
    }
    // An unknown key to insert before raises here, before anything has changed.
    const int position = beforeKey.isEmpty() ? m_columns.size() : columnPosition(beforeKey);
    Column column;
    column.key = key;
    column.header = header;
    column.headerAlign = headerAlign;
    column.icon = iconIndex;
    // A negative width asks for one that fits the header, but no less than 64: a header 100 pixels
    // wide gives 100 + 4 * 2 = 108.
    column.width =
        width >= 0 ? width : qMax(64, fontMetrics().horizontalAdvance(header) + 4 * cellPadding);
    column.visible = visible;
    column.fixedWidth = fixedWidth;
    column.includeInSelect = includeInSelect;
    column.format = formatString;
    column.rowText = rowTextColumn;
    column.sortType = sortType;
    m_columns.insert(position, column);
    // Existing rows get an empty cell at the same place, since cells are found by column position.
    for (Row& row : m_rows)
        row.cells.insert(position, Cell());
    // Columns from the new place on have moved by one, and the positions held elsewhere follow.
    // The current column counts from 1, hence the different comparison: inserting at position 1
    // turns current column 2, which was at position 1, into 3.
    for (int& grouped : m_groupColumns) {
        if (grouped >= position)
            ++grouped;
    }
    if (m_currentCol > position)
        ++m_currentCol;
    layoutChanged();
}

int vbalGrid::ColumnIndex(const QString& key) const
{
    return columnPosition(key) + 1;
}

QString vbalGrid::ColumnKey(const QVariant& column) const
{
    return m_columns[columnPosition(column)].key;
}

bool vbalGrid::ColumnVisible(const QVariant& column) const
{
    return m_columns[columnPosition(column)].visible;
}

void vbalGrid::setColumnVisible(const QVariant& column, bool visible)
{
    m_columns[columnPosition(column)].visible = visible;
    layoutChanged();
}

QString vbalGrid::ColumnHeader(const QVariant& column) const
{
    return m_columns[columnPosition(column)].header;
}

void vbalGrid::setColumnHeader(const QVariant& column, const QString& header)
{
    m_columns[columnPosition(column)].header = header;
    changed();
}

int vbalGrid::ColumnWidth(const QVariant& column) const
{
    return m_columns[columnPosition(column)].width;
}

void vbalGrid::setColumnWidth(const QVariant& column, int width)
{
    const int position = columnPosition(column);
    if (width < 0)
        throw KvError::invalidProcedureCall(kGridSource);
    m_columns[position].width = width;
    layoutChanged();
}

int vbalGrid::ColumnAlign(const QVariant& column) const
{
    return m_columns[columnPosition(column)].headerAlign;
}

void vbalGrid::setColumnAlign(const QVariant& column, int headerAlign)
{
    m_columns[columnPosition(column)].headerAlign = headerAlign;
    changed();
}

int vbalGrid::ColumnSortOrder(const QVariant& column) const
{
    return m_columns[columnPosition(column)].sortOrder;
}

void vbalGrid::setColumnSortOrder(const QVariant& column, int order)
{
    m_columns[columnPosition(column)].sortOrder = order;
    changed();
}

int vbalGrid::ColumnSortType(const QVariant& column) const
{
    return m_columns[columnPosition(column)].sortType;
}

void vbalGrid::setColumnSortType(const QVariant& column, int sortType)
{
    m_columns[columnPosition(column)].sortType = sortType;
}

QString vbalGrid::ColumnFormatString(const QVariant& column) const
{
    return m_columns[columnPosition(column)].format;
}

bool vbalGrid::ColumnIsGrouped(const QVariant& column) const
{
    return m_groupColumns.contains(columnPosition(column));
}

void vbalGrid::setColumnIsGrouped(const QVariant& column, bool grouped)
{
    // The order in which columns are grouped is the order of the heading levels. Setting the state
    // a column already has does nothing; otherwise regroup sorts the rows and builds the headings
    // anew.
    const int position = columnPosition(column);
    if (grouped == m_groupColumns.contains(position))
        return;
    if (grouped)
        m_groupColumns.append(position);
    else
        m_groupColumns.removeAll(position);
    regroup();
}

void vbalGrid::AutoWidthColumn(const QVariant& column)
{
    const int position = columnPosition(column);
    m_columns[position].width = textWidth(position, true);
    layoutChanged();
}

// The width that shows the column's widest text: of its cells, or with its header too.
int vbalGrid::textWidth(int position, bool withHeader) const
{
    const Column& definition = m_columns[position];
    // A cell with 50 pixels of text and one icon of 16 needs 50 + 18 + 4 + 2 = 74 pixels, plus its
    // indent.
    const int iconWidth = m_images && !m_disableIcons ? m_images->GridImageSize().width() + 2 : 0;
    int width = withHeader ? fontMetrics().horizontalAdvance(definition.header) + 4 * cellPadding +
                                 (definition.icon >= 0 ? iconWidth : 0)
                           : 0;
    for (const Row& row : std::as_const(m_rows)) {
        // A heading's text runs across the columns, so it must not widen any one of them.
        if (row.group)
            continue;
        const Cell& cell = row.cells[position];
        const QFontMetrics metrics(cell.font.value_or(font()));
        const int icons = (cell.icon >= 0 ? iconWidth : 0) + (cell.extraIcon >= 0 ? iconWidth : 0);
        width = qMax(width, metrics.horizontalAdvance(displayText(cell, position)) + icons +
                                cell.indent + 2 * cellPadding + 2);
    }
    return width;
}

// Whether a row shows text in the column (a column of icons only keeps its width).
bool vbalGrid::holdsText(int position) const
{
    for (const Row& row : std::as_const(m_rows)) {
        if (!row.group && !displayText(row.cells[position], position).isEmpty())
            return true;
    }
    return false;
}

void vbalGrid::FitColumnsToText()
{
    // Moves width from columns with room to spare to columns that cut their text, so the total
    // stays the same. If one column is 100 wide but needs 60 and another is 50 wide with cells
    // that need 80, the second takes 30: they end at 70 and 80.
    const int count = static_cast<int>(m_columns.size());
    QList<int> spare(count, 0);
    QList<int> lacking(count, 0);
    for (int position = 0; position < count; ++position) {
        const Column& column = m_columns[position];
        // The text of a row drawn across the columns is none of them.
        const bool ofText = !column.header.isEmpty() || holdsText(position);
        if (!column.visible || column.fixedWidth || column.width <= 0 || column.rowText || !ofText)
            continue;
        // A cell's text is never cut for another; a header may be, as it was designed.
        spare[position] = qMax(0, column.width - textWidth(position, true));
        // A column with room to spare fits its header and its cells, so it lacks nothing and
        // cannot take from itself.
        lacking[position] = qMax(0, textWidth(position, false) - column.width);
    }
    bool moved = false;
    for (int taker = 0; taker < count; ++taker) {
        // Each turn either satisfies this column or uses up one giver, so the loop ends. When the
        // room runs out, the columns further left have been served first.
        while (lacking[taker] > 0) {
            // The column with the most room to spare gives first.
            const auto most = std::max_element(spare.begin(), spare.end());
            if (*most <= 0)
                break;
            const int given = qMin(*most, lacking[taker]);
            // The spare list has one entry per column, so the place in it is the column's
            // position.
            m_columns[static_cast<int>(most - spare.begin())].width -= given;
            m_columns[taker].width += given;
            *most -= given;
            lacking[taker] -= given;
            moved = true;
        }
    }
    if (moved)
        layoutChanged();
}

void vbalGrid::LayoutColumns()
{
    layoutChanged();
}

// ---- rows

void vbalGrid::setRows(int rows)
{
    // A host that could not count its rows may pass a negative count: the grid shows none.
    rows = qMax(0, rows);
    if (rows < m_rows.size()) {
        // The edited row counts from 1, so anything above the new count is about to go. Editing
        // ends before the rows do, so the host can still read the row when CancelEdit arrives.
        if (m_editRow > rows)
            CancelEditing();
        m_rows.resize(rows);
        // The current row is kept by id; when that id is no longer found, its row was among those
        // cut off.
        if (currentIndex() < 0)
            m_currentRowId = 0;
        if (m_anchorRow >= rows)
            m_anchorRow = -1;
    }
    while (m_rows.size() < rows)
        m_rows.append(newRow());
    layoutChanged();
}

int vbalGrid::AddRow(int beforeRow)
{
    int position = m_rows.size();
    // Zero or less appends at the end. Otherwise the edited row and the anchor, both kept as
    // numbers, move down with their rows: inserting before row 3 turns an edited row 3 into 4. The
    // current row is kept by id and needs no such step.
    if (beforeRow > 0) {
        position = rowPosition(beforeRow);
        if (m_editRow > position)
            ++m_editRow;
        if (m_anchorRow >= position)
            ++m_anchorRow;
    }
    m_rows.insert(position, newRow());
    layoutChanged();
    return position + 1;
}

void vbalGrid::RemoveRow(int row)
{
    const int position = rowPosition(row);
    // Editing of the row itself is given up, while an edited row further down moves up by one so
    // that it still names the same row.
    if (m_editRow == row)
        CancelEditing();
    else if (m_editRow > row)
        --m_editRow;
    if (m_rows[position].id == m_currentRowId)
        m_currentRowId = 0;
    if (m_anchorRow == position)
        m_anchorRow = -1;
    else if (m_anchorRow > position)
        --m_anchorRow;
    m_rows.removeAt(position);
    // The pointer may now be over another row, so the hot cell is forgotten and the next mouse
    // move finds it again.
    if (m_hotRow >= row)
        m_hotRow = m_hotCol = 0;
    layoutChanged();
}

bool vbalGrid::RowVisible(int row) const
{
    return m_rows[rowPosition(row)].visible;
}

void vbalGrid::setRowVisible(int row, bool visible)
{
    m_rows[rowPosition(row)].visible = visible;
    layoutChanged();
}

int vbalGrid::RowHeight(int row) const
{
    return rowHeightOf(m_rows[rowPosition(row)]);
}

void vbalGrid::setRowHeight(int row, int height)
{
    const int position = rowPosition(row);
    if (height < 0)
        throw KvError::invalidProcedureCall(kGridSource);
    // A height of 0 is allowed and means the default height, as rowHeightOf reads it.
    m_rows[position].height = height;
    layoutChanged();
}

void vbalGrid::setDefaultRowHeight(int height)
{
    // At least 1, because keyPressEvent divides by this height to find the size of a page.
    if (height < 1)
        throw KvError::invalidProcedureCall(kGridSource);
    m_defaultRowHeight = height;
    layoutChanged();
}

int vbalGrid::EvaluateTextHeight(int row, const QVariant& column) const
{
    const int position = columnPosition(column);
    const Cell& cell = m_rows[rowPosition(row)].cells[position];
    // The drawn widths are read straight from the cache below, so the layout must be up to date
    // first.
    ensureLayout();
    const bool rowText = m_columns[position].rowText;
    // Row text runs across all the columns and not just its own. A column that is not shown has a
    // drawn width of 0, so its set width is used instead.
    int width = rowText ? m_contentWidth : m_columnW[position];
    if (!rowText && width <= 0)
        width = m_columns[position].width;
    // What is left is the room that painting gives the text: a cell 100 wide with an indent of 10
    // and one icon of 16 leaves 100 - 4 - 10 - 18 = 68 pixels.
    width -= 2 * cellPadding + cell.indent;
    const int iconWidth = m_images && !m_disableIcons ? m_images->GridImageSize().width() + 2 : 0;
    width -= (cell.icon >= 0 ? iconWidth : 0) + (cell.extraIcon >= 0 ? iconWidth : 0);
    int flags = cell.textFormat;
    if (flags < 0)
        flags = rowText ? int(DrawTextFormat::WordBreak) : DrawTextFormat::DefaultFlags;
    return DrawTextFormat::height(cell.font.value_or(font()), width, displayText(cell, position),
                                  flags);
}

void vbalGrid::AutoHeightRow(int row, int minimumHeight)
{
    const int position = rowPosition(row);
    // The row is as high as its tallest shown cell, with any row text added below. With a default
    // height of 20, low cells and a row text 30 high it becomes 20 + 30 + 4 = 54.
    const int textColumn = rowTextColumn();
    int height = 0;
    for (int column = 0; column < m_columns.size(); ++column) {
        if (column != textColumn && columnShown(column))
            height = qMax(height, EvaluateTextHeight(row, column + 1) + 2 * cellPadding);
    }
    if (textColumn >= 0) {
        height = qMax(height, m_defaultRowHeight);
        if (!displayText(m_rows[position].cells[textColumn], textColumn).isEmpty())
            height += EvaluateTextHeight(row, textColumn + 1) + 2 * cellPadding;
    }
    // At least 1, since a stored 0 would bring back the default height.
    m_rows[position].height = qMax(1, qMax(height, minimumHeight));
    layoutChanged();
}

bool vbalGrid::RowIsGroup(int row) const
{
    return m_rows[rowPosition(row)].group;
}

int vbalGrid::RowGroupingLevel(int row) const
{
    return m_rows[rowPosition(row)].groupLevel;
}

int vbalGrid::RowGroupingState(int row) const
{
    // A row that is not a heading reports itself as expanded.
    const Row& found = m_rows[rowPosition(row)];
    return found.group && !found.expanded ? Collapsed : Expanded;
}

void vbalGrid::setRowGroupingState(int row, int state)
{
    Row& found = m_rows[rowPosition(row)];
    if (!found.group)
        return;
    // Any state but Collapsed expands the heading. Unlike toggleGroup, this does not ask the host
    // through GroupStateChange.
    found.expanded = state != Collapsed;
    layoutChanged();
}

// ---- cells

void vbalGrid::CellDetails(int row, const QVariant& column, const QVariant& value, int textFormat,
                           int iconIndex, qint32 backColor, qint32 foreColor, const QFont* font,
                           int indent, int extraIconIndex, std::optional<qint32> itemData)
{
    // Replaces what was set on the cell before: an argument that means "none" removes the old
    // value. Item data is the exception and stays when it is not given; the tooltip and the
    // selection are not touched.
    Cell& cell = cellAt(row, column);
    cell.value = value;
    cell.textFormat = textFormat;
    cell.icon = iconIndex;
    cell.backColor = backColor;
    cell.foreColor = foreColor;
    cell.font = font ? std::optional<QFont>(*font) : std::nullopt;
    // A negative indent would draw the text left of its cell.
    cell.indent = qMax(0, indent);
    cell.extraIcon = extraIconIndex;
    if (itemData)
        cell.itemData = *itemData;
    changed();
}

QVariant vbalGrid::CellText(int row, const QVariant& column) const
{
    return cellAt(row, column).value;
}

void vbalGrid::setCellText(int row, const QVariant& column, const QVariant& value)
{
    cellAt(row, column).value = value;
    changed();
}

qint32 vbalGrid::CellItemData(int row, const QVariant& column) const
{
    return cellAt(row, column).itemData;
}

void vbalGrid::setCellItemData(int row, const QVariant& column, qint32 itemData)
{
    cellAt(row, column).itemData = itemData;
}

int vbalGrid::CellIcon(int row, const QVariant& column) const
{
    return cellAt(row, column).icon;
}

void vbalGrid::setCellIcon(int row, const QVariant& column, int iconIndex)
{
    cellAt(row, column).icon = iconIndex;
    changed();
}

QString vbalGrid::CellToolTip(int row, const QVariant& column) const
{
    return cellAt(row, column).toolTip;
}

void vbalGrid::setCellToolTip(int row, const QVariant& column, const QString& text)
{
    cellAt(row, column).toolTip = text;
}

int vbalGrid::CellExtraIcon(int row, const QVariant& column) const
{
    return cellAt(row, column).extraIcon;
}

void vbalGrid::setCellExtraIcon(int row, const QVariant& column, int iconIndex)
{
    cellAt(row, column).extraIcon = iconIndex;
    changed();
}

QFont vbalGrid::CellFont(int row, const QVariant& column) const
{
    return cellAt(row, column).font.value_or(font());
}

void vbalGrid::setCellFont(int row, const QVariant& column, const QFont* font)
{
    cellAt(row, column).font = font ? std::optional<QFont>(*font) : std::nullopt;
    changed();
}

qint32 vbalGrid::CellForeColor(int row, const QVariant& column) const
{
    return cellAt(row, column).foreColor;
}

void vbalGrid::setCellForeColor(int row, const QVariant& column, qint32 colour)
{
    cellAt(row, column).foreColor = colour;
    changed();
}

qint32 vbalGrid::CellBackColor(int row, const QVariant& column) const
{
    return cellAt(row, column).backColor;
}

void vbalGrid::setCellBackColor(int row, const QVariant& column, qint32 colour)
{
    cellAt(row, column).backColor = colour;
    changed();
}

int vbalGrid::CellTextAlign(int row, const QVariant& column) const
{
    const int flags = cellAt(row, column).textFormat;
    // A negative format marks a cell without one of its own and is reported as the default.
    // Painting does the same, except that it wraps the text of a row-text column.
    return flags < 0 ? DrawTextFormat::DefaultFlags : flags;
}

void vbalGrid::setCellTextAlign(int row, const QVariant& column, int textFormat)
{
    cellAt(row, column).textFormat = textFormat;
    changed();
}

int vbalGrid::CellIndent(int row, const QVariant& column) const
{
    return cellAt(row, column).indent;
}

void vbalGrid::setCellIndent(int row, const QVariant& column, int indent)
{
    cellAt(row, column).indent = qMax(0, indent);
    changed();
}

bool vbalGrid::CellSelected(int row, const QVariant& column) const
{
    const int rowIndex = rowPosition(row);
    return isSelected(rowIndex, columnPosition(column));
}

void vbalGrid::setCellSelected(int row, const QVariant& column, bool selected)
{
    const int rowIndex = rowPosition(row);
    setSelected(rowIndex, columnPosition(column), selected);
    changed();
}

bool vbalGrid::CellBoundary(int row, const QVariant& column, int& left, int& top, int& width,
                            int& height) const
{
    const int rowIndex = rowPosition(row);
    const int position = columnPosition(column);
    // These values stay when the row or column is not shown, together with the result false.
    left = top = width = height = -1;
    QRect rect = cellRect(rowIndex, position);
    if (rect.isNull())
        return false;
    // Callers count from the corner of the grid, frame included, while cellRect counts from the
    // viewport inside it.
    rect.translate(viewportOffset());
    left = qRound(ScaleX(rect.left(), Pixels, m_scaleMode));
    top = qRound(ScaleY(rect.top(), Pixels, m_scaleMode));
    width = qRound(ScaleX(rect.width(), Pixels, m_scaleMode));
    height = qRound(ScaleY(rect.height(), Pixels, m_scaleMode));
    return true;
}

// The text as the user sees it, which is also what widths, heights, text sorting and grouping go
// by. A format is tried as currency, then as a number pattern, then as a date; a value that fits
// none is shown plainly.
QString vbalGrid::displayText(const Cell& cell, int column) const
{
    const QVariant& value = cell.value;
    if (!value.isValid() || value.isNull() || Vb::isEmpty(value))
        return {};
    const QString& format = m_columns[column].format;
    if (!format.isEmpty()) {
        if (format.compare(QLatin1String("Currency"), Qt::CaseInsensitive) == 0 &&
            Vb::isNumeric(value))
            return QLocale().toCurrencyString(Vb::CDbl(value));
        if (Vb::isNumeric(value)) {
            if (const std::optional<QString> text = gridPatternText(Vb::CDbl(value), format))
                return *text;
        }
        const bool shortDate =
            format.compare(QLatin1String("Short Date"), Qt::CaseInsensitive) == 0;
        if (shortDate || format.compare(QLatin1String("Long Date"), Qt::CaseInsensitive) == 0) {
            const QDateTime date = dateOf(value);
            if (date.isValid())
                return QLocale().toString(date.date(),
                                          shortDate ? QLocale::ShortFormat : QLocale::LongFormat);
        }
    }
    return Vb::CStr(value);
}

// ---- selection

int vbalGrid::currentIndex() const
{
    if (m_currentRowId == 0)
        return -1;
    // The remembered place is trusted only if the row there still has the current id. After
    // sorting, inserting or removing, the list is searched once and the new place remembered.
    if (m_currentIndexCache >= 0 && m_currentIndexCache < m_rows.size() &&
        m_rows[m_currentIndexCache].id == m_currentRowId)
        return m_currentIndexCache;
    for (int index = 0; index < m_rows.size(); ++index) {
        if (m_rows[index].id == m_currentRowId) {
            m_currentIndexCache = index;
            return index;
        }
    }
    return -1;
}

int vbalGrid::SelectedRow() const
{
    // No current row is -1 inside and 0 for callers, which the added 1 takes care of.
    return currentIndex() + 1;
}

void vbalGrid::setSelectedRow(int row)
{
    if (row <= 0) {
        ClearSelection();
        return;
    }
    const int rowIndex = rowPosition(row);
    if (m_currentCol == 0 && !m_columns.isEmpty())
        m_currentCol = 1;
    const int column = qMax(0, m_currentCol - 1);
    // A row that is already selected keeps the other selected rows too; any other row becomes the
    // only one. SelectionChange is not raised here: only the mouse and the keys report through
    // reportSelection.
    if (!isSelected(rowIndex, column)) {
        clearSelectionFlags();
        setSelected(rowIndex, column, true);
    }
    m_currentRowId = m_rows[rowIndex].id;
    m_anchorRow = rowIndex;
    changed();
}

void vbalGrid::setSelectedCol(int column)
{
    if (column <= 0) {
        m_currentCol = 0;
        changed();
        return;
    }
    const int position = columnPosition(column);
    m_currentCol = position + 1;
    const int rowIndex = currentIndex();
    // The current row's selection moves to the new column. In row mode a selected row counts as
    // selected in all columns, so nothing changes there.
    if (rowIndex >= 0 && !isSelected(rowIndex, position)) {
        clearSelectionFlags();
        setSelected(rowIndex, position, true);
    }
    changed();
}

int vbalGrid::SelectionCount() const
{
    // Counts rows in row mode and cells otherwise.
    int count = 0;
    for (const Row& row : m_rows) {
        if (m_rowMode) {
            count += row.selected ? 1 : 0;
            continue;
        }
        for (const Cell& cell : row.cells)
            count += cell.selected ? 1 : 0;
    }
    return count;
}

void vbalGrid::ClearSelection()
{
    clearSelectionFlags();
    m_currentRowId = 0;
    m_anchorRow = -1;
    changed();
}

void vbalGrid::setRowMode(bool rowMode)
{
    // Rows and cells keep their marks apart, so switching the mode does not turn selected cells
    // into selected rows or the reverse.
    m_rowMode = rowMode;
    changed();
}

bool vbalGrid::isSelected(int rowIndex, int column) const
{
    const Row& row = m_rows[rowIndex];
    if (m_rowMode)
        return row.selected;
    return column >= 0 && column < row.cells.size() && row.cells[column].selected;
}

void vbalGrid::setSelected(int rowIndex, int column, bool selected)
{
    Row& row = m_rows[rowIndex];
    if (m_rowMode)
        row.selected = selected;
    else if (column >= 0 && column < row.cells.size())
        row.cells[column].selected = selected;
}

void vbalGrid::clearSelectionFlags()
{
    for (Row& row : m_rows) {
        row.selected = false;
        for (Cell& cell : row.cells)
            cell.selected = false;
    }
}

vbalGrid::SelectionState vbalGrid::selectionState() const
{
    // The marks are kept by position and not by row id, so the copy fits only as long as the rows
    // stay as they are. mousePressEvent takes it before asking the host and puts it back
    // afterwards.
    SelectionState state;
    state.current = m_currentRowId;
    state.column = m_currentCol;
    state.anchor = m_anchorRow;
    for (const Row& row : m_rows) {
        state.rows.append(row.selected);
        QVector<bool> cells;
        for (const Cell& cell : row.cells)
            cells.append(cell.selected);
        state.cells.append(cells);
    }
    return state;
}

void vbalGrid::restoreSelection(const SelectionState& state)
{
    if (state.rows.size() != m_rows.size())
        return; // the host changed the rows meanwhile: its selection stands
    for (int index = 0; index < m_rows.size(); ++index) {
        m_rows[index].selected = state.rows[index];
        QVector<Cell>& cells = m_rows[index].cells;
        // The host may have added or removed columns meanwhile, so only the places that both sides
        // have are restored.
        for (int column = 0; column < cells.size() && column < state.cells[index].size(); ++column)
            cells[column].selected = state.cells[index][column];
    }
    m_currentRowId = state.current;
    m_currentCol = state.column;
    m_anchorRow = state.anchor;
}

bool vbalGrid::selectableRow(int rowIndex) const
{
    return rowIndex >= 0 && rowIndex < m_rows.size() && rowShown(rowIndex);
}

void vbalGrid::setCurrent(int rowIndex, int column)
{
    m_currentRowId = rowIndex >= 0 ? m_rows[rowIndex].id : 0;
    // A column outside the list leaves the current column as it was.
    if (column >= 0 && column < m_columns.size())
        m_currentCol = column + 1;
}

void vbalGrid::clickSelect(int rowIndex, int column, Qt::KeyboardModifiers modifiers)
{
    // With several rows allowed, Ctrl turns the clicked place on or off and Shift selects
    // everything shown from the anchor to the click. Any other click selects just its own place.
    // Shift leaves the anchor alone: after a click on row 2, Shift on row 5 selects 2 to 5, and
    // Shift on row 3 then selects 2 to 3.
    const bool multi = m_multiSelect;
    if (multi && (modifiers & Qt::ControlModifier)) {
        setSelected(rowIndex, column, !isSelected(rowIndex, column));
        m_anchorRow = rowIndex;
    } else if (multi && (modifiers & Qt::ShiftModifier) && selectableRow(m_anchorRow)) {
        clearSelectionFlags();
        const int first = qMin(m_anchorRow, rowIndex);
        const int last = qMax(m_anchorRow, rowIndex);
        for (int index = first; index <= last; ++index) {
            // Rows under a collapsed heading or hidden by the host are left out, since the user
            // would not see that they are selected.
            if (rowShown(index))
                setSelected(index, column, true);
        }
    } else {
        clearSelectionFlags();
        setSelected(rowIndex, column, true);
        m_anchorRow = rowIndex;
    }
    setCurrent(rowIndex, column);
}

void vbalGrid::moveCurrent(int rowIndex, int column, Qt::KeyboardModifiers modifiers)
{
    // nextShownRow gives -1 when no row is shown, and the move then ends here.
    if (!selectableRow(rowIndex))
        return;
    const int oldRow = SelectedRow();
    const int oldCol = m_currentCol;
    // Only Shift is passed on. With Ctrl, clickSelect would switch the row on or off instead of
    // moving to it.
    clickSelect(rowIndex, column, modifiers & Qt::ShiftModifier);
    scrollIntoView(rowIndex, column);
    reportSelection(oldRow, oldCol);
    changed();
}

int vbalGrid::nextShownRow(int from, int step) const
{
    ensureLayout();
    if (m_shown.isEmpty())
        return -1;
    // From no row, a step down starts at the first shown row and a step up at the last; the Home
    // and End keys use this.
    if (from < 0)
        return step > 0 ? m_shown.first() : m_shown.last();
    // The start itself may be hidden. With rows 0, 2 and 5 shown and a start at 3, the search
    // lands on 5; a step down first goes back one place and so arrives at 5, and a step up arrives
    // at 2.
    const auto at = std::lower_bound(m_shown.begin(), m_shown.end(), from);
    int position = int(at - m_shown.begin());
    if (at == m_shown.end() || *at != from)
        position -= step > 0 ? 1 : 0;
    // Steps past either end stop at the first or last shown row and do not wrap round.
    position = std::clamp(position + step, 0, int(m_shown.size()) - 1);
    return m_shown[position];
}

void vbalGrid::reportSelection(int oldRow, int oldCol)
{
    const int row = SelectedRow();
    if (row != oldRow || m_currentCol != oldCol)
        emit SelectionChange(row, m_currentCol);
}

void vbalGrid::EnsureVisible(int row, const QVariant& column)
{
    const int rowIndex = rowPosition(row);
    scrollIntoView(rowIndex, columnPosition(column));
}

void vbalGrid::scrollIntoView(int rowIndex, int position)
{
    updateScrollBars(); // the ranges are stale while drawing is off
    const QRect whole = rowRect(rowIndex);
    if (whole.isNull())
        return;
    // A row under the header is pulled down by what is missing. One past the lower edge moves up
    // only as far as needed: in a viewport 200 high with a header of 20, a row from 190 to 209
    // scrolls by 10. A row higher than the view stops with its top below the header, so its
    // beginning stays readable.
    const int top = headerBottom();
    const int bottom = viewport()->height();
    QScrollBar* vertical = verticalScrollBar();
    if (whole.top() < top)
        vertical->setValue(vertical->value() - (top - whole.top()));
    else if (whole.bottom() >= bottom)
        vertical->setValue(vertical->value() +
                           qMin(whole.bottom() - bottom + 1, whole.top() - top));
    // A hidden column has no rectangle; the row is then scrolled into view and the sideways
    // position left alone.
    const QRect cell =
        position >= 0 && position < m_columns.size() ? cellRect(rowIndex, position) : QRect();
    if (cell.isNull())
        return;
    QScrollBar* horizontal = horizontalScrollBar();
    if (cell.left() < 0)
        horizontal->setValue(horizontal->value() + cell.left());
    else if (cell.right() >= viewport()->width())
        horizontal->setValue(horizontal->value() +
                             qMin(cell.right() - viewport()->width() + 1, cell.left()));
}

// ---- hit tests and units

void vbalGrid::CellFromPoint(int x, int y, int& row, int& column) const
{
    const QPoint point = QPoint(x, y) - viewportOffset();
    // 0 means nothing was hit. A point beside the last column still gives its row, with column 0;
    // the header and the frame give 0 for both.
    row = column = 0;
    if (!viewport()->rect().contains(point) || point.y() < headerBottom())
        return;
    const int rowIndex = rowAtY(point.y());
    if (rowIndex < 0)
        return;
    row = rowIndex + 1;
    const QRect whole = rowRect(rowIndex);
    const int textColumn = rowTextColumn();
    // Below the band of ordinary cells the whole width belongs to the row text, whatever column
    // lies above the point. Headings have no such part.
    if (textColumn >= 0 && !m_rows[rowIndex].group &&
        point.y() >= whole.top() + cellBandHeight(m_rows[rowIndex]))
        column = textColumn + 1;
    else
        column = columnAtX(point.x()) + 1;
}

void vbalGrid::setScaleMode(int scaleMode)
{
    ScaleX(1, scaleMode, Pixels); // raises 5 for a unit it does not know
    m_scaleMode = scaleMode;
}

double vbalGrid::ScaleX(double value, int fromScale, int toScale) const
{
    const double dpi = logicalDpiX();
    // Every unit is converted by way of pixels: at 96 dpi, 1440 twips are 1440 * 96 / 1440 = 96
    // pixels.
    auto perUnit = [dpi](int unit) {
        switch (unit) {
        case Twips:
            return dpi / 1440.0;
        case Points:
            return dpi / 72.0;
        case Pixels:
            return 1.0;
        case Inches:
            return dpi;
        case Millimeters:
            return dpi / 25.4;
        case Centimeters:
            return dpi / 2.54;
        default:
            throw KvError::invalidProcedureCall(kGridSource);
        }
    };
    return value * perUnit(fromScale) / perUnit(toScale);
}

double vbalGrid::ScaleY(double value, int fromScale, int toScale) const
{
    // Square pixels: the vertical resolution is the horizontal one scaled.
    const double ratio = double(logicalDpiY()) / double(logicalDpiX());
    // ScaleX uses the horizontal resolution, so a length not given in pixels is corrected by the
    // ratio. With 96 dpi across and 120 down, 72 points come to 96 * 1.25 = 120 pixels.
    const double pixels = ScaleX(value, fromScale, Pixels) * (fromScale == Pixels ? 1.0 : ratio);
    return ScaleX(pixels, Pixels, toScale) / (toScale == Pixels ? 1.0 : ratio);
}

void vbalGrid::setHotTrack(bool on)
{
    m_hotTrack = on;
    if (!on)
        m_hotRow = m_hotCol = 0;
}

// ---- sorting and grouping

QList<vbalGrid::SortKey> vbalGrid::groupKeys() const
{
    QList<SortKey> keys;
    for (int group : std::as_const(m_groupColumns)) {
        const Column& column = m_columns[group];
        // Grouping needs equal values side by side, so a column without a sort order is sorted
        // upwards.
        keys.append({group, column.sortOrder == 2 ? 2 : 1, column.sortType});
    }
    return keys;
}

QList<vbalGrid::SortKey> vbalGrid::sortObjectKeys() const
{
    QList<SortKey> keys;
    for (int index = 1; index <= m_sortObject->Count(); ++index) {
        const int column = m_sortObject->SortColumn(index);
        // The sort object keeps plain column numbers from 1, which may no longer fit the grid's
        // columns. Sort lets this error reach its caller, while regroup does without the keys.
        if (column < 1 || column > m_columns.size())
            throw KvError::subscriptOutOfRange(kGridSource);
        keys.append({column - 1, m_sortObject->SortOrder(index), m_sortObject->SortType(index)});
    }
    return keys;
}

void vbalGrid::rearrange(const QList<SortKey>& keys)
{
    // The order of these steps matters. Editing ends because its row number would soon name
    // another row. The old headings must be gone before sorting, or they would be sorted as data,
    // and the new ones need the sorted rows.
    CancelEditing();
    removeGroupRows();
    sortRows(0, int(m_rows.size()), keys);
    buildGroupRows();
    layoutChanged();
}

void vbalGrid::Sort()
{
    // The grouped columns come first, so that the host's sort keys only order the rows inside a
    // group.
    rearrange(groupKeys() + sortObjectKeys());
}

void vbalGrid::regroup()
{
    // Once the last grouped column is released there are no keys: the headings go and the rows
    // keep the order they have.
    QList<SortKey> keys = groupKeys();
    if (!keys.isEmpty()) {
        // Inside a group the rows follow the sort keys, or else the first column beside the
        // grouped ones that has a sort type, so that lines keep their order under a heading.
        QList<SortKey> inside;
        try {
            inside = sortObjectKeys();
        } catch (const KvError&) {
            inside.clear();
        }
        // Stops at the first column found, because the list is then no longer empty.
        for (int column = 0; inside.isEmpty() && column < m_columns.size(); ++column) {
            if (!m_groupColumns.contains(column) && m_columns[column].sortType != 0)
                inside.append(
                    {column, m_columns[column].sortOrder == 2 ? 2 : 1, m_columns[column].sortType});
        }
        keys += inside;
    }
    rearrange(keys);
}

int vbalGrid::compareCells(const Row& a, const Row& b, const SortKey& key) const
{
    const Cell& left = a.cells[key.column];
    const Cell& right = b.cells[key.column];
    int result = 0;
    switch (key.type) {
    case GridSortObject::SortNumeric:
        result = compareValues(numberOf(left.value), numberOf(right.value));
        break;
    case GridSortObject::SortDate: {
        const QDateTime first = dateOf(left.value);
        const QDateTime second = dateOf(right.value);
        // Cells without a readable date share the lowest value, so they come first in rising order
        // and last in falling order.
        const qint64 none = std::numeric_limits<qint64>::min();
        result = compareValues(first.isValid() ? first.toMSecsSinceEpoch() : none,
                               second.isValid() ? second.toMSecsSinceEpoch() : none);
        break;
    }
    case GridSortObject::SortIcon:
        result = compareValues(left.icon, right.icon);
        break;
    case GridSortObject::SortItemData:
        result = compareValues(left.itemData, right.itemData);
        break;
    default:
        // Other sort types go by the text as shown, regardless of case, so a number format or date
        // format affects the order.
        result = QString::compare(displayText(left, key.column), displayText(right, key.column),
                                  Qt::CaseInsensitive);
        result = result < 0 ? -1 : (result > 0 ? 1 : 0);
        break;
    }
    // The result is only -1, 0 or 1, so changing its sign turns the order round and leaves equal
    // cells equal.
    return key.order == GridSortObject::SortDescending ? -result : result;
}

void vbalGrid::sortRows(int first, int last, const QList<SortKey>& keys)
{
    if (keys.isEmpty())
        return;
    // Rows equal in all keys keep their order, so an earlier sort by another column still shows
    // within them. The range includes first and stops before last.
    std::stable_sort(m_rows.begin() + first, m_rows.begin() + last,
                     [this, &keys](const Row& a, const Row& b) {
                         for (const SortKey& key : keys) {
                             const int result = compareCells(a, b, key);
                             if (result != 0)
                                 return result < 0;
                         }
                         return false;
                     });
}

void vbalGrid::removeGroupRows()
{
    m_rows.erase(
        std::remove_if(m_rows.begin(), m_rows.end(), [](const Row& row) { return row.group; }),
        m_rows.end());
    // The current row may have been a heading and is then given up; a data row is still found by
    // its id.
    if (currentIndex() < 0)
        m_currentRowId = 0;
    // The anchor is a position, which means nothing once the rows move.
    m_anchorRow = -1;
}

void vbalGrid::buildGroupRows()
{
    if (m_groupColumns.isEmpty())
        return;
    QVector<Row> rows;
    // Expects rows already sorted by the grouped columns. A row gets headings from the first level
    // at which it differs from the row before. With rows x/1, x/2 and y/2, the first gets headings
    // x and 1, the second only 2, and the third y and 2: a new outer value repeats the inner
    // heading.
    QStringList previous;
    for (const Row& row : std::as_const(m_rows)) {
        QStringList values;
        for (int group : std::as_const(m_groupColumns))
            values.append(displayText(row.cells[group], group));
        int level = 0;
        // Texts that differ only in case share one heading, which shows the spelling of the first
        // row.
        while (level < values.size() && level < previous.size() &&
               values[level].compare(previous[level], Qt::CaseInsensitive) == 0)
            ++level;
        for (; level < values.size(); ++level) {
            Row heading = newRow();
            heading.group = true;
            heading.groupLevel = level + 1;
            const int column = m_groupColumns[level];
            // The heading takes a copy of the cell, so it shows the same value, font and icon. The
            // copied selection mark is cleared, or the heading would count as one more selected
            // cell.
            heading.cells[column] = row.cells[column];
            heading.cells[column].selected = false;
            rows.append(heading);
        }
        rows.append(row);
        previous = values;
    }
    m_rows = rows;
}

void vbalGrid::toggleGroup(int rowIndex)
{
    Row& row = m_rows[rowIndex];
    const int newState = row.expanded ? Collapsed : Expanded;
    bool cancel = false;
    emit GroupStateChange(rowIndex + 1, newState, &cancel);
    // The host may have refused, or changed the rows while it was asked, so the position is tested
    // again before it is used.
    if (cancel || rowIndex >= m_rows.size() || !m_rows[rowIndex].group)
        return;
    m_rows[rowIndex].expanded = newState == Expanded;
    layoutChanged();
}

// ---- images and owner drawing

void vbalGrid::setImageList(IGridImageSource* images)
{
    if (m_imagesGuard)
        disconnect(m_imagesGuard, nullptr, this, nullptr);
    m_images = images;
    // An image source need not be a QObject. One that is gets watched, so that its deletion is
    // noticed and its change signal, if it has one, repaints the grid. One that is not cannot be
    // watched and has to live as long as the grid uses it.
    m_imagesGuard = dynamic_cast<QObject*>(images);
    m_imagesIsObject = !m_imagesGuard.isNull();
    // A list that reports changes to its pictures gets them shown at once.
    if (m_imagesIsObject && m_imagesGuard->metaObject()->indexOfSignal("Changed()") >= 0)
        connect(m_imagesGuard, SIGNAL(Changed()), this, SLOT(imagesChanged()));
    changed();
}

void vbalGrid::imagesChanged()
{
    changed();
}

IGridImageSource* vbalGrid::ImageList() const
{
    // An empty guard has two meanings: the source was no QObject, or it was one and has been
    // deleted. The flag tells them apart, and only a deleted source gives null.
    return m_imagesIsObject && m_imagesGuard.isNull() ? nullptr : m_images;
}

void vbalGrid::setOwnerDrawImpl(IGridCellOwnerDraw* drawer)
{
    m_ownerDraw = drawer;
    m_ownerDrawGuard = dynamic_cast<QObject*>(drawer);
    m_ownerDrawIsObject = !m_ownerDrawGuard.isNull();
    changed();
}

IGridCellOwnerDraw* vbalGrid::OwnerDrawImpl() const
{
    // Decided as in ImageList: a deleted drawer counts as none, and the grid then draws the cells
    // itself.
    return m_ownerDrawIsObject && m_ownerDrawGuard.isNull() ? nullptr : m_ownerDraw;
}

QPixmap vbalGrid::image(int index) const
{
    IGridImageSource* images = ImageList();
    // A negative index stands for no icon. The empty picture makes the drawing code leave out the
    // icon and its room.
    if (!images || index < 0 || m_disableIcons)
        return {};
    return images->GridImage(index);
}

// ---- editing

bool vbalGrid::requestEdit(int rowIndex, int column, int keyAscii)
{
    // The host may have changed the rows from an event raised just before.
    if (!m_editable || rowIndex < 0 || rowIndex >= m_rows.size() || column < 0 ||
        column >= m_columns.size() || m_rows[rowIndex].group)
        return false;
    // An edit under way has to end first. The host may insist on keeping it, and then the new one
    // does not begin.
    if (InEditMode()) {
        EndEdit();
        if (InEditMode())
            return false;
    }
    bool cancel = false;
    // The host decides and shows the editor itself. The key is 0 unless typing started the edit,
    // so the host can tell whether the editor should begin with a character.
    emit RequestEdit(rowIndex + 1, column + 1, keyAscii, &cancel);
    if (cancel)
        return false;
    // Set only after the host has agreed, so a refused request leaves no edit behind.
    m_editRow = rowIndex + 1;
    m_editCol = column + 1;
    return true;
}

bool vbalGrid::StartEdit(int row, const QVariant& column)
{
    const int rowIndex = rowPosition(row);
    return requestEdit(rowIndex, columnPosition(column), 0);
}

void vbalGrid::EndEdit()
{
    if (!InEditMode() || m_ending)
        return;
    // A host that calls EndEdit while it handles PreCancelEdit would otherwise start the same
    // question again without end.
    m_ending = true;
    bool stay = false;
    emit PreCancelEdit(m_editRow, m_editCol, &stay);
    m_ending = false;
    // The mode is tested once more because the host may have cancelled the edit itself while being
    // asked; CancelEdit is then not raised a second time.
    if (!stay && InEditMode())
        leaveEditMode();
}

void vbalGrid::CancelEditing()
{
    // Unlike EndEdit, this does not let the host object. It serves the cases where the row is
    // about to go or move.
    if (InEditMode())
        leaveEditMode();
}

void vbalGrid::leaveEditMode()
{
    // Cleared before the signal, so a handler finds the edit over and may start another one.
    m_editRow = m_editCol = 0;
    emit CancelEdit();
}

// ---- look

void vbalGrid::setHeader(bool shown)
{
    m_header = shown;
    layoutChanged();
}

void vbalGrid::setHeaderHeight(int height)
{
    if (height < 0)
        throw KvError::invalidProcedureCall(kGridSource);
    m_headerHeight = height;
    layoutChanged();
}

void vbalGrid::setHeaderFlat(bool flat)
{
    m_headerFlat = flat;
    changed();
}

void vbalGrid::setGridLines(bool on)
{
    m_gridLines = on;
    changed();
}

void vbalGrid::setVerticalGridLines(bool on)
{
    m_verticalGridLines = on;
    changed();
}

void vbalGrid::setStretchLastColumnToFit(bool on)
{
    m_stretchLastColumn = on;
    layoutChanged();
}

void vbalGrid::setDisableIcons(bool on)
{
    m_disableIcons = on;
    changed();
}

void vbalGrid::setDrawFocusRectangle(bool on)
{
    m_drawFocusRectangle = on;
    changed();
}

void vbalGrid::setSelectionOutline(bool on)
{
    m_selectionOutline = on;
    changed();
}

int vbalGrid::BorderStyle() const
{
    return frameShape() == QFrame::NoFrame ? 0 : 1;
}

void vbalGrid::setBorderStyle(int style)
{
    // A frame takes room from the viewport, so this is a matter of layout and not only of looks.
    setFrameStyle(style == 0 ? int(QFrame::NoFrame) : int(QFrame::StyledPanel | QFrame::Sunken));
    layoutChanged();
}

// Makes one setter for each colour below. The colour is stored as given and turned into a real one
// only while painting, so it follows the palette of that moment.
#define GRID_COLOUR_SETTER(Name, member)                                                           \
    void vbalGrid::set##Name(qint32 colour)                                                        \
    {                                                                                              \
        member = colour;                                                                           \
        changed();                                                                                 \
    }
GRID_COLOUR_SETTER(BackColor, m_backColor)
GRID_COLOUR_SETTER(ForeColor, m_foreColor)
GRID_COLOUR_SETTER(HighlightBackColor, m_highlightBackColor)
GRID_COLOUR_SETTER(HighlightForeColor, m_highlightForeColor)
GRID_COLOUR_SETTER(SelectionOutlineColor, m_selectionOutlineColor)
GRID_COLOUR_SETTER(AlternateRowBackColor, m_alternateRowBackColor)
GRID_COLOUR_SETTER(GroupRowBackColor, m_groupRowBackColor)
GRID_COLOUR_SETTER(GridLineColor, m_gridLineColor)
#undef GRID_COLOUR_SETTER

QColor vbalGrid::translateColour(qint32 colour) const
{
    return OleColour::toColor(colour, palette());
}

// ---- layout

int vbalGrid::rowHeightOf(const Row& row) const
{
    return row.height > 0 ? row.height : m_defaultRowHeight;
}

int vbalGrid::cellBandHeight(const Row& row) const
{
    // A row-text column takes the part of a row below the default height.
    const int height = rowHeightOf(row);
    // With a default height of 20, a row 54 high has cells in its upper 20 pixels and row text in
    // the other 34. A row lower than the default gives all of it to the cells, so the text part is
    // never negative.
    return rowTextColumn() >= 0 && !row.group ? qMin(height, m_defaultRowHeight) : height;
}

int vbalGrid::rowTextColumn() const
{
    for (int column = 0; column < m_columns.size(); ++column) {
        if (m_columns[column].rowText && m_columns[column].visible)
            return column;
    }
    return -1;
}

bool vbalGrid::columnShown(int column) const
{
    const Column& definition = m_columns[column];
    // A grouped column appears in the headings instead, and a row-text column below the cells, so
    // neither takes a place among the columns.
    return definition.visible && !definition.rowText && !m_groupColumns.contains(column);
}

bool vbalGrid::rowShown(int index) const
{
    ensureLayout();
    // A row is marked with -1 in the layout when it is hidden or lies under a collapsed heading.
    return index >= 0 && index < m_rowY.size() && m_rowY[index] >= 0;
}

int vbalGrid::headerBottom() const
{
    return m_header ? m_headerHeight : 0;
}

void vbalGrid::ensureLayout() const
{
    // Comparing the counts also catches rows and columns that were added or removed before
    // layoutChanged could mark the layout.
    if (!m_layoutDirty && m_rowY.size() == m_rows.size() && m_columnX.size() == m_columns.size())
        return;
    m_columnX.fill(-1, m_columns.size());
    m_columnW.fill(0, m_columns.size());
    int x = 0;
    int last = -1;
    for (int column = 0; column < m_columns.size(); ++column) {
        if (!columnShown(column))
            continue;
        // Positions are counted from the left of the content, before scrolling. Columns not shown
        // keep -1 and a width of 0, and other methods test for that -1.
        m_columnX[column] = x;
        m_columnW[column] = m_columns[column].width;
        x += m_columns[column].width;
        last = column;
    }
    if (m_stretchLastColumn && last >= 0 && x < viewport()->width()) {
        // Only the drawn width grows, and the column's set width stays. Columns of 100 and 50 in a
        // viewport of 200 are drawn 100 and 100 wide.
        m_columnW[last] += viewport()->width() - x;
        x = viewport()->width();
    }
    m_contentWidth = x;

    m_rowY.fill(-1, m_rows.size());
    m_shown.clear();
    int y = 0;
    int collapsedLevel = INT_MAX; // the outermost collapsed heading above, if any
    for (int index = 0; index < m_rows.size(); ++index) {
        const Row& row = m_rows[index];
        // A heading of the same or an outer level ends the collapsed stretch. Under a collapsed
        // heading of level 1, headings of level 2 and their rows stay hidden until the next
        // heading of level 1.
        if (row.group && row.groupLevel <= collapsedLevel)
            collapsedLevel = INT_MAX;
        const bool underCollapsed = collapsedLevel != INT_MAX;
        // A collapsed heading inside a stretch already hidden must not take over, or the next
        // heading of its own level would show rows that the outer one hides.
        if (row.group && !row.expanded && !underCollapsed)
            collapsedLevel = row.groupLevel;
        if (!row.visible || underCollapsed)
            continue;
        m_rowY[index] = y;
        // Row numbers and positions both rise along this list, and the binary searches in rowAtY,
        // nextShownRow and the painting depend on that.
        m_shown.append(index);
        y += rowHeightOf(row);
    }
    m_contentHeight = y;
    m_layoutDirty = false;
}

QPoint vbalGrid::viewportOffset() const
{
    return viewport()->geometry().topLeft();
}

QRect vbalGrid::rowRect(int rowIndex) const
{
    ensureLayout();
    if (!rowShown(rowIndex))
        return {};
    const int top = headerBottom() + m_rowY[rowIndex] - verticalScrollBar()->value();
    const int left = -horizontalScrollBar()->value();
    // The row reaches at least to the right edge of the viewport, even when scrolled: with a
    // scroll of 30 and a viewport of 200 it starts at -30 and is at least 230 wide.
    const int width = qMax(m_contentWidth, viewport()->width() - left);
    return {left, top, width, rowHeightOf(m_rows[rowIndex])};
}

QRect vbalGrid::cellRect(int rowIndex, int column) const
{
    const QRect row = rowRect(rowIndex);
    if (row.isNull())
        return {};
    const Row& data = m_rows[rowIndex];
    if (m_columns[column].rowText && !data.group) {
        const int band = cellBandHeight(data);
        // Row text gets what is left below the band, which may be a height of 0; paintRow then
        // skips it.
        return {row.left(), row.top() + band, m_contentWidth, row.height() - band};
    }
    if (m_columnX[column] < 0)
        return {};
    return {row.left() + m_columnX[column], row.top(), m_columnW[column], cellBandHeight(data)};
}

int vbalGrid::rowAtY(int y) const
{
    ensureLayout();
    const int contentY = y - headerBottom() + verticalScrollBar()->value();
    if (contentY < 0 || contentY >= m_contentHeight)
        return -1;
    // Finds the first row that starts below the point; the one before it holds the point. With
    // rows at 0, 20 and 40, a point at 25 finds 40 and so gives the row at 20.
    const auto after =
        std::upper_bound(m_shown.begin(), m_shown.end(), contentY,
                         [this](int value, int index) { return value < m_rowY[index]; });
    return after == m_shown.begin() ? -1 : *(after - 1);
}

int vbalGrid::columnAtX(int x) const
{
    ensureLayout();
    const int contentX = x + horizontalScrollBar()->value();
    for (int column = 0; column < m_columns.size(); ++column) {
        if (m_columnX[column] >= 0 && contentX >= m_columnX[column] &&
            contentX < m_columnX[column] + m_columnW[column])
            return column;
    }
    return -1;
}

int vbalGrid::dividerAtX(int x) const
{
    ensureLayout();
    const int contentX = x + horizontalScrollBar()->value();
    // The search runs from the right because a column of width 0 ends where its left neighbour
    // does. The narrow column is then the one taken, and the user can drag it open again.
    for (int column = int(m_columns.size()) - 1; column >= 0; --column) {
        if (m_columnX[column] < 0 || m_columns[column].fixedWidth)
            continue;
        const int edge = m_columnX[column] + m_columnW[column];
        if (qAbs(contentX - edge) <= dividerGrip)
            return column;
    }
    return -1;
}

void vbalGrid::updateScrollBars()
{
    // Stretching the last column depends on the viewport's width, so the layout is made anew even
    // if no row or column has changed.
    m_layoutDirty = true;
    ensureLayout();
    // The header does not scroll and is taken off the page. With a content of 500, a viewport of
    // 220 and a header of 20, the page is 200 and the bar runs from 0 to 300.
    const int page = qMax(0, viewport()->height() - headerBottom());
    verticalScrollBar()->setPageStep(page);
    verticalScrollBar()->setSingleStep(m_defaultRowHeight);
    verticalScrollBar()->setRange(0, qMax(0, m_contentHeight - page));
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setSingleStep(20);
    horizontalScrollBar()->setRange(0, qMax(0, m_contentWidth - viewport()->width()));
    m_layoutDirty = true; // the viewport may have changed size with the scroll bars
}

void vbalGrid::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    layoutChanged();
}

void vbalGrid::scrollContentsBy(int dx, int /*dy*/)
{
    // Nothing on the screen is shifted; the picture is drawn anew at the new position. The signal
    // carries 0 for a sideways scroll and 1 for a vertical one, and is sent even while drawing is
    // off.
    changed();
    emit ScrollChange(dx != 0 ? 0 : 1);
}

// ---- painting

void vbalGrid::paintEvent(QPaintEvent* /*event*/)
{
    // The picture is drawn once per pass and kept, so that with Redraw off the screen keeps
    // showing the last state whenever the window is exposed again.
    if (m_redraw) {
        // The picture is made in device pixels, so text stays sharp on a scaled screen.
        const qreal ratio = devicePixelRatioF();
        QPixmap picture(viewport()->size() * ratio);
        picture.setDevicePixelRatio(ratio);
        QPainter painter(&picture);
        painter.setFont(font());
        render(painter);
        m_picture = picture;
    }
    QPainter screen(viewport());
    // With drawing off, the kept picture may be smaller than a window that has grown since; the
    // rest then shows the background colour.
    screen.fillRect(viewport()->rect(), translateColour(m_backColor));
    screen.drawPixmap(0, 0, m_picture);
}

void vbalGrid::render(QPainter& painter)
{
    painter.fillRect(QRect(QPoint(0, 0), viewport()->size()), translateColour(m_backColor));
    ensureLayout();
    const int top = headerBottom();
    const int scroll = verticalScrollBar()->value();
    // Starts at the last row that begins at or above the scroll position, which may be cut at the
    // top. With rows 20 high and a scroll of 50, that is the one at 40. The loop ends at the first
    // row below the viewport, so the cost follows the rows in view and not all rows.
    const auto first =
        std::upper_bound(m_shown.begin(), m_shown.end(), scroll,
                         [this](int value, int index) { return value < m_rowY[index]; });
    for (auto at = first == m_shown.begin() ? first : first - 1; at != m_shown.end(); ++at) {
        if (top + m_rowY[*at] - scroll >= viewport()->height())
            break;
        painter.save();
        // Keeps a half-scrolled row out of the header's place. save and restore also undo any pen
        // or font that the row leaves set.
        painter.setClipRect(0, top, viewport()->width(), viewport()->height() - top);
        if (m_rows[*at].group)
            paintGroupRow(painter, *at);
        else
            paintRow(painter, *at);
        painter.restore();
    }
    // The header and then the host's own drawing come after the rows, so that they lie on top of
    // them.
    paintHeader(painter);
    if (m_header)
        emit HeaderDraw(&painter);
    emit AfterDraw(&painter);
}

void vbalGrid::paintHeader(QPainter& painter)
{
    if (!m_header)
        return;
    const int height = m_headerHeight;
    const QPalette& colours = palette();
    painter.fillRect(0, 0, viewport()->width(), height, colours.color(QPalette::Button));
    const int scroll = horizontalScrollBar()->value();
    for (int column = 0; column < m_columns.size(); ++column) {
        if (m_columnX[column] < 0)
            continue;
        const Column& definition = m_columns[column];
        const QRect rect(m_columnX[column] - scroll, 0, m_columnW[column], height);
        painter.setPen(colours.color(QPalette::Dark));
        // A flat header shortens its divider by 2 pixels at both ends and has no light edges.
        painter.drawLine(rect.right(), rect.top() + (m_headerFlat ? 2 : 0), rect.right(),
                         rect.bottom() - (m_headerFlat ? 2 : 0));
        if (!m_headerFlat) {
            painter.setPen(colours.color(QPalette::Light));
            painter.drawLine(rect.left(), rect.top(), rect.right() - 1, rect.top());
            painter.drawLine(rect.left(), rect.top(), rect.left(), rect.bottom());
        }
        int x = rect.left() + cellPadding + 2;
        const QPixmap icon = image(definition.icon);
        if (!icon.isNull()) {
            painter.drawPixmap(x, rect.top() + (height - icon.height()) / 2, icon);
            x += icon.width() + 2;
        }
        int flags = DrawTextFormat::DefaultFlags;
        if (definition.headerAlign == 1)
            flags |= DrawTextFormat::Right;
        else if (definition.headerAlign == 2)
            flags |= DrawTextFormat::Center;
        // Only the orders 1 and 2 have an arrow. Its room is taken from the text, so a long header
        // does not run under it.
        const int arrowRoom = definition.sortOrder == 1 || definition.sortOrder == 2 ? 12 : 0;
        painter.setPen(colours.color(QPalette::ButtonText));
        DrawTextFormat::draw(
            painter, QRect(x, rect.top(), rect.right() - x - cellPadding - arrowRoom, height),
            definition.header, flags);
        if (arrowRoom) {
            const int middle = rect.top() + height / 2;
            const int left = rect.right() - arrowRoom;
            const bool up = definition.sortOrder == 1;
            const QPolygon arrow({QPoint(left, up ? middle + 2 : middle - 2),
                                  QPoint(left + 6, up ? middle + 2 : middle - 2),
                                  QPoint(left + 3, up ? middle - 2 : middle + 2)});
            painter.setBrush(colours.color(QPalette::Dark));
            painter.drawPolygon(arrow);
            painter.setBrush(Qt::NoBrush);
        }
    }
    painter.setPen(colours.color(QPalette::Dark));
    painter.drawLine(0, height - 1, viewport()->width(), height - 1);
}

GridCell vbalGrid::publicCell(int rowIndex, int column) const
{
    const Cell& cell = m_rows[rowIndex].cells[column];
    GridCell shown;
    shown.Row = rowIndex + 1;
    shown.Column = column + 1;
    shown.Selected = isSelected(rowIndex, column);
    shown.Value = cell.value;
    shown.Text = displayText(cell, column);
    // The drawer gets the default in place of the grid's mark for "no format of its own".
    shown.TextFormat = cell.textFormat < 0 ? DrawTextFormat::DefaultFlags : cell.textFormat;
    shown.IconIndex = cell.icon;
    shown.Indent = cell.indent;
    shown.ItemData = cell.itemData;
    shown.Font = cell.font.value_or(font());
    return shown;
}

bool vbalGrid::ownerDraw(QPainter& painter, int rowIndex, int column, const QRect& rect, int stage)
{
    IGridCellOwnerDraw* drawer = OwnerDrawImpl();
    if (!drawer)
        return false;
    bool skip = false;
    // The drawer may leave the painter in any state; the restore after the try block undoes that
    // even when drawing failed.
    painter.save();
    try {
        // The right and bottom edges are passed as the first pixel outside the cell: one at 10
        // with a width of 50 is passed as 10 to 60.
        drawer->Draw(publicCell(rowIndex, column), &painter, stage, rect.left(), rect.top(),
                     rect.right() + 1, rect.bottom() + 1, skip);
    } catch (const std::exception&) {
        // A failing drawer must not take the window down from inside a paint: the grid
        // draws the cell itself.
        skip = false;
    }
    painter.restore();
    return skip;
}

void vbalGrid::paintRow(QPainter& painter, int rowIndex)
{
    const QRect whole = rowRect(rowIndex);
    const Row& row = m_rows[rowIndex];
    for (int column = 0; column < m_columns.size(); ++column) {
        const QRect rect = cellRect(rowIndex, column);
        // Cells scrolled out at the sides are not painted, nor are they offered to the owner
        // drawer.
        if (!rect.isNull() && rect.width() > 0 && rect.height() > 0 && rect.right() >= 0 &&
            rect.left() < viewport()->width())
            paintCell(painter, rowIndex, column, rect);
    }
    const QColor lines = translateColour(m_gridLineColor);
    const int band = cellBandHeight(row);
    if (m_gridLines) {
        painter.setPen(lines);
        painter.drawLine(whole.left(), whole.bottom(), whole.left() + m_contentWidth - 1,
                         whole.bottom());
        // Vertical lines appear only together with the horizontal ones, and they stop at the band
        // so that they do not cut through the row text.
        if (m_verticalGridLines) {
            for (int column = 0; column < m_columns.size(); ++column) {
                if (m_columnX[column] < 0)
                    continue;
                const int x = whole.left() + m_columnX[column] + m_columnW[column] - 1;
                painter.drawLine(x, whole.top(), x, whole.top() + band - 1);
            }
        }
    }
    const bool current = row.id == m_currentRowId;
    if (m_rowMode && row.selected && m_selectionOutline) {
        QColor outline = translateColour(m_selectionOutlineColor);
        // Without a usable outline colour, a darker shade of the highlight colour takes its place.
        if (!outline.isValid())
            outline = translateColour(m_highlightBackColor).darker(130);
        painter.setPen(outline);
        painter.drawRect(whole.left(), whole.top(), m_contentWidth - 1, whole.height() - 1);
    }
    if (current && hasFocus() && m_drawFocusRectangle) {
        // In row mode the focus rectangle goes round the whole row, otherwise round the current
        // cell. If that cell's column is hidden there is nothing to draw round.
        QRect focus = m_rowMode ? QRect(whole.left(), whole.top(), m_contentWidth, whole.height())
                                : cellRect(rowIndex, qMax(0, m_currentCol - 1));
        if (!focus.isNull()) {
            painter.setPen(QPen(translateColour(m_foreColor), 1, Qt::DotLine));
            painter.drawRect(focus.adjusted(0, 0, -1, -1));
        }
    }
}

void vbalGrid::paintCell(QPainter& painter, int rowIndex, int column, const QRect& rect)
{
    const Row& row = m_rows[rowIndex];
    const Cell& cell = row.cells[column];
    // A column may be kept out of the highlight; its cells are still selected but keep their own
    // colours.
    const bool selected = isSelected(rowIndex, column) && m_columns[column].includeInSelect;
    QColor back = translateColour(m_backColor);
    const QColor alternate = translateColour(m_alternateRowBackColor);
    if (alternate.isValid()) {
        // Stripes go by the place among the shown rows and not by the row number, so hidden rows
        // do not put two rows of one colour together. Headings take part in the count.
        const auto shown = std::lower_bound(m_shown.begin(), m_shown.end(), rowIndex);
        if ((shown - m_shown.begin()) % 2 == 1)
            back = alternate;
    }
    // The later choice wins: the grid's colour, then the stripe, then the cell's own, then the
    // highlight. A cell colour of -1 means none.
    if (cell.backColor != -1 && translateColour(cell.backColor).isValid())
        back = translateColour(cell.backColor);
    QColor text = cell.foreColor != -1 && translateColour(cell.foreColor).isValid()
                      ? translateColour(cell.foreColor)
                      : translateColour(m_foreColor);
    if (selected) {
        back = translateColour(m_highlightBackColor);
        text = translateColour(m_highlightForeColor);
    }
    // The drawer is asked at three stages. Skipping the background or the content replaces the
    // grid's own drawing of that part only; after the last stage its answer makes no difference.
    if (!ownerDraw(painter, rowIndex, column, rect, IGridCellOwnerDraw::StageBackground))
        painter.fillRect(rect, back);
    if (!ownerDraw(painter, rowIndex, column, rect, IGridCellOwnerDraw::StageContent))
        drawCellContent(painter, cell, column, rect, text);
    ownerDraw(painter, rowIndex, column, rect, IGridCellOwnerDraw::StageAfter);
}

void vbalGrid::drawCellContent(QPainter& painter, const Cell& cell, int column, const QRect& rect,
                               const QColor& textColour)
{
    int x = rect.left() + cellPadding + cell.indent;
    for (int index : {cell.icon, cell.extraIcon}) {
        const QPixmap icon = image(index);
        if (icon.isNull())
            continue;
        // The icon is centred in the band of ordinary cells, not in a taller row: in a row 54 high
        // with a default height of 20, a 16-pixel icon sits 2 pixels below the top.
        painter.drawPixmap(x,
                           rect.top() + (qMin(rect.height(), m_defaultRowHeight) -
                                         int(icon.height() / icon.devicePixelRatio())) /
                                            2,
                           icon);
        // Pictures made for a scaled screen have more pixels than the room they take, so their
        // size is divided by their own ratio.
        x += int(icon.width() / icon.devicePixelRatio()) + 2;
    }
    int flags = cell.textFormat;
    if (flags < 0)
        flags = m_columns[column].rowText ? int(DrawTextFormat::WordBreak)
                                          : DrawTextFormat::DefaultFlags;
    painter.setFont(cell.font.value_or(font()));
    painter.setPen(textColour);
    // A single line gets the full height of the cell, while text in several lines starts a little
    // below the top edge.
    const QRect textRect(x, rect.top() + (flags & DrawTextFormat::SingleLine ? 0 : cellPadding),
                         rect.right() - cellPadding - x + 1,
                         rect.height() - (flags & DrawTextFormat::SingleLine ? 0 : cellPadding));
    DrawTextFormat::draw(painter, textRect, displayText(cell, column), flags);
}

void vbalGrid::paintGroupRow(QPainter& painter, int rowIndex)
{
    const Row& row = m_rows[rowIndex];
    const QRect whole = rowRect(rowIndex);
    const int level = qMax(1, row.groupLevel);
    // The level names the grouped column whose value the heading shows; the owner drawer is given
    // that column too.
    const int column = m_groupColumns.value(level - 1, 0);
    const int indent = (level - 1) * groupIndent;
    const QRect rect(whole.left() + indent, whole.top(), qMax(m_contentWidth - indent, 1),
                     whole.height());
    const bool selected = isSelected(rowIndex, column);
    if (!ownerDraw(painter, rowIndex, column, rect, IGridCellOwnerDraw::StageBackground)) {
        // The fill covers the whole row, including the indent to the left of an inner heading.
        painter.fillRect(whole,
                         translateColour(selected ? m_highlightBackColor : m_groupRowBackColor));
    }
    if (!ownerDraw(painter, rowIndex, column, rect, IGridCellOwnerDraw::StageContent)) {
        // The box holds a minus, and a collapsed heading adds the upright stroke that makes it a
        // plus. The sensitive zone in mousePressEvent is worked out from the same sizes, so the
        // two must change together.
        const QRect box(rect.left() + 4, rect.top() + (rect.height() - expanderSize) / 2,
                        expanderSize, expanderSize);
        const QColor text = translateColour(selected ? m_highlightForeColor : m_foreColor);
        painter.setPen(text);
        painter.drawRect(box.adjusted(0, 0, -1, -1));
        const QPoint middle = box.center();
        painter.drawLine(box.left() + 2, middle.y(), box.right() - 2, middle.y());
        if (!row.expanded)
            painter.drawLine(middle.x(), box.top() + 2, middle.x(), box.bottom() - 2);
        Cell cell = row.cells.value(column);
        // The text starts 18 pixels in, clear of the box, which ends after 4 + 9 = 13.
        drawCellContent(painter, cell, column, rect.adjusted(groupIndent + 2, 0, 0, 0), text);
    }
    ownerDraw(painter, rowIndex, column, rect, IGridCellOwnerDraw::StageAfter);
    if (m_gridLines) {
        painter.setPen(translateColour(m_gridLineColor));
        painter.drawLine(whole.left(), whole.bottom(), whole.right(), whole.bottom());
    }
}

// ---- mouse and keys

void vbalGrid::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    setFocus(Qt::MouseFocusReason);
    if (m_header && point.y() < headerBottom()) {
        if (event->button() != Qt::LeftButton)
            return;
        // The divider is tested before the column, so that taking hold of an edge does not also
        // count as a click that might sort.
        const int divider = dividerAtX(point.x());
        if (divider >= 0) {
            m_dragColumn = divider;
            m_dragStartX = point.x();
            // The drawn width is used because a stretched last column is wider than its set width
            // and would otherwise jump when the drag begins.
            m_dragStartWidth = m_columnW[divider];
            return;
        }
        const int column = columnAtX(point.x());
        if (column >= 0 && m_headerButtons)
            emit ColumnClick(column + 1);
        return;
    }
    // A click elsewhere ends the edit. If the host keeps it open, the click does nothing more.
    if (InEditMode()) {
        EndEdit();
        if (InEditMode())
            return;
    }
    const QPoint gridPoint = point + viewportOffset();
    int row = 0;
    int column = 0;
    CellFromPoint(gridPoint.x(), gridPoint.y(), row, column);
    const int button = Vb::mouseButton(event->button());
    const int shift = Vb::shiftState(event->modifiers());
    // Taken before the host hears of the click, so that whatever it selects in its handler can be
    // undone below. The old row and column are kept for the same reason: a change is reported
    // against the state before the click.
    const SelectionState before = selectionState();
    const int oldRow = SelectedRow();
    const int oldCol = m_currentCol;
    bool doDefault = true;
    emit MouseDown(button, shift, qRound(ScaleX(gridPoint.x(), Pixels, m_scaleMode)),
                   qRound(ScaleY(gridPoint.y(), Pixels, m_scaleMode)), &doDefault);
    // The row number was found before the event, and the host may have removed rows since, so it
    // is tested against the present count.
    if (!doDefault || row < 1 || row > m_rows.size())
        return;
    // The host may have moved the selection from the event; the click's own rule decides.
    restoreSelection(before);
    const int rowIndex = row - 1;
    const int position = qMax(0, column - 1);
    if (m_rows[rowIndex].group && event->button() == Qt::LeftButton) {
        const QRect whole = rowRect(rowIndex);
        // The zone reaches 2 pixels beyond the drawn box on both sides: for a heading of level 1
        // the box covers 4 to 12 and the zone 2 to 14.
        const int boxLeft = whole.left() + (m_rows[rowIndex].groupLevel - 1) * groupIndent + 2;
        if (point.x() >= boxLeft && point.x() < boxLeft + expanderSize + 4) {
            toggleGroup(rowIndex);
            if (rowIndex >= m_rows.size())
                return;
        }
    }
    // A right click on a selected place keeps the whole selection, so a context menu can act on
    // all of it. A right click elsewhere selects that place alone, whatever keys are held.
    if (event->button() == Qt::RightButton && isSelected(rowIndex, position))
        setCurrent(rowIndex, position);
    else
        clickSelect(rowIndex, position,
                    event->button() == Qt::LeftButton ? event->modifiers()
                                                      : Qt::KeyboardModifiers());
    changed();
    reportSelection(oldRow, oldCol);
    // Comes last, so that the host knows the new selection before it is asked to edit. Clicks with
    // Ctrl or Shift are meant for selecting and start no edit.
    if (m_singleClickEdit && event->button() == Qt::LeftButton && column > 0 &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier)))
        requestEdit(rowIndex, column - 1, 0);
}

void vbalGrid::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (m_dragColumn >= 0) {
        // The width is worked out from the start of the drag and not from the last move, so
        // refused or changed steps do not add up. A column 80 wide taken at 200 is 110 wide with
        // the pointer at 230. The host can change each step's width or refuse it.
        int width = qMax(0, m_dragStartWidth + point.x() - m_dragStartX);
        bool cancel = false;
        emit ColumnWidthChanging(m_dragColumn + 1, &width, &cancel);
        if (!cancel && m_dragColumn < m_columns.size()) {
            m_columns[m_dragColumn].width = qMax(0, width);
            layoutChanged();
        }
        return;
    }
    const bool onDivider = m_header && point.y() < headerBottom() && dividerAtX(point.x()) >= 0;
    viewport()->setCursor(onDivider ? Qt::SplitHCursor : Qt::ArrowCursor);
    if (!m_hotTrack)
        return;
    const QPoint gridPoint = point + viewportOffset();
    int row = 0;
    int column = 0;
    CellFromPoint(gridPoint.x(), gridPoint.y(), row, column);
    // The host hears only of a change to another cell and not of each move within one.
    if (row != m_hotRow || column != m_hotCol) {
        m_hotRow = row;
        m_hotCol = column;
        emit HotItemChange(row, column);
    }
}

void vbalGrid::mouseReleaseEvent(QMouseEvent* event)
{
    // The release that ends a drag raises ColumnWidthChanged in place of MouseUp. The drag is
    // ended first, so the handler finds none under way.
    if (m_dragColumn >= 0) {
        m_dragColumn = -1;
        emit ColumnWidthChanged();
        return;
    }
    const QPoint gridPoint = event->position().toPoint() + viewportOffset();
    emit MouseUp(Vb::mouseButton(event->button()), Vb::shiftState(event->modifiers()),
                 qRound(ScaleX(gridPoint.x(), Pixels, m_scaleMode)),
                 qRound(ScaleY(gridPoint.y(), Pixels, m_scaleMode)));
}

void vbalGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (event->button() != Qt::LeftButton)
        return;
    if (m_header && point.y() < headerBottom()) {
        const int divider = dividerAtX(point.x());
        if (divider < 0)
            return;
        // A double click on a divider fits the column to its text unless the host declines.
        bool doDefault = true;
        emit ColumnDividerDblClick(divider + 1, &doDefault);
        if (doDefault && divider < m_columns.size())
            AutoWidthColumn(divider + 1);
        return;
    }
    const QPoint gridPoint = point + viewportOffset();
    int row = 0;
    int column = 0;
    CellFromPoint(gridPoint.x(), gridPoint.y(), row, column);
    if (row < 1)
        return;
    // A heading opens or closes, and a data cell starts an edit unless a single click already does
    // so. DblClick follows in either case.
    if (m_rows[row - 1].group)
        toggleGroup(row - 1);
    else if (m_editable && !m_singleClickEdit && column > 0)
        requestEdit(row - 1, column - 1, 0);
    emit DblClick(row, column);
}

bool vbalGrid::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        showCellToolTip(*static_cast<QHelpEvent*>(event));
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

// A cell without a tip hides the one shown for another cell.
void vbalGrid::showCellToolTip(const QHelpEvent& help)
{
    // The event's position counts from the viewport, while CellFromPoint expects the corner of the
    // grid.
    const QPoint point = help.pos() + viewportOffset();
    int row = 0;
    int column = 0;
    CellFromPoint(point.x(), point.y(), row, column);
    const QString tip = row > 0 && column > 0 ? cellAt(row, column).toolTip : QString();
    if (tip.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help.globalPos(), tip, viewport());
}

void vbalGrid::leaveEvent(QEvent* event)
{
    QAbstractScrollArea::leaveEvent(event);
    // The pointer may only have moved onto the overlay that lies over the grid, so the hot cell is
    // not given up at once.
    if (m_hotOverlay && m_hotOverlay->isVisible())
        endHotSoonUnlessPointed();
    else
        endHot();
}

bool vbalGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_hotOverlay && event->type() == QEvent::Leave)
        endHotSoonUnlessPointed();
    return QAbstractScrollArea::eventFilter(watched, event);
}

void vbalGrid::setHotOverlay(QWidget* overlay)
{
    // Only one overlay is watched at a time, and the old one's events must no longer end the hot
    // cell.
    if (m_hotOverlay)
        m_hotOverlay->removeEventFilter(this);
    m_hotOverlay = overlay;
    if (overlay)
        overlay->installEventFilter(this);
}

// The pointer crossing between the grid and its overlay leaves one before it enters the other:
// the hot cell ends only once the entering is done and neither has the pointer.
void vbalGrid::endHotSoonUnlessPointed()
{
    // A delay of 0 runs after the events already waiting. With the grid given as the context, the
    // call is dropped if the grid is destroyed first.
    QTimer::singleShot(0, this, [this] {
        const bool onOverlay =
            m_hotOverlay && m_hotOverlay->isVisible() && m_hotOverlay->underMouse();
        if (!onOverlay && !viewport()->underMouse())
            endHot();
    });
}

void vbalGrid::endHot()
{
    // Reports the end once; when no cell is hot, nothing is sent.
    if (m_hotTrack && (m_hotRow != 0 || m_hotCol != 0)) {
        m_hotRow = m_hotCol = 0;
        emit HotItemChange(0, 0);
    }
}

void vbalGrid::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    changed();
}

void vbalGrid::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    changed();
}

void vbalGrid::keyPressEvent(QKeyEvent* event)
{
    // The host sees the key first and may put another code in its place, which the moves below
    // then follow. Setting it to 0 or declining the default ends the key here. A key without a
    // code goes straight on to the text part.
    int keyCode = Vb::virtualKey(event->key());
    if (keyCode != 0) {
        bool doDefault = true;
        emit KeyDown(&keyCode, Vb::shiftState(event->modifiers()), &doDefault);
        if (keyCode == 0 || !doDefault) {
            event->accept();
            return;
        }
    }
    const int current = currentIndex();
    const int column = qMax(0, m_currentCol - 1);
    // A page is as many rows of default height as fit below the header, but at least one: a
    // viewport of 220 with a header of 20 and rows of 20 gives 10.
    const int page = qMax(1, (viewport()->height() - headerBottom()) / m_defaultRowHeight);
    switch (keyCode) {
    case 38:
        moveCurrent(nextShownRow(current, -1), column, event->modifiers());
        return;
    case 40:
        moveCurrent(nextShownRow(current, 1), column, event->modifiers());
        return;
    case 33:
        moveCurrent(nextShownRow(current, -page), column, event->modifiers());
        return;
    case 34:
        moveCurrent(nextShownRow(current, page), column, event->modifiers());
        return;
    case 36:
        moveCurrent(nextShownRow(-1, 1), column, event->modifiers());
        return;
    case 35:
        moveCurrent(nextShownRow(-1, -1), column, event->modifiers());
        return;
    case 37:
    case 39: {
        int next = column;
        const int step = keyCode == 37 ? -1 : 1;
        // Columns that are not shown are passed over; with none left on that side, the current
        // column stays.
        for (int at = column + step; at >= 0 && at < m_columns.size(); at += step) {
            if (columnShown(at)) {
                next = at;
                break;
            }
        }
        if (current >= 0)
            moveCurrent(current, next, {});
        return;
    }
    case 113: // F2
        if (current >= 0)
            requestEdit(current, column, 0);
        return;
    default:
        break;
    }
    const QString text = event->text();
    // Only a single character counts as typing. Without one, or beyond 255, the key goes to the
    // base class and the host gets no KeyPress.
    int ascii = text.size() == 1 ? text.at(0).unicode() : 0;
    if (ascii == 0 || ascii == 127 || ascii > 255) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    emit KeyPress(&ascii);
    // The host may have changed the character or set it to 0. From the space upwards it starts an
    // edit that is given the character, while Enter (13) and Escape (27) reach the host but start
    // none.
    if (ascii >= 32 && current >= 0)
        requestEdit(current, column, ascii);
    event->accept();
}
