// The criteria of the meal plan find dialog: the marks that tell which pages hold a
// criterion, the summary line under the pages, the four criteria lists, the date choices and
// the checks of the number boxes.
#include "frmFindMealPlan.h"

#include "DateBox.h"
#include "FlatButton.h"
#include "LeaveChecks.h"
#include "PanelServices.h"
#include "SortedComboBox.h"
#include "TabControl.h"
#include "TypeAheadCombo.h"
#include "UpDown.h"
#include "Variant.h"
#include "basCombos.h"
#include "vbalGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>

namespace {

// The column a list's rows keep their connector in.
const QString kMealConditionColumn = QStringLiteral("Condition");

bool mealListHasChoice(const QComboBox* box)
{
    return box->currentIndex() >= 0;
}

// A number as the user's settings write it ("12,5" in German), or plain digits.
bool mealLocaleNumber(const QString& typed)
{
    bool read = false;
    QLocale().toDouble(typed.trimmed(), &read);
    return read || Vb::isNumeric(typed.trimmed());
}

} // namespace

namespace pnlMealPlans {

void frmFindMealPlan::updateMealPlanMark()
{
    setPageMark(MealPlanPage,
                !m_txtName->text().isEmpty() || !m_txtAuthor->text().isEmpty() ||
                    !m_txtSource->text().isEmpty() || !m_txtServings->text().isEmpty() ||
                    mealListHasChoice(m_cboRating) || mealListHasChoice(m_cboCategory));
}

// The start: every list empty, no mark, the last-modified dates from yesterday to today.
void frmFindMealPlan::ClearCriteria()
{
    m_txtName->clear();
    m_cboCategory->setCurrentIndex(-1);
    removeAllRows(Ingredients);
    resetCriteria();
}

// The connector chosen now joins the row that was last to the new one; the new last row has
// none.
void frmFindMealPlan::addRow(ListKind kind)
{
    CriteriaList& list = m_lists.at(kind);
    const QString join =
        list.joins->currentIndex() == 0 ? QStringLiteral("AND") : QStringLiteral("OR");
    int entry = -1;
    if (list.typed) {
        auto* box = static_cast<TypeAheadCombo*>(list.entry);
        entry = box->shownIndex();
        const QString typed = box->currentText().trimmed();
        if (entry < 0 && !typed.isEmpty())
            entry = Panels::basCombos::FindComboItem(box, typed, true);
    } else {
        entry = list.entry->currentIndex();
    }
    if (entry >= 0) {
        const auto* box = static_cast<const SortedComboBox*>(list.entry);
        vbalGrid* grid = list.grid;
        grid->setRedraw(false);
        if (grid->Rows() > 0)
            grid->setCellText(grid->Rows(), kMealConditionColumn, join);
        const int row = grid->AddRow();
        grid->setCellText(row, 1, box->itemText(entry).trimmed());
        grid->setCellItemData(row, 1, box->ItemData(entry));
        if (kind == Nutrients) {
            grid->setCellText(row, 2, m_cboValues->currentText());
            grid->setCellItemData(row, 2, m_cboValues->ItemData(m_cboValues->currentIndex()));
            grid->setCellText(row, 3, m_txtValue->text());
        }
        grid->setCellText(row, kMealConditionColumn, QString());
        grid->setCellItemData(row, kind == Nutrients ? 4 : 2, entry);
        grid->setRedraw(true);
    }
    list.add->setEnabledProperty(false);
    followListButtons(kind);
}

void frmFindMealPlan::removeRows(ListKind kind)
{
    vbalGrid* grid = m_lists.at(kind).grid;
    grid->setRedraw(false);
    for (int row = grid->Rows(); row >= 1; --row) {
        if (grid->CellSelected(row, 1))
            grid->RemoveRow(row);
    }
    if (grid->Rows() > 0)
        grid->setCellText(grid->Rows(), kMealConditionColumn, QString());
    grid->setRedraw(true);
    followListButtons(kind);
}

void frmFindMealPlan::removeAllRows(ListKind kind)
{
    CriteriaList& list = m_lists.at(kind);
    list.grid->setRedraw(false);
    list.grid->Clear();
    list.grid->setRedraw(true);
    list.remove->setEnabledProperty(false);
    list.removeAll->setEnabledProperty(false);
    setPageMark(list.page, false);
}

void frmFindMealPlan::followListButtons(ListKind kind)
{
    CriteriaList& list = m_lists.at(kind);
    list.remove->setEnabledProperty(list.grid->SelectedRow() > 0);
    list.removeAll->setEnabledProperty(list.grid->Rows() > 0);
    setPageMark(list.page, list.grid->Rows() > 0);
}

// Leaving an entry box: a text that names an entry chooses it; one that names none keeps the
// focus.
bool frmFindMealPlan::validateTyped(ListKind kind)
{
    CriteriaList& list = m_lists.at(kind);
    auto* box = static_cast<TypeAheadCombo*>(list.entry);
    const QString typed = box->currentText().trimmed();
    bool passed = true;
    if (!typed.isEmpty() && box->shownIndex() < 0) {
        const int found = Panels::basCombos::FindComboItem(box, typed, true);
        if (found >= 0)
            box->setCurrentIndex(found);
        else
            passed = false;
    }
    list.add->setEnabledProperty(box->shownIndex() >= 0);
    return passed;
}

bool frmFindMealPlan::numberOrBlank(QLineEdit* box)
{
    const QString typed = box->text().trimmed();
    if (typed.isEmpty() || mealLocaleNumber(typed))
        return true;
    QApplication::beep();
    return false;
}

void frmFindMealPlan::updateNutrientAdd()
{
    m_lists[Nutrients].add->setEnabledProperty(m_lists[Nutrients].entry->currentIndex() >= 0 &&
                                               mealLocaleNumber(m_txtValue->text()) &&
                                               !m_txtValue->text().trimmed().isEmpty());
}

void frmFindMealPlan::connectLists()
{
    for (int kind = 0; kind < ListCount; ++kind) {
        const CriteriaList& list = m_lists.at(kind);
        const auto which = ListKind(kind);
        connect(list.add, &kvcmctl1::FlatButton::Click, this, [this, which] { addRow(which); });
        connect(list.remove, &kvcmctl1::FlatButton::Click, this,
                [this, which] { removeRows(which); });
        connect(list.removeAll, &kvcmctl1::FlatButton::Click, this,
                [this, which] { removeAllRows(which); });
        connect(list.grid, &vbalGrid::ColumnWidthChanging, this,
                [](int, int*, bool* cancel) { *cancel = true; });
        connect(list.grid, &vbalGrid::SelectionChange, this, [this, which](int row, int) {
            m_lists.at(which).remove->setEnabledProperty(row > 0);
        });
        if (!list.typed)
            continue;
        auto* box = static_cast<TypeAheadCombo*>(list.entry);
        const auto follow = [this, which, box] {
            m_lists.at(which).add->setEnabledProperty(box->shownIndex() >= 0);
        };
        connect(box, &TypeAheadCombo::textTyped, this, follow);
        connect(box, &QComboBox::activated, this, follow);
        m_checks->add(box, [this, which] { return validateTyped(which); });
    }
    connect(m_lists[Nutrients].entry, &QComboBox::activated, this,
            &frmFindMealPlan::updateNutrientAdd);
    connect(m_txtValue, &QLineEdit::textChanged, this, &frmFindMealPlan::updateNutrientAdd);
    connect(m_chkPercentage, &QCheckBox::clicked, this,
            [this] { setPageMark(NutritionPage, m_lists[Nutrients].grid->Rows() > 0); });
}

} // namespace pnlMealPlans
