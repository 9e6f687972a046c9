#include "DayView.h"

#include "Component.h"
#include "DayGroup.h"
#include "DayGroups.h"
#include "DayItem.h"
#include "DayItems.h"
#include "InputCodes.h"
#include "KvError.h"
#include "LifeGuard.h"
#include "OleDrag.h"
#include "Scrollbars.h"
#include "SubclassManager.h"
#include "Swallowed.h"
#include "Ticker.h"
#include "TimeZoneTypes.h"
#include "TimeZones.h"
#include "basTimeZones.h"
#include "kvcalctlLog.h"
#include "pcMetrics.h"

#include <QLocale>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>

PANTRIO_COMPONENT("kvcalctl.DayView", DayView);

DayView::DayView(QWidget* parent) : QAbstractScrollArea(parent)
{
    kvcalctl::trapped("DayView", "Usercontrol_Initialize()", [this] {
        setFrameShape(QFrame::NoFrame);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // With tracking on, moves arrive while no button is down, which hovering needs.
        viewport()->setMouseTracking(true);
        // Qt no longer erases the background before painting, so the paint handler has to cover
        // the whole viewport itself.
        viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
        m_scroll = std::make_unique<Scrollbars>();
        m_scroll->Create(this);
        // Scrolling only draws again; it moves the band that is shown and leaves the layout as it
        // is.
        connect(m_scroll.get(), &Scrollbars::Change, this, [this](qint32&) { Draw(); });
        connect(m_scroll.get(), &Scrollbars::Scroll, this, [this](qint32&) { Draw(); });
        // The metrics come first: the three fonts are taken from them, and makeGroups() hands the
        // same shared object to the groups.
        m_metrics = std::make_shared<pcMetrics>();
        m_metrics->GetMetrics();
        m_textFont = m_metrics->Font(this, pcMetrics::IconTitleFont);
        m_titleFont = m_metrics->Font(this, pcMetrics::IconTitleFont);
        m_timeFont = m_metrics->Font(this, pcMetrics::IconTitleFont);
        applyCreationValues();
        m_redraw = false;
        m_value = QDateTime::currentDateTime();
        makeGroups();
        m_redraw = true;
        timeZones();
        m_redraw = false;
    });
    // Routes the private drag message to WindowProc(). The destructor unhooks with the same three
    // arguments, so keep the two calls in step.
    SubclassManager::instance()->HookMessage(this, this, kStartDragMessage);
}

DayView::~DayView()
{
    Platform::guardCommand("release the day view's drawing surfaces", "the view is going away",
                           [this] { DestroyDC(); });
    SubclassManager::instance()->UnhookMessage(this, this, kStartDragMessage);
    stopMinuteTimer();
    stopHoverTimer();
    // The collections go before the metrics object their members refer to.
    delete m_timeZones;
    // Deleting a QObject takes it off its parent's list of children, so Qt's own clean-up does not
    // free it a second time.
    delete m_timeZoneTypes;
    delete m_groups;
    delete m_events;
    m_timeZones = nullptr;
    m_timeZoneTypes = nullptr;
    m_groups = nullptr;
    m_events = nullptr;
}

// Values of a freshly made view. Some differ from the defaults for a missing saved entry:
// ShowTitle and ShowEvents are false here but true in readProperties(), OLEDropMode is 0 against
// 1, and DayBackColor differs too. Do not merge the two sets.
void DayView::applyCreationValues()
{
    m_showToolTips = true;
    m_showRoundCorners = false;
    m_showTitle = false;
    m_drawBorder = true;
    m_backColor = 13556702;
    m_hoverColor = 16761024;
    m_disabledColor = 15724527;
    m_arrows = kvcalctl::ArrowNone;
    m_oleDropMode = 0;
    m_titleBackColor = 13553614;
    m_titleForeColor = 7039339;
    m_titleAlign = kvcalctl::AlignMiddleCenter;
    m_titleHeight = 20;
    m_showEvents = false;
    // The constant lies above the signed 32-bit range, so the cast stores it as -2147483636. In
    // OLE colours the set high bit marks a system colour index instead of an RGB value.
    m_eventBackColor = qint32(0x8000000C);
    m_showGroupTitle = false;
    m_timeBackColor = 13553614;
    m_timeForeColor = 7039339;
    m_showCurrentTime = true;
    m_currentTimeColor = qint32(0x8000000D);
    m_dayBackColor = 15724527;
}

