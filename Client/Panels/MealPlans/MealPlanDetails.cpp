/*
 * Sets up the meal plan editor and routes the user's input to the methods that act on the plan.
 * The constructor declares sections and fields, connects the controls and creates the three
 * helpers, which reach the panel through MealPlanEditing; createContent then fills in what needs
 * the library's application. A click in the task pane is looked up by item key in m_tasks, a menu
 * command goes through the entries of declareCommands, and buttons either act at once or open one
 * of the host's popups. The settings are read near the end of createContent and written back on
 * hiding and on disposal, so both ends have to agree on their text form.
 */
#include "MealPlanDetails.h"

#include "LibraryContext.h"
#include "MealPlanAdding.h"
#include "MealPlanDetailsLayout.h"
#include "MealPlanLines.h"
#include "MealPlanStrip.h"
#include "Parameters.h"
#include "TypeAheadCombo.h"
#include "basMealPlans.h"
#include "basMenu.h"
#include "basPanels.h"

#include <Application.h>
#include <CommandBar.h>
#include <CommandBarButton.h>
#include <CommandBarButtons.h>
#include <CommandBars.h>
#include <Component.h>
#include <DateBox.h>
#include <ExplorerBar.h>
#include <ExplorerBarItem.h>
#include <ExplorerBarItems.h>
#include <ExplorerBars.h>
#include <FlatButton.h>
#include <FlatControl.h>
#include <Helper.h>
#include <Hyperlink.h>
#include <LifeGuard.h>
#include <ListRows.h>
#include <MealPlan.h>
#include <MonthView.h>
#include <Options.h>
#include <Registry.h>
#include <Search.h>
#include <ShellOpen.h>
#include <Swallowed.h>
#include <Variant.h>
#include <VbControls.h>
#include <twEnums.h>
#include <vbalCommandBar.h>
#include <vbalExplorerBarCtl.h>
#include <vbalGrid.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QTimer>
#include <QUrl>

PANTRIO_COMPONENT("pnlMealPlans.MealPlanDetails", MealPlanDetails);

// The file's own helpers (a named namespace keeps them apart in a unity build).
namespace MealPlanDetailsParts {

// Used both as the object name and as the name under which loadMenus asks for the menu file, so
// changing it affects both.
const QString kControl = QStringLiteral("MealPlanDetails");
const QString kLibrary = QStringLiteral("pnlMealPlans");
constexpr int kDesignWidth = 780;
constexpr int kDesignHeight = 552;
constexpr int kGeneralHelp = 2086;
constexpr int kExtraHelp = 2085;
constexpr qint32 kLinkColour = 11886889;
constexpr qint32 kMoreText = 5022;
constexpr int kCookbookWizard = 7;
constexpr qint32 kSaveChangesQuestion = 47440;

// The plan's texts of New, Delete and Save As.
Panels::RecordEditing planEditing()
{
    Panels::RecordEditing editing;
    editing.itemType = TW3Lib::twItemType::MealPlan;
    editing.recordName = QStringLiteral("MealPlan");
    editing.newQuestion = 9296;
    editing.deleteQuestion = 9182;
    editing.deleteFailed = 9183;
    editing.deleteInUse = 9700;
    editing.saveAsQuestion = 7293;
    editing.saveAsFailed = 9186;
    return editing;
}

// The key names the item in the pane and is also what taskItemClicked looks up in m_tasks, so the
// two lists have to agree. A null tag leaves the item's tag unset.
struct PaneItem
{
    const char* key;
    qint32 textId;
    const char* tag;
};

struct PaneBar
{
    const char* key;
    qint32 titleId;
    QList<PaneItem> items;
};

// The task pane's groups and items; the export group only with the export wizard and a mail
// program, the cookbook item only with the cookbook wizard.
QList<PaneBar> paneBars(TW3Lib::Application* application)
{
    // The first item starts with the tag "Extra", the section a click leads to; sectionChanging
    // swaps its text and tag afterwards.
    QList<PaneBar> bars{{"barCommon",
                         4327,
                         {{"itmDetails", 9218, "Extra"},
                          {"itmNutrients", 2549, "Nutrients"},
                          {"itmDelete", 9156, nullptr}}},
                        {"barShow",
                         11009,
                         {{"itmIngredients", 4087, nullptr},
                          {"itmFavorites", 4340, nullptr},
                          {"itmWines", 45000, nullptr}}}};
    // Without an application the optional entries are left out. The mail program is asked about
    // only once the export wizard is known to be there.
    if (application && application->HasWizard(TW3Lib::twWizardImportExport) &&
        application->HasOutlook())
        bars.append({"barOutlook", 11007, {{"itmExport", 9243, nullptr}}});
    // Built step by step because the optional cookbook item belongs between the scheduler and the
    // shopping list.
    PaneBar other{"barOther", 4328, {{"itmScheduler", 8010, nullptr}}};
    if (application && application->HasWizard(kCookbookWizard))
        other.items.append({"itmAddCookbook", 7266, nullptr});
    other.items.append({"itmShopList", 8118, nullptr});
    other.items.append({"itmCreateMenu", 5195, nullptr});
    bars.append(other);
    bars.append({"barGoto",
                 9510,
                 {{"itmMealTypes", 9160, nullptr},
                  {"itmCourses", 9201, nullptr},
                  {"itmMealList", 9157, nullptr}}});
    return bars;
}

// The favourites are shown, but disabled, while the help pane has no favourites pane to show
// them in.
bool taskOffered(const char* key)
{
    static const QStringList favourites{"itmIngredients", "itmFavorites", "itmWines"};
    // Asked while the pane is being built, so an item keeps that answer until buildTaskPane runs
    // again.
    if (favourites.contains(QLatin1String(key)))
        return Platform::Component::canCreate(QStringLiteral("pnlCommon.Favorites"));
    return true;
}

// Gives null when there is no pane or no such bar, so callers test the result before they use it.
ExplorerBarItem* paneItem(vbalExplorerBarCtl* pane, const char* bar, const char* key)
{
    ExplorerBar* found = pane ? pane->Bars()->Item(QLatin1String(bar)) : nullptr;
    return found ? found->Items()->Item(QLatin1String(key)) : nullptr;
}

} // namespace MealPlanDetailsParts

