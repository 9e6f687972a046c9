/*
 * Offers the sections of one kind's find dialog as a list of ticks, with the title and description
 * of the selected entry beside it. Each kind has a fixed table of rows, and list position i stands
 * for table entry i, so filling, storing and describing all index the same table. Ticks are read
 * from the options by fill and go back to them only in store. fill has to run before store,
 * because store reads the entries that fill made.
 */
#include "FindPanelsPage.h"

#include "Helper.h"
#include "LibraryContext.h"
#include "Options.h"
#include "VbControls.h"

#include <QLabel>
#include <QListWidget>

namespace {

constexpr int kPageTitle = 18003;
constexpr int kListHeading = 14088;
constexpr int kMealPlansListHeading = 14103;

// Gives an empty text when there is no library, which is the state of m_library until fill has
// run, or when the library has no helper.
QString translated(Panels::LibraryContext* library, int id)
{
    Resource::Helper* helper = library ? library->helper() : nullptr;
    return helper ? helper->Translate(id) : QString();
}

} // namespace

FindPanelsPage::FindPanelsPage(Kind kind, QWidget* parent)
    : QWidget(parent), m_kind(kind), m_lstPanels(new QListWidget(this)),
      m_lblPanelTitle(makeLabel("lblPanelTitle", 0, QRect(232, 64, 256, 18), true)),
      m_lblPanelDesc(makeLabel("lblPanelDesc", 0, QRect(232, 86, 256, 190), false))
{
    setObjectName(QStringLiteral("pbxPanels"));
    makeLabel("lblTitle", kPageTitle, QRect(8, 8, 480, 32), false);
    makeLabel("lblPanels", kind == Kind::MealPlans ? kMealPlansListHeading : kListHeading,
              QRect(8, 46, 216, 16), true);
    m_lstPanels->setObjectName(QStringLiteral("lstPanels"));
    m_lstPanels->setGeometry(8, 64, 216, 212);
    connect(m_lstPanels, &QListWidget::itemSelectionChanged, this,
            &FindPanelsPage::selectionChanged);
}

