#pragma once

#include "DayItems.h"
#include "ISubclass.h"
#include "TitleArrow.h"
#include "kvcalctlHelpers.h"

#include <QDateTime>
#include <QPixmap>
#include <QPointer>
#include <QVariantMap>
#include <QWidget>
#include <array>
#include <memory>

class QMimeData;
class Ticker;
class pcMetrics;
class vbalImageList;

// One day of the shown week: its place, pointer state, date, texts and entries.
// Texts, tag and entries belong to the position and survive a change of week
// until the host clears them.
struct WeekDayCell
{
    WinRect Bounds;
    WinRect Inner;
    bool Hovered = false;
    bool Selected = false;
    qint16 Day = 0;
    QString Title;
    QString DateText;
    QString DateTag;
    std::unique_ptr<DayItems> Items;
    qint16 WeekdayNumber = 0;
    QDateTime Date;
};

// The week calendar: seven day cells, three in the left half and four in the
// right half (the last two of half height), each with a title strip and either
// a free text or a list of entries, under an optional title bar with two
// navigation arrows. It reports clicks on days, entries and arrows; the host
// changes the week by setting Value and refills the cells. Days are addressed
// by their weekday number, 1 for the first day of the week.
class WeekView : public QWidget, public ISubclass
{
    Q_OBJECT
    Q_CLASSINFO("TypeName", "WeekView")
    Q_PROPERTY(QDateTime Value READ Value WRITE setValue)
    Q_PROPERTY(bool ShowToday READ ShowToday WRITE setShowToday)
    Q_PROPERTY(quint32 TodayColor READ TodayColor WRITE setTodayColor)
    Q_PROPERTY(quint32 BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(quint32 HoverColor READ HoverColor WRITE setHoverColor)
    Q_PROPERTY(bool ShowTitle READ ShowTitle WRITE setShowTitle)
    Q_PROPERTY(QString TitleText READ TitleText WRITE setTitleText)
    Q_PROPERTY(qint32 Arrows READ Arrows WRITE setArrows)
    Q_PROPERTY(qint32 FirstDayOfWeek READ FirstDayOfWeek WRITE setFirstDayOfWeek)
    Q_PROPERTY(bool ShowToolTips READ ShowToolTips WRITE setShowToolTips)
    Q_PROPERTY(quint32 TitleBackColor READ TitleBackColor WRITE setTitleBackColor)
    Q_PROPERTY(quint32 TitleForeColor READ TitleForeColor WRITE setTitleForeColor)
    Q_PROPERTY(qint32 TitleAlign READ TitleAlign WRITE setTitleAlign)
    Q_PROPERTY(qint16 TitleHeight READ TitleHeight WRITE setTitleHeight)
    Q_PROPERTY(quint32 WeekdayBackColor READ WeekdayBackColor WRITE setWeekdayBackColor)
    Q_PROPERTY(quint32 WeekdayForeColor READ WeekdayForeColor WRITE setWeekdayForeColor)
    Q_PROPERTY(qint32 WeekdayAlign READ WeekdayAlign WRITE setWeekdayAlign)
    Q_PROPERTY(bool WeekdayUnderline READ WeekdayUnderline WRITE setWeekdayUnderline)
    Q_PROPERTY(bool Redraw READ Redraw WRITE setRedraw)
    Q_PROPERTY(QString Caption READ Caption)

public:
    static constexpr quint32 kDragMessage = 1299; // starts a drag of the view

    explicit WeekView(QWidget* parent = nullptr);
    ~WeekView() override;

    QString Version() const;
    qint16 OLEDropMode() const { return m_oleDropMode; }
    void setOLEDropMode(qint16 mode);
    bool Redraw() const { return m_redraw; }
    // True paints at once.
    void setRedraw(bool on);

    QString DateText(qint32 TheDay) const;
    void setDateText(qint32 TheDay, const QString& text);
    QString DateTag(qint32 TheDay) const;
    void setDateTag(qint32 TheDay, const QString& tag);
    // The entries of a day, made on first use.
    DayItems* DateItems(qint32 TheDay);

    qint32 Arrows() const { return m_arrows; }
    void setArrows(qint32 arrows);
    bool ShowToolTips() const { return m_showToolTips; }
    void setShowToolTips(bool on);
    bool ShowTitle() const { return m_showTitle; }
    void setShowTitle(bool on);
    QString TitleText() const { return m_titleText; }
    void setTitleText(const QString& text);
    qint32 TitleAlign() const { return m_titleAlign; }
    void setTitleAlign(qint32 align);
    quint32 TitleForeColor() const { return m_titleForeColor; }
    void setTitleForeColor(quint32 colour);
    quint32 TitleBackColor() const { return m_titleBackColor; }
    void setTitleBackColor(quint32 colour);
    FontRef TitleFont() const { return m_titleFont; }
    void setTitleFont(FontRef font);
    qint16 TitleHeight() const { return m_titleHeight; }
    void setTitleHeight(qint16 height);
    qint32 WeekdayAlign() const { return m_weekdayAlign; }
    void setWeekdayAlign(qint32 align);
    quint32 WeekdayForeColor() const { return m_weekdayForeColor; }
    void setWeekdayForeColor(quint32 colour);
    quint32 WeekdayBackColor() const { return m_weekdayBackColor; }
    void setWeekdayBackColor(quint32 colour);
    FontRef WeekdayFont() const { return m_weekdayFont; }
    void setWeekdayFont(FontRef font);
    bool WeekdayUnderline() const { return m_weekdayUnderline; }
    void setWeekdayUnderline(bool on);
    quint32 HoverColor() const { return m_hoverColor; }
    void setHoverColor(quint32 colour);
    quint32 BackColor() const { return m_backColor; }
    void setBackColor(quint32 colour);
    quint32 TodayColor() const { return m_todayColor; }
    void setTodayColor(quint32 colour);
    bool ShowToday() const { return m_showToday; }
    void setShowToday(bool on);

    // Today, without a time of day.
    QDateTime ToDay() const;
    QDateTime Value() const { return m_value; }
    // Shows the week of the date, repaints and raises Changed, also for the same
    // date.
    void setValue(const QDateTime& value);
    // The same from a late-bound value: one that is no date is passed over.
    void setValue(const QVariant& value);
    // Our image list for the entries' icons; anything else leaves the entries
    // without icons.
    void setImageList(const QVariant& list);
    qint32 FirstDayOfWeek() const { return m_firstDayOfWeek; }
    void setFirstDayOfWeek(qint32 day);
    QDateTime FirstDay() const;
    QDateTime LastDay() const;
    QWidget* hWnd() { return this; }
    QWidget* Parent() const { return parentWidget(); }
    qint32 ScaleMode() const { return 3; } // pixels
    float ScaleX(float Width, qint32 FromScale, qint32 ToScale) const;
    float ScaleY(float Height, qint32 FromScale, qint32 ToScale) const;
    // The day of the month of the first selected cell and, through iWeekday, its
    // weekday number; 0 (iWeekday untouched) when no day is selected.
    qint16 SelectedDay(qint16* iWeekday = nullptr) const;
    void SetToolTipText(const QString& sToolTip);
    // The entry under the pointer, null when there is none.
    DayItem* SelectedItem() const;
    qint32 Width() const { return width(); }
    qint32 Height() const { return height(); }
    void Clear();
    void ClearWeekday(qint32 Weekday);
    void ClearSelection();
    void SetCurrentWeek();
    QString Caption() const { return m_titleText; }

    // The persisted properties, under their names; entries equal to their
    // defaults are left out when written and read as the default when missing.
    void readProperties(const QVariantMap& bag);
    QVariantMap writeProperties() const;

    // Starts a drag of the view, as the private message does.
    void startDrag();

    // The subclassing client: the view answers its own messages.
    qint32 MsgResponse() override { return ISubclass::Consume; }
    qint32 WindowProc(QObject* hWnd, quint32 iMsg, qintptr wParam, qintptr lParam) override;

    // Layout read by tests and hosts: a cell's rectangle (position 0 to 6) and an
    // arrow.
    const WeekDayCell& cell(int position) const { return m_cells[size_t(position)]; }
    const TitleArrow& arrow(int number) const { return m_titleArrows[size_t(number - 1)]; }
    WinRect titleRect() const { return m_titleRect; }

Q_SIGNALS:
    void ArrowClicked(qint32 Arrow);
    void DayClicked(qint16 Day, qint32 Weekday);
    void DayHighlighted(qint16 Day, qint32 Weekday);
    void ItemClicked(qint16 Day, qint32 Weekday, DayItem* oItem);
    void ItemRightClicked(qint16 Day, qint32 Weekday, DayItem* oItem);
    void ItemHovered(qint16 Day, qint32 Weekday, DayItem* oItem);
    void DblClick(qint16 Day, qint32 Weekday);
    void MouseUp(qint16 Button, qint16 Shift, float X, float Y);
    void MouseDown(qint16 Button, qint16 Shift, float X, float Y);
    void MouseMove(qint16 Button, qint16 Shift, float X, float Y);
    void Changed();
    void OLECompleteDrag(qint32* Effect);
    void OLEDragDrop(const QMimeData* Data, qint32* Effect, qint16* Button, qint16* Shift, float* X,
                     float* Y);
    void OLEDragOver(const QMimeData* Data, qint32* Effect, qint16* Button, qint16* Shift, float* X,
                     float* Y, qint16* State);
    void OLEGiveFeedback(qint32* Effect, bool* DefaultCursors);
    void OLESetData(const QMimeData* Data, qint16* DataFormat);
    void OLEStartDrag(QMimeData* Data, qint32* AllowedEffects);
    // The container's notice that a persisted property changed.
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
    int GetIndex(qint32 weekday) const;
    void FillWeekGrid();
    void ArrangePositions();
    void ArrangeArrow(TitleArrow& arrow, bool shown, const QPolygon& triangle,
                      const WinRect& hitRect);
    void CreateDC();
    void DestroyDC();
    // Repaints the surface and shows it; nothing while Redraw is off.
    void Draw();
    void PaintSurface();
    void DrawCell(QPainter& painter, WeekDayCell& cell);
    void DrawTitle(QPainter& painter);
    void pDrawText(QPainter& painter, const WinRect& rect, quint32 colour, const QString& text,
                   qint32 format);
    // A painted property changed: tell the container, rebuild the brushes and
    // repaint; a property that moves things also lays them out again.
    void paintedPropertyChanged(const char* name, bool arrange = false);
    void clearCell(WeekDayCell& cell);
    void SetSelectedDay();
    void ResetHover(bool EntriesOnly);
    void processClick();
    void pointerMoved(int x, int y);
    void buttonReleased(qint16 button, int x, int y);
    void startHoverTimer();
    void releaseHoverTimer();
    void hoverExitCheck();
    Qt::DayOfWeek firstWeekday() const;

    QDateTime m_value;
    bool m_showToday = true;
    quint32 m_todayColor = 8438015;
    quint32 m_backColor = 13556702;
    quint32 m_hoverColor = 16761024;
    bool m_showTitle = false;
    QString m_titleText;
    qint32 m_arrows = kvcalctl::ArrowNone;
    qint32 m_firstDayOfWeek = kvcalctl::FirstDayMonday;
    bool m_redraw = false;
    bool m_showToolTips = true;
    quint32 m_titleBackColor = 13553614;
    quint32 m_titleForeColor = 7039339;
    qint32 m_titleAlign = kvcalctl::AlignMiddleCenter;
    FontRef m_titleFont;
    qint16 m_titleHeight = 20;
    quint32 m_weekdayBackColor = 13553614;
    quint32 m_weekdayForeColor = 7039339;
    qint32 m_weekdayAlign = kvcalctl::AlignMiddleCenter;
    FontRef m_weekdayFont;
    bool m_weekdayUnderline = false;
    qint16 m_oleDropMode = 0;
    std::array<WeekDayCell, 7> m_cells;
    std::shared_ptr<pcMetrics> m_metrics;
    FontRef m_drawingFont;
    QPointer<vbalImageList> m_images;
    QSize m_imageSize;
    Ticker* m_hoverTimer = nullptr;
    bool m_pointerOut = false;
    bool m_afterDoubleClick = false;

    // The drawing surface and what it paints with, rebuilt by CreateDC.
    QPixmap m_surface;
    QColor m_fillColour;
    QColor m_todayBrush;
    QColor m_hoverBrush;
    QColor m_titleBrush;
    QColor m_weekdayBrush;
    QColor m_borderPen;
    WinRect m_titleRect;
    std::array<TitleArrow, 2> m_titleArrows;
};
