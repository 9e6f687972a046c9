// The day view's answers to the pointer: hit tests of the title arrows, the all-day entries,
// the column entries and the slots; the hover and selection marks; the events and the pointer
// shape. Every entry or slot under the pointer takes part: the scans do not stop at a hit.
#include "DayView.h"

#include "DayGroup.h"
#include "DayGroups.h"
#include "DayItem.h"
#include "DayItems.h"
#include "InputCodes.h"
#include "KvError.h"
#include "Swallowed.h"
#include "kvcalctlLog.h"

#include <QCursor>
#include <QMouseEvent>

namespace {

// Two slots make an hour, so slots 18 and 19 both report hour 9.
qint16 hourOf(int slot)
{
    return qint16(slot / 2);
}

bool inside(const WinRect& rect, int x, int y)
{
    return rect.contains(x, y);
}

} // namespace

// Takes unscrolled window coordinates, because the header keeps its place at the window's top
// while the grid moves beneath it.
bool DayView::inGrid(float x, float y)
{
    return x > kRulerWidth && y > GetHeaderHeight();
}

// Renews the mark of both arrows if they are shown, so moving off an arrow clears its mark in the
// same call that reports the miss.
bool DayView::hoverArrows(int x, int y)
{
    bool found = false;
    if (!m_showTitle)
        return false;
    for (TitleArrow& arrow : m_titleArrows) {
        if (!arrow.Shown)
            continue;
        arrow.Hovered = inside(arrow.HitRect, x, y);
        found = found || arrow.Hovered;
    }
    return found;
}

// Works in window coordinates, as the entries lie in the header. When an arrow was hit, the call
// just clears the entries' marks and returns false, so the caller keeps its own result.
bool DayView::hoverEvents(int x, int y, bool arrowFound)
{
    if (!m_events || !m_showEvents)
        return false;
    bool found = false;
    for (int i = 1; i <= m_events->Count(); ++i) {
        DayItem* item = m_events->Item(i);
        if (arrowFound) {
            item->setHot(false);
            continue;
        }
        if (!item->Visible())
            continue;
        item->setHot(inside(item->InnerRect(), x, y));
        found = found || item->Hot();
    }
    return found;
}

// Tests the entries first and the slots only if no entry was hit, as entries are painted over
// slots. Here ys is the pointer's height on the whole day's surface, the system in which the
// rectangles were laid out.
bool DayView::hoverGrid(int x, int ys)
{
    bool found = false;
    for (DayGroup* group : *m_groups) {
        if (!group->Visible() || !group->Items()->Visible())
            continue;
        DayItems* items = group->Items();
        for (int i = 1; i <= items->Count(); ++i) {
            DayItem* item = items->Item(i);
            if (!item->Visible())
                continue;
            // The signal is sent again on each movement within the entry. If several entries lie
            // under the pointer, each is marked and reported, and the last one scanned sets the
            // tooltip.
            if (inside(item->InnerRect(), x, ys)) {
                item->setHot(true);
                SetToolTipText(item->ToolTipText());
                Q_EMIT ItemHovered(group, item);
                found = true;
            } else {
                item->setHot(false);
            }
        }
    }
    // A slot marked by an earlier movement must not stay lit beneath the entry now under the
    // pointer.
    if (found) {
        for (DayGroup* group : *m_groups) {
            for (int i = 0; i <= DayGroup::LastBoxIndex(); ++i)
                group->Box(i).setHot(false);
        }
        return true;
    }
    for (DayGroup* group : *m_groups) {
        if (!group->Visible())
            continue;
        for (int i = 0; i <= DayGroup::LastBoxIndex(); ++i) {
            DayBox& box = group->Box(i);
            // Neighbouring boxes overlap by one pixel, so testing the outer rectangles could match
            // two slots on their shared line; the inner ones are a pixel smaller on each side.
            if (inside(box.InnerRect().ToRect(), x, ys)) {
                box.setHot(true);
                Q_EMIT HourHighlighted(group, hourOf(i));
                found = true;
            } else {
                box.setHot(false);
            }
        }
    }
    // Removes the tooltip that an entry left behind when the pointer moves on to an empty slot.
    if (found)
        SetToolTipText(QString());
    return found;
}

