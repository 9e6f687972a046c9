// The wizard's option pages: what an export takes along, and how an import treats duplicate
// recipes and ingredients it cannot match.
#include "frmWizard.h"

#include "Application.h"
#include "Category.h"
#include "Cookbook.h"
#include "CookbookChapters.h"
#include "ExportEnums.h"
#include "FlatControl.h"
#include "ImportDatabase.h"
#include "ImportEnums.h"
#include "ImportState.h"
#include "Options.h"
#include "TabControl.h"
#include "TabControlTabs.h"
#include "VbControls.h"
#include "twEnums.h"
#include "vbalGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <memory>

namespace ImpExp {

namespace {

// Must stay equal to kTickOn in frmWizardLists.cpp, whose toggleTick sets the picture that
// BuildExportOptionPages looks for.
constexpr int kOptionTick = 2; // the ticked picture of a data type row

// Gives the label the number of its text as a tag and sets no text here. The returned label lets a
// caller override the position, as the calendar panel does for its two titles side by side.
QLabel* optionTitle(QWidget* page, int textId)
{
    auto* label = new QLabel(page);
    VbControls::setTag(label, QString::number(textId));
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->setGeometry(12, 10, 460, 18);
    return label;
}

template <typename Box>
Box* optionBox(QWidget* page, const char* name, int textId, int x, int y, int width = 220)
{
    auto* box = new Box(page);
    box->setObjectName(QString::fromLatin1(name));
    VbControls::setTag(box, QString::number(textId));
    box->setGeometry(x, y, width, 22);
    return box;
}

// NoInsert keeps typed text from becoming a list entry on Enter, so no entry arises without a
// database identifier; duplicatesChapter and duplicatesCategory add the new name once it is saved.
// The box starts disabled because the first radio button, which uses no box, is the default.
QComboBox* optionCombo(QWidget* page, const char* name, int y)
{
    auto* combo = new QComboBox(page);
    combo->setObjectName(QString::fromLatin1(name));
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setGeometry(150, y, 300, 22);
    combo->setEnabled(false);
    return combo;
}

QLabel* comboLabel(QWidget* page, const char* name, int textId, int y)
{
    auto* label = new QLabel(page);
    label->setObjectName(QString::fromLatin1(name));
    VbControls::setTag(label, QString::number(textId));
    label->setGeometry(40, y + 2, 108, 18);
    label->setEnabled(false);
    return label;
}

// The item the typed text names exactly (without regard to case), or -1.
int typedItem(QComboBox* combo)
{
    return combo->findText(combo->currentText().trimmed(), Qt::MatchFixedString);
}

// The selected item: the current one while the box shows its text, else none.
int selectedItem(QComboBox* combo)
{
    // Typing in an editable box can leave the current index where it was, so the index alone may
    // be stale. With "Soups" current and the text changed to "Soup", the comparison fails and the
    // result is -1.
    const int index = combo->currentIndex();
    return index >= 0 && combo->itemText(index) == combo->currentText() ? index : -1;
}

} // namespace

void frmWizard::buildOptionPages()
{
    QWidget* page = m_pages->widget(PageOptions);
    // Created first because both builders below parent their panels to it.
    m_tabs = new TabControl(page);
    m_tabs->setObjectName(QStringLiteral("tabOptions"));
    m_tabs->setGeometry(0, 0, page->width(), page->height());
    buildExportOptionControls();
    buildImportOptionControls();
}

void frmWizard::buildExportOptionControls()
{
    m_optionsRecipes = new QWidget(m_tabs);
    m_optionsRecipes->setObjectName(QStringLiteral("pbxOptionsRecipes"));
    optionTitle(m_optionsRecipes, 30106);
    // The order is the bit order: exportOptionValue shifts twCriteriaRecipeCategories by the
    // index, so swapping two entries would swap their meaning in the exported options.
    const std::array<std::pair<const char*, int>, 5> recipes{{{"chkRecipesCategories", 4085},
                                                              {"chkRecipesIngredients", 4087},
                                                              {"chkRecipesProperties", 30107},
                                                              {"chkRecipesPicture", 7007},
                                                              {"chkRecipesNutrition", 30108}}};
    for (int index = 0; index < 5; ++index) {
        m_recipeChecks[index] = optionBox<QCheckBox>(m_optionsRecipes, recipes[index].first,
                                                     recipes[index].second, 24, 36 + index * 26);
        m_recipeChecks[index]->setChecked(true);
    }

    m_optionsCalendar = new QWidget(m_tabs);
    m_optionsCalendar->setObjectName(QStringLiteral("pbxOptionsCalendar"));
    optionTitle(m_optionsCalendar, 30131)->setGeometry(12, 10, 220, 18);
    optionTitle(m_optionsCalendar, 30132)->setGeometry(250, 10, 220, 18);
    // Bits 32 to 1024: past, future, shopping, meal plans, recipes, other.
    m_calendarChecks[0] =
        optionBox<QCheckBox>(m_optionsCalendar, "chkCalendarPast", 30134, 262, 62, 200);
    m_calendarChecks[1] =
        optionBox<QCheckBox>(m_optionsCalendar, "chkCalendarFuture", 30133, 262, 36, 200);
    // These fill positions 2 to 5 of m_calendarChecks, after the two period boxes, and the
    // positions are the shifts used by exportOptionValue. The first is at height 36 and the rest
    // follow at 62, 88 and 114.
    const std::array<std::pair<const char*, int>, 4> entries{{{"chkCalendarShopping", 4092},
                                                              {"chkCalendarMealPlans", 4346},
                                                              {"chkCalendarRecipes", 4090},
                                                              {"chkCalendarOther", 30227}}};
    for (int index = 0; index < 4; ++index)
        m_calendarChecks[2 + index] = optionBox<QCheckBox>(
            m_optionsCalendar, entries[index].first, entries[index].second, 24, 36 + index * 26);
    // Starts at 1 so that past entries stay unticked. With the bits listed above, the default is
    // 64 + 128 + 256 + 512 + 1024 = 1984.
    for (int index = 1; index < 6; ++index)
        m_calendarChecks[index]->setChecked(true);

    m_optionsSuppliers = new QWidget(m_tabs);
    m_optionsSuppliers->setObjectName(QStringLiteral("pbxOptionsSuppliers"));
    optionTitle(m_optionsSuppliers, 30130);
    const std::array<std::pair<const char*, int>, 3> suppliers{{{"chkSuppliersDistributor", 11018},
                                                                {"chkSuppliersManufacturer", 11019},
                                                                {"chkSuppliersFavorite", 30035}}};
    for (int index = 0; index < 3; ++index) {
        m_supplierChecks[index] =
            optionBox<QCheckBox>(m_optionsSuppliers, suppliers[index].first,
                                 suppliers[index].second, 24, 36 + index * 26);
        m_supplierChecks[index]->setChecked(true);
    }
    for (QWidget* panel : {m_optionsRecipes, m_optionsCalendar, m_optionsSuppliers})
        panel->hide();
}

void frmWizard::buildImportOptionControls()
{
    m_importRecipes1 = new QWidget(m_tabs);
    m_importRecipes1->setObjectName(QStringLiteral("pbxImportOptionsRecipes1"));
    optionTitle(m_importRecipes1, 30236);
    const std::array<int, 3> recipeTexts{30237, 30238, 30044};
    // The gap between 60 and 142 makes room for the cookbook box at 86 and the chapter box at 114,
    // which belong to the second choice; the category box at 168 sits under the third.
    const std::array<int, 3> recipeTops{34, 60, 142};
    for (int index = 0; index < 3; ++index) {
        const QByteArray name = "optImportRecipe" + QByteArray::number(index);
        m_importRecipe[index] = optionBox<QRadioButton>(
            m_importRecipes1, name.constData(), recipeTexts[index], 24, recipeTops[index], 400);
        connect(m_importRecipe[index], &QRadioButton::clicked, this,
                [this, index] { importRecipeClicked(index); });
    }
    m_importRecipe[0]->setChecked(true);
    m_cookbookLabel = comboLabel(m_importRecipes1, "lblCookbook", 31504, 86);
    m_cookbook = optionCombo(m_importRecipes1, "cboCookbook", 86);
    m_chapterLabel = comboLabel(m_importRecipes1, "lblChapter", 9566, 114);
    m_chapter = optionCombo(m_importRecipes1, "cboChapter", 114);
    m_categoryLabel = comboLabel(m_importRecipes1, "lblCategory", 15053, 168);
    m_category = optionCombo(m_importRecipes1, "cboCategory", 168);
    // Leaving a box selects the item its text names; leaving the cookbook lists its chapters.
    connect(m_cookbook->lineEdit(), &QLineEdit::editingFinished, this, [this] { cookbookLeft(); });
    // Picking from the drop-down doesn't end the edit, so activated is connected as well to list
    // the chapters at once.
    connect(m_cookbook, &QComboBox::activated, this, [this] { cookbookLeft(); });
    connect(m_chapter->lineEdit(), &QLineEdit::editingFinished, this, [this] { chapterLeft(); });
    connect(m_category->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        if (selectedItem(m_category) < 0 && typedItem(m_category) >= 0)
            m_category->setCurrentIndex(typedItem(m_category));
    });

