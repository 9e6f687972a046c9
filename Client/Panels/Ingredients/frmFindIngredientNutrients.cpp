// The nutrient page of the ingredient find dialog: the nutrient rows the search compares.
#include "frmFindIngredient.h"

#include "DesignedControls.h"
#include "LibraryContext.h"
#include "SortedComboBox.h"

#include <Application.h>
#include <FlatButton.h>
#include <ListRow.h>
#include <ListRows.h>
#include <Search.h>
#include <Variant.h>
#include <twEnums.h>

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QTabWidget>
#include <QTableWidget>
#include <algorithm>

namespace {

using Panels::DesignedControls::place;

SortedComboBox* nutrientList(QWidget* parent, const char* name, const QRect& where)
{
    auto* box = place<SortedComboBox>(parent, name, where);
    box->setSorted(false);
    return box;
}

} // namespace

QWidget* frmFindIngredient::buildNutrientsPage()
{
    auto* page = new QWidget(m_tabAdvanced);
    page->setObjectName(QStringLiteral("pbxNutrients"));
    m_cboNutrients = nutrientList(page, "cboNutrients", QRect(8, 8, 160, 22));
    m_cboValues = nutrientList(page, "cboValues", QRect(172, 8, 100, 22));
    m_txtValue = place<QLineEdit>(page, "txtValue", QRect(276, 8, 60, 22));
    m_cboNutrientsOperators = nutrientList(page, "cboNutrientsOperators", QRect(340, 8, 48, 22));
    m_cmdNutrientAdd =
        place<kvcmctl1::FlatButton>(page, "cmdNutrientAdd", QRect(392, 8, 76, 22), 1029);
    m_cmdNutrientRemove =
        place<kvcmctl1::FlatButton>(page, "cmdNutrientRemove", QRect(392, 36, 76, 22), 1032);
    m_cmdNutrientRemoveAll =
        place<kvcmctl1::FlatButton>(page, "cmdNutrientRemoveAll", QRect(392, 64, 76, 22), 1033);
    // Nothing can be added or removed yet; followNutrientInput and followNutrientRows enable the
    // buttons as input and rows appear.
    for (kvcmctl1::FlatButton* button :
         {m_cmdNutrientAdd, m_cmdNutrientRemove, m_cmdNutrientRemoveAll})
        button->setEnabledProperty(false);
    m_grdNutrients = place<QTableWidget>(page, "grdNutrients", QRect(8, 36, 380, 136));
    m_grdNutrients->setColumnCount(4);
    m_grdNutrients->horizontalHeader()->hide();
    m_grdNutrients->verticalHeader()->hide();
    m_grdNutrients->setShowGrid(false);
    // Whole rows are selected, which lets removeNutrientRows test the first cell alone to know
    // whether a row is selected.
    m_grdNutrients->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grdNutrients->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_grdNutrients->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The columns take 350 of the grid's 380 pixels, which leaves 30 for the frame and a vertical
    // scroll bar.
    const int widths[] = {155, 95, 60, 40};
    for (int column = 0; column < 4; ++column)
        m_grdNutrients->setColumnWidth(column, widths[column]);
    m_chkPercentage = place<QCheckBox>(page, "chkPercentage", QRect(8, 176, 440, 20), 2684);
    return page;
}

// The four summary figures first, then every nutrient, indented by its level.
void frmFindIngredient::loadNutrients()
{
    m_cboNutrients->clear();
    const int summaries[] = {2675, 2676, 2677, 2678};
    // The figures get the ids 9901 to 9904 in the order of the array, so reordering the array
    // would change which id each text carries.
    for (int summary = 0; summary < 4; ++summary)
        m_cboNutrients->AddItem(text(summaries[summary]), 9901 + summary);
    TW3Lib::Application* application = library().application();
    // The search is owned here and ends with this method. Without an application it stays null,
    // and the list holds just the four summary figures.
    std::unique_ptr<TW3Lib::Search> nutrients(
        application ? application->NewSearch(TW3Lib::twSearchCustom, text(40714), false) : nullptr);
    if (nutrients) {
        nutrients->StartSearch(true, false);
        TW3Lib::ListRows rows;
        rows.load(nutrients->Results());
        for (int row = 0; row < rows.count(); ++row) {
            const TW3Lib::ListRow nutrient = rows.row(row);
            const int level = Vb::CLng(nutrient.value(QStringLiteral("Level")));
            // Level 2 puts eight spaces before the name, and a negative level counts as 0. The
            // spaces are for display only; addNutrientRow trims them off again.
            m_cboNutrients->AddItem(QString(4 * std::max(level, 0), QLatin1Char(' ')) +
                                        Vb::CStr(nutrient.value(QStringLiteral("Name"))),
                                    Vb::CLng(nutrient.value(QStringLiteral("ID"))));
        }
    }
    // Starts with no nutrient chosen, so followNutrientInput keeps Add disabled until the user
    // picks one.
    m_cboNutrients->setCurrentIndex(-1);
}