void DayView::followPointer(qint16 button, qint16 shift, float fx, float fy)
{
    const int x = qRound(fx);
    const int y = qRound(fy);
    // Converts to the surface's coordinates: a pointer at 150 with the day scrolled by 200 is
    // tested at 350. The header tests keep the plain y.
    const int ys = qRound(fy + float(scrollValue()));
    bool found = hoverArrows(x, y);
    if (!found)
        found = hoverEvents(x, y, false);
    else
        hoverEvents(x, y, true);
    // A hit in the header rules out the grid, so the hover marks of all groups are cleared, hidden
    // groups included.
    if (found) {
        for (DayGroup* group : *m_groups) {
            DayItems* items = group->Items();
            for (int i = 1; i <= items->Count(); ++i)
                items->Item(i)->setHot(false);
            for (int i = 0; i <= DayGroup::LastBoxIndex(); ++i)
                group->Box(i).setHot(false);
        }
        SetToolTipText(QString());
    } else if (inGrid(fx, fy)) {
        found = hoverGrid(x, ys);
    }
    if (!found)
        ResetHover(true, false);
    // The marks are painted into the off-screen surface, so they become visible only through a new
    // Draw().
    Draw();
    viewport()->setCursor(found ? QCursor(Qt::PointingHandCursor) : QCursor());
    // Sent last, with the unrounded window position, so a handler finds the new hover marks
    // already set.
    Q_EMIT MouseMove(button, shift, fx, fy);
}

void DayView::mouseMoveEvent(QMouseEvent* event)
{
    // A movement reports all buttons held down, whereas mouseReleaseEvent() reports the one just
    // let go.
    const qint16 button = Vb::mouseButtons(event->buttons());
    const qint16 shift = Vb::shiftState(event->modifiers());
    const float fx = float(event->position().x());
    const float fy = float(event->position().y());
    Platform::guardCommand("follow the pointer over the day view",
                           "a failed hover test leaves the marks set so far",
                           [&] { followPointer(button, shift, fx, fy); });
}

// Reports the left arrow as 1 and the right one as 2, and stops at the first hit. A right click
// never counts here, so it goes on to be tested against the entries.
bool DayView::clickArrows(int x, int y, bool left)
{
    if (!left)
        return false;
    for (int arrow = 1; arrow <= 2; ++arrow) {
        const TitleArrow& title = m_titleArrows[size_t(arrow - 1)];
        if (title.Shown && inside(title.HitRect, x, y)) {
            Q_EMIT ArrowClicked(arrow);
            return true;
        }
    }
    return false;
}

// When an arrow was hit, this only deselects the entries and sends no signal.
bool DayView::clickEvents(int x, int y, bool left, bool right, bool arrowFound)
{
    if (!m_showEvents || !m_events)
        return false;
    bool found = false;
    for (int i = 1; i <= m_events->Count(); ++i) {
        DayItem* item = m_events->Item(i);
        if (arrowFound) {
            item->setSelected(false);
            continue;
        }
        if (!item->Visible())
            continue;
        if (inside(item->InnerRect(), x, y)) {
            item->setSelected(true);
            // Handlers run in the middle of the scan: this entry is already selected, while those
            // after it still carry their earlier marks.
            if (left)
                Q_EMIT EventClicked(item);
            else if (right)
                Q_EMIT EventRightClicked(item, float(x), float(y));
            found = true;
        } else {
            item->setSelected(false);
        }
    }
    return found;
}

// Selects each visible entry under the pointer and deselects the other visible ones. The return
// value tells answerRelease() whether the slots still need testing.
bool DayView::clickEntries(int x, int ys, float scrolledY, bool left, bool right)
{
    bool found = false;
    for (DayGroup* group : *m_groups) {
        group->setSelected(false);
        if (!group->Visible() || !group->Items()->Visible())
            continue;
        DayItems* items = group->Items();
        for (int i = 1; i <= items->Count(); ++i) {
            DayItem* item = items->Item(i);
            if (!item->Visible())
                continue;
            if (!inside(item->InnerRect(), x, ys)) {
                item->setSelected(false);
                continue;
            }
            // Entry and group are marked before the signals go out, so handlers see the new
            // selection. Two overlapping entries under the pointer send two pairs of signals.
            item->setSelected(true);
            group->setSelected(true);
            if (left) {
                Q_EMIT ItemClicked(group, item);
                Q_EMIT GroupClicked(group);
            } else if (right) {
                Q_EMIT ItemRightClicked(group, item, float(x), scrolledY);
                Q_EMIT GroupRightClicked(group, float(x), scrolledY);
            }
            found = true;
        }
    }
    return found;
}

// Runs after an entry was clicked, and clears the marks of the groups together with those of their
// slots.
void DayView::deselectAllSlots()
{
    for (DayGroup* group : *m_groups) {
        group->setSelected(false);
        for (int i = 0; i <= DayGroup::LastBoxIndex(); ++i)
            group->Box(i).setSelected(false);
    }
}