    m_importRecipes2 = new QWidget(m_tabs);
    m_importRecipes2->setObjectName(QStringLiteral("pbxImportOptionsRecipes2"));
    optionTitle(m_importRecipes2, 30047);
    m_recalc =
        optionBox<QCheckBox>(m_importRecipes2, "chkOptionsImportRecipesRecalc", 9237, 24, 36, 400);

    m_importIngredients = new QWidget(m_tabs);
    m_importIngredients->setObjectName(QStringLiteral("pbxImportOptionsIngredients"));
    optionTitle(m_importIngredients, 30241);
    // The order fixes the meaning: importOptionValues takes position 1 as adding the ingredient as
    // text, 2 as not importing it, and otherwise creates it, which is the default set below.
    const std::array<int, 3> ingredientTexts{30243, 30242, 30244};
    for (int index = 0; index < 3; ++index) {
        const QByteArray name = "optIngredients" + QByteArray::number(index);
        m_ingredients[index] =
            optionBox<QRadioButton>(m_importIngredients, name.constData(), ingredientTexts[index],
                                    24, 36 + index * 26, 400);
    }
    m_ingredients[0]->setChecked(true);
    for (QWidget* panel : {m_importRecipes1, m_importRecipes2, m_importIngredients})
        panel->hide();

    TW3Lib::Application* application = state().Application;
    if (application && application->Options()->PerformanceFlatCombos()) {
        for (QComboBox* combo : {m_cookbook, m_chapter, m_category}) {
            auto decoration = std::make_unique<kvcmctl1::FlatControl>();
            decoration->Attach(combo, false, false, QString(), QString());
            m_flatCombos.push_back(std::move(decoration));
        }
    }
}