using namespace MealPlanDetailsParts;

const QStringList& MealPlanDetails::companionPanels()
{
    static const QStringList names{
        QStringLiteral("pnlMealPlans_MealPlanDetails"), QStringLiteral("pnlCommon_Properties"),
        QStringLiteral("pnlCommon_Links"), QStringLiteral("pnlIngredients_NutrientList"),
        QStringLiteral("pnlReports_TemplatePreview")};
    return names;
}

// m_items takes the grid out of m_form, which works because m_form is declared before it in the
// class; members are initialised in declaration order, whatever the order written here.
MealPlanDetails::MealPlanDetails(QWidget* parent)
    : RecordDetails(basMealPlans::Library(), planEditing(), parent), m_form(this),
      m_items(m_form.grdItems, basMealPlans::Library())
{
    setObjectName(kControl);
    resize(kDesignWidth, kDesignHeight);
    setCompanionPanels(companionPanels());
    setQuestions({kSaveChangesQuestion, kSaveChangesQuestion});
    setSaveTexts({7523, 9185, TW3Lib::twMealPlan});
    declareSections();
    declareFields();
    connectControls();
    // MealPlanEditing is a private base, so this conversion is possible only inside the class. The
    // adding helper keeps to the lines helper it is given, so m_lines has to be created first; as
    // members are destroyed in reverse order of declaration, m_adding also goes before m_lines.
    MealPlanEditing& editing = *this;
    m_lines = std::make_unique<MealPlanLines>(editing);
    m_adding = std::make_unique<MealPlanAdding>(editing, *m_lines);
    m_strip = std::make_unique<MealPlanStrip>(editing);
    Panels::basPanels::SetNumbersOnly(m_form.txtServings, true);
    OwnParameters();
}

MealPlanDetails::~MealPlanDetails()
{
    // Called here while this class's members still exist; once the base destructor runs, a virtual
    // call no longer reaches disposeContent of this class.
    Dispose();
    m_form.grdItems->setOwnerDrawImpl(nullptr); // the drawer goes before the grid
}

