#pragma once

#include "DayGroups.h"
#include "DayItems.h"
#include "DayRect.h"
#include "ISubclass.h"
#include "Ticker.h"
#include "TimeZoneTypes.h"
#include "TimeZones.h"
#include "TitleArrow.h"
#include "WinRect.h"
#include "kvcalctlHelpers.h"

#include <QAbstractScrollArea>
#include <QDateTime>
#include <QPixmap>
#include <QPointer>
#include <QVariantMap>
#include <array>
#include <memory>

class DayItem;
class QMimeData;
class QPainter;
class Scrollbars;
class pcMetrics;
class vbalImageList;

// One day as a time grid: an hour ruler per time zone down the left, and to its right one
// column per visible group, cut into 48 half-hour slots that hold the group's entries. Above
// them a fixed header may show a title bar with the date and two arrows, the all-day entries
// and the group titles. The view neither navigates nor edits: it reports clicks and hovering
// through its events and the host reacts. Colours are OLE colour values.
class DayView : public QAbstractScrollArea, public ISubclass
{
    Q_OBJECT
    Q_CLASSINFO("TypeName", "DayView")
    Q_PROPERTY(QString Version READ Version)
    Q_PROPERTY(qint32 OLEDropMode READ OLEDropMode WRITE setOLEDropMode)
    Q_PROPERTY(bool Redraw READ Redraw WRITE setRedraw)
    Q_PROPERTY(DayItems* Events READ Events)
    Q_PROPERTY(DayGroups* Groups READ Groups)
    Q_PROPERTY(DayItems* Items READ Items)
    Q_PROPERTY(TimeZoneTypes* TimeZoneTypes READ timeZoneTypes)
    Q_PROPERTY(TimeZones* TimeZones READ timeZones)
    Q_PROPERTY(qint32 TitleAlign READ TitleAlign WRITE setTitleAlign)
    Q_PROPERTY(qint32 TitleForeColor READ TitleForeColor WRITE setTitleForeColor)
    Q_PROPERTY(qint32 TitleBackColor READ TitleBackColor WRITE setTitleBackColor)
    Q_PROPERTY(qint16 TitleHeight READ TitleHeight WRITE setTitleHeight)
    Q_PROPERTY(qint32 EventBackColor READ EventBackColor WRITE setEventBackColor)
    Q_PROPERTY(qint32 TimeForeColor READ TimeForeColor WRITE setTimeForeColor)
    Q_PROPERTY(qint32 TimeBackColor READ TimeBackColor WRITE setTimeBackColor)
    Q_PROPERTY(qint32 HoverColor READ HoverColor WRITE setHoverColor)
    Q_PROPERTY(qint32 DayBackColor READ DayBackColor WRITE setDayBackColor)
    Q_PROPERTY(qint32 BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(qint32 DisabledColor READ DisabledColor WRITE setDisabledColor)
    Q_PROPERTY(bool ShowToolTips READ ShowToolTips WRITE setShowToolTips)
    Q_PROPERTY(bool ShowRoundCorners READ ShowRoundCorners WRITE setShowRoundCorners)
    Q_PROPERTY(bool ShowTitle READ ShowTitle WRITE setShowTitle)
    Q_PROPERTY(bool ShowEvents READ ShowEvents WRITE setShowEvents)
    Q_PROPERTY(bool ShowGroupTitle READ ShowGroupTitle WRITE setShowGroupTitle)
    Q_PROPERTY(bool ShowCurrentTime READ ShowCurrentTime WRITE setShowCurrentTime)
    Q_PROPERTY(bool DrawBorder READ DrawBorder WRITE setDrawBorder)
    Q_PROPERTY(qint32 CurrentTimeColor READ CurrentTimeColor WRITE setCurrentTimeColor)
    Q_PROPERTY(qint32 Arrows READ Arrows WRITE setArrows)
    Q_PROPERTY(QDateTime Value READ Value WRITE setValue)
    Q_PROPERTY(TimeZoneType* CurrentTimeZone READ CurrentTimeZone)
    Q_PROPERTY(qint16 SelectedDay READ SelectedDay)
    Q_PROPERTY(qint32 Width READ Width)
    Q_PROPERTY(qint32 Height READ Height)
    Q_PROPERTY(DayGroup* SelectedGroup READ SelectedGroup)
    Q_PROPERTY(QString Caption READ Caption)

public:
    // Fixed measures of the grid, in pixels.
    static constexpr int kHourHeight = 44;
    static constexpr int kSlotStep = 22;
    static constexpr int kGridHeight = 24 * kHourHeight;
    static constexpr int kRulerWidth = 52;
    static constexpr int kHeaderRow = 22;
    static constexpr int kZoneCaption = 14;
    // The private message that starts a drag of the view.
    static constexpr quint32 kStartDragMessage = 1299;

    explicit DayView(QWidget* parent = nullptr);
    ~DayView() override;

    QString Version() const;
    qint32 OLEDropMode() const { return m_oleDropMode; }
    void setOLEDropMode(qint32 mode);
    bool Redraw() const { return m_redraw; }
    // True builds the surface, lays out and paints at once.
    void setRedraw(bool redraw);
    // The all-day entries; made on first read.
    DayItems* Events();
    // The columns; made on first read with the placeholder group "_TEMP".
    DayGroups* Groups();
    // The entries of group 1 (the placeholder's while the host has added no group).
    DayItems* Items();
    TimeZoneTypes* timeZoneTypes();
    // The hour rulers; made on first read with the machine's zone as the default zone.
    TimeZones* timeZones();

    // Fonts are shared objects: the view keeps the one given, and the host's later changes to
    // it show at the next repaint.
    FontRef TitleFont() const { return m_titleFont; }
    void setTitleFont(FontRef font);
    qint32 TitleAlign() const { return m_titleAlign; }
    void setTitleAlign(qint32 align);
    qint32 TitleForeColor() const { return m_titleForeColor; }
    void setTitleForeColor(qint32 colour);
    qint32 TitleBackColor() const { return m_titleBackColor; }
    void setTitleBackColor(qint32 colour);
    qint16 TitleHeight() const { return m_titleHeight; }
    void setTitleHeight(qint16 height);
    qint32 EventBackColor() const { return m_eventBackColor; }
    void setEventBackColor(qint32 colour);
    FontRef TimeFont() const { return m_timeFont; }
    void setTimeFont(FontRef font);
    qint32 TimeForeColor() const { return m_timeForeColor; }
    void setTimeForeColor(qint32 colour);
    qint32 TimeBackColor() const { return m_timeBackColor; }
    void setTimeBackColor(qint32 colour);
    qint32 HoverColor() const { return m_hoverColor; }
    void setHoverColor(qint32 colour);
    qint32 DayBackColor() const { return m_dayBackColor; }
    void setDayBackColor(qint32 colour);
    qint32 BackColor() const { return m_backColor; }
    void setBackColor(qint32 colour);
    qint32 DisabledColor() const { return m_disabledColor; }
    void setDisabledColor(qint32 colour);
    bool ShowToolTips() const { return m_showToolTips; }
    void setShowToolTips(bool show);
    bool ShowRoundCorners() const { return m_showRoundCorners; }
    void setShowRoundCorners(bool show);
    bool ShowTitle() const { return m_showTitle; }
    void setShowTitle(bool show);
    bool ShowEvents() const { return m_showEvents; }
    void setShowEvents(bool show);
    bool ShowGroupTitle() const { return m_showGroupTitle; }
    void setShowGroupTitle(bool show);
    bool ShowCurrentTime() const { return m_showCurrentTime; }
    // Starts or stops the minute timer of the current-time line and the reminders.
    void setShowCurrentTime(bool show);
    bool DrawBorder() const { return m_drawBorder; }
    void setDrawBorder(bool draw);
    qint32 CurrentTimeColor() const { return m_currentTimeColor; }
    void setCurrentTimeColor(qint32 colour);
    qint32 Arrows() const { return m_arrows; }
    void setArrows(qint32 arrows);
    QDateTime Value() const { return m_value; }
    // Stores the date, repaints and raises Changed, also when the date is the same.
    void setValue(const QDateTime& value);
    // The system zone of the machine; none when the zone data does not know it.
    TimeZoneType* CurrentTimeZone();
    // The image list of the entries' icons; none for no icons.
    void setImageList(vbalImageList* images);
    QWidget* hWnd() { return this; }
    static constexpr qint32 ScaleMode() { return 3; } // pixels
    // The slot last selected in the last visible group that has one; 0 when none.
    qint16 SelectedDay();
    qint32 Width() const;
    qint32 Height() const;
    // Passes the text to the container's tooltip while ShowToolTips is on.
    Q_INVOKABLE void SetToolTipText(const QString& sToolTip);
    // Clears the selection marks of every slot and every entry of the groups; no repaint.
    Q_INVOKABLE void ClearSelection();
    // Empties the all-day entries and the groups (one placeholder stays); keeps the rulers.
    Q_INVOKABLE void Clear();
    DayGroup* SelectedGroup();
    DayItem* SelectedItem();
    // The date of Value in the system's long date format.
    QString Caption() const;

    // The height of the fixed header, where the grid starts.
    qint32 GetHeaderHeight();
    // A drag of the view, as the private message 1299 starts it.
    Q_INVOKABLE void startDrag();

    // The saved properties, under their names; a value equal to its default is left out.
    void readProperties(const QVariantMap& bag);
    QVariantMap writeProperties() const;

    // The rendered day, header included (what the window shows is a band of it).
    const QPixmap& surface() const { return m_surface; }
    qint32 CurrentTimePosition() const { return m_currentTimeY; }
    // The title arrow's hit rectangle (1 left, 2 right) and whether it is shown.
    WinRect ArrowRect(int arrow) const { return m_titleArrows[size_t(arrow - 1)].HitRect; }
    bool ArrowShown(int arrow) const { return m_titleArrows[size_t(arrow - 1)].Shown; }
    bool hasMinuteTimer() const { return m_currentTimer != nullptr; }
    bool hasHoverTimer() const { return m_hoverTimer != nullptr; }

    // The subclassing client of the window's private drag message.
    qint32 MsgResponse() override { return Consume; }
    qint32 WindowProc(QObject* hWnd, quint32 iMsg, qintptr wParam, qintptr lParam) override;

public Q_SLOTS:
    // The minute tick: reminders, the current-time line, a repaint.
    void minuteTick();
    // The hover tick: clears the hover marks once the pointer has left the view.
    void hoverTick();

Q_SIGNALS:
    void ArrowClicked(qint32 Arrow);
    void HourClicked(DayGroup* Group, qint16 Hour);
    void HourRightClicked(DayGroup* Group, qint16 Hour, float X, float Y);
    void HourHighlighted(DayGroup* Group, qint16 Hour);
    void EventClicked(DayItem* EventItem);
    void EventRightClicked(DayItem* EventItem, float X, float Y);
    void GroupClicked(DayGroup* Group);
    void GroupRightClicked(DayGroup* Group, float X, float Y);
    void ItemClicked(DayGroup* Group, DayItem* Item);
    void ItemHovered(DayGroup* Group, DayItem* Item);
    void ItemReminder(DayGroup* Group, DayItem* Item);
    void ItemRightClicked(DayGroup* Group, DayItem* Item, float X, float Y);
    void DblClick(qint16 Day);
    void MouseUp(qint16 Button, qint16 Shift, float X, float Y);
    void MouseDown(qint16 Button, qint16 Shift, float X, float Y);
    void MouseMove(qint16 Button, qint16 Shift, float X, float Y);
    void Changed();
    void OLECompleteDrag(qint32* Effect);
    void OLEDragDrop(const QMimeData* Data, qint32* Effect, qint16 Button, qint16 Shift, float X,
                     float Y);
    void OLEDragOver(const QMimeData* Data, qint32* Effect, qint16 Button, qint16 Shift, float X,
                     float Y, qint16 State);
    void OLEGiveFeedback(qint32* Effect, bool* DefaultCursors);
    void OLESetData(QMimeData* Data, qint16 DataFormat);
    void OLEStartDrag(QMimeData* Data, qint32* AllowedEffects);
    // A saved property changed (the container's notification).
    void propertyChanged(const QString& name);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    // Geometry and painting.
    void SetScrollbar();
    void CreateDC();
    void DestroyDC();
    void ArrangePositions();
    void arrangeRulers(qint32 top);
    void arrangeGroups(qint32 top);
    void arrangeArrows();
    void FillDayGrid(bool rulersOnly);
    void resetSlots();
    QDateTime rulerStart(TimeZone* zone);
    void fillRuler(TimeZone* zone, const QDateTime& start);
    void Draw();
    void drawGroups(QPainter& painter);
    void drawRulers(QPainter& painter);
    void drawCurrentTime(QPainter& painter);
    void drawHeader();
    void DrawText(QPainter& painter, const WinRect& rect, qint32 colour, const QString& text,
                  int flags);
    QSize imageSize() const;
    qint32 scrollValue() const;

    // Pointer handling.
    void followPointer(qint16 button, qint16 shift, float fx, float fy);
    void answerRelease(qint16 button, qint16 shift, float fx, float fy);
    bool hoverArrows(int x, int y);
    bool hoverEvents(int x, int y, bool arrowFound);
    bool hoverGrid(int x, int ys);
    bool clickArrows(int x, int y, bool left);
    bool clickEvents(int x, int y, bool left, bool right, bool arrowFound);
    bool clickEntries(int x, int ys, float scrolledY, bool left, bool right);
    void clickSlots(int x, int ys, float scrolledY, bool left, bool right);
    void deselectAllSlots();
    bool inGrid(float x, float y);
    void ResetHover(bool entriesOnly, bool clearSelection);

    // Timers.
    void CalculateCurrentTime();
    void CheckForReminders();
    void startMinuteTimer();
    void stopMinuteTimer();
    void startHoverTimer();
    void stopHoverTimer();

    // The owned collections and their reactions.
    DayItems* makeEvents();
    DayGroups* makeGroups();
    void addPlaceholder();
    void addMachineZone();
    void onGroupRemoved();
    void onGroupVisible();
    void onZoneRemoved();
    void rebuild(bool layout);

    void notify(const char* name);
    void acceptDrops(bool accept);
    void applyCreationValues();

    std::unique_ptr<Scrollbars> m_scroll;
    std::shared_ptr<pcMetrics> m_metrics;
    QDateTime m_value;
    bool m_redraw = false;
    bool m_showTitle = false;
    bool m_showEvents = false;
    bool m_showGroupTitle = false;
    bool m_showCurrentTime = true;
    bool m_showToolTips = true;
    bool m_showRoundCorners = false;
    bool m_drawBorder = true;
    qint32 m_arrows = kvcalctl::ArrowNone;
    qint16 m_titleHeight = 20;
    qint32 m_titleAlign = kvcalctl::AlignMiddleCenter;
    FontRef m_titleFont;
    FontRef m_timeFont;
    FontRef m_textFont; // the current text font of DrawText
    qint32 m_backColor = 13556702;
    qint32 m_hoverColor = 16761024;
    qint32 m_dayBackColor = 15724527;
    qint32 m_titleBackColor = 13553614;
    qint32 m_titleForeColor = 7039339;
    qint32 m_eventBackColor = qint32(0x8000000C);
    qint32 m_timeForeColor = 7039339;
    qint32 m_currentTimeColor = qint32(0x8000000D);
    qint32 m_timeBackColor = 13553614;
    qint32 m_disabledColor = 15724527;
    qint32 m_oleDropMode = 0;
    DayItems* m_events = nullptr;
    DayGroups* m_groups = nullptr;
    TimeZones* m_timeZones = nullptr;
    TimeZoneTypes* m_timeZoneTypes = nullptr;
    IntervalTimer* m_hoverTimer = nullptr;
    IntervalTimer* m_currentTimer = nullptr;
    QPointer<vbalImageList> m_imageList;

    // Painting state.
    QPixmap m_surface;
    QPixmap m_header;
    bool m_hasSurface = false;
    qint32 m_contentHeight = kGridHeight;
    WinRect m_titleRect;
    std::array<TitleArrow, 2> m_titleArrows;
    qint32 m_currentTimeY = 0;
    bool m_mouseLeft = false;
};
