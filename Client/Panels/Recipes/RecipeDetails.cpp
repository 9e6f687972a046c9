/*
 * Builds the recipe editor panel, answers the events of its ingredient grid and passes nutrient
 * and favourites calls on to the line editor's tasks. The constructor makes the helpers and
 * connects them; createContent later fills in what depends on the library, such as texts, icons,
 * choice lists, columns and menus. A line chosen in the grid updates the help pane, the status bar
 * and the commands in turn. The line editor and the picture helper reach back into the panel
 * through an interface and callbacks given to them here.
 */
#include "RecipeDetails.h"

#include "IngredientLinesGrid.h"
#include "LibraryContext.h"
#include "Parameters.h"
#include "RecipeDetailsLayout.h"
#include "RecipeDetailsSteps.h"
#include "RecipeGrids.h"
#include "RecipeLineEditor.h"
#include "RecipeLookupBoxes.h"
#include "RecipePicture.h"
#include "RecipeTaskPane.h"
#include "RecipeTasks.h"
#include "basMenu.h"
#include "basPanels.h"
#include "basRecipes.h"

#include <Application.h>
#include <Component.h>
#include <FlatButton.h>
#include <FlatControl.h>
#include <Helper.h>
#include <LifeGuard.h>
#include <MessageSink.h>
#include <Nutrients.h>
#include <Options.h>
#include <Recipe.h>
#include <RecipeItems.h>
#include <Search.h>
#include <VbControls.h>
#include <twEnums.h>
#include <vbalCommandBar.h>
#include <vbalGrid.h>
#include <vbalImageList.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

PANTRIO_COMPONENT("pnlRecipes.RecipeDetails", RecipeDetails);

using RecipeDetailsSteps::ignoringErrors;
using RecipeDetailsSteps::selectByItemData;
using TW3Lib::Recipe;
using TW3Lib::RecipeItem;

namespace {

const QString kControlName = QStringLiteral("RecipeDetails");
const QString kPanelName = QStringLiteral("pnlRecipes");
constexpr int kDesignWidth = 741;
constexpr int kDesignHeight = 595;
constexpr qint32 kGeneralHelp = 1122;
constexpr qint32 kApplicationWorkspace = qint32(0x8000000C);
constexpr qint32 kSaveChangesQuestion = 7103;

// The pictures of the ingredient grid's icons, in the order of their positions.
constexpr std::pair<qint32, const char*> kGridIcons[] = {
    {16018, "exclamation"}, {16006, "flag"}, {109, "zavazadiz"}};

} // namespace

const QStringList& RecipeDetails::relatedPanels()
{
    static const QStringList names{QStringLiteral("pnlRecipes_RecipeDetails"),
                                   QStringLiteral("pnlCommon_Properties"),
                                   QStringLiteral("pnlCommon_Links"),
                                   QStringLiteral("pnlIngredients_NutrientList"),
                                   QStringLiteral("pnlReports_TemplatePreview"),
                                   QStringLiteral("pnlGlossary_GlossaryDetails")};
    return names;
}

