/*
 * Shows one recipe in two table widgets: ingredient lines with up to three warning icons, and
 * procedure steps as wrapped text. The constructor prepares both grids, then each fill method
 * empties its table and rebuilds it row by row from the collection it gets. Ingredient cells go
 * through `setIcon` and `setText`, which look the cell up and overwrite its contents. A hidden
 * column carries the key and kind of each line, and `lineKey` and `lineKind` read them back. Icons
 * come from `m_icons`, so `setIcons` has to run before a fill for pictures to appear.
 */
#include "RecipeListPreview.h"

#include <ListPreviewPane.h>

#include <Preparation.h>
#include <RecipeItem.h>
#include <RecipeItems.h>
#include <RecipeProcedure.h>
#include <RecipeProcedures.h>
#include <twEnums.h>
#include <vbalImageList.h>

#include <QHeaderView>
#include <QTableWidget>

namespace {
constexpr int kPreviewIconColumnWidth = 19;
constexpr int kPreviewQuantityWidth = 110;
constexpr int kPreviewRowHeight = 17;
const QString kPreviewSeparator = QStringLiteral(" -- ");

using Panels::ListPreviewPane;

} // namespace

// The position in this list is the `Icon` value: `Exclamation` (0) stands for 16018, `Flag` (1)
// for 16006 and `NoNutrients` (2) for 109. Reordering one without the other swaps the marks.
const QList<qint32>& RecipeListPreview::iconPictures()
{
    static const QList<qint32> pictures{16018, 16006, 109};
    return pictures;
}

RecipeListPreview::RecipeListPreview(QTableWidget* ingredients, QTableWidget* procedures)
    : m_ingredients(ingredients), m_procedures(procedures)
{
    setUpIngredients();
    setUpProcedures();
}

void RecipeListPreview::setUpIngredients()
{
    ListPreviewPane::setUpGrid(m_ingredients);
    // The columns must exist before the header can take a resize mode or width for them.
    m_ingredients->setColumnCount(ColumnCount);
    m_ingredients->setWordWrap(false);
    m_ingredients->setTextElideMode(Qt::ElideRight);
    m_ingredients->verticalHeader()->setDefaultSectionSize(kPreviewRowHeight);
    QHeaderView* header = m_ingredients->horizontalHeader();
    header->setStretchLastSection(false);
    for (const Column column : {Cabinet, Supplier, Zavazadiz}) {
        header->setSectionResizeMode(column, QHeaderView::Fixed);
        m_ingredients->setColumnWidth(column, kPreviewIconColumnWidth);
    }
    m_ingredients->setColumnWidth(Quantity, kPreviewQuantityWidth);
    header->setSectionResizeMode(Ingredient, QHeaderView::Stretch);
    // The column stays in the model while hidden, so it can hold the data of the line without
    // being shown.
    m_ingredients->setColumnHidden(Type, true);
}

void RecipeListPreview::setUpProcedures()
{
    ListPreviewPane::setUpGrid(m_procedures);
    m_procedures->setColumnCount(1);
    m_procedures->horizontalHeader()->hide();
    m_procedures->setWordWrap(true);
}

void RecipeListPreview::setHeaders(const QString& quantity, const QString& ingredient,
                                   const vbalImageList* icons)
{
    // The labels follow the order of `Column`. Setting them also creates the header items that the
    // loop below looks up.
    m_ingredients->setHorizontalHeaderLabels(
        {QString(), QString(), QString(), quantity, ingredient, QStringLiteral("Type")});
    const char* const keys[] = {"flag_hdr", "exclamation_hdr", "exclamationtri16_hdr"};
    for (int column = 0; column < 3 && icons; ++column) {
        // Positions count from 1 while `Pixmap` is asked from 0: position 5 reads pixmap 4, and 0
        // or less leaves the heading without a picture.
        const int position = icons->ItemIndex(QString::fromLatin1(keys[column]));
        if (QTableWidgetItem* header = m_ingredients->horizontalHeaderItem(column);
            header && position > 0)
            header->setIcon(QIcon(icons->Pixmap(position - 1)));
    }
}

void RecipeListPreview::clear()
{
    m_ingredients->setRowCount(0);
    m_procedures->setRowCount(0);
}

