// The recipe list's frame: the kit's chrome with the recipe tasks, the details box, the preview
// panes and the command buttons at their design places, and how they follow the panel's size.
#include "RecipeList.h"
#include "RecipeListPreview.h"

#include "DesignedControls.h"
#include "LibraryContext.h"
#include "ListChrome.h"
#include "basMenu.h"

#include <Animation.h>
#include <Application.h>
#include <Component.h>
#include <FlatButton.h>
#include <Helper.h>
#include <Hyperlink.h>
#include <LifeGuard.h>
#include <Results.h>
#include <ScrollBox.h>
#include <twEnums.h>
#include <vbalCommandBar.h>

#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTextBrowser>

namespace {

using Panels::DesignedControls::place;

// The optional wizards the task pane offers when they are installed.
constexpr int kReplacementWizard = 12;
constexpr int kDeleteDupeRecipesWizard = 14;

// A size the control cannot take (below 0) is passed over; the other steps still run.
void setListWidth(QWidget* widget, int width)
{
    // A width of 0 is still applied; a negative one leaves the widget at its former width.
    if (width >= 0)
        widget->resize(width, widget->height());
}

void setListHeight(QWidget* widget, int height)
{
    if (height >= 0)
        widget->resize(widget->width(), height);
}

void setListLeft(QWidget* widget, int left)
{
    widget->move(left, widget->y());
}

void setListTop(QWidget* widget, int top)
{
    widget->move(widget->x(), top);
}

} // namespace

// Creates the chrome, the details box, the picture box and the command buttons. The tabs, both
// grids and the notes must already exist, as they are just named and set up here. The rectangles
// are starting places; layOut moves the controls to fit the panel.
void RecipeList::buildFrame()
{
    m_chrome = new Panels::ListChrome(*this, 4090);
    m_chkDetails = place<QCheckBox>(this, "chkDetails", QRect(528, 30, 125, 17), 7510);
    m_tabDetails->setObjectName(QStringLiteral("tabDetails"));
    m_tabDetails->setGeometry(163, 264, 261, 189);
    // The tabs and the picture start hidden.
    m_tabDetails->hide();
    m_grdIngredients->setObjectName(QStringLiteral("grdIngredients"));
    m_grdProcedures->setObjectName(QStringLiteral("grdProcedures"));
    m_txtNotes->setObjectName(QStringLiteral("txtNotes"));
    m_txtNotes->setReadOnly(true);
    m_txtNotes->setFrameShape(QFrame::NoFrame);
    m_picture = place<ScrollBox>(this, "sbxPicture", QRect(432, 264, 221, 189));
    m_lblPicture = place<QLabel>(m_picture, "lblPicture", QRect(0, 0, 221, 189), 7117);
    m_lblPicture->setAlignment(Qt::AlignCenter);
    m_lblPicture->setWordWrap(true);
    m_picture->hide();
    connect(m_picture, &ScrollBox::Change, this, &RecipeList::pictureChanged);

    m_cmdGoTo = place<kvcmctl1::FlatButton>(this, "cmdGoTo", QRect(163, 460, 153, 21), 5035);
    m_cmdGoTo->setEnabledProperty(false);
    m_cmdNew = place<kvcmctl1::FlatButton>(this, "cmdNew", QRect(323, 460, 77, 21), 11026);
    m_cmdDelete = place<kvcmctl1::FlatButton>(this, "cmdDelete", QRect(407, 460, 77, 21), 11024);
    m_cmdDelete->setEnabledProperty(false);
    // Qt stacks later siblings above earlier ones, so the progress display is raised after the
    // last control has been made; otherwise they could cover it.
    m_chrome->progress()->raise();
}

// Needs the chrome from buildFrame. A task carries either the name of a menu to open or an action
// to run, and the unused one is left empty.
void RecipeList::buildTasks()
{
    TW3Lib::Application* application = library().application();
    std::vector<Panels::ListTask> wizards;
    // A wizard gets a task when the application reports it as present. Without an application the
    // wizard list stays empty, though its bar is still handed over.
    if (application && application->HasWizard(kDeleteDupeRecipesWizard))
        wizards.push_back({QStringLiteral("itmDelDupes"), 32400, {}, [this] {
                               runWizard(QStringLiteral("kvtwwddr.Wizard"));
                           }});
    if (application && application->HasWizard(kReplacementWizard))
        wizards.push_back({QStringLiteral("itmReplacement"), 32001, {}, [this] {
                               runWizard(QStringLiteral("kvptwrep.Wizard"));
                           }});
    m_chrome->setTasks(
        {{QStringLiteral("barCommon"),
          4327,
          {{QStringLiteral("itmAdd"), 4331, QStringLiteral("popRecipeListAdd"), {}},
           {QStringLiteral("itmCapture"), 7400, {}, [this] { StartRecipeCapture(); }},
           {QStringLiteral("itmFind"), 4063, {}, [this] { ShowFindDialog(); }},
           {QStringLiteral("itmChange"), 4333, {}, [this] { GoTo(); }}}},
         {QStringLiteral("barView"),
          4329,
          {{QStringLiteral("itmSystem"), 7158, QStringLiteral("popRecipeListMeasure"), {}},
           {QStringLiteral("itmSort"), 7154, QStringLiteral("popRecipeListSort"), {}}}},
         {QStringLiteral("barOther"),
          4328,
          {{QStringLiteral("itmDuplicates"), 7512, {}, [this] { ShowDuplicates(); }},
           {QStringLiteral("itmRandom"), 7288, {}, [this] { FindRandomRecipes(); }}}},
         {QStringLiteral("barWizards"), 13000, wizards}});
    // Comes after setTasks because the task is looked up by the names of its bar and item.
    m_chrome->setTaskEnabled(QStringLiteral("barCommon"), QStringLiteral("itmChange"), false);
}

