#pragma once

#include "DayRect.h"

#include <QString>
#include <memory>

class DayItems;

// One row of the day grid: a half-hour slot of a group column or an hour row of a time-zone
// ruler. The view lays it out, draws it and keeps its hover and selection marks in it; a group
// files the entries of its half hour into its SlotItems.
class DayBox
{
public:
    DayRect& Rect() { return m_rect; }
    const DayRect& Rect() const { return m_rect; }
    DayRect& InnerRect() { return m_innerRect; }
    const DayRect& InnerRect() const { return m_innerRect; }

    qint16 Index() const { return m_index; }
    void setIndex(qint16 index) { m_index = index; }
    bool Hot() const { return m_hot; }
    void setHot(bool hot) { m_hot = hot; }
    bool Selected() const { return m_selected; }
    void setSelected(bool selected) { m_selected = selected; }
    QString MinuteText() const { return m_minuteText; }
    void setMinuteText(const QString& text) { m_minuteText = text; }
    QString HourText() const { return m_hourText; }
    void setHourText(const QString& text) { m_hourText = text; }
    // The most entries that overlap in the block of slots this one belongs to.
    qint32 BlockSize() const { return m_blockSize; }
    void setBlockSize(qint32 size) { m_blockSize = size; }

    // The entries that overlap this half hour; none until the first arrives.
    DayItems* SlotItems() const { return m_slotItems.get(); }
    void setSlotItems(std::shared_ptr<DayItems> items) { m_slotItems = std::move(items); }

private:
    DayRect m_rect;
    DayRect m_innerRect;
    qint16 m_index = 0;
    bool m_hot = false;
    bool m_selected = false;
    QString m_minuteText;
    QString m_hourText;
    std::shared_ptr<DayItems> m_slotItems;
    qint32 m_blockSize = 0;
};
