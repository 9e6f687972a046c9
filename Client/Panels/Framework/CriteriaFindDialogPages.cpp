// The criteria step of the criteria find dialogs (the marks and their summary, the lists, the
// pages of the dates of change and of how texts match) and the building of the later steps.
#include "CriteriaFindDialog.h"

#include "Animation.h"
#include "Application.h"
#include "DateBox.h"
#include "DesignedControls.h"
#include "FlatButton.h"
#include "FlatControl.h"
#include "Helper.h"
#include "KvError.h"
#include "LeaveChecks.h"
#include "LibraryContext.h"
#include "LifeGuard.h"
#include "MessageSink.h"
#include "Options.h"
#include "PanelServices.h"
#include "Query.h"
#include "RecordMode.h"
#include "ResultRow.h"
#include "Results.h"
#include "Search.h"
#include "SearchStatement.h"
#include "SortedComboBox.h"
#include "Swallowed.h"
#include "TabControl.h"
#include "TabControlTab.h"
#include "TypeAheadCombo.h"
#include "UpDown.h"
#include "Variant.h"
#include "basCombos.h"
#include "basPanels.h"
#include "vbalGrid.h"
#include "vbalImageList.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDate>
#include <QDateTime>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <algorithm>
#include <stdexcept>

namespace Panels {

namespace {

// Backs the criteria step of a find dialog and builds the panels of the later steps. The build
// methods create controls into members and into the caller's list records; connecting, adding
// columns and filling come after that, since they use those pointers. User actions then change
// grid rows or options and set a mark for their page, and the marks drive both the summary label
// and the Next button. When a statement is built, the grids, date controls and matching options
// are read back into rows, values and a pattern number. Grid rows are counted from 1, and the last
// row of a list has an empty connector.
constexpr qint32 kNutrientsStatement = 40812;

// The column a list's rows keep their connector in.
QString criteriaFindConditionColumn()
{
    // This key is shared by the two methods that add list columns and by the code that reads or
    // writes connectors, so a list grid can have its connector at a different position: column 2
    // in a plain list, column 4 in a nutrient list.
    return QStringLiteral("Condition");
}

} // namespace

// Has to run before setMark, which indexes the list sized here. Marks and summary texts share
// their index, so reordering the texts changes the meaning of the mark numbers the dialog passes.
void CriteriaFindDialog::setCriteriaMarks(const QList<int>& summaryTexts, int modifiedMark,
                                          int optionsMark)
{
    m_markTexts = summaryTexts;
    m_marks = QList<bool>(summaryTexts.size(), false);
    m_modifiedMark = modifiedMark;
    m_optionsMark = optionsMark;
}

void CriteriaFindDialog::setMark(int which, bool on)
{
    // The number must lie within the list given to setCriteriaMarks; there is no range check here.
    m_marks[which] = on;
    showCriteriaSummary();
}

// The summary names the pages that hold a criterion; Next waits for one.
void CriteriaFindDialog::showCriteriaSummary()
{
    constexpr int summaryOpening = 3082;
    constexpr int summaryNone = 3083;
    QString summary = text(summaryOpening) + QLatin1Char(' ');
    bool any = false;
    for (qsizetype which = 0; which < m_marks.size(); ++which) {
        if (!m_marks.at(which))
            continue;
        // Each marked page adds a space, its text and a comma. With texts A, B, C and the first
        // and third marked, the loop leaves "A, C," after the opening, and the chop below takes
        // the last comma off.
        any = true;
        summary += QLatin1Char(' ') + text(m_markTexts.at(which)) + QLatin1Char(',');
    }
    if (any) {
        summary.chop(1);
        // Strips the access key signs that captions may carry, so a text such as "&Name" reads
        // "Name" in the summary.
        summary.remove(QLatin1Char('&'));
    } else {
        summary = text(summaryOpening) + QLatin1Char(' ') + text(summaryNone);
    }
    m_lblCriteria->setText(summary);
    // This is what ties Next to the marks: it becomes available with the first mark and goes away
    // again with the last one.
    navButton(Next)->setEnabledProperty(any);
}

// Needs the lists filled, the pages built and the marks set up, because it selects entries by
// position and clears marks in place. The marks are cleared after the controls are set, so a mark
// raised by a date change on the way does not survive.
void CriteriaFindDialog::resetCriteria()
{
    // Position 1 is the entry that addDateCriterion reads as the modification date.
    m_cboModify->setCurrentIndex(1);
    // With no saved search there is no entry to choose and queryChosen is not called.
    if (m_choice.queries->count() > 0) {
        m_choice.queries->setCurrentIndex(0);
        queryChosen();
    }
    // The two dates are set apart from the option buttons; for a run on 10 May the range offered
    // is 9 May to 10 May.
    m_dtpFrom->setValue(QDate::currentDate().addDays(-1));
    m_dtpTo->setValue(QDate::currentDate());
    disableDateChoices();
    m_cboModify->setEnabled(false);
    m_frame2->setEnabled(false);
    m_marks.fill(false);
    showCriteriaSummary();
    navButton(Next)->setEnabledProperty(false);
}

void CriteriaFindDialog::buildSearchingStep()
{
    using DesignedControls::place;
    QWidget* step = stepPanel(Searching);
    place<QLabel>(step, "lblFind", QRect(16, 16, 460, 20), 3058);
    m_anmFind = place<Animation>(step, "anmFind", QRect(16, 48, 460, 120));
    m_anmFind->setAlignment(Qt::AlignCenter);
    m_txtSearch = place<QPlainTextEdit>(step, "txtSearch", QRect(16, 180, 460, 60));
    m_txtSearch->hide();
}

// Creates the grid without columns; addResultColumns supplies them and attaches the image list.
// The note's text is fixed here, and the caller varies just its object name.
void CriteriaFindDialog::buildResultStep(const char* noteName, int rowHeight,
                                         bool verticalGridLines)
{
    using DesignedControls::place;
    QWidget* step = stepPanel(ResultList);
    m_grdList = place<vbalGrid>(step, "grdList", QRect(8, 8, 476, 222));
    m_grdList->setRowMode(true);
    m_grdList->setMultiSelect(true);
    m_grdList->setGridLines(true);
    m_grdList->setVerticalGridLines(verticalGridLines);
    m_grdList->setHeaderFlat(true);
    m_grdList->setHeaderHeight(18);
    m_grdList->setDefaultRowHeight(rowHeight);
    // Owned by the dialog through its parent. The image size is set here, ahead of loadIcons
    // putting pictures in.
    m_imgList16 = new vbalImageList(this);
    m_imgList16->setImageWidth(16);
    m_imgList16->setImageHeight(16);
    auto* note = place<QLabel>(step, noteName, QRect(8, 234, 476, 18), 5043);
    note->setWordWrap(true);
}

// The two panels have the same rectangle over the whole step, so one has to be hidden while the
// other is shown; the panel for an empty result starts hidden.
void CriteriaFindDialog::buildFinishStep(int top)
{
    using DesignedControls::place;
    QWidget* step = stepPanel(Finish);
    m_pbxFound = place<QWidget>(step, "pbxFound", QRect(QPoint(0, 0), stepArea().size()));
    auto* finish = place<QLabel>(m_pbxFound, "lblFinish", QRect(16, top, 460, 48), 3042);
    finish->setWordWrap(true);
    finish->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The box sits 6 pixels below the 48 pixel high label: with top at 20 the label ends at 68 and
    // the box begins at 74.
    m_txtQuery = place<QLineEdit>(m_pbxFound, "txtQuery", QRect(16, top + 54, 320, 22));
    // Limits the typed name to kTextLength characters at entry, so saving does not have to cut it.
    m_txtQuery->setMaxLength(kTextLength);
    m_pbxNotFound = place<QWidget>(step, "pbxNotFound", QRect(QPoint(0, 0), stepArea().size()));
    auto* intro = place<QLabel>(m_pbxNotFound, "lblNotFound", QRect(16, 6, 460, 32), 3098);
    intro->setWordWrap(true);
    const int headings[] = {3099, 3100, 3101};
    const int paragraphs[] = {3102, 3103, 3104};
    for (int entry = 0; entry < 3; ++entry) {
        // Three blocks 70 pixels apart: headings at 44, 114 and 184, with their paragraphs 18
        // pixels lower at 62, 132 and 202.
        const int hintTop = 44 + entry * 70;
        auto* heading =
            place<QLabel>(m_pbxNotFound, "lblHint", QRect(16, hintTop, 460, 18), headings[entry]);
        // The controls are placed under one shared name and then numbered, which gives lblHint0 to
        // lblHint2 and keeps lookups by object name unambiguous. The paragraphs get the same
        // treatment.
        heading->setObjectName(QStringLiteral("lblHint%1").arg(entry));
        heading->setFont(boldFont(heading));
        auto* paragraph = place<QLabel>(m_pbxNotFound, "lblHintText",
                                        QRect(28, hintTop + 18, 448, 48), paragraphs[entry]);
        paragraph->setObjectName(QStringLiteral("lblHintText%1").arg(entry));
        paragraph->setWordWrap(true);
        paragraph->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    m_pbxNotFound->hide();
}

// Without a helper or a resource file the image list stays empty and the method ends quietly.
void CriteriaFindDialog::loadIcons()
{
    Resource::Helper* helper = library().helper();
    if (!helper || library().resourceFile.isEmpty())
        return;
    const int icons[] = {16006, 16017, 16018, 16019};
    // Paired with the picture numbers above by position, so both arrays have to be changed
    // together.
    const char* keys[] = {"flag", "hdr_flag", "exclamation", "hdr_exclamation"};
    for (int icon = 0; icon < 4; ++icon) {
        // The guard is inside the loop so that one failing picture does not end the loading of the
        // others.
        Platform::guardLoadStep("load a result icon", "a missing icon leaves its place empty", [&] {
            m_imgList16->AddFromHandle(helper->LoadPictureFromDLL(icons[icon], 1), 1,
                                       QLatin1String(keys[icon]));
        });
    }
}

// Creates the controls and stores them in the caller's record, but leaves its mark number,
// columns, entries and connections to other steps. The kind of entry decides the control's class,
// which later casts depend on.
QWidget* CriteriaFindDialog::buildListPage(CriteriaList& list, const char* pageName,
                                           const ListPageNames& names, ListEntry entry,
                                           const ListLook& look)
{
    using DesignedControls::place;
    QWidget* page = findPage(stepPanel(Criteria), pageName);
    // Other methods cast the entry box to TypeAheadCombo on the strength of this flag, so it must
    // agree with the class created below.
    list.typed = entry == ListEntry::Typed;
    const bool nutrients = entry == ListEntry::Nutrient;
    // A nutrient page has a second line of controls above the grid, so its grid starts at 64
    // instead of 38. The height is 188 less that start, 124 or 150, and both grids end at the same
    // line.
    const int gridTop = nutrients ? 64 : 38;
    if (list.typed)
        list.entry = place<TypeAheadCombo>(page, names.entry, QRect(8, 8, 264, 22));
    else
        list.entry = findList(page, names.entry, QRect(8, 8, nutrients ? 180 : 264, 22),
                              entry == ListEntry::SortedChoice);
    if (nutrients) {
        // The comparison, value and percentage controls go into members of the dialog, not into
        // the list record, so a dialog can have one nutrient page; a second would overwrite these
        // pointers.
        m_cboValues = findList(page, "cboValues", QRect(192, 8, 110, 22), false);
        m_txtValue = place<QLineEdit>(page, "txtValue", QRect(306, 8, 58, 22));
        list.joins = findList(page, names.joins, QRect(8, 36, 90, 22), false);
        m_chkPercentage = place<QCheckBox>(page, "chkPercentage", QRect(108, 37, 256, 20), 2684);
    } else {
        list.joins = findList(page, names.joins, QRect(278, 8, 86, 22), false);
    }
    list.add = findButton(page, names.add, 1029, QRect(372, 8, 92, 22));
    list.remove = findButton(page, names.remove, 1032, QRect(372, gridTop, 92, 22));
    list.removeAll = findButton(page, names.removeAll, 1033, QRect(372, gridTop + 28, 92, 22));
    list.grid = place<vbalGrid>(page, names.grid, QRect(8, gridTop, 356, 188 - gridTop));
    list.grid->setHeader(false);
    list.grid->setRowMode(true);
    list.grid->setMultiSelect(true);
    list.grid->setVerticalGridLines(false);
    list.grid->setGridLines(look.gridLines);
    list.grid->setDefaultRowHeight(look.rowHeight);
    return page;
}

// The handlers keep a reference to the list record, so it must stay at the same address for as
// long as the dialog's controls can send signals. A temporary, or an element of a container that
// may reallocate, would leave them dangling. The list has to be built first.
void CriteriaFindDialog::connectList(CriteriaList& list, const std::function<void()>& add,
                                     const std::function<bool()>& validate, bool followSelection)
{
    connect(list.add, &kvcmctl1::FlatButton::Click, this, add);
    connect(list.remove, &kvcmctl1::FlatButton::Click, this,
            [this, &list] { removeChosenRows(list); });
    connect(list.removeAll, &kvcmctl1::FlatButton::Click, this,
            [this, &list] { removeAllRows(list); });
    // Refusing the change keeps the column widths at what the add-columns methods set.
    connect(list.grid, &vbalGrid::ColumnWidthChanging, this,
            [](int, int*, bool* cancel) { *cancel = true; });
    if (followSelection)
        connect(list.grid, &vbalGrid::SelectionChange, this,
                [&list](int row, int) { list.remove->setEnabledProperty(row > 0); });
    // For a plain list the work ends here: its Add button is not tied to the text of the box, and
    // no leave check is registered.
    if (!list.typed)
        return;
    auto* box = static_cast<TypeAheadCombo*>(list.entry);
    // A negative shown index means the text in the box stands for no entry, so there is nothing to
    // add.
    const auto follow = [&list, box] { list.add->setEnabledProperty(box->shownIndex() >= 0); };
    // Two signals are needed: one for typing and one for a pick from the drop-down list.
    connect(box, &TypeAheadCombo::textTyped, this, follow);
    connect(box, &QComboBox::activated, this, follow);
    m_checks->add(box, validate);
}

// The entry must be the first column, because appendListRow writes the name and its data to column
// 1 by number. The widths, 270 and 70, come to 340 in a grid 356 wide.
void CriteriaFindDialog::addListColumns(CriteriaList& list, const char* key, int caption)
{
    list.grid->AddColumn(QLatin1String(key), text(caption), 0, -1, 270);
    list.grid->AddColumn(criteriaFindConditionColumn(), text(3088), 0, -1, 70);
}

// The order is fixed by nutrientRows, which reads the nutrient's number from column 1, the
// comparison's from column 2 and the value's text from column 3.
void CriteriaFindDialog::addNutrientColumns(CriteriaList& list)
{
    list.grid->AddColumn(QStringLiteral("Nutrient"), text(2523), 0, -1, 155);
    list.grid->AddColumn(QStringLiteral("Type"), text(30129), 0, -1, 95);
    list.grid->AddColumn(QStringLiteral("Value"), text(7311), 0, -1, 60);
    list.grid->AddColumn(criteriaFindConditionColumn(), text(3088), 0, -1, 40);
}

// For lists built with a typed entry box; the cast is wrong for others. Empty text passes, so the
// user can leave the box without choosing, and Add is then set from the index alone.
bool CriteriaFindDialog::chooseTyped(CriteriaList& list)
{
    auto* box = static_cast<TypeAheadCombo*>(list.entry);
    const QString typed = box->currentText().trimmed();
    bool passed = true;
    // The search runs just when the box shows no entry, so an entry already chosen is not replaced
    // by another one that matches the same text.
    if (!typed.isEmpty() && box->shownIndex() < 0) {
        const int found = basCombos::FindComboItem(box, typed, true);
        if (found >= 0)
            box->setCurrentIndex(found);
        else
            passed = false;
    }
    // Set by hand because QComboBox does not emit activated when code changes its index, so the
    // handler from connectList cannot be relied on here.
    list.add->setEnabledProperty(box->shownIndex() >= 0);
    return passed;
}

// Connector, comparison and date lists are consulted by position or by data elsewhere, so the
// order and the numbers given here are part of the contract with those methods.
void CriteriaFindDialog::fillCriteriaLists(std::span<CriteriaList> lists, SortedComboBox* ratings)
{
    const auto fill = [this](SortedComboBox* box,
                             std::initializer_list<std::pair<int, int>> entries) {
        // Clearing first lets the lists be filled again without doubled entries.
        box->clear();
        for (const auto& [textId, data] : entries)
            box->AddItem(text(textId), data);
    };
    fill(m_cboModify, {{3052, 1}, {3053, 2}});
    for (CriteriaList& list : lists) {
        // appendListRow takes position 0 for AND and anything else for OR, so these two must keep
        // their order.
        fill(list.joins, {{3024, 1}, {3025, 2}});
        list.joins->setCurrentIndex(1);
    }
    // The numbers 1 to 6 are the codes nutrientRows hands to operatorSymbol once they are stored
    // as data in the grid's second column.
    fill(m_cboValues, {{2680, 1}, {2681, 2}, {2682, 3}, {2683, 4}, {2691, 5}, {2692, 6}});
    m_cboValues->setCurrentIndex(0);
    ratings->clear();
    ratings->AddItem(text(9543), 0);
    ratings->AddItem(text(9532), 1);
    // The data run from 0 to 5; 2, 3 and 4 show the plain number, while 0, 1 and 5 have texts of
    // their own.
    for (int rating = 2; rating <= 4; ++rating)
        ratings->AddItem(QString::number(rating), rating);
    ratings->AddItem(text(9533), 5);
}

// The totals go in first and need no search, so they are offered even when there is no application
// or no search can be made. The rest arrive one row at a time through the progress signal.
void CriteriaFindDialog::loadNutrients(CriteriaList& nutrients)
{
    auto* box = static_cast<SortedComboBox*>(nutrients.entry);
    box->clear();
    const int totals[] = {2675, 2676, 2677, 2678};
    // The totals take the numbers 9901 to 9904, which nutrientRows recognises later; the third
    // gets 9903.
    for (int entry = 0; entry < 4; ++entry)
        box->AddItem(text(totals[entry]), 9901 + entry);
    TW3Lib::Application* application = library().application();
    if (!application)
        return;
    // Owned here and destroyed on return, which also drops the connection below, so the rows have
    // to arrive while StartSearch runs.
    std::unique_ptr<TW3Lib::Search> search(
        application->NewSearch(TW3Lib::twSearchCustom, services().text(kNutrientsStatement), true));
    if (!search)
        return;
    // Connected before the start, otherwise rows would be missed. The handler holds a plain
    // pointer because ownership stays with the variable above.
    connect(search.get(), &TW3Lib::Search::SearchProgress, this,
            [box, found = search.get()](const QVariant& index, bool*, qint32) {
                Platform::guardLoadStep(
                    "add a nutrient to the list", "the next rows still come", [&] {
                        const auto row = TW3Lib::ResultRow::at(found->Results(), index);
                        const int level = Vb::CLng(row.value(QStringLiteral("Level")));
                        // Four spaces for each level: level 2 is indented by eight. A negative
                        // level counts as 0. The spaces become part of the entry's text.
                        box->AddItem(QString(4 * std::max(level, 0), QLatin1Char(' ')) +
                                         Vb::CStr(row.value(QStringLiteral("Name"))),
                                     Vb::CLng(row.value(QStringLiteral("ID"))));
                    });
            });
    // Repainting is held back while the rows come in, so the box is not redrawn for each one.
    box->setUpdatesEnabled(false);
    search->StartSearch(true, true);
    box->setUpdatesEnabled(true);
    // A combo box makes its first inserted entry current, so the choice has to be taken back
    // explicitly.
    box->setCurrentIndex(-1);
}

// Expects the lists to be built already. The drop-down setting is applied before the test for flat
// looks, so typed boxes follow it whether or not the flat looks are wanted.
void CriteriaFindDialog::attachFlatLooks(const QList<QComboBox*>& boxes, const QList<FlatTip>& tips,
                                         std::span<CriteriaList> lists)
{
    TW3Lib::Application* application = library().application();
    TW3Lib::Options* options = application ? application->Options() : nullptr;
    if (!options)
        return;
    for (CriteriaList& list : lists) {
        if (list.typed)
            static_cast<TypeAheadCombo*>(list.entry)->setDropDownWhenFilled(options->DropDown());
    }
    if (!options->PerformanceFlatCombos())
        return;
    const bool dropDownTips = options->DropDownTips();
    for (QComboBox* box : boxes) {
        auto flat = std::make_unique<kvcmctl1::FlatControl>();
        // Tips are matched by the box's pointer. A box without one is attached plainly, and a tip
        // for a box missing from the list of boxes has no effect.
        const auto tip = std::find_if(tips.begin(), tips.end(),
                                      [box](const FlatTip& each) { return each.box == box; });
        if (tip != tips.end())
            flat->Attach(box, dropDownTips, true, text(tip->tip), text(tip->detail));
        else
            flat->Attach(box);
        // Kept in a member so that the flat looks live on after this method returns.
        m_flat.push_back(std::move(flat));
    }
}

// Reads the choice without changing the box, unlike chooseTyped. This covers a name that was typed
// but not yet turned into a chosen entry.
int CriteriaFindDialog::chosenEntry(const CriteriaList& list)
{
    if (!list.typed)
        return list.entry->currentIndex();
    auto* box = static_cast<TypeAheadCombo*>(list.entry);
    const int entry = box->shownIndex();
    const QString typed = box->currentText().trimmed();
    if (entry < 0 && !typed.isEmpty())
        return basCombos::FindComboItem(box, typed, true);
    return entry;
}

// Leaves the buttons and the mark alone; followListButtons brings them up to date. The returned
// number lets a caller fill further columns, such as a nutrient's comparison and value.
int CriteriaFindDialog::appendListRow(CriteriaList& list, const QString& name, qint32 data)
{
    const QString join =
        list.joins->currentIndex() == 0 ? QStringLiteral("AND") : QStringLiteral("OR");
    vbalGrid* grid = list.grid;
    // Must happen before the new row is added, while the last row is still the one to be joined.
    // Adding A, then B with OR, then C with AND gives "A OR", "B AND" and C with no connector.
    if (grid->Rows() > 0)
        grid->setCellText(grid->Rows(), criteriaFindConditionColumn(), join);
    const int row = grid->AddRow();
    grid->setCellText(row, 1, name);
    grid->setCellItemData(row, 1, data);
    grid->setCellText(row, criteriaFindConditionColumn(), QString());
    return row;
}

void CriteriaFindDialog::removeChosenRows(CriteriaList& list)
{
    vbalGrid* grid = list.grid;
    grid->setRedraw(false);
    // Runs from the bottom up, since removing a row moves the ones below it: going down, the row
    // after a removed one would be skipped.
    for (int row = grid->Rows(); row >= 1; --row) {
        if (grid->CellSelected(row, 1))
            grid->RemoveRow(row);
    }
    // The row that is now last may still carry the connector to a removed one. Taking B out of "A
    // OR, B" must leave A without its OR, or the statement would end in a connector.
    if (grid->Rows() > 0)
        grid->setCellText(grid->Rows(), criteriaFindConditionColumn(), QString());
    grid->setRedraw(true);
    followListButtons(list);
}

void CriteriaFindDialog::removeAllRows(CriteriaList& list)
{
    list.grid->setRedraw(false);
    // Called without the argument addResultColumns passes, because the columns here must stay for
    // the rows added later.
    list.grid->Clear();
    list.grid->setRedraw(true);
    list.remove->setEnabledProperty(false);
    list.removeAll->setEnabledProperty(false);
    // An empty list is no criterion, so the page loses its mark, and with the last mark gone Next
    // is disabled too.
    setMark(list.mark, false);
}

// To be called after rows are added or removed; through setMark it also refreshes the summary and
// Next.
void CriteriaFindDialog::followListButtons(CriteriaList& list)
{
    list.remove->setEnabledProperty(list.grid->SelectedRow() > 0);
    list.removeAll->setEnabledProperty(list.grid->Rows() > 0);
    setMark(list.mark, list.grid->Rows() > 0);
}

// The result follows the grid's order, entry 0 being grid row 1, and nutrientRows counts on that.
// The callback gets the grid's own row number.
QList<SearchStatement::Row>
CriteriaFindDialog::listRows(const CriteriaList& list,
                             const std::function<QVariantList(int row)>& valuesOf)
{
    QList<SearchStatement::Row> rows;
    vbalGrid* grid = list.grid;
    for (int row = 1; row <= grid->Rows(); ++row) {
        SearchStatement::Row each;
        each.connector = Vb::CStr(grid->CellText(row, criteriaFindConditionColumn()));
        each.values = valuesOf(row);
        rows << each;
    }
    return rows;
}

QList<SearchStatement::Row> CriteriaFindDialog::nutrientRows(const CriteriaList& list,
                                                             const NutrientTexts& texts,
                                                             bool percentage)
{
    // Taken with empty values to get the connectors; the texts and values depend on the nutrient
    // and are filled in below.
    QList<SearchStatement::Row> rows = listRows(list, [](int) { return QVariantList(); });
    vbalGrid* grid = list.grid;
    for (int row = 1; row <= rows.size(); ++row) {
        SearchStatement::Row& each = rows[row - 1];
        const qint32 nutrient = grid->CellItemData(row, 1);
        const QString symbol = SearchStatement::operatorSymbol(grid->CellItemData(row, 2));
        const double value = typedNumber(Vb::CStr(grid->CellText(row, 3)));
        // A total picks its text by its distance from 9901: 9903 uses totalRow + 2, so the four
        // texts must have consecutive numbers in the order of the totals. The percentage choice
        // does not matter for totals.
        if (nutrient >= 9901 && nutrient <= 9904) {
            each.oneRowText = texts.totalOneRow + (nutrient - 9901);
            each.rowText = texts.totalRow + (nutrient - 9901);
            // Two values here, as the text itself stands for the total; an ordinary nutrient needs
            // its number in front, which makes three.
            each.values = {symbol, value};
        } else {
            each.oneRowText = percentage ? texts.percentOneRow : texts.oneRow;
            each.rowText = percentage ? texts.percentRow : texts.row;
            each.values = {nutrient, symbol, value};
        }
    }
    return rows;
}

double CriteriaFindDialog::typedNumber(const QString& typed)
{
    bool read = false;
    // QLocale accepts the text just when the whole of it is a number. "12 mg" is therefore refused
    // here and read as 12 by Val, while "2,5" is 2.5 for a user whose decimal sign is the comma.
    const double number = QLocale().toDouble(typed.trimmed(), &read);
    return read ? number : Vb::Val(typed.trimmed());
}

qint32 CriteriaFindDialog::chosenData(const SortedComboBox* box)
{
    // With no entry chosen the index passed on is -1, so callers should make sure of a choice
    // first.
    return box->ItemData(box->currentIndex());
}

// Can run again for another search, because the old columns are cleared along with the rows before
// new ones are added.
void CriteriaFindDialog::addResultColumns()
{
    m_grdList->setRedraw(false);
    m_grdList->Clear(true);
    m_grdList->setImageList(m_imgList16);
    // The first two columns hold icons, so they have no caption and are just wide enough for a 16
    // pixel picture.
    m_grdList->AddColumn(QStringLiteral("Flag"), QString(), 0, -1, 22);
    m_grdList->AddColumn(QStringLiteral("Alcohol"), QString(), 0, -1, 22);
    m_grdList->AddColumn(QStringLiteral("Name"), text(4273), 0, -1, 179);
    m_grdList->AddColumn(QStringLiteral("Category"), text(4170), 0, -1, 125);
    m_grdList->AddColumn(QStringLiteral("Glass"), text(4171), 0, -1, 125);
    m_grdList->setRedraw(true);
}

// Must run before connectDates. The starting values set here therefore reach no handler and do not
// mark the page.
QWidget* CriteriaFindDialog::buildModifiedPage()
{
    using DesignedControls::place;
    QWidget* page = findPage(stepPanel(Criteria), "pbxModified");
    m_optAll = place<QRadioButton>(page, "optAll", QRect(8, 8, 440, 20), 3026);
    m_optFiles = place<QRadioButton>(page, "optFiles", QRect(8, 34, 170, 20), 3027);
    m_cboModify = findList(page, "cboModify", QRect(182, 33, 200, 22), false);
    auto* frame = place<QFrame>(page, "Frame2", QRect(8, 62, 456, 110));
    frame->setFrameShape(QFrame::StyledPanel);
    m_frame2 = frame;
    m_optBetween = place<QRadioButton>(frame, "optBetween", QRect(8, 10, 120, 20), 3028);
    m_dtpFrom = place<kvcmctl1::DateBox>(frame, "dtpFrom", QRect(132, 9, 120, 22));
    m_lblAnd = place<QLabel>(frame, "lblAnd", QRect(258, 12, 40, 16), 3029);
    m_dtpTo = place<kvcmctl1::DateBox>(frame, "dtpTo", QRect(302, 9, 120, 22));
    m_optMonth = place<QRadioButton>(frame, "optMonth", QRect(8, 44, 120, 20), 3030);
    m_txtMonth = place<QLineEdit>(frame, "txtMonth", QRect(132, 43, 44, 22));
    m_updMonth = place<UpDown>(frame, "updMonth", QRect(176, 43, 16, 22));
    m_lblMonth = place<QLabel>(frame, "lblMonth", QRect(200, 46, 200, 16), 3031);
    m_optDay = place<QRadioButton>(frame, "optDay", QRect(8, 78, 120, 20), 3032);
    m_txtDay = place<QLineEdit>(frame, "txtDay", QRect(132, 77, 44, 22));
    m_updDay = place<UpDown>(frame, "updDay", QRect(176, 77, 16, 22));
    m_lblDay = place<QLabel>(frame, "lblDay", QRect(200, 80, 200, 16), 3033);
    for (auto [box, arrows] : {std::pair{m_txtMonth, m_updMonth}, std::pair{m_txtDay, m_updDay}}) {
        box->setAlignment(Qt::AlignRight);
        box->setText(QStringLiteral("1"));
        arrows->setBuddy(box);
        // The limits of 1 to 999 belong to the arrows; what is typed into the box is read later by
        // addDateCriterion.
        arrows->setMin(1);
        arrows->setMax(999);
        arrows->setIncrement(1);
    }
    m_optAll->setChecked(true);
    m_optBetween->setChecked(true);
    return page;
}

QWidget* CriteriaFindDialog::buildOptionsPage()
{
    using DesignedControls::place;
    QWidget* page = findPage(stepPanel(Criteria), "pbxOptions");
    m_optWhole = place<QRadioButton>(page, "optWhole", QRect(8, 8, 440, 20), 3034);
    m_optPattern = place<QRadioButton>(page, "optPattern", QRect(8, 34, 440, 20), 3035);
    // The pattern choices are a group of their own, offered while matching by pattern.
    auto* patterns = place<QWidget>(page, "fraPattern", QRect(28, 58, 420, 80));
    m_optPatternStart =
        place<QRadioButton>(patterns, "optPattern_Start", QRect(0, 0, 420, 20), 3036);
    m_optPatternAny = place<QRadioButton>(patterns, "optPattern_Any", QRect(0, 26, 420, 20), 3037);
    m_optPatternEnd = place<QRadioButton>(patterns, "optPattern_End", QRect(0, 52, 420, 20), 3038);
    // Nothing is checked on this page yet; restoreMatching does that from the stored options, and
    // patternChosen enables these three.
    for (QRadioButton* option : {m_optPatternStart, m_optPatternAny, m_optPatternEnd})
        option->setEnabled(false);
    return page;
}

// Needs both pages built. The options listen to clicked, which setChecked does not emit, so
// restoring or presetting a choice in code does not run these handlers.
void CriteriaFindDialog::connectDates()
{
    groupOptions({m_optAll, m_optFiles});
    groupOptions({m_optBetween, m_optMonth, m_optDay});
    groupOptions({m_optWhole, m_optPattern});
    groupOptions({m_optPatternStart, m_optPatternAny, m_optPatternEnd});
    connect(m_optAll, &QRadioButton::clicked, this, [this] { modifiedChosen(false); });
    connect(m_optFiles, &QRadioButton::clicked, this, [this] { modifiedChosen(true); });
    for (QRadioButton* option : {m_optBetween, m_optMonth, m_optDay})
        connect(option, &QRadioButton::clicked, this, [this] {
            enableDateChoices();
            setMark(m_modifiedMark, true);
        });
    // The activated signal comes from the user's choice alone, so the preset made by resetCriteria
    // does not mark the page.
    connect(m_cboModify, &QComboBox::activated, this,
            [this] { setMark(m_modifiedMark, m_cboModify->currentIndex() >= 0); });
    // Unlike the signals above, textChanged also fires when code changes the text. Emptying either
    // box takes the page's mark away, even if the box is not the one in use.
    for (QLineEdit* box : {m_txtMonth, m_txtDay})
        connect(box, &QLineEdit::textChanged, this,
                [this](const QString& typed) { setMark(m_modifiedMark, !typed.isEmpty()); });
    for (kvcmctl1::DateBox* box : {m_dtpFrom, m_dtpTo}) {
        connect(box, &kvcmctl1::DateBox::DateChange, this,
                [this] { setMark(m_modifiedMark, true); });
        // Tells the user which text was refused, with the typed text put in place of %1; the mark
        // is left as it was.
        connect(box, &kvcmctl1::DateBox::InvalidInput, this, [this](const QString& typed) {
            services()
                .titled(windowTitle())
                .tellText(text(17103).replace(QStringLiteral("%1"), typed) +
                              QStringLiteral("\n\n") + text(17104),
                          PanelServices::Icon::Information);
        });
    }
    connect(m_optWhole, &QRadioButton::clicked, this, [this] { patternChosen(false); });
    connect(m_optPattern, &QRadioButton::clicked, this, [this] { patternChosen(true); });
    for (QRadioButton* option : {m_optPatternStart, m_optPatternAny, m_optPatternEnd})
        connect(option, &QRadioButton::clicked, this, [this] { setMark(m_optionsMark, true); });
}

void CriteriaFindDialog::modifiedChosen(bool files)
{
    // Both levels are needed: Qt keeps a child disabled while its parent is, and enabling the
    // parent does not enable children that were disabled one by one.
    m_frame2->setEnabled(files);
    m_cboModify->setEnabled(files);
    if (files)
        enableDateChoices();
    else
        disableDateChoices();
    // Choosing to search regardless of date marks the page as well, so Next becomes available
    // although addDateCriterion then adds nothing.
    setMark(m_modifiedMark, true);
}

// Run again whenever another of the three options is clicked: the controls of the checked option
// are enabled and those of the other two disabled.
void CriteriaFindDialog::enableDateChoices()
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

// Just the enabled state changes. Checked options, dates and numbers stay, so enableDateChoices
// can bring the earlier choice back.
void CriteriaFindDialog::disableDateChoices()
{
    for (QWidget* control : std::initializer_list<QWidget*>{
             m_optBetween, m_optMonth, m_optDay, m_dtpFrom, m_dtpTo, m_lblAnd, m_txtMonth,
             m_updMonth, m_lblMonth, m_txtDay, m_updDay, m_lblDay})
        control->setEnabled(false);
}

void CriteriaFindDialog::addDateCriterion(SearchStatement& built)
{
    if (!m_optFiles->isChecked())
        return;
    // The date box hands its value over as a variant: a date is taken as it is, a date with time
    // loses the time, and anything else becomes an invalid date, which the range check below turns
    // into an exception.
    const auto dateOf = [](const QVariant& value) {
        if (value.typeId() == QMetaType::QDate)
            return value.toDate();
        return value.typeId() == QMetaType::QDateTime ? value.toDateTime().date() : QDate();
    };
    // Position 1 selects the modification date; any other state, including no choice, falls to the
    // creation date.
    const QString column = m_cboModify->currentIndex() == 1 ? QStringLiteral("modify_date")
                                                            : QStringLiteral("create_date");
    // Read once, so both ends of a range counted back from today come from the same moment even
    // around midnight.
    const QDateTime now = QDateTime::currentDateTime();
    if (m_optBetween->isChecked()) {
        const QDate from = dateOf(m_dtpFrom->Value());
        const QDate to = dateOf(m_dtpTo->Value());
        // Thrown before the range is added, so the statement gets no half-read range.
        if (!from.isValid() || !to.isValid())
            throw std::runtime_error("the dates of the range cannot be read");
        // The last day counts in full: from 3 March to 3 March covers 00:00:00 to 23:59:59 of that
        // day.
        built.addDateRange(column, QDateTime(from, QTime(0, 0)), QDateTime(to, QTime(23, 59, 59)));
    } else if (m_optMonth->isChecked()) {
        // addMonths keeps the day, or takes the month's last one when it is shorter.
        const int months = static_cast<int>(Vb::Val(m_txtMonth->text()));
        built.addDateRange(column, QDateTime(now.date().addMonths(-months), QTime(0, 0)), now);
    } else if (m_optDay->isChecked()) {
        const int days = static_cast<int>(Vb::Val(m_txtDay->text()));
        // The range starts at midnight of the earlier day. With 1 typed on 10 May at 15:00 it runs
        // from 9 May 00:00 to 10 May 15:00.
        built.addDateRange(column, QDateTime(now.date().addDays(-days), QTime(0, 0)), now);
    }
}

void CriteriaFindDialog::patternChosen(bool pattern)
{
    for (QRadioButton* option : {m_optPatternStart, m_optPatternAny, m_optPatternEnd})
        option->setEnabled(pattern);
    // Matching by pattern needs one of the three, or patternOffset would answer -1. An earlier
    // choice is respected, since disabling the options did not uncheck them.
    if (pattern && !m_optPatternStart->isChecked() && !m_optPatternAny->isChecked() &&
        !m_optPatternEnd->isChecked())
        m_optPatternStart->setChecked(true);
    // restoreMatching comes through here too, so bringing back a stored style marks the page as a
    // click does.
    setMark(m_optionsMark, true);
}

// The main choice is tested first, so a pattern still checked underneath has no effect while whole
// words are chosen.
int CriteriaFindDialog::patternOffset() const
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

// The stored pattern codes differ from the numbers of patternOffset: 1 is starting with, 0
// containing and 2 ending with. storeMatching writes the same codes, so the two must change
// together.
void CriteriaFindDialog::restoreMatching()
{
    TW3Lib::Application* application = library().application();
    if (!application)
        return;
    const qint32 style = application->Options()->FindStyle();
    const qint32 pattern = application->Options()->FindPattern();
    // The pattern is restored before the style; otherwise patternChosen would find none checked
    // and choose starting with first.
    if (pattern == 1)
        m_optPatternStart->setChecked(true);
    else if (pattern == 0)
        m_optPatternAny->setChecked(true);
    else if (pattern == 2)
        m_optPatternEnd->setChecked(true);
    if (style == 0 || style == 1) {
        (style == 0 ? m_optWhole : m_optPattern)->setChecked(true);
        // Called directly because setChecked does not emit clicked. A style other than 0 or 1
        // leaves both main options as they are.
        patternChosen(style == 1);
    }
}

void CriteriaFindDialog::storeMatching()
{
    TW3Lib::Application* application = library().application();
    if (!application)
        return;
    TW3Lib::Options* options = application->Options();
    // With neither option checked the stored style is left untouched.
    if (m_optWhole->isChecked())
        options->setFindStyle(0);
    else if (m_optPattern->isChecked())
        options->setFindStyle(1);
    // Stored independently of the style, so a pattern chosen earlier is remembered even when the
    // dialog closes on whole words.
    if (m_optPatternStart->isChecked())
        options->setFindPattern(1);
    else if (m_optPatternAny->isChecked())
        options->setFindPattern(0);
    else if (m_optPatternEnd->isChecked())
        options->setFindPattern(2);
}

} // namespace Panels