// Rebuilds the tabs for the present format and data types and returns how many there are;
// formatDoubleClicked skips the options page on 0. With no preset, an XML export with recipes,
// shopping and calendar ticked gets two tabs, since shopping has no options.
int frmWizard::BuildExportOptionPages()
{
    m_tabs->Tabs()->Clear();
    const qint32 preset = state().WizardDataType;
    const bool packaged = m_exportFormat == twExportFileSFX || m_exportFormat == twExportFileXML;
    // Recipe options apply to the package and XML alone, so another format gets no recipe tab. A
    // kind without a branch adds nothing.
    auto addFor = [&](qint32 kind) {
        if (kind == twDataRecipes && packaged)
            m_tabs->Tabs()->Add(QStringLiteral("itmRecipes"), text(4090), -1, m_optionsRecipes);
        else if (kind == twDataCalendar)
            m_tabs->Tabs()->Add(QStringLiteral("itmCalendar"), text(17000), -1, m_optionsCalendar);
        else if (kind == twDataSuppliers)
            m_tabs->Tabs()->Add(QStringLiteral("itmSuppliers"), text(4094), -1, m_optionsSuppliers);
    };
    if (preset != 0) {
        addFor(preset);
    } else {
        for (int row = 1; row <= m_types->Rows(); ++row) {
            if (m_types->CellIcon(row, 1) == kOptionTick)
                addFor(m_types->CellItemData(row, 1));
        }
    }
    // Without meal plans the entries below move up; the hidden box still counts.
    const bool plans = state().Edition > 1;
    m_calendarChecks[3]->setVisible(plans);
    m_calendarChecks[4]->move(24, plans ? 88 : 62);
    m_calendarChecks[5]->move(24, plans ? 114 : 88);
    return m_tabs->Tabs()->Count();
}

