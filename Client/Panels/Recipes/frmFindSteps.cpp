// The steps of the recipe find dialog: moving between them, the saved searches, the
// statement of the search, the running search and what the dialog hands back.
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

namespace {

constexpr int kFindQueryType = 3;

// The templates of the simple search by field; the first field searches all the others.
constexpr std::array<int, 12> kFindFieldTemplates{40003, 40007, 40011, 40024, 40025, 40026,
                                                  40053, 40054, 40055, 40031, 40047, 40051};

// A number as the user's settings write it (a criteria row's value).
double findLocaleNumber(const QString& typed)
{
    bool read = false;
    const double number = QLocale().toDouble(typed.trimmed(), &read);
    return read ? number : Vb::Val(typed.trimmed());
}

// Empty cells of a found row read as nothing.
qint32 findNumberOf(const QVariant& value)
{
    return Vb::isNull(value) || !value.isValid() ? 0 : Vb::CLng(value);
}

QString findTextOf(const QVariant& value)
{
    return Vb::isNull(value) || !value.isValid() ? QString() : Vb::CStr(value);
}

QDate findDateOf(const QVariant& value)
{
    if (value.typeId() == QMetaType::QDate)
        return value.toDate();
    return value.typeId() == QMetaType::QDateTime ? value.toDateTime().date() : QDate();
}

qint32 findItemData(const SortedComboBox* box)
{
    return box->ItemData(box->currentIndex());
}

} // namespace

bool frmFind::advancedChosen() const
{
    return m_choice.options[2]->isChecked();
}

void frmFind::clicked(NavButton which)
{
    Platform::guardCommand(
        "a button of the find window", "the handler ends without a message", [&] {
            if (which != Help && which != Cancel && !m_checks->checkFocused())
                return;
            switch (which) {
            case Help:
                showHelp(helpContext());
                break;
            case Cancel:
                if (m_searching)
                    m_stopRequested = true; // the search stops at its next row; the window stays
                else
                    reject();
                break;
            case Back:
                if (currentStep() == Finish && (RecordMode() & Panels::RecordListFind))
                    GoToStep(ResultList);
                else if (currentStep() == Criteria)
                    GoToStep(Choice);
                else
                    GoToStep(advancedChosen() ? Criteria : Choice);
                break;
            case Next:
                if (currentStep() == Choice && advancedChosen()) {
                    GoToStep(Criteria);
                    ShowCriteriaSummary();
                } else {
                    const int step = currentStep() == Choice ? Searching : currentStep() + 1;
                    // A Cancel from here on stops the search, also one pressed while the page of
                    // the searching step is painted.
                    if (step == Searching) {
                        m_stopRequested = false;
                        m_searching = true;
                    }
                    GoToStep(step);
                    if (step == Searching) {
                        BuildSearch();
                        m_searching = false;
                    }
                }
                break;
            case FinishButton:
                finish();
                break;
            }
        });
}

void frmFind::GoToStep(int step)
{
    m_canFinish = step == ResultList ? m_grdList->Rows() > 0 : step == Finish;
    std::optional<QString> section;
    if (step == Criteria) {
        if (TabControlTab* tab = m_tabAdvanced->SelectedTab())
            section = tab->Caption().remove(QLatin1Char('&'));
    }
    showFindStep(step, section);
    focusStep(step);
    UpdateNavButtons(step);
}

void frmFind::focusStep(int step)
{
    if (step == Choice && navButton(Next)->Enabled())
        navButton(Next)->setFocus();
    else if (step == Criteria)
        m_tabAdvanced->setFocus();
    else if (step == ResultList)
        navButton(Next)->setFocus();
    else if (step == Finish)
        m_txtQuery->setFocus();
}

void frmFind::UpdateNavButtons(int step)
{
    if (step == Finish) {
        navButton(Next)->setEnabledProperty(false);
        navButton(Back)->setEnabledProperty(true);
    } else if (step >= Criteria) {
        navButton(Back)->setEnabledProperty(true);
        navButton(Next)->setEnabledProperty(true);
    } else {
        navButton(Back)->setEnabledProperty(false);
        findChosen(m_choice.options[0]->isChecked() ? 0 : m_choice.options[1]->isChecked() ? 1 : 2);
    }
    navButton(FinishButton)->setEnabledProperty(m_canFinish);
}

