// The pantry list's own part of the kit's frame: the command buttons and the total under the
// list, which follow the panel's size, and the task pane with the storage locations in use.
#include "CabinetList.h"

#include "CabinetEntryStrip.h"
#include "CabinetListColumns.h"
#include "DesignedControls.h"
#include "LibraryContext.h"
#include "ResultsModel.h"

#include <Animation.h>
#include <Application.h>
#include <FlatButton.h>
#include <ListRow.h>
#include <ListRows.h>
#include <Search.h>
#include <Variant.h>
#include <twEnums.h>

#include <QCheckBox>
#include <QLabel>
#include <QTableView>
#include <memory>

namespace {

using Panels::DesignedControls::place;

constexpr int kTotalBarHeight = 18;
constexpr qint32 kLocationsInUseStatement = 40854;
// The optional leftovers wizard; the task shows only while it is installed.
constexpr qint32 kLeftoversWizard = 9;

} // namespace

void CabinetList::placeControls()
{
    m_cmdGoTo = place<kvcmctl1::FlatButton>(this, "cmdGoTo", QRect(163, 452, 153, 21), 1031);
    m_cmdNew = place<kvcmctl1::FlatButton>(this, "cmdNew", QRect(323, 452, 77, 21), 11022);
    m_cmdEdit = place<kvcmctl1::FlatButton>(this, "cmdEdit", QRect(407, 452, 77, 21), 11023);
    m_cmdDelete = place<kvcmctl1::FlatButton>(this, "cmdDelete", QRect(491, 452, 77, 21), 7011);
    m_cmdGoTo->setEnabledProperty(false);
    m_cmdEdit->setEnabledProperty(false);
    m_cmdDelete->setEnabledProperty(false);
    m_lblTotal = place<QLabel>(this, "lblTotal", QRect(400, 430, 160, kTotalBarHeight));
    m_lblTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont bold = m_lblTotal->font();
    bold.setBold(true);
    m_lblTotal->setFont(bold);
    m_lblTotal->setAutoFillBackground(true);
    QPalette grey = m_lblTotal->palette();
    grey.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    m_lblTotal->setPalette(grey);
    m_chkForm = place<QCheckBox>(this, "chkForm", QRect(8, 452, 150, 21), 1046);
    m_chkForm->setText(services().text(1046));
    m_strip = new pnlCabinet::CabinetEntryStrip(library(), this);
    m_strip->hide();
    connect(m_chkForm, &QCheckBox::toggled, this, &CabinetList::showForm);
    connect(m_strip, &pnlCabinet::CabinetEntryStrip::answered, this, &CabinetList::stripAnswered);
    connect(m_strip, &pnlCabinet::CabinetEntryStrip::goToClicked, this, &CabinetList::GoTo);
    connect(m_strip, &pnlCabinet::CabinetEntryStrip::editingChanged, this, [this] {
        layOutList();
        enableCommands();
        if (!m_strip->IsEditing())
            m_strip->showItem(currentItem());
    });
    progress()->raise();
}

// Unticking the box ends an entry under way without storing it.
void CabinetList::showForm(bool shown)
{
    m_showForm = shown;
    if (!shown)
        m_strip->close();
    // The title is read when shown: the language file is set after the panel is built.
    if (auto* title = m_strip->findChild<QLabel*>(QStringLiteral("lblFormTitle")))
        title->setText(services().text(4168));
    m_strip->setVisible(shown);
    m_strip->showItem(currentItem());
    layOutList();
}

