// The list kit's frame round the list (chrome, preview area, views and view line) and the item
// of the selected row, for the panels that declare them.
#include "ListPanel.h"

#include "LibraryContext.h"
#include "ResultsModel.h"
#include "ViewLine.h"
#include "basMenu.h"

#include <Animation.h>
#include <Application.h>
#include <CommandBarButton.h>
#include <CommandBarButtons.h>
#include <Component.h>
#include <Helper.h>
#include <Hyperlink.h>
#include <LifeGuard.h>
#include <QuickFind.h>
#include <Record.h>
#include <Results.h>
#include <Swallowed.h>
#include <Variant.h>
#include <twEnums.h>
#include <vbalCommandBar.h>

#include <QCheckBox>
#include <QKeyEvent>
#include <QPainter>
#include <QTabWidget>
#include <QTableView>
#include <limits>

namespace Panels {

// Without a declared title the method stops early, after the cancel setting and the starting view
// are set. The chrome and the preview area are then never made here, which is why the methods
// below test both pointers before using them.
void ListPanel::buildFrame()
{
    setUnansweredFormsCancel(m_declaration.unansweredFormsCancel);
    m_view = m_declaration.views.fallback;
    if (m_declaration.titleId == 0)
        return;
    m_chrome = new ListChrome(*this, m_declaration.titleId);
    if (!m_declaration.titleMenu.isEmpty())
        m_chrome->setTitleMenu(m_declaration.titleMenu);
    if (m_declaration.preview.detailsTextId) {
        m_previewPane = new ListPreviewPane(*this, m_declaration.preview);
        m_settings.declare({QStringLiteral("ShowDetails"), ListSettingKind::Flag, {}});
        // Connected to clicked, which setChecked() does not emit: ShowDetails sets the box itself
        // and would otherwise come back here.
        connect(m_previewPane->detailsBox(), &QCheckBox::clicked, this,
                [this](bool checked) { ShowDetails(checked); });
        connect(m_previewPane->tabs(), &QTabWidget::currentChanged, this, [this] {
            // The tab shown paints at once.
            const Platform::LifeGuard guard(this);
            // The result can be ignored, as nothing of the panel is used after the yield.
            Q_UNUSED(guard.yield(QEventLoop::ExcludeUserInputEvents));
        });
    }
    // Widgets made later lie above their earlier siblings, so the animation is raised once the
    // preview's controls exist.
    m_chrome->progress()->raise();
    declareViewCommands();
}

// Commands are registered under the keys of the host menu's buttons: the menu's name, an
// underscore and the view. A menu "V" with a view "All" gives "V_All", the key that
// UpdateViewCaption and prepareViewMenu look up, so the three must stay in step.
void ListPanel::declareViewCommands()
{
    const Views& views = m_declaration.views;
    if (views.widths)
        m_settings.declare({QStringLiteral("Show"), ListSettingKind::Text, views.fallback});
    if (!views.menu.isEmpty()) {
        connect(m_viewLine, &kvcmctl1::Hyperlink::Click, this, &ListPanel::showViewMenu);
        // The lambda keeps its own copy of the view's name, because it runs long after the loop's
        // reference has gone.
        for (const QString& view : views.names)
            m_commands.add(views.menu + QLatin1Char('_') + view, [this, view] { SetView(view); });
        if (m_previewPane)
            m_commands.add(views.menu + QStringLiteral("_Show"),
                           [this] { ShowDetails(!m_previewPane->shown()); });
    }
    const QString& clipboard = m_declaration.clipboard.menu;
    if (clipboard.isEmpty())
        return;
    const std::pair<const char*, int> formats[] = {{"_XML", 1}, {"_CEF", 2}, {"_HTM", 3}};
    // A structured binding cannot be captured by its plain name before C++20, hence the
    // init-capture; it also gives each command its own number.
    for (const auto& [suffix, format] : formats)
        m_commands.add(clipboard + QLatin1String(suffix),
                       [this, format = format] { CopyToClipboard(format); });
}

// The result has one icon for each number, in the same order, so a position in one list is valid
// in the other. If the second of three pictures cannot be loaded, three icons still come back and
// the second is null.
QList<QIcon> ListPanel::loadIcons(const std::vector<qint32>& pictures) const
{
    Resource::Helper* helper = library().helper();
    QList<QIcon> icons;
    for (const qint32 picture : pictures) {
        QVariant loaded;
        Platform::guardLoadStep("load a list icon",
                                "a missing picture leaves its icon empty; the numbers of the "
                                "others stay",
                                [&] {
                                    if (helper)
                                        loaded = helper->LoadPictureFromDLL(
                                            picture, Resource::Helper::resIcon);
                                });
        icons << loaded.value<QIcon>();
    }
    return icons;
}

// Null in a panel built without a title, so callers must test the result; the next two accessors
// behave alike.
vbalExplorerBarCtl* ListPanel::taskPane() const
{
    return m_chrome ? m_chrome->taskPane() : nullptr;
}

kvcmctl1::Hyperlink* ListPanel::titleLink() const
{
    return m_chrome ? m_chrome->titleLink() : nullptr;
}

Animation* ListPanel::progress() const
{
    return m_chrome ? m_chrome->progress() : nullptr;
}

// Null unless a preview was declared, as are the other accessors of the preview's controls below.
QCheckBox* ListPanel::detailsBox() const
{
    return m_previewPane ? m_previewPane->detailsBox() : nullptr;
}

QTabWidget* ListPanel::detailsTabs() const
{
    return m_previewPane ? m_previewPane->tabs() : nullptr;
}

ScrollBox* ListPanel::previewPicture() const
{
    return m_previewPane ? m_previewPane->picture() : nullptr;
}

QLabel* ListPanel::previewPictureLabel() const
{
    return m_previewPane ? m_previewPane->pictureLabel() : nullptr;
}

kvcmctl1::FlatButton* ListPanel::goToButton() const
{
    return m_previewPane ? m_previewPane->goToButton() : nullptr;
}

kvcmctl1::FlatButton* ListPanel::deleteButton() const
{
    return m_previewPane ? m_previewPane->deleteButton() : nullptr;
}

// --- Layout and events ---

void ListPanel::Resize()
{
    // A panel without the frame leaves its sizing to the base class.
    if (!m_chrome) {
        PanelControl::Resize();
        return;
    }
    // Only the width follows the host; the panel keeps its height. Qt sends no resize event when
    // the size stays the same, so layOut is called here in any case.
    if (QWidget* host = parentWidget())
        resize(host->width(), height());
    layOut();
}

// The order matters. Placing the preview across moves the details box, whose left edge limits the
// view line that SetView writes; the step down then sets the list's height. The panel's own
// listLaidOut comes after all of these.
void ListPanel::layOut()
{
    if (!m_chrome)
        return;
    m_chrome->layOut();
    if (m_previewPane)
        m_previewPane->layOutAcross();
    // SetView also saves the settings, so a resize before the panel is created must not reach it.
    if (PanelCreated())
        SetView(m_view);
    if (m_previewPane)
        m_previewPane->layOutDown();
    listLaidOut();
    update();
}

void ListPanel::placeGrid()
{
    if (!m_chrome)
        return;
    m_chrome->placeGrid();
    layOut();
}

void ListPanel::resizeEvent(QResizeEvent* event)
{
    PanelControl::resizeEvent(event);
    layOut();
}

void ListPanel::paintEvent(QPaintEvent* event)
{
    PanelControl::paintEvent(event);
    if (!m_chrome)
        return;
    // The painter is opened only after the base class has painted, since a widget takes one active
    // painter at a time; the frame is drawn over the base's work.
    QPainter painter(this);
    m_chrome->paintFrame(painter);
}

void ListPanel::showEvent(QShowEvent* event)
{
    PanelControl::showEvent(event);
    previewAfresh();
    if (!m_chrome || !m_declaration.helpContext)
        return;
    // Pending events run inside the yield and may destroy the panel, so a false result ends the
    // method before any member is touched.
    const Platform::LifeGuard guard(this);
    if (!guard.yield(QEventLoop::ExcludeUserInputEvents))
        return;
    raiseHelp(m_declaration.helpContext);
    // The guard is asked again because raising the help can also outlast the panel. The focus then
    // goes to the list.
    if (guard.alive())
        m_grid->setFocus();
}

void ListPanel::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        // A slot may close the panel on this signal, so nothing of it is used afterwards, and the
        // key is not passed on.
        Q_EMIT Done();
        return;
    }
    PanelControl::keyPressEvent(event);
}

