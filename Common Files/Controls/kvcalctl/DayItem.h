#pragma once

#include "WinRect.h"
#include "kvcalctlHelpers.h"

#include <QDateTime>
#include <QFont>
#include <QList>
#include <QPointer>
#include <QString>
#include <memory>

class DayGroup;
class DayItems;
class QWidget;
class pcMetrics;

// One entry of a calendar view (a meal, a task, an appointment): its times, texts, colours,
// font and icon, and the layout and pointer state the library keeps on it. A passive record:
// changing a property notifies nobody; the owning view shows it at its next repaint. Entries
// are made by DayItems::Add and shared by the lists that hold them.
class DayItem : public std::enable_shared_from_this<DayItem>
{
public:
    DayItem();
    ~DayItem();
    DayItem(const DayItem&) = delete;
    DayItem& operator=(const DayItem&) = delete;

    // The date a time property holds before it is set: 30 December 1899, 00:00.
    static QDateTime ZeroDate();

    QDateTime StartDateTime() const { return localOf(m_start); }
    // Also moves the end to 30 minutes after the start.
    void setStartDateTime(const QDateTime& value);
    QDateTime EndDateTime() const { return localOf(m_end); }
    // An end not after the start becomes the start plus 30 minutes.
    void setEndDateTime(const QDateTime& value);
    QDateTime ReminderDateTime() const { return localOf(m_reminder); }
    // Any date arms the reminder; an invalid one disarms it, as ClearReminder does.
    void setReminderDateTime(const QDateTime& value);
    // The entry raises no reminder until one is set again (a step marked done).
    void ClearReminder();
    // A caption that is not blank is stored with each "&" doubled, as the drawer shows "&&".
    QString Caption() const { return m_caption; }
    void setCaption(const QString& value);
    QString Notes() const { return m_notes; }
    void setNotes(const QString& value) { m_notes = value; }
    QString Key() const { return m_key; }
    quint32 ForeColor() const { return m_foreColor; }
    void setForeColor(quint32 value) { m_foreColor = value; }
    quint32 BackColor() const { return m_backColor; }
    // A palette colour also sets the hover and time-bar colours of its row.
    void setBackColor(quint32 value);
    quint32 HoverColor() const { return m_hoverColor; }
    void setHoverColor(quint32 value) { m_hoverColor = value; }
    quint32 TimeBarColor() const { return m_timeBarColor; }
    void setTimeBarColor(quint32 value) { m_timeBarColor = value; }
    // Made on first read from the owning view's metrics; throws 91 without metrics.
    FontRef Font();
    void setFont(FontRef value) { m_font = std::move(value); }
    QString Tag() const { return m_tag; }
    void setTag(const QString& value) { m_tag = value; }
    QString ToolTipText() const { return m_toolTipText; }
    void setToolTipText(const QString& value) { m_toolTipText = value; }
    qint32 IconIndex() const { return m_iconIndex; }
    void setIconIndex(qint32 value) { m_iconIndex = value; }
    // Turns True for good once a time lies off the half-hour grid.
    bool ShowTime();
    void setShowTime(bool value) { m_showTime = value; }
    bool ShowTimeBar() const { return m_showTimeBar; }
    void setShowTimeBar(bool value) { m_showTimeBar = value; }
    bool Visible() const { return m_visible; }
    // The day-view column whose list made the entry; null for cell and all-day entries.
    DayGroup* Group() const;