int frmWizard::BuildImportOptionPages()
{
    m_tabs->Tabs()->Clear();
    // When this test fails the itmRecipes1 tab is missing, and importOptionValues takes its
    // absence as leaving duplicates out.
    if (m_importFormat != twImportFileMasterCook5xCuisine && m_importFormat <= 96) {
        m_tabs->Tabs()->Add(QStringLiteral("itmRecipes1"), text(30042), -1, m_importRecipes1);
        fillCategories();
        m_tabs->Tabs()->Add(QStringLiteral("itmRecipes2"), text(30043), -1, m_importRecipes2);
        fillCookbooks();
    }
    const bool cookbooks = state().Edition > 1;
    // Hides the cookbook choice unless the edition is above 1. The radio button may still be
    // checked, which is why importOptionsComplete and importOptionValues also test isHidden.
    for (QWidget* control : std::initializer_list<QWidget*>{m_importRecipe[1], m_cookbookLabel,
                                                            m_cookbook, m_chapterLabel, m_chapter})
        control->setVisible(cookbooks);
    m_tabs->Tabs()->Add(QStringLiteral("itmIngredients"), text(4087), -1, m_importIngredients);
    return m_tabs->Tabs()->Count();
}

void frmWizard::fillCategories()
{
    // Read from the database, so the application's shared list is never narrowed.
    const QString typed = m_category->currentText();
    // Type 11 goes with the editions above 1 both here and in duplicatesCategory, which creates
    // new categories with it, so a category made there turns up in this list.
    const QString statement =
        state().Edition > 1
            ? QStringLiteral("SELECT id, name FROM search_categories WHERE \"type\" IN (1, 11) "
                             "ORDER BY name")
            : QStringLiteral("SELECT id, name FROM search_categories WHERE \"type\" = 1 "
                             "ORDER BY name");
    m_category->clear();
    ImportDatabase::forEachRow(statement, {}, [this](const KvADO::Fields& row) {
        m_category->addItem(ImportDatabase::text(row, QStringLiteral("name")),
                            ImportDatabase::integer(row, QStringLiteral("id")));
    });
    // Filling an empty box makes the first entry current, so the index is reset before the typed
    // text is put back. The index stays at -1 even if the text names an entry; duplicatesCategory
    // finds it through typedItem.
    m_category->setCurrentIndex(-1);
    m_category->setEditText(typed);
}

void frmWizard::fillCookbooks()
{
    const QString typed = m_cookbook->currentText();
    m_cookbook->clear();
    ImportDatabase::forEachRow(
        QStringLiteral("SELECT id, name FROM search_cookbooks WHERE deleted_yn = 0 ORDER BY name"),
        {}, [this](const KvADO::Fields& row) {
            m_cookbook->addItem(ImportDatabase::text(row, QStringLiteral("name")),
                                ImportDatabase::integer(row, QStringLiteral("id")));
        });
    // The old index may point to another row after the refill, so the cookbook is found again by
    // name. Setting -1 clears the edit text, hence the text is restored for a name that isn't
    // listed.
    const int index = m_cookbook->findText(typed, Qt::MatchFixedString);
    m_cookbook->setCurrentIndex(index);
    if (index < 0)
        m_cookbook->setEditText(typed);
}

// Each box is usable only with its own choice: cookbook and chapter with 1, category with 2, and
// none with 0.
void frmWizard::importRecipeClicked(int index)
{
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_cookbookLabel, m_cookbook, m_chapterLabel, m_chapter})
        control->setEnabled(index == 1);
    m_categoryLabel->setEnabled(index == 2);
    m_category->setEnabled(index == 2);
}

