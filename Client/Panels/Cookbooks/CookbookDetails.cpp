/*
 * Runs the editor of one cookbook, with named fields on one section and a chapter tree beside an
 * item grid on the other. Refresh binds a given cookbook or a new one, fills the fields first,
 * then the tree, then the grid, and clears the change mark last. After that a chosen chapter
 * arrives in chapterChosen, which refills the grid and lets EnableCommands work out which buttons
 * and menu entries apply. Signals and questions can end in the panel being destroyed, so code that
 * goes on after them asks a LifeGuard first.
 */
#include "CookbookDetails.h"

#include "CookbookChapterTree.h"
#include "CookbookItemList.h"
#include "basCookbooks.h"

#include <Application.h>
#include <CommandBarButton.h>
#include <CommandBarButtons.h>
#include <Component.h>
#include <Cookbook.h>
#include <DateBox.h>
#include <ExplorerBarItem.h>
#include <FlatButton.h>
#include <Helper.h>
#include <Hyperlink.h>
#include <LibraryContext.h>
#include <LifeGuard.h>
#include <Options.h>
#include <Parameters.h>
#include <Registry.h>
#include <Swallowed.h>
#include <Variant.h>
#include <VbControls.h>
#include <basMenu.h>
#include <basPanels.h>
#include <twEnums.h>
#include <vbalCommandBar.h>
#include <vbalExplorerBarCtl.h>
#include <vbalGrid.h>

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <functional>

PANTRIO_COMPONENT("pnlCookbooks.CookbookDetails", CookbookDetails);

using TW3Lib::Cookbook;

namespace {

// Names the widget itself and is also the name under which createContent loads the menu file.
const QString kCookbookDetailsName = QStringLiteral("CookbookDetails");
const QString kCookbooksLibraryName = QStringLiteral("pnlCookbooks");
constexpr qint32 kGeneralHelp = 2061;
constexpr qint32 kChaptersHelp = 2062;

// Gathers the message ids and the record name that the shared record editing needs to ask about
// and report on a cookbook; the constructor hands the result to the base.
Panels::RecordEditing cookbookEditing()
{
    Panels::RecordEditing editing;
    editing.itemType = TW3Lib::twItemType::Cookbook;
    editing.recordName = QStringLiteral("Cookbook");
    editing.newQuestion = 9567;
    editing.deleteQuestion = 9530;
    editing.deleteFailed = 9531;
    editing.saveAsQuestion = 7293;
    editing.saveAsFailed = 9529;
    return editing;
}

} // namespace

// The tree and the item list take widgets out of m_form, so the form has to be built before them.
// The fields are declared and the controls connected here, while columns, menus and ratings wait
// for createContent, which needs the resource helper.
CookbookDetails::CookbookDetails(QWidget* parent)
    : RecordDetails(basCookbooks::Library(), cookbookEditing(), parent), m_form(this),
      m_tree(new CookbookChapterTree(*this, m_form.tvwChapters)),
      m_items(new CookbookItemList(*this, m_form.grdItems, m_form.lnkView))
{
    setObjectName(kCookbookDetailsName);
    resize(741, 595);
    setUnansweredFormsCancel(true);
    setQuestions({7103, 7103});
    setCommandSound(TW3Lib::twSoundClickMenu);
    setSaveTexts({7523, 9565, 65});
    // The print preview shows the cookbook; the edits stay while it does.
    setCompanionPanels({QStringLiteral("pnlCookbooks_CookbookDetails"),
                        QStringLiteral("pnlReports_TemplatePreview")});
    // Each section ties a tag to its page, its help topic and one control on it. The tags must
    // stay the same strings that ShowSection accepts and that the task pane item carries.
    addSection(QStringLiteral("Chapters"), m_form.pbxChapters, kChaptersHelp, m_form.tvwChapters);
    addSection(QStringLiteral("General"), m_form.pbxDetails, kGeneralHelp, m_form.txtPublisher);
    declareFields();
    connectControls();
    // The result is not used here; returnedIds and the dialog commands fetch the same bag again
    // when they need it.
    OwnParameters();
}

// Dispose is called here and not left to a base destructor, because virtual calls made from there
// no longer reach the overrides of this class, such as disposeContent.
CookbookDetails::~CookbookDetails()
{
    Dispose();
}

// Null both when no record is bound and when the bound one is not a Cookbook, so callers test the
// result before using it.
Cookbook* CookbookDetails::cookbook() const
{
    return qobject_cast<Cookbook*>(record());
}

// ---- Construction ----------------------------------------------------------------------------

