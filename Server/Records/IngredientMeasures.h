#pragma once

#include "IngredientMeasure.h"
#include "RecordCollection.h"

namespace TW3Lib {

// The purchase measures of an ingredient, one per unit, keyed "M" + a GUID text. The searches
// (Exists, ItemByUnitID, Default) also find measures flagged for deletion until the next save.
class IngredientMeasures : public RecordCollection<IngredientMeasure>
{
    Q_OBJECT

public:
    explicit IngredientMeasures(QObject* parent = nullptr);

    int Class() const override { return twIngredientMeasures; }

    // The first measure whose actual unit is of that measure system and physical kind.
    TW3Lib::IngredientMeasure* FindByMeasure(qint32 System, qint32 Measure);
    // The listed measure of the unit is used again (its deletion flag cleared; its cost kept
    // when none is given), else a new one is added under sKey ("M" + a GUID text, handed back,
    // when empty). Default True takes the flag from every other measure; a measure added
    // without it loses its flag. None after an error.
    TW3Lib::IngredientMeasure* Add(qint32 UnitID, double Weight, qint32 ActualUnitID,
                                   const QVariant& Cost = QVariant(), bool Default = false,
                                   QString* sKey = nullptr);
    // The 1-based position of the unit's measure, 0 when none.
    qint32 Exists(qint32 UnitID) const;
    TW3Lib::IngredientMeasure* ItemByUnitID(qint32 UnitID) const;
    // The measure bought in UnitID, else the first, in list order, whose purchase unit a
    // quantity in UnitID converts to (millilitres to a cup measure, ounces to a pound
    // measure); `factor` turns the quantity into that measure's unit. None when no measure
    // is reached.
    TW3Lib::IngredientMeasure* ItemReachedFrom(qint32 UnitID, double& factor) const;
    // The first measure flagged as default; none when no measure is.
    TW3Lib::IngredientMeasure* Default() const;

protected:
    QString loadStatement() const override;
    QString keyOfLoaded(TW3Lib::ChildRecord* item) const override;
    bool emptiedByLoad() const override { return true; }
    bool yieldsWhileLoading() const override { return true; }
    QObject* rowParent() override { return this; }
};

} // namespace TW3Lib