// Reached when no entry was hit; by then clickEntries() has deselected the visible entries, so the
// selection passes from an entry to the slot.
void DayView::clickSlots(int x, int ys, float scrolledY, bool left, bool right)
{
    for (DayGroup* group : *m_groups) {
        group->setSelected(false);
        if (!group->Visible())
            continue;
        for (int i = 0; i <= DayGroup::LastBoxIndex(); ++i) {
            DayBox& box = group->Box(i);
            if (!inside(box.InnerRect().ToRect(), x, ys)) {
                box.setSelected(false);
                continue;
            }
            group->setSelected(true);
            box.setSelected(true);
            if (left)
                Q_EMIT HourClicked(group, hourOf(i));
            else if (right)
                Q_EMIT HourRightClicked(group, hourOf(i), float(x), scrolledY);
        }
    }
}

void DayView::answerRelease(qint16 button, qint16 shift, float fx, float fy)
{
    // Bit 1 stands for the left button and bit 2 for the right. Any other button skips the hit
    // tests and sends MouseUp alone.
    const bool left = button & 1;
    const bool right = button & 2;
    if (left || right) {
        const int x = qRound(fx);
        const int y = qRound(fy);
        // The scrolled height serves the grid's hit tests and is also what the right-click signals
        // of entries, groups and hours carry. MouseUp below keeps the window's own height.
        const float scrolledY = fy + float(scrollValue());
        const int ys = qRound(scrolledY);
        bool found = clickArrows(x, y, left);
        if (!found)
            found = clickEvents(x, y, left, right, false);
        else
            clickEvents(x, y, left, right, true);
        // A click on an arrow or all-day entry drops the selection in the columns, so no entry or
        // slot there stays selected beside it.
        if (found) {
            for (DayGroup* group : *m_groups) {
                DayItems* items = group->Items();
                for (int i = 1; i <= items->Count(); ++i)
                    items->Item(i)->setSelected(false);
                for (int i = 0; i <= DayGroup::LastBoxIndex(); ++i)
                    group->Box(i).setSelected(false);
            }
        } else if (inGrid(fx, fy)) {
            // Entries take precedence: a slot is selected and reported only where no entry covers
            // the point.
            if (clickEntries(x, ys, scrolledY, left, right))
                deselectAllSlots();
            else
                clickSlots(x, ys, scrolledY, left, right);
        }
    }
    Q_EMIT MouseUp(button, shift, fx, fy);
}

void DayView::mouseReleaseEvent(QMouseEvent* event)
{
    const qint16 button = Vb::mouseButton(event->button());
    const qint16 shift = Vb::shiftState(event->modifiers());
    const float fx = float(event->position().x());
    const float fy = float(event->position().y());
    // The release does not repaint: the new marks show with the next pointer movement.
    Platform::guardCommand("answer a click on the day view",
                           "a failed hit test leaves the marks set so far",
                           [&] { answerRelease(button, shift, fx, fy); });
}

// With entriesOnly set, the slots and arrows keep their marks and just the groups' entries are
// cleared. The selection survives unless clearSelection is set. The tooltip is emptied in either
// case.
void DayView::ResetHover(bool entriesOnly, bool clearSelection)
{
    try {
        for (DayGroup* group : *Groups()) {
            if (!entriesOnly) {
                for (int i = 0; i <= DayGroup::LastBoxIndex(); ++i) {
                    DayBox& box = group->Box(i);
                    box.setHot(false);
                    if (clearSelection)
                        box.setSelected(false);
                    DayItems* slotItems = box.SlotItems();
                    // A slot may have no list of entries, so the pointer is tested in the loop
                    // condition before Count() is called.
                    for (int k = 1; slotItems && k <= slotItems->Count(); ++k) {
                        slotItems->Item(k)->setHot(false);
                        if (clearSelection)
                            slotItems->Item(k)->setSelected(false);
                    }
                }
            }
            DayItems* items = group->Items();
            for (int i = 1; i <= items->Count(); ++i) {
                items->Item(i)->setHot(false);
                if (clearSelection)
                    items->Item(i)->setSelected(false);
            }
        }
        if (!entriesOnly) {
            for (TitleArrow& arrow : m_titleArrows)
                arrow.Hovered = false;
        }
        SetToolTipText(QString());
    } catch (const KvError& error) {
        // The error is logged and goes no further, so callers such as hoverTick() still redraw.
        // Marks not yet reached at that point stay as they were.
        kvcalctl::logError(QStringLiteral("DayView.ResetHover()"), error);
    } catch (const std::exception& error) {
        kvcalctl::logError(QStringLiteral("DayView.ResetHover()"), error);
    }
}

// Notices by polling that the pointer has left the view. m_mouseLeft makes the reset and the
// costly full redraw happen once per departure: later ticks outside return early, and a tick with
// the pointer inside arms it again.
void DayView::hoverTick()
{
    if (kvcalctl::IsPointerInside(viewport())) {
        m_mouseLeft = false;
        return;
    }
    if (m_mouseLeft)
        return;
    m_mouseLeft = true;
    ResetHover(false, false);
    Draw();
}