QString DayView::Version() const
{
#ifdef PANTRIO_LIBRARY_VERSION
    return QStringLiteral(PANTRIO_LIBRARY_VERSION);
#else
    return QStringLiteral("1.0.0");
#endif
}

// Apart from Value, the names sent here are the entry names used by readProperties() and
// writeProperties(); a renamed property must change in all three places.
void DayView::notify(const char* name)
{
    Q_EMIT propertyChanged(QLatin1String(name));
}

// The order matters: the surface is made first, positions are computed next, and drawing uses
// both. Pass false for changes such as colours that move nothing.
void DayView::rebuild(bool layout)
{
    CreateDC();
    if (layout)
        ArrangePositions();
    Draw();
}

void DayView::acceptDrops(bool accept)
{
    // Drops arrive at the scrolled window inside the view.
    setAcceptDrops(accept);
    viewport()->setAcceptDrops(accept);
}

// Any mode other than 0 turns drops on; the mode itself is stored without a range check.
void DayView::setOLEDropMode(qint32 mode)
{
    m_oleDropMode = mode;
    acceptDrops(mode != 0);
    notify("OLEDropMode");
}

// False only stores the flag. True does the full rebuild each time, even if the flag was already
// true, so a host can use it to force a refresh.
void DayView::setRedraw(bool redraw)
{
    m_redraw = redraw;
    if (redraw)
        rebuild(true);
}

// Replaces the list object itself, so pointers obtained earlier from Events() become invalid, and
// connections made to the old list end with it.
DayItems* DayView::makeEvents()
{
    delete m_events;
    m_events = new DayItems(this);
    m_events->setMetrics(m_metrics);
    m_events->sethDC(this);
    m_events->setWhiteText(true);
    connect(m_events, &DayItems::ItemAdded, this, [this] { rebuild(true); });
    connect(m_events, &DayItems::ItemRemoved, this, [this] { rebuild(true); });
    return m_events;
}

DayItems* DayView::Events()
{
    kvcalctl::trapped("DayView", "Events_Get()", [this] {
        if (!m_events)
            makeEvents();
    });
    return m_events;
}

// Gives the view a group under a reserved key, so that code asking for group 1, such as Items(),
// finds one before the host has added its own.
void DayView::addPlaceholder()
{
    m_groups->Add(QString(), QString(), DayGroups::PlaceholderKey());
}

// Replaces the whole collection and seeds it with the placeholder. The signals are connected
// before the placeholder is added, so a GroupAdded raised for it already reaches the layout.
DayGroups* DayView::makeGroups()
{
    delete m_groups;
    m_groups = new DayGroups(this);
    m_groups->setMetrics(m_metrics);
    m_groups->sethDC(this);
    connect(m_groups, &DayGroups::GroupAdded, this, [this] {
        ArrangePositions();
        Draw();
    });
    connect(m_groups, &DayGroups::GroupRemoved, this, [this] { onGroupRemoved(); });
    connect(m_groups, &DayGroups::GroupVisible, this, [this] { onGroupVisible(); });
    addPlaceholder();
    return m_groups;
}

DayGroups* DayView::Groups()
{
    kvcalctl::trapped("DayView", "Groups_Get()", [this] {
        if (!m_groups)
            makeGroups();
    });
    return m_groups;
}