// Shows the search as running and empties the picture, but keeps the item already read: the
// commands still depend on that item and the current row.
void ListPanel::searchStarting()
{
    if (!m_chrome)
        return;
    m_chrome->showBusy();
    clearPreview();
    enableCommands();
}

void ListPanel::searchStopped()
{
    if (m_chrome)
        m_chrome->hideBusy();
}

// --- Views and the view line ---

void ListPanel::SetView(const QString& view)
{
    // An empty name changes nothing, neither the columns nor the stored view.
    if (view.isEmpty())
        return;
    if (m_declaration.views.widths) {
        const auto widths = m_declaration.views.widths(view, m_grid->width());
        // A view for which the declaration gives no widths leaves the columns as they are.
        if (!widths.empty()) {
            QList<QPair<QString, int>> list;
            for (const auto& [key, width] : widths)
                list << qMakePair(key, width);
            setColumnWidths(list);
        }
    }
    // Stored before the two calls below, as the caption is built from m_view.
    m_view = view;
    UpdateViewCaption();
    saveSettings();
}

// Only the line's text is renewed; the column widths and the stored settings stay untouched.
void ListPanel::viewChanged()
{
    if (m_chrome)
        UpdateViewCaption();
}

// The view's caption comes from its menu button. With no host menu or no such button, the view's
// own name stands in, so "All" is shown as it is.
void ListPanel::UpdateViewCaption()
{
    if (m_navigator)
        m_navigator->fillBlankFilter();
    if (m_view.isEmpty())
        m_view = m_declaration.views.fallback;
    QString caption = m_view;
    vbalCommandBar* menu = services().hostMenu();
    if (CommandBarButton* button =
            menu ? menu->Buttons()->Item(m_declaration.views.menu + QLatin1Char('_') + m_view)
                 : nullptr)
        caption = button->Caption();
    const QString line = ViewLine::compose([this](qint32 id) { return services().text(id); },
                                           filterTag(), caption, sortBy(), sortOrder());
    ViewLine::show(*m_viewLine, line, viewLineLimit());
}

