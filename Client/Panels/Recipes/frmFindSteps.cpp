// The statement of the recipe find dialog: the conditions of its criteria pages and lists.
#include "frmFind.h"

#include "Animation.h"
#include "Application.h"
#include "DateBox.h"
#include "FlatButton.h"
#include "Helper.h"
#include "KvError.h"
#include "LeaveChecks.h"
#include "LibraryContext.h"
#include "LifeGuard.h"
#include "MessageSink.h"
#include "Parameters.h"
#include "Query.h"
#include "RecipeItemDialog.h"
#include "RecipeSearchStatement.h"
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

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <stdexcept>

// The text lookup holds a bare pointer to this dialog, so the statement must not look up texts
// after the dialog is gone.
std::unique_ptr<Panels::SearchStatement> frmFind::newStatement()
{
    return std::make_unique<RecipeSearchStatement>([this](int id) { return text(id); });
}

void frmFind::addCriteria(Panels::SearchStatement& built)
{
    addGeneralCriteria(built);
    addDateCriterion(built);
    addListCriteria(built);
}

// Turns the filled boxes and chosen entries of the general pages into conditions; a blank box or a
// list without a choice adds none, so it does not narrow the search.
void frmFind::addGeneralCriteria(Panels::SearchStatement& built)
{
    // Pattern conditions are numbered in blocks of four per field, and the offset picks one within
    // the block: with offset 2 the name uses 40003 and the category 40007. An offset above 3 would
    // reach into the next field's block, and a negative one drops all pattern conditions.
    const int offset = patternOffset();
    const auto pattern = [&built, offset](int first, const QString& value) {
        // Trimming serves the blank test alone; the value is passed on with its outer spaces.
        if (offset >= 0 && !value.trimmed().isEmpty())
            built.addCondition(first + offset, {value});
    };
    const auto chosenText = [](const SortedComboBox* box) {
        return box->currentIndex() >= 0 ? box->currentText() : QString();
    };
    const auto number = [](const QLineEdit* box) { return Vb::Val(box->text().trimmed()); };
    const auto filled = [](const QLineEdit* box) { return !box->text().trimmed().isEmpty(); };

    pattern(40001, m_txtName->text());
    pattern(40005, chosenText(m_cboCategory));
    pattern(40009, chosenText(m_cboGlass));
    // Entry data 1 selects the first condition and 2 the second; an entry with data above 2 counts
    // as a choice in the list but adds no condition.
    if (m_cboAlcohol->currentIndex() >= 0 && chosenData(m_cboAlcohol) <= 2)
        built.addCondition(chosenData(m_cboAlcohol) == 1 ? 40013 : 40014, {});
    if (m_cboExplicit->currentIndex() >= 0 && chosenData(m_cboExplicit) <= 2)
        built.addCondition(chosenData(m_cboExplicit) == 1 ? 40015 : 40016, {});
    if (m_cboRating->currentIndex() >= 0)
        built.addCondition(40058, {chosenData(m_cboRating)});
    pattern(40029, chosenText(m_cboCuisine));
    pattern(40045, chosenText(m_cboMealType));
    pattern(40049, chosenText(m_cboCourse));
    if (m_cboEffort->currentIndex() >= 0)
        built.addCondition(40060, {chosenData(m_cboEffort)});
    // The two limits are independent, so either may stay blank for an open range. The filled test
    // is needed because Val turns blank text into 0, which would otherwise become a real limit; a
    // typed 0 does count.
    if (filled(m_txtPointsFrom))
        built.addCondition(40061, {number(m_txtPointsFrom)});
    if (filled(m_txtPointsTo))
        built.addCondition(40062, {number(m_txtPointsTo)});
    // Author, source and occasion have one condition each and do not use the pattern offset, so
    // they are added even when it is negative.
    if (filled(m_txtAuthor))
        built.addCondition(40053, {m_txtAuthor->text()});
    if (filled(m_txtSource))
        built.addCondition(40054, {m_txtSource->text()});
    if (filled(m_txtServings))
        built.addCondition(40059, {number(m_txtServings)});
    if (m_cboSeason->currentIndex() >= 0)
        built.addCondition(40056, {chosenData(m_cboSeason)});
    if (m_cboTemperature->currentIndex() >= 0)
        built.addCondition(40057, {chosenData(m_cboTemperature)});
    if (filled(m_txtOccasion))
        built.addCondition(40055, {m_txtOccasion->text()});
}

// Works from the rows already in the grids, so an entry chosen in a list's box but not yet added
// as a row takes no part in the search.
void frmFind::addListCriteria(Panels::SearchStatement& built)
{
    const auto rowsOf = [this](ListKind kind) {
        vbalGrid* grid = m_lists.at(kind).grid;
        // An allergy is looked for by its code, the others by their names.
        return listRows(m_lists.at(kind), [grid, kind](int row) {
            return kind == Allergies ? QVariantList{grid->CellItemData(row, 1)}
                                     : QVariantList{Vb::CStr(grid->CellText(row, 1))};
        });
    };
    built.addRows(40017, 40019, rowsOf(Ingredients));
    built.addRows(40063, 40064, rowsOf(Allergies));
    // Nutrient rows carry more than a name, as addRow also fills columns 2 and 3, hence their own
    // builder. The ids 40037 and 40038 appear both here and in its id list and must be changed
    // together. The percentage box is read once and applies to all the rows.
    built.addRows(40037, 40038,
                  nutrientRows(m_lists.at(Nutrients), {40033, 40041, 40037, 40038, 40039, 40040},
                               m_chkPercentage->isChecked()));
    built.addRows(40027, 40028, rowsOf(Techniques));
}
