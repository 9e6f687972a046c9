// The main menu's submenus filled from data: the favourites of each kind of record and the
// tutorial clips.
#include "frmMainMenu.h"

#include "Application.h"
#include "CommandBar.h"
#include "CommandBarButton.h"
#include "CommandBarButtons.h"
#include "CommandBars.h"
#include "Field.h"
#include "Fields.h"
#include "Helper.h"
#include "MainMenu.h"
#include "Options.h"
#include "Results.h"
#include "Search.h"
#include "Swallowed.h"
#include "basMain.h"
#include "twEnums.h"

#include <ListStatements.h>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>
#include <stdexcept>

namespace {

// A submenu lists this many entries; the rest are reached through its "More" entry.
constexpr int kShownEntries = 10;
constexpr int kMoreText = 5022;
constexpr int kNormalStyle = 0;
constexpr int kSeparatorStyle = 1;

// One favourites submenu: the kind of record, the language text that holds its query and the
// command bar it fills.
struct FavoritesKind
{
    int itemType;
    int queryText;
    const char* bar;
};

constexpr FavoritesKind kFavoritesKinds[] = {
    {TW3Lib::twRecipe, 40100, "mnuFavorites_Recipes"},
    {TW3Lib::twShoppingList, 40101, "mnuFavorites_ShopLists"},
    {TW3Lib::twSupplier, 40102, "mnuFavorites_Suppliers"},
    {TW3Lib::twBarMenu, 40103, "mnuFavorites_Menus"},
    {TW3Lib::twMealPlan, 40104, "mnuFavorites_MealPlans"},
    {TW3Lib::twCookbook, 40105, "mnuFavorites_Cookbooks"},
    {TW3Lib::twWine, 40106, "mnuFavorites_Wines"},
    {TW3Lib::twOutlet, 40122, "mnuFavorites_Outlets"},
};

const FavoritesKind* favoritesKind(int itemType)
{
    for (const FavoritesKind& kind : kFavoritesKinds)
        if (kind.itemType == itemType)
            return &kind;
    return nullptr;
}

QString translate(int id)
{
    auto* helper = basMain::Globals().Helper.data();
    if (!helper)
        throw std::runtime_error("no language file");
    return helper->Translate(id);
}

// The bar shows the first entries, and a "more" entry when there are others: reading every
// favourite of a large collection only to show ten of them slowed the start.
QString firstEntriesOf(const QString& statement)
{
    return TW3Lib::ListStatements::firstRowsOf(statement, kShownEntries + 1);
}

// Runs one step of a rebuild; a step that fails is passed over and the next one runs.
template <typename Step> void skipOnFailure(const Step& step)
{
    Platform::guardLoadStep("rebuild a favorites menu entry",
                            "a step that fails is passed over and the next one runs",
                            [&] { step(); });
}

// A line of the clip list that names a clip: "name=caption", a second "=" ends the caption.
struct ClipEntry
{
    QString name;
    QString caption;
};

bool readClipEntry(const QString& line, ClipEntry* entry)
{
    if (line.startsWith(QLatin1Char('[')) || line.startsWith(QLatin1Char('\'')))
        return false;
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (equals < 0)
        return false;
    entry->name = line.left(equals);
    entry->caption = line.mid(equals + 1).section(QLatin1Char('='), 0, 0);
    return true;
}

} // namespace

// ---- Favourites ----------------------------------------------------------------------------

void frmMainMenu::GetTop10Items(int ItemType)
{
    const FavoritesKind* kind = favoritesKind(ItemType);
    if (!kind)
        return;
    std::unique_ptr<TW3Lib::Search> search;
    try {
        auto* app = basMain::Globals().Application.data();
        if (!app)
            return;
        search.reset(app->NewSearch(TW3Lib::twSearchCustom,
                                    firstEntriesOf(translate(kind->queryText)), true));
        if (!search)
            return;
        search->StartSearch(true, true);
    } catch (const std::exception&) {
        return;
    }
    CommandBar* bar = m_mnuMain->CommandBars()->Item(QLatin1String(kind->bar));
    if (!bar)
        return;
    emptyFavoritesBar(bar);
    // A search that could not run holds no copy of rows: the bar stays empty and its
    // placeholder as it was.
    TW3Lib::Results* results = search->Results();
    if (results && results->Rows())
        fillFavoritesBar(bar, results, ItemType);
}