// Up to the details box beside the line, or the panel's edge; no limit before the panel has
// its size.
int ListPanel::viewLineLimit() const
{
    if (width() <= 0)
        return std::numeric_limits<int>::max();
    const QCheckBox* box = detailsBox();
    // The limit is a position across the panel. A box at 528 with the line starting at 163 gives
    // 524, a gap of 4; a box that does not lie to the right of the line is ignored and the panel's
    // width counts.
    return box && box->x() > m_viewLine->x() ? box->x() - 4 : width();
}

// The view menu offers the last search only when there is one (a list whose "All" is a fixed
// filter of its own always offers it), and shows the preview's box as it is.
void ListPanel::prepareViewMenu()
{
    vbalCommandBar* menu = services().hostMenu();
    if (!menu)
        return;
    const QString& views = m_declaration.views.menu;
    const QString all = QStringLiteral("All");
    CommandBarButton* lastSearch = menu->Buttons()->Item(views + QLatin1Char('_') + all);
    // Without a navigator the button is disabled, and a last search of blanks alone counts as
    // none. For a fixed "All" filter the button's state is not touched.
    if (lastSearch && !(m_navigator && m_navigator->isFixedFilter(all)))
        lastSearch->setEnabled(m_navigator && !m_navigator->lastSearchSql().trimmed().isEmpty());
    CommandBarButton* shown = menu->Buttons()->Item(views + QStringLiteral("_Show"));
    if (shown && m_previewPane)
        shown->setChecked(m_previewPane->shown());
}

