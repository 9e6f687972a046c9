#pragma once

#include "WinRect.h"

#include <QColor>
#include <QDate>
#include <QFont>
#include <QSize>

class MonthGrid;
class MonthViewLayout;
class QPainter;
class QPalette;
class QWidget;
class vbalImageList;
struct MonthGridCell;
struct MonthViewStyle;

// Paints a whole month view: background, day cells with their numbers, texts and entries,
// week numbers, weekday names, title bar and arrows. Colours are resolved once per surface
// (CreateDC), not per paint.
class MonthViewPainter
{
public:
    struct Scene
    {
        const MonthViewStyle& style;
        const MonthGrid& grid;
        const MonthViewLayout& layout;
        QSize size;
        QDate value;
        QDate today;
        // What the days' entries draw with.
        QWidget* view;
        const vbalImageList* images;
        QSize imageSize;
    };

    // Resolves the style's colours (system colours from the palette).
    void CreateDC(const MonthViewStyle& style, const QPalette& palette);
    void Draw(QPainter& painter, const Scene& scene);

    // A weekday's name as the header shows it in a column of that width; empty for a style
    // that shows none.
    static QString weekdayName(Qt::DayOfWeek day, int style, int columnWidth);

private:
    struct Colours
    {
        QColor back, disabled, today, hover, titleBack, weekdayBack, weekBack, dayBack;
        QColor titleFore, weekdayFore, weekFore, dayFore, windowText, border;
    };

    void drawDays(QPainter& painter, const Scene& scene);
    void drawDay(QPainter& painter, const Scene& scene, const MonthGridCell& cell);
    void drawWeeks(QPainter& painter, const Scene& scene);
    void drawWeekdays(QPainter& painter, const Scene& scene);
    void drawTitle(QPainter& painter, const Scene& scene);
    void drawBox(QPainter& painter, const WinRect& box, const QColor& fill);
    // Draws a text in the drawing font within the rectangle less its margins; returns the
    // size of one line of it.
    QSize DrawText(QPainter& painter, const WinRect& rect, const QColor& colour,
                   const QString& text, int format, int margin = 5);
    bool isToday(const Scene& scene, const MonthGridCell& cell) const;

    Colours m_colours;
};
