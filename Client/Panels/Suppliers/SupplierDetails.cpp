/*
 * Builds and runs the supplier editor's form: its pages, task pane, grids and the table that ties
 * controls to supplier properties. The constructor declares pages, fields and connections;
 * createContent later adds translated captions, columns and menus. Refresh then binds the supplier
 * it is given or starts a new one and fills the controls through m_fields and the two grids
 * through m_lines. Page changes pass from a task item's tag through ShowSection to
 * sectionChanging, which rewrites the tags for the next click. EnableCommands reads the grid
 * selections and sets buttons and menu entries to match.
 */
#include "SupplierDetails.h"

#include "SupplierLines.h"
#include "basSuppliers.h"

#include <Application.h>
#include <Category.h>
#include <CommandBarButton.h>
#include <CommandBarButtons.h>
#include <Component.h>
#include <ExplorerBarItem.h>
#include <FlatButton.h>
#include <Helper.h>
#include <Hyperlink.h>
#include <LibraryContext.h>
#include <LifeGuard.h>
#include <Parameters.h>
#include <Supplier.h>
#include <Swallowed.h>
#include <TypeAheadCombo.h>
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
#include <QHash>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <functional>

PANTRIO_COMPONENT("pnlSuppliers.SupplierDetails", SupplierDetails);

using TW3Lib::Supplier;

namespace {

const QString kSupplierDetailsName = QStringLiteral("SupplierDetails");
const QString kSuppliersLibraryName = QStringLiteral("pnlSuppliers");
constexpr qint32 kSupplierCategories = 6;
// General and Vintner share this help number; the two grid pages have their own.
constexpr qint32 kGeneralHelp = 1065;
constexpr qint32 kIngredientsHelp = 1066;
constexpr qint32 kAislesHelp = 1070;

// Settings the RecordDetails base receives at construction, so that its shared new, delete and
// save-as steps work on suppliers.
Panels::RecordEditing supplierEditing()
{
    Panels::RecordEditing editing;
    editing.itemType = TW3Lib::twItemType::Supplier;
    editing.recordName = QStringLiteral("Supplier");
    editing.newQuestion = 11091;
    editing.deleteQuestion = 11010;
    editing.deleteFailed = 11012;
    editing.saveAsQuestion = 7293;
    editing.saveAsFailed = 11089;
    return editing;
}

// What a page's task item does: the page it shows, the clicked item's next text and tag, and
// the items put back to what they offer at first.
struct PageSwitch
{
    const char* page;
    qint32 clickedText; // 0 leaves the clicked item as it is
    // Null goes with a clickedText of 0: sectionChanging reads the tag only when the text number
    // is not 0.
    const char* clickedTag;
    bool resetDetails;
    bool resetAisles;
};

// Keyed by the page being shown, not by the item clicked. Showing General gives itmDetails the
// text 11071 and the tag Ingredients; showing Ingredients gives it 11076 and General. That one
// item therefore switches back and forth between the two pages.
const QHash<QString, PageSwitch>& pageSwitches()
{
    static const QHash<QString, PageSwitch> switches{
        {QStringLiteral("General"), {"General", 11071, "Ingredients", false, true}},
        {QStringLiteral("Ingredients"), {"Ingredients", 11076, "General", false, true}},
        {QStringLiteral("Aisles"), {"Aisles", 11071, "Ingredients", true, false}},
        {QStringLiteral("Vintner"), {"Vintner", 0, nullptr, true, true}}};
    return switches;
}

} // namespace