void frmFind::findChosen(int option)
{
    if (currentStep() != Choice)
        return;
    const auto colour = [this](QWidget* box, bool enabled) {
        QPalette colours = box->palette();
        colours.setColor(QPalette::Base,
                         palette().color(enabled ? QPalette::Base : QPalette::Button));
        box->setPalette(colours);
        box->setEnabled(enabled);
    };
    m_choice.queryLabel->setEnabled(option == 0);
    colour(m_choice.queries, option == 0);
    m_choice.deleteQuery->setEnabledProperty(option == 0 && m_choice.queries->currentIndex() >= 0);
    m_choice.textLabel->setEnabled(option == 1);
    colour(m_choice.text, option == 1);
    m_choice.fieldLabel->setEnabled(option == 1);
    colour(m_choice.fields, option == 1);
    if (option == 0) {
        m_choice.queries->setFocus();
        navButton(Next)->setEnabledProperty(m_choice.queries->currentIndex() >= 0 && m_query);
    } else if (option == 1) {
        m_txtQuery->clear();
        if (!m_choice.text->hasFocus())
            m_choice.text->setFocus();
        navButton(Next)->setEnabledProperty(!m_choice.text->text().isEmpty() &&
                                            m_choice.fields->currentIndex() >= 0);
    } else {
        m_txtQuery->clear();
        navButton(Next)->setEnabledProperty(true);
        navButton(Next)->setFocus();
    }
}

void frmFind::queryChosen()
{
    m_query.reset();
    TW3Lib::Application* application = library().application();
    const int chosen = m_choice.queries->currentIndex();
    if (chosen < 0 || !application) {
        m_txtQuery->clear();
        navButton(Next)->setEnabledProperty(false);
    } else {
        m_query.reset(qobject_cast<TW3Lib::Query*>(
            application->GetItem(TW3Lib::twItemType::Query, m_choice.queries->ItemData(chosen))));
        if (m_query)
            m_txtQuery->setText(m_query->Name());
        if (currentStep() == Choice && m_choice.options[0]->isChecked())
            navButton(Next)->setEnabledProperty(m_query != nullptr);
    }
    m_choice.deleteQuery->setEnabledProperty(chosen >= 0 && m_choice.options[0]->isChecked());
}

void frmFind::deleteQuery()
{
    if (!m_query)
        return;
    if (m_query->IsSystem()) {
        services()
            .titled(windowTitle())
            .tellText(text(3105), Panels::PanelServices::Icon::Information);
        return;
    }
    const QString question = services().text(3093, m_query->Name());
    const Platform::LifeGuard guard(this);
    const Platform::MessageAnswer answer =
        services()
            .titled(windowTitle())
            .askText(question, Panels::PanelServices::Buttons::YesNo,
                     Panels::PanelServices::Icon::Question);
    if (!guard.alive() || answer != Platform::MessageAnswer::Yes || !m_query)
        return;
    if (m_query->Delete() != 0) {
        services().titled(windowTitle()).tellText(text(3094), Panels::PanelServices::Icon::Warning);
        return;
    }
    m_choice.queries->removeItem(m_choice.queries->currentIndex());
    m_choice.queries->setCurrentIndex(-1);
    queryChosen();
    m_choice.queries->setFocus();
    m_choice.deleteQuery->setEnabledProperty(false);
}

void frmFind::tabChosen(TabControlTab* tab)
{
    if (!tab || !tab->Page() || currentStep() != Criteria)
        return;
    setHelpContext(tab->Page()->property("helpContext").toInt());
    showCaption(tab->Caption().remove(QLatin1Char('&')));
}

// The statement of the chosen search: a saved one as it was stored, else the conditions of
// the simple or advanced search with everything typed bound as values. A failure stops the
// search and says why.
void frmFind::BuildSearch()
{
    const Platform::LifeGuard guard(this);
    if (!guard.yield())
        return;
    try {
        QString statement;
        QVariantList values;
        if (m_choice.options[0]->isChecked()) {
            if (!m_query)
                throw std::runtime_error("no saved search is chosen");
            statement = m_query->Filter();
            values = m_query->Parameters();
        } else {
            RecipeSearchStatement built([this](int id) { return text(id); });
            if (m_choice.options[1]->isChecked()) {
                const int field = findItemData(m_choice.fields);
                const QVariantList typed{m_choice.text->text()};
                if (field == 1)
                    built.addAnyOf(
                        QList<int>(kFindFieldTemplates.begin(), kFindFieldTemplates.end()), typed);
                else if (field >= 2 && field <= 13)
                    built.addCondition(kFindFieldTemplates.at(field - 2), typed);
            } else {
                addGeneralCriteria(built);
                addDateCriterion(built);
                addListCriteria(built);
            }
            statement = built.sql();
            values = built.parameters();
        }
        m_txtSearch->setPlainText(statement);
        m_values = values;
        runSearch(statement, values);
    } catch (const std::exception& failure) {
        if (!guard.alive())
            return;
        m_stopRequested = true;
        const auto* error = dynamic_cast<const KvError*>(&failure);
        services()
            .titled(windowTitle())
            .tellText(error ? error->description() : QString::fromLocal8Bit(failure.what()),
                      Panels::PanelServices::Icon::Warning);
    }
}

