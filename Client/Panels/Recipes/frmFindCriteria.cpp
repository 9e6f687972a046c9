// The criteria of the recipe find dialog: the flags of its own sections, the rows its four
// criteria lists take and the checks of the number boxes.
#include "frmFind.h"

#include "DateBox.h"
#include "FlatButton.h"
#include "LeaveChecks.h"
#include "SortedComboBox.h"
#include "TypeAheadCombo.h"
#include "UpDown.h"
#include "Variant.h"
#include "basCombos.h"
#include "basPanels.h"
#include "vbalGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>

namespace {

bool findListHasChoice(const QComboBox* box)
{
    return box->currentIndex() >= 0;
}

} // namespace

void frmFind::updateRecipeFlag()
{
    setFlag(RecipeFlag, !m_txtName->text().isEmpty() || findListHasChoice(m_cboCategory) ||
                            findListHasChoice(m_cboGlass) || findListHasChoice(m_cboAlcohol) ||
                            findListHasChoice(m_cboExplicit) || findListHasChoice(m_cboRating));
}

void frmFind::updateMealFlag()
{
    setFlag(MealFlag, !m_txtPointsFrom->text().isEmpty() || !m_txtPointsTo->text().isEmpty() ||
                          findListHasChoice(m_cboCuisine) || findListHasChoice(m_cboMealType) ||
                          findListHasChoice(m_cboCourse) || findListHasChoice(m_cboEffort));
}

void frmFind::updateExtraFlag()
{
    setFlag(ExtraFlag, !m_txtAuthor->text().isEmpty() || !m_txtSource->text().isEmpty() ||
                           !m_txtServings->text().isEmpty() || !m_txtOccasion->text().isEmpty() ||
                           findListHasChoice(m_cboSeason) || findListHasChoice(m_cboTemperature));
}

void frmFind::ResetCriteria()
{
    m_txtName->clear();
    for (QComboBox* box : {m_cboCategory, m_cboGlass, m_cboAlcohol, m_cboExplicit})
        box->setCurrentIndex(-1);
    for (QComboBox* box : std::initializer_list<QComboBox*>{
             m_cboRating, m_cboCuisine, m_cboMealType, m_cboCourse, m_cboEffort, m_cboSeason,
             m_cboTemperature, m_lists[Allergies].entry, m_lists[Nutrients].entry})
        box->setCurrentIndex(-1);
    removeAllRows(m_lists[Ingredients]);
    resetCriteria();
}

void frmFind::addRow(ListKind kind)
{
    CriteriaList& list = m_lists.at(kind);
    const int entry = chosenEntry(list);
    if (entry < 0 && !list.typed) {
        QApplication::beep();
        return;
    }
    if (entry >= 0) {
        const auto* box = static_cast<const SortedComboBox*>(list.entry);
        vbalGrid* grid = list.grid;
        grid->setRedraw(false);
        const QString name = list.typed ? box->itemText(entry) : box->itemText(entry).trimmed();
        const int row = appendListRow(list, name, box->ItemData(entry));
        if (kind == Nutrients) {
            grid->setCellText(row, 2, m_cboValues->currentText());
            grid->setCellItemData(row, 2, m_cboValues->ItemData(m_cboValues->currentIndex()));
            grid->setCellText(row, 3, m_txtValue->text());
        }
        grid->setRedraw(true);
    }
    list.add->setEnabledProperty(false);
    followListButtons(list);
}

// Leaving a completion box: a text that names an entry chooses it; one that names none keeps
// the focus.
bool frmFind::validateTyped(ListKind kind)
{
    if (chooseTyped(m_lists.at(kind)))
        return true;
    offerEntries(m_lists.at(kind).entry);
    return false;
}

// A name that names no entry is answered, not ignored: once the focus is back in the box, its
// list drops down with the names one can choose.
void frmFind::offerEntries(QComboBox* box)
{
    QApplication::beep();
    const QPointer<QComboBox> alive(box);
    QMetaObject::invokeMethod(
        box,
        [alive] {
            if (alive && alive->isVisible() && alive->count() > 0)
                alive->showPopup();
        },
        Qt::QueuedConnection);
}

bool frmFind::numberOrBlank(QLineEdit* box)
{
    const QString typed = box->text().trimmed();
    if (typed.isEmpty() || Vb::isNumeric(typed))
        return true;
    QApplication::beep();
    return false;
}

void frmFind::updateNutrientAdd()
{
    m_lists[Nutrients].add->setEnabledProperty(m_lists[Nutrients].entry->currentIndex() >= 0 &&
                                               Vb::isNumeric(m_txtValue->text()));
}