// m_controls is filled from m_form, so m_form has to stay declared before it in the class: members
// are initialised in the order of their declaration, not in the order written here.
RecipeDetails::RecipeDetails(QWidget* parent)
    : DetailsPanel(basRecipes::Library(), parent),
      m_form(this), m_controls{m_form.items,      m_form.procedures, m_form.equipment,
                               m_form.techniques, m_form.txtName,    m_form.txtServes,
                               m_form.txtYield,   m_form.txtCost,    m_form.txtPrice,
                               m_form.sbxPicture, m_form.lblPicture}
{
    setObjectName(kControlName);
    resize(kDesignWidth, kDesignHeight);
    setCompanionPanels(relatedPanels());
    // Escape and leaving ask the same question.
    setQuestions({kSaveChangesQuestion, kSaveChangesQuestion});
    setSaveTexts({7523, 7133, TW3Lib::twRecipe});
    m_imgList16 = new vbalImageList(this);
    m_imgList16->setImageWidth(16);
    m_imgList16->setImageHeight(16);
    m_imgList16->setColourDepth(24);
    for (vbalGrid* grid :
         {m_form.items.grid, m_form.procedures.grid, m_form.equipment.grid, m_form.techniques.grid})
        RecipeGrids::ApplyLook(grid);
    m_lines = new IngredientLinesGrid(m_form.items.grid, this);
    connectLineGrid();
    // RecipeEditing is a private base, so this conversion works inside the class but not for
    // outside code; the line editor gets the interface and not the whole panel.
    RecipeEditing& editing = *this;
    m_lineEditor = std::make_unique<RecipeLineEditor>(editing);
    m_picture = std::make_unique<RecipePicture>(
        RecipePicture::Owner{
            this, QStringLiteral("popRecipeDetailsPicture"), [this] { markChanged(); },
            [this](const QString& folder) { m_settings.setUserPicturesFolder(folder); }},
        RecipePicture::Controls{m_form.sbxPicture, m_form.lblPicture, m_form.lnkPicture,
                                m_form.pbxGeneral});
    connect(m_form.cmdCalculate, &kvcmctl1::FlatButton::Click, this,
            [this] { ShowNutrients(true); });
    // Lets eventFilter see the pane's paint events, where it draws the grid's frame.
    m_form.items.pane->installEventFilter(this);
    declareSections();
    declareFields();
    connectHandlers();
    OwnParameters();
}

void RecipeDetails::connectLineGrid()
{
    connect(m_lines, &IngredientLinesGrid::rowWritten, this, [this] { markChanged(); });
    connect(m_lines, &IngredientLinesGrid::currentLineChanged, this, &RecipeDetails::lineChosen);
    connect(m_lines, &IngredientLinesGrid::commandsChanged, this, &RecipeDetails::enableCommands);
    connect(m_lines, &IngredientLinesGrid::menuRequested, this, &RecipeDetails::showLineMenu);
    connect(m_lines, &IngredientLinesGrid::lineActivated, this, &RecipeDetails::lineActivated);
}

RecipeDetails::~RecipeDetails()
{
    // Called here, while this class's members and overrides still exist. In the base destructor a
    // virtual call would no longer reach disposeContent, and the recipe and helpers would already
    // be gone.
    Dispose();
}

QString RecipeDetails::panelKey() const
{
    return appKey() + QStringLiteral("\\Panels\\") + library().group() + QLatin1Char('\\') +
           kControlName;
}

// ---- Construction ----------------------------------------------------------------------------

void RecipeDetails::createContent()
{
    // The order matters: the icons are loaded before addGridColumns hands the image list to the
    // ingredient grid, and the choice lists are filled before the change marks are reset at the
    // end.
    Resource::Helper* helper = library().helper();
    helper->TranslateForm(this);
    if (!library().resourceFile.isEmpty())
        addGridIcons();
    Redraw();
    RecipeTaskPane::Build(m_form.expTasks, helper);
    // Without an application there are no options to read, so the build stops here with an
    // exception, before the choices, columns, menus and settings.
    TW3Lib::Application* application = library().application();
    if (!application)
        throw std::runtime_error("the panel has no server");
    if (application->Options()->PerformanceFlatCombos())
        attachFlatCombos();
    fillFixedChoices();
    m_form.txtYield->show();
    m_form.chkCalendar->show();
    m_form.lblYield->setText(helper->Translate(7036));
    m_form.cmdSuggestWine->hide();
    addGridColumns();
    loadMenus();
    m_settings.Load(application->Options(), panelKey());
    RecipeDetailsLayout::Apply(m_form, width(), height());
    // Filling the fixed lists is no edit.
    Panels::basPanels::ResetDataChanged(VbControls::controls(this));
}

void RecipeDetails::addGridIcons()
{
    Resource::Helper* helper = library().helper();
    for (const auto& [pictureId, key] : kGridIcons)
        m_imgList16->AddFromHandle(helper->LoadPictureFromDLL(pictureId, Resource::Helper::resIcon),
                                   1, QLatin1String(key));
}

