// The search of the meal plan find dialog: its controls connected, the conditions of its
// statement, the saved statements it refuses and what its end page counts.
#include "frmFindMealPlan.h"

#include "Animation.h"
#include "Application.h"
#include "DateBox.h"
#include "FlatButton.h"
#include "KvError.h"
#include "LeaveChecks.h"
#include "LibraryContext.h"
#include "LifeGuard.h"
#include "MealPlanSearchStatement.h"
#include "MessageSink.h"
#include "PanelServices.h"
#include "Query.h"
#include "RecordMode.h"
#include "ResultRow.h"
#include "Results.h"
#include "Search.h"
#include "SortedComboBox.h"
#include "Swallowed.h"
#include "TabControl.h"
#include "TabControlTab.h"
#include "Variant.h"
#include "basPanels.h"
#include "vbalGrid.h"
#include "vbalImageList.h"

#include <QCheckBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <stdexcept>

namespace {

constexpr int kMealQueryType = 28;

// The templates of the simple search by field 2..7; field 1 searches them all, in the order
// of kMealAllFields.
const QList<int> kMealFieldTemplates{40303, 40307, 40313, 40314, 40330, 40327};
const QList<int> kMealAllFields{40303, 40307, 40313, 40314, 40327, 40330};

// The rows of the ingredient list: the meal plan texts of their own, since the recipe find
// dialog's ingredient texts share the language file.
constexpr int kMealIngredientOneRow = 47650;
constexpr int kMealIngredientRow = 47651;
// A saved search that does more than read.
constexpr int kMealQueryRefused = 47655;
// "%1 meal plans were found." and "One meal plan was found."
constexpr int kMealFoundMany = 47652;
constexpr int kMealFoundOne = 47653;

} // namespace

namespace pnlMealPlans {

void frmFindMealPlan::connectControls()
{
    setSimpleSearchFields(kMealFieldTemplates, kMealAllFields);
    connectSteps();

    for (QLineEdit* box : {m_txtName, m_txtAuthor, m_txtSource, m_txtServings})
        connect(box, &QLineEdit::textChanged, this, &frmFindMealPlan::updateMealPlanMark);
    for (QComboBox* box : {m_cboCategory, m_cboRating})
        connect(box, &QComboBox::activated, this, &frmFindMealPlan::updateMealPlanMark);
    m_checks->add(m_txtServings, [this] { return numberOrBlank(m_txtServings); });
    connectLists();
    connectDates();
    selectOnEntry({m_txtAuthor, m_txtSource, m_txtServings});
}

std::unique_ptr<Panels::SearchStatement> frmFindMealPlan::newStatement()
{
    return std::make_unique<MealPlanSearchStatement>([this](int id) { return text(id); });
}

void frmFindMealPlan::addCriteria(Panels::SearchStatement& built)
{
    addMealPlanCriteria(built);
    addDateCriterion(built);
    addListCriteria(built);
}

// Stored statements come from the database, which another program may have written: only a
// reading one runs (the search layer refuses any other as well).
void frmFindMealPlan::checkSavedStatement(const QString& statement) const
{
    if (statement.trimmed().left(6).compare(QLatin1String("SELECT"), Qt::CaseInsensitive) != 0)
        throw std::runtime_error(text(kMealQueryRefused).toStdString());
}

void frmFindMealPlan::addMealPlanCriteria(Panels::SearchStatement& built)
{
    const int offset = patternOffset();
    const auto pattern = [&built, offset](int first, const QString& value) {
        if (offset >= 0 && !value.trimmed().isEmpty())
            built.addCondition(first + offset, {value});
    };
    const auto filled = [](const QLineEdit* box) { return !box->text().trimmed().isEmpty(); };

    pattern(40301, m_txtName->text());
    pattern(40305, m_cboCategory->currentIndex() >= 0 ? m_cboCategory->currentText() : QString());
    if (m_cboRating->currentIndex() >= 0)
        built.addCondition(40328, {chosenData(m_cboRating)});
    if (filled(m_txtAuthor))
        built.addCondition(40330, {m_txtAuthor->text()});
    if (filled(m_txtSource))
        built.addCondition(40327, {m_txtSource->text()});
    if (filled(m_txtServings))
        built.addCondition(40329, {typedNumber(m_txtServings->text())});
}

void frmFindMealPlan::addListCriteria(Panels::SearchStatement& built)
{
    const auto names = [this](ListKind kind) {
        vbalGrid* grid = m_lists.at(kind).grid;
        return listRows(m_lists.at(kind),
                        [grid](int row) { return QVariantList{Vb::CStr(grid->CellText(row, 1))}; });
    };
    built.addRows(40331, 40332, names(Recipes));
    built.addRows(kMealIngredientOneRow, kMealIngredientRow, names(Ingredients));
    built.addRows(40333, 40334, names(Wines));
    built.addRows(40319, 40320,
                  nutrientRows(m_lists.at(Nutrients), {40315, 40323, 40319, 40320, 40321, 40322},
                               m_chkPercentage->isChecked()));
}

void frmFindMealPlan::showFoundCount(int rows)
{
    m_lblFoundCount->setText(rows == 1 ? text(kMealFoundOne)
                                       : services().text(kMealFoundMany, QString::number(rows)));
}

} // namespace pnlMealPlans
