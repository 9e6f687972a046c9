/*
 * Fills a grid with the rows of a nutrient set, draws its headings, names and percentage bars, and
 * lets the user edit a value in a text box laid over the cell. build must create the columns
 * before fill writes rows, and setNutrients attaches a set without filling. Ids, factors and sort
 * orders travel as the cells' item data, which the lookups, the drawing and the editor read back.
 * A committed value goes into the set and starts a recalculation, whose signals come back here to
 * refresh figures and totals. The hooks supply texts and carry selection, menu and commit notices
 * to the owner.
 */
#include "NutrientListGrid.h"

#include "NutrientListForm.h"
#include "basPanels.h"

#include <Application.h>
#include <DrawTextFormat.h>
#include <EmptyGrid.h>
#include <GridSortObject.h>
#include <Hyperlink.h>
#include <Nutrient.h>
#include <Nutrients.h>
#include <Swallowed.h>
#include <Variant.h>
#include <twEnums.h>
#include <vbalGrid.h>

#include <QEvent>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

using TW3Lib::Nutrient;

namespace {

const QString kGroup = QStringLiteral("Group");
const QString kName = QStringLiteral("Name");
const QString kUnit = QStringLiteral("Unit");
const QString kValue = QStringLiteral("Value");
const QString kDV = QStringLiteral("DV");
const QString kLevel = QStringLiteral("Level");

const QString kKilocalories = QStringLiteral("kcal");

// The calories of a set: its energy value as the Energy row shows it; the sum of the fat,
// carbohydrate and protein shares only for a set that holds no energy value.
double caloriesOf(TW3Lib::Nutrients& nutrients)
{
    // Items are counted from 1. An energy row in another unit, or one with a value of zero, is
    // passed over, so such a set falls through to Calories().
    for (int index = 1; index <= nutrients.Count(); ++index) {
        const Nutrient* nutrient = nutrients.Item(index);
        if (nutrient && nutrient->Factor() == TW3Lib::twFactorEnergy &&
            nutrient->Unit() == kKilocalories && nutrient->Value() > 0)
            return nutrient->ValueFormatted();
    }
    return nutrients.Calories();
}

// Windows text format flags of the cells.
constexpr int kLeftFlags = 32804;
constexpr int kRightFlags = 32806;
constexpr int kLevelFlags = 262176;
constexpr qint32 kSelectionBack = 13038591;
// In Windows colour values a set high bit marks a system colour index, not an RGB value, so these
// must go through colourOf before painting.
constexpr qint32 kWindowText = qint32(0x80000008);
constexpr qint32 kButtonFace = qint32(0x8000000F);
constexpr qint32 kWorkspace = qint32(0x8000000C);
constexpr int kRowHeight = 17;
constexpr int kUnitWidth = 60;
constexpr int kLevelIndent = 15;
constexpr int kRightMouseButton = 2;

// The key numbers editorKey works with; eventFilter translates Qt's key codes into them.
constexpr int kEnter = 13;
constexpr int kEscape = 27;
constexpr int kUp = 38;
constexpr int kDown = 40;

int wholePercent(double value)
{
    return static_cast<int>(Vb::roundHalfEven(value));
}

QColor colourOf(qint32 colour)
{
    // Windows keeps red in the lowest byte: 13038591 splits into red 255, green 243 and blue 198.
    // A negative result becomes an invalid QColor, which the painting helpers skip and the callers
    // test for before setting a pen.
    const qint32 plain = Panels::basPanels::TranslateColor(colour);
    return plain < 0 ? QColor() : QColor(plain & 0xFF, (plain >> 8) & 0xFF, (plain >> 16) & 0xFF);
}

// A one-pixel frame inside the Windows rectangle (right and bottom excluded).
void frame(QPainter& painter, const QRect& rect, const QColor& colour)
{
    if (!colour.isValid() || rect.width() <= 0 || rect.height() <= 0)
        return;
    painter.setPen(colour);
    painter.setBrush(Qt::NoBrush);
    // With a one-pixel pen drawRect covers one pixel more than the rectangle's width and height,
    // hence the adjustment.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
}

void fillRect(QPainter& painter, const QRect& rect, const QColor& colour)
{
    if (colour.isValid())
        painter.fillRect(rect, colour);
}

} // namespace

