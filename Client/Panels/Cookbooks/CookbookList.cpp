/*
 * Lists the library's cookbooks, either all of them or split by the favourite mark, and offers a
 * task that builds a cookbook from found recipes. The base list does the searching and showing;
 * this code supplies its columns, texts and filter. The filter is read from the parameters in
 * Refresh(), kept in m_favourites and used again by PrintTo(), so the printout follows the list.
 * The wizard task ends in a forced Refresh(), which brings its result into the list.
 */
#include "CookbookList.h"

#include "basCookbooks.h"

#include <Application.h>
#include <Component.h>
#include <LibraryContext.h>
#include <LifeGuard.h>
#include <Parameters.h>
#include <ResultsModel.h>
#include <Swallowed.h>
#include <Variant.h>
#include <twEnums.h>

PANTRIO_COMPONENT("pnlCookbooks.CookbookList", CookbookList);

namespace {

constexpr qint32 kCookbookListAll = 40960;
constexpr qint32 kCookbookListFavourites = 40961;
constexpr qint32 kCookbookReport = 28;
constexpr qint32 kCookbookReportFavourites = 40962;
constexpr int kCreateCookbookWizard = 13;
const QString kCreateCookbookWizardClass = QStringLiteral("kvptwccb.Wizard");
constexpr int kFindAllFoundRecipes = 16;
constexpr qint32 kNoRecipesFound = 32308;
constexpr qint32 kNoCreateCookbookWizard = 32303;

// The column keys, such as "Cookbook" and "Items", are used again in columnWidths() and have to
// stay the same in both places.
std::vector<Panels::ListColumn> cookbookColumns()
{
    using namespace Panels::ListColumns;
    Panels::ListColumn items = number("Items", "Items", 9564, wholeNumberText);
    items.headerAlignment = Qt::AlignCenter;
    return {text("Cookbook", "Name", 9501), text("Author", "Author", 9521),
            text("Publisher", "Publisher", 9522), items, rating("Rating", "Rating", 4175, 0)};
}

Panels::ListPanel::Declaration cookbookListDeclaration()
{
    Panels::ListPanel::Declaration declaration;
    declaration.name = QStringLiteral("CookbookList");
    declaration.columns = cookbookColumns();
    declaration.iconPictures = {55001, 55002, 55003, 55004, 55005};
    declaration.emptyTextId = 2417;
    declaration.rowMenu = QStringLiteral("popCookbook");
    declaration.commandSound = TW3Lib::twSoundClickMenu;
    declaration.itemType = TW3Lib::twItemType::Cookbook;
    declaration.titleId = 9500;
    declaration.titleMenu = QStringLiteral("popCookbookListTitle");
    declaration.helpContext = 2060;
    declaration.quickFindHelpContext = 1011;
    declaration.menuFile = true;
    return declaration;
}

Panels::RecordListing cookbookListing()
{
    Panels::RecordListing listing;
    listing.recordName = QStringLiteral("Cookbook");
    listing.editTask = QStringLiteral("TaskCookbookChange");
    listing.goToCaption = 9520;
    listing.goToWidth = 105;
    listing.deleteQuestion = 5038;
    listing.selectionEntries = {QStringLiteral("popCookbook_GoTo"),
                                QStringLiteral("popCookbook_Delete")};
    return listing;
}

} // namespace

// The declaration and the listing are built by free functions because they are arguments of the
// base constructor, when no member of this class exists yet.
CookbookList::CookbookList(QWidget* parent)
    : Panels::RecordList(basCookbooks::Library(), cookbookListDeclaration(), cookbookListing(),
                         parent)
{
}

CookbookList::~CookbookList()
{
    // Called here and not left to the base destructor, because virtual calls made from this point
    // still reach this class.
    Dispose();
}

int CookbookList::favouritesAsked(Parameters* parameters) const
{
    // Only the first parameter counts, and parameters are numbered from 1. The result is 1 for
    // favourites, 0 for the others and -1 for no filter, so a bag that starts with another name
    // asks for every cookbook.
    if (!parameters || parameters->Count() == 0 ||
        parameters->Item(1).Name().compare(QLatin1String("Favorites"), Qt::CaseInsensitive) != 0)
        return -1;
    return Vb::CBool(parameters->Item(1).Value()) ? 1 : 0;
}

void CookbookList::Refresh(Parameters* parameters)
{
    const Platform::LifeGuard guard(this);
    Q_EMIT Tool(QStringLiteral("pnlCookbooks.CookbookList"));
    // A receiver of the signal may close the panel, so no member is touched before this test.
    if (!guard.alive())
        return;
    loadSettings();
    // Starts at "all", so a choice that cannot be read leaves the list unfiltered.
    int asked = -1;
    Platform::guardLoadStep("read the favourites choice", "every cookbook shows",
                            [&] { asked = favouritesAsked(parameters); });
    const bool changed = asked != m_favourites;
    m_favourites = asked;
    // Reads the records again only if the choice differs, the list is empty or the caller forces
    // it. Going from favourites (1) to the others (0) counts as a change and puts "0" into the
    // filtered text.
    if (changed || model()->rowCount() == 0 || forceRefresh(parameters)) {
        searchRecords(m_favourites < 0 ? services().text(kCookbookListAll)
                                       : services().text(kCookbookListFavourites,
                                                         QString::number(m_favourites)));
    }
}

