#pragma once

#include "IngredientMultiple.h"
#include "RecordCollection.h"

namespace TW3Lib {

// The components of one multiple alternative, keyed "M" + a GUID text, with no order of their
// own. Saving replaces the alternative's stored components: the owning alternative deletes
// its component rows first, and every component listed and not flagged is inserted anew.
class IngredientMultiples : public RecordCollection<IngredientMultiple>
{
    Q_OBJECT

public:
    explicit IngredientMultiples(QObject* parent = nullptr);

    int Class() const override { return twIngredientMultiples; }

    // One line per component not flagged for deletion: its capacity, a blank and the name of
    // its ingredient, separated by CR LF; empty when there is none.
    Q_INVOKABLE QString GetAsText();
    // The listed component of that ingredient is used again (its deletion flag cleared), else
    // a new one is added under sKey ("M" + a GUID text, handed back, when empty). None after
    // an error, also when sKey is already taken.
    TW3Lib::IngredientMultiple* Add(qint32 AlternativeIngredientID, const QVariant& Quantity,
                                    qint32 UnitID, QString* sKey = nullptr);
    Q_INVOKABLE QObject* Add(qint32 AlternativeIngredientID, const QVariant& Quantity,
                             qint32 UnitID, const QString& Key);

    // Library-internal. The 1-based position of the first component of that ingredient,
    // flagged ones included; 0 when none.
    qint32 Exists(qint32 IngredientID) const;
    // Deletes the flagged components, then inserts every other one as a new row of the
    // alternative; stops at the first failure.
    bool Save(qint32 AlternativeID) override;

protected:
    QString loadStatement() const override;
    QString keyOfLoaded(TW3Lib::ChildRecord* item) const override;
    bool emptiedByLoad() const override { return true; }
    bool yieldsWhileLoading() const override { return true; }
    QObject* rowParent() override { return this; }
};

} // namespace TW3Lib