void RecipeDetails::attachFlatCombos()
{
    for (QComboBox* combo : m_form.flatCombos()) {
        // The decoration must outlive this loop, so m_flatCombos owns it until disposeContent.
        auto decoration = std::make_unique<kvcmctl1::FlatControl>();
        decoration->Attach(combo, false, false, QString(), QString());
        m_flatCombos.push_back(std::move(decoration));
    }
}

void RecipeDetails::fillFixedChoices()
{
    Resource::Helper* helper = library().helper();
    // Seasons are bits: 1 spring, 2 summer, 4 autumn, 8 winter; 0 any season.
    m_form.cboSeason->clear();
    // The list offers any season, summer, winter and two pairs: 3 is 1 + 2, spring with summer,
    // and 12 is 4 + 8, autumn with winter. Spring or autumn alone has no entry. The first pair
    // spells out its type so that the list's element type can be deduced from it.
    for (const auto& [textId, season] :
         {std::pair{7047, 0}, {7048, 2}, {7049, 8}, {7050, 3}, {7051, 12}})
        m_form.cboSeason->addItem(helper->Translate(textId), season);
    m_form.cboSeason->setCurrentIndex(0);
    // From frozen (1) to hot (6); room temperature (4) unless the recipe says otherwise.
    m_form.cboTemperature->clear();
    // The text ids run with the value: 1 takes 7053, 4 takes 7056 and 6 takes 7058, so the six
    // texts must stay consecutive.
    for (int temperature = 1; temperature <= 6; ++temperature)
        m_form.cboTemperature->addItem(helper->Translate(7052 + temperature), temperature);
    selectByItemData(m_form.cboTemperature, 4);
    basRecipes::FillRatingCombo(m_form.cboRating);
    basRecipes::FillEffortCombo(m_form.cboEffort);
    basRecipes::FillTasteCombos(m_form.tasteCombos());
}

void RecipeDetails::addGridColumns()
{
    Resource::Helper* helper = library().helper();
    // The grid gets a function and not the helper itself, so that each call asks the library anew.
    m_lines->setHelperSource([this] { return library().helper(); });
    RecipeGrids::AddColumns(m_form.items.grid, helper, m_imgList16);
    for (vbalGrid* grid : {m_form.techniques.grid, m_form.equipment.grid, m_form.procedures.grid})
        RecipeGrids::AddColumns(grid, helper);
}

void RecipeDetails::loadMenus()
{
    const Panels::PanelServices host = services();
    m_lines->setHeaderIcons(host.hostIcons());
    Panels::basMenu::LoadMenuFile(library(), kControlName, host.hostMenu(), host.hostIcons(),
                                  false);
}

void RecipeDetails::disposeContent()
{
    // The settings were written as they changed; what remains is to let go.
    m_flatCombos.clear();
    // The line grid and the editor let go of the recipe first, because m_ownRecipe may own it and
    // the reset below destroys it. A recipe handed in from outside is only watched through
    // m_recipe and is not deleted here.
    m_lines->setRecipe(nullptr);
    m_lineEditor->bindRecipe(nullptr);
    m_recipe.clear();
    m_ownRecipe.reset();
}

// ---- Showing, hiding and the release ------------------------------------------------------

void RecipeDetails::showEvent(QShowEvent* event)
{
    DetailsPanel::showEvent(event);
    ignoringErrors([this] { emit Help(library().helpFile, kGeneralHelp, nullptr, kPanelName); });
    m_nutrientsReady = true;
    m_form.txtName->setFocus();
}

void RecipeDetails::hideEvent(QHideEvent* event)
{
    DetailsPanel::hideEvent(event);
    ignoringErrors([this] {
        // With no view shown there is nothing to take back. Otherwise the help pane is found
        // through the parent's HelpPanel property and asked by name for its generic list; without
        // a parent or that property the call is left out.
        if (m_paneView == 0)
            return;
        if (QObject* helpPane =
                Parent() ? Parent()->property("HelpPanel").value<QObject*>() : nullptr)
            QMetaObject::invokeMethod(helpPane, "ShowGenericList", Q_ARG(QObject*, nullptr));
    });
}

