#pragma once

#include "WinRect.h"

#include <QDateTime>
#include <QSize>
#include <QString>

class DayItem;
class DayItems;
class QColor;
class QPainter;
class QWidget;
class vbalImageList;

// The drawing of calendar entries, on behalf of the list that holds them: a day cell's
// entries as one-line labels under an optional row of icons, and a day-grid slot's entries as
// coloured boxes that span their half hours, side by side when they overlap. Both record on
// each entry the box it was drawn in, which the views hit-test against.
namespace EntryPainter {

// Text format flags of the labels and boxes.
constexpr int kLabelFlags = 0x40120;         // one line, no clipping, word ellipsis
constexpr int kSingleSlotBoxFlags = 0x40100; // no clipping, word ellipsis
constexpr int kMultiSlotBoxFlags = 0x8010;   // word wrap, end ellipsis
constexpr int kSlotPitch = 22;               // pixels per half hour
constexpr int kTimeBarWidth = 8;

void DrawCellEntries(DayItems& list, QWidget* view, QPainter& dc, const WinRect& cell,
                     const vbalImageList* images, QSize imageSize, bool underline);

// The geometry is worked out once after each change of the slot's list (its LaidOut flag);
// every call paints. The corner setting has no effect: boxes have square corners.
void DrawSlotEntries(DayItems& list, QWidget* view, QPainter& dc, const WinRect& area,
                     const WinRect& slot, qint16 slotNumber, qint32 blockSize,
                     const vbalImageList* images, QSize imageSize, const QColor& selection,
                     bool roundCorners);

// One image (0-based index) of the view's image list at (x, y); nothing without a list.
void DrawIcon(QWidget* view, const vbalImageList* images, QPainter& dc, qint32 imageIndex, int x,
              int y, bool blend50, bool blend25);

// The text of a day-grid box: the times when the entry shows them, the caption, and the notes
// on the lines below for an entry of several slots.
QString BoxText(DayItem& entry);
// A time as "hh:nnam/pm": 09:30am, 12:00pm.
QString TimeText(const QDateTime& time);
// A caption as the text drawer shows it: "&&" is one "&", a lone "&" marks no mnemonic here.
QString ShownText(const QString& caption);

} // namespace EntryPainter
