/*
 * Keeps one column's entries filed by half-hour slot and draws the column's title. The entry
 * list's added and removed signals drive the filing: an entry goes into the list of each slot it
 * spans, and the overlap counts of all 48 slots are then worked out anew. The entry list and the
 * default font are made once from the metrics and view held at that moment, so those must be set
 * before either is first read. A change of visibility goes to the owning collection, which signals
 * it.
 */
#include "DayGroup.h"

#include "DayGroups.h"
#include "DayItem.h"
#include "DayItems.h"
#include "DrawTextFormat.h"
#include "EntryPainter.h"
#include "KvError.h"
#include "kvcalctlLog.h"
#include "pcMetrics.h"

#include <QPainter>

namespace {

// A colour that cannot be translated paints as the value -1 did: white.
QColor titleColour(qint32 value)
{
    const QColor colour = kvcalctl::PaintColor(value);
    return colour.isValid() ? colour : QColor(0xFF, 0xFF, 0xFF);
}

} // namespace

DayGroup::DayGroup(QObject* parent) : QObject(parent) {}

DayGroup::~DayGroup() = default;

DayItems* DayGroup::Items()
{
    kvcalctl::trapped("DayGroup", "Items_Get()", [this] {
        if (m_items)
            return;
        m_items = new DayItems(this);
        m_items->setTimeOrdered(true);
        m_items->setMetrics(m_metrics);
        m_items->sethDC(m_view);
        m_items->setGroupKey(m_key);
        m_items->setGroup(this);
        // Connected before the list is handed out, so no entry added by a caller goes unfiled.
        connect(m_items, &DayItems::ItemAdded, this, &DayGroup::fileEntryLogged);
        connect(m_items, &DayItems::ItemRemoved, this, &DayGroup::unfileEntryLogged);
    });
    return m_items;
}

void DayGroup::setCaption(const QString& caption)
{
    // Caption() gives back the doubled text: "Salt & Pepper" reads as "Salt && Pepper".
    m_caption = caption;
    if (!caption.trimmed().isEmpty())
        m_caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

FontRef DayGroup::Font()
{
    if (!m_font)
        m_font = m_metrics ? m_metrics->Font(m_view, pcMetrics::IconTitleFont)
                           : std::make_shared<QFont>();
    return m_font;
}

void DayGroup::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    // The collection finds the group by this key, so it must be the key the group was added under.
    if (m_owner)
        m_owner->RaiseGroupEvent(QStringLiteral("GroupVisible"), {m_key, visible});
}

void DayGroup::DrawTitle(QPainter& painter, const WinRect& rect, const QColor& frame)
{
    // The painter is left as it was found.
    painter.save();
    const WinRect text{rect.left + 4, rect.top, rect.right - 2, rect.bottom};
    if (m_backColor != -1) {
        painter.setBrush(titleColour(m_backColor));
        // Without a border the outline takes the fill's colour, so no line in another colour shows
        // round the title.
        if (!m_showBorder)
            painter.setPen(QPen(titleColour(m_backColor), 0));
        kvcalctl::DrawRectangle(painter, {rect.left, m_showBorder ? rect.top : rect.top + 1,
                                          rect.right, rect.bottom + 1});
    }
    if (m_showBorder)
        kvcalctl::FrameRect(painter, {rect.left, rect.top, rect.right, rect.bottom + 1}, frame);
    painter.setPen(titleColour(m_foreColor));
    painter.setFont(*Font());
    DrawTextFormat::draw(painter, text.toQRect(), EntryPainter::ShownText(m_caption), m_align);
    painter.restore();
}

void DayGroup::CalculateTimeBlocks(bool reset)
{
    kvcalctl::trapped("DayGroup", "CalculateTimeBlocks()", [this, reset] {
        if (reset) {
            for (DayBox& box : m_boxes)
                box.setBlockSize(0);
        }
        for (int i = 0; i <= LastBoxIndex(); ++i) {
            qint32 count =
                m_boxes[size_t(i)].SlotItems() ? m_boxes[size_t(i)].SlotItems()->Count() : 0;
            // Slot counts 1, 2, 0, 1 end as block sizes 2, 2, 0, 1: the second slot raises the
            // first, and the empty third slot stops the walk back from the fourth.
            if (i > 0 && count > 0) {
                for (int j = i - 1; j >= 0 && m_boxes[size_t(j)].BlockSize() != 0; --j)
                    count = qMax(count, m_boxes[size_t(j)].BlockSize());
                for (int j = i - 1; j >= 0 && m_boxes[size_t(j)].BlockSize() != 0; --j)
                    m_boxes[size_t(j)].setBlockSize(count);
            }
            m_boxes[size_t(i)].setBlockSize(count);
        }
    });
}

void DayGroup::fileEntry(DayItem* item)
{
    const int first = item->StartSlot();
    const int last = item->EndSlot();
    // The last slot is included: StartSlot 18 and EndSlot 20 file the entry three times. Slots
    // must lie in 0 to 47, or at() throws.
    for (int slot = first; slot <= last; ++slot) {
        DayBox& box = m_boxes.at(size_t(slot));
        if (!box.SlotItems()) {
            auto list = std::make_shared<DayItems>();
            list->setSlotIndex(qint16(slot));
            box.setSlotItems(list);
        }
        if (slot == first)
            box.SlotItems()->InsertByTime(item);
        else
            box.SlotItems()->AddExisting(item);
        box.SlotItems()->ResetLayout(false);
    }
    CalculateTimeBlocks(true);
}

void DayGroup::unfileEntry(DayItem* item)
{
    // The slots are read from the entry again, so they must still be those it was filed under.
    for (int slot = item->StartSlot(); slot <= item->EndSlot(); ++slot) {
        DayItems* list = m_boxes.at(size_t(slot)).SlotItems();
        if (!list)
            continue;
        // An emptied list stays in its box; CalculateTimeBlocks goes by its Count, not by its
        // presence.
        list->Remove(item->Key());
        list->ResetLayout(false);
    }
    CalculateTimeBlocks(true);
}

void DayGroup::fileEntryLogged(DayItem* item)
{
    kvcalctl::trapped("DayGroup", "moItems_ItemAdded()", [this, item] { fileEntry(item); });
}

void DayGroup::unfileEntryLogged(DayItem* item)
{
    kvcalctl::trapped("DayGroup", "moItems_ItemRemoved()", [this, item] { unfileEntry(item); });
}
