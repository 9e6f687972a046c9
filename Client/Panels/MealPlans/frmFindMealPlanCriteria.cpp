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

// The summary text of each page's mark, in the order of the pages.
constexpr std::array<int, pnlMealPlans::frmFindMealPlan::PageCount> kMealSummaryTexts{
    4346, 4090, 4087, 45000, 2814, 4275, 4076};
constexpr int kMealSummaryOpening = 3082;
constexpr int kMealSummaryNone = 3083;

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

void frmFindMealPlan::setMark(Page page, bool on)
{
    m_marks.at(page - 1) = on;
    showCriteriaSummary();
}

void frmFindMealPlan::updateMealPlanMark()
{
    setMark(MealPlanPage, !m_txtName->text().isEmpty() || !m_txtAuthor->text().isEmpty() ||
                              !m_txtSource->text().isEmpty() || !m_txtServings->text().isEmpty() ||
                              mealListHasChoice(m_cboRating) || mealListHasChoice(m_cboCategory));
}

void frmFindMealPlan::showCriteriaSummary()
{
    QString summary = text(kMealSummaryOpening) + QLatin1Char(' ');
    bool any = false;
    for (int page = 0; page < PageCount; ++page) {
        if (!m_marks.at(page))
            continue;
        any = true;
        summary += QLatin1Char(' ') + text(kMealSummaryTexts.at(page)) + QLatin1Char(',');
    }
    if (any) {
        summary.chop(1);
        summary.remove(QLatin1Char('&'));
    } else {
        summary = text(kMealSummaryOpening) + QLatin1Char(' ') + text(kMealSummaryNone);
    }
    m_lblCriteria->setText(summary);
    navButton(Next)->setEnabledProperty(any);
}

// The start: every list empty, no mark, the last-modified dates from yesterday to today.
void frmFindMealPlan::ClearCriteria()
{
    m_txtName->clear();
    m_cboCategory->setCurrentIndex(-1);
    removeAllRows(Ingredients);
    m_cboModify->setCurrentIndex(1);
    if (m_choice.queries->count() > 0) {
        m_choice.queries->setCurrentIndex(0);
        queryChosen();
    }
    m_dtpFrom->setValue(QDate::currentDate().addDays(-1));
    m_dtpTo->setValue(QDate::currentDate());
    DisableDateChoices();
    m_cboModify->setEnabled(false);
    m_frame2->setEnabled(false);
    m_marks.fill(false);
    showCriteriaSummary();
    navButton(Next)->setEnabledProperty(false);
}

void frmFindMealPlan::modifiedChosen(bool files)
{
    m_frame2->setEnabled(files);
    m_cboModify->setEnabled(files);
    if (files)
        EnableDateChoices();
    else
        DisableDateChoices();
    setMark(ModifiedPage, true);
}

void frmFindMealPlan::EnableDateChoices()
{
    for (QWidget* option : {m_optBetween, m_optMonth, m_optDay})
        option->setEnabled(true);
    const auto enable = [](std::initializer_list<QWidget*> controls, bool on) {
        for (QWidget* control : controls)
            control->setEnabled(on);
    };
    enable({m_dtpFrom, m_dtpTo, m_lblAnd}, m_optBetween->isChecked());
    enable({m_txtMonth, m_updMonth, m_lblMonth}, m_optMonth->isChecked());
    enable({m_txtDay, m_updDay, m_lblDay}, m_optDay->isChecked());
}

void frmFindMealPlan::DisableDateChoices()
{
    for (QWidget* control : std::initializer_list<QWidget*>{
             m_optBetween, m_optMonth, m_optDay, m_dtpFrom, m_dtpTo, m_lblAnd, m_txtMonth,
             m_updMonth, m_lblMonth, m_txtDay, m_updDay, m_lblDay})
        control->setEnabled(false);
}

void frmFindMealPlan::patternChosen(bool pattern)
{
    for (QRadioButton* option : {m_optPatternStart, m_optPatternAny, m_optPatternEnd})
        option->setEnabled(pattern);
    if (pattern && !m_optPatternStart->isChecked() && !m_optPatternAny->isChecked() &&
        !m_optPatternEnd->isChecked())
        m_optPatternStart->setChecked(true);
    setMark(OptionsPage, true);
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
    setMark(list.page, false);
}

void frmFindMealPlan::followListButtons(ListKind kind)
{
    CriteriaList& list = m_lists.at(kind);
    list.remove->setEnabledProperty(list.grid->SelectedRow() > 0);
    list.removeAll->setEnabledProperty(list.grid->Rows() > 0);
    setMark(list.page, list.grid->Rows() > 0);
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
            [this] { setMark(NutritionPage, m_lists[Nutrients].grid->Rows() > 0); });
}

void frmFindMealPlan::connectDates()
{
    connect(m_optAll, &QRadioButton::clicked, this, [this] { modifiedChosen(false); });
    connect(m_optFiles, &QRadioButton::clicked, this, [this] { modifiedChosen(true); });
    for (QRadioButton* option : {m_optBetween, m_optMonth, m_optDay})
        connect(option, &QRadioButton::clicked, this, [this] {
            EnableDateChoices();
            setMark(ModifiedPage, true);
        });
    connect(m_cboModify, &QComboBox::activated, this,
            [this] { setMark(ModifiedPage, m_cboModify->currentIndex() >= 0); });
    for (QLineEdit* box : {m_txtMonth, m_txtDay})
        connect(box, &QLineEdit::textChanged, this,
                [this](const QString& typed) { setMark(ModifiedPage, !typed.isEmpty()); });
    for (kvcmctl1::DateBox* box : {m_dtpFrom, m_dtpTo}) {
        connect(box, &kvcmctl1::DateBox::DateChange, this, [this] { setMark(ModifiedPage, true); });
        connect(box, &kvcmctl1::DateBox::InvalidInput, this, [this](const QString& typed) {
            services()
                .titled(windowTitle())
                .tellText(text(17103).replace(QStringLiteral("%1"), typed) +
                              QStringLiteral("\r\n\r\n") + text(17104),
                          Panels::PanelServices::Icon::Information);
        });
    }
    connect(m_optWhole, &QRadioButton::clicked, this, [this] { patternChosen(false); });
    connect(m_optPattern, &QRadioButton::clicked, this, [this] { patternChosen(true); });
    for (QRadioButton* option : {m_optPatternStart, m_optPatternAny, m_optPatternEnd})
        connect(option, &QRadioButton::clicked, this, [this] { setMark(OptionsPage, true); });
}

} // namespace pnlMealPlans