void CookbookDetails::declareFields()
{
    // Each entry pairs a control with the getter that fills it and the setter that takes its value
    // back. A field missing here would be neither shown by m_fields.fill nor written back through
    // m_fields.
    CookbookDetailsForm& f = m_form;
    declareNameField(m_fields, f.txtName, m_form.chrome.lnkTitle);
    m_fields.text(f.txtPublisher, &Cookbook::Publisher, &Cookbook::setPublisher);
    // The date box has no ready-made pairing here, so two functions do the work: the first shows
    // the date, the second reads it.
    m_fields.add(
        f.dbxPublished,
        [this](Cookbook& record) { m_form.dbxPublished->setValue(record.DatePublished()); },
        [this](Cookbook& record) {
            const QVariant shown = m_form.dbxPublished->Value();
            // An empty box is stored as an invalid QVariant, so that clearing the date removes it
            // from the record.
            record.setDatePublished(Vb::isEmpty(shown) ? QVariant() : shown);
        });
    m_fields.text(f.txtISBN, &Cookbook::ISBN, &Cookbook::setISBN);
    m_fields.text(f.txtAuthor, &Cookbook::Author, &Cookbook::setAuthor);
    m_fields.text(f.txtSource, &Cookbook::Source, &Cookbook::setSource);
    m_fields.text(f.txtSite, &Cookbook::WebSite, &Cookbook::setWebSite);
    m_fields.text(f.txtPicture, &Cookbook::Picture, &Cookbook::setPicture);
    m_fields.text(f.txtTemplate, &Cookbook::Template, &Cookbook::setTemplate);
    m_fields.entry(f.cboRating, &Cookbook::Rating, &Cookbook::setRating);
    m_fields.notes(f.txtNotes, &Cookbook::Notes, &Cookbook::setNotes);
    m_fields.flag(f.chkFavorite, &Cookbook::IsFavorite, &Cookbook::setIsFavorite);
}

void CookbookDetails::connectControls()
{
    selectTextOnFocus(m_form.selectOnFocus());
    // Lets eventFilter see the tree's key presses before the tree handles them.
    m_form.tvwChapters->installEventFilter(this);
    // Done saves with stay off, which makes a successful save raise Done as well.
    connect(m_form.cmdOK, &kvcmctl1::FlatButton::Click, this, [this] { SaveCookbook(false); });
    connect(m_form.chrome.expTasks, &vbalExplorerBarCtl::ItemClick, this,
            &CookbookDetails::taskItemClicked);
    connect(m_form.chrome.lnkTitle, &kvcmctl1::Hyperlink::Click, this,
            &CookbookDetails::showTitleMenu);
    connect(m_form.cmdTemplate, &kvcmctl1::FlatButton::Click, this,
            &CookbookDetails::chooseTemplate);
    connect(m_form.cmdPicture, &kvcmctl1::FlatButton::Click, this, &CookbookDetails::choosePicture);
    connectWebSite(m_form.txtSite, m_form.cmdSite);
    // The tree's root follows the name while it is typed: "  Soups " shows as "Soups", and a name
    // of blanks alone shows text 9514. Before the tree is first filled there is no root, hence the
    // test.
    connect(m_form.txtName, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (QTreeWidgetItem* root = m_form.tvwChapters->topLevelItem(0))
            root->setText(0, text.trimmed().isEmpty() ? services().text(9514) : text.trimmed());
    });
    // The bar names must match those in the loaded menu file, and the entries below them are
    // looked up by the same names in EnableCommands and declareCommands.
    const QList<QPair<kvcmctl1::FlatButton*, QString>> menus{
        {m_form.cmdAdd, QStringLiteral("popCookbookAdd")},
        {m_form.cmdInsert, QStringLiteral("popCookbookInsert")},
        {m_form.cmdSort, QStringLiteral("popCookbookItemSort")},
        {m_form.cmdRemove, QStringLiteral("popCookbookRemove")},
        {m_form.cmdRemoveAll, QStringLiteral("popCookbookRemoveAll")}};
    // The names of a structured binding cannot be captured directly in C++17, so each lambda
    // copies them into captures of its own. The copies also outlive the local list.
    for (const auto& [button, bar] : menus)
        connect(button, &kvcmctl1::FlatButton::Click, this,
                [this, button = button, bar = bar] { showButtonMenu(button, bar); });
    connect(m_form.cmdEdit, &kvcmctl1::FlatButton::Click, this,
            [this] { m_tree->AddEditChapter(1); });
    connect(m_form.cmdMoveUp, &kvcmctl1::FlatButton::Click, this,
            [this] { m_items->MoveGridRow(-1); });
    connect(m_form.cmdMoveDown, &kvcmctl1::FlatButton::Click, this,
            [this] { m_items->MoveGridRow(1); });
}