// The class declares m_form before m_lines, so the two grids exist when SupplierLines takes them.
// Swapping those members would pass pointers that are not set yet.
SupplierDetails::SupplierDetails(QWidget* parent)
    : RecordDetails(basSuppliers::Library(), supplierEditing(), parent), m_form(this),
      m_lines(new SupplierLines(*this, {m_form.grdIngredients, m_form.grdAisles}))
{
    setObjectName(kSupplierDetailsName);
    resize(741, 595);
    setUnansweredFormsCancel(true);
    setQuestions({7103, 7103});
    setCommandSound(TW3Lib::twSoundClickMenu);
    setSaveTexts({7523, 11090, 21});
    setCompanionPanels({QStringLiteral("pnlSuppliers_SupplierDetails"),
                        QStringLiteral("pnlReports_TemplatePreview")});
    addSection(QStringLiteral("Ingredients"), m_form.pbxIngredients, kIngredientsHelp,
               m_form.grdIngredients);
    addSection(QStringLiteral("Aisles"), m_form.pbxAisles, kAislesHelp, m_form.grdAisles);
    addSection(QStringLiteral("Vintner"), m_form.pbxVintner, kGeneralHelp, m_form.chkTours);
    addSection(QStringLiteral("General"), m_form.pbxDetails, kGeneralHelp, m_form.txtAddress1);
    declareFields();
    connectControls();
    OwnParameters();
}

// Dispose is called here and not left to a base destructor: by then m_form is gone and a virtual
// call no longer reaches this class's disposeContent.
SupplierDetails::~SupplierDetails()
{
    Dispose();
}

// Null when nothing is bound or when the bound record is not a Supplier.
Supplier* SupplierDetails::supplier() const
{
    return qobject_cast<Supplier*>(record());
}

// ---- Construction ----------------------------------------------------------------------------

void SupplierDetails::declareFields()
{
    // Each row ties a control to a getter and a setter of Supplier. showSupplier fills the
    // controls from this table and SaveSupplier hands the same table to saveFields, so a new
    // control needs a row here to take part in both. The grids are not in it; m_lines looks after
    // them.
    SupplierDetailsForm& f = m_form;
    declareNameField(m_fields, f.txtName, m_form.chrome.lnkTitle);
    m_fields.flag(f.chkDistributor, &Supplier::IsDistributor, &Supplier::setIsDistributor);
    m_fields.flag(f.chkManufacturer, &Supplier::IsManufacturer, &Supplier::setIsManufacturer);
    m_fields.flag(f.chkFavorite, &Supplier::IsFavorite, &Supplier::setIsFavorite);
    // The three numbered boxes are not interchangeable address lines: they hold Number, Street and
    // City, in that order.
    m_fields.text(f.txtAddress1, &Supplier::Number, &Supplier::setNumber);
    m_fields.text(f.txtAddress2, &Supplier::Street, &Supplier::setStreet);
    m_fields.text(f.txtAddress3, &Supplier::City, &Supplier::setCity);
    m_fields.text(f.txtPostCode, &Supplier::PostCode, &Supplier::setPostCode);
    m_fields.text(f.txtCountry, &Supplier::Country, &Supplier::setCountry);
    m_fields.text(f.txtContact, &Supplier::ContactPerson, &Supplier::setContactPerson);
    m_fields.text(f.txtTel, &Supplier::Telephone, &Supplier::setTelephone);
    m_fields.text(f.txtFax, &Supplier::Fax, &Supplier::setFax);
    m_fields.text(f.txtEmail, &Supplier::EMail, &Supplier::setEMail);
    m_fields.text(f.txtSite, &Supplier::WebSite, &Supplier::setWebSite);
    m_fields.text(f.txtTemplate, &Supplier::Template, &Supplier::setTemplate);
    m_fields.notes(f.txtNotes, &Supplier::Notes, &Supplier::setNotes);
    // The box works with an id while the supplier takes a Category object, so the id is looked up
    // when the value is stored. An id of 0 or less, a missing application or a category that is
    // not found all end in setCategory with null.
    m_fields.choice(f.cboCategories, &Supplier::CategoryID, [this](Supplier& record, qint32 id) {
        TW3Lib::Application* application = library().application();
        QObject* category = id > 0 && application
                                ? application->GetItem(TW3Lib::twItemType::Category, id)
                                : nullptr;
        if (category)
            category->setParent(&record); // the supplier keeps the category it is given
        record.setCategory(qobject_cast<TW3Lib::Category*>(category));
    });
    declareWineryFields();
}