// The favourites or the others print with their own filter; "all" prints the report's own
// statement.
void CookbookList::PrintTo(QObject** printObject)
{
    if (!printObject)
        return;
    *printObject = nullptr;
    TW3Lib::Application* application = library().application();
    if (!application)
        return;
    Platform::guardCommand("prepare the cookbooks' report", "nothing is printed", [&] {
        // The panel keeps the report and the caller gets a bare pointer, which is valid until the
        // next PrintTo() or the end of the panel. It is handed out last, so a failure on the way
        // leaves the caller with null.
        m_report.reset(application->GetItem(TW3Lib::twItemType::Report, kCookbookReport));
        if (!m_report)
            return;
        if (m_favourites >= 0)
            m_report->setProperty(
                "SQL", services().text(kCookbookReportFavourites, QString::number(m_favourites)));
        *printObject = m_report.get();
    });
}

// The create-cookbook task shows only while its wizard is installed.
std::vector<Panels::ListTaskBar> CookbookList::taskBars()
{
    TW3Lib::Application* application = library().application();
    if (!application || !application->HasWizard(kCreateCookbookWizard))
        return {};
    // The application is fetched again at the click, since the lambda runs long after the task bar
    // was built.
    const auto create = [this] {
        if (TW3Lib::Application* server = library().application())
            server->PlaySound(TW3Lib::twSoundClickTask);
        RunCreateCookbookWizard();
    };
    return {{QStringLiteral("barCommon"),
             4327,
             {{QStringLiteral("itmCreateCookbook"), 9571, {}, create, kCreateCookbookWizard}}}};
}

void CookbookList::RunCreateCookbookWizard()
{
    Parameters found;
    // Starts as cancelled, so the method stops quietly when nothing answers the signal. The
    // receiver gets the addresses of locals and has to fill them before the emit returns.
    bool cancelled = true;
    QVariant mode = kFindAllFoundRecipes;
    const Platform::LifeGuard guard(this);
    Q_EMIT Form(QStringLiteral("FormFindRecipes"), &found, &cancelled, &mode);
    if (!guard.alive() || cancelled || !found.contains(QStringLiteral("SearchResultsIDs")))
        return;
    // An accepted search without any ids gets a message, unlike a cancelled one, which ends
    // without a word.
    const QString ids = Vb::CStr(found.valueOr(QStringLiteral("SearchResultsIDs"))).trimmed();
    if (ids.isEmpty()) {
        services().tell(kNoRecipesFound, Panels::PanelServices::Icon::Information);
        return;
    }
    std::unique_ptr<QObject> wizard;
    Platform::guardLoadStep("start the create-cookbook wizard", "the wizard is not shown", [&] {
        wizard.reset(Platform::Component::create(kCreateCookbookWizardClass));
    });
    if (!wizard) {
        services().tell(kNoCreateCookbookWizard, Panels::PanelServices::Icon::Information);
        return;
    }
    Platform::guardCommand("run the create-cookbook wizard", "the list is read again", [&] {
        // The wizard receives the application, the language helper and the recipe ids before
        // LoadMe starts it.
        Platform::Component::setProperty(wizard.get(), QStringLiteral("Application"),
                                         QVariant::fromValue<QObject*>(library().application()));
        Platform::Component::setProperty(wizard.get(), QStringLiteral("Language"),
                                         QVariant::fromValue<QObject*>(library().helper()));
        Platform::Component::setProperty(wizard.get(), QStringLiteral("Recipes"), ids);
        Platform::Component::call(wizard.get(), QStringLiteral("LoadMe"), {});
    });
    // The wizard is released before the list is read again, and even if the panel has gone
    // meanwhile.
    wizard.reset();
    if (!guard.alive())
        return;
    // The bag now holds only ForceRefresh. That makes Refresh() search even with an unchanged
    // choice, and as no favourites choice is passed, every cookbook is listed.
    found.ClearAndAdd(QStringLiteral("ForceRefresh"), true);
    Refresh(&found);
}

// Twice the unit for the name, one each for author, publisher and items, the rest for the
// rating.
QList<QPair<QString, int>> CookbookList::columnWidths(int gridWidth) const
{
    // A width of 605 gives a unit of 101: 202 for the name, 101 for each of the next three and 605
    // - 505 = 100 for the rating, which absorbs the rounding. At 100 the unit is 17 and only 15
    // would remain, so the rating takes its minimum of 20. Widths under 3 round to a unit of 0 and
    // set no widths.
    const int unit = qRound(gridWidth / 6.0);
    if (unit <= 0)
        return {};
    return {{QStringLiteral("Cookbook"), 2 * unit},
            {QStringLiteral("Author"), unit},
            {QStringLiteral("Publisher"), unit},
            {QStringLiteral("Items"), unit},
            {QStringLiteral("Rating"), qMax(gridWidth - 5 * unit, 20)}};
}
