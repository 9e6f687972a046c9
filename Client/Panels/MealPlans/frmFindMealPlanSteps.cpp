// The steps of the meal plan find dialog: moving between them, the saved searches, the
// statement of the search, the running search and what the dialog hands back.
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
constexpr std::array<int, 6> kMealFieldTemplates{40303, 40307, 40313, 40314, 40330, 40327};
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

// A number as the user's settings write it; else the number the text begins with.
double mealNumberOf(const QString& typed)
{
    bool read = false;
    const double number = QLocale().toDouble(typed.trimmed(), &read);
    return read ? number : Vb::Val(typed.trimmed());
}

qint32 mealWholeOf(const QVariant& value)
{
    return Vb::isNull(value) || !value.isValid() ? 0 : Vb::CLng(value);
}

QString mealTextOf(const QVariant& value)
{
    return Vb::isNull(value) || !value.isValid() ? QString() : Vb::CStr(value);
}

QDate mealDateOf(const QVariant& value)
{
    if (value.typeId() == QMetaType::QDate)
        return value.toDate();
    return value.typeId() == QMetaType::QDateTime ? value.toDateTime().date() : QDate();
}

qint32 mealItemData(const SortedComboBox* box)
{
    return box->ItemData(box->currentIndex());
}

} // namespace