std::array<qint32, 3> MealPlanDetails::defaultScheme() const
{
    return {0xA5BA9C, 0xE7EFEF, 0x5A864A};
}

// ---- Construction ----------------------------------------------------------------------------

void MealPlanDetails::declareSections()
{
    addSection(QStringLiteral("General"), m_form.pbxGeneral, kGeneralHelp, m_form.grdItems);
    addSection(QStringLiteral("Extra"), m_form.pbxExtra, kExtraHelp, m_form.txtAuthor);
}

// Three kinds of widgets share the one eventFilter: text boxes that select their text on focus,
// the category box that is checked when it loses focus, and the general section, on whose painting
// the grid's frame is drawn.
void MealPlanDetails::connectControls()
{
    for (QLineEdit* box : m_form.selectOnFocus())
        box->installEventFilter(this);
    m_form.cboCategories->installEventFilter(this);
    m_form.pbxGeneral->installEventFilter(this);
    // The change is noted on the date box itself as a dynamic property; the plan is not touched
    // here.
    connect(m_form.dbxDate, &kvcmctl1::DateBox::DateChange, this,
            [this] { m_form.dbxDate->setProperty("DataChanged", true); });
    using kvcmctl1::FlatButton;
    // With both arguments false, a stored plan raises Done and a date already taken is not passed
    // over.
    connect(m_form.cmdOK, &FlatButton::Click, this, [this] { SavePlan(false, false); });
    // The commands are brought up to date before the menu opens, so that it shows the state of the
    // line selected now.
    connect(m_form.cmdAdd, &FlatButton::Click, this, [this] {
        UpdateCommands();
        showPopup("popMealPlanAdd", m_form.cmdAdd);
    });
    connect(m_form.cmdInsert, &FlatButton::Click, this, [this] {
        UpdateCommands();
        showPopup("popMealPlanInsert", m_form.cmdInsert);
    });
    connect(m_form.cmdServings, &FlatButton::Click, this,
            [this] { showPopup("popMealPlanServings", m_form.cmdServings); });
    connect(m_form.cmdRemoveAll, &FlatButton::Click, this,
            [this] { showPopup("popMealPlanRemoveAll", m_form.cmdRemoveAll); });
    connect(m_form.cmdCalculate, &FlatButton::Click, this, &MealPlanDetails::calculateNutrients);
    connect(m_form.cmdTemplate, &FlatButton::Click, this, &MealPlanDetails::chooseTemplate);
    connect(m_form.cmdSelectCategories, &FlatButton::Click, this,
            &MealPlanDetails::selectCategories);
    // Text and tag are cleared together so that they do not drift apart. The button is disabled
    // explicitly because clear() on an already empty box raises no textChanged, and the handler
    // further down would not run.
    connect(m_form.cmdRemoveCategories, &FlatButton::Click, this, [this] {
        m_form.txtCategories->clear();
        VbControls::setTag(m_form.txtCategories, QString());
        m_form.cmdRemoveCategories->setEnabledProperty(false);
    });
    // An index that is -1 already raises no currentIndexChanged, so the button is set here as well
    // as in the handler below.
    connect(m_form.cmdRemoveCategory, &FlatButton::Click, this, [this] {
        m_form.cboCategories->setCurrentIndex(-1);
        m_form.cmdRemoveCategory->setEnabledProperty(false);
    });
    connect(m_form.cboCategories, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_form.cmdRemoveCategory->setEnabledProperty(index >= 0); });
    // Names made up of blanks count as none: "  " trims to an empty text and disables the button.
    connect(m_form.txtCategories, &QLineEdit::textChanged, this, [this](const QString& names) {
        m_form.cmdRemoveCategories->setEnabledProperty(!names.trimmed().isEmpty());
    });
    connect(m_form.txtWebsite, &QLineEdit::textChanged, this, [this](const QString& address) {
        m_form.cmdSite->setEnabledProperty(Panels::basPanels::IsURL(address));
    });
    // Only web and mail addresses are opened.
    connect(m_form.cmdSite, &FlatButton::Click, this, [this] {
        kvcmnfnc::ShellOpen::openAddress(QUrl(m_form.txtWebsite->text().trimmed()));
    });
    // clicked comes from the user and not from setChecked, so ticking the box from code does not
    // pull the focus into the days box.
    connect(m_form.chkUpdate, &QCheckBox::clicked, this, [this](bool checked) {
        if (checked)
            m_form.txtDays->setFocus();
    });
    // Also clicked rather than toggled: when LoadSettings ticks the box, calendarToggled does not
    // run, and the layout() at the end of createContent takes care of the strip.
    connect(m_form.chkCalendar, &QCheckBox::clicked, this, &MealPlanDetails::calendarToggled);
    connect(m_form.expTasks, &vbalExplorerBarCtl::ItemClick, this,
            &MealPlanDetails::taskItemClicked);
    connect(m_form.lnkTitle, &kvcmctl1::Hyperlink::Click, this, &MealPlanDetails::showTitleMenu);
    // The typed text goes into the first message; a blank line and a second, fixed text follow it.
    connect(m_form.dbxDate, &kvcmctl1::DateBox::InvalidInput, this, [this](const QString& typed) {
        services().tellText(services().text(17103, typed) + QStringLiteral("\r\n\r\n") +
                                services().text(17104),
                            Platform::MessageRequest::Icon::Information);
    });
}

