#pragma once

#include "FindDialogFrame.h"
#include "SearchStatement.h"

#include <QList>
#include <QPointer>
#include <QVariantList>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

class QCheckBox;
class QComboBox;
class QPlainTextEdit;
class Animation;
class UpDown;
class TabControl;
class TabControlTab;
class vbalGrid;
class vbalImageList;

namespace kvcmctl1 {
class DateBox;
class FlatControl;
} // namespace kvcmctl1

namespace TW3Lib {
class Query;
} // namespace TW3Lib

namespace Panels {

class LeaveChecks;

// A find dialog whose advanced search is a tab control of criteria pages and whose search,
// run row by row, lists what it finds in a grid: the way through the five steps, the saved
// searches of the choice step, the statement of the chosen search, the running search, the
// end page and saving the search under a name; of the criteria step, the marks of the pages
// that hold a criterion with the summary under the pages, the page of the dates of change and
// the page of how texts match. A dialog builds its own pages and the controls of the later
// steps into the members here, and adds its criteria to the statement.
class CriteriaFindDialog : public FindDialogFrame
{
    Q_OBJECT

public:
    // `queryType` is the kind of the searches the dialog saves.
    CriteriaFindDialog(LibraryContext& library, int captionId, const StepTable& steps,
                       int queryType, QWidget* parent = nullptr);
    ~CriteriaFindDialog() override;

