/*
 * Keeps one calendar entry's times consistent and derives the slot times the layout works with.
 * Times are stored as wall-clock values labelled UTC and handed out again as local times. Setting
 * the start resets the end, so a caller who wants another length sets the end afterwards, as
 * DayItems::Add does. Neighbours are first queued as shared rows and become a list only when read;
 * ClearNeighbours drops both forms.
 */
#include "DayItem.h"

#include "DayItems.h"
#include "KvError.h"
#include "pcMetrics.h"

#include <QWidget>
#include <array>
#include <utility>

namespace {

constexpr qint64 kHalfHour = 30 * 60;

// The palette rows: a back colour and the hover colour that goes with it.
constexpr std::array<std::pair<quint32, quint32>, 14> kPalette{{
    {kvcalctl::BackColorYellow, kvcalctl::HoverColorYellow},
    {kvcalctl::BackColorYellowLight, kvcalctl::HoverColorYellowLight},
    {kvcalctl::BackColorBlue, kvcalctl::HoverColorBlue},
    {kvcalctl::BackColorBlueDark, kvcalctl::HoverColorBlueDark},
    {kvcalctl::BackColorBlueLight, kvcalctl::HoverColorBlueLight},
    {kvcalctl::BackColorRed, kvcalctl::HoverColorRed},
    {kvcalctl::BackColorGreen, kvcalctl::HoverColorGreen},
    {kvcalctl::BackColorGreenDark, kvcalctl::HoverColorGreenDark},
    {kvcalctl::BackColorGreenLight, kvcalctl::HoverColorGreenLight},
    {kvcalctl::BackColorOrange, kvcalctl::HoverColorOrange},
    {kvcalctl::BackColorOrangeDark, kvcalctl::HoverColorOrangeDark},
    {kvcalctl::BackColorViolet, kvcalctl::HoverColorViolet},
    {kvcalctl::BackColorTeal, kvcalctl::HoverColorTeal},
    {kvcalctl::BackColorOlive, kvcalctl::HoverColorOlive},
}};

// The time rounded down to the half hour; the seconds stay.
QDateTime roundedDown(const QDateTime& time)
{
    const int minute = time.time().minute();
    // 10:47 goes back 17 minutes to 10:30, and 10:12 goes back 12 to 10:00.
    return time.addSecs(-qint64(minute >= 30 ? minute - 30 : minute) * 60);
}

// The time rounded up to the half hour; the seconds stay.
QDateTime roundedUp(const QDateTime& time)
{
    const int minute = time.time().minute();
    // Without this check a full hour would move on by 30 minutes. Minute 30 needs no check, as it
    // adds 0; 10:47 adds 13 and gives 11:00.
    if (minute == 0)
        return time;
    return time.addSecs(qint64(minute > 30 ? 60 - minute : 30 - minute) * 60);
}

bool offGrid(const QDateTime& time)
{
    const int minute = time.time().minute();
    return minute != 0 && minute != 30;
}

} // namespace

DayItem::DayItem()
    : m_slotStart(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC), m_slotEnd(m_slotStart),
      m_start(m_slotStart), m_end(m_slotStart), m_reminder(m_slotStart)
{
}

// Relabels the date and time without converting them: 09:00 in any zone becomes 09:00 UTC.
QDateTime DayItem::clockOf(const QDateTime& time)
{
    return QDateTime(time.date(), time.time(), Qt::UTC);
}

QDateTime DayItem::localOf(const QDateTime& clock)
{
    return QDateTime(clock.date(), clock.time());
}

DayItem::~DayItem() = default;

QDateTime DayItem::ZeroDate()
{
    return QDateTime(QDate(1899, 12, 30), QTime(0, 0));
}

// The start is stored first because setEnd compares against it. A start of 10:10 gives an end of
// 10:40 and slot times of 10:00 and 11:00.
void DayItem::setStartDateTime(const QDateTime& value)
{
    m_start = clockOf(value);
    setEnd(m_start.addSecs(kHalfHour));
    m_slotStart = roundedDown(m_start);
}

void DayItem::setEndDateTime(const QDateTime& value)
{
    setEnd(clockOf(value));
}

void DayItem::setEnd(const QDateTime& clock)
{
    m_end = clock > m_start ? clock : m_start.addSecs(kHalfHour);
    m_slotEnd = roundedUp(m_end);
}

void DayItem::setReminderDateTime(const QDateTime& value)
{
    if (!value.isValid()) {
        ClearReminder();
        return;
    }
    m_reminder = clockOf(value);
    m_hasReminder = true;
    // A new time counts as not yet raised, even if the previous one was.
    m_reminderRaised = false;
}

// The stored time stays, so HasReminder, not ReminderDateTime, tells whether a reminder is set.
void DayItem::ClearReminder()
{
    m_hasReminder = false;
    m_reminderRaised = false;
}

