/*
 * Shows a recipe's lines in a grid, one row per line, and keeps track of the line that is
 * selected. Loading runs BeginRetrieve, WriteLine for each line, then EndRetrieve; a single
 * WriteLine outside that pair handles redraw and column widths itself. The "Order" cell holds the
 * line's key, through which SelectionChange finds the line again in the recipe. Texts come from a
 * helper that may be absent, in which case they stay empty.
 */
#include "IngredientLinesGrid.h"

#include "RecipeGrids.h"

#include <Conversion.h>
#include <Helper.h>
#include <Ingredient.h>
#include <Preparation.h>
#include <Recipe.h>
#include <RecipeItems.h>
#include <Swallowed.h>
#include <Variant.h>
#include <twEnums.h>
#include <vbalGrid.h>
#include <vbalImageList.h>

#include <QLocale>
#include <QPainter>
#include <cmath>
#include <exception>

using TW3Lib::RecipeItem;

namespace {

// Text formats of the cells: word break, word ellipsis, and single lines.
constexpr int kLineWordBreak = 0x10;
constexpr int kLineWordEllipsis = 0x40000;
constexpr int kLineSingleLine = 0x40020;
constexpr int kLineCentredIcon = 0x8024;
constexpr int kLineNoIcon = -1;
constexpr qint32 kMetricSystem = 1; // twMeasureSystemType

// Written in writeCells and read in SelectionChange; its text is the line's key, while its order
// number goes in as the cell's extra value.
const QString kOrderColumn = QStringLiteral("Order");

// The texts that say why a line's nutrients are left out, by the line's warning.
struct WarningText
{
    RecipeItem::NutrientWarning warning;
    qint32 textId;
};
constexpr qint32 kNotInPantryTip = 30164;
constexpr qint32 kNoSupplierTip = 7584;

// A warning without an entry here still gets its mark in the row, but with an empty tip.
constexpr WarningText kWarningTexts[] = {
    {RecipeItem::NutrientWarning::NoSource, 7178},
    {RecipeItem::NutrientWarning::NoAmount, 7581},
    {RecipeItem::NutrientWarning::NoUnitWeight, 7582},
    {RecipeItem::NutrientWarning::NoPieceWeight, 7583},
};

// Decides which cells a line fills: these kinds have amount, unit and preparation, while the other
// kinds show only their text.
bool isEdibleLineKind(int itemType)
{
    return itemType == TW3Lib::twRecipeIngredient || itemType == TW3Lib::twRecipeRecipe;
}

} // namespace

IngredientLinesGrid::IngredientLinesGrid(vbalGrid* grid, QObject* parent)
    : QObject(parent), m_grid(grid)
{
    connect(grid, &vbalGrid::SelectionChange, this, &IngredientLinesGrid::SelectionChange);
    connect(grid, &vbalGrid::MouseDown, this,
            [this](int button, int shift, int x, int y, bool*) { MouseDown(button, shift, x, y); });
    // Rows count from 1, so a double-click that hits no line is not passed on.
    connect(grid, &vbalGrid::DblClick, this, [this](int row, int) {
        if (row > 0)
            emit lineActivated(row);
    });
    connect(grid, &vbalGrid::ColumnDividerDblClick, this,
            [this](int column, bool*) { m_grid->AutoWidthColumn(column); });
    connect(grid, &vbalGrid::HeaderDraw, this, &IngredientLinesGrid::DrawHeader);
}

void IngredientLinesGrid::setHelperSource(std::function<Resource::Helper*()> source)
{
    m_helperSource = std::move(source);
}

Resource::Helper* IngredientLinesGrid::helper() const
{
    // Asked anew on each call, so a helper that appears later is picked up; callers must expect
    // null.
    return m_helperSource ? m_helperSource() : nullptr;
}

void IngredientLinesGrid::setHeaderIcons(vbalImageList* icons)
{
    m_headerIcons = icons;
}

vbalImageList* IngredientLinesGrid::headerIcons() const
{
    return static_cast<vbalImageList*>(m_headerIcons.data());
}

void IngredientLinesGrid::setRecipe(TW3Lib::Recipe* recipe)
{
    m_recipe = recipe;
    // The old line belongs to the previous recipe. No signal goes out here, so listeners hear of a
    // change only with the next selection.
    m_currentLine = nullptr;
}