    // Library use.
    void setKey(const QString& value) { m_key = value; }
    QDateTime SlotStartTime() const { return localOf(m_slotStart); }
    QDateTime SlotEndTime() const { return localOf(m_slotEnd); }
    // The same times as wall-clock values without a zone: comparing and adding them does not
    // ask the system's time zone, which the ordering of many entries would do thousands of
    // times.
    const QDateTime& StartClock() const { return m_start; }
    const QDateTime& EndClock() const { return m_end; }
    const QDateTime& SlotStartClock() const { return m_slotStart; }
    const QDateTime& SlotEndClock() const { return m_slotEnd; }
    void SetVisible(bool value);
    bool Hot() const { return m_hot; }
    void setHot(bool value) { m_hot = value; }
    bool Selected() const { return m_selected; }
    void setSelected(bool value) { m_selected = value; }
    void SetRect(const WinRect& rect);
    WinRect Rect() const { return m_rect; }
    WinRect InnerRect() const { return m_innerRect; }
    std::shared_ptr<pcMetrics> Metrics() const { return m_metrics; }
    void setMetrics(std::shared_ptr<pcMetrics> metrics) { m_metrics = std::move(metrics); }
    // The owning view, whose resolution sizes the default font.
    QWidget* hDC() const;
    void sethDC(QWidget* view);
    QString GroupKey() const { return m_groupKey; }
    void setGroupKey(const QString& value) { m_groupKey = value; }
    DayItems* Owner() const;
    void setOwner(DayItems* owner);
    qint16 StartSlot() const { return m_startSlot; }
    void setStartSlot(qint16 value);
    qint16 EndSlot() const { return m_endSlot; }
    void setEndSlot(qint16 value);
    bool SpansSlots() const { return m_spansSlots; }
    qint32 Column() const { return m_column; }
    void setColumn(qint32 value) { m_column = value; }
    qint16 BarTop() const { return m_barTop; }
    void setBarTop(qint16 value) { m_barTop = value; }
    qint16 BarBottom() const { return m_barBottom; }
    void setBarBottom(qint16 value) { m_barBottom = value; }
    // The entries to the right of a spanning entry in a slot, made on first read.
    DayItems* Neighbours();
    // Whether Neighbours would list any entry, without making the list.
    bool HasNeighbours() const;
    // The entries of a slot's arranged row from a position (1-based) on, other than this one,
    // become neighbours when the list is first read: a busy slot does not fill a list per
    // spanning entry with every entry beside it.
    using ArrangedRow = std::shared_ptr<const QList<std::shared_ptr<DayItem>>>;
    void addNeighboursFrom(const ArrangedRow& row, int position);
    // Drops the neighbours list (layout reset; also breaks references between entries).
    void ClearNeighbours();
    // A label's size as last measured, with the text and font it was measured in: a repaint
    // of a busy month measures only the labels that changed.
    struct MeasuredLabel
    {
        QString text;
        QFont font;
        int width = -1;
        int height = 0;
    };
    MeasuredLabel& measuredLabel() { return m_measuredLabel; }
    void WhiteText(bool white);
    bool HasReminder() const { return m_hasReminder; }
    bool ReminderRaised() const { return m_reminderRaised; }
    void setReminderRaised(bool value) { m_reminderRaised = value; }

private:
    static QDateTime clockOf(const QDateTime& time);
    void setEnd(const QDateTime& clock);
    static QDateTime localOf(const QDateTime& clock);

    QPointer<DayItems> m_owner;
    QString m_groupKey;
    QDateTime m_slotStart;
    QDateTime m_slotEnd;
    QDateTime m_start;
    QDateTime m_end;
    QDateTime m_reminder;
    QString m_caption;
    QString m_notes;
    QString m_key;
    quint32 m_foreColor = 0x80000012;
    quint32 m_backColor = kvcalctl::BackColorYellowLight;
    quint32 m_hoverColor = kvcalctl::HoverColorYellowLight;
    quint32 m_timeBarColor = kvcalctl::HoverColorYellowLight;
    FontRef m_font;
    QString m_tag;
    QString m_toolTipText;
    qint32 m_iconIndex = -1;
    bool m_showTime = false;
    bool m_showTimeBar = true;
    bool m_visible = true;
    bool m_hot = false;
    bool m_selected = false;
    bool m_spansSlots = false;
    bool m_hasReminder = false;
    bool m_reminderRaised = false;
    WinRect m_rect;
    WinRect m_innerRect;
    std::shared_ptr<pcMetrics> m_metrics;
    QPointer<QWidget> m_view;
    std::unique_ptr<DayItems> m_neighbours;
    struct PendingNeighbours
    {
        ArrangedRow row;
        int position;
    };
    QList<PendingNeighbours> m_pendingNeighbours;
    MeasuredLabel m_measuredLabel;
    qint16 m_startSlot = 0;
    qint16 m_endSlot = 0;
    qint16 m_barTop = 0;
    qint16 m_barBottom = 0;
    qint32 m_column = 0;
};