NutrientListGrid::NutrientListGrid(NutrientListForm& form, Hooks hooks, QObject* parent)
    : QObject(parent), m_form(form), m_hooks(std::move(hooks)),
      m_groupFont(QStringLiteral("Tahoma"), 8, QFont::Bold)
{
    connectGrid();
    // Keys and loss of focus in the text box arrive through eventFilter, so the box needs no class
    // of its own.
    m_form.txtEdit->installEventFilter(this);
}

// ---- Construction ---------------------------------------------------------------------------

void NutrientListGrid::connectGrid()
{
    vbalGrid* grid = m_form.grdList;
    connect(grid, &vbalGrid::SelectionChange, this, [this](int, int) {
        if (m_hooks.selectionChanged)
            m_hooks.selectionChanged();
    });
    connect(grid, &vbalGrid::MouseDown, this,
            [this](int button, int, int x, int y, bool*) { mouseDown(button, x, y); });
    connect(grid, &vbalGrid::DblClick, this, [this](int row, int) {
        if (row > 0 && m_hooks.editRequested)
            m_hooks.editRequested();
    });
    // The whole grid is set editable, so this is where editing is confined to the Value column.
    connect(grid, &vbalGrid::RequestEdit, this, [this](int row, int column, int key, bool* cancel) {
        if (column != m_form.grdList->ColumnIndex(kValue)) {
            *cancel = true;
            return;
        }
        startEdit(row, key);
    });
    // The grid asks here before it leaves a cell; commitEdit answers through stay when the entry
    // is not a number or when editing has moved on to the next row.
    connect(grid, &vbalGrid::PreCancelEdit, this,
            [this](int, int, bool* stay) { commitEdit(true, stay); });
    connect(grid, &vbalGrid::CancelEdit, this, [this] { hideEditor(); });
    // A column cannot be dragged shut, as a width of zero would leave nothing to take hold of.
    connect(grid, &vbalGrid::ColumnWidthChanging, this, [](int, int* width, bool* cancel) {
        if (*width == 0)
            *cancel = true;
    });
    // Ties the empty notice to the redraw state, so each pass that switches drawing off and on
    // again also brings the notice up to date.
    connect(grid, &vbalGrid::RedrawStateChanged, this,
            [this](bool redraw) { showEmptyNotice(redraw); });
}

void NutrientListGrid::build()
{
    vbalGrid* grid = m_form.grdList;
    grid->setRedraw(false);
    grid->Clear(true);
    grid->setRowMode(true);
    grid->setGridLines(true);
    grid->setVerticalGridLines(false);
    grid->setHeader(false);
    grid->setBorderStyle(0);
    grid->setEditable(true);
    grid->setSingleClickEdit(true);
    grid->setDisableIcons(true);
    grid->setDrawFocusRectangle(false);
    grid->setDefaultRowHeight(kRowHeight);
    grid->setStretchLastColumnToFit(true);
    grid->setSelectionOutline(true);
    grid->setSelectionOutlineColor(kWorkspace);
    grid->setHighlightBackColor(kSelectionBack);
    grid->setHighlightForeColor(kWindowText);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    grid->setFont(font);
    // The text hook may be unset; captions are then empty and the columns are still created.
    const auto text = [this](qint32 id) { return m_hooks.text ? m_hooks.text(id) : QString(); };
    // Groups come in the order of their factor, the rows of a group in the set's order.
    grid->AddColumn(kGroup, QString(), 0, -1, -1, false, false, QString(), true, QString(), false,
                    GridSortObject::SortItemData);
    grid->AddColumn(kName, text(2523));
    grid->AddColumn(kUnit, text(12065), DrawTextFormat::Right, -1, kUnitWidth);
    grid->AddColumn(kValue, text(30197));
    grid->AddColumn(kDV, text(2525));
    // Level holds two things: its text is the depth that Draw indents by, and its item data is the
    // nutrient's order that groupRows sorts by.
    grid->AddColumn(kLevel, QString(), 0, -1, -1, false, false, QString(), true, QString(), false,
                    GridSortObject::SortItemData);
    grid->setOwnerDrawImpl(this);
    grid->setRedraw(true);
}

