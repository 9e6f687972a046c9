#pragma once

#include "IngredientAlternative.h"
#include "RecordCollection.h"

namespace TW3Lib {

// The alternatives of one ingredient in "counter" order, keyed "A" + a GUID text. Saved inside
// the ingredient's save: every alternative is written at every save.
class IngredientAlternatives : public RecordCollection<IngredientAlternative>
{
    Q_OBJECT

public:
    explicit IngredientAlternatives(QObject* parent = nullptr);

    int Class() const override { return twIngredientAlternatives; }

    // The alternative found by ExistsQuick (type 1) or ExistsCombo (any other type) is used
    // again, its deletion flag cleared, keeping its key and place; else a new one is added
    // under sKey ("A" + a GUID text, handed back, when empty). A new alternative is ordered
    // last whatever Order says; a reused one whose Order is above 0 takes Order (0 when not
    // given). None after an error, also when sKey is already taken.
    TW3Lib::IngredientAlternative* Add(qint32 AlternativeType, qint32 AlternativeIngredientID,
                                       qint32 Order = 0, const QString& Name = QString(),
                                       const QVariant& Quantity = QVariant(), qint32 UnitID = 0,
                                       QString* sKey = nullptr);
    Q_INVOKABLE QObject* Add(qint32 AlternativeType, qint32 AlternativeIngredientID, qint32 Order,
                             const QString& Name, const QVariant& Quantity, qint32 UnitID,
                             const QString& Key);
    // The 1-based position of the first alternative of that ingredient, of any type and
    // flagged ones included (0 finds the first multiple alternative); 0 when none.
    Q_INVOKABLE qint32 ExistsQuick(qint32 AlternativeIngredientID);
    // The 1-based position of the first alternative whose Name equals Name (letter case
    // counts), whose shown Quantity reads as Quantity's text and whose unit is lUnitID; 0 when
    // none.
    Q_INVOKABLE qint32 ExistsCombo(const QString& Name, const QVariant& Quantity, qint32 lUnitID);

    // Library-internal. Deletes the flagged alternatives, then writes every other one.
    bool Save(qint32 IngredientID) override;

protected:
    QString loadStatement() const override;
    QString keyOfLoaded(TW3Lib::ChildRecord* item) const override;
    bool emptiedByLoad() const override { return true; }
    bool yieldsWhileLoading() const override { return true; }
    QObject* rowParent() override { return this; }
};

} // namespace TW3Lib