// Caption returns the doubled text, so passing it back in doubles it again: "A & B" becomes "A &&
// B", then "A &&&& B".
void DayItem::setCaption(const QString& value)
{
    if (value.trimmed().isEmpty()) {
        m_caption = value;
        return;
    }
    QString doubled = value;
    m_caption = doubled.replace(QLatin1Char('&'), QLatin1String("&&"));
}

void DayItem::setBackColor(quint32 value)
{
    m_backColor = value;
    // A colour outside the palette leaves the hover and time-bar colours as they were. A palette
    // colour overwrites them, so custom ones must be set afterwards.
    for (const auto& [back, hover] : kPalette) {
        if (back == value) {
            m_hoverColor = hover;
            m_timeBarColor = hover;
            return;
        }
    }
}

FontRef DayItem::Font()
{
    // Once made or set, the font is kept; later changes of metrics or view do not remake it.
    if (!m_font) {
        if (!m_metrics)
            throw KvError(91, QStringLiteral("DayItem"),
                          QStringLiteral("Object variable or With block variable not set"));
        m_font = m_metrics->Font(m_view.data(), pcMetrics::IconTitleFont);
    }
    return m_font;
}

bool DayItem::ShowTime()
{
    // The result is stored, so moving the times back onto the grid does not turn it off, and
    // setShowTime(false) lasts only while both times are on the grid.
    if (!m_showTime && (offGrid(m_start) || offGrid(m_end)))
        m_showTime = true;
    return m_showTime;
}

DayGroup* DayItem::Group() const
{
    return m_owner ? m_owner->Group() : nullptr;
}

void DayItem::SetVisible(bool value)
{
    if (value == m_visible)
        return;
    // Raised before the value is stored, so handlers still read the old Visible. The list looks
    // the entry up by its key.
    if (m_owner)
        m_owner->RaiseItemEvent(QStringLiteral("ItemVisible"), {m_key, value});
    m_visible = value;
}

void DayItem::SetRect(const WinRect& rect)
{
    m_rect = rect;
    m_innerRect = rect.inflated(-1, -1);
}

QWidget* DayItem::hDC() const
{
    return m_view.data();
}

void DayItem::sethDC(QWidget* view)
{
    m_view = view;
}

DayItems* DayItem::Owner() const
{
    return m_owner.data();
}

void DayItem::setOwner(DayItems* owner)
{
    m_owner = owner;
}

void DayItem::setStartSlot(qint16 value)
{
    m_startSlot = value;
    // Both slot setters work this out, so they can be called in either order. 10:00 to 10:30 is
    // slot 20 to 20 and does not span; 10:00 to 11:00 is 20 to 21 and does.
    m_spansSlots = m_startSlot < m_endSlot;
}

void DayItem::setEndSlot(qint16 value)
{
    m_endSlot = value;
    m_spansSlots = m_startSlot < m_endSlot;
}

DayItems* DayItem::Neighbours()
{
    if (!m_neighbours)
        m_neighbours = std::make_unique<DayItems>();
    // Emptying the queue here merges each range only once. Rows from several slots may repeat an
    // entry, which AddExisting then skips.
    const QList<PendingNeighbours> pending = std::exchange(m_pendingNeighbours, {});
    for (const PendingNeighbours& range : pending) {
        for (qsizetype at = range.position - 1; at < range.row->size(); ++at) {
            DayItem* other = range.row->at(at).get();
            if (other->Key().compare(m_key, Qt::CaseInsensitive) != 0)
                m_neighbours->AddExisting(other);
        }
    }
    return m_neighbours.get();
}

bool DayItem::HasNeighbours() const
{
    if (m_neighbours && m_neighbours->Count() > 0)
        return true;
    for (const PendingNeighbours& range : m_pendingNeighbours) {
        const qsizetype listed = range.row->size() - (range.position - 1);
        // Keys are unique in a row: one entry listed is either this one or another.
        if (listed > 1 ||
            (listed == 1 && range.row->last()->Key().compare(m_key, Qt::CaseInsensitive) != 0))
            return true;
    }
    return false;
}

void DayItem::addNeighboursFrom(const ArrangedRow& row, int position)
{
    // A position past the row's end lists nobody and is not queued, so each queued range holds at
    // least one entry.
    if (position >= 1 && position <= row->size())
        m_pendingNeighbours.append({row, position});
}

void DayItem::ClearNeighbours()
{
    // A queued row shares ownership of its entries, this one included, so leaving it queued would
    // keep them alive.
    m_pendingNeighbours.clear();
    if (m_neighbours)
        m_neighbours->Clear();
}

void DayItem::WhiteText(bool white)
{
    // False leaves the text colour as it is and does not restore an earlier one.
    if (white)
        m_foreColor = 0xFFFFFF;
}