TW3Lib::Recipe* IngredientLinesGrid::recipe() const
{
    return static_cast<TW3Lib::Recipe*>(m_recipe.data());
}

RecipeItem* IngredientLinesGrid::currentLine() const
{
    return static_cast<RecipeItem*>(m_currentLine.data());
}

void IngredientLinesGrid::setCurrentLine(RecipeItem* line)
{
    // Sets the line only: the grid's selected row stays where it is and currentLineChanged is not
    // emitted.
    m_currentLine = line;
}

void IngredientLinesGrid::BeginRetrieve()
{
    m_grid->setRedraw(false);
    m_grid->Clear();
    // Tells WriteLine to leave redraw and column fitting alone until EndRetrieve, which must
    // follow or the grid stays without redraw.
    m_rowRedraw = false;
}

void IngredientLinesGrid::EndRetrieve()
{
    // Fitted once for all rows and while redraw is still off, so the widths do not change before
    // the user's eyes.
    m_grid->FitColumnsToText();
    m_grid->setRedraw(true);
    m_rowRedraw = true;
}

void IngredientLinesGrid::WriteLine(bool isNew, RecipeItem* line)
{
    if (!line)
        return;
    const bool redrawByRow = m_rowRedraw;
    Platform::guardLoadStep("rewrite a line's row", "the row keeps the cells written so far", [&] {
        if (redrawByRow)
            m_grid->setRedraw(false);
        const int row = targetRow(isNew);
        // Reached when an old line is to be rewritten and no row is selected; throwing leaves the
        // guarded step before any cell is touched.
        if (row < 1)
            throw std::runtime_error("no row to rewrite");
        writeCells(row, *line);
        RecipeGrids::SizeGridRow(m_grid, row);
        // A row put in between shifts those below it, so the recipe's items are renumbered from
        // the grid. The flag holds for one insert only.
        if (m_insertPending) {
            RecipeGrids::RenumberItems(recipe() ? recipe()->Items() : nullptr, m_grid);
            m_insertPending = false;
        }
        // The new row becomes the only selected one, which also makes it the row a following
        // insert goes below.
        if (isNew) {
            m_grid->ClearSelection();
            m_grid->setSelectedRow(row);
        }
        // A line written on its own (not while the recipe's lines are read) fits at once.
        if (redrawByRow)
            m_grid->FitColumnsToText();
    });
    // Stands outside the guarded step, so that a row that failed does not leave the grid frozen.
    if (redrawByRow)
        m_grid->setRedraw(true);
    emit rowWritten();
}

// A new row at the end, or below the selected row while an insert is pending; an old line
// keeps the selected row.
int IngredientLinesGrid::targetRow(bool isNew)
{
    if (!isNew)
        return m_grid->SelectedRow();
    if (!m_insertPending || m_grid->Rows() == 0)
        return m_grid->AddRow();
    // With 5 rows and row 2 selected the new row is 3; with row 5 selected, 6 is past the end and
    // the row is appended.
    const int below = m_grid->SelectedRow() + 1;
    return below > m_grid->Rows() ? m_grid->AddRow() : m_grid->AddRow(below);
}

void IngredientLinesGrid::writeCells(int row, RecipeItem& line)
{
    // Writes each cell whatever the kind of line, blank where it does not apply, so a rewritten
    // row keeps nothing of its former content. The ids given as last argument travel with the
    // cells beside the shown text.
    const int itemType = line.ItemType();
    const bool edible = isEdibleLineKind(itemType);
    QFont lineFont = m_grid->font();
    lineFont.setBold(itemType == TW3Lib::twRecipeHeader);

    writeIcons(row, line, edible);
    m_grid->CellDetails(row, QStringLiteral("Item"), edible ? line.Text() : QString(),
                        edible ? kLineWordEllipsis : kLineSingleLine, kLineNoIcon, -1, -1,
                        edible ? &lineFont : nullptr, 0, -1, line.ItemID());
    m_grid->CellDetails(row, QStringLiteral("Type"), typeText(itemType), kLineWordEllipsis,
                        kLineNoIcon, -1, -1, &lineFont, 0, -1, itemType);
    writeAmount(row, line, edible, lineFont);
    TW3Lib::Preparation* preparation = edible ? line.Preparation() : nullptr;
    // A line without a preparation counts as id 0. Only ids from 1 lead to preparationText, which
    // uses the preparation without a null test.
    const qint32 preparationId = preparation ? preparation->ID() : 0;
    m_grid->CellDetails(row, QStringLiteral("Prep"),
                        preparationId >= 1 ? preparationText(line) : QString(), kLineWordEllipsis,
                        kLineNoIcon, -1, -1, &lineFont, 0, -1, qMax(preparationId, 0));
    m_grid->CellDetails(row, kOrderColumn, line.Key(), kLineSingleLine, kLineNoIcon, -1, -1,
                        nullptr, 0, -1, line.Order());
    // A header or a text line shows its text across the row, beneath the other cells.
    m_grid->CellDetails(row, QStringLiteral("Notes"), edible ? line.Notes() : line.Text(),
                        kLineWordBreak, kLineNoIcon, -1, -1, &lineFont);
}