// The wine producer's page is saved with the rest; its four figures are whole numbers, and a
// blank one is stored as no value (0 shows as blank).
void SupplierDetails::declareWineryFields()
{
    SupplierDetailsForm& f = m_form;
    m_fields.flag(f.chkTours, &Supplier::GivesTours, &Supplier::setGivesTours);
    m_fields.flag(f.chkFees, &Supplier::HasTastingFees, &Supplier::setHasTastingFees);
    m_fields.text(f.txtHours, &Supplier::OpeningHours, &Supplier::setOpeningHours);
    m_fields.text(f.txtOwners, &Supplier::Owners, &Supplier::setOwners);
    m_fields.text(f.txtWinemakers, &Supplier::Winemakers, &Supplier::setWinemakers);
    m_fields.text(f.txtDirections, &Supplier::Directions, &Supplier::setDirections);
    m_fields.text(f.txtFeatures, &Supplier::Features, &Supplier::setFeatures);
    m_fields.text(f.txtEvents, &Supplier::Events, &Supplier::setEvents);
    m_fields.text(f.txtDistribution, &Supplier::Distribution, &Supplier::setDistribution);
    using Getter = QVariant (Supplier::*)() const;
    using Setter = void (Supplier::*)(const QVariant&);
    // Member pointers let one loop declare all the number boxes, which differ only in their
    // property and upper limit.
    struct Figure
    {
        QLineEdit* box;
        Getter get;
        Setter set;
        qint32 largest;
    };
    // The last value is the largest number accepted, itself included: 9999 passes in txtYear and
    // 10000 is refused.
    const Figure figures[] = {
        {f.txtYear, &Supplier::YearEstablished, &Supplier::setYearEstablished, 9999},
        {f.txtCases, &Supplier::AnnualCases, &Supplier::setAnnualCases, 999999},
        {f.txtAcres, &Supplier::AcresOwned, &Supplier::setAcresOwned, 999999},
        {f.txtEmployees, &Supplier::Employees, &Supplier::setEmployees, 9999}};
    for (const Figure& figure : figures) {
        // The three functions fill the box, store it and check it. They capture the figure by
        // value because the array is local and m_fields keeps using them after this method
        // returns.
        m_fields.add(
            figure.box,
            [figure](Supplier& record) {
                // A figure not known may read back as 0: it shows as not known.
                const QVariant stored = (record.*figure.get)();
                const qint32 value = Vb::isBlank(stored) ? 0 : Vb::CLng(stored);
                figure.box->setText(value == 0 ? QString() : QString::number(value));
            },
            [figure](Supplier& record) {
                const QString typed = figure.box->text().trimmed();
                // toInt gives 0 for text that is not a whole number, so storing relies on the
                // check below having turned such text away first.
                if (!typed.isEmpty()) {
                    (record.*figure.set)(QVariant(typed.toInt()));
                    return;
                }
                // Its small-number column takes no Null: a figure left blank stays as it was
                // when it is not known, and a known one cleared becomes 0, which reads as not
                // known.
                const QVariant stored = (record.*figure.get)();
                // With 500 stored, a cleared box writes 0; with Null or 0 stored, nothing is
                // written at all.
                if (!Vb::isBlank(stored) && Vb::CLng(stored) != 0)
                    (record.*figure.set)(QVariant(0));
            },
            [figure]() -> qint32 {
                const QString typed = figure.box->text().trimmed();
                // Starts true so that a blank box passes without being parsed. "12.5" or a number
                // too large for an int makes toInt set it to false, and "-5" parses but fails the
                // range; each of these answers 11117, while 0 means accepted.
                bool whole = true;
                const int value = typed.isEmpty() ? 0 : typed.toInt(&whole);
                return whole && value >= 0 && value <= figure.largest ? 0 : 11117;
            });
    }
}