DayItems* DayView::Items()
{
    DayItems* items = nullptr;
    // Groups are counted from 1. Going through Groups() creates the collection and its placeholder
    // first if they do not exist yet.
    kvcalctl::trapped("DayView", "Items_Get()",
                      [this, &items] { items = Groups()->Item(1)->Items(); });
    return items;
}

void DayView::onGroupRemoved()
{
    // Remove raises while the removed group still counts, so only Clear leaves it empty here.
    if (m_groups->Count() == 0)
        addPlaceholder();
    ArrangePositions();
    Draw();
}

// Keeps at least one column on show: when the host hides the last visible group, group 1 is made
// visible again, even if it is the one just hidden. Should that raise GroupVisible once more, the
// nested call finds a visible group and goes no deeper.
void DayView::onGroupVisible()
{
    if (m_groups->VisibleCount() == 0 && m_groups->Count() > 0)
        m_groups->Item(1)->setVisible(true);
    ArrangePositions();
    // Hover and selection marks are reset after the layout, because the columns may now lie
    // elsewhere under the pointer.
    ResetHover(false, true);
    Draw();
}

// Loads the zone data on first use and keeps it; later calls return the same list.
TimeZoneTypes* DayView::timeZoneTypes()
{
    kvcalctl::trapped("DayView", "TimeZoneTypes_Get()", [this] {
        if (m_timeZoneTypes)
            return;
        m_timeZoneTypes = new TimeZoneTypes(this);
        kvcalctl::LoadTimeZoneTypes(*m_timeZoneTypes);
    });
    return m_timeZoneTypes;
}

void DayView::addMachineZone()
{
    m_timeZones->Add(CurrentTimeZone());
}

TimeZones* DayView::timeZones()
{
    kvcalctl::trapped("DayView", "TimeZones_Get()", [this] {
        if (m_timeZones)
            return;
        // The member is set before the machine's zone is added, so a handler that calls
        // timeZones() during the addition gets this list and does not start a second one.
        m_timeZones = new TimeZones(this);
        connect(m_timeZones, &TimeZones::TimeZoneAdded, this, [this] {
            FillDayGrid(true);
            ArrangePositions();
            Draw();
        });
        // An adjusted zone changes the ruler's contents but not the number of rulers, so the
        // positions are not arranged again as they are for an added zone.
        connect(m_timeZones, &TimeZones::TimeZoneAdjusted, this, [this] {
            FillDayGrid(true);
            Draw();
        });
        connect(m_timeZones, &TimeZones::TimeZoneRemoved, this, [this] { onZoneRemoved(); });
        addMachineZone();
    });
    return m_timeZones;
}

// The view does not stay without an hour ruler: removing the last zone brings back the machine's
// own.
void DayView::onZoneRemoved()
{
    if (m_timeZones->Count() == 0)
        addMachineZone();
    ArrangePositions();
    Draw();
}

TimeZoneType* DayView::CurrentTimeZone()
{
    TimeZoneTypes* types = timeZoneTypes();
    // Without a list there is nothing to search, and the caller gets null, as it does when neither
    // name below is found.
    if (!types)
        return nullptr;
    // The zone's own name finds it surely; standard names are shared by many zones.
    if (TimeZoneType* type = types->Item(kvcalctl::GetCurrentZoneName()))
        return type;
    return types->ItemByStandardName(kvcalctl::GetCurrentStandardName());
}

// Generates a setter that stores, announces and then rebuilds. There is no test for an unchanged
// value, so setting the same one again still notifies and draws. The last argument asks for a new
// layout: true for TitleHeight, which shifts what lies below it, false for TitleBackColor, which
// only repaints.
#define DAYVIEW_SETTER(Setter, Type, member, Name, layout)                                         \
    void DayView::Setter(Type value)                                                               \
    {                                                                                              \
        member = value;                                                                            \
        notify(Name);                                                                              \
        rebuild(layout);                                                                           \
    }