void NutrientListGrid::setNutrients(TW3Lib::Nutrients* nutrients)
{
    // Dropping the old connections first keeps a replaced set from writing into the grid, and
    // keeps signals from arriving twice when the same set is passed again. Rows of the old set
    // stay until fill is called.
    if (m_nutrients)
        disconnect(m_nutrients, nullptr, this, nullptr);
    m_nutrients = nutrients;
    if (!nutrients)
        return;
    connect(nutrients, &TW3Lib::Nutrients::CalculateStarted, this,
            &NutrientListGrid::calculateStarted);
    connect(nutrients, &TW3Lib::Nutrients::CalculateProgress, this,
            &NutrientListGrid::calculateProgress);
    connect(nutrients, &TW3Lib::Nutrients::CalculateEnded, this, &NutrientListGrid::calculateEnded);
}

// ---- Rows -----------------------------------------------------------------------------------

QString NutrientListGrid::groupName(int factor, const std::function<QString(qint32)>& text)
{
    static const QHash<int, qint32> captions{
        {TW3Lib::twFactorEnergy, 2526},  {TW3Lib::twFactorFat, 2528},
        {TW3Lib::twFactorProtein, 2527}, {TW3Lib::twFactorCarbo, 2529},
        {TW3Lib::twFactorMineral, 2530}, {TW3Lib::twFactorVitamin, 2531},
        {TW3Lib::twFactorSterol, 2532},  {TW3Lib::twFactorOther, 15208}};
    // A factor without a caption gives id 0 and thus an empty heading, as does a missing text
    // function.
    const qint32 id = captions.value(factor, 0);
    return id && text ? text(id) : QString();
}

bool NutrientListGrid::passes(Nutrient& nutrient) const
{
    // ShowNone has no case of its own and falls to the default, which lets no row through.
    switch (shown) {
    case ShowUsed:
        return nutrient.Value() != 0;
    case ShowCommon:
        return nutrient.Value() != 0 && nutrient.IsDefault();
    case ShowAll:
        return true;
    default:
        return false;
    }
}

void NutrientListGrid::fill()
{
    // While canFill is off the grid keeps its present rows, so the owner can change several
    // settings and fill once.
    if (!canFill)
        return;
    vbalGrid* grid = m_form.grdList;
    if (!m_nutrients) {
        grid->setRows(0);
        return;
    }
    // An all-zero set has no used rows, so shown itself drops to ShowNone and stays there for
    // later fills until someone sets it again. The caption follows filter, which is not changed
    // here.
    if (shown == ShowUsed && m_nutrients->IsZero())
        shown = ShowNone;
    grid->setRedraw(false);
    grid->setRows(0);
    for (int i = 1; i <= m_nutrients->Count(); ++i) {
        Nutrient* nutrient = m_nutrients->Item(i);
        if (nutrient && passes(*nutrient))
            writeRow(grid->AddRow(), *nutrient);
    }
    // Drawing was switched off above and comes back on inside groupRows, so this call is needed
    // even when no row was written.
    groupRows(true);
    showViewText();
}

