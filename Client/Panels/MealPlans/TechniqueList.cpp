/*
 * Lists the stored techniques in five columns and starts the search that fills them. The
 * declaration and the listing values configure RecordList, which runs the search, the menus and
 * deletion; this class adds the search statement, the effort texts, the column widths and the
 * message for a refused delete. Refresh keeps rows that are already loaded unless it is told to
 * search again.
 */
#include "TechniqueList.h"

#include "basMealPlans.h"

#include <Component.h>
#include <ResultsModel.h>
#include <Search.h>
#include <twEnums.h>

#include <QHeaderView>
#include <QTableView>

PANTRIO_COMPONENT("pnlMealPlans.TechniqueList", TechniqueList);

namespace {

constexpr qint32 kTechniqueInUseText = 9440;
constexpr qint32 kTechniqueListStatement = 40802;

// twEffortType 1 to 3 as texts 9409 to 9411; any other value shows nothing.
QString techniqueEffortText(const QVariant& value)
{
    // A null or a text that is no number becomes 0 here and so shows nothing; effort 2 shows text
    // 9410.
    const qint32 effort = value.toInt();
    return effort >= 1 && effort <= 3 ? basMealPlans::Services().text(9408 + effort) : QString();
}

std::vector<Panels::ListColumn> techniqueColumns()
{
    Panels::ListColumn effort = Panels::ListColumns::text("Effort", "Effort", 9407);
    effort.text = techniqueEffortText;
    // These are the values techniqueEffortText has a text for, so a change of its range belongs
    // here as well.
    effort.namedValues = {1, 2, 3};
    return {Panels::ListColumns::text("Technique", "Name", 9406),
            Panels::ListColumns::text("Category", "Category", 2000),
            Panels::ListColumns::text("Source", "Source", 30127), effort,
            Panels::ListColumns::text("Time", "Prep_Time", 9408)};
}

Panels::ListPanel::Declaration techniqueListDeclaration()
{
    Panels::ListPanel::Declaration declaration;
    declaration.name = QStringLiteral("TechniqueList");
    declaration.columns = techniqueColumns();
    declaration.emptyTextId = 2432;
    declaration.rowMenu = QStringLiteral("popTechniqueList");
    declaration.commandSound = TW3Lib::twSoundClickMenu;
    declaration.itemType = TW3Lib::twItemType::Technique;
    declaration.titleId = 9400;
    declaration.titleMenu = QStringLiteral("popTechniqueListTitle");
    declaration.helpContext = 2050;
    declaration.quickFindHelpContext = 1011;
    declaration.menuFile = true;
    return declaration;
}

// The selection entries are the row menu's name from the declaration followed by an underscore and
// the command; renaming the menu means changing them too.
Panels::RecordListing techniqueListing()
{
    Panels::RecordListing listing;
    listing.recordName = QStringLiteral("Technique");
    listing.editTask = QStringLiteral("TaskTechniqueChange");
    listing.goToCaption = 9403;
    listing.goToWidth = 105;
    listing.deleteQuestion = 9405;
    listing.selectionEntries = {QStringLiteral("popTechniqueList_GoTo"),
                                QStringLiteral("popTechniqueList_Delete")};
    return listing;
}

} // namespace

TechniqueList::TechniqueList(QWidget* parent)
    : Panels::RecordList(basMealPlans::Library(), techniqueListDeclaration(), techniqueListing(),
                         parent)
{
    // The time column may be narrower than the list's usual least width (one unit less 18
    // pixels): it fills what the other columns leave, and no scroll bar is needed for it.
    grid()->horizontalHeader()->setDefaultSectionSize(20);
}

TechniqueList::~TechniqueList()
{
    Dispose();
}

// Saved settings are loaded before any search starts. Rows already present are kept, so coming
// back to the list costs no new search unless the parameters force one.
void TechniqueList::Refresh(Parameters* parameters)
{
    Q_EMIT Tool(QStringLiteral("pnlMealPlans.TechniqueList"));
    loadSettings();
    if (model()->rowCount() == 0 || forceRefresh(parameters))
        StartTechniqueSearch();
}

// The statement is kept as text 40802 among the resources, so it is read through the services and
// not written in code.
void TechniqueList::StartTechniqueSearch()
{
    searchRecords(services().text(kTechniqueListStatement));
}

// What is handed back is the list's own search, not a copy made here; a null pointer is ignored.
void TechniqueList::PrintTo(QObject** printObject)
{
    if (printObject)
        *printObject = listSearch();
}

// Only a technique still in use is explained to the user here; for any other status this method
// shows nothing.
void TechniqueList::deleteRefused(qint32 status)
{
    if (status == TW3Lib::twRecordInUse)
        services().tell(kTechniqueInUseText, Panels::PanelServices::Icon::Warning);
}

// The columns share the grid's width in eighths: two each for the name, category and source,
// one for the effort and one less 18 pixels for the time.
QList<QPair<QString, int>> TechniqueList::columnWidths(int gridWidth) const
{
    // A grid of 800 gives a unit of 100, so the widths are 200, 200, 200, 100 and 82. At 200 the
    // unit is 25 and the time column would get 7, so it is held at 20. Below 4 pixels the unit
    // rounds to 0 and no widths are given.
    const int unit = qRound(gridWidth / 8.0);
    if (unit <= 0)
        return {};
    return {{QStringLiteral("Technique"), 2 * unit},
            {QStringLiteral("Category"), 2 * unit},
            {QStringLiteral("Source"), 2 * unit},
            {QStringLiteral("Effort"), unit},
            {QStringLiteral("Time"), qMax(unit - 18, 20)}};
}