// The optional wizards work on the database; the list shows the current filter again after.
void RecipeList::runWizard(const QString& className)
{
    // A wizard that cannot be created ends the command quietly, here or at the null test below.
    if (!Platform::Component::canCreate(className))
        return;
    std::unique_ptr<QObject> wizard(Platform::Component::create(className));
    if (!wizard)
        return;
    // The wizard gets the application and the language helper before LoadMe starts it.
    Platform::Component::setProperty(wizard.get(), QStringLiteral("Application"),
                                     QVariant::fromValue<QObject*>(library().application()));
    Platform::Component::setProperty(wizard.get(), QStringLiteral("Language"),
                                     QVariant::fromValue<QObject*>(library().helper()));
    // The panel may be destroyed while the wizard runs. The guard is therefore asked first after
    // the call; the wizard itself is a local object and can still be read and released.
    const Platform::LifeGuard guard(this);
    Platform::Component::call(wizard.get(), QStringLiteral("LoadMe"), {});
    if (!guard.alive() || wizard->property("Canceled").toBool())
        return;
    // Hands the present filter and results back to Refresh and forces the reload, since the filter
    // itself has not changed. A cancelled wizard does not get here.
    Parameters* bag = OwnParameters();
    bag->ClearAndAdd(QStringLiteral("Filter"), filter());
    bag->Add(QStringLiteral("Results"), QVariant::fromValue<QObject*>(results()));
    bag->Add(QStringLiteral("ForceRefresh"), true);
    Refresh(bag);
}

void RecipeList::showTitleMenu()
{
    // The menu opens at the title's left edge, directly below it.
    kvcmctl1::Hyperlink* title = m_chrome->titleLink();
    if (vbalCommandBar* menu = services().hostMenu())
        Panels::basMenu::ShowPopupAt(this, menu, title->x(), title->y() + title->height(),
                                     QStringLiteral("popRecipeListTitle"));
}

void RecipeList::placeGrid()
{
    m_chrome->placeGrid();
    layOut();
}

// Places the controls in dependent steps, each reading the positions set before it: the chrome
// first, then the sides, then from the bottom edge upwards. Changing the order would make a step
// work with the positions of the former size.
void RecipeList::layOut()
{
    const int w = width();
    QTableView* list = grid();
    m_chrome->layOut();
    setListLeft(m_chkDetails, list->x() + list->width() - m_chkDetails->width());
    // The picture keeps its width and sticks to the right edge; the tabs fill what is left. At a
    // panel width of 661 and a picture 221 wide, the picture starts at 432, and tabs starting at
    // 163 become 432 - 163 - 5 = 264 wide. At 300 the result is -97 and the tabs keep their width.
    setListLeft(m_picture, w - m_picture->width() - 8);
    setListWidth(m_tabDetails, m_picture->x() - m_tabDetails->x() - 5);
    // Held back until the panel is created, because layOut can run earlier, for example from a
    // resize event.
    if (PanelCreated())
        SetView(m_show);
    // With height 491, buttons 21 high and a picture 189 high, the buttons go to 460 and the
    // picture and tabs to 261. A list starting at 50 is then 206 high with the preview and 399
    // without it, which ends 11 above the buttons.
    const int buttonTop = height() - m_cmdGoTo->height() - 10;
    for (QWidget* button : {static_cast<QWidget*>(m_cmdGoTo), static_cast<QWidget*>(m_cmdNew),
                            static_cast<QWidget*>(m_cmdDelete)})
        setListTop(button, buttonTop);
    setListTop(m_picture, m_cmdGoTo->y() - m_picture->height() - 10);
    setListTop(m_tabDetails, m_picture->y());
    // With the preview the list ends above it; without, it reaches over the preview's place.
    setListHeight(list, m_chkDetails->isChecked()
                            ? m_tabDetails->y() - list->y() - 5
                            : m_tabDetails->y() - list->y() + m_picture->height() - 1);
    // The frame is painted by the panel and not by a control, so it has to be redrawn when the
    // places change.
    update();
}

// layOut uses the chrome and the controls without a null check, so buildFrame must have run before
// the first resize event arrives.
void RecipeList::resizeEvent(QResizeEvent* event)
{
    Panels::ListPanel::resizeEvent(event);
    layOut();
}

void RecipeList::paintEvent(QPaintEvent* event)
{
    // The base class paints first, so the chrome's frame lies on top of it.
    Panels::ListPanel::paintEvent(event);
    QPainter painter(this);
    m_chrome->paintFrame(painter);
}

void RecipeList::showEvent(QShowEvent* event)
{
    Panels::ListPanel::showEvent(event);
    // Lets waiting events run before help is raised, but holds back user input. These events may
    // destroy the panel, and so may raiseHelp, which is why the guard is asked again before the
    // grid takes the focus.
    const Platform::LifeGuard guard(this);
    if (!guard.yield(QEventLoop::ExcludeUserInputEvents))
        return;
    raiseHelp(1120);
    if (guard.alive())
        grid()->setFocus();
}

// A search of the list or of a saved query starts: the preview empties with the list.
void RecipeList::searchStarting()
{
    // The commands come last, so that they are set for a preview that is already empty.
    m_chrome->showBusy();
    m_preview->clear();
    m_txtNotes->clear();
    clearPicture();
    enableCommands();
}

// Ends the busy display that searchStarting began.
void RecipeList::searchStopped()
{
    m_chrome->hideBusy();
}