// The menu's states are set just before it opens, at the lower left corner of the view line in the
// panel's own coordinates.
void ListPanel::showViewMenu()
{
    prepareViewMenu();
    if (vbalCommandBar* menu = services().hostMenu()) {
        const QPoint below = m_viewLine->mapTo(this, QPoint(0, m_viewLine->height()));
        basMenu::ShowPopupAt(this, menu, below.x(), below.y(), m_declaration.views.menu);
    }
}

// --- The selected row's item and its preview ---

qint32 ListPanel::itemId() const
{
    // The cast gives null both for no item and for an item that is not a Record; either way the id
    // is 0, which loadItem takes as nothing to read.
    const auto* record = qobject_cast<const TW3Lib::Record*>(m_item.get());
    return record ? record->ID() : 0;
}

void ListPanel::selectionChanged(int row)
{
    if (!m_declaration.itemType)
        return;
    // No row gives id 0, so loadItem below only lets the old item go.
    const qint32 id = row >= 0 ? m_model->idAt(row) : 0;
    // The previewed row again changes nothing; a row that now holds another item (after a
    // sort or a refresh) is previewed anew.
    if (row >= 0 && row == m_lastPreviewRow && m_item && itemId() == id)
        return;
    // The previewed item moved to another row (the list was ordered again): it stays.
    if (row >= 0 && m_lastPreviewRow >= 0 && m_item && itemId() == id) {
        m_lastPreviewRow = row;
        enableCommands();
        return;
    }
    m_lastPreviewRow = row;
    loadItem(id);
    itemSelected();
    enableCommands();
    if (!m_previewPane || !m_previewPane->shown()) {
        // With the preview hidden no row counts as previewed. The -1 defeats both shortcuts above,
        // so the next call reads the item again even for the same row, and fills the preview if it
        // shows by then.
        m_lastPreviewRow = -1;
        return;
    }
    refreshPreview();
}

// Every new selection reads the item again, so the preview shows what is stored.
void ListPanel::loadItem(qint32 id)
{
    // The old item goes first, so an id of 0 or a missing application leaves m_item empty and
    // never the former row's item.
    releaseItem();
    TW3Lib::Application* application = library().application();
    if (id != 0 && application)
        m_item.reset(application->GetItem(m_declaration.itemType, id));
}

// Another window may hold this item and be in one of its calls (a save or a delete that told
// the list); it goes once that call has returned.
void ListPanel::releaseItem()
{
    // release() empties m_item at once, so the panel stops seeing the item while its deletion is
    // still pending.
    if (QObject* item = m_item.release())
        item->deleteLater();
}

// Back in view after another window: the previewed item may have been saved there since it was
// read (a new recipe's lines are stored after its row joined the list), so it is read again.
void ListPanel::previewAfresh()
{
    if (!m_item || !m_previewPane || !m_previewPane->shown())
        return;
    // The id is taken by value before loadItem lets the item go, so it outlives the object it came
    // from.
    loadItem(itemId());
    enableCommands();
    refreshPreview();
}

// A list read anew can leave the grid's current row where it was without telling its
// selection: the item read is always that of the current row.
void ListPanel::followCurrentRow()
{
    const QModelIndex current = m_grid->currentIndex();
    const qint32 id = current.isValid() ? m_model->idAt(current.row()) : 0;
    if (id != 0 && (!m_item || itemId() != id))
        selectionChanged(current.row());
}

bool ListPanel::needsSelection()
{
    // Must come before the test, as it may replace an item that no longer belongs to the current
    // row.
    followCurrentRow();
    if (m_item && m_grid->currentIndex().isValid())
        return true;
    services().tell(m_declaration.noSelectionText);
    return false;
}

QObject* ListPanel::ActiveObject() const
{
    return m_grid;
}

