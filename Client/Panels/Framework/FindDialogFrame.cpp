/*
 * Builds the shared parts of a five-step find dialog and carries its outcome back to the caller.
 * The step table given at construction supplies the titles and help topics that showFindStep puts
 * up, and the window caption is composed from the title just set. The choice step's controls go
 * back to the dialog in a struct, and its saved searches are read through the library's
 * application. At the end the record mode decides what handBack puts in the parameter bag, while
 * saveSearch writes the criteria to a query record.
 */
#include "FindDialogFrame.h"

#include "DesignedControls.h"
#include "FlatButton.h"
#include "LibraryContext.h"
#include "RecordMode.h"
#include "SortedComboBox.h"
#include "Swallowed.h"
#include "Variant.h"

#include <Application.h>
#include <ListRow.h>
#include <ListRows.h>
#include <Parameters.h>
#include <Query.h>
#include <Results.h>
#include <Search.h>

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <memory>

namespace Panels {

namespace {
// "The search could not be saved."
constexpr int kSaveFailedText = 46000;
} // namespace

using DesignedControls::place;

// The help topic starts as the first step's, so helpContext() has a value before showFindStep is
// first called.
FindDialogFrame::FindDialogFrame(LibraryContext& library, int captionId, const StepTable& steps,
                                 QWidget* parent)
    : WizardFrame(library, 5, kDefaultSize, parent), m_captionId(captionId), m_stepTexts(steps),
      m_helpContext(steps.front().help)
{
}

FindDialogFrame::ChoiceStep FindDialogFrame::buildChoiceStep()
{
    ChoiceStep choice;
    QWidget* step = stepPanel(Choice);
    // Each pair is a radio button's text id and its top in pixels. The gaps hold the rows that
    // belong to an option: the saved searches at 30 under the first, the text and field rows at 94
    // and 122 under the second.
    const std::array<std::pair<int, int>, 3> options{{{3075, 6}, {3076, 70}, {3079, 158}}};
    for (int option = 0; option < 3; ++option) {
        QRadioButton* button = place<QRadioButton>(
            step, "optFind", QRect(16, options[option].second, 460, 20), options[option].first);
        // The three buttons are placed under one name; the index tells them apart as optFind0 to
        // optFind2.
        button->setObjectName(QStringLiteral("optFind%1").arg(option));
        button->setFont(boldFont(button));
        choice.options[option] = button;
    }
    choice.queryLabel = place<QLabel>(step, "lblQuery", QRect(34, 33, 100, 16), 3007);
    choice.queries = findList(step, "cboQuery", QRect(140, 30, 236, 22), true);
    choice.deleteQuery = findButton(step, "cmdDelete", 11024, QRect(384, 30, 92, 22));
    choice.textLabel = place<QLabel>(step, "lblText", QRect(34, 97, 100, 16), 3077);
    choice.text = place<QLineEdit>(step, "txtText", QRect(140, 94, 336, 22));
    choice.text->setMaxLength(kTextLength);
    choice.fieldLabel = place<QLabel>(step, "lblIn", QRect(34, 125, 100, 16), 3078);
    choice.fields = findList(step, "cboIn", QRect(140, 122, 236, 22), false);
    // Pressing a label's mnemonic key moves the focus to its buddy.
    choice.queryLabel->setBuddy(choice.queries);
    choice.textLabel->setBuddy(choice.text);
    choice.fieldLabel->setBuddy(choice.fields);
    return choice;
}

QWidget* FindDialogFrame::findPage(QWidget* parent, const char* name)
{
    auto* page = new QWidget(parent);
    page->setObjectName(QLatin1String(name));
    return page;
}

SortedComboBox* FindDialogFrame::findList(QWidget* parent, const char* name, const QRect& where,
                                          bool sorted)
{
    auto* box = place<SortedComboBox>(parent, name, where);
    box->setSorted(sorted);
    return box;
}

void FindDialogFrame::findLabel(QWidget* page, const char* name, int textId, int top, int width)
{
    // Three pixels down centres the 16-pixel label on a 22-pixel control whose row starts at
    // `top`: 3 + 16 + 3 = 22.
    place<QLabel>(page, name, QRect(8, top + 3, width, 16), textId);
}

kvcmctl1::FlatButton* FindDialogFrame::findButton(QWidget* parent, const char* name, int textId,
                                                  const QRect& where)
{
    auto* button = place<kvcmctl1::FlatButton>(parent, name, where, textId);
    button->setEnabledProperty(false);
    return button;
}

QFont FindDialogFrame::boldFont(const QWidget* widget)
{
    QFont bold = widget->font();
    bold.setBold(true);
    return bold;
}

void FindDialogFrame::listSavedQueries(SortedComboBox* box, const QString& statement)
{
    // Emptied before the early returns, so without an application or a search the box shows no
    // stale entries.
    box->clear();
    TW3Lib::Application* application = library().application();
    if (!application)
        return;
    std::unique_ptr<TW3Lib::Search> queries(
        application->NewSearch(TW3Lib::twSearchCustom, statement, false));
    if (!queries)
        return;
    queries->StartSearch(true, false);
    TW3Lib::ListRows rows;
    rows.load(queries->Results());
    for (int row = 0; row < rows.count(); ++row) {
        Platform::guardLoadStep("list a saved search", "the next ones still come", [&] {
            box->AddItem(Vb::CStr(rows.row(row).value(QStringLiteral("Name"))),
                         Vb::CLng(rows.row(row).value(QStringLiteral("ID"))));
        });
    }
    // A Qt combo box makes the first entry it receives current, so that choice is taken back here.
    box->setCurrentIndex(-1);
}

void FindDialogFrame::showFindStep(int step, const std::optional<QString>& section)
{
    // at() throws for a step outside 0 to 4, before the panel or the titles have changed.
    m_helpContext = m_stepTexts.at(step).help;
    showStepPanel(step);
    // The titles have to be set before showCaption, which reads the title label's text.
    setTitles(m_stepTexts.at(step).title, m_stepTexts.at(step).description);
    showCaption(section);
}

void FindDialogFrame::showCaption(const std::optional<QString>& section)
{
    // With the caption "Find", the title "Criteria" and the section "Author" this gives "Find -
    // Criteria - Author". No section leaves the last part off.
    QString caption = text(m_captionId) + QStringLiteral(" - ") + titleLabel()->text();
    if (section)
        caption += QStringLiteral(" - ") + *section;
    setWindowTitle(caption);
}

bool FindDialogFrame::handBack(TW3Lib::Search* search, const QString& foundIds, int listedRows,
                               const std::function<bool(int row)>& selected)
{
    ::Parameters* bag = parameters();
    const int mode = RecordMode();
    if (bag && search && (mode & (RecordReturnAll | RecordReturnSubset))) {
        // When both flags are set, returning all wins and no row is removed.
        const bool all = mode & RecordReturnAll;
        if (!all) {
            TW3Lib::Results* results = search->Results();
            // Removing a row moves the later ones up, so the loop runs from the last row to keep
            // the numbers matching. With three rows and only row 2 selected, row 3 goes, row 2
            // stays, then row 1 goes.
            for (int row = listedRows; row >= 1; --row) {
                if (!selected(row) && results && row <= results->Count())
                    results->Remove(row);
            }
        }
        bag->Clear();
        // The search goes with the bag that carries it.
        search->setParent(bag);
        bag->Add(all ? QStringLiteral("SearchResultsAll") : QStringLiteral("SearchResultsSubset"),
                 QVariant::fromValue<QObject*>(search));
        // After true the caller must give up its own hold on the search, since the bag deletes it
        // as its child.
        return true;
    }
    // The ids travel as text, so the search stays with the caller and the answer is still false.
    if (bag && (mode & RecordReturnIDs))
        bag->ClearAndAdd(QStringLiteral("SearchResultsIDs"), foundIds);
    return false;
}

std::optional<qint32> FindDialogFrame::saveSearch(const QString& name,
                                                  std::optional<qint32> savedId, int queryType,
                                                  const QString& statement,
                                                  const QVariantList& values)
{
    TW3Lib::Application* application = library().application();
    if (!application)
        return std::nullopt;
    std::unique_ptr<QObject> made;
    if (savedId)
        made.reset(application->GetItem(TW3Lib::twItemType::Query, *savedId));
    else
        made.reset(application->CreateItem(TW3Lib::twItemType::Query));
    // The cast gives null both for a missing record and for one of another type, so either ends in
    // the same status. `made` keeps ownership and frees the record on return.
    auto* query = qobject_cast<TW3Lib::Query*>(made.get());
    if (!query)
        return -100001;
    query->setName(name);
    query->setQueryType(queryType);
    query->setFilter(statement);
    query->setParameters(values);
    query->setIsPublished(false);
    const qint32 status = query->Save();
    // The dialog ends all the same, with what it found.
    if (status != 0)
        services()
            .titled(windowTitle())
            .tellText(text(kSaveFailedText), PanelServices::Icon::Warning);
    return status;
}

} // namespace Panels
