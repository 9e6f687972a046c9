#pragma once

#include "ChildRecord.h"

#include <QPointer>

namespace TW3Lib {

class Conversion;

namespace IngredientMeasureColumns {
using namespace ColumnRules;
constexpr RecordColumn table[] = {
    {"cost", "Cost", Double, Silent},
    {"default_yn", "IsDefault", Boolean, Silent},
    {"weight", "Weight", Variant, Silent},
    {"unit_id", "UnitID", Long, Silent},
    {"actualunit_id", "ActualUnitID", Long, Silent},
};
} // namespace IngredientMeasureColumns

// How an ingredient is bought or measured in one unit: one Unit holds Weight of the
// ActualUnit and costs Cost; one measure of an ingredient may be its default. A row of the
// table "ingredients_measures"; its Parent is its IngredientMeasures.
//
// Loading brings the weight into the user's measure system. The weight column stays a number
// at full precision: rounding and fraction texts belong to the getters, so that a measure
// saved for another reason stores no rounded or text value.
class IngredientMeasure : public ChildRecord
{
    Q_OBJECT
    Q_PROPERTY(double Weight READ Weight WRITE setWeight STORED false)
    Q_PROPERTY(QString Capacity READ Capacity STORED false)
    Q_PROPERTY(double Cost READ Cost WRITE setCost)
    Q_PROPERTY(bool IsDefault READ IsDefault WRITE setIsDefault STORED false)
    Q_PROPERTY(TW3Lib::Conversion* Unit READ Unit WRITE setUnit STORED false)
    Q_PROPERTY(TW3Lib::Conversion* ActualUnit READ ActualUnit WRITE setActualUnit STORED false)
    Q_MOC_INCLUDE("Conversion.h")

public:
    RECORD_COLUMNS(IngredientMeasureColumns::table)

    explicit IngredientMeasure(QObject* parent = nullptr);
    ~IngredientMeasure() override;

    int Class() const override { return twIngredientMeasure; }

    // The weight rounded to the actual unit's decimal places.
    double Weight();
    void setWeight(double weight);
    // The weight in the user's quantity form with the actual unit's plural (above 1) or
    // abbreviation; empty when the unit cannot be read.
    QString Capacity();
    RECORD_COLUMN(double, Cost, setCost)
    bool IsDefault() const;
    // True first takes the flag from every measure of the collection.
    void setIsDefault(bool isDefault);
    // The units, read on first use; an empty unit for id 0, never none. The lets keep the
    // given unit (a caller's stays the caller's) and store its id, 0 for none.
    TW3Lib::Conversion* Unit();
    void setUnit(TW3Lib::Conversion* unit);
    TW3Lib::Conversion* ActualUnit();
    void setActualUnit(TW3Lib::Conversion* unit);

    // Library-internal. Init without an application is ignored. The id setters drop the
    // cached unit when the id changes.
    void Init(TW3Lib::Application* application) override;
    bool Load(qint32 ID) override;
    bool LoadFrom(const KvADO::Fields& stored) override;
    qint32 IngredientID() const { return ParentID(); }
    void setIngredientID(qint32 ingredientId) { setParentID(ingredientId); }
    qint32 UnitID() const;
    void setUnitID(qint32 unitId);
    qint32 ActualUnitID() const;
    void setActualUnitID(qint32 unitId);

protected:
    QString tableName() const override { return QStringLiteral("ingredients_measures"); }
    QString parentColumn() const override { return QStringLiteral("ingredient_id"); }

private:
    // Reads the row as readRow does, then brings it to the user's measure system.
    template <class ReadRow> bool loadedBy(ReadRow readRow);
    // The stored weight and actual unit in the user's measure system; unchanged when no
    // conversion applies or no factor is stored for the pair.
    void convertToUsersSystem();
    TW3Lib::Conversion* cachedUnit(QPointer<TW3Lib::Conversion>& cache, qint32 unitId);

    QPointer<TW3Lib::Conversion> m_unit;
    QPointer<TW3Lib::Conversion> m_actualUnit;
};

} // namespace TW3Lib