// A textId of 0 marks a label whose text is set at run time, so it gets no tag. The title and
// description labels are made this way and are written by selectionChanged.
QLabel* FindPanelsPage::makeLabel(const char* name, int textId, const QRect& place, bool bold)
{
    auto* label = new QLabel(this);
    label->setObjectName(QString::fromLatin1(name));
    if (textId != 0)
        VbControls::setTag(label, QString::number(textId));
    label->setGeometry(place);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

// The order of a table is the order on the page, while the section number is what the options are
// asked for. The two differ where numbers are skipped: the fourth ingredient row (index 3) is
// section 6. Adding or moving a row is therefore harmless to stored settings as long as its
// section number stays.
const std::vector<FindPanelsPage::Row>& FindPanelsPage::rows(Kind kind)
{
    static const std::vector<Row> recipes{{4002, 1, 14089}, {45535, 2, 14090}, {3095, 3, 14091},
                                          {4013, 4, 14092}, {2814, 5, 14093},  {9400, 6, 14094},
                                          {4275, 7, 14095}, {4076, 8, 14096},  {3106, 9, 14104}};
    // Sections 4 and 5 exist for recipes only.
    static const std::vector<Row> ingredients{
        {4087, 1, 14115}, {3095, 2, 14116}, {2814, 3, 14117}, {4275, 6, 14118}, {4076, 7, 14119}};
    static const std::vector<Row> wines{{45018, 1, 14107},
                                        {14112, 2, 14108},
                                        {14113, 3, 14109},
                                        {4275, 6, 14110},
                                        {4076, 7, 14111}};
    static const std::vector<Row> mealPlans{{4345, 1, 14101},  {4090, 2, 14098}, {4087, 3, 14099},
                                            {45000, 4, 14100}, {2814, 5, 14093}, {4275, 6, 14095},
                                            {4076, 7, 14096}};
    switch (kind) {
    case Kind::Recipes:
        return recipes;
    case Kind::Ingredients:
        return ingredients;
    case Kind::MealPlans:
        return mealPlans;
    case Kind::Wines:
        break;
    }
    return wines;
}

int FindPanelsPage::noteText(Kind kind)
{
    switch (kind) {
    case Kind::Recipes:
        return 14097;
    case Kind::Ingredients:
        return 14120;
    case Kind::MealPlans:
        return 14102;
    case Kind::Wines:
        break;
    }
    return 14114;
}

// The section number means something only together with the kind, as each kind has its own setting
// in the options. The wine case leaves the switch so that every path returns a value.
bool FindPanelsPage::setting(TW3Lib::Options& options, int section) const
{
    switch (m_kind) {
    case Kind::Recipes:
        return options.FindRecipesPanel(section);
    case Kind::Ingredients:
        return options.FindIngredientsPanel(section);
    case Kind::MealPlans:
        return options.FindMealPlansPanel(section);
    case Kind::Wines:
        break;
    }
    return options.FindWinesPanel(section);
}

void FindPanelsPage::setSetting(TW3Lib::Options& options, int section, bool on) const
{
    switch (m_kind) {
    case Kind::Recipes:
        options.setFindRecipesPanel(section, on);
        return;
    case Kind::Ingredients:
        options.setFindIngredientsPanel(section, on);
        return;
    case Kind::MealPlans:
        options.setFindMealPlansPanel(section, on);
        return;
    case Kind::Wines:
        options.setFindWinesPanel(section, on);
        return;
    }
}

void FindPanelsPage::fill(Panels::LibraryContext& library, TW3Lib::Options& options)
{
    // Kept for selectionChanged, which translates the descriptions later, so the library must
    // outlive the page's use.
    m_library = &library;
    m_lstPanels->clear();
    for (const Row& row : rows(m_kind)) {
        auto* entry = new QListWidgetItem(translated(m_library, row.entryText), m_lstPanels);
        entry->setFlags(entry->flags() | Qt::ItemIsUserCheckable);
        entry->setCheckState(setting(options, row.section) ? Qt::Checked : Qt::Unchecked);
    }
    // Selecting the first entry already runs selectionChanged through the signal, at a time when
    // the texts still hold their access key marks.
    if (m_lstPanels->count() > 0)
        m_lstPanels->setCurrentRow(0);
    if (m_kind == Kind::Ingredients)
        return; // the ingredient page keeps the texts as translated
    for (int i = 0; i < m_lstPanels->count(); ++i) {
        QListWidgetItem* entry = m_lstPanels->item(i);
        entry->setText(entry->text().remove(QLatin1Char('&')));
    }
    // The title was copied from the entry before the marks were removed, so it is written again
    // here.
    selectionChanged();
}

void FindPanelsPage::store(TW3Lib::Options& options) const
{
    const std::vector<Row>& table = rows(m_kind);
    for (std::size_t i = 0; i < table.size(); ++i) {
        // An entry that does not exist counts as not ticked, so storing a page that was never
        // filled would switch off every section of its kind.
        const QListWidgetItem* entry = m_lstPanels->item(static_cast<int>(i));
        setSetting(options, table[i].section, entry && entry->checkState() == Qt::Checked);
    }
}

void FindPanelsPage::selectionChanged()
{
    const QList<QListWidgetItem*> selected = m_lstPanels->selectedItems();
    if (selected.isEmpty()) {
        m_lblPanelTitle->clear();
        m_lblPanelDesc->clear();
        return;
    }
    m_lblPanelTitle->setText(selected.first()->text());
    // The list row leads back to the table entry, which works because fill adds one entry for each
    // table row in the same order and nothing here sorts the list.
    const int position = m_lstPanels->row(selected.first());
    const std::vector<Row>& table = rows(m_kind);
    if (position >= 0 && position < static_cast<int>(table.size()))
        m_lblPanelDesc->setText(translated(m_library, table[position].descriptionText));
    // The note of the kind is appended to the description just set, after an empty line, so the
    // label reads description, blank line, note.
    m_lblPanelDesc->setText(m_lblPanelDesc->text() + QStringLiteral("\n\n") +
                            translated(m_library, noteText(m_kind)));
}