int frmFind::patternOffset() const
{
    if (m_optWhole->isChecked())
        return 0;
    if (!m_optPattern->isChecked())
        return -1;
    if (m_optPatternStart->isChecked())
        return 1;
    if (m_optPatternAny->isChecked())
        return 2;
    return m_optPatternEnd->isChecked() ? 3 : -1;
}

void frmFind::addGeneralCriteria(RecipeSearchStatement& built)
{
    const int offset = patternOffset();
    const auto pattern = [&built, offset](int first, const QString& value) {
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
    if (m_cboAlcohol->currentIndex() >= 0 && findItemData(m_cboAlcohol) <= 2)
        built.addCondition(findItemData(m_cboAlcohol) == 1 ? 40013 : 40014, {});
    if (m_cboExplicit->currentIndex() >= 0 && findItemData(m_cboExplicit) <= 2)
        built.addCondition(findItemData(m_cboExplicit) == 1 ? 40015 : 40016, {});
    if (m_cboRating->currentIndex() >= 0)
        built.addCondition(40058, {findItemData(m_cboRating)});
    pattern(40029, chosenText(m_cboCuisine));
    pattern(40045, chosenText(m_cboMealType));
    pattern(40049, chosenText(m_cboCourse));
    if (m_cboEffort->currentIndex() >= 0)
        built.addCondition(40060, {findItemData(m_cboEffort)});
    if (filled(m_txtPointsFrom))
        built.addCondition(40061, {number(m_txtPointsFrom)});
    if (filled(m_txtPointsTo))
        built.addCondition(40062, {number(m_txtPointsTo)});
    if (filled(m_txtAuthor))
        built.addCondition(40053, {m_txtAuthor->text()});
    if (filled(m_txtSource))
        built.addCondition(40054, {m_txtSource->text()});
    if (filled(m_txtServings))
        built.addCondition(40059, {number(m_txtServings)});
    if (m_cboSeason->currentIndex() >= 0)
        built.addCondition(40056, {findItemData(m_cboSeason)});
    if (m_cboTemperature->currentIndex() >= 0)
        built.addCondition(40057, {findItemData(m_cboTemperature)});
    if (filled(m_txtOccasion))
        built.addCondition(40055, {m_txtOccasion->text()});
}

void frmFind::addDateCriterion(RecipeSearchStatement& built)
{
    if (!m_optFiles->isChecked())
        return;
    const QString column = m_cboModify->currentIndex() == 1 ? QStringLiteral("modify_date")
                                                            : QStringLiteral("create_date");
    const QDateTime now = QDateTime::currentDateTime();
    if (m_optBetween->isChecked()) {
        const QDate from = findDateOf(m_dtpFrom->Value());
        const QDate to = findDateOf(m_dtpTo->Value());
        if (!from.isValid() || !to.isValid())
            throw std::runtime_error("the dates of the range cannot be read");
        built.addDateRange(column, QDateTime(from, QTime(0, 0)), QDateTime(to, QTime(23, 59, 59)));
    } else if (m_optMonth->isChecked()) {
        const int months = static_cast<int>(Vb::Val(m_txtMonth->text()));
        built.addDateRange(column, QDateTime(now.date().addMonths(-months), QTime(0, 0)), now);
    } else if (m_optDay->isChecked()) {
        const int days = static_cast<int>(Vb::Val(m_txtDay->text()));
        built.addDateRange(column, QDateTime(now.date().addDays(-days), QTime(0, 0)), now);
    }
}

void frmFind::addListCriteria(RecipeSearchStatement& built)
{
    const auto rowsOf = [this](ListKind kind) {
        QList<RecipeSearchStatement::Row> rows;
        vbalGrid* grid = m_lists.at(kind).grid;
        const QString condition = QStringLiteral("Condition");
        for (int row = 1; row <= grid->Rows(); ++row) {
            RecipeSearchStatement::Row each;
            each.connector = Vb::CStr(grid->CellText(row, condition));
            if (kind == Ingredients || kind == Techniques) {
                each.values = {Vb::CStr(grid->CellText(row, 1))};
            } else if (kind == Allergies) {
                each.values = {grid->CellItemData(row, 1)};
            } else {
                const qint32 nutrient = grid->CellItemData(row, 1);
                const QString symbol = GetOperatorSymbol(grid->CellItemData(row, 2));
                const double value = findLocaleNumber(Vb::CStr(grid->CellText(row, 3)));
                if (nutrient >= 9901 && nutrient <= 9904) {
                    each.oneRowText = 40033 + (nutrient - 9901);
                    each.rowText = 40041 + (nutrient - 9901);
                    each.values = {symbol, value};
                } else {
                    const bool percentage = m_chkPercentage->isChecked();
                    each.oneRowText = percentage ? 40039 : 40037;
                    each.rowText = percentage ? 40040 : 40038;
                    each.values = {nutrient, symbol, value};
                }
            }
            rows << each;
        }
        return rows;
    };
    built.addRows(40017, 40019, rowsOf(Ingredients));
    built.addRows(40063, 40064, rowsOf(Allergies));
    built.addRows(40037, 40038, rowsOf(Nutrients));
    built.addRows(40027, 40028, rowsOf(Techniques));
}

void frmFind::runSearch(const QString& statement, const QVariantList& values)
{
    if (m_search) {
        m_search->disconnect(this);
        m_search->deleteLater();
    }
    TW3Lib::Application* application = library().application();
    TW3Lib::Search* search =
        application ? application->NewSearch(TW3Lib::twSearchCustom, statement, true) : nullptr;
    m_search = search;
    if (!search)
        return;
    search->setParent(this);
    search->setParameters(values);
    connect(search, &TW3Lib::Search::PreSearch, this, &frmFind::searchStarted);
    connect(search, &TW3Lib::Search::SearchProgress, this,
            [this](const QVariant& index, bool* cancel, qint32) { rowFound(index, cancel); });
    connect(search, &TW3Lib::Search::EndSearch, this, &frmFind::searchEnded);
    search->StartSearch(true, true);
}

void frmFind::searchStarted()
{
    m_clipPlaying = playSearchClip(m_anmFind);
    navButton(Back)->setEnabledProperty(false);
    navButton(Next)->setEnabledProperty(false);
    if (RecordMode() & Panels::RecordListFind) {
        m_grdList->setRedraw(false);
        m_grdList->Clear();
    }
    m_foundIds.clear();
    const Platform::LifeGuard guard(this);
    (void)guard.yield();
}

void frmFind::rowFound(const QVariant& index, bool* cancel)
{
    const Platform::LifeGuard guard(this);
    if (!guard.yield())
        return;
    Platform::guardLoadStep("add a found row",
                            "a row that cannot be read is left out; the next rows still come",
                            [&] { addFoundRow(index); });
    if (cancel)
        *cancel = m_stopRequested;
}

void frmFind::addFoundRow(const QVariant& index)
{
    if (!m_stopRequested && m_search) {
        const auto row = TW3Lib::ResultRow::at(m_search->Results(), index);
        if (row) {
            if (RecordMode() & Panels::RecordListFind) {
                const int line = m_grdList->AddRow();
                if (findNumberOf(row.value(QStringLiteral("flag"))) > 0)
                    m_grdList->setCellIcon(line, 1, 0);
                m_grdList->setCellItemData(line, 1, index.toInt());
                if (findNumberOf(row.value(QStringLiteral("alcohol_yn"))) != 0)
                    m_grdList->setCellIcon(line, 2, 2);
                m_grdList->setCellText(line, 3, findTextOf(row.value(QStringLiteral("Name"))));
                m_grdList->setCellItemData(line, 3, Vb::CLng(row.value(QStringLiteral("ID"))));
                m_grdList->setCellText(line, 4, findTextOf(row.value(QStringLiteral("Category"))));
                m_grdList->setCellText(line, 5, findTextOf(row.value(QStringLiteral("Glass"))));
            }
            if (RecordMode() & Panels::RecordReturnIDs)
                m_foundIds += Vb::CStr(row.value(QStringLiteral("ID"))) + QLatin1Char(',');
        }
    }
}

void frmFind::searchEnded()
{
    if (m_clipPlaying)
        m_anmFind->Stop();
    navButton(Back)->setEnabledProperty(true);
    const bool listed = RecordMode() & Panels::RecordListFind;
    if (!m_foundIds.isEmpty())
        m_foundIds.chop(1);
    // The list shows what was found in list mode; the ids tell it otherwise.
    const bool found = listed ? m_grdList->Rows() > 0 : !m_foundIds.isEmpty();
    m_pbxFound->setVisible(found);
    m_pbxNotFound->setVisible(!found);
    if (listed) {
        m_grdList->setRedraw(true);
        GoToStep(ResultList);
    } else {
        GoToStep(Finish);
    }
}

void frmFind::finish()
{
    if (currentStep() == Finish && !m_txtQuery->text().trimmed().isEmpty())
        saveQuery();
    if (handBack(m_search.data(), m_foundIds, m_grdList->Rows(),
                 [this](int row) { return m_grdList->CellSelected(row, 1); }))
        m_handedBack = true;
    accept();
}

void frmFind::saveQuery()
{
    std::optional<qint32> savedId;
    if (m_choice.queries->currentIndex() >= 0 && m_choice.options[0]->isChecked())
        savedId = m_choice.queries->ItemData(m_choice.queries->currentIndex());
    saveSearch(m_txtQuery->text(), savedId, kFindQueryType, m_txtSearch->toPlainText(), m_values);
}