DAYVIEW_SETTER(setTitleFont, FontRef, m_titleFont, "TitleFont", false)
DAYVIEW_SETTER(setTitleAlign, qint32, m_titleAlign, "TitleAlign", false)
DAYVIEW_SETTER(setTitleForeColor, qint32, m_titleForeColor, "TitleForeColor", false)
DAYVIEW_SETTER(setTitleBackColor, qint32, m_titleBackColor, "TitleBackColor", false)
DAYVIEW_SETTER(setTitleHeight, qint16, m_titleHeight, "TitleHeight", true)
DAYVIEW_SETTER(setEventBackColor, qint32, m_eventBackColor, "EventBackColor", false)
DAYVIEW_SETTER(setTimeFont, FontRef, m_timeFont, "TimeFont", false)
DAYVIEW_SETTER(setTimeForeColor, qint32, m_timeForeColor, "TimeForeColor", false)
DAYVIEW_SETTER(setTimeBackColor, qint32, m_timeBackColor, "TimeBackColor", false)
DAYVIEW_SETTER(setHoverColor, qint32, m_hoverColor, "HoverColor", false)
DAYVIEW_SETTER(setDayBackColor, qint32, m_dayBackColor, "DayBackColor", false)
DAYVIEW_SETTER(setBackColor, qint32, m_backColor, "BackColor", false)
DAYVIEW_SETTER(setDisabledColor, qint32, m_disabledColor, "DisabledColor", false)
DAYVIEW_SETTER(setShowTitle, bool, m_showTitle, "ShowTitle", true)
DAYVIEW_SETTER(setShowEvents, bool, m_showEvents, "ShowEvents", true)
DAYVIEW_SETTER(setShowGroupTitle, bool, m_showGroupTitle, "ShowGroupTitle", true)
DAYVIEW_SETTER(setDrawBorder, bool, m_drawBorder, "DrawBorder", false)
DAYVIEW_SETTER(setCurrentTimeColor, qint32, m_currentTimeColor, "CurrentTimeColor", false)
DAYVIEW_SETTER(setArrows, qint32, m_arrows, "Arrows", true)

#undef DAYVIEW_SETTER

void DayView::setShowToolTips(bool show)
{
    m_showToolTips = show;
    notify("ShowToolTips");
}

// Stores and announces only; unlike the generated setters above it does not draw, so the change
// waits for a later repaint.
void DayView::setShowRoundCorners(bool show)
{
    m_showRoundCorners = show;
    notify("ShowRoundCorners");
}

// The minute timer also checks the reminders, so switching the line off stops those as well.
// Setting true while the timer runs starts a new full minute.
void DayView::setShowCurrentTime(bool show)
{
    m_showCurrentTime = show;
    notify("ShowCurrentTime");
    if (show)
        startMinuteTimer();
    else
        stopMinuteTimer();
    rebuild(false);
}

// Changed comes last, after the view has drawn the new date. As equal values are not filtered out,
// a Changed handler that calls setValue() must end the recursion itself.
void DayView::setValue(const QDateTime& value)
{
    m_value = value;
    notify("Value");
    Draw();
    Q_EMIT Changed();
}

void DayView::setImageList(vbalImageList* images)
{
    // A weak reference: the host keeps its image list alive while the view uses it.
    m_imageList = images;
}

// The break leaves only the slot loop, so a later visible group overrides an earlier one, while
// inside a group the lowest selected slot counts. With slot 5 selected in the first group and slot
// 18 in the second, the result is 18. A result of 0 means either slot 0 or no selection.
qint16 DayView::SelectedDay()
{
    qint16 day = 0;
    kvcalctl::trapped("DayView", "SelectedDay_Get()", [this, &day] {
        for (DayGroup* group : *Groups()) {
            if (!group->Visible())
                continue;
            for (int slot = 0; slot <= DayGroup::LastBoxIndex(); ++slot) {
                if (group->Box(slot).Selected()) {
                    day = qint16(slot);
                    break;
                }
            }
        }
    });
    return day;
}

qint32 DayView::Width() const
{
    return viewport()->width();
}

