/*
 * Fills the task pane from a table of bars and items. paneBars gives the keys, text numbers, tags
 * and popup flags, and Build turns them into bars and items with translated captions, in the
 * table's order. The table is made anew on each call, so the gallery item follows what
 * glossaryInstalled answers at that moment.
 */
#include "RecipeTaskPane.h"

#include <Component.h>
#include <ExplorerBar.h>
#include <ExplorerBarItem.h>
#include <ExplorerBarItems.h>
#include <ExplorerBars.h>
#include <Helper.h>
#include <vbalExplorerBarCtl.h>

namespace RecipeTaskPane {

namespace {

// The bytes stand in the order blue, green, red: 0xB5 is 181, 0x61 is 97 and 0x29 is 41.
constexpr qint32 kItemColour = 0xB56129; // red 41, green 97, blue 181

// The pointers refer to string literals, so copying an entry is harmless; a null tag means that no
// tag is set.
struct ItemSpec
{
    const char* key;
    qint32 textId;
    const char* tag; // the section a section item shows
    bool popup;
};

struct BarSpec
{
    const char* key;
    qint32 titleId;
    QList<ItemSpec> items;
};

bool glossaryInstalled()
{
    return Platform::Component::canCreate(QStringLiteral("pnlGlossary.Dialog"));
}

QList<BarSpec> paneBars()
{
    // Built apart from the other bars because its last item is optional.
    QList<ItemSpec> advanced{{"itmNutrients", 2549, nullptr, false},
                             {"itmCook", 7565, nullptr, false}};
    if (glossaryInstalled())
        advanced.append({"itmGallery", 7613, nullptr, false});
    return {{"barCommon",
             4327,
             {{"itmDetails", 9218, "Extra", false},
              {"itmMeal", 7197, "Meal", false},
              {"itmIngredients", 11071, "Ingredients", false},
              {"itmProcedures", 7183, "Procedures", false},
              {"itmTechniques", 7181, "Techniques", false},
              {"itmDelete", 7167, nullptr, false}}},
            {"barAdvanced", 7614, advanced},
            {"barCustom",
             7580,
             {{"itmProperties", 7020, nullptr, false}, {"itmLinks", 7021, nullptr, false}}},
            {"barOnline", 4332, {{"itmEmail", 7147, nullptr, false}}},
            {"barOther",
             4328,
             {{"itmWork", 7294, nullptr, true},
              {"itmMore", 7274, nullptr, true},
              {"itmRecipes", 7157, nullptr, false}}}};
}

} // namespace

void Build(vbalExplorerBarCtl* pane, Resource::Helper* helper)
{
    // Without a helper the captions are empty, but the keys are the same.
    const auto text = [helper](qint32 id) { return helper ? helper->Translate(id) : QString(); };
    // Drawing stays off until the last line, so a return added in between would have to switch it
    // on again.
    pane->setRedraw(false);
    pane->Bars()->Clear();
    for (const BarSpec& barSpec : paneBars()) {
        ExplorerBar* bar = pane->Bars()->Add(QLatin1String(barSpec.key), text(barSpec.titleId));
        for (const ItemSpec& itemSpec : barSpec.items) {
            ExplorerBarItem* item =
                bar->Items()->Add(QLatin1String(itemSpec.key), text(itemSpec.textId), -1, QString(),
                                  ExplorerBarItem::Link, kItemColour, true);
            if (itemSpec.tag)
                item->setTag(QLatin1String(itemSpec.tag));
            item->setIsPopup(itemSpec.popup);
        }
    }
    // The common tasks are a plain bar, open.
    ExplorerBar* common = pane->Bars()->Item(QStringLiteral("barCommon"));
    if (common) {
        common->setIsSpecial(false);
        common->setState(ExplorerBar::Expanded);
    }
    pane->setRedraw(true);
}

} // namespace RecipeTaskPane