    // The statement of the last search and its bound values.
    QString statement() const;
    QVariantList statementValues() const { return m_values; }
    QString foundIds() const { return m_foundIds; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Closing by any way keeps the matching choices for the next opening.
    void done(int result) override;
    // Escape only stops a running search; else it closes the window (`escapeClosing`). Enter
    // presses Next, or OK on the last step. The boxes chosen with `selectOnEntry` take a whole
    // new value when they are entered.
    bool eventFilter(QObject* watched, QEvent* event) override;
    virtual void escapeClosing();
    static bool isEnter(const QEvent* event);
    bool nothingChosen() const;
    bool pressDefaultButton(QObject* watched);
    void selectOnEntry(std::initializer_list<QLineEdit*> boxes);

    // The marks of the criteria pages, each with its text in the summary, in the order the
    // summary names them; `modifiedMark` and `optionsMark` are those of the two pages here.
    void setCriteriaMarks(const QList<int>& summaryTexts, int modifiedMark, int optionsMark);
    bool mark(int which) const { return m_marks.at(which); }
    void setMark(int which, bool on);
    void showCriteriaSummary();
    // The marks cleared, the dates of change from yesterday to today and not chosen, and the
    // first saved search chosen.
    void resetCriteria();

    // The searching step: the clip and the statement (hidden).
    void buildSearchingStep();
    // The result step: the grid of what was found, `rowHeight` high each, with its icons, and
    // the note `noteName` under it.
    void buildResultStep(const char* noteName, int rowHeight, bool verticalGridLines);
    // The end step: the offer to save the search from `top` down, or the hints when nothing
    // was found.
    void buildFinishStep(int top);
    // The icons of the found rows' flags; a picture that cannot be read leaves its place empty.
    void loadIcons();

    // A criteria list of a page: an entry box (one that completes what is typed, or a list),
    // the connector to the next row, the buttons and the grid of the rows; `mark` is its
    // page's mark.
    struct CriteriaList
    {
        QComboBox* entry = nullptr;
        SortedComboBox* joins = nullptr;
        kvcmctl1::FlatButton* add = nullptr;
        kvcmctl1::FlatButton* remove = nullptr;
        kvcmctl1::FlatButton* removeAll = nullptr;
        vbalGrid* grid = nullptr;
        int mark = 0;
        bool typed = false;
    };
    // The names of a list page's controls, how its entry box chooses (completing what is
    // typed, from a list, from a sorted list, or a nutrient with its comparison, value and the
    // percentage box) and how its grid's rows look.
    struct ListPageNames
    {
        const char* entry;
        const char* joins;
        const char* add;
        const char* remove;
        const char* removeAll;
        const char* grid;
    };
    enum class ListEntry { Typed, Choice, SortedChoice, Nutrient };
    struct ListLook
    {
        int rowHeight;
        bool gridLines;
    };
    QWidget* buildListPage(CriteriaList& list, const char* pageName, const ListPageNames& names,
                           ListEntry entry, const ListLook& look);
    // The list's buttons and grid connected: Add calls `add`; a box that completes what is
    // typed offers Add while it shows an entry and lets the focus go when `validate` passes;
    // Remove follows the chosen row when `followSelection`.
    void connectList(CriteriaList& list, const std::function<void()>& add,
                     const std::function<bool()>& validate, bool followSelection);
    // The grid's columns: the entry (`key` captioned `caption`) and its connector; of a
    // nutrient list the nutrient, the comparison, the value and the connector.
    void addListColumns(CriteriaList& list, const char* key, int caption);
    void addNutrientColumns(CriteriaList& list);
    // Leaving a box that completes what is typed: a text that names an entry chooses it; one
    // that names none fails. Add follows the entry shown.
    static bool chooseTyped(CriteriaList& list);
    // The lists the criteria pages share: the dates of change, the lists' connectors (OR
    // chosen), the nutrients' comparisons and the ratings; the nutrients, after the four
    // totals and indented by their level, none chosen.
    void fillCriteriaLists(std::span<CriteriaList> lists, SortedComboBox* ratings);
    void loadNutrients(CriteriaList& nutrients);
    // A box whose flat look explains it: the texts of its tip and of the tip's detail.
    struct FlatTip
    {
        QComboBox* box;
        int tip;
        int detail;
    };
    // The boxes that complete what is typed drop down as the options ask; while the options
    // ask for flat lists, `boxes` look flat, in their order.
    void attachFlatLooks(const QList<QComboBox*>& boxes, const QList<FlatTip>& tips,
                         std::span<CriteriaList> lists);
    // The entry chosen in the list's box, a typed name found in its entries; -1 for none.
    static int chosenEntry(const CriteriaList& list);
    // A row of `name` and its `data` after the rows there, which the chosen connector now joins
    // to it; the new last row joins nothing. Its number.
    static int appendListRow(CriteriaList& list, const QString& name, qint32 data);
    void removeChosenRows(CriteriaList& list);
    void removeAllRows(CriteriaList& list);
    // Remove while a row is chosen, Remove All while there are rows, which mark the page.
    void followListButtons(CriteriaList& list);

    // The texts of the nutrient rows of a statement: those of the four totals (9901..9904,
    // counted from the first) and those of a nutrient by amount and by percentage.
    struct NutrientTexts
    {
        int totalOneRow;
        int totalRow;
        int oneRow;
        int row;
        int percentOneRow;
        int percentRow;
    };
    // The list's rows for the statement, each with its connector and the values `valuesOf`
    // reads from its grid row.
    static QList<SearchStatement::Row>
    listRows(const CriteriaList& list, const std::function<QVariantList(int row)>& valuesOf);
    // The rows of a nutrient list: the nutrient, its comparison and its value, typed in the
    // user's way and bound as a number.
    static QList<SearchStatement::Row> nutrientRows(const CriteriaList& list,
                                                    const NutrientTexts& texts, bool percentage);
    // A number as the user's settings write it; else the number the text begins with.
    static double typedNumber(const QString& typed);
    // The data of the entry chosen in the box.
    static qint32 chosenData(const SortedComboBox* box);
    // The grid of what was found: its flags, name, category and glass.
    void addResultColumns();

    // The page of the dates of change and its criterion; `connectDates` groups the options of
    // this page and of the page of how texts match and connects them to their marks.
    QWidget* buildModifiedPage();
    void connectDates();
    void addDateCriterion(SearchStatement& built);
    // The page of how texts match: 0 whole words, 1 starting with, 2 containing, 3 ending
    // with; -1 when nothing is chosen. The choice is kept in the options.
    QWidget* buildOptionsPage();
    int patternOffset() const;
    void restoreMatching();

    // The templates of the simple search by field 2 onwards (`byField`, the field's number
    // less two) and those field 1 joins by OR.
    void setSimpleSearchFields(const QList<int>& byField, const QList<int>& all);
    // The buttons, the choice step and the tabs connected to the steps.
    void connectSteps();
    // Each set of options is one exclusive group, whatever else shares its parent.
    void groupOptions(std::initializer_list<QRadioButton*> options);
    // The saved searches of `itemType`, in `ordering`; the last one is chosen.
    void loadSavedQueries(int itemType, const QString& ordering);
    // The saved search and the search not handed back are let go.
    void releaseSearch();
    void showStep(int step);
    bool advancedChosen() const;
    // The saved search chosen in the list is read and offered.
    void queryChosen();

    // A statement framed for the dialog's records, and the criteria of its pages added.
    virtual std::unique_ptr<SearchStatement> newStatement() = 0;
    virtual void addCriteria(SearchStatement& built) = 0;
    // A saved statement the dialog refuses to run throws; all run by default.
    virtual void checkSavedStatement(const QString& statement) const;
    // Whether the end page tells of something found, and how many rows it counts.
    virtual bool anythingFound() const;
    virtual void showFoundCount(int rows);

    Panels::LeaveChecks* m_checks;
    ChoiceStep m_choice;
    TabControl* m_tabAdvanced = nullptr;
    Animation* m_anmFind = nullptr;
    QPlainTextEdit* m_txtSearch = nullptr;
    vbalGrid* m_grdList = nullptr;
    vbalImageList* m_imgList16 = nullptr;
    QWidget* m_pbxFound = nullptr;
    QWidget* m_pbxNotFound = nullptr;
    QLineEdit* m_txtQuery = nullptr;
    QLabel* m_lblCriteria = nullptr;
    SortedComboBox* m_cboValues = nullptr;
    QLineEdit* m_txtValue = nullptr;
    QCheckBox* m_chkPercentage = nullptr;
    QRadioButton* m_optAll = nullptr;
    QRadioButton* m_optFiles = nullptr;
    SortedComboBox* m_cboModify = nullptr;
    QWidget* m_frame2 = nullptr;
    QRadioButton* m_optBetween = nullptr;
    QRadioButton* m_optMonth = nullptr;
    QRadioButton* m_optDay = nullptr;
    kvcmctl1::DateBox* m_dtpFrom = nullptr;
    kvcmctl1::DateBox* m_dtpTo = nullptr;
    QLabel* m_lblAnd = nullptr;
    QLineEdit* m_txtMonth = nullptr;
    UpDown* m_updMonth = nullptr;
    QLabel* m_lblMonth = nullptr;
    QLineEdit* m_txtDay = nullptr;
    UpDown* m_updDay = nullptr;
    QLabel* m_lblDay = nullptr;
    QRadioButton* m_optWhole = nullptr;
    QRadioButton* m_optPattern = nullptr;
    QRadioButton* m_optPatternStart = nullptr;
    QRadioButton* m_optPatternAny = nullptr;
    QRadioButton* m_optPatternEnd = nullptr;

    std::unique_ptr<TW3Lib::Query> m_query;
    QPointer<TW3Lib::Search> m_search;
    QVariantList m_values;
    QString m_foundIds;
    int m_foundRows = 0;
    bool m_canFinish = false;
    bool m_stopRequested = false;
    // From the searching step's showing to the end of its search: Cancel, Escape and the
    // close box then only stop the search.
    bool m_searching = false;
    bool m_clipPlaying = false;
    bool m_shown = false;
    // The search went to the caller's bag, which owns it now.
    bool m_handedBack = false;

private:
    void clicked(NavButton which);
    void focusStep(int step);
    void enableStepButtons(int step);
    void findChosen(int option);
    void deleteQuery();
    void tabChosen(TabControlTab* tab);
    void buildSearch();
    void runSearch(const QString& statement, const QVariantList& values);
    void searchStarted();
    void rowFound(const QVariant& index, bool* cancel);
    void addFoundRow(const QVariant& index);
    void searchEnded();
    void finish();
    void saveQuery();
    void modifiedChosen(bool files);
    void enableDateChoices();
    void disableDateChoices();
    void patternChosen(bool pattern);
    void storeMatching();

    int m_queryType;
    QList<bool> m_marks;
    QList<int> m_markTexts;
    int m_modifiedMark = 0;
    int m_optionsMark = 0;
    QList<QLineEdit*> m_selectedOnEntry;
    std::vector<std::unique_ptr<kvcmctl1::FlatControl>> m_flat;
    QList<int> m_fieldTemplates;
    QList<int> m_allFields;
};

} // namespace Panels
