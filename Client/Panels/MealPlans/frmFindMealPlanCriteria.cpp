// The criteria of the meal plan find dialog: the mark of the plan's page, the rows its four
// criteria lists take and the checks of the number boxes.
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
    removeAllRows(m_lists[Ingredients]);
    resetCriteria();
}

// The connector chosen now joins the row that was last to the new one; the new last row has
// none.
void frmFindMealPlan::addRow(ListKind kind)
{
    CriteriaList& list = m_lists.at(kind);
    const int entry = chosenEntry(list);
    if (entry >= 0) {
        const auto* box = static_cast<const SortedComboBox*>(list.entry);
        vbalGrid* grid = list.grid;
        grid->setRedraw(false);
        const int row = appendListRow(list, box->itemText(entry).trimmed(), box->ItemData(entry));
        if (kind == Nutrients) {
            grid->setCellText(row, 2, m_cboValues->currentText());
            grid->setCellItemData(row, 2, m_cboValues->ItemData(m_cboValues->currentIndex()));
            grid->setCellText(row, 3, m_txtValue->text());
        }
        grid->setCellItemData(row, kind == Nutrients ? 4 : 2, entry);
        grid->setRedraw(true);
    }
    list.add->setEnabledProperty(false);
    followListButtons(list);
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
        const auto which = ListKind(kind);
        connectList(
            m_lists.at(kind), [this, which] { addRow(which); },
            [this, which] { return chooseTyped(m_lists.at(which)); }, true);
    }
    connect(m_lists[Nutrients].entry, &QComboBox::activated, this,
            &frmFindMealPlan::updateNutrientAdd);
    connect(m_txtValue, &QLineEdit::textChanged, this, &frmFindMealPlan::updateNutrientAdd);
    connect(m_chkPercentage, &QCheckBox::clicked, this,
            [this] { setPageMark(NutritionPage, m_lists[Nutrients].grid->Rows() > 0); });
}

} // namespace pnlMealPlans