// Settles the cookbook first and then reloads the chapters, because they depend on which cookbook
// is selected. A name not listed leaves the chapter list empty but keeps the text typed in both
// boxes, which duplicatesChapter uses to create them.
void frmWizard::cookbookLeft()
{
    if (selectedItem(m_cookbook) < 0) {
        const QString typed = m_cookbook->currentText();
        const int index = typedItem(m_cookbook);
        m_cookbook->setCurrentIndex(index);
        if (index < 0)
            m_cookbook->setEditText(typed);
    }
    const QString typedChapter = m_chapter->currentText();
    m_chapter->clear();
    const int selected = selectedItem(m_cookbook);
    TW3Lib::Application* application = state().Application;
    if (selected >= 0 && application) {
        // The pointer owns the cookbook, so names and identifiers are copied to the box before it
        // is deleted at the end of the block. Chapters are numbered from 1.
        std::unique_ptr<QObject> item(application->GetItem(TW3Lib::twItemType::Cookbook,
                                                           m_cookbook->itemData(selected).toInt()));
        if (auto* cookbook = qobject_cast<TW3Lib::Cookbook*>(item.get())) {
            TW3Lib::CookbookChapters* chapters = cookbook->Chapters();
            for (int position = 1; chapters && position <= chapters->Count(); ++position) {
                if (auto* chapter =
                        qobject_cast<TW3Lib::CookbookChapter*>(chapters->Item(position)))
                    m_chapter->addItem(chapter->Name(), chapter->ID());
            }
        }
    }
    m_chapter->setCurrentIndex(-1);
    m_chapter->setEditText(typedChapter);
    // Runs once the typed text is back, so a chapter of that name in the new cookbook becomes
    // selected with its own identifier instead of one from the previous cookbook.
    chapterLeft();
    if (m_chapter->isEnabled() && m_chapter->isVisible())
        m_chapter->setFocus();
}

void frmWizard::chapterLeft()
{
    if (selectedItem(m_chapter) >= 0)
        return;
    const QString typed = m_chapter->currentText();
    const int index = typedItem(m_chapter);
    m_chapter->setCurrentIndex(index);
    if (index < 0)
        m_chapter->setEditText(typed);
}

// Packs the boxes into one number, a bit per box, by shifting the first constant of each group by
// the box's position. With the past box at 32, the shopping box at position 2 gives 32 << 2 = 128.
// The boxes count whether or not their tab is shown.
qint32 frmWizard::exportOptionValue() const
{
    qint32 value = 0;
    for (int index = 0; index < 5; ++index) {
        if (m_recipeChecks[index]->isChecked())
            value |= twCriteriaRecipeCategories << index;
    }
    for (int index = 0; index < 6; ++index) {
        if (m_calendarChecks[index]->isChecked())
            value |= twCriteriaCalendarPast << index;
    }
    for (int index = 0; index < 3; ++index) {
        if (m_supplierChecks[index]->isChecked())
            value |= twCriteriaSupplierDistributor << index;
    }
    return value;
}

// Checks the text alone and creates nothing. isHidden tells of the button itself being hidden,
// unlike isVisible, which is also false while its page isn't shown, so the test works from other
// pages.
bool frmWizard::importOptionsComplete()
{
    // A chapter or category is made from the typed name; none typed makes nothing to file in.
    if (m_importRecipe[1]->isChecked() && !m_importRecipe[1]->isHidden() &&
        (m_cookbook->currentText().trimmed().isEmpty() ||
         m_chapter->currentText().trimmed().isEmpty())) {
        warn(46106, false);
        return false;
    }
    if (m_importRecipe[2]->isChecked() && m_category->currentText().trimmed().isEmpty()) {
        warn(46107, false);
        return false;
    }
    return true;
}