// The order matters: tasks and menus come before the entries that are added to them, and the
// settings before the final layout.
void MealPlanDetails::createContent()
{
    Resource::Helper* helper = library().helper();
    helper->TranslateForm(this);
    Redraw();
    TW3Lib::Application* application = library().application();
    // Stops the setup here, because the options are read below without a further test for null.
    if (!application)
        throw std::runtime_error("the panel has no server");
    buildTaskPane();
    declareTasks();
    if (application->Options()->PerformanceFlatCombos()) {
        // The decorations are kept in m_flatCombos, which owns them until disposeContent clears
        // the list.
        for (QComboBox* combo : m_form.flatCombos()) {
            auto decoration = std::make_unique<kvcmctl1::FlatControl>();
            decoration->Attach(combo, false, false, QString(), QString());
            m_flatCombos.push_back(std::move(decoration));
        }
    }
    m_items.prepare();
    m_form.grdMeal->setRedraw(false);
    m_form.grdMeal->Clear(true);
    m_form.grdMeal->AddColumn(QStringLiteral("Plan"), helper->Translate(4345));
    m_form.grdMeal->setRedraw(true);
    fillRatingCombo();
    // The menu file has to be loaded first, since addGroupButtons looks up the two sub-menus by
    // name and adds nothing where a bar is missing.
    loadMenus();
    addGroupButtons();
    // Taken once, so that the three views cannot start from different days around midnight. Each
    // month is counted from this date and not from the view before it: from 31 January the second
    // view gets the last day of February, but the third still gets 31 March.
    const QDateTime now = QDateTime::currentDateTime();
    for (int month = 0; month < 3; ++month)
        m_form.mvwMonth[month]->setValue(now.addMonths(month));
    LoadSettings();
    layout();
}

// Clears the pane before filling it, so a second call rebuilds the groups instead of doubling
// them. Drawing is held back until the last group is in.
void MealPlanDetails::buildTaskPane()
{
    Resource::Helper* helper = library().helper();
    vbalExplorerBarCtl* pane = m_form.expTasks;
    pane->setRedraw(false);
    pane->Bars()->Clear();
    ExplorerBar* previous = nullptr;
    for (const PaneBar& spec : paneBars(library().application())) {
        const QString key = QLatin1String(spec.key);
        const QString title = helper->Translate(spec.titleId);
        // The first group has no predecessor; each later one is added with reference to the group
        // before it, which keeps the order of paneBars.
        ExplorerBar* bar =
            previous ? pane->Bars()->Add(previous, key, title) : pane->Bars()->Add(key, title);
        for (const PaneItem& itemSpec : spec.items) {
            ExplorerBarItem* item =
                bar->Items()->Add(QLatin1String(itemSpec.key), helper->Translate(itemSpec.textId),
                                  -1, QString(), ExplorerBarItem::Link, kLinkColour, true);
            if (itemSpec.tag)
                item->setTag(QLatin1String(itemSpec.tag));
            item->setEnabled(taskOffered(itemSpec.key));
        }
        previous = bar;
    }
    pane->setRedraw(true);
}