// Each mark says in its tip why it is there.
void IngredientLinesGrid::writeIcons(int row, RecipeItem& line, bool edible)
{
    // Both stay false for sub-recipes, headers and texts, and for an ingredient line whose item is
    // missing, so these get no pantry or supplier mark.
    bool notInPantry = false;
    bool noSupplier = false;
    if (line.ItemType() == TW3Lib::twRecipeIngredient) {
        if (auto* ingredient = qobject_cast<TW3Lib::Ingredient*>(line.Item())) {
            notInPantry = !ingredient->IsInCabinet();
            noSupplier = !ingredient->HasSupplier();
        }
    }
    const bool leftOut = edible && line.nutrientWarning() != RecipeItem::NutrientWarning::None;
    writeMark(row, QStringLiteral("Cabinet"), notInPantry ? IconFlag : kLineNoIcon,
              notInPantry ? translated(kNotInPantryTip) : QString());
    writeMark(row, QStringLiteral("Supplier"), noSupplier ? IconExclamation : kLineNoIcon,
              noSupplier ? translated(kNoSupplierTip) : QString());
    writeMark(row, QStringLiteral("Zavazadiz"), leftOut ? IconNutrientLink : kLineNoIcon,
              leftOut ? nutrientWarningText(line) : QString());
}

void IngredientLinesGrid::writeMark(int row, const QString& column, int icon, const QString& tip)
{
    m_grid->CellDetails(row, column, QVariant(), kLineCentredIcon, icon);
    // Set even when empty, so that a mark that has gone takes its old tip with it.
    m_grid->setCellToolTip(row, column, tip);
}

QString IngredientLinesGrid::translated(qint32 textId) const
{
    return helper() ? helper()->Translate(textId) : QString();
}

// Quantity, unit and the two shown together; empty for headers and text lines.
void IngredientLinesGrid::writeAmount(int row, RecipeItem& line, bool edible, const QFont& font)
{
    // The unit may be null for an edible line too; its id is then written as 0.
    TW3Lib::Conversion* unit = edible ? line.Unit() : nullptr;
    m_grid->CellDetails(row, QStringLiteral("Qty"), edible ? line.Quantity() : QVariant(QString()));
    m_grid->CellDetails(row, QStringLiteral("UnitID"), QString(), kLineSingleLine, kLineNoIcon, -1,
                        -1, nullptr, 0, -1, unit ? unit->ID() : 0);
    m_grid->CellDetails(row, QStringLiteral("Display"), edible ? shownAmount(line) : QString(),
                        kLineWordEllipsis, kLineNoIcon, -1, -1, &font);
}

