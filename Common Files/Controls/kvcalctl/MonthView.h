#pragma once

#include "ISubclass.h"
#include "MonthGrid.h"
#include "MonthViewLayout.h"
#include "MonthViewPainter.h"
#include "MonthViewStyle.h"
#include "kvcalctlHelpers.h"

#include <QDateTime>
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <memory>

class DayItem;
class DayItems;
class QMimeData;
class Ticker;
class vbalImageList;

// A calendar month: a grid of six weeks of seven days under an optional title bar (month and
// year, optional navigation arrows), a row of weekday names and an optional column of week
// numbers. Each day of the month has its number, a text, a bold mark, a tag for the host and,
// once asked for, a list of entries drawn in place of the text.
//
// The view never changes its month by itself: an arrow raises ArrowClicked and the host sets
// Value. Setting Value empties every day's data, even within the shown month. A press on a
// day selects it, makes it the Value (without Changed) and raises DayClicked; the click that
// follows raises it again. Painting goes to a surface of the view's own size that is copied
// to the screen; while Redraw is off nothing is laid out or painted.
class MonthView : public QWidget, public ISubclass
{
    Q_OBJECT
    Q_CLASSINFO("TypeName", "MonthView")
    Q_PROPERTY(QString Version READ Version)
    Q_PROPERTY(int OLEDropMode READ OLEDropMode WRITE setOLEDropMode)
    Q_PROPERTY(bool Redraw READ Redraw WRITE setRedraw)
    Q_PROPERTY(QFont TitleFont READ TitleFont WRITE setTitleFont)
    Q_PROPERTY(int TitleAlign READ TitleAlign WRITE setTitleAlign)
    Q_PROPERTY(quint32 TitleForeColor READ TitleForeColor WRITE setTitleForeColor)
    Q_PROPERTY(quint32 TitleBackColor READ TitleBackColor WRITE setTitleBackColor)
    Q_PROPERTY(int TitleHeight READ TitleHeight WRITE setTitleHeight)
    Q_PROPERTY(int WeekdayStyle READ WeekdayStyle WRITE setWeekdayStyle)
    Q_PROPERTY(QFont WeekdayFont READ WeekdayFont WRITE setWeekdayFont)
    Q_PROPERTY(int WeekdayAlign READ WeekdayAlign WRITE setWeekdayAlign)
    Q_PROPERTY(quint32 WeekdayForeColor READ WeekdayForeColor WRITE setWeekdayForeColor)
    Q_PROPERTY(quint32 WeekdayBackColor READ WeekdayBackColor WRITE setWeekdayBackColor)
    Q_PROPERTY(bool WeekdayBorder READ WeekdayBorder WRITE setWeekdayBorder)
    Q_PROPERTY(int WeekAlign READ WeekAlign WRITE setWeekAlign)
    Q_PROPERTY(QFont WeekFont READ WeekFont WRITE setWeekFont)
    Q_PROPERTY(quint32 WeekForeColor READ WeekForeColor WRITE setWeekForeColor)
    Q_PROPERTY(quint32 WeekBackColor READ WeekBackColor WRITE setWeekBackColor)
    Q_PROPERTY(bool WeekBorder READ WeekBorder WRITE setWeekBorder)
    Q_PROPERTY(quint32 DayBackColor READ DayBackColor WRITE setDayBackColor)
    Q_PROPERTY(int DayAlign READ DayAlign WRITE setDayAlign)
    Q_PROPERTY(QFont DayFont READ DayFont WRITE setDayFont)
    Q_PROPERTY(quint32 DayForeColor READ DayForeColor WRITE setDayForeColor)
    Q_PROPERTY(bool DayBorder READ DayBorder WRITE setDayBorder)
    Q_PROPERTY(bool DayUnderline READ DayUnderline WRITE setDayUnderline)
    Q_PROPERTY(quint32 HoverColor READ HoverColor WRITE setHoverColor)
    Q_PROPERTY(quint32 BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(quint32 DisabledColor READ DisabledColor WRITE setDisabledColor)
    Q_PROPERTY(quint32 TodayColor READ TodayColor WRITE setTodayColor)
    Q_PROPERTY(bool ShowToday READ ShowToday WRITE setShowToday)
    Q_PROPERTY(bool ShowWeeks READ ShowWeeks WRITE setShowWeeks)
    Q_PROPERTY(bool ShowTitle READ ShowTitle WRITE setShowTitle)
    Q_PROPERTY(bool ShowToolTips READ ShowToolTips WRITE setShowToolTips)
    Q_PROPERTY(bool DrawBorder READ DrawBorder WRITE setDrawBorder)
    Q_PROPERTY(int Arrows READ Arrows WRITE setArrows)
    Q_PROPERTY(QDateTime ToDay READ ToDay)
    Q_PROPERTY(QDateTime Value READ Value WRITE setValue)
    Q_PROPERTY(int FirstDayOfWeek READ FirstDayOfWeek WRITE setFirstDayOfWeek)
    Q_PROPERTY(QDateTime FirstDay READ FirstDay)
    Q_PROPERTY(QDateTime LastDay READ LastDay)
    Q_PROPERTY(int ScaleMode READ ScaleMode)
    Q_PROPERTY(qint16 SelectedDay READ SelectedDay)
    Q_PROPERTY(QString Caption READ Caption)

public:
    // The library's enumerations, reached through the view as hosts name them.
    using enum kvcalctl::FirstDayofWeekEnum;
    using enum kvcalctl::TextAlignEnum;
    using enum kvcalctl::ArrowsEnum;
    enum WeekdayStyleEnum {
        StyleDefault = 0,
        StyleFull = 1,
        StyleAbbreviation = 2,
        StyleLetter = 3
    };
    Q_ENUM(WeekdayStyleEnum)

    explicit MonthView(QWidget* parent = nullptr);
    ~MonthView() override;

    QString Version() const;
    int OLEDropMode() const { return m_style.OLEDropMode; }
    void setOLEDropMode(int mode);
    bool Redraw() const { return m_redraw; }
    // True paints at once; False only stops painting.
    void setRedraw(bool redraw);

    QFont TitleFont() const { return m_style.TitleFont; }
    void setTitleFont(const QFont& font);
    int TitleAlign() const { return m_style.TitleAlign; }
    void setTitleAlign(int align);
    quint32 TitleForeColor() const { return m_style.TitleForeColor; }
    void setTitleForeColor(quint32 colour);
    quint32 TitleBackColor() const { return m_style.TitleBackColor; }
    void setTitleBackColor(quint32 colour);
    int TitleHeight() const { return m_style.TitleHeight; }
    void setTitleHeight(int height);
    int WeekdayStyle() const { return m_style.WeekdayStyle; }
    void setWeekdayStyle(int style);
    QFont WeekdayFont() const { return m_style.WeekdayFont; }
    void setWeekdayFont(const QFont& font);
    int WeekdayAlign() const { return m_style.WeekdayAlign; }
    void setWeekdayAlign(int align);
    quint32 WeekdayForeColor() const { return m_style.WeekdayForeColor; }
    void setWeekdayForeColor(quint32 colour);
    quint32 WeekdayBackColor() const { return m_style.WeekdayBackColor; }
    void setWeekdayBackColor(quint32 colour);
    bool WeekdayBorder() const { return m_style.WeekdayBorder; }
    void setWeekdayBorder(bool on);
    int WeekAlign() const { return m_style.WeekAlign; }
    void setWeekAlign(int align);
    QFont WeekFont() const { return m_style.WeekFont; }
    void setWeekFont(const QFont& font);
    quint32 WeekForeColor() const { return m_style.WeekForeColor; }
    void setWeekForeColor(quint32 colour);
    quint32 WeekBackColor() const { return m_style.WeekBackColor; }
    void setWeekBackColor(quint32 colour);
    bool WeekBorder() const { return m_style.WeekBorder; }
    void setWeekBorder(bool on);
    quint32 DayBackColor() const { return m_style.DayBackColor; }
    void setDayBackColor(quint32 colour);
    int DayAlign() const { return m_style.DayAlign; }
    void setDayAlign(int align);
    QFont DayFont() const { return m_style.DayFont; }
    void setDayFont(const QFont& font);
    quint32 DayForeColor() const { return m_style.DayForeColor; }
    void setDayForeColor(quint32 colour);
    bool DayBorder() const { return m_style.DayBorder; }
    void setDayBorder(bool on);
    bool DayUnderline() const { return m_style.DayUnderline; }
    void setDayUnderline(bool on);
    quint32 HoverColor() const { return m_style.HoverColor; }
    void setHoverColor(quint32 colour);
    quint32 BackColor() const { return m_style.BackColor; }
    void setBackColor(quint32 colour);
    quint32 DisabledColor() const { return m_style.DisabledColor; }
    void setDisabledColor(quint32 colour);
    quint32 TodayColor() const { return m_style.TodayColor; }
    void setTodayColor(quint32 colour);
    bool ShowToday() const { return m_style.ShowToday; }
    void setShowToday(bool on);
    bool ShowWeeks() const { return m_style.ShowWeeks; }
    void setShowWeeks(bool on);
    bool ShowTitle() const { return m_style.ShowTitle; }
    void setShowTitle(bool on);
    // The month view shows no tooltips of its own; the value is only kept.
    bool ShowToolTips() const { return m_style.ShowToolTips; }
    void setShowToolTips(bool on);
    bool DrawBorder() const { return m_style.DrawBorder; }
    void setDrawBorder(bool on);
    int Arrows() const { return m_style.Arrows; }
    void setArrows(int arrows);

    QDateTime ToDay() const;
    QDateTime Value() const { return m_value; }
    // Stores the date as given, shows its month (every day's data emptied), paints and raises
    // Changed, also for a date of the month already shown.
    void setValue(const QDateTime& value);
    int FirstDayOfWeek() const { return m_style.FirstDayOfWeek; }
    void setFirstDayOfWeek(int day);
    QDateTime FirstDay() const;
    QDateTime LastDay() const;
    // "mmmm yyyy" of Value in the user's language.
    QString Caption() const;
    QWidget* hWnd() { return this; }
    QWidget* Parent() const { return parentWidget(); }
    int ScaleMode() const { return 3; } // pixels

    // The day of the shown month with the day of that date; the month and year of the date
    // are not compared. Writes for a day the month lacks do nothing; nothing repaints.
    QString DateText(const QDateTime& theDate) const;
    void setDateText(const QDateTime& theDate, const QString& text);
    bool DateBold(const QDateTime& theDate) const;
    void setDateBold(const QDateTime& theDate, bool bold);
    QString DateTag(const QDateTime& theDate) const;
    void setDateTag(const QDateTime& theDate, const QString& tag);
    // The day's entries, made on first request and kept across months (emptied, not
    // replaced); null for a day the month lacks.
    DayItems* DateItems(const QDateTime& theDate);
    // The images the entries draw their icons from; the host keeps the list alive.
    void setImageList(vbalImageList* images);

    qint16 SelectedDay() const;
    // The selected week's number with the first and last day of the month in its row; 0
    // without a selected week, the days then left unchanged.
    qint16 SelectedWeek(qint16& fromDay, qint16& toDay) const;
    // The entry under the pointer, or last clicked under it; null when none is.
    DayItem* SelectedItem() const;

    Q_INVOKABLE void ClearSelection();
    // Every day: bold mark, selection, text, tag and entries off; no repaint.
    Q_INVOKABLE void Clear();
    Q_INVOKABLE void ClearDay(qint16 day);
    // Shows the month of Value again, every day emptied; no repaint.
    Q_INVOKABLE void SetCurrentMonth();
    Q_INVOKABLE void SetToolTipText(const QString& toolTip);

    // The private message that starts a drag of the view; nothing in the program sends it.
    static constexpr quint32 kDragMessage = 1299;
    // Starts a drag of the view, as the private message does.
    Q_INVOKABLE void startDrag();

    // The subclassing client: the view answers its own messages.
    qint32 MsgResponse() override { return ISubclass::Consume; }
    qint32 WindowProc(QObject* hWnd, quint32 iMsg, qintptr wParam, qintptr lParam) override;

    // The saved properties, by name, with the rules of the property table.
    void readProperties(const QVariantMap& bag);
    QVariantMap writeProperties() const;

    // Where things are, for hosts and tests: a day of the shown month (empty for other days),
    // the week number cell of a row, the title bar and an arrow's hit area (1 left, 2 right).
    QRect dayRect(int day);
    QRect weekRect(int row);
    QRect titleRect();
    QRect arrowRect(int which);
    bool arrowShown(int which);
    // The title drawn over a weekday's column in the current weekday style.
    QString weekdayTitle(Qt::DayOfWeek day) const;

Q_SIGNALS:
    void ArrowClicked(int Arrow);
    void DayClicked(qint16 Day);
    void DayHighlighted(qint16 Day);
    void WeekClicked(qint16 Week, const QDateTime& FromDate, const QDateTime& ToDate);
    void ItemClicked(qint16 Day, DayItem* item);
    void ItemRightClicked(qint16 Day, DayItem* item);
    void ItemHovered(qint16 Day, DayItem* item);
    void DblClick(qint16 Day);
    void MouseUp(qint16* Button, qint16* Shift, float* X, float* Y);
    void MouseDown(qint16* Button, qint16* Shift, float* X, float* Y);
    void MouseMove(qint16* Button, qint16* Shift, float* X, float* Y);
    void Changed();
    void OLECompleteDrag(qint32* Effect);
    void OLEDragDrop(const QMimeData* Data, qint32* Effect, qint16* Button, qint16* Shift, float* X,
                     float* Y);
    void OLEDragOver(const QMimeData* Data, qint32* Effect, qint16* Button, qint16* Shift, float* X,
                     float* Y, qint16* State);
    void OLEGiveFeedback(qint32* Effect, bool* DefaultCursors);
    // Declared for the hosts; Qt's drag asks for no data late, so it is never raised.
    void OLESetData(const QMimeData* Data, qint16* DataFormat);
    void OLEStartDrag(QMimeData* Data, qint32* AllowedEffects);
    void propertyChanged(const QString& name);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    enum Step { Surface = 1, Layout = 2, Grid = 4, Paint = 8 };

    template <typename Type>
    void write(Type MonthViewStyle::*member, const Type& value, const char* name, int steps);
    void CreateDC();
    void ArrangePositions();
    void FillMonthGrid();
    void Draw();
    // Lays the view out again when its size changed since the last layout.
    void ensureGeometry();
    MonthGridCell* cellOf(const QDateTime& theDate);
    const MonthGridCell* cellOf(const QDateTime& theDate) const;

    // Pointer handling.
    bool markHover(const QPoint& point, bool raiseEvents);
    bool hoverEntries(MonthGridCell& day, const QPoint& point, bool raiseEvents);
    void clearMarksBesideHovered();
    void releaseOnEntries(const QPoint& point, Qt::MouseButton button);
    void ResetHover(bool entriesOnly);
    void SetSelectedWeek();
    void SetSelectedDay();
    void processClick();
    void startHoverTimer();
    void stopHoverTimer();
    void onHoverTick();

    // The system metrics the view and its entries make their fonts from (kept out of this
    // header: the common controls have a class of the same name).
    struct Metrics;
    std::unique_ptr<Metrics> m_metrics;
    MonthViewStyle m_style;
    MonthGrid m_grid;
    MonthViewLayout m_layout;
    QSize m_laidOutFor;
    MonthViewPainter m_painter;
    QImage m_surface;
    QDateTime m_value;
    bool m_redraw = true;
    bool m_pressedInside = false;
    bool m_pointerLeft = false;
    QPointer<Ticker> m_hoverTimer;
    QPointer<vbalImageList> m_images;
    QSize m_imageSize;
};