// The value of a rating is the item's data, not its caption: the captions of 0, 1 and 5 are
// translated texts, while 2 to 4 show the digit. The entry with value 0 is selected at the start.
void MealPlanDetails::fillRatingCombo()
{
    QComboBox* rating = m_form.cboRating;
    rating->clear();
    const std::pair<QString, int> entries[] = {
        {services().text(9543), 0}, {services().text(9532), 1}, {QStringLiteral("2"), 2},
        {QStringLiteral("3"), 3},   {QStringLiteral("4"), 4},   {services().text(9533), 5}};
    for (const auto& [caption, value] : entries)
        rating->addItem(caption, value);
    rating->setCurrentIndex(0);
}

void MealPlanDetails::loadMenus()
{
    const Panels::PanelServices host = services();
    Panels::basMenu::LoadMenuFile(library(), kControl, host.hostMenu(), host.hostIcons(), false);
}

// One entry per meal type and per course in the add menu's sub-menus, then "More...". A
// missing bar leaves that sub-menu without entries.
void MealPlanDetails::addGroupButtons()
{
    vbalCommandBar* menu = services().hostMenu();
    TW3Lib::Application* application = library().application();
    if (!menu || !application)
        return;
    // The prefix and the id make up a button's key: the meal type with id 12 becomes
    // "popMealTypes_12", which the prefix entry in declareCommands picks up.
    const struct
    {
        TW3Lib::Results* list;
        const char* bar;
        const char* prefix;
        const char* tag;
    } kinds[] = {{application->MealTypes(), "popMealPlanAdd_MealType", "popMealTypes_", "MealType"},
                 {application->Courses(), "popMealPlanAdd_Course", "popCourses_", "Course"}};
    for (const auto& kind : kinds) {
        // Each kind has a guard of its own, so trouble with the meal types does not keep the
        // courses from being filled.
        Platform::guardLoadStep(
            "meal type and course entries", "the sub-menu keeps what it has", [&] {
                CommandBar* bar = menu->CommandBars()->Item(QLatin1String(kind.bar));
                // "More" is added last, so finding it means that the sub-menu was filled earlier,
                // for instance by another editor on the same host menu, and the entries are not
                // added twice. The return leaves only this step; the loop goes on with the next
                // kind.
                if (!bar || bar->Buttons()->Exists(QString::fromLatin1(kind.prefix) +
                                                   QStringLiteral("More")))
                    return;
                TW3Lib::ListRows rows;
                rows.load(kind.list);
                for (int position = 0; position < rows.count(); ++position) {
                    const TW3Lib::ListRow row = rows.row(position);
                    const qint32 id = Vb::CLng(row.value(QStringLiteral("ID")));
                    CommandBarButton* button =
                        menu->Buttons()->Add(QString::fromLatin1(kind.prefix) + QString::number(id),
                                             -1, Vb::CStr(row.value(QStringLiteral("Name"))));
                    // The command handler reads the id from here and does not take it out of the
                    // key.
                    button->setItemData(id);
                    button->setTag(QLatin1String(kind.tag));
                    bar->Buttons()->Add(button);
                }
                // A button is first created in the menu's common collection and then put on the
                // bar; this one, with the caption "-", separates the entries from "More...".
                bar->Buttons()->Add(
                    menu->Buttons()->Add(QString::fromLatin1(kind.prefix) + QStringLiteral("Sep1"),
                                         -1, QStringLiteral("-"), 1));
                bar->Buttons()->Add(
                    menu->Buttons()->Add(QString::fromLatin1(kind.prefix) + QStringLiteral("More"),
                                         -1, services().text(kMoreText)));
            });
    }
}

// The settings go first, while the controls they are read from are still in use. The grid lets go
// of the plan before the record is released, so that it does not keep pointing at a plan that is
// gone.
void MealPlanDetails::disposeContent()
{
    SaveSettings();
    m_flatCombos.clear();
    m_items.setPlan(nullptr);
    releaseRecord();
}

// ---- Settings --------------------------------------------------------------------------------