void SupplierDetails::connectControls()
{
    selectTextOnFocus(m_form.selectOnFocus());
    attachCategoryBox(m_form.cboCategories, m_form.cmdRemoveCategory, kSupplierCategories);
    connect(m_form.cmdRemoveCategory, &kvcmctl1::FlatButton::Click, this,
            [this] { setIsChanged(true); });
    connect(m_form.cmdOK, &kvcmctl1::FlatButton::Click, this, [this] { SaveSupplier(false); });
    connect(m_form.chrome.expTasks, &vbalExplorerBarCtl::ItemClick, this,
            &SupplierDetails::taskItemClicked);
    connect(m_form.chrome.lnkTitle, &kvcmctl1::Hyperlink::Click, this,
            &SupplierDetails::showTitleMenu);
    connect(m_form.cmdTemplate, &kvcmctl1::FlatButton::Click, this,
            &SupplierDetails::chooseTemplate);
    connectWebSite(m_form.txtSite, m_form.cmdSite);
    // The arguments tell paired buttons apart: true means all rows for the two removals and insert
    // for AddAisles, while MoveAisle takes -1 for up and 1 for down.
    const QList<QPair<kvcmctl1::FlatButton*, std::function<void()>>> buttons{
        {m_form.cmdAdd, [this] { m_lines->AddIngredient(); }},
        {m_form.cmdEdit, [this] { m_lines->EditIngredient(); }},
        {m_form.cmdRemove, [this] { m_lines->RemoveIngredients(false); }},
        {m_form.cmdRemoveAll, [this] { m_lines->RemoveIngredients(true); }},
        {m_form.cmdAisleAdd, [this] { m_lines->AddAisles(false); }},
        {m_form.cmdAisleInsert, [this] { m_lines->AddAisles(true); }},
        {m_form.cmdAisleMoveUp, [this] { m_lines->MoveAisle(-1); }},
        {m_form.cmdAisleMoveDown, [this] { m_lines->MoveAisle(1); }},
        {m_form.cmdAisleRemove, [this] { m_lines->RemoveAisles(false); }},
        {m_form.cmdAisleRemoveAll, [this] { m_lines->RemoveAisles(true); }}};
    for (const auto& [button, action] : buttons)
        connect(button, &kvcmctl1::FlatButton::Click, this, action);
}

void SupplierDetails::createContent()
{
    Resource::Helper* helper = library().ensureHelper();
    // Translation, task pane and columns all use the helper, so building stops here before any of
    // them has begun.
    if (!helper)
        throw std::runtime_error("the supplier panel has no resource helper");
    helper->TranslateForm(this);
    // Set after TranslateForm, so this caption stands whatever the translation gave the button.
    m_form.cmdSite->setCaption(QStringLiteral("Go"));
    Redraw();
    buildTaskPane();
    m_lines->addColumns(helper);
    const Panels::PanelServices host = services();
    Panels::basMenu::LoadMenuFile(library(), kSupplierDetailsName, host.hostMenu(),
                                  host.hostIcons(), false);
    // disposeContent has the matching step, keepTemplateFolder.
    readTemplateFolder();
    m_form.arrange(width(), height());
}

void SupplierDetails::buildTaskPane()
{
    // Each entry holds an item key, a text number and, for items that open a page, the tag
    // ShowSection will receive. The values of itmDetails and itmAisles are only their first state;
    // they must agree with the ones sectionChanging puts back (11076 with General, 11072 with
    // Aisles).
    m_form.chrome.fillTaskPane(
        library().helper(),
        {{"itmDetails", 11076, "General"},
         {"itmAisles", 11072, "Aisles"},
         {"itmVintner", 11105, "Vintner"},
         {"itmCoupons", 11084},
         {"itmDelete", 11011}},
        {{"itmShopList", 8118}, {"itmDistributors", 11045}, {"itmManufacturers", 11046}});
}

void SupplierDetails::disposeContent()
{
    keepTemplateFolder("keeping the supplier template folder");
    releaseRecord();
}

// ---- Showing a supplier ------------------------------------------------------------------------