namespace pnlMealPlans {

bool frmFindMealPlan::advancedChosen() const
{
    return m_choice.options[2]->isChecked();
}

void frmFindMealPlan::connectControls()
{
    groupOptions({m_choice.options[0], m_choice.options[1], m_choice.options[2]});
    groupOptions({m_optAll, m_optFiles});
    groupOptions({m_optBetween, m_optMonth, m_optDay});
    groupOptions({m_optWhole, m_optPattern});
    groupOptions({m_optPatternStart, m_optPatternAny, m_optPatternEnd});
    for (int which = Help; which <= FinishButton; ++which)
        connect(navButton(static_cast<NavButton>(which)), &kvcmctl1::FlatButton::Click, this,
                [this, which] { clicked(NavButton(which)); });
    for (int option = 0; option < 3; ++option)
        connect(m_choice.options[option], &QRadioButton::clicked, this,
                [this, option] { findChosen(option); });
    connect(m_choice.text, &QLineEdit::textChanged, this, [this] { findChosen(1); });
    connect(m_choice.fields, &QComboBox::activated, this, [this] { findChosen(1); });
    connect(m_choice.queries, &QComboBox::activated, this, &frmFindMealPlan::queryChosen);
    connect(m_choice.deleteQuery, &kvcmctl1::FlatButton::Click, this,
            &frmFindMealPlan::deleteQuery);
    connect(m_tabAdvanced, &TabControl::TabSelected, this, &frmFindMealPlan::tabChosen);

    for (QLineEdit* box : {m_txtName, m_txtAuthor, m_txtSource, m_txtServings})
        connect(box, &QLineEdit::textChanged, this, &frmFindMealPlan::updateMealPlanMark);
    for (QComboBox* box : {m_cboCategory, m_cboRating})
        connect(box, &QComboBox::activated, this, &frmFindMealPlan::updateMealPlanMark);
    m_checks->add(m_txtServings, [this] { return numberOrBlank(m_txtServings); });
    connectLists();
    connectDates();
    connect(m_grdList, &vbalGrid::ColumnWidthChanging, this,
            [](int, int*, bool* cancel) { *cancel = true; });
    // The two columns without a caption show what their icons stand for.
    connect(m_grdList, &vbalGrid::HeaderDraw, this, [this](QPainter* painter) {
        m_imgList16->DrawImage(m_imgList16->ItemIndex(QStringLiteral("hdr_flag")), painter, 1, 1);
        m_imgList16->DrawImage(m_imgList16->ItemIndex(QStringLiteral("hdr_exclamation")), painter,
                               23, 1);
    });
}

void frmFindMealPlan::clicked(NavButton which)
{
    Platform::guardCommand(
        "a button of the meal plan find window", "the handler ends without a message", [&] {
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
                    ShowStep(ResultList);
                else if (currentStep() == Criteria)
                    ShowStep(Choice);
                else
                    ShowStep(advancedChosen() ? Criteria : Choice);
                break;
            case Next:
                if (currentStep() == Choice && advancedChosen()) {
                    ShowStep(Criteria);
                    ShowCriteria();
                } else {
                    const int step = currentStep() == Choice ? Searching : currentStep() + 1;
                    if (step == Searching) {
                        m_stopRequested = false;
                        m_searching = true;
                    }
                    ShowStep(step);
                    if (step == Searching) {
                        const Platform::LifeGuard guard(this);
                        BuildSearchSQL();
                        if (guard.alive())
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

void frmFindMealPlan::ShowStep(int step)
{
    m_canFinish = step == ResultList ? m_grdList->Rows() > 0 : step == Finish;
    std::optional<QString> section;
    if (step == Criteria) {
        if (TabControlTab* tab = m_tabAdvanced->SelectedTab()) {
            section = tab->Caption().remove(QLatin1Char('&'));
            if (tab->Page())
                setHelpContext(tab->Page()->property("helpContext").toInt());
        }
    }
    showFindStep(step, section);
    focusStep(step);
    SetStepButtons(step);
}

void frmFindMealPlan::focusStep(int step)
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

void frmFindMealPlan::SetStepButtons(int step)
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

void frmFindMealPlan::findChosen(int option)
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

void frmFindMealPlan::queryChosen()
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

void frmFindMealPlan::deleteQuery()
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

void frmFindMealPlan::tabChosen(TabControlTab* tab)
{
    if (!tab || !tab->Page() || currentStep() != Criteria)
        return;
    setHelpContext(tab->Page()->property("helpContext").toInt());
    showCaption(tab->Caption().remove(QLatin1Char('&')));
}

// The statement of the chosen search: a saved one as it was stored, else the conditions of
// the simple or advanced search with everything typed bound as values. A failure stops the
// search and says why.
void frmFindMealPlan::BuildSearchSQL()
{
    const Platform::LifeGuard guard(this);
    if (!guard.yield())
        return;
    try {
        QString built;
        QVariantList values;
        if (m_choice.options[0]->isChecked()) {
            if (!m_query)
                throw std::runtime_error("no saved search is chosen");
            built = m_query->Filter();
            values = m_query->Parameters();
            // Stored statements come from the database, which another program may have
            // written: only a reading one runs (the search layer refuses any other as well).
            if (built.trimmed().left(6).compare(QLatin1String("SELECT"), Qt::CaseInsensitive) != 0)
                throw std::runtime_error(text(kMealQueryRefused).toStdString());
        } else {
            MealPlanSearchStatement conditions([this](int id) { return text(id); });
            if (m_choice.options[1]->isChecked()) {
                const int field = mealItemData(m_choice.fields);
                const QVariantList typed{m_choice.text->text()};
                if (field == 1)
                    conditions.addAnyOf(kMealAllFields, typed);
                else if (field >= 2 && field <= 7)
                    conditions.addCondition(kMealFieldTemplates.at(field - 2), typed);
            } else {
                addMealPlanCriteria(conditions);
                addDateCriterion(conditions);
                addListCriteria(conditions);
            }
            built = conditions.sql();
            values = conditions.parameters();
        }
        m_txtSearch->setPlainText(built);
        m_values = values;
        runSearch(built, values);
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

// 0 whole words, 1 starting with, 2 containing, 3 ending with; -1 when nothing is chosen.
int frmFindMealPlan::patternOffset() const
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

void frmFindMealPlan::addMealPlanCriteria(MealPlanSearchStatement& built)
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
        built.addCondition(40328, {mealItemData(m_cboRating)});
    if (filled(m_txtAuthor))
        built.addCondition(40330, {m_txtAuthor->text()});
    if (filled(m_txtSource))
        built.addCondition(40327, {m_txtSource->text()});
    if (filled(m_txtServings))
        built.addCondition(40329, {mealNumberOf(m_txtServings->text())});
}

void frmFindMealPlan::addDateCriterion(MealPlanSearchStatement& built)
{
    if (!m_optFiles->isChecked())
        return;
    const QString column = m_cboModify->currentIndex() == 1 ? QStringLiteral("modify_date")
                                                            : QStringLiteral("create_date");
    const QDateTime now = QDateTime::currentDateTime();
    if (m_optBetween->isChecked()) {
        const QDate from = mealDateOf(m_dtpFrom->Value());
        const QDate to = mealDateOf(m_dtpTo->Value());
        if (!from.isValid() || !to.isValid())
            throw std::runtime_error("the dates of the range cannot be read");
        built.addDateRange(column, QDateTime(from, QTime(0, 0)), QDateTime(to, QTime(23, 59, 59)));
    } else if (m_optMonth->isChecked()) {
        // addMonths keeps the day, or takes the month's last one when it is shorter.
        const int months = static_cast<int>(Vb::Val(m_txtMonth->text()));
        built.addDateRange(column, QDateTime(now.date().addMonths(-months), QTime(0, 0)), now);
    } else if (m_optDay->isChecked()) {
        const int days = static_cast<int>(Vb::Val(m_txtDay->text()));
        built.addDateRange(column, QDateTime(now.date().addDays(-days), QTime(0, 0)), now);
    }
}

void frmFindMealPlan::addListCriteria(MealPlanSearchStatement& built)
{
    const auto rowsOf = [this](ListKind kind) {
        QList<Panels::SearchStatement::Row> rows;
        vbalGrid* grid = m_lists.at(kind).grid;
        const QString condition = QStringLiteral("Condition");
        for (int row = 1; row <= grid->Rows(); ++row) {
            Panels::SearchStatement::Row each;
            each.connector = Vb::CStr(grid->CellText(row, condition));
            if (kind != Nutrients) {
                each.values = {Vb::CStr(grid->CellText(row, 1))};
            } else {
                const qint32 nutrient = grid->CellItemData(row, 1);
                const QString symbol =
                    Panels::SearchStatement::operatorSymbol(grid->CellItemData(row, 2));
                // Typed in the user's way, bound as a number.
                const double value = mealNumberOf(Vb::CStr(grid->CellText(row, 3)));
                if (nutrient >= 9901 && nutrient <= 9904) {
                    each.oneRowText = 40315 + (nutrient - 9901);
                    each.rowText = 40323 + (nutrient - 9901);
                    each.values = {symbol, value};
                } else {
                    const bool percentage = m_chkPercentage->isChecked();
                    each.oneRowText = percentage ? 40321 : 40319;
                    each.rowText = percentage ? 40322 : 40320;
                    each.values = {nutrient, symbol, value};
                }
            }
            rows << each;
        }
        return rows;
    };
    built.addRows(40331, 40332, rowsOf(Recipes));
    built.addRows(kMealIngredientOneRow, kMealIngredientRow, rowsOf(Ingredients));
    built.addRows(40333, 40334, rowsOf(Wines));
    built.addRows(40319, 40320, rowsOf(Nutrients));
}

void frmFindMealPlan::runSearch(const QString& built, const QVariantList& values)
{
    if (m_search) {
        m_search->disconnect(this);
        m_search->deleteLater();
    }
    TW3Lib::Application* application = library().application();
    TW3Lib::Search* search =
        application ? application->NewSearch(TW3Lib::twSearchCustom, built, true) : nullptr;
    m_search = search;
    if (!search)
        return;
    search->setParent(this);
    search->setParameters(values);
    connect(search, &TW3Lib::Search::PreSearch, this, &frmFindMealPlan::searchStarted);
    connect(search, &TW3Lib::Search::SearchProgress, this,
            [this](const QVariant& index, bool* cancel, qint32) { rowFound(index, cancel); });
    connect(search, &TW3Lib::Search::EndSearch, this, &frmFindMealPlan::searchEnded);
    search->StartSearch(true, true);
}

void frmFindMealPlan::searchStarted()
{
    m_clipPlaying = playSearchClip(m_anmFind);
    navButton(Back)->setEnabledProperty(false);
    navButton(Next)->setEnabledProperty(false);
    if (RecordMode() & Panels::RecordListFind) {
        m_grdList->setRedraw(false);
        m_grdList->Clear();
    }
    m_foundIds.clear();
    m_foundRows = 0;
    const Platform::LifeGuard guard(this);
    (void)guard.yield();
}

void frmFindMealPlan::rowFound(const QVariant& index, bool* cancel)
{
    const Platform::LifeGuard guard(this);
    if (!guard.yield())
        return;
    Platform::guardLoadStep("add a found meal plan",
                            "a row that cannot be read is left out; the next rows still come",
                            [&] { addFoundRow(index); });
    if (cancel)
        *cancel = m_stopRequested;
}

void frmFindMealPlan::addFoundRow(const QVariant& index)
{
    if (m_stopRequested || !m_search)
        return;
    const auto row = TW3Lib::ResultRow::at(m_search->Results(), index);
    if (!row)
        return;
    ++m_foundRows;
    if (RecordMode() & Panels::RecordListFind) {
        const int line = m_grdList->AddRow();
        if (mealWholeOf(row.value(QStringLiteral("flag"))) > 0)
            m_grdList->setCellIcon(line, 1, 0);
        m_grdList->setCellItemData(line, 1, index.toInt());
        if (mealWholeOf(row.value(QStringLiteral("alcohol_yn"))) != 0)
            m_grdList->setCellIcon(line, 2, 2);
        m_grdList->setCellText(line, 3, mealTextOf(row.value(QStringLiteral("Name"))));
        m_grdList->setCellItemData(line, 3, Vb::CLng(row.value(QStringLiteral("ID"))));
        m_grdList->setCellText(line, 4, mealTextOf(row.value(QStringLiteral("Category"))));
        m_grdList->setCellText(line, 5, mealTextOf(row.value(QStringLiteral("Glass"))));
    }
    if (RecordMode() & Panels::RecordReturnIDs)
        m_foundIds += Vb::CStr(row.value(QStringLiteral("ID"))) + QLatin1Char(',');
}

// The end page tells what was found by the rows the search gave, whatever the record mode
// collected.
void frmFindMealPlan::searchEnded()
{
    if (m_clipPlaying)
        m_anmFind->Stop();
    navButton(Back)->setEnabledProperty(true);
    if (!m_foundIds.isEmpty())
        m_foundIds.chop(1);
    const bool found = m_foundRows > 0;
    m_pbxFound->setVisible(found);
    m_pbxNotFound->setVisible(!found);
    m_lblFoundCount->setText(m_foundRows == 1
                                 ? text(kMealFoundOne)
                                 : services().text(kMealFoundMany, QString::number(m_foundRows)));
    if (RecordMode() & Panels::RecordListFind) {
        m_grdList->setRedraw(true);
        ShowStep(ResultList);
    } else {
        ShowStep(Finish);
    }
}

void frmFindMealPlan::finish()
{
    if (currentStep() == Finish && !m_txtQuery->text().trimmed().isEmpty())
        saveQuery();
    if (handBack(m_search.data(), m_foundIds, m_grdList->Rows(),
                 [this](int row) { return m_grdList->CellSelected(row, 1); }))
        m_handedBack = true;
    accept();
}

void frmFindMealPlan::saveQuery()
{
    std::optional<qint32> savedId;
    if (m_choice.queries->currentIndex() >= 0 && m_choice.options[0]->isChecked())
        savedId = m_choice.queries->ItemData(m_choice.queries->currentIndex());
    saveSearch(m_txtQuery->text(), savedId, kMealQueryType, m_txtSearch->toPlainText(), m_values);
}

} // namespace pnlMealPlans