void RecipeListPreview::fillIngredients(TW3Lib::RecipeItems& items)
{
    m_ingredients->setUpdatesEnabled(false);
    // Starting from no rows lets a second fill replace the first instead of adding to it.
    m_ingredients->setRowCount(0);
    for (TW3Lib::RecipeItem* line : items) {
        const int row = m_ingredients->rowCount();
        m_ingredients->insertRow(row);
        fillIngredientRow(row, *line);
    }
    m_ingredients->setUpdatesEnabled(true);
}

void RecipeListPreview::fillIngredientRow(int row, TW3Lib::RecipeItem& item)
{
    const qint32 kind = item.ItemType();
    const bool bold = kind == TW3Lib::twRecipeHeader;
    if (kind == TW3Lib::twRecipeIngredient) {
        QObject* ingredient = item.Item();
        // A line without an ingredient object counts as neither in the pantry nor supplied, so it
        // gets both marks.
        const bool inPantry = ingredient && ingredient->property("IsInCabinet").toBool();
        const bool supplied = ingredient && ingredient->property("HasSupplier").toBool();
        setIcon(row, Cabinet, inPantry ? NoIcon : Flag);
        setIcon(row, Supplier, supplied ? NoIcon : Exclamation);
    }
    if (item.IsEdible())
        setIcon(row, Zavazadiz,
                item.NutrientOrigin() != TW3Lib::twOriginNone ? NoIcon : NoNutrients);
    setText(row, Quantity, item.Capacity(), bold);
    // The preparation joins the name only when it has a positive ID: "Onion" with "chopped" reads
    // "Onion -- chopped".
    QString name = item.Text();
    TW3Lib::Preparation* preparation = item.Preparation();
    if (preparation && preparation->ID() > 0)
        name += kPreviewSeparator + preparation->Name();
    setText(row, Ingredient, name, bold);
    QTableWidgetItem* type = ListPreviewPane::cell(m_ingredients, row, Type);
    type->setText(item.Key());
    // The kind sits in `Qt::UserRole`, one below `kIconRole`, so the two roles cannot overwrite
    // each other.
    type->setData(Qt::UserRole, kind);
}

void RecipeListPreview::fillProcedures(TW3Lib::RecipeProcedures& procedures)
{
    m_procedures->setUpdatesEnabled(false);
    m_procedures->setRowCount(0);
    for (TW3Lib::RecipeProcedure* step : procedures) {
        const int row = m_procedures->rowCount();
        m_procedures->insertRow(row);
        QTableWidgetItem* cell = ListPreviewPane::cell(m_procedures, row, 0);
        cell->setText(step->Text());
        QFont font = m_procedures->font();
        font.setBold(step->ItemType() == TW3Lib::twRecipeHeader);
        cell->setFont(font);
        // The height is measured last, because both the text and the bold font decide where the
        // line wraps.
        m_procedures->resizeRowToContents(row);
    }
    m_procedures->setUpdatesEnabled(true);
}

QString RecipeListPreview::lineKey(int row) const
{
    // A row outside the table, such as -1 for no current row, has no item and yields an empty key.
    const QTableWidgetItem* cell = m_ingredients->item(row, Type);
    return cell ? cell->text() : QString();
}

qint32 RecipeListPreview::lineKind(int row) const
{
    const QTableWidgetItem* cell = m_ingredients->item(row, Type);
    return cell ? cell->data(Qt::UserRole).toInt() : 0;
}

void RecipeListPreview::setIcon(int row, Column column, Icon icon)
{
    QTableWidgetItem* cell = ListPreviewPane::cell(m_ingredients, row, column);
    cell->setData(kIconRole, int(icon));
    // `NoIcon` or a number beyond the loaded list clears the picture, while the role above still
    // keeps the number.
    cell->setIcon(icon >= 0 && icon < m_icons.size() ? m_icons.at(icon) : QIcon());
}

void RecipeListPreview::setText(int row, Column column, const QString& text, bool bold)
{
    QTableWidgetItem* cell = ListPreviewPane::cell(m_ingredients, row, column);
    cell->setText(text);
    cell->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Starting from the table's font resets a cell that was bold before.
    QFont font = m_ingredients->font();
    font.setBold(bold);
    cell->setFont(font);
}