void SupplierDetails::Refresh(Parameters* parameters)
{
    keepControls();
    // Emitting Tool runs the host's handlers, which may delete this panel. The guard is asked
    // before any member is touched again.
    const Platform::LifeGuard guard(this);
    showStep("list tool",
             [this] { emit Tool(kSuppliersLibraryName + QStringLiteral(".SupplierList")); });
    if (!guard.alive())
        return;
    // A refresh from the host replaces what is shown without asking.
    if (record() && hasChanged())
        qInfo("the supplier editor shows another supplier; unsaved edits are dropped");
    // The wine producer's page is shown only from its task item.
    if (section() == QLatin1String("Vintner"))
        ShowSection(QStringLiteral("General"));
    // Filled before the supplier is shown, so the list is in place when the supplier's CategoryID
    // is set in it.
    showStep("categories", [this] { fillCategoryBox(); });
    const bool named = parameters && parameters->Count() > 0;
    // No parameters, or a record that is not a Supplier, gives null here and leads to a new
    // supplier.
    if (auto* given = qobject_cast<Supplier*>(givenRecord(parameters))) {
        showStep("the supplier", [&] {
            bindGiven(given);
            showSupplier(*given);
        });
    } else {
        // Stays 0 when there are no parameters or when reading Type fails; startNewSupplier then
        // ticks neither box.
        int type = 0;
        Platform::guardLoadStep("read the supplier kind", "a plain supplier starts", [&] {
            if (named)
                type = Vb::CLng(parameters->valueOr(QStringLiteral("Type"), 0));
        });
        showStep("a new supplier", [this, type] { startNewSupplier(type); });
    }
    showStep("list results", [&] { takeResults(parameters); });
    m_form.txtName->setFocus();
    EnableCommands();
    // Filling the controls can itself mark them as changed, so the marks are cleared after all the
    // showing steps. Moving this up would make a freshly shown supplier count as edited.
    Panels::basPanels::ResetDataChanged(VbControls::controls(this));
    resetChanged();
    // Emitted last, so no member is touched after the host's handlers have run.
    emit Stat(QString(), -1);
}

// SaveSupplier also hands this to saveFields. The fields come first because showCategoryRemovable
// follows from the category just filled in.
void SupplierDetails::showSupplier(Supplier& shown)
{
    m_fields.fill(shown);
    showCategoryRemovable();
    m_lines->fill();
}

void SupplierDetails::startNewSupplier(int type)
{
    // Bound before the lines are filled, so that the grids show the new supplier and not the one
    // before it.
    bindNewRecord();
    // Type 2 gives title 11041 and ticks chkDistributor, 3 gives 11043 and ticks chkManufacturer;
    // any other value gives 11021 and clears both.
    const qint32 title = type == 2 ? 11041 : type == 3 ? 11043 : 11021;
    m_form.chrome.lnkTitle->setText(services().text(title));
    m_form.chkDistributor->setChecked(type == 2);
    m_form.chkManufacturer->setChecked(type == 3);
    m_lines->fill();
}

// ---- Pages and the task pane -----------------------------------------------------------------

void SupplierDetails::ShowSection(const QString& tag)
{
    // A tag that names no page, an empty one included, is ignored and the present page stays.
    if (pageSwitches().contains(tag))
        showSection(tag);
}

// The items say which page they offer next; a page's own item offers the way back.
void SupplierDetails::sectionChanging(const QString& shown)
{
    const auto found = pageSwitches().constFind(shown);
    if (found == pageSwitches().constEnd())
        return;
    const PageSwitch& change = found.value();
    ExplorerBarItem* details = m_form.chrome.taskItem("barCommon", "itmDetails");
    ExplorerBarItem* aisles = m_form.chrome.taskItem("barCommon", "itmAisles");
    // Both items are needed: if either is missing, neither is relabelled.
    if (!details || !aisles)
        return;
    // Showing Aisles takes this step, so itmDetails offers General again, and then turns itmAisles
    // into 11071 with the tag Ingredients. A second click on itmAisles therefore shows
    // Ingredients, whose own row puts itmAisles back to 11072 and Aisles.
    if (change.resetDetails) {
        details->setText(services().text(11076));
        details->setTag(QStringLiteral("General"));
    }
    if (change.resetAisles) {
        aisles->setText(services().text(11072));
        aisles->setTag(QStringLiteral("Aisles"));
    }
    // General and Ingredients both belong to itmDetails. Vintner has no item to relabel, as its
    // own item keeps offering the same page.
    ExplorerBarItem* clicked = shown == QLatin1String("Aisles")    ? aisles
                               : shown == QLatin1String("Vintner") ? nullptr
                                                                   : details;
    if (clicked && change.clickedText) {
        clicked->setText(services().text(change.clickedText));
        clicked->setTag(QLatin1String(change.clickedTag));
    }
}