void MealPlanDetails::LoadSettings()
{
    Platform::guardLoadStep("meal plan editor settings", "what was not read keeps its value", [&] {
        TW3Lib::Application* application = library().application();
        if (!application)
            return;
        m_templateFolder = application->Options()->TemplateFolder(TW3Lib::twItemType::MealPlan);
        QString warning;
        QString calendar;
        Platform::Registry::read(Platform::Registry::CurrentUser, settingsKey(),
                                 QStringLiteral("NutrientsWarning"), warning);
        Platform::Registry::read(Platform::Registry::CurrentUser, settingsKey(),
                                 QStringLiteral("ShowCalendar"), calendar);
        // The warning is on by default: a blank value gives true, "0" gives false and "-1" gives
        // true.
        m_nutrientsWarning = warning.trimmed().isEmpty() || Vb::Val(warning) != 0;
        // The calendar is off by default, and its number is rounded to a whole one before the
        // test, with halves going to the even neighbour: "1" ticks the box, while "0.5" becomes 0
        // and leaves it unticked.
        m_form.chkCalendar->setChecked(!calendar.trimmed().isEmpty() &&
                                       Vb::roundHalfEven(Vb::Val(calendar)) != 0);
        m_form.dbxDate->setFirstDayOfWeek(application->Options()->CalendarFirstDayofWeek());
        // The views take the day from the date box and not from the options, so they match what
        // the box actually holds.
        for (MonthView* view : m_form.mvwMonth)
            view->setFirstDayOfWeek(m_form.dbxDate->FirstDayOfWeek());
    });
}

// Runs on hiding and again on disposal, so it has to cope with being called twice; it writes the
// current state each time. Without an application or a settings key nothing is written.
void MealPlanDetails::SaveSettings()
{
    TW3Lib::Application* application = library().application();
    if (!application || settingsKey().isEmpty())
        return;
    // Guarded apart from the registry values, so that a failure with the folder does not cost the
    // other settings.
    Platform::guardCommand("meal plan template folder", "the folder stays as it was", [&] {
        application->Options()->setTemplateFolder(TW3Lib::twItemType::MealPlan, m_templateFolder);
    });
    Platform::guardCommand("meal plan editor settings", "the settings stay as they were", [&] {
        // "-1" stands for true here and "1" for the calendar below; LoadSettings accepts both, as
        // it tests for a number other than zero.
        Platform::Registry::write(Platform::Registry::CurrentUser, settingsKey(),
                                  QStringLiteral("NutrientsWarning"),
                                  m_nutrientsWarning ? QStringLiteral("-1") : QStringLiteral("0"));
        Platform::Registry::write(
            Platform::Registry::CurrentUser, settingsKey(), QStringLiteral("ShowCalendar"),
            m_form.chkCalendar->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    });
}

// ---- Showing, hiding and size ------------------------------------------------------------------

void MealPlanDetails::showEvent(QShowEvent* event)
{
    RecordDetails::showEvent(event);
    const Platform::LifeGuard guard(this);
    // A false answer ends the method before the signal is raised and the controls are touched, as
    // the panel may have gone away in the meantime.
    if (!guard.yield())
        return;
    emit Help(library().helpFile, kExtraHelp, nullptr, kLibrary);
    m_form.txtName->setFocus();
}

// Saving here as well as on disposal keeps the settings even while a hidden panel lives on.
void MealPlanDetails::hideEvent(QHideEvent* event)
{
    RecordDetails::hideEvent(event);
    SaveSettings();
}

// An explicit call and Qt's own resize event end in the same layout(), which works from the
// current width and height, so it does no harm when both arrive.
void MealPlanDetails::Resize()
{
    RecordDetails::Resize();
    layout();
}

void MealPlanDetails::resizeEvent(QResizeEvent* event)
{
    RecordDetails::resizeEvent(event);
    layout();
}

void MealPlanDetails::layout()
{
    MealPlanDetailsLayout::Apply(m_form, width(), height());
}

// The strip opens on this month; the months after it follow, and their plans are marked
// again (a view that changes its month forgets its marks).
void MealPlanDetails::calendarToggled()
{
    // The months are reset only when the strip is opened; unticking the box just lays the controls
    // out again.
    if (m_form.chkCalendar->isChecked()) {
        m_strip->showMonthsFrom(QDateTime::currentDateTime());
        m_strip->SearchCalendarPlans();
    }
    layout();
}

QWidget* MealPlanDetails::firstControl() const
{
    return m_form.txtName;
}

// A filter sees the event before the watched widget does. Returning false after the frame was
// drawn lets the general section go on to handle its paint event as usual.
bool MealPlanDetails::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_form.pbxGeneral && event->type() == QEvent::Paint) {
        drawGridFrame();
        return false;
    }
    // The category box is checked when the focus leaves it, and it returns early so that the text
    // selection below does not apply to it.
    if (watched == m_form.cboCategories) {
        if (event->type() == QEvent::FocusOut)
            validateCategory();
        return RecordDetails::eventFilter(watched, event);
    }
    if (event->type() == QEvent::FocusIn) {
        // After the click that gave the focus has placed the cursor.
        QPointer<QObject> box(watched);
        QTimer::singleShot(0, this, [box] {
            if (box)
                Panels::basPanels::SelectText(box);
        });
    }
    return RecordDetails::eventFilter(watched, event);
}

