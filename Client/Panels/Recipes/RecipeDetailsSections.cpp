// The seven sections of the recipe details panel and the navigation items that switch them.
#include "RecipeDetails.h"

#include "LibraryContext.h"
#include "RecipeDetailsSteps.h"
#include "Swallowed.h"

#include <ExplorerBar.h>
#include <ExplorerBarItem.h>
#include <ExplorerBarItems.h>
#include <ExplorerBars.h>
#include <Helper.h>
#include <LifeGuard.h>
#include <vbalExplorerBarCtl.h>
#include <vbalGrid.h>

#include <QComboBox>
#include <QLineEdit>
#include <vector>

namespace {

// One row per section: the name that ties tags, panes and relabelling together, the text id of its
// caption, and the help context registered with it.
struct SectionSpec
{
    const char* name; // the tag of a navigation item
    qint32 captionId;
    qint32 helpContext;
};

// The order must match the two lists in declareSections, which are paired with this table by
// index.
constexpr SectionSpec kSections[] = {{"General", 9219, 1122},    {"Extra", 9218, 1160},
                                     {"Meal", 7197, 1161},       {"Ingredients", 11071, 1133},
                                     {"Procedures", 7183, 1137}, {"Techniques", 7181, 1145},
                                     {"Resources", 7182, 1141}};

// What the clicked item offers next, then which items offer which section, in order: a later
// entry overrides an earlier one when it names the clicked item.
struct Relabel
{
    const char* section;
    const char* clickedOffers;
    std::vector<std::pair<const char*, const char*>> then;
};

// Shown through itmDetails, "General" makes that item offer "Extra", and the next click makes it
// offer "General" again, so one item toggles two sections. An override happens when "Extra" is
// reached through itmMeal: the item first gets "General", then its own entry sets it to "Meal".
const Relabel kRelabels[] = {
    {"General",
     "Extra",
     {{"itmIngredients", "Ingredients"}, {"itmMeal", "Meal"}, {"itmProcedures", "Procedures"}}},
    {"Extra",
     "General",
     {{"itmIngredients", "Ingredients"}, {"itmMeal", "Meal"}, {"itmProcedures", "Procedures"}}},
    {"Meal", "Extra", {{"itmDetails", "General"}, {"itmIngredients", "Ingredients"}}},
    {"Ingredients",
     "Extra",
     {{"itmDetails", "General"}, {"itmMeal", "Meal"}, {"itmProcedures", "Procedures"}}},
    {"Procedures",
     "Resources",
     {{"itmDetails", "General"},
      {"itmIngredients", "Ingredients"},
      {"itmTechniques", "Techniques"}}},
    {"Techniques",
     "Resources",
     {{"itmIngredients", "Ingredients"},
      {"itmDetails", "General"},
      {"itmProcedures", "Procedures"}}},
    {"Resources",
     "Procedures",
     {{"itmIngredients", "Ingredients"},
      {"itmDetails", "General"},
      {"itmTechniques", "Techniques"}}}};

// The match is case-sensitive. The result points into the constant table, so it stays valid; an
// unknown name gives null.
const SectionSpec* sectionNamed(const QString& name)
{
    for (const SectionSpec& section : kSections)
        if (name == QLatin1String(section.name))
            return &section;
    return nullptr;
}

// Caption and tag change together, because the tag is what showSection reads at the next click. A
// missing item or an unknown section changes nothing; without a helper the caption becomes empty
// but the tag is still set.
void offerSection(ExplorerBarItem* item, const QString& section, Resource::Helper* helper)
{
    const SectionSpec* spec = sectionNamed(section);
    if (!item || !spec)
        return;
    item->setText(helper ? helper->Translate(spec->captionId) : QString());
    item->setTag(section);
}

} // namespace

// Registers each section with its pane, its help context and a first control, all taken at the
// same index: index 3 joins "Ingredients", the items pane, context 1133 and the items grid. A new
// section needs an entry at the same place in all three.
void RecipeDetails::declareSections()
{
    const QList<QWidget*> panes{
        m_form.pbxGeneral,      m_form.pbxExtra,        m_form.pbxMeal,       m_form.items.pane,
        m_form.procedures.pane, m_form.techniques.pane, m_form.equipment.pane};
    const QList<QWidget*> first{
        m_form.cboCategory,     m_form.txtAuthor,       m_form.cboCuisine,    m_form.items.grid,
        m_form.procedures.grid, m_form.techniques.grid, m_form.equipment.grid};
    for (int index = 0; index < panes.size(); ++index)
        addSection(QLatin1String(kSections[index].name), panes[index], kSections[index].helpContext,
                   first[index]);
}

void RecipeDetails::showSection(ExplorerBarItem* item)
{
    const Platform::LifeGuard guard(this);
    // Set before the switch, since sectionChanging relabels this item. A null item is remembered
    // too, and then no section is switched.
    m_sectionItem = item;
    if (item)
        DetailsPanel::showSection(item->Tag());
    // Switching may end the panel, so it is checked before yielding. The answer of the yield is
    // dropped because nothing after it touches the panel.
    if (guard.alive())
        (void)guard.yield();
}

// The clicked item offers the next section, and the other items the sections around it.
void RecipeDetails::sectionChanging(const QString& section)
{
    Platform::guardCommand("relabel the sections", "what was relabelled stays", [&] {
        Resource::Helper* helper = library().helper();
        ExplorerBar* common = m_form.expTasks->Bars()->Item(QStringLiteral("barCommon"));
        for (const Relabel& relabel : kRelabels) {
            if (section != QLatin1String(relabel.section))
                continue;
            offerSection(m_sectionItem, QLatin1String(relabel.clickedOffers), helper);
            for (const auto& [key, offered] : relabel.then)
                offerSection(common ? common->Items()->Item(QLatin1String(key)) : nullptr,
                             QLatin1String(offered), helper);
        }
    });
}

QWidget* RecipeDetails::visibleSection() const
{
    // In Qt, isHidden tells whether the pane itself was hidden, so the current section is found
    // even while the panel around it is not on screen.
    for (QWidget* pane : m_form.sectionPanes())
        if (!pane->isHidden())
            return pane;
    return nullptr;
}