void frmMainMenu::emptyFavoritesBar(CommandBar* bar)
{
    // The buttons leave the bar only; the control keeps them for the next rebuild.
    CommandBarButtons* buttons = bar->Buttons();
    for (int position = buttons->Count(); position >= 1; --position) {
        skipOnFailure([&] {
            const CommandBarButton* button = buttons->Item(position);
            if (button && !button->Key().endsWith(QLatin1String("_0")))
                buttons->Remove(button->Key());
        });
    }
}

CommandBarButton* frmMainMenu::favoritesButton(const QString& key, const QString& caption,
                                               int style)
{
    CommandBarButtons* known = m_mnuMain->Buttons();
    if (CommandBarButton* button = known->Item(key))
        return button;
    return known->Add(key, -1, caption, style, QString(), 0, 2);
}

void frmMainMenu::fillFavoritesBar(CommandBar* bar, TW3Lib::Results* results, int ItemType)
{
    const QString barKey = bar->Key();
    CommandBarButton* placeholder = m_mnuMain->Buttons()->Item(barKey + QStringLiteral("_0"));
    if (results->Count() < 1) {
        if (placeholder)
            placeholder->setVisible(true);
        return;
    }
    if (placeholder)
        placeholder->setVisible(false);
    int listed = 0;
    for (KvADO::Fields* row = results->GetFirst(); row && listed < kShownEntries;
         row = results->GetNext()) {
        ++listed;
        skipOnFailure([&] {
            const QVariant id = row->Item(QStringLiteral("ID"))->Value();
            const QString key = barKey + QLatin1Char('_') + id.toString();
            // A button made once keeps its caption for the rest of the run.
            CommandBarButton* button = m_mnuMain->Buttons()->Item(key);
            if (!button) {
                button = m_mnuMain->Buttons()->Add(
                    key, -1, row->Item(QStringLiteral("Name"))->Value().toString(), kNormalStyle,
                    QString(), 0, 2);
                button->setItemData(id.toInt());
                button->setTag(QString::number(ItemType));
            }
            bar->Buttons()->Add(button);
        });
    }
    if (results->Count() <= kShownEntries)
        return;
    skipOnFailure([&] {
        bar->Buttons()->Add(
            favoritesButton(barKey + QStringLiteral("_Sep1"), QString(), kSeparatorStyle));
    });
    skipOnFailure([&] {
        bar->Buttons()->Add(
            favoritesButton(barKey + QStringLiteral("_More"), translate(kMoreText), kNormalStyle));
    });
}

// ---- Tutorial clips ------------------------------------------------------------------------

void frmMainMenu::LoadVideoMenu()
{
    TW3Lib::Options* settings = basMain::ProgramOptions();
    if (!settings)
        return;
    const QString folder =
        settings->Path(TW3Lib::twPathAVIHelp) + settings->ClientLanguage() + QLatin1Char('/');
    QFile file(folder + QStringLiteral("videos.ini"));
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    const auto addClips = [&] {
        CommandBar* bar = m_mnuMain->CommandBars()->Item(QStringLiteral("mnuHelpVideos"));
        CommandBarButtons* known = m_mnuMain->Buttons();
        if (!bar)
            throw std::runtime_error("no clip menu");
        QTextStream lines(&file);
        int counted = 0;
        bool more = false;
        ClipEntry entry;
        while (!lines.atEnd()) {
            // Only clips whose description file ships are offered.
            if (!readClipEntry(lines.readLine(), &entry) ||
                !QFileInfo(folder + entry.name + QStringLiteral(".xml")).isFile())
                continue;
            if (++counted > kShownEntries) {
                more = true;
                break;
            }
            CommandBarButton* clip =
                known->Add(QStringLiteral("mnuHelpVideos_Video_") + QString::number(counted), -1,
                           entry.caption, kNormalStyle, QString(), 0, 2);
            clip->setTag(entry.name);
            bar->Buttons()->Add(clip);
        }
        CommandBarButton* none = known->Item(QStringLiteral("mnuHelpVideos_None"));
        if (counted > 0 && none)
            none->setVisible(false);
        if (more) {
            bar->Buttons()->Add(known->Add(QStringLiteral("mnuHelpVideos_Sep1"), -1, QString(),
                                           kSeparatorStyle, QString(), 0, 2));
            bar->Buttons()->Add(known->Add(QStringLiteral("mnuHelpVideos_More"), -1,
                                           translate(kMoreText), kNormalStyle, QString(), 0, 2));
        }
    };
    Platform::guardLoadStep("fill the tutorial clips menu",
                            "the menu keeps the entries added before the failure", addClips);
    file.close();
}