// --- The nutrient rows ---

void frmFindIngredient::followNutrientInput()
{
    // The number is read by the user's default locale, so whether a comma or a point marks
    // decimals depends on it. Empty or partly numeric text fails the conversion and keeps Add
    // disabled.
    bool number = false;
    QLocale().toDouble(m_txtValue->text(), &number);
    m_cmdNutrientAdd->setEnabledProperty(m_cboNutrients->currentIndex() >= 0 && number);
}

void frmFindIngredient::addNutrientRow()
{
    // Tests the same conditions as followNutrientInput instead of relying on the button's state,
    // so a call with incomplete input beeps and leaves the grid unchanged.
    bool number = false;
    QLocale().toDouble(m_txtValue->text(), &number);
    if (m_cboNutrients->currentIndex() < 0 || !number) {
        QApplication::beep();
        return;
    }
    const int last = m_grdNutrients->rowCount();
    // The operator is written to the row above, since each row holds the word that joins it to the
    // next. Adding B after A with the first operator chosen gives A the word AND and leaves B
    // blank; any other index gives OR.
    if (last > 0)
        m_grdNutrients->item(last - 1, 3)
            ->setText(m_cboNutrientsOperators->currentIndex() == 0 ? QStringLiteral("AND")
                                                                   : QStringLiteral("OR"));
    // The old row count is also the index of the new row, so it is appended at the end.
    m_grdNutrients->insertRow(last);
    // Each cell shows a text and carries its id under the user role, so the id can be read without
    // parsing what is shown. The grid takes ownership of the items.
    const auto cell = [](const QString& shown, const QVariant& data) {
        auto* item = new QTableWidgetItem(shown);
        item->setData(Qt::UserRole, data);
        return item;
    };
    m_grdNutrients->setItem(last, 0,
                            cell(m_cboNutrients->currentText().trimmed(),
                                 m_cboNutrients->ItemData(m_cboNutrients->currentIndex())));
    m_grdNutrients->setItem(
        last, 1,
        cell(m_cboValues->currentText(), m_cboValues->ItemData(m_cboValues->currentIndex())));
    // The number stays as typed, in the user's locale, and has no data of its own.
    m_grdNutrients->setItem(last, 2, cell(m_txtValue->text(), QVariant()));
    // The blank cell is needed: the next added row, or a removal, writes to this item without
    // checking that it exists.
    m_grdNutrients->setItem(last, 3, cell(QString(), QVariant()));
    // Add stays off until followNutrientInput runs again, so a second click does not repeat the
    // row.
    m_cmdNutrientAdd->setEnabledProperty(false);
    followNutrientRows();
}

void frmFindIngredient::removeNutrientRows(bool all)
{
    // Runs from the bottom up, because removing a row shifts those below it. With rows 1 and 2
    // selected, row 2 goes first and row 1 keeps its index.
    for (int row = m_grdNutrients->rowCount() - 1; row >= 0; --row) {
        if (all || m_grdNutrients->item(row, 0)->isSelected())
            m_grdNutrients->removeRow(row);
    }
    // The row that is now last may still hold the word that joined it to a removed one. After A
    // AND, B OR, C, removing C blanks B, while removing B leaves A with its AND before C.
    if (const int rows = m_grdNutrients->rowCount())
        m_grdNutrients->item(rows - 1, 3)->setText(QString());
    followNutrientRows();
}

// Brings the remove buttons and the criteria summary in line with the grid; both adding and
// removing end here.
void frmFindIngredient::followNutrientRows()
{
    m_cmdNutrientRemove->setEnabledProperty(!m_grdNutrients->selectedItems().isEmpty());
    m_cmdNutrientRemoveAll->setEnabledProperty(m_grdNutrients->rowCount() > 0);
    updateCriteriaSummary();
}