void NutrientListGrid::writeRow(int row, Nutrient& nutrient)
{
    vbalGrid* grid = m_form.grdList;
    // The item data is what other methods rely on: the factor under Group sorts the groups and
    // picks the bar colour, and the id under Name finds the nutrient again for refreshing and
    // committing.
    grid->CellDetails(row, kGroup, groupName(nutrient.Factor(), m_hooks.text), kLeftFlags, -1, -1,
                      -1, &m_groupFont, 0, -1, nutrient.Factor());
    grid->CellDetails(row, kName, nutrient.Name(), kLeftFlags, -1, -1, -1, nullptr, 0, -1,
                      nutrient.NutrientID());
    grid->CellDetails(row, kUnit, nutrient.Unit(), kRightFlags);
    writeFigures(row, nutrient);
    grid->CellDetails(row, kLevel, nutrient.Level(), kLevelFlags, -1, -1, -1, nullptr, 0, -1,
                      nutrient.Order());
}

void NutrientListGrid::writeFigures(int row, Nutrient& nutrient)
{
    vbalGrid* grid = m_form.grdList;
    // Kept apart from writeRow so that a recalculation can refresh a row without touching its
    // name, group or order. The rounded percentage in DV's item data is what drawBar draws.
    grid->CellDetails(row, kValue, nutrient.ValueFormatted(), kLeftFlags);
    grid->CellDetails(row, kDV, nutrient.Intake(), kRightFlags, -1, -1, -1, nullptr, 0, -1,
                      wholePercent(nutrient.IntakePercentage()));
}

void NutrientListGrid::groupRows(bool regroup)
{
    vbalGrid* grid = m_form.grdList;
    grid->setRedraw(false);
    if (grid->Rows() > 0 && regroup) {
        // Switching grouping off and on again makes the grid build its groups anew from the rows
        // just written; the sort then puts the rows into the order held in Level.
        grid->setColumnIsGrouped(kGroup, false);
        grid->setColumnIsGrouped(kGroup, true);
        grid->setColumnSortOrder(kLevel, 1);
    }
    // Headings are rows too, so Rows() is read after grouping, when they are included in the
    // count.
    for (int row = 1; row <= grid->Rows(); ++row) {
        if (grid->RowIsGroup(row))
            grid->setRowGroupingState(row, vbalGrid::Expanded);
    }
    // With canFill off, drawing stays off and the owner has to switch it on again.
    if (canFill)
        grid->setRedraw(true);
}

void NutrientListGrid::showViewText()
{
    static const QHash<int, qint32> views{{ShowUsed, 2654}, {ShowCommon, 2655}, {ShowAll, 2656}};
    if (!m_hooks.text)
        return;
    const qint32 view = views.value(filter, 0);
    // Without a set the caption gives a daily value of 0.
    const double dailyValue = m_nutrients ? m_nutrients->DailyValue() : 0;
    QString caption = m_hooks.text(9148) + QLatin1Char(' ');
    if (view)
        caption += m_hooks.text(view);
    caption += QStringLiteral(", ") +
               m_hooks.text(2657).replace(QStringLiteral("%1"), Vb::numberText(dailyValue));
    m_form.lnkView->setText(caption);
}

void NutrientListGrid::showTotals()
{
    if (!m_nutrients || !m_hooks.text)
        return;
    // Each text holds %1 where the figure goes.
    const auto total = [this](qint32 id, double figure) {
        return m_hooks.text(id).replace(QStringLiteral("%1"), Vb::numberText(figure));
    };
    // Only the calories are rounded here; the three shares are shown as the set returns them.
    m_form.lblTotal[0]->setText(total(2552, Vb::roundHalfEven(caloriesOf(*m_nutrients))));
    m_form.lblTotal[1]->setText(total(2553, m_nutrients->Fat(TW3Lib::twAmountPercentage)));
    m_form.lblTotal[2]->setText(total(2554, m_nutrients->Carbs(TW3Lib::twAmountPercentage)));
    m_form.lblTotal[3]->setText(total(2555, m_nutrients->Proteins(TW3Lib::twAmountPercentage)));
}