void SupplierDetails::taskItemClicked(ExplorerBarItem* item)
{
    // The destination is read from the tag at the moment of the click, so one handler serves the
    // three page items even though sectionChanging rewrites their tags.
    const auto page = [this](ExplorerBarItem& clicked) { ShowSection(clicked.Tag()); };
    runTaskItem("supplier task", item,
                {{"itmDetails", page},
                 {"itmAisles", page},
                 {"itmVintner", page},
                 {"itmCoupons", [this](auto&) { ShowSupplierCoupons(); }},
                 {"itmDelete", [this](auto&) { DeleteRecord(); }},
                 {"itmShopList", [this](auto&) { CreateSupplierShoppingList(); }},
                 {"itmDistributors", [this](auto&) { ShowSupplierList(2); }},
                 {"itmManufacturers", [this](auto&) { ShowSupplierList(3); }}});
}

void SupplierDetails::EnableCommands()
{
    // A new supplier has no ID above 0 until it is stored, so there is nothing to delete yet.
    const bool stored = supplier() && supplier()->ID() > 0;
    if (ExplorerBarItem* remove = m_form.chrome.taskItem("barCommon", "itmDelete"))
        remove->setEnabled(stored);
    const bool line = m_form.grdIngredients->SelectedRow() > 0;
    m_form.cmdEdit->setEnabledProperty(line);
    m_form.cmdRemove->setEnabledProperty(line);
    m_form.cmdRemoveAll->setEnabledProperty(m_lines->ingredientRows() > 1);
    // Aisle rows count from 1, and 0 means none is chosen. With three aisles, row 1 allows only
    // moving down, row 2 both ways and row 3 only up. Inserting needs a chosen row to work from,
    // while removing all needs just one row in the grid.
    const int aisle = m_lines->chosenAisleRow();
    const int aisles = m_lines->aisleRows();
    m_form.cmdAisleInsert->setEnabledProperty(aisle > 0);
    m_form.cmdAisleMoveUp->setEnabledProperty(aisle > 1);
    m_form.cmdAisleMoveDown->setEnabledProperty(aisle > 0 && aisle < aisles);
    m_form.cmdAisleRemove->setEnabledProperty(aisle > 0);
    m_form.cmdAisleRemoveAll->setEnabledProperty(aisles > 0);
    vbalCommandBar* menu = services().hostMenu();
    // The buttons on the form are set before this point, so they are right even when the host has
    // no menu.
    if (!menu)
        return;
    for (const char* key : {"popSupplierIngredient_GoTo", "popSupplierIngredient_Edit",
                            "popSupplierIngredient_Delete"}) {
        // An entry the loaded menu does not hold is passed over.
        if (CommandBarButton* entry = menu->Buttons()->Item(QLatin1String(key)))
            entry->setEnabled(line);
    }
    for (const char* key : {"popSupplierAisle_Insert", "popSupplierAisle_Delete"}) {
        if (CommandBarButton* entry = menu->Buttons()->Item(QLatin1String(key)))
            entry->setEnabled(aisle > 0);
    }
}

void SupplierDetails::showTitleMenu()
{
    popUpTitleMenu(QStringLiteral("popSupplierTitle"), m_form.chrome.lnkTitle,
                   {{"Delete", isStored()}});
}

void SupplierDetails::declareCommands(Panels::ListCommands& commands)
{
    commands.add(QStringLiteral("popSupplierGoTo_List"), [this] { ShowSupplierList(1); });
    commands.add(QStringLiteral("popSupplierGoTo_Dist"), [this] { ShowSupplierList(2); });
    commands.add(QStringLiteral("popSupplierGoTo_Manu"), [this] { ShowSupplierList(3); });
    declareTitleCommands(commands, QStringLiteral("popSupplierTitle"));
    m_lines->declareCommands(commands);
}

// ---- Showing, keys and size ------------------------------------------------------------------

void SupplierDetails::showEvent(QShowEvent* event)
{
    DetailsPanel::showEvent(event);
    settleShown(kIngredientsHelp, kSuppliersLibraryName, {m_form.cboCategories});
}

QWidget* SupplierDetails::firstControl() const
{
    return m_form.txtName;
}

void SupplierDetails::arrangeForSize()
{
    m_form.arrange(width(), height());
    // Follows arrange, so the columns are laid out in grids that already have their new size.
    m_lines->layOutColumns();
}