// Builds what depends on the library's resource helper, so a missing helper stops the work before
// anything is half made. The order of the ratings matters too, since other code picks them by
// position.
void CookbookDetails::createContent()
{
    Resource::Helper* helper = library().ensureHelper();
    if (!helper)
        throw std::runtime_error("the cookbook panel has no resource helper");
    helper->TranslateForm(this);
    Redraw();
    buildTaskPane();
    m_items->addColumns(helper);
    m_form.cboRating->clear();
    // Every entry carries its rating as data and sits at the index of the same number, from 0 to
    // 5. That is why startNewCookbook can choose rating 0 with setCurrentIndex(0). A new entry put
    // in between would break this match.
    m_form.cboRating->addItem(helper->Translate(9543), 0);
    m_form.cboRating->addItem(helper->Translate(9532), 1);
    for (int rating = 2; rating <= 4; ++rating)
        m_form.cboRating->addItem(QString::number(rating), rating);
    m_form.cboRating->addItem(helper->Translate(9533), 5);
    const Panels::PanelServices host = services();
    Panels::basMenu::LoadMenuFile(library(), kCookbookDetailsName, host.hostMenu(),
                                  host.hostIcons(), false);
    readTemplateFolder();
    // The folder read here is where choosePicture opens its dialog; disposeContent writes it back
    // under the same key and value name.
    Platform::Registry::read(Platform::Registry::CurrentUser,
                             appKey() + QStringLiteral("\\Options"),
                             QStringLiteral("PictureFolder"), m_pictureFolder);
    m_form.arrange(width(), height());
}

// The tag of "itmDetails" is the section a click leads to, not the one on show. It starts as
// "General" because Refresh opens the editor on "Chapters".
void CookbookDetails::buildTaskPane()
{
    m_form.chrome.fillTaskPane(
        library().helper(),
        {{"itmDetails", 9219, "General"}, {"itmShopList", 8118}, {"itmDelete", 9526}},
        {{"itmCookbookList", 9542}});
}

// Keeps the two folders chosen during the session and lets go of the record last.
void CookbookDetails::disposeContent()
{
    keepTemplateFolder("keeping the cookbook template folder");
    Platform::guardCommand("keeping the cookbook picture folder", "the folder is not kept", [&] {
        // Without an application key the path would shrink to "\Options" alone, so nothing is
        // written then.
        if (!appKey().isEmpty())
            Platform::Registry::write(Platform::Registry::CurrentUser,
                                      appKey() + QStringLiteral("\\Options"),
                                      QStringLiteral("PictureFolder"), m_pictureFolder);
    });
    releaseRecord();
}

// ---- Showing a cookbook ------------------------------------------------------------------------

void CookbookDetails::Refresh(Parameters* parameters)
{
    // The steps have a fixed order: the record is bound before results are taken, and the grid is
    // filled before a view is applied to it. The change marks are reset at the end, so that
    // filling the controls does not count as an edit.
    keepControls();
    const Platform::LifeGuard guard(this);
    showStep("list tool",
             [this] { emit Tool(kCookbooksLibraryName + QStringLiteral(".CookbookList")); });
    // Whoever receives Tool may replace this panel, and no member may be touched after that.
    if (!guard.alive())
        return;
    // A refresh from the host replaces what is shown without asking.
    if (record() && hasChanged())
        qInfo("the cookbook editor shows another cookbook; unsaved edits are dropped");
    // Null parameters, or a record of another type, fail the cast and lead to a new cookbook.
    if (auto* given = qobject_cast<Cookbook*>(givenRecord(parameters))) {
        showStep("the cookbook", [&] {
            bindGiven(given);
            showCookbook(*given);
        });
    } else {
        showStep("a new cookbook", [this] { startNewCookbook(); });
    }
    showStep("list results", [&] { takeResults(parameters); });
    showStep("item view", [this] { m_items->ApplyItemView(CookbookItemList::AllItems); });
    // Skipped when the section is already on show, which spares a needless switch.
    if (section() != QLatin1String("Chapters"))
        ShowSection(QStringLiteral("Chapters"));
    m_form.txtName->setFocus();
    EnableCommands();
    Panels::basPanels::ResetDataChanged(VbControls::controls(this));
    resetChanged();
    emit Stat(QString(), -1);
}

// The tree is filled after the fields, so its root is built for the cookbook already shown. The
// grid is emptied because its rows belong to a chapter of the cookbook shown before.
void CookbookDetails::showCookbook(Cookbook& shown)
{
    m_fields.fill(shown);
    m_tree->fill();
    m_items->clear();
}