qint32 DayView::Height() const
{
    return viewport()->height();
}

void DayView::SetToolTipText(const QString& sToolTip)
{
    if (m_showToolTips)
        setToolTip(sToolTip);
}

// Hidden groups are cleared too, although SelectedDay(), SelectedGroup() and SelectedItem() skip
// them. Otherwise an old selection would reappear when a group is shown again. The all-day entries
// are not touched.
void DayView::ClearSelection()
{
    kvcalctl::trapped("DayView", "ClearSelection()", [this] {
        for (DayGroup* group : *Groups()) {
            for (int slot = 0; slot <= DayGroup::LastBoxIndex(); ++slot)
                group->Box(slot).setSelected(false);
            DayItems* items = group->Items();
            // Entries are counted from 1 up to and including Count(), whereas the slots above run
            // from 0 up to and including LastBoxIndex().
            for (int i = 1; i <= items->Count(); ++i)
                items->Item(i)->setSelected(false);
        }
    });
}

// Builds new collection objects rather than emptying the old ones, so a host must read Events(),
// Groups() and Items() again afterwards and renew its own connections to them.
void DayView::Clear()
{
    kvcalctl::trapped("DayView", "Clear()", [this] {
        makeEvents();
        makeGroups();
        ArrangePositions();
        Draw();
    });
}

DayGroup* DayView::SelectedGroup()
{
    DayGroup* selected = nullptr;
    kvcalctl::trapped("DayView", "SelectedGroup_Get()", [this, &selected] {
        for (DayGroup* group : *Groups()) {
            if (group->Visible() && group->Selected()) {
                selected = group;
                // Leaves only the lambda; the outer function then returns the first match in group
                // order, or null if there was none.
                return;
            }
        }
    });
    return selected;
}

// Returns the first visible selected entry, in group order and then entry order, or null. All-day
// entries are not searched.
DayItem* DayView::SelectedItem()
{
    DayItem* selected = nullptr;
    kvcalctl::trapped("DayView", "SelectedItem_Get()", [this, &selected] {
        for (DayGroup* group : *Groups()) {
            if (!group->Visible())
                continue;
            DayItems* items = group->Items();
            for (int i = 1; i <= items->Count(); ++i) {
                DayItem* item = items->Item(i);
                if (item->Visible() && item->Selected()) {
                    selected = item;
                    return;
                }
            }
        }
    });
    return selected;
}

QString DayView::Caption() const
{
    return QLocale::system().toString(m_value.date(), QLocale::LongFormat);
}

// The host fills the data and the allowed effects in OLEStartDrag and may answer OLEGiveFeedback
// while the drag runs. An empty result means no OLECompleteDrag follows.
void DayView::startDrag()
{
    const std::optional<qint32> done = kvcalctl::runOleDrag(
        this, [this](QMimeData* data, qint32* allowed) { Q_EMIT OLEStartDrag(data, allowed); },
        [this](qint32* effect, bool* defaultCursors) {
            Q_EMIT OLEGiveFeedback(effect, defaultCursors);
        });
    if (!done)
        return;
    // The signal passes a pointer, so the effect needs a local variable; what a handler writes
    // into it is not used afterwards.
    qint32 effect = *done;
    Q_EMIT OLECompleteDrag(&effect);
}

// Receives the message hooked in the constructor. The parameters carry nothing the view uses, and
// the answer is 0 for every message.
qint32 DayView::WindowProc(QObject* hWnd, quint32 iMsg, qintptr wParam, qintptr lParam)
{
    Q_UNUSED(hWnd);
    Q_UNUSED(wParam);
    Q_UNUSED(lParam);
    if (iMsg == kStartDragMessage)
        Platform::guardCommand("start a drag of the day view", "a drag that fails starts nothing",
                               [this] { startDrag(); });
    return 0;
}

namespace {

// One saved property: its entry name, its default, and how to read and write its value.
struct SavedProperty
{
    const char* name;
    QVariant defaultValue;
};

} // namespace

