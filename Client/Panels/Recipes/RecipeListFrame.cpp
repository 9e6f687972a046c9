// The recipe list's frame: its controls at their design places, how they follow the panel's
// size, the task pane and title menu, the frame round the list, and what a running search
// shows (an emptied preview, the busy pointer and the progress clip).
#include "RecipeList.h"
#include "RecipeListPreview.h"

#include "DesignedControls.h"
#include "LibraryContext.h"
#include "basMenu.h"
#include "basPanels.h"

#include <Animation.h>
#include <Application.h>
#include <Component.h>
#include <EmptyGrid.h>
#include <ExplorerBar.h>
#include <ExplorerBarItem.h>
#include <ExplorerBarItems.h>
#include <ExplorerBars.h>
#include <FlatButton.h>
#include <Helper.h>
#include <Hyperlink.h>
#include <LifeGuard.h>
#include <Neobar.h>
#include <QuickFind.h>
#include <ResultsModel.h>
#include <ScrollBox.h>
#include <twEnums.h>
#include <vbalCommandBar.h>
#include <vbalExplorerBarCtl.h>

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTextBrowser>

namespace {

using Panels::DesignedControls::place;

constexpr qint32 kListFrameColour = qint32(0x8000000C); // the application workspace
constexpr qint32 kListTitleColour = 9916710;
constexpr qint32 kListLinkColour = 11886889;
constexpr int kGridDesignTop = 52;
constexpr int kProgressClip = 601;
// The optional wizards the task pane offers when they are installed.
constexpr int kReplacementWizard = 12;
constexpr int kDeleteDupeRecipesWizard = 14;

struct ListTaskItem
{
    const char* key;
    qint32 textId;
    bool popup;
};

struct ListTaskBar
{
    const char* key;
    qint32 titleId;
    QList<ListTaskItem> items;
};

QList<ListTaskBar> listTaskBars(TW3Lib::Application* application)
{
    QList<ListTaskItem> wizards;
    if (application && application->HasWizard(kDeleteDupeRecipesWizard))
        wizards.append({"itmDelDupes", 32400, false});
    if (application && application->HasWizard(kReplacementWizard))
        wizards.append({"itmReplacement", 32001, false});
    return {{"barCommon",
             4327,
             {{"itmAdd", 4331, true},
              {"itmCapture", 7400, false},
              {"itmFind", 4063, false},
              {"itmChange", 4333, false}}},
            {"barView", 4329, {{"itmSystem", 7158, true}, {"itmSort", 7154, true}}},
            {"barOther", 4328, {{"itmDuplicates", 7512, false}, {"itmRandom", 7288, false}}},
            {"barWizards", 13000, wizards}};
}

// A size the control cannot take (below 0) is passed over; the other steps still run.
void setListWidth(QWidget* widget, int width)
{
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

void RecipeList::buildFrame()
{
    m_neoTitle = place<Neobar>(this, "neoTitle", QRect(0, 0, 156, 38));
    m_neoTitle->setDrawBorderRectangle(false);
    m_lblNeoTitle = place<QLabel>(m_neoTitle, "lblNeoTitle", QRect(40, 12, 113, 17), 4090);
    QFont bold = m_lblNeoTitle->font();
    bold.setBold(true);
    m_lblNeoTitle->setFont(bold);
    m_lblNeoTitle->setAttribute(Qt::WA_TranslucentBackground);
    m_expTasks = place<vbalExplorerBarCtl>(this, "expTasks", QRect(0, 40, 153, 501));
    m_expTasks->setLeftMargin(6);
    m_linTask = Panels::DesignedControls::rule(this, "LinTask", QRect(156, 0, 1, 512));
    m_lnkTitle = place<kvcmctl1::Hyperlink>(this, "lnkTitle", QRect(163, 4, 99, 25), 4090);
    QFont titleFont(QStringLiteral("Verdana"));
    titleFont.setPointSizeF(15.75);
    m_lnkTitle->setFontProperty(titleFont);
    m_lnkTitle->setForeColor(kListTitleColour);
    m_lnkTitle->setLinkColor(kListTitleColour);
    m_lnkTitle->setShowButton(true);
    m_lnkTitle->setShowSeparator(true);

    // The view line, the quick-find strip and the grid are placed here, not by the base.
    releaseListArea();
    kvcmctl1::Hyperlink* view = viewLine();
    view->move(163, 32);
    view->setLinkColor(kListLinkColour);
    view->setShowButton(true);
    view->setShowSeparator(true);
    quickFind()->setGeometry(163, kGridDesignTop, 493, quickFind()->height());
    grid()->setGeometry(164, kGridDesignTop, 489, 205);
    m_chkDetails = place<QCheckBox>(this, "chkDetails", QRect(528, 30, 125, 17), 7510);

    m_tabDetails->setObjectName(QStringLiteral("tabDetails"));
    m_tabDetails->setGeometry(163, 264, 261, 189);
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
    m_anmProgress = place<Animation>(this, "anmProgress", QRect(340, 136, 149, 61));
    m_anmProgress->setAlignment(Qt::AlignCenter);
    m_anmProgress->hide();
}

void RecipeList::buildTasks()
{
    Resource::Helper* helper = library().helper();
    const auto text = [helper](qint32 id) { return helper ? helper->Translate(id) : QString(); };
    m_expTasks->setRedraw(false);
    m_expTasks->Bars()->Clear();
    for (const ListTaskBar& spec : listTaskBars(library().application())) {
        ExplorerBar* bar = m_expTasks->Bars()->Add(QLatin1String(spec.key), text(spec.titleId));
        if (!bar)
            continue;
        for (const ListTaskItem& itemSpec : spec.items) {
            ExplorerBarItem* item =
                bar->Items()->Add(QLatin1String(itemSpec.key), text(itemSpec.textId), -1, QString(),
                                  ExplorerBarItem::Link, kListLinkColour, true);
            if (item)
                item->setIsPopup(itemSpec.popup);
        }
    }
    if (ExplorerBar* common = m_expTasks->Bars()->Item(QStringLiteral("barCommon"))) {
        common->setIsSpecial(false);
        common->setState(ExplorerBar::Expanded);
        if (ExplorerBarItem* change = common->Items()->Item(QStringLiteral("itmChange")))
            change->setEnabled(false);
    }
    m_expTasks->setRedraw(true);
}

void RecipeList::taskItemClicked(ExplorerBarItem* item)
{
    if (!item)
        return;
    if (TW3Lib::Application* application = library().application())
        application->PlaySound(8);
    const QString key = item->Key();
    static const QHash<QString, QString> menus{
        {QStringLiteral("itmAdd"), QStringLiteral("popRecipeListAdd")},
        {QStringLiteral("itmSystem"), QStringLiteral("popRecipeListMeasure")},
        {QStringLiteral("itmSort"), QStringLiteral("popRecipeListSort")}};
    try {
        const auto menuKey = menus.constFind(key);
        if (menuKey != menus.constEnd()) {
            vbalCommandBar* menu = hostMenu();
            ExplorerBar* bar = nullptr;
            for (const char* barKey : {"barCommon", "barView"}) {
                ExplorerBar* found = m_expTasks->Bars()->Item(QLatin1String(barKey));
                if (found && found->Items()->Item(key) == item)
                    bar = found;
            }
            if (!menu)
                return;
            const int y = m_expTasks->y() + (bar ? bar->Top() : 0) + item->Top() + 18;
            Panels::basMenu::ShowPopupAt(this, menu, m_expTasks->width(), y, *menuKey);
        } else if (key == QLatin1String("itmChange")) {
            GoTo();
        } else if (key == QLatin1String("itmCapture")) {
            StartRecipeCapture();
        } else if (key == QLatin1String("itmFind")) {
            ShowFindDialog();
        } else if (key == QLatin1String("itmDuplicates")) {
            ShowDuplicates();
        } else if (key == QLatin1String("itmRandom")) {
            FindRandomRecipes();
        } else if (key == QLatin1String("itmDelDupes")) {
            runWizard(QStringLiteral("kvtwwddr.Wizard"));
        } else if (key == QLatin1String("itmReplacement")) {
            runWizard(QStringLiteral("kvptwrep.Wizard"));
        }
    } catch (const std::exception&) {
        // A task ends quietly on an error.
    }
}

// The optional wizards work on the database; the list shows the current filter again after.
void RecipeList::runWizard(const QString& className)
{
    if (!Platform::Component::canCreate(className))
        return;
    std::unique_ptr<QObject> wizard(Platform::Component::create(className));
    if (!wizard)
        return;
    Platform::Component::setProperty(wizard.get(), QStringLiteral("Application"),
                                     QVariant::fromValue<QObject*>(library().application()));
    Platform::Component::setProperty(wizard.get(), QStringLiteral("Language"),
                                     QVariant::fromValue<QObject*>(library().helper()));
    const Platform::LifeGuard guard(this);
    Platform::Component::call(wizard.get(), QStringLiteral("LoadMe"), {});
    if (!guard.alive() || wizard->property("Canceled").toBool())
        return;
    Parameters* bag = OwnParameters();
    bag->ClearAndAdd(QStringLiteral("Filter"), m_filter);
    bag->Add(QStringLiteral("Results"), QVariant::fromValue<QObject*>(results()));
    bag->Add(QStringLiteral("ForceRefresh"), true);
    Refresh(bag);
}

void RecipeList::showTitleMenu()
{
    if (vbalCommandBar* menu = hostMenu())
        Panels::basMenu::ShowPopupAt(this, menu, m_lnkTitle->x(),
                                     m_lnkTitle->y() + m_lnkTitle->height(),
                                     QStringLiteral("popRecipeListTitle"));
}

void RecipeList::placeGrid()
{
    const int top =
        quickFind()->isHidden() ? kGridDesignTop : quickFind()->y() + quickFind()->height() + 4;
    setListTop(grid(), top);
    layOut();
}

void RecipeList::layOut()
{
    const int w = width();
    const int h = height();
    QTableView* list = grid();
    m_linTask->move(m_expTasks->width(), m_linTask->y());
    setListWidth(m_neoTitle, m_expTasks->width());
    setListWidth(list, w - list->x() - 9);
    setListWidth(quickFind(), list->width() + 2);
    setListLeft(m_chkDetails, list->x() + list->width() - m_chkDetails->width());
    setListLeft(m_picture, w - m_picture->width() - 8);
    setListWidth(m_tabDetails, m_picture->x() - m_tabDetails->x() - 5);
    setListLeft(m_anmProgress, (list->width() - m_anmProgress->width()) / 2 + list->x());
    if (PanelCreated())
        SetView(m_show);
    setListHeight(m_linTask, h);
    setListTop(m_expTasks, m_neoTitle->height());
    setListHeight(m_expTasks, h - m_neoTitle->height());
    const int buttonTop = h - m_cmdGoTo->height() - 10;
    for (QWidget* button : {static_cast<QWidget*>(m_cmdGoTo), static_cast<QWidget*>(m_cmdNew),
                            static_cast<QWidget*>(m_cmdDelete)})
        setListTop(button, buttonTop);
    setListTop(m_picture, m_cmdGoTo->y() - m_picture->height() - 10);
    setListTop(m_tabDetails, m_picture->y());
    // With the preview the list ends above it; without, it reaches over the preview's place.
    setListHeight(list, m_chkDetails->isChecked()
                            ? m_tabDetails->y() - list->y() - 5
                            : m_tabDetails->y() - list->y() + m_picture->height() - 1);
    update();
}

void RecipeList::resizeEvent(QResizeEvent* event)
{
    Panels::ListPanel::resizeEvent(event);
    layOut();
}

// A frame one pixel outside the list.
void RecipeList::paintEvent(QPaintEvent* event)
{
    Panels::ListPanel::paintEvent(event);
    QPainter painter(this);
    Panels::basPanels::DrawControlFrame(&painter, kListFrameColour, grid(), false, 0, 0, 0, 0);
}

void RecipeList::showEvent(QShowEvent* event)
{
    Panels::ListPanel::showEvent(event);
    const Platform::LifeGuard guard(this);
    if (!guard.yield(QEventLoop::ExcludeUserInputEvents))
        return;
    raiseHelp(1120);
    if (guard.alive())
        grid()->setFocus();
}

void RecipeList::searchStarting()
{
    if (!m_busy) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_busy = true;
    }
    m_preview->clear();
    m_txtNotes->clear();
    clearPicture();
    model()->setResults(nullptr);
    // The list is not known to be empty until the search has ended.
    emptyNotice()->hide();
    enableCommands();
    Resource::Helper* helper = library().helper();
    const QString clip =
        helper ? helper->LoadCustomFromDLL(QString::number(kProgressClip), Resource::Helper::resAVI)
               : QString();
    if (!clip.isEmpty() && QFileInfo::exists(clip) && m_anmProgress->Open(clip)) {
        m_anmProgress->show();
        m_anmProgress->raise();
        m_anmProgress->Play();
    }
}

void RecipeList::searchStopped()
{
    m_anmProgress->Stop();
    m_anmProgress->hide();
    if (m_busy) {
        m_busy = false;
        QApplication::restoreOverrideCursor();
    }
}