void CookbookDetails::startNewCookbook()
{
    // Binding comes first because cookbook() answers the bound record, and the standard template
    // is read from it.
    bindNewRecord();
    // The template the first save gives the book shows from the start, so that a new book
    // prints with it.
    if (cookbook())
        m_form.txtTemplate->setText(cookbook()->StandardTemplate());
    // This path does not run m_fields.fill, so the date, the title and the rating are set by hand
    // to leave nothing of the last cookbook behind.
    m_form.dbxPublished->setValue(Vb::empty());
    m_form.chrome.lnkTitle->setText(services().text(9512));
    m_form.cboRating->setCurrentIndex(0);
    m_tree->fill();
    m_items->clear();
}

// Choosing the same chapter again leaves the grid's rows as they are, while the commands are
// worked out anew in either case.
void CookbookDetails::chapterChosen(TW3Lib::CookbookChapter* chapter)
{
    // No chapter always empties the grid: a removed chapter leaves none to compare with.
    if (!chapter || chapter != m_items->chapter())
        m_items->fill(chapter);
    EnableCommands();
}

// ---- Sections and the task pane -------------------------------------------------------------

void CookbookDetails::ShowSection(const QString& tag)
{
    if (tag == QLatin1String("General") || tag == QLatin1String("Chapters"))
        showSection(tag);
}

// Turns the task pane item into a switch: while "General" shows, its tag becomes "Chapters", and
// the other way round. taskItemClicked passes that tag to ShowSection.
void CookbookDetails::sectionChanging(const QString& shown)
{
    ExplorerBarItem* item = m_form.chrome.taskItem("barCommon", "itmDetails");
    if (!item)
        return;
    const bool general = shown == QLatin1String("General");
    item->setText(services().text(general ? 9525 : 9219));
    item->setTag(general ? QStringLiteral("Chapters") : QStringLiteral("General"));
}

void CookbookDetails::taskItemClicked(ExplorerBarItem* item)
{
    runTaskItem(
        "cookbook task", item,
        {{"itmDetails", [this](ExplorerBarItem& clicked) { ShowSection(clicked.Tag()); }},
         {"itmShopList", [this](auto&) { CreateCookbookShoppingList(); }},
         {"itmDelete", [this](auto&) { DeleteRecord(); }},
         {"itmCookbookList", [this](auto&) { leaveFor(QStringLiteral("TaskCookbookList")); }}});
}

void CookbookDetails::leaveFor(const QString& task, Parameters* bag)
{
    // With unsaved changes the offer to save comes first, and the panel stays if it is not
    // accepted. The guard is asked after the offer, since the panel may be gone by the time the
    // question closes.
    const Platform::LifeGuard guard(this);
    if (hasChanged() && (!offerSave(7103) || !guard.alive()))
        return;
    emit Task(task, bag);
}

// Works out every button and menu entry afresh from the record, the chapter and the chosen row, so
// it can be called at any time and in any order. Call it after whatever changes one of these.
void CookbookDetails::EnableCommands()
{
    // A cookbook not stored yet has no positive ID and cannot be deleted.
    const bool stored = cookbook() && cookbook()->ID() > 0;
    if (ExplorerBarItem* remove = m_form.chrome.taskItem("barCommon", "itmDelete"))
        remove->setEnabled(stored);
    const bool inChapter = m_items->chapter() != nullptr;
    const bool chosenRow = m_form.grdItems->SelectedRow() > 0;
    const int rows = m_form.grdItems->Rows();
    const int shown = m_items->visibleRows();
    m_form.cmdAdd->setEnabledProperty(cookbook() != nullptr);
    m_form.cmdInsert->setEnabledProperty(inChapter && chosenRow && rows > 0);
    m_form.cmdEdit->setEnabledProperty(inChapter);
    m_form.cmdSort->setEnabledProperty(inChapter && rows > 1);
    // Rows count from 1. With three rows, row 1 can only move down, row 3 only up and row 2 both
    // ways; a single row can do neither.
    m_form.cmdMoveUp->setEnabledProperty(chosenRow && m_form.grdItems->SelectedRow() > 1);
    m_form.cmdMoveDown->setEnabledProperty(chosenRow && m_form.grdItems->SelectedRow() < rows);
    m_form.cmdRemove->setEnabledProperty(inChapter);
    // Stays on for an empty grid as long as there are chapters, because its menu also removes
    // those.
    m_form.cmdRemoveAll->setEnabledProperty(m_tree->hasChapters() || shown > 0);
    // The buttons are already set at this point, so a host without a menu loses only the menu
    // entries.
    vbalCommandBar* menu = services().hostMenu();
    if (!menu)
        return;
    const auto enable = [menu](const char* key, bool on) {
        // Keys the loaded menu does not contain are passed over.
        if (CommandBarButton* entry = menu->Buttons()->Item(QLatin1String(key)))
            entry->setEnabled(on);
    };
    for (const char* key :
         {"popCookbookAdd_Favorite", "popCookbookAdd_Other", "popCookbookAdd_MealPlan",
          "popCookbookAdd_FavoriteWine", "popCookbookAdd_OtherWine", "popCookbookAdd_Header",
          "popCookbookAdd_Text"})
        enable(key, inChapter);
    enable("popCookbookRemove_Item", chosenRow);
    enable("popCookbookRemove_Chapter", inChapter);
    enable("popCookbookRemoveAll_Item", shown > 0);
    enable("popCookbookRemoveAll_Recipe", m_items->visibleRows(CookbookItemList::Recipes) > 0);
    enable("popCookbookRemoveAll_MealPlan", m_items->visibleRows(CookbookItemList::MealPlans) > 0);
    enable("popCookbookRemoveAll_Wine", m_items->visibleRows(CookbookItemList::Wines) > 0);
    enable("popCookbookRemoveAll_Chapter", m_tree->hasChapters());
    enable("popCookbookItem_Details", chosenRow);
    enable("popCookbookItem_Edit", chosenRow);
    enable("popCookbookItem_Remove", chosenRow);
    enable("popCookbookChapter_Edit", inChapter);
    enable("popCookbookChapter_Remove", inChapter);
}