// Writes the members directly, so nothing is announced, drawn or laid out and the minute timer is
// not started; the caller has to refresh the view, for instance with setRedraw(true).
void DayView::readProperties(const QVariantMap& bag)
{
    // Entries are read in the saved order; a missing entry reads as its default. The first
    // entry that cannot be read ends the reading: the entries after it keep their values.
    const auto read = [&bag](const char* name, const QVariant& defaultValue) {
        return bag.value(QLatin1String(name), defaultValue);
    };
    const auto number = [&](const char* name, qint64 defaultValue) {
        bool ok = false;
        // Reading 64 bits before narrowing lets a system colour arrive in either form: 2147483660,
        // the unsigned default, and -2147483636, as saved, both end as the same 32-bit value.
        const qint32 value = qint32(read(name, defaultValue).toLongLong(&ok));
        if (!ok)
            throw KvError::typeMismatch(QStringLiteral("DayView"));
        return value;
    };
    const auto flag = [&](const char* name, bool defaultValue) {
        return read(name, defaultValue).toBool();
    };
    // Yields a new shared font, so later changes to the font object held before no longer show.
    // Without a usable entry the present font object stays in place.
    const auto font = [&](const char* name, const FontRef& current) {
        const QVariant value = bag.value(QLatin1String(name));
        return value.canConvert<QFont>() ? std::make_shared<QFont>(value.value<QFont>()) : current;
    };
    kvcalctl::trapped("DayView", "UserControl_ReadProperties()", [&] {
        m_showToolTips = flag("ShowToolTips", true);
        m_showRoundCorners = flag("ShowRoundCorners", false);
        m_showTitle = flag("ShowTitle", true);
        m_drawBorder = flag("DrawBorder", true);
        m_backColor = number("BackColor", 13556702);
        m_hoverColor = number("HoverColor", 16761024);
        m_disabledColor = number("DisabledColor", m_disabledColor);
        m_arrows = number("Arrows", kvcalctl::ArrowNone);
        m_oleDropMode = number("OLEDropMode", 1);
        // Calls acceptDrops() rather than setOLEDropMode(), which applies the mode to the widgets
        // without sending a property notification.
        acceptDrops(m_oleDropMode != 0);
        m_titleBackColor = number("TitleBackColor", 13553614);
        m_titleForeColor = number("TitleForeColor", 7039339);
        m_titleAlign = number("TitleAlign", kvcalctl::AlignMiddleCenter);
        // Only the low 16 bits are kept: 20 stays 20, but a saved 40000 would turn into -25536.
        m_titleHeight = qint16(number("TitleHeight", 20));
        m_titleFont = font("TitleFont", m_titleFont);
        m_showEvents = flag("ShowEvents", true);
        m_eventBackColor = number("EventBackColor", 0x8000000C);
        m_showGroupTitle = flag("ShowGroupTitle", false);
        m_timeBackColor = number("TimeBackColor", 13553614);
        m_timeForeColor = number("TimeForeColor", 7039339);
        m_timeFont = font("TimeFont", m_timeFont);
        m_showCurrentTime = flag("ShowCurrentTime", true);
        m_currentTimeColor = number("CurrentTimeColor", 0x8000000D);
        m_dayBackColor = number("DayBackColor", 13553614);
    });
}