// The storage locations in use first, then the other lists, the list types and the shopping
// list made from the pantry. A location's item is keyed by its id, so that two locations of
// one name both show.
std::vector<Panels::ListTaskBar> CabinetList::taskBars()
{
    Panels::ListTaskBar locations{QStringLiteral("barLocations"), 1202, {}};
    TW3Lib::Application* application = library().application();
    std::unique_ptr<TW3Lib::Search> search(
        application ? application->NewSearch(TW3Lib::twSearchCustom,
                                             services().text(kLocationsInUseStatement), false)
                    : nullptr);
    if (search)
        search->StartSearch(true, false);
    if (search && search->Results()) {
        TW3Lib::ListRows rows;
        rows.load(search->Results());
        if (rows.count() > 0)
            locations.tasks.push_back(
                {QStringLiteral("locCABINET"), 4168, {}, [this] { ShowLocation(QString()); }});
        for (int position = 0; position < rows.count(); ++position) {
            const TW3Lib::ListRow row = rows.row(position);
            const QString name = Vb::CStr(row.value(QStringLiteral("location_name")));
            Panels::ListTask task{QStringLiteral("loc") + QString::number(Vb::CLng(row.value(
                                                              QStringLiteral("location_id")))),
                                  0,
                                  {},
                                  [this, name] { ShowLocation(name); }};
            task.text = name;
            locations.tasks.push_back(task);
        }
    }
    const auto task = [this](const char* name) {
        return [this, name] { Q_EMIT Task(QLatin1String(name), nullptr); };
    };
    const auto type = [this](int listType) {
        return [this, listType] { ApplyListType(listType); };
    };
    return {locations,
            {QStringLiteral("barCommon"),
             4327,
             {{QStringLiteral("itmInventory"), 1101, {}, task("TaskInventoryList")},
              {QStringLiteral("itmLocations"), 1214, {}, task("TaskLocationList")}}},
            {QStringLiteral("barView"),
             11009,
             {{QStringLiteral("itmIngredients"), 4087, {}, type(AllTypes)},
              {QStringLiteral("itmDrinks"), 4335, {}, type(Drinks)},
              {QStringLiteral("itmMeals"), 4336, {}, type(Meals)}}},
            {QStringLiteral("barOther"),
             4328,
             {{QStringLiteral("itmShopList"), 8118, {}, [this] { CreateShoppingList(); }},
              {QStringLiteral("itmLeftOver"),
               31900,
               {},
               {},
               kLeftoversWizard,
               QStringLiteral("kvtwwovr.Wizard")}}}};
}

void CabinetList::fillLocationBar()
{
    if (Panels::ListChrome* frame = chrome())
        frame->setTasks(taskBars());
}

void CabinetList::createContent()
{
    Panels::ListPanel::createContent();
    layOutList();
}

void CabinetList::Resize()
{
    Panels::ListPanel::Resize();
    layOutList();
}

void CabinetList::ShowQuickFind(bool showHelp)
{
    Panels::ListPanel::ShowQuickFind(showHelp);
    layOutList();
}

// The buttons hang from the bottom edge, the total bar sits under the list, and the list
// fills the room above it; its columns share its width.
void CabinetList::layOutList()
{
    if (!m_cmdNew || !m_lblTotal)
        return;
    const int buttonTop = height() - m_cmdNew->height() - 10;
    for (kvcmctl1::FlatButton* button : {m_cmdGoTo, m_cmdNew, m_cmdEdit, m_cmdDelete})
        button->move(button->x(), buttonTop);
    QTableView* list = grid();
    // Beside the buttons, never over the Go To button that starts the row.
    m_chkForm->move(m_cmdDelete->x() + m_cmdDelete->width() + 10, buttonTop);
    const int stripHeight = m_showForm ? m_strip->preferredHeight() : 0;
    const int stripRoom = m_showForm ? stripHeight + 6 : 0;
    const int listHeight = buttonTop - list->y() - kTotalBarHeight - 10 - stripRoom;
    if (listHeight >= 0)
        list->resize(list->width(), listHeight);
    m_lblTotal->setGeometry(list->x(), list->y() + list->height(), list->width(), kTotalBarHeight);
    if (m_showForm)
        m_strip->setGeometry(list->x(), m_lblTotal->geometry().bottom() + 4, list->width(),
                             stripHeight);
    QList<QPair<QString, int>> widths;
    for (const auto& [key, width] : CabinetListColumns::widths(list->width()))
        widths.append({key, width});
    setColumnWidths(widths);
    update();
}

void CabinetList::resizeEvent(QResizeEvent* event)
{
    Panels::ListPanel::resizeEvent(event);
    layOutList();
}

void CabinetList::hideEvent(QHideEvent* event)
{
    Panels::ListPanel::hideEvent(event);
    if (PanelCreated())
        saveSettings();
}