// A metric amount as a cook writes it: 355 ml for the 354.88 that 1 1/2 cups are, 30 ml for
// 2 tablespoons, 0.91 kg (whole numbers from 100, else two figures). The line keeps its own
// quantity; only what the grid shows is rounded.
QString IngredientLinesGrid::shownAmount(RecipeItem& line)
{
    TW3Lib::Conversion* unit = line.Unit();
    // A number, or the text of one (a fraction or a range is shown as written).
    const QString written = Vb::CStr(line.Quantity()).trimmed();
    bool number = false;
    // Tried first with the default locale's decimal sign, then with a point, since the quantity
    // may be text in either form.
    double value = QLocale().toDouble(written, &number);
    if (!number)
        value = written.toDouble(&number);
    // These cases keep the line's own wording: no unit or a non-metric one, text such as "1/2",
    // and whole numbers, which need no rounding. Values not above zero must leave here, because
    // the logarithm below is not defined for them.
    if (!unit || unit->ID() <= 0 || unit->MeasureSystemType() != kMetricSystem || !number ||
        !(value > 0) || value == std::trunc(value))
        return line.Capacity();
    // The factor that moves the second figure to the units place. For 0.907 the logarithm's floor
    // is -1, so the factor is 100: 90.7 rounds to 91 and gives 0.91. For 4.93 it is 10, giving
    // 4.9; for 29.57 it is 1, giving 30.
    const double figures = value >= 100 ? 1.0 : std::pow(10.0, 1 - std::floor(std::log10(value)));
    const double shown = std::round(value * figures) / figures;
    return unit->Capacity(Vb::CStr(shown), shown);
}

QString IngredientLinesGrid::nutrientWarningText(RecipeItem& line) const
{
    const RecipeItem::NutrientWarning warning = line.nutrientWarning();
    for (const WarningText& text : kWarningTexts) {
        if (text.warning == warning && helper())
            return helper()->Translate(text.textId);
    }
    return QString();
}

QString IngredientLinesGrid::typeText(int itemType) const
{
    if (!helper())
        return QString();
    if (itemType == TW3Lib::twRecipeIngredient)
        return helper()->Translate(1016);
    if (itemType == TW3Lib::twRecipeRecipe)
        return helper()->Translate(4169);
    return QString();
}

// The preparation's name, with how many days ahead it is done.
QString IngredientLinesGrid::preparationText(RecipeItem& line) const
{
    // The caller makes sure that the line has a preparation.
    const QString name = line.Preparation()->Name();
    const int days = line.PreparationDays();
    if (days == 0 || !helper())
        return name;
    // One day has a text of its own; other counts are handed as a number to the second text.
    if (days == 1)
        return name + QLatin1Char(' ') + helper()->Translate(7173);
    return name + QLatin1Char(' ') + helper()->Translate(7174, nullptr, QString(), false, days);
}

void IngredientLinesGrid::SelectionChange(int row, int)
{
    Platform::guardCommand("SelectionChange", "the command ends where it failed", [&] {
        RecipeItem* line = nullptr;
        // No row, no recipe or an unknown key ends in a null line, and that is announced as well,
        // so listeners can drop what they showed.
        if (row > 0 && recipe()) {
            const QString key = m_grid->CellText(row, kOrderColumn).toString();
            line = recipe()->Items() ? recipe()->Items()->item(key) : nullptr;
        }
        // Stored before the signal, so that a listener asking currentLine() gets the new line.
        m_currentLine = line;
        emit currentLineChanged(line);
    });
}

void IngredientLinesGrid::MouseDown(int button, int, int x, int y)
{
    Platform::guardCommand("MouseDown", "the command ends where it failed", [&] {
        int row = 0;
        int column = 0;
        m_grid->CellFromPoint(x, y, row, column);
        if (row > 0) {
            m_grid->ClearSelection();
            m_grid->setSelectedRow(row);
            // Called directly, so the line is announced even when the click falls on the row
            // already selected.
            SelectionChange(row, 1);
        } else {
            emit commandsChanged();
        }
        // Comes after the selection, so the menu opens for the line under the pointer; beside the
        // rows it is requested too, with the selection left as it was.
        if (button & 2)
            emit menuRequested(x, y);
    });
}

// The icons of the main window that stand over the three icon columns; one that is missing
// is left out.
void IngredientLinesGrid::DrawHeader(QPainter* painter) const
{
    vbalImageList* icons = headerIcons();
    if (!icons || !painter)
        return;
    // Fixed places 19 apart, not taken from the columns' real widths, so a change to the width or
    // order of the icon columns needs a change here too.
    const struct
    {
        const char* key;
        int x;
        int y;
    } places[] = {{"flag_hdr", 0, 1}, {"exclamation_hdr", 19, 0}, {"exclamationtri16_hdr", 38, 1}};
    for (const auto& icon : places) {
        const int position = icons->ItemIndex(QString::fromLatin1(icon.key));
        if (position > 0)
            icons->DrawImage(position, painter, icon.x, icon.y);
    }
}