// A default here has to match the one in readProperties(), because an omitted entry is restored
// from there. Example: a ShowTitle of true is left out and reads back as true; if the reader's
// default became false, the title would vanish after loading.
QVariantMap DayView::writeProperties() const
{
    QVariantMap bag;
    const auto write = [&bag](const char* name, const QVariant& value,
                              const QVariant& defaultValue) {
        // An invalid default stands for "no default", so the value is saved in any case; the two
        // fonts use this.
        if (!defaultValue.isValid() || value != defaultValue)
            bag.insert(QLatin1String(name), value);
    };
    write("ShowToolTips", m_showToolTips, true);
    write("ShowRoundCorners", m_showRoundCorners, false);
    write("ShowTitle", m_showTitle, true);
    write("DrawBorder", m_drawBorder, true);
    write("BackColor", m_backColor, 13556702);
    write("HoverColor", m_hoverColor, 16761024);
    write("DisabledColor", m_disabledColor, 15724527);
    write("Arrows", m_arrows, qint32(kvcalctl::ArrowNone));
    write("OLEDropMode", qint16(m_oleDropMode), qint16(1));
    write("TitleBackColor", m_titleBackColor, 13553614);
    write("TitleForeColor", m_titleForeColor, 7039339);
    write("TitleAlign", m_titleAlign, qint32(kvcalctl::AlignMiddleCenter));
    write("TitleHeight", m_titleHeight, qint16(20));
    // The font pointers are dereferenced here and for TimeFont, so neither may be null when the
    // properties are saved.
    write("TitleFont", *m_titleFont, QVariant());
    write("EventBackColor", m_eventBackColor, qint32(0x8000000C));
    write("ShowEvents", m_showEvents, true);
    write("ShowGroupTitle", m_showGroupTitle, false);
    write("TimeBackColor", m_timeBackColor, 13553614);
    write("TimeForeColor", m_timeForeColor, 7039339);
    write("TimeFont", *m_timeFont, QVariant());
    write("ShowCurrentTime", m_showCurrentTime, true);
    write("CurrentTimeColor", m_currentTimeColor, qint32(0x8000000D));
    write("DayBackColor", m_dayBackColor, 13553614);
    return bag;
}

void DayView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    rebuild(true);
}

// Both showing the view and giving it the focus lead here; the test keeps the second of them from
// creating another timer.
void DayView::startHoverTimer()
{
    if (m_hoverTimer)
        return;
    kvcalctl::trapped("DayView", "UserControl_GotFocus()", [this] {
        m_hoverTimer = new IntervalTimer(this);
        connect(m_hoverTimer, &IntervalTimer::ThatTime, this, &DayView::hoverTick);
        m_hoverTimer->setInterval(100);
    });
}

// Can be called repeatedly, as deleting null does nothing. Clearing the pointer is what allows
// startHoverTimer() to create a timer again.
void DayView::stopHoverTimer()
{
    delete m_hoverTimer;
    m_hoverTimer = nullptr;
}

void DayView::showEvent(QShowEvent* event)
{
    QAbstractScrollArea::showEvent(event);
    startHoverTimer();
}

void DayView::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    startHoverTimer();
}

void DayView::hideEvent(QHideEvent* event)
{
    QAbstractScrollArea::hideEvent(event);
    stopHoverTimer();
}

// Losing the focus ends the hover timer even while the view stays visible; the next focus or show
// event starts it again.
void DayView::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    stopHoverTimer();
}

// Reports the selected slot, not the place of the click, so the first slot and an empty selection
// both give 0.
void DayView::mouseDoubleClickEvent(QMouseEvent* event)
{
    Q_UNUSED(event);
    kvcalctl::trapped("DayView", "UserControl_DblClick()", [this] {
        const qint16 day = SelectedDay();
        Q_EMIT DblClick(day > 0 ? day : 0);
    });
}

// Only passes the press on to the host, with the position relative to the visible viewport and not
// adjusted for scrolling.
void DayView::mousePressEvent(QMouseEvent* event)
{
    Q_EMIT MouseDown(Vb::mouseButton(event->button()), Vb::shiftState(event->modifiers()),
                     float(event->position().x()), float(event->position().y()));
}

// Qt delivers moves and the drop only if the entry was accepted, so entering asks the host the
// same question as moving does.
void DayView::dragEnterEvent(QDragEnterEvent* event)
{
    dragMoveEvent(event);
}

