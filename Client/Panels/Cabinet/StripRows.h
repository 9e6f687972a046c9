#pragma once

#include <QRect>
#include <QSize>
#include <algorithm>

// The rows of an entry strip under a pantry list, shared by what the strip shows of the
// selected row and by the dialog laid out along the strip, so that a value stands where its
// field stands. The rows leave the strip's bottom line to its buttons and to OK and Cancel.
namespace pnlCabinet::StripRows {

constexpr int kTop = 6;
constexpr int kPitch = 26;
constexpr int kCaptionLeft = 6;
constexpr int kCaptionWidth = 110;
constexpr int kFieldLeft = 120;
constexpr int kFieldHeight = 21;
constexpr int kEdge = 5;
constexpr int kButtonWidth = 77;
constexpr int kNarrowestField = 60;

inline QRect caption(int row)
{
    return QRect(kCaptionLeft, kTop + row * kPitch + 4, kCaptionWidth, 13);
}

// A field of the row from the captions to `right` (exclusive).
inline QRect field(int row, int right)
{
    return QRect(kFieldLeft, kTop + row * kPitch, std::max(kNarrowestField, right - kFieldLeft),
                 kFieldHeight);
}

// Cancel ends at the room's right edge less the margin, OK before it; both at the bottom.
inline QRect cancelButton(const QSize& room)
{
    return QRect(room.width() - kEdge - kButtonWidth, room.height() - kEdge - kFieldHeight,
                 kButtonWidth, kFieldHeight);
}

inline QRect okButton(const QSize& room)
{
    return cancelButton(room).translated(-kButtonWidth - kEdge, 0);
}

} // namespace pnlCabinet::StripRows