void RecipeDetails::releaseControls()
{
    DetailsPanel::releaseControls();
    // The recipe pointer outlives the emptied controls, so this tells the base class whether a
    // recipe is still bound.
    markReleased(m_recipe != nullptr);
}

// A question the user cancelled leaves the focus with the panel, not with a field.
QWidget* RecipeDetails::firstControl() const
{
    // The method is const but has to return a widget that can take the focus, hence the cast.
    return const_cast<RecipeDetails*>(this);
}

// ---- The ingredient grid's events ----------------------------------------------------------

// An edible line's nutrients follow the selection into the help pane's nutrition view.
void RecipeDetails::lineChosen(RecipeItem* line)
{
    // With no line, or one that is not edible, no nutrition is sent to the help pane. The three
    // steps below run in either case, so the warning and the commands also follow an emptied
    // selection.
    if (line && line->IsEdible())
        emit Help(QStringLiteral("NutritionInfo"), -1, line->Nutrients(), kPanelName);
    showLineWarning(line);
    showPaneView();
    enableCommands();
}

// The grid shows no tips: the status bar says why the chosen line is marked, and is cleared
// again when it said so and the next line is not marked.
void RecipeDetails::showLineWarning(RecipeItem* line)
{
    // A marked line sends its text and sets the flag; an unmarked line after it sends an empty
    // text once and clears the flag; a further unmarked one sends nothing, so a status text from
    // elsewhere is not wiped.
    const QString warning = line ? m_lines->nutrientWarningText(*line) : QString();
    if (warning.isEmpty() && !m_showsLineWarning)
        return;
    m_showsLineWarning = !warning.isEmpty();
    emit Stat(warning, -1);
}

void RecipeDetails::lineActivated(int)
{
    // Follows the edit button, so activating a line does nothing while editing is switched off.
    if (m_form.items.edit->Enabled())
        m_lineEditor->EditIngredientLine();
}

void RecipeDetails::showLineMenu(int x, int y)
{
    if (vbalCommandBar* menu = services().hostMenu())
        Panels::basMenu::ShowPopupAt(m_form.items.grid, menu, x, y,
                                     QStringLiteral("popRecipeDetailsItem"));
}

void RecipeDetails::showPaneView()
{
    m_lineEditor->tasks().ShowPaneView(m_paneView, false);
}

QVariant RecipeDetails::ShowNutrients(bool calculate)
{
    return m_lineEditor->tasks().ShowNutrients(calculate);
}

void RecipeDetails::FavoritesAddStarted(qint32 ItemType, bool* Cancel)
{
    m_lineEditor->tasks().FavoritesAddStarted(ItemType, Cancel);
}

void RecipeDetails::FavoritesItemAdded(qint32 ItemType, qint32 ItemID)
{
    m_lineEditor->tasks().FavoritesItemAdded(ItemType, ItemID);
}

void RecipeDetails::FavoritesAddEnded(qint32 ItemType)
{
    m_lineEditor->tasks().FavoritesAddEnded(ItemType);
}

// ---- Size and frame ------------------------------------------------------------------------

void RecipeDetails::Resize()
{
    DetailsPanel::Resize();
    RecipeDetailsLayout::Apply(m_form, width(), height());
}

void RecipeDetails::resizeEvent(QResizeEvent* event)
{
    DetailsPanel::resizeEvent(event);
    RecipeDetailsLayout::Apply(m_form, width(), height());
}

// A frame one pixel outside the ingredient grid, drawn on its pane.
bool RecipeDetails::eventFilter(QObject* watched, QEvent* event)
{
    // The event is not consumed here but goes on to the base filter below. The painter ends with
    // this block, since a widget can have only one active painter at a time.
    if (watched == m_form.items.pane && event->type() == QEvent::Paint) {
        QPainter painter(m_form.items.pane);
        Panels::basPanels::DrawControlFrame(&painter, kApplicationWorkspace, m_form.items.grid,
                                            false, 0, 0, 0, 0);
    } else if (watched != m_form.items.pane && fieldFocusEvent(watched, event)) {
        return true;
    }
    return DetailsPanel::eventFilter(watched, event);
}