int NutrientListGrid::findNutrientRow(qint32 nutrientId) const
{
    vbalGrid* grid = m_form.grdList;
    // Headings are skipped so that their item data cannot be mistaken for a nutrient id. The
    // result 0 means not found, as rows count from 1; callers must test for it.
    for (int row = 1; row <= grid->Rows(); ++row) {
        if (!grid->RowIsGroup(row) && grid->CellItemData(row, kName) == nutrientId)
            return row;
    }
    return 0;
}

int NutrientListGrid::previousNutrientRow() const
{
    vbalGrid* grid = m_form.grdList;
    const int selected = grid->SelectedRow();
    // Skips headings and rows hidden in a collapsed group. If row 1 is a heading and row 2 is
    // selected, nothing is found and 2 comes back, so the selection stays put.
    for (int row = selected - 1; row >= 1; --row) {
        if (!grid->RowIsGroup(row) && grid->RowVisible(row))
            return row;
    }
    return selected;
}

int NutrientListGrid::nextNutrientRow() const
{
    vbalGrid* grid = m_form.grdList;
    const int selected = grid->SelectedRow();
    // Mirrors previousNutrientRow: on the last nutrient the selected row itself is returned, never
    // 0 in its place.
    for (int row = selected + 1; row <= grid->Rows(); ++row) {
        if (!grid->RowIsGroup(row) && grid->RowVisible(row))
            return row;
    }
    return selected;
}

qint32 NutrientListGrid::selectedOrder() const
{
    vbalGrid* grid = m_form.grdList;
    const int row = grid->SelectedRow();
    // No selection and a selected heading both give 0.
    if (row <= 0 || grid->RowIsGroup(row))
        return 0;
    return grid->CellItemData(row, kLevel);
}

qint32 NutrientListGrid::selectedNutrientId() const
{
    vbalGrid* grid = m_form.grdList;
    const int row = grid->SelectedRow();
    return row > 0 && !grid->RowIsGroup(row) ? grid->CellItemData(row, kName) : 0;
}

QString NutrientListGrid::selectedName() const
{
    // A heading is not ruled out here as it is in selectedNutrientId; only a missing selection
    // gives an empty text.
    const int row = m_form.grdList->SelectedRow();
    return row > 0 ? Vb::CStr(m_form.grdList->CellText(row, kName)) : QString();
}

QString NutrientListGrid::selectedValue() const
{
    const int row = m_form.grdList->SelectedRow();
    return row > 0 ? Vb::CStr(m_form.grdList->CellText(row, kValue)) : QString();
}

// ---- Following the working set ----------------------------------------------------------------

void NutrientListGrid::calculateStarted()
{
    // Drawing stays off until calculateEnded, so the rows refreshed one by one appear together.
    m_form.grdList->setRedraw(false);
}

void NutrientListGrid::calculateProgress(Nutrient* nutrient)
{
    if (!nutrient)
        return;
    // A nutrient that the current view filters out has no row, and its progress is ignored. Rows
    // are neither added nor removed here; that takes a new fill.
    const int row = findNutrientRow(nutrient->NutrientID());
    if (row > 0)
        writeFigures(row, *nutrient);
}

void NutrientListGrid::calculateEnded()
{
    // Totals wait for the end because they draw on the whole set, not on one nutrient.
    m_form.grdList->setRedraw(true);
    showTotals();
}

// ---- Selection and the empty notice ----------------------------------------------------------

void NutrientListGrid::mouseDown(int button, int x, int y)
{
    vbalGrid* grid = m_form.grdList;
    int row = 0;
    int column = 0;
    // row starts at 0 and a press outside the rows is taken as row 0: the selection is kept, but
    // the owner is still told.
    grid->CellFromPoint(x, y, row, column);
    if (row > 0) {
        grid->setSelectedRow(row);
        if (m_hooks.selectionChanged)
            m_hooks.selectionChanged();
    } else if (m_hooks.selectionChanged) {
        m_hooks.selectionChanged();
    }
    // button is tested as a bit mask. The menu is asked for after the selection has moved, so the
    // owner sees the row that was pressed.
    if ((button & kRightMouseButton) && m_hooks.rowMenuRequested)
        m_hooks.rowMenuRequested(x, y);
}

