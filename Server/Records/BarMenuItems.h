#pragma once

#include "BarMenuItem.h"
#include "RecordCollection.h"

namespace TW3Lib {

// The lines of one bar menu, in their order.
class BarMenuItems : public RecordCollection<BarMenuItem>
{
    Q_OBJECT
    Q_PROPERTY(qint32 FoodItems READ FoodItems)

public:
    explicit BarMenuItems(QObject* parent = nullptr);

    int Class() const override { return twBarMenuItems; }

    // The line of a recipe or wine already on the menu (flagged for deletion or not) takes
    // the new price, order and servings; header and text lines are always new. An Order of
    // 0 puts the line after the others; Servings below 1 gives 1. None after an error.
    Q_INVOKABLE TW3Lib::BarMenuItem* Add(int ItemType, const QString& Text = QString(),
                                         qint32 ItemID = 0, double SalesPrice = 0, qint32 Order = 0,
                                         qint32 Servings = 0, const QString& Key = QString());
    // 1-based position of the recipe or wine line; 0 for none and for other kinds.
    Q_INVOKABLE qint32 Exists(int ItemType, qint32 ItemID) const;
    // The number of recipe and wine lines, flagged ones included.
    qint32 FoodItems() const;
    // The sums of the lines' cost with waste, and of their prices.
    Q_INVOKABLE double Cost() const;
    Q_INVOKABLE double Price() const;

protected:
    QString loadStatement() const override;
    bool yieldsWhileLoading() const override { return true; }
    bool emptiedByLoad() const override { return true; }
};

} // namespace TW3Lib