// Can write to the database: a typed chapter or category that isn't listed is created here, with
// its cookbook if need be. False means the place for duplicates could not be found or created, and
// ingredients is then left unset, so the caller must not use the values.
bool frmWizard::importOptionValues(qint32& criteria, qint32& action, qint32& id,
                                   qint32& ingredients)
{
    criteria = m_recalc->isChecked() ? twCriteriaRecipeRecalc : 0;
    action = twDuplicatesDontImport;
    id = 0;
    // Without the recipe tab the radio buttons are not consulted, and action stays at
    // twDuplicatesDontImport with id 0.
    if (m_tabs->Tabs()->Item(QStringLiteral("itmRecipes1"))) {
        if (m_importRecipe[1]->isChecked() && !m_importRecipe[1]->isHidden()) {
            action = twDuplicatesCookbook;
            id = duplicatesChapter();
        } else if (m_importRecipe[2]->isChecked()) {
            action = twDuplicatesCategory;
            id = duplicatesCategory();
        }
        if (action != twDuplicatesDontImport && id <= 0)
            return false;
    }
    ingredients = m_ingredients[1]->isChecked()   ? twIngredientsAddAsText
                  : m_ingredients[2]->isChecked() ? twIngredientsDontImport
                                                  : twIngredientsCreate;
    return true;
}

// Returns the chapter's identifier, or 0 on failure. An unlisted chapter is added to the selected
// cookbook, or to a new one when no cookbook is selected, and both are then stored by one Save.
qint32 frmWizard::duplicatesChapter()
{
    chapterLeft();
    const int chapterIndex = selectedItem(m_chapter);
    if (chapterIndex >= 0)
        return m_chapter->itemData(chapterIndex).toInt();
    TW3Lib::Application* application = state().Application;
    if (!application)
        return 0;
    const int cookbookIndex = selectedItem(m_cookbook);
    const bool isNew = cookbookIndex < 0;
    std::unique_ptr<QObject> item(
        isNew ? application->CreateItem(TW3Lib::twItemType::Cookbook)
              : application->GetItem(TW3Lib::twItemType::Cookbook,
                                     m_cookbook->itemData(cookbookIndex).toInt()));
    auto* cookbook = qobject_cast<TW3Lib::Cookbook*>(item.get());
    if (!cookbook)
        return 0;
    const QString cookbookName = m_cookbook->currentText().trimmed();
    const QString chapterName = m_chapter->currentText().trimmed();
    cookbook->setName(cookbookName);
    // The key serves to find the chapter again after Save, when its identifier is read.
    QString key = QStringLiteral("duplicates");
    if (!cookbook->Chapters()->Add(chapterName, nullptr, &key))
        return 0;
    cookbook->Save();
    auto* chapter = qobject_cast<TW3Lib::CookbookChapter*>(cookbook->Chapters()->Item(key));
    const qint32 id = chapter ? chapter->ID() : 0;
    if (id <= 0 || cookbook->ID() <= 0)
        return 0;
    // The new names join the boxes as current entries, so a second call returns at the first test
    // instead of creating them again.
    if (isNew) {
        m_cookbook->addItem(cookbookName, cookbook->ID());
        m_cookbook->setCurrentIndex(m_cookbook->count() - 1);
    }
    m_chapter->addItem(chapterName, id);
    m_chapter->setCurrentIndex(m_chapter->count() - 1);
    return id;
}

qint32 frmWizard::duplicatesCategory()
{
    // fillCategories leaves the index at -1, so the text is looked up as well before a new
    // category is made; "desserts" finds "Desserts".
    const int selected =
        selectedItem(m_category) >= 0 ? selectedItem(m_category) : typedItem(m_category);
    if (selected >= 0) {
        m_category->setCurrentIndex(selected);
        return m_category->itemData(selected).toInt();
    }
    TW3Lib::Application* application = state().Application;
    if (!application)
        return 0;
    std::unique_ptr<QObject> item(application->CreateItem(TW3Lib::twItemType::Category));
    auto* category = qobject_cast<TW3Lib::Category*>(item.get());
    if (!category)
        return 0;
    const QString name = m_category->currentText().trimmed();
    category->setName(name);
    category->setCategoryType(state().Edition > 1 ? 11 : 1);
    category->Save();
    if (category->ID() <= 0)
        return 0;
    m_category->addItem(name, category->ID());
    m_category->setCurrentIndex(m_category->count() - 1);
    return category->ID();
}

} // namespace ImpExp