void NutrientListGrid::showEmptyNotice(bool redraw)
{
    EmptyGrid* notice = m_form.pnlEmptyGrid;
    // Hidden while drawing is off, since fill empties the grid first and the notice would
    // otherwise flash up on each refill.
    notice->setVisible(redraw && m_form.grdList->Rows() == 0);
    // isVisible is also false while a parent is hidden, so the centring and the grid's empty state
    // follow what is really on screen.
    if (notice->isVisible())
        notice->placeCentred(m_form.grdList->width(), notice->y());
    m_form.grdList->setEmptyState(notice->isVisible());
}

// ---- Drawing ----------------------------------------------------------------------------------

void NutrientListGrid::Draw(const GridCell& cell, QPainter* lhDC, int eDrawStage, int lLeft,
                            int lTop, int lRight, int lBottom, bool& bSkipDefault)
{
    // Only the content stage is taken over; in other stages bSkipDefault is left alone and the
    // grid draws as usual.
    if (eDrawStage != StageContent || !lhDC)
        return;
    vbalGrid* grid = m_form.grdList;
    if (grid->RowIsGroup(cell.Row)) {
        drawHeading(cell, *lhDC, lLeft, lTop, lRight, lBottom);
        bSkipDefault = true;
        return;
    }
    const QString key = grid->ColumnKey(cell.Column);
    // Unit and Value cells are left to the grid's own drawing.
    if (key != kName && key != kDV)
        return;
    const bool selected = cell.Row == grid->SelectedRow();
    // Default drawing is skipped for these cells, so their background, selected or not, must be
    // painted here. The rectangle excludes its right and bottom edge while QRect's corner points
    // are included, hence the - 1.
    fillRect(*lhDC, QRect(QPoint(lLeft, lTop), QPoint(lRight - 1, lBottom - 1)),
             colourOf(selected ? grid->HighlightBackColor() : grid->BackColor()));
    lhDC->setPen(colourOf(grid->ForeColor()).isValid() ? colourOf(grid->ForeColor())
                                                       : QColor(Qt::black));
    if (key == kName) {
        // Sub-nutrients step in by 15 pixels a level, so level 2 starts 30 pixels from the cell's
        // left edge.
        const int indent = kLevelIndent * Vb::CLng(grid->CellText(cell.Row, kLevel));
        DrawTextFormat::draw(*lhDC,
                             QRect(QPoint(lLeft + indent, lTop), QPoint(lRight - 1, lBottom - 1)),
                             cell.Text, cell.TextFormat);
    } else {
        drawBar(cell, *lhDC, lLeft, lTop, lRight, lBottom);
    }
    bSkipDefault = true;
}

void NutrientListGrid::drawHeading(const GridCell& cell, QPainter& painter, int left, int top,
                                   int right, int bottom)
{
    Q_UNUSED(left);
    // The band starts at x -1 whatever the cell's left edge is and runs 20 pixels past the right,
    // which keeps the frame's side lines out of the cell.
    const QRect band(QPoint(-1, top - 1), QPoint(right + 20 - 1, bottom + 1 - 1));
    fillRect(painter, band, colourOf(m_linkColour));
    frame(painter, band, colourOf(kButtonFace));
    painter.setFont(m_groupFont);
    painter.setPen(colourOf(m_form.grdList->ForeColor()).isValid()
                       ? colourOf(m_form.grdList->ForeColor())
                       : QColor(Qt::black));
    DrawTextFormat::draw(painter, QRect(QPoint(left, top), QPoint(right + 20 - 1, bottom - 1)),
                         QLatin1Char(' ') + cell.Text, cell.TextFormat);
}