void DayView::dragMoveEvent(QDragMoveEvent* event)
{
    // The effect starts as 1, so a drag is accepted unless a handler sets it to 0. Other values
    // count alike: the action taken is the one Qt proposes.
    qint32 effect = 1;
    Q_EMIT OLEDragOver(event->mimeData(), &effect, Vb::mouseButtons(event->buttons()),
                       Vb::shiftState(event->modifiers()), float(event->position().x()),
                       float(event->position().y()), 2);
    if (effect == 0)
        event->ignore();
    else
        event->acceptProposedAction();
}

// Decides like dragMoveEvent(): without a handler that clears the effect, the drop counts as
// accepted.
void DayView::dropEvent(QDropEvent* event)
{
    qint32 effect = 1;
    Q_EMIT OLEDragDrop(event->mimeData(), &effect, Vb::mouseButtons(event->buttons()),
                       Vb::shiftState(event->modifiers()), float(event->position().x()),
                       float(event->position().y()));
    event->setAccepted(effect != 0);
}

// Stopping first ensures there is one minute timer at most and that a restart waits a full 60000
// milliseconds.
void DayView::startMinuteTimer()
{
    stopMinuteTimer();
    m_currentTimer = new IntervalTimer(this);
    connect(m_currentTimer, &IntervalTimer::ThatTime, this, &DayView::minuteTick);
    m_currentTimer->setInterval(60000);
}

void DayView::stopMinuteTimer()
{
    if (!m_currentTimer)
        return;
    m_currentTimer->setInterval(0);
    delete m_currentTimer;
    m_currentTimer = nullptr;
}

// The line's position has to be computed before Draw(), or the repaint would show it a minute
// behind.
void DayView::minuteTick()
{
    CheckForReminders();
    CalculateCurrentTime();
    Draw();
}

// Gives a position on the full surface, header included, not in the scrolled window. At 10:30 it
// is the header height plus 44 * 10 plus 22, so 462 below the header. Dividing by 60.0 keeps the
// fraction until rounding: 50 minutes are 36.67 pixels, not 36.
void DayView::CalculateCurrentTime()
{
    kvcalctl::trapped("DayView", "CalculateCurrentTime()", [this] {
        const QTime now = QTime::currentTime();
        m_currentTimeY = GetHeaderHeight() + kHourHeight * now.hour() +
                         kvcalctl::Nearest(now.minute() * kHourHeight / 60.0);
    });
}

void DayView::CheckForReminders()
{
    // The entries that are due are marked first and named by their keys: a handler may
    // remove entries or groups, so nothing held is used after it ran.
    QList<QPair<QString, QString>> due;
    kvcalctl::trapped("DayView", "CheckForReminders()", [this, &due] {
        const QDateTime now = QDateTime::currentDateTime();
        for (DayGroup* group : *Groups()) {
            for (DayItem* item : group->Items()->NewEnum()) {
                // The mark keeps an entry from being reported again at the next tick.
                if (item->ReminderRaised() || !item->HasReminder())
                    continue;
                // Zero or negative seconds mean the time has come. For a reminder at 09:00:00, a
                // tick at 08:59:50 gives 10 and waits, and the next at 09:00:50 gives -50 and
                // reports it, so a reminder can come almost a minute late. Those long past are
                // reported too, also in hidden groups.
                if (now.secsTo(item->ReminderDateTime()) <= 0) {
                    item->setReminderRaised(true);
                    due.append({group->Key(), item->Key()});
                }
            }
        }
    });
    // Becomes null if a handler destroys the view, which ends the loop before the next pair is
    // looked up.
    const QPointer<DayView> alive(this);
    for (const auto& [groupKey, itemKey] : due) {
        if (!alive)
            return;
        kvcalctl::trapped("DayView", "CheckForReminders()", [this, &groupKey, &itemKey] {
            // A string in the variant looks the group up by key, whereas a number, as in Item(1),
            // means its position.
            DayGroup* group = Groups()->Item(QVariant(groupKey));
            Q_EMIT ItemReminder(group, group->Items()->Item(itemKey));
        });
    }
}