// Null when the grid has no current row, even if an item is still held. The panel keeps ownership
// and drops the object at the next read, so callers should not store the pointer.
QObject* ListPanel::ActiveListItem() const
{
    return m_grid->currentIndex().isValid() ? m_item.get() : nullptr;
}

void ListPanel::enableCommands()
{
    // Both are needed: the item can outlast the grid's current row.
    const bool selected = m_item && m_grid->currentIndex().isValid();
    if (m_previewPane)
        m_previewPane->enableButtons(selected);
    const QString& clipboard = m_declaration.clipboard.menu;
    vbalCommandBar* menu = services().hostMenu();
    if (clipboard.isEmpty() || !menu)
        return;
    // The last three keys are those registered in declareViewCommands; the first belongs to the
    // row menu. Keys the host menu lacks are passed over.
    for (const QString& key :
         {m_declaration.rowMenu + QStringLiteral("_Clipboard"), clipboard + QStringLiteral("_XML"),
          clipboard + QStringLiteral("_CEF"), clipboard + QStringLiteral("_HTM")}) {
        if (CommandBarButton* button = menu->Buttons()->Item(key))
            button->setEnabled(selected && m_clipboardAvailable);
    }
}

void ListPanel::clearPreview()
{
    if (m_previewPane)
        m_previewPane->clearPicture();
}

// Clearing comes first, so the former row's picture does not stay when there is no item or the
// preview is hidden.
void ListPanel::refreshPreview()
{
    clearPreview();
    if (m_item && m_previewPane && m_previewPane->shown())
        fillPreview();
}

// The box is set before the layout, because layOutDown reads it to choose the list's height, and
// the preview is filled last, in its final place.
void ListPanel::ShowDetails(bool shown)
{
    if (!m_previewPane)
        return;
    m_previewPane->setShown(shown);
    layOut();
    if (shown)
        refreshPreview();
    if (PanelCreated())
        saveSettings();
}

void ListPanel::restorePreview()
{
    const QString details = m_settings.stored(QStringLiteral("ShowDetails"));
    // Val reads the leading number: "1" or "-1" shows the preview, "0" hides it. Blank text means
    // nothing was stored and leaves the box alone.
    const bool shown = Vb::Val(details) != 0;
    if (m_previewPane && !details.trimmed().isEmpty() && shown != m_previewPane->shown())
        ShowDetails(shown);
}

void ListPanel::CopyToClipboard(int format)
{
    if (!needsSelection())
        return;
    const auto* record = qobject_cast<const TW3Lib::Record*>(m_item.get());
    ListClipboard::copy(*this, m_declaration.clipboard, record ? record->Name() : QString(),
                        itemId(), format);
}

void ListPanel::runWizard(const QString& className)
{
    if (!Platform::Component::canCreate(className))
        return;
    // The wizard belongs to this method and is deleted on every way out.
    std::unique_ptr<QObject> wizard(Platform::Component::create(className));
    if (!wizard)
        return;
    Platform::Component::setProperty(wizard.get(), QStringLiteral("Application"),
                                     QVariant::fromValue<QObject*>(library().application()));
    Platform::Component::setProperty(wizard.get(), QStringLiteral("Language"),
                                     QVariant::fromValue<QObject*>(library().helper()));
    // LoadMe may outlast the panel, so the guard is asked before any member is used again. A
    // wizard without a "Canceled" property reads as false and the list is refreshed.
    const Platform::LifeGuard guard(this);
    Platform::Component::call(wizard.get(), QStringLiteral("LoadMe"), {});
    if (!guard.alive() || wizard->property("Canceled").toBool())
        return;
    Parameters* bag = OwnParameters();
    bag->ClearAndAdd(QStringLiteral("Filter"), filter());
    bag->Add(QStringLiteral("Results"), QVariant::fromValue<QObject*>(results()));
    bag->Add(QStringLiteral("ForceRefresh"), true);
    Refresh(bag);
}

} // namespace Panels