void NutrientListGrid::drawBar(const GridCell& cell, QPainter& painter, int left, int top,
                               int right, int bottom)
{
    // The range test also guards the index into m_groupColours below. For a factor outside it the
    // cell shows just its background, since Draw skips the default drawing either way.
    const int factor = m_form.grdList->CellItemData(cell.Row, kGroup);
    if (factor < TW3Lib::twFactorFat || factor > TW3Lib::twFactorSterol)
        return;
    const int percent = cell.ItemData;
    if (percent != 0) {
        // The track leaves 5 pixels at the left and 45 at the right for the figure. In a cell from
        // 0 to 150 it is 100 long, so 40 percent fills pixels 5 to 44.
        const int track = right - left - 50;
        int length = static_cast<int>(Vb::roundHalfEven(double(percent) * track / 100.0));
        // The bar stops at the end of its track while the text keeps the true figure: 150 percent
        // in that cell has length 150, 5 + 150 passes 105, and the length is cut to 100. A
        // negative percentage gets length 0.
        if (left + 5 + length > right - 45)
            length = track;
        else if (length < 0)
            length = 0;
        const int x = left + 5 + length;
        fillRect(painter, QRect(QPoint(left + 5, top + 4), QPoint(x - 1, bottom - 5 - 1)),
                 colourOf(m_groupColours[factor]));
        // The frame round the whole track comes first, so that the darker one round the filled
        // part is drawn over it.
        frame(painter, QRect(QPoint(left + 4, top + 3), QPoint(right - 45 - 1, bottom - 4 - 1)),
              colourOf(kButtonFace));
        frame(painter, QRect(QPoint(left + 4, top + 3), QPoint(x - 1, bottom - 4 - 1)),
              colourOf(kWorkspace));
    }
    painter.setPen(colourOf(m_form.grdList->ForeColor()).isValid()
                       ? colourOf(m_form.grdList->ForeColor())
                       : QColor(Qt::black));
    // The rectangle is shifted 5 pixels left so that the figure does not touch the cell's edge. At
    // 0 percent this text is all that is drawn.
    DrawTextFormat::draw(painter, QRect(QPoint(left - 5, top), QPoint(right - 5 - 1, bottom - 1)),
                         QString::number(percent) + QStringLiteral(" %"), cell.TextFormat);
}

// ---- The value editor -------------------------------------------------------------------------

void NutrientListGrid::startEdit(int row, int startingKey)
{
    vbalGrid* grid = m_form.grdList;
    QLineEdit* box = m_form.txtEdit;
    if (row <= 0 || row > grid->Rows())
        return;
    const QVariant value = grid->CellText(row, kValue);
    QString text = Vb::CStr(value);
    // The key that opened the editor would otherwise be lost. It is used only for an empty cell:
    // key 53 starts it with "5", while a filled cell keeps its value with the cursor at the end.
    if (text.isEmpty() && startingKey >= '0' && startingKey <= '9')
        text = QChar(startingKey);
    box->setText(text);
    box->setCursorPosition(text.size());
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    // If the grid gives no boundary for the cell, the box is not shown or moved.
    if (!grid->CellBoundary(row, kValue, left, top, width, height))
        return;
    // Cell coordinates are relative to the grid and the box sits on the panel, so the grid's
    // position is added. The box is centred on the row: at 19 pixels on a row of 17 it starts one
    // pixel above it.
    box->setGeometry(grid->x() + left, grid->y() + top + (grid->RowHeight(row) - box->height()) / 2,
                     width - 2, box->height());
    box->show();
    // The box must lie above the grid, and it needs the focus for its keys to reach eventFilter.
    box->raise();
    box->setFocus();
}

