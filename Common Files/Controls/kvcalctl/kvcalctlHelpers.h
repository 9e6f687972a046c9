#pragma once

#include "WinRect.h"

#include <QColor>
#include <QtGlobal>
#include <memory>

class QFont;
class QPainter;
class QWidget;

// A font property of the calendar views: views and entries share font objects and change them
// in place.
using FontRef = std::shared_ptr<QFont>;

// The small services and shared enumerations of the calendar view library.
namespace kvcalctl {

// Text formats of titles and labels: one line with a word ellipsis, plus the alignment.
enum TextAlignEnum : qint32 {
    AlignTopLeft = 262176,
    AlignTopCenter = 262177,
    AlignTopRight = 262178,
    AlignMiddleLeft = 262180,
    AlignMiddleCenter = 262181,
    AlignMiddleRight = 262182,
    AlignBottomLeft = 262184,
    AlignBottomCenter = 262185,
    AlignBottomRight = 262186,
};

enum ArrowsEnum : qint32 { ArrowNone = 0, ArrowLeft = 1, ArrowRight = 2, ArrowBoth = 3 };

enum FirstDayofWeekEnum : qint32 {
    FirstDayUseSystem = 0,
    FirstDaySunday = 1,
    FirstDayMonday = 2,
    FirstDayTuesday = 3,
    FirstDayWednesday = 4,
    FirstDayThursday = 5,
    FirstDayFriday = 6,
    FirstDaySaturday = 7,
};

enum WeekDaysEnum : qint32 {
    wdMonday = 0,
    wdTuesday = 1,
    wdWednesday = 2,
    wdThursday = 3,
    wdFriday = 4,
    wdSaturday = 5,
    wdSunday = 6,
};

// The entry palette; each back colour has the hover colour of the same row.
enum DayBackColorEnum : qint32 {
    BackColorYellow = 6341119,
    BackColorYellowLight = 8447227,
    BackColorBlue = 11376506,
    BackColorBlueDark = 11830108,
    BackColorBlueLight = 14067076,
    BackColorRed = 6519270,
    BackColorGreen = 10133595,
    BackColorGreenDark = 6650988,
    BackColorGreenLight = 6796427,
    BackColorOrange = 6398965,
    BackColorOrangeDark = 5934335,
    BackColorViolet = 8149157,
    BackColorTeal = 10133595,
    BackColorOlive = 5806483,
};

enum DayHoverColorEnum : qint32 {
    HoverColorYellow = 7396095,
    HoverColorYellowLight = 10092031,
    HoverColorBlue = 13021331,
    HoverColorBlueDark = 13474933,
    HoverColorBlueLight = 15711901,
    HoverColorRed = 8164095,
    HoverColorGreen = 11778420,
    HoverColorGreenDark = 8295813,
    HoverColorGreenLight = 8441252,
    HoverColorOrange = 8043775,
    HoverColorOrangeDark = 7579135,
    HoverColorViolet = 9793982,
    HoverColorTeal = 11778420,
    HoverColorOlive = 7451319,
};

// An OLE colour (system colours included) as an RGB value 0x00BBGGRR; -1 when it has none.
qint32 TranslateColor(qint64 oleColour);
// The same colour for painting; invalid when TranslateColor gives -1.
QColor PaintColor(qint64 oleColour);

// True when the mouse pointer lies strictly inside the control's client area.
bool IsPointerInside(const QWidget* control);

// Whole pixels from fractional values: halves go to the even neighbour.
qint32 Nearest(double value);

// The rectangle outline in the painter's pen, filled with its brush, right and bottom edges
// excluded; and a one-pixel frame of a colour along the inside of a rectangle.
void DrawRectangle(QPainter& painter, const WinRect& rect);
void FrameRect(QPainter& painter, const WinRect& rect, const QColor& colour);

} // namespace kvcalctl