// ---- Sections and the task pane ----------------------------------------------------------------

void MealPlanDetails::ShowSection(const QString& section)
{
    showSection(section);
    // A hidden panel gets its focus from showEvent, so it is set here only when the panel is
    // already visible.
    if (isVisible())
        m_form.txtName->setFocus();
}

// Turns the details item into a switch between the two sections. While "General" is shown, the
// item has text 9218 and the tag "Extra"; a click passes that tag to ShowSection, and on the
// change to "Extra" the item gets text 9219 and the tag "General".
void MealPlanDetails::sectionChanging(const QString& section)
{
    const bool general = section == QLatin1String("General");
    if (ExplorerBarItem* details = paneItem(m_form.expTasks, "barCommon", "itmDetails")) {
        details->setText(services().text(general ? 9218 : 9219));
        details->setTag(general ? QStringLiteral("Extra") : QStringLiteral("General"));
    }
    if (ExplorerBarItem* nutrients = paneItem(m_form.expTasks, "barCommon", "itmNutrients")) {
        nutrients->setText(services().text(2549));
        nutrients->setTag(QStringLiteral("Nutrients"));
    }
}

// Fills m_tasks with one action per item key of paneBars. An item added there needs an entry here
// too, otherwise a click on it plays the sound and does nothing more.
void MealPlanDetails::declareTasks()
{
    // The helpers below are gone when this method returns, so the actions they build capture their
    // values by copy.
    const auto favourites = [this](int kind) {
        return [this, kind](ExplorerBarItem&) {
            emit Help(QStringLiteral("Favorites"), kind, nullptr, QString());
        };
    };
    // The pointer is captured and not the text, so it has to be a string literal or something else
    // that outlives the map.
    const auto goTo = [this](const char* task) {
        return [this, task](ExplorerBarItem&) { emit Task(QLatin1String(task), nullptr); };
    };
    const auto plain = [](std::function<void()> action) {
        return [action](ExplorerBarItem&) { action(); };
    };
    m_tasks = {
        {QStringLiteral("itmDetails"), [this](ExplorerBarItem& item) { ShowSection(item.Tag()); }},
        {QStringLiteral("itmNutrients"), plain([this] { ShowNutrients(false); })},
        {QStringLiteral("itmDelete"), plain([this] { DeleteRecord(); })},
        {QStringLiteral("itmIngredients"), favourites(TW3Lib::twIngredient)},
        {QStringLiteral("itmFavorites"), favourites(TW3Lib::twRecipe)},
        {QStringLiteral("itmWines"), favourites(TW3Lib::twWine)},
        {QStringLiteral("itmExport"), plain([this] { ExportPlan(); })},
        {QStringLiteral("itmScheduler"), plain([this] { EditSchedule(); })},
        {QStringLiteral("itmAddCookbook"), plain([this] { AddPlanToCookbook(); })},
        {QStringLiteral("itmShopList"), plain([this] { CreateShoppingListFromPlan(); })},
        {QStringLiteral("itmCreateMenu"), plain([this] { CreateMenuFromPlan(); })},
        {QStringLiteral("itmMealTypes"), goTo("TaskMealTypeList")},
        {QStringLiteral("itmCourses"), goTo("TaskCourseList")},
        {QStringLiteral("itmMealList"), goTo("TaskMealPlanList")},
    };
}