void NutrientListGrid::commitEdit(bool moveOn, bool* stayInEditMode)
{
    vbalGrid* grid = m_form.grdList;
    QLineEdit* box = m_form.txtEdit;
    const QString typed = box->text();
    // The percent sign is taken off for the checks only; GetValueFromPercent below gets the text
    // as typed, sign included.
    const QString entry = QString(typed).remove(QLatin1Char('%')).trimmed();
    if (entry.isEmpty())
        return;
    const int row = grid->SelectedRow();
    bool committed = false;
    // An unchanged entry just closes the editor, so stepping through the rows neither recalculates
    // nor reports a commit.
    if (row > 0 && entry == Vb::CStr(grid->CellText(row, kValue))) {
        grid->CancelEditing();
    } else {
        if (!Vb::isNumeric(entry)) {
            // An entry that is not a number leaves the set and the cell as they are. The pointer
            // is null when the call comes from editorKey, so it is tested before each use.
            if (stayInEditMode)
                *stayInEditMode = true;
            return;
        }
        if (row <= 0 || !m_nutrients)
            return;
        Nutrient* nutrient = m_nutrients->ItemByNutrient(grid->CellItemData(row, kName));
        if (!nutrient)
            return;
        const double value = nutrient->GetValueFromPercent(typed);
        grid->setCellText(row, kValue, value);
        // The value must be in the set before Recalculate runs, as the signals it sends rewrite
        // the rows from the set.
        nutrient->setValue(value);
        m_nutrients->Recalculate(true);
        grid->CancelEditing();
        committed = true;
    }
    // On the last nutrient nextNutrientRow returns the same row, which is then opened again.
    // stayInEditMode tells the grid that an editor is open once more.
    if (moveOn && row < grid->Rows()) {
        const int next = nextNutrientRow();
        grid->setSelectedRow(next);
        if (grid->StartEdit(next, kValue) && stayInEditMode)
            *stayInEditMode = true;
    }
    // Reported last, when set, totals and selection are settled, and only if a value was really
    // stored.
    if (committed && m_hooks.valueCommitted)
        m_hooks.valueCommitted();
}

bool NutrientListGrid::editorKey(int key)
{
    vbalGrid* grid = m_form.grdList;
    switch (key) {
    case kEnter:
        commitEdit(true);
        return true;
    case kEscape:
        grid->CancelEditing();
        return true;
    // The arrow keys commit without moving on, as they choose the row themselves. They return
    // false, so the text box still receives the key.
    case kUp:
        if (grid->SelectedRow() > 1) {
            commitEdit(false);
            const int previous = previousNutrientRow();
            grid->setSelectedRow(previous);
            grid->StartEdit(previous, kValue);
        }
        return false;
    case kDown:
        if (grid->SelectedRow() < grid->Rows()) {
            commitEdit(false);
            const int next = nextNutrientRow();
            grid->setSelectedRow(next);
            grid->StartEdit(next, kValue);
        }
        return false;
    default:
        return false;
    }
}

bool NutrientListGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_form.txtEdit)
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        static const QHash<int, int> codes{{Qt::Key_Return, kEnter},
                                           {Qt::Key_Enter, kEnter},
                                           {Qt::Key_Escape, kEscape},
                                           {Qt::Key_Up, kUp},
                                           {Qt::Key_Down, kDown}};
        // Other keys map to 0 and go straight to the text box as normal typing.
        const int code = codes.value(static_cast<QKeyEvent*>(event)->key(), 0);
        bool consumed = false;
        // consumed starts as false, so the key is held back from the text box only if editorKey
        // says so.
        if (code)
            Platform::guardCommand("nutrient value editor key", "the editor stays as it was",
                                   [&] { consumed = editorKey(code); });
        return consumed;
    }
    if (event->type() == QEvent::FocusOut && m_form.txtEdit->isVisible()) {
        // An entry not committed by now is dropped.
        hideEditor();
        // The box is already empty here, so should cancelling lead back to commitEdit, it finds no
        // entry and returns without storing anything.
        m_form.grdList->CancelEditing();
    }
    return QObject::eventFilter(watched, event);
}

void NutrientListGrid::hideEditor()
{
    QLineEdit* box = m_form.txtEdit;
    // Clearing matters as much as hiding: commitEdit reads the box's text whether or not it is
    // visible.
    box->hide();
    box->clear();
}
