/*
 * Puts the distribution lists panel together from two descriptions, one of its columns, menus and
 * texts and one of how its records are opened and deleted, and hands both to the shared record
 * list base. Refresh is the way in: it reads the ids asked for, or the whole list when there are
 * no rows or a new reading is forced, and otherwise leaves the rows alone. The contact import ends
 * in the same Refresh with a forced reading. The statements come from ListStatements and run
 * through searchRecords.
 */
#include "DistributionLists.h"

#include "basCommon.h"

#include <Application.h>
#include <Component.h>
#include <LifeGuard.h>
#include <ListChrome.h>
#include <ListStatements.h>
#include <Parameter.h>
#include <Parameters.h>
#include <ResultsModel.h>
#include <twEnums.h>

PANTRIO_COMPONENT("pnlCommon.DistributionLists", DistributionLists);

namespace {

// The ids of a first parameter "searchresultsids", read as whole numbers so that nothing of
// the text reaches the statement; elements that are no number are left out.
QStringList requestedListIds(const Parameters* parameters)
{
    QStringList ids;
    if (!parameters || parameters->Count() < 1 ||
        parameters->Item(1).Name().compare(QLatin1String("searchresultsids"),
                                           Qt::CaseInsensitive) != 0)
        return ids;
    // "12, x, 7" gives 12 and 7. When no element is a number the result is empty, and Refresh goes
    // on as if no ids had been passed.
    const QStringList elements = parameters->Item(1).Value().toString().split(QLatin1Char(','));
    for (const QString& element : elements) {
        bool isNumber = false;
        const qint64 id = element.trimmed().toLongLong(&isNumber);
        if (isNumber)
            ids.append(QString::number(id));
    }
    return ids;
}

Panels::ListPanel::Declaration distributionListsDeclaration()
{
    Panels::ListPanel::Declaration declaration;
    declaration.name = QStringLiteral("DistributionLists");
    declaration.settingsGroup = QStringLiteral("Distribution Lists");
    declaration.columns = {Panels::ListColumns::text("Name", "Name", 4273),
                           Panels::ListColumns::text("Category", "category_name", 4170),
                           Panels::ListColumns::text("Members", "Members", 5506)};
    declaration.emptyTextId = 2416;
    declaration.rowMenu = QStringLiteral("popDistributionLists");
    declaration.commandSound = TW3Lib::twSoundClickMenu;
    declaration.itemType = TW3Lib::twItemType::DistributionList;
    declaration.titleId = 5500;
    declaration.titleMenu = QStringLiteral("popDistributionListsTitle");
    declaration.helpContext = 1300;
    declaration.quickFindHelpContext = 1011;
    declaration.menuFile = true;
    declaration.unansweredFormsCancel = true;
    return declaration;
}

Panels::RecordListing distributionListing()
{
    Panels::RecordListing listing;
    listing.recordName = QStringLiteral("DistributionList");
    listing.editTask = QStringLiteral("TaskDistributionListChange");
    listing.goToCaption = 5503;
    listing.goToWidth = 153;
    listing.deleteQuestion = 5505;
    listing.selectionEntries = {QStringLiteral("popDistributionLists_GoTo"),
                                QStringLiteral("popDistributionLists_Delete")};
    return listing;
}

} // namespace

DistributionLists::DistributionLists(QWidget* parent)
    : Panels::RecordList(basCommon::Library(), distributionListsDeclaration(),
                         distributionListing(), parent)
{
}

DistributionLists::~DistributionLists()
{
    // Dispose runs while the object is still a DistributionLists; once the base destructor starts,
    // virtual calls no longer reach the overrides of this class.
    Dispose();
}

void DistributionLists::Refresh(Parameters* parameters)
{
    Q_EMIT Tool(QStringLiteral("pnlCommon.DistributionLists"));
    loadSettings();
    const QStringList ids = requestedListIds(parameters);
    // Requested ids win over the rows already shown, so this search runs even when the list is
    // filled and nothing forces a refresh.
    if (!ids.isEmpty())
        searchRecords(TW3Lib::ListStatements::distributionLists(ids));
    else if (model()->rowCount() == 0 || forceRefresh(parameters))
        StartListSearch();
}

void DistributionLists::StartListSearch()
{
    searchRecords(TW3Lib::ListStatements::distributionLists());
}

std::vector<Panels::ListTaskBar> DistributionLists::taskBars()
{
    // Without an application just the sound is left out; the import starts either way.
    const auto import = [this] {
        if (TW3Lib::Application* application = library().application())
            application->PlaySound(TW3Lib::twSoundClickTask);
        ImportContacts();
    };
    return {{QStringLiteral("barCommon"), 4327, {{QStringLiteral("itmImport"), 5561, {}, import}}}};
}

void DistributionLists::ImportContacts()
{
    // The panel can be destroyed while the form is open, so the guard is asked before any member
    // is touched again.
    const Platform::LifeGuard guard(this);
    if (!raiseForm(QStringLiteral("FormEmailImport")) || !guard.alive())
        return;
    ::Parameters* bag = OwnParameters();
    // Refresh looks for the ids in the first parameter, so an entry left in the bag would take
    // that place. Cleared first, the bag holds "ForceRefresh" alone and the whole list is read.
    bag->Clear();
    bag->Add(QStringLiteral("ForceRefresh"), true);
    Refresh(bag);
}

void DistributionLists::PrintTo(QObject** printObject)
{
    // The caller's pointer is set to null, so it never keeps an older value; a null argument is
    // accepted.
    if (printObject)
        *printObject = nullptr;
}

// The name takes half the grid, the category a quarter and the members the rest.
QList<QPair<QString, int>> DistributionLists::columnWidths(int gridWidth) const
{
    // The members column takes what the division drops: 403 gives 200, 100 and 103. A grid
    // narrower than 4 has no quarter to share out and gets no widths.
    const int quarter = gridWidth / 4;
    if (quarter <= 0)
        return {};
    return {{QStringLiteral("Name"), 2 * quarter},
            {QStringLiteral("Category"), quarter},
            {QStringLiteral("Members"), gridWidth - 3 * quarter}};
}
