/*
 * Fills the explorer bar of the ingredient details and keeps its items in step with what is on
 * show. Build lays down the bars and items from the table that paneBars() returns, and it has to
 * run first, because the other two functions look items up by key and pass over those they do not
 * find. ShowSectionItems then points the four view items at other sections, and ShowCabinetItems
 * switches the two pantry items. The section and the pantry state are handed in by the caller and
 * not remembered here.
 */
#include "IngredientTaskPane.h"

#include <Component.h>
#include <ExplorerBar.h>
#include <ExplorerBarItem.h>
#include <ExplorerBarItems.h>
#include <ExplorerBars.h>
#include <Helper.h>
#include <vbalExplorerBarCtl.h>

#include <QHash>

namespace IngredientTaskPane {

namespace {

// Packed with blue in the high byte: 181 * 65536 + 97 * 256 + 41 = 11886889.
constexpr qint32 kLinkColour = 11886889; // red 41, green 97, blue 181

struct PaneItem
{
    const char* key;
    qint32 textId;
    const char* tag; // the section a view item opens
};

struct PaneBar
{
    const char* key;
    qint32 titleId;
    QList<PaneItem> items;
};

// A view item's text and tag.
struct SectionLink
{
    qint32 textId;
    const char* tag;
};

const SectionLink kGeneral{2548, "General"};
const SectionLink kMeasures{2512, "Measures"};
const SectionLink kAlternatives{2536, "Alternatives"};
const SectionLink kExtra{9218, "Extra"};
const SectionLink kDieting{2911, "Dieting"};

// The four view items (itmDetails, itmMeasures, itmExtra, itmDieting) per section on show:
// each names another section, so every section stays one click away.
const QHash<QString, std::array<SectionLink, 4>>& sectionItems()
{
    static const QHash<QString, std::array<SectionLink, 4>> rows{
        {QStringLiteral("General"), {kMeasures, kAlternatives, kExtra, kDieting}},
        {QStringLiteral("Measures"), {kGeneral, kAlternatives, kExtra, kDieting}},
        {QStringLiteral("Alternatives"), {kGeneral, kMeasures, kExtra, kDieting}},
        {QStringLiteral("Extra"), {kMeasures, kAlternatives, kGeneral, kDieting}},
        {QStringLiteral("Dieting"), {kMeasures, kAlternatives, kGeneral, kExtra}}};
    return rows;
}

// Position i here goes with position i of a sectionItems() row, so the two orders have to change
// together.
const char* const kSectionItemKeys[] = {"itmDetails", "itmMeasures", "itmExtra", "itmDieting"};

QList<PaneBar> paneBars()
{
    // The first four texts and tags equal the General row of sectionItems(), so a freshly built
    // pane already suits that section.
    QList<PaneItem> view{{"itmDetails", 2512, "Measures"},
                         {"itmMeasures", 2536, "Alternatives"},
                         {"itmExtra", 9218, "Extra"},
                         {"itmDieting", 2911, "Dieting"},
                         {"itmNutrients", 2549, nullptr}};
    if (Platform::Component::canCreate(QStringLiteral("pnlGlossary.Dialog")))
        view.append({"itmGlossary", 2550, nullptr});
    return {{"barView", 11009, view},
            {"barCommon", 4327, {{"itmShopList", 2546, nullptr}, {"itmSupplier", 2547, nullptr}}},
            {"barCabinet", 2521, {{"itmAdd", 4043, nullptr}, {"itmRemove", 1011, nullptr}}},
            {"barOther",
             4328,
             {{"itmCabinet", 20014, nullptr},
              {"itmInventory", 1101, nullptr},
              {"itmIngredients", 2533, nullptr}}}};
}

QString textOf(Resource::Helper* helper, qint32 textId)
{
    return helper ? helper->Translate(textId) : QString();
}

ExplorerBarItem* itemOf(vbalExplorerBarCtl* pane, const char* bar, const char* key)
{
    // A missing pane or bar gives null, and the callers test the result before they use it.
    ExplorerBar* found = pane ? pane->Bars()->Item(QLatin1String(bar)) : nullptr;
    return found ? found->Items()->Item(QLatin1String(key)) : nullptr;
}

} // namespace

void Build(vbalExplorerBarCtl* pane, Resource::Helper* helper)
{
    pane->setRedraw(false);
    pane->Bars()->Clear();
    ExplorerBar* previous = nullptr;
    for (const PaneBar& spec : paneBars()) {
        const QString key = QLatin1String(spec.key);
        const QString title = textOf(helper, spec.titleId);
        // The first bar has no predecessor; the later ones are added with a reference to the bar
        // made just before them.
        ExplorerBar* bar =
            previous ? pane->Bars()->Add(previous, key, title) : pane->Bars()->Add(key, title);
        for (const PaneItem& itemSpec : spec.items) {
            ExplorerBarItem* item =
                bar->Items()->Add(QLatin1String(itemSpec.key), textOf(helper, itemSpec.textId), -1,
                                  QString(), ExplorerBarItem::Link, kLinkColour, true);
            if (itemSpec.tag)
                item->setTag(QLatin1String(itemSpec.tag));
        }
        previous = bar;
    }
    // The view bar is a plain bar, open.
    if (ExplorerBar* view = pane->Bars()->Item(QStringLiteral("barView"))) {
        view->setIsSpecial(false);
        view->setState(ExplorerBar::Expanded);
    }
    pane->setRedraw(true);
}

void ShowSectionItems(vbalExplorerBarCtl* pane, Resource::Helper* helper, const QString& section)
{
    // An unknown section leaves the items as they are. For "Extra", itmDetails gets text 2512 and
    // tag "Measures", while itmExtra itself becomes text 2548 and tag "General".
    const auto row = sectionItems().constFind(section);
    if (row == sectionItems().cend())
        return;
    for (int i = 0; i < 4; ++i) {
        if (ExplorerBarItem* item = itemOf(pane, "barView", kSectionItemKeys[i])) {
            item->setText(textOf(helper, (*row)[i].textId));
            item->setTag(QLatin1String((*row)[i].tag));
        }
    }
}

void ShowCabinetItems(vbalExplorerBarCtl* pane, bool inCabinet)
{
    // The two items are opposites, so they change together while redrawing is off. The pane must
    // exist here, although either item may be missing.
    pane->setRedraw(false);
    if (ExplorerBarItem* add = itemOf(pane, "barCabinet", "itmAdd"))
        add->setEnabled(!inCabinet);
    if (ExplorerBarItem* remove = itemOf(pane, "barCabinet", "itmRemove"))
        remove->setEnabled(inCabinet);
    pane->setRedraw(true);
}

} // namespace IngredientTaskPane
