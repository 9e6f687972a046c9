#pragma once

#include "RecordCollection.h"
#include "TechniqueItem.h"

namespace TW3Lib {

// The steps of a technique, in their order.
class TechniqueItems : public RecordCollection<TechniqueItem>
{
    Q_OBJECT

public:
    explicit TechniqueItems(QObject* parent = nullptr);

    int Class() const override { return twTechniqueItems; }

    // A new step at the end (Order 0 or less) or at Order, under Key as appendNew says; none
    // after an error (a key already in use).
    TW3Lib::TechniqueItem* Add(const QString& Text, qint16 Order = 0, QString* Key = nullptr);

protected:
    QString loadStatement() const override;
    bool yieldsWhileLoading() const override { return true; }
};

} // namespace TW3Lib