void CookbookDetails::showTitleMenu()
{
    popUpTitleMenu(QStringLiteral("popCookbookTitle"), m_form.chrome.lnkTitle,
                   {{"Delete", isStored()}});
}

void CookbookDetails::showButtonMenu(kvcmctl1::FlatButton* button, const QString& bar)
{
    Platform::guardCommand("cookbook button menu", "the menu does not show", [&] {
        // The entries may be out of date since the last choice, so they are worked out just before
        // the menu shows.
        EnableCommands();
        Panels::basMenu::ShowPopupAt(button, services().hostMenu(), 0, button->height(), bar);
    });
}

void CookbookDetails::declareCommands(Panels::ListCommands& commands)
{
    commands.add(QStringLiteral("popCookbookTitle_List"),
                 [this] { leaveFor(QStringLiteral("TaskCookbookList")); });
    declareTitleCommands(commands, QStringLiteral("popCookbookTitle"));
    // Declares the same commands twice, once for each menu. The first round gives
    // "popCookbookAdd_Header" with insert off, the second "popCookbookInsert_Header" with insert
    // on, so both menus share one handler.
    for (const bool insert : {false, true}) {
        const QString menu =
            insert ? QStringLiteral("popCookbookInsert_") : QStringLiteral("popCookbookAdd_");
        commands.add(menu + QStringLiteral("Favorite"),
                     [this, insert] { addFavouriteRecipes(insert); });
        commands.add(menu + QStringLiteral("Other"), [this, insert] { addFoundRecipes(insert); });
        commands.add(menu + QStringLiteral("MealPlan"), [this, insert] { addMealPlans(insert); });
        commands.add(menu + QStringLiteral("FavoriteWine"),
                     [this, insert] { addFavouriteWines(insert); });
        commands.add(menu + QStringLiteral("Header"),
                     [this, insert] { addTextLine(true, insert); });
        commands.add(menu + QStringLiteral("Text"), [this, insert] { addTextLine(false, insert); });
    }
    m_tree->declareCommands(commands);
    m_items->declareCommands(commands);
}

// ---- Showing, keys and size ------------------------------------------------------------------

void CookbookDetails::showEvent(QShowEvent* event)
{
    DetailsPanel::showEvent(event);
    settleShown(kChaptersHelp, kCookbooksLibraryName, {});
}

QWidget* CookbookDetails::firstControl() const
{
    return m_form.txtName;
}

bool CookbookDetails::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_form.tvwChapters && event->type() == QEvent::KeyPress) {
        // Escape while renaming a chapter ends the rename, not the editor.
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F2) {
            QTreeWidgetItem* node = m_form.tvwChapters->currentItem();
            // Only chapters have a parent. The root shows the cookbook's name, which is edited in
            // the name box, so F2 does nothing there.
            if (node && node->parent())
                m_form.tvwChapters->editItem(node);
            // The key counts as handled even when no rename starts, so the tree does not act on it
            // a second time.
            return true;
        }
    }
    return RecordDetails::eventFilter(watched, event);
}

void CookbookDetails::arrangeForSize()
{
    m_form.arrange(width(), height());
}
