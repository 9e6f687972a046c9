#pragma once

#include "ChildRecord.h"

#include <memory>
#include <span>

namespace TW3Lib {

// What the lines of an event, a meal plan, a bar menu and a cookbook share: a line names one
// record (its item) in the id column of its kind, or is a header or text line that carries a
// number of its own in the item id's place.
class ItemLine : public ChildRecord
{
    Q_OBJECT

public:
    ~ItemLine() override;

    virtual int ItemType() const = 0;
    // The line's record, made and loaded on first read; none for header and text lines or
    // after an error.
    QObject* Item();
    // The id of the line's item; for header and text lines their own number, given on first
    // read.
    qint32 ItemID() const;

    // Library-internal.
    void setTextItemID(qint32 id) { m_textItemId = id; }
    // Whether the record is made yet, and a record read for the line with many others (the one
    // Item would load), which the line takes.
    bool holdsItem() const { return m_item != nullptr; }
    void takeItem(std::unique_ptr<QObject> item) { m_item = std::move(item); }
    // A number for a new header or text line: the millisecond tick, but always above the last
    // one given, so that two lines made within one tick get different numbers.
    static qint32 nextTextItemID();

protected:
    // A kind of line that names an item: the column of its id and how its record is loaded.
    struct ItemKind
    {
        int type;
        const RecordColumn& column;
        std::unique_ptr<QObject> (*load)(const ItemLine& line, qint32 id);
    };
    template <class T> static std::unique_ptr<QObject> loaded(const ItemLine& line, qint32 id)
    {
        return line.loadedItem<T>(id);
    }

    explicit ItemLine(QObject* parent = nullptr);

    // The kinds of the class's lines that name an item; the others are header and text lines.
    virtual std::span<const ItemKind> itemKinds() const = 0;
    const ItemKind* itemKind(int type) const;
    // Writes an id column; the cached item goes when the line no longer names it.
    void writeItemColumn(const RecordColumn& column, qint32 id);
    void rowLoaded() override { m_item.reset(); }

    std::unique_ptr<QObject> m_item;
    mutable qint32 m_textItemId = 0;
};

} // namespace TW3Lib