void MealPlanDetails::taskItemClicked(ExplorerBarItem* item)
{
    if (!item)
        return;
    // The guard surrounds the sound and the action together, whichever task was clicked.
    Platform::guardCommand("meal plan task", "the panel stays as it was", [&] {
        if (TW3Lib::Application* application = library().application())
            application->PlaySound(TW3Lib::twSoundClickTask);
        const auto task = m_tasks.constFind(item->Key());
        if (task != m_tasks.constEnd())
            (*task)(*item);
    });
}

// ---- Commands of the host's menus ---------------------------------------------------------------

void MealPlanDetails::ButtonClick(CommandBarButton* button)
{
    // Adds the menu sound for the panel; the command itself is left to the base class.
    if (!button)
        return;
    if (TW3Lib::Application* application = library().application())
        application->PlaySound(TW3Lib::twSoundClickMenu);
    RecordDetails::ButtonClick(button);
}

void MealPlanDetails::declareCommands(Panels::ListCommands& commands)
{
    commands.add(QStringLiteral("popMealPlanTitle_List"),
                 [this] { emit Task(QStringLiteral("TaskMealPlanList"), nullptr); });
    commands.add(QStringLiteral("popMealPlanTitle_SaveAs"), [this] { SaveRecordAs(); });
    commands.add(QStringLiteral("popMealPlanTitle_Add"), [this] { NewRecord(); });
    commands.add(QStringLiteral("popMealPlanTitle_Delete"), [this] { DeleteRecord(); });
    // The meal types and courses of the add menu carry their ids; "More..." asks for others.
    commands.add(QStringLiteral("popMealTypes_More"), [this] { SelectMoreGroups(true); });
    commands.add(QStringLiteral("popCourses_More"), [this] { SelectMoreGroups(false); });
    // "popMealTypes_More" begins with this prefix as well, but it has an entry of its own above
    // and is given no id. The same holds for the courses.
    commands.addPrefix(QStringLiteral("popMealTypes_"), [this](CommandBarButton& button) {
        // The final true marks the group as the last of its batch, as a click on the menu adds
        // just one.
        addGroup(true, button.ItemData(), true);
    });
    commands.addPrefix(QStringLiteral("popCourses_"), [this](CommandBarButton& button) {
        addGroup(false, button.ItemData(), true);
    });
    commands.add(QStringLiteral("popMealPlanItem_Details"), [this] { OpenItemDetails(); });
    commands.add(QStringLiteral("popMealPlanItem_Ingredients"), [this] { ViewItemIngredients(); });
    // The helpers enter their own commands into the same list, so both have to exist by the time
    // the commands are declared.
    m_lines->declareCommands(commands);
    m_adding->declareCommands(commands);
}

// ---- Favourites from the favourites pane ------------------------------------------------------

void MealPlanDetails::FavoritesAddStarted(int itemType, bool* cancel)
{
    m_adding->FavoritesAddStarted(itemType, cancel);
}

void MealPlanDetails::FavoritesItemAdded(int itemType, qint32 itemId)
{
    m_adding->FavoritesItemAdded(itemType, itemId);
}

void MealPlanDetails::FavoritesAddEnded(int itemType)
{
    m_adding->FavoritesAddEnded(itemType);
}

// The menu opens at the button's lower left corner: a button at 10, 200 with a height of 24 gives
// 10, 224. A widget's x and y count from its parent, so the button has to lie directly in the
// general section.
void MealPlanDetails::showPopup(const char* bar, kvcmctl1::FlatButton* below)
{
    Panels::basMenu::ShowPopupAt(m_form.pbxGeneral, services().hostMenu(), below->x(),
                                 below->y() + below->height(), QLatin1String(bar));
}

void MealPlanDetails::showTitleMenu()
{
    // Delete depends on isStored(), so for a plan that was never saved it is passed as false.
    popUpTitleMenu(QStringLiteral("popMealPlanTitle"), m_form.lnkTitle, {{"Delete", isStored()}});
}
