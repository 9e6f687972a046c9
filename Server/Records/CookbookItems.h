#pragma once

#include "CookbookItem.h"
#include "RecordCollection.h"

namespace TW3Lib {

// The lines of one cookbook chapter in their order. A recipe, meal plan or wine is listed once;
// header and text lines as often as they are added.
class CookbookItems : public RecordCollection<CookbookItem>
{
    Q_OBJECT

public:
    explicit CookbookItems(QObject* parent = nullptr);

    int Class() const override { return twCookbookItems; }

    // The listed line of the same recipe, meal plan or wine is used again (its deletion flag
    // cleared, its key and position kept); otherwise a new line is filed under Key as
    // appendNew says. The order is Order when above 0, else Count + 1 (a reused line counts
    // itself). None after an error.
    Q_INVOKABLE TW3Lib::CookbookItem* Add(int ItemType, const QString& Text = QString(),
                                          qint32 ItemID = 0, qint16 Order = 0,
                                          QString* Key = nullptr);
    // The 1-based position of the first line of that recipe, meal plan or wine; 0 when none,
    // and always 0 for header and text lines.
    Q_INVOKABLE qint32 Exists(int ItemType, qint32 ItemID) const;
    // The line at a position or under a key; raises KvError 5 when there is none.
    Q_INVOKABLE QObject* Item(const QVariant& Index) const;
    // Raises KvError 5 for an index that is not listed.
    Q_INVOKABLE void Remove(const QVariant& Index);
    // Empties the list without flagging anything: the stored lines stay in the database.
    Q_INVOKABLE void Clear();

protected:
    QString loadStatement() const override;
    // One statement per chapter, never one per line.
    bool readsWholeRows() const override { return true; }
    bool yieldsWhileLoading() const override { return true; }
    QString className() const override { return QStringLiteral("cookbookItems"); }
};

} // namespace TW3Lib
