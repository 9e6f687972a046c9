#pragma once

#include "RecipeChildRecord.h"

#include <memory>
#include <optional>

namespace TW3Lib {

class Conversion;
class Ingredient;
class IngredientBatch;
class Nutrients;
class Preparation;
class Recipe;

namespace RecipeItemColumns {
using namespace ColumnRules;
constexpr RecordColumn table[] = {
    {"prep_days", "PreparationDays", Long, Silent},
    {"prep_time", "PreparationTime", Long, Silent},
    {"ready_time", "ReadyInTime", Long, Silent},
    {"start_time_type", "StartTimeType", Long, Silent},
    {"start_time", "StartTime", Variant, Silent},
    {"reminder_time", "ReminderTime", Long, Silent},
    {"reminder_yn", "HasReminder", Boolean, Silent},
    {"calendar_color", "CalendarColor", Long, Silent},
    {"notes", "Notes", Text, Silent},
    {"main_yn", "IsMainIngredient", Boolean, Silent},
    {"show_planner_yn", "ShowInCookingPlanner", Boolean, Silent},
    {"scale_to", "ScaleTo", Double, Silent},
    {"type", "ItemType", Long, Silent},
    {"ndb_origin", "NutrientOrigin", Long, Silent},
    {"ndb_no", "NutrientNo", Text, Silent},
    {"header", "Text", Text, Silent},
    {"prep_id", "PreparationID", Long, Silent},
    {"unit_id", "UnitID", Long, Silent},
    {"rcp_id", "SubRecipeID", Long, Silent},
    {"ing_id", "IngredientID", Long, Silent},
    {"cost", "Cost", Double, Silent},
    {"qty", "Quantity", Variant, Silent},
    // The quantity's decimal value, kept beside it.
    {"qty_dec", "QuantityDecimal", Double, Silent},
};
} // namespace RecipeItemColumns

// One line of a recipe's ingredient list, a row of "recipes_items": an ingredient with its
// quantity, unit and preparation, a sub-recipe, a header or a line of text. Besides what it
// names it keeps a cost, the cooking planner's settings and the source of its nutrient values,
// from which it builds its own value set for its quantity.
class RecipeItem : public RecipeChildRecord
{
    Q_OBJECT
    Q_PROPERTY(QVariant Quantity READ Quantity WRITE setQuantity STORED false)
    Q_PROPERTY(double Cost READ Cost WRITE setCost STORED false)
    Q_PROPERTY(double Total READ Total STORED false)
    Q_PROPERTY(QString Capacity READ Capacity STORED false)
    Q_PROPERTY(quint8 PreparationDays READ PreparationDays WRITE setPreparationDays)
    Q_PROPERTY(quint8 PreparationTime READ PreparationTime WRITE setPreparationTime)
    Q_PROPERTY(quint8 ReadyInTime READ ReadyInTime WRITE setReadyInTime)
    Q_PROPERTY(qint32 StartTimeType READ StartTimeType WRITE setStartTimeType)
    Q_PROPERTY(QVariant StartTime READ StartTime WRITE setStartTime)
    Q_PROPERTY(qint16 ReminderTime READ ReminderTime WRITE setReminderTime)
    Q_PROPERTY(bool HasReminder READ HasReminder WRITE setHasReminder)
    Q_PROPERTY(qint32 CalendarColor READ CalendarColor WRITE setCalendarColor)
    Q_PROPERTY(qint32 ItemType READ ItemType)
    Q_PROPERTY(QObject* Item READ Item WRITE setItem STORED false)
    Q_PROPERTY(QString Text READ Text WRITE setText STORED false)
    Q_PROPERTY(QString Notes READ Notes WRITE setNotes)
    Q_PROPERTY(bool IsMainIngredient READ IsMainIngredient WRITE setIsMainIngredient)
    Q_PROPERTY(bool IsEdible READ IsEdible STORED false)
    Q_PROPERTY(bool IsLinked READ IsLinked STORED false)
    Q_PROPERTY(bool ShowInCookingPlanner READ ShowInCookingPlanner WRITE setShowInCookingPlanner)
    Q_PROPERTY(QString NutrientNo READ NutrientNo WRITE setNutrientNo STORED false)
    Q_PROPERTY(qint32 NutrientOrigin READ NutrientOrigin WRITE setNutrientOrigin STORED false)
    Q_PROPERTY(TW3Lib::Nutrients* Nutrients READ Nutrients STORED false)
    Q_PROPERTY(qint32 ItemID READ ItemID STORED false)
    Q_PROPERTY(TW3Lib::Preparation* Preparation READ Preparation WRITE setPreparation STORED false)
    Q_PROPERTY(TW3Lib::Conversion* Unit READ Unit WRITE setUnit STORED false)
    Q_PROPERTY(bool ToDelete READ ToDelete STORED false)
    Q_MOC_INCLUDE("Conversion.h")
    Q_MOC_INCLUDE("Nutrients.h")
    Q_MOC_INCLUDE("Preparation.h")

public:
    RECORD_COLUMNS(RecipeItemColumns::table)

    // Why the line's nutrient values are left out of its recipe's: no source to take them
    // from, no amount to count them by, no weight known for one of its unit or for one piece.
    enum class NutrientWarning { None, NoSource, NoAmount, NoUnitWeight, NoPieceWeight };
    Q_ENUM(NutrientWarning)

    // While one lives, the lines loaded convert their amounts through one unit record of
    // the application's cached unit rows instead of making a unit record each; a line makes
    // its own unit when it is asked for it.
    class SharedUnit
    {
    public:
        explicit SharedUnit(TW3Lib::Application* application);
        ~SharedUnit();
        SharedUnit(const SharedUnit&) = delete;
        SharedUnit& operator=(const SharedUnit&) = delete;
        // The unit record holding the cached row of unit `id`, nullptr when there is none.
        TW3Lib::Conversion* loaded(TW3Lib::Application* application, qint32 id);

    private:
        TW3Lib::Application* m_application;
        std::unique_ptr<TW3Lib::Conversion> m_unit;
        SharedUnit* m_outer;
    };

    explicit RecipeItem(QObject* parent = nullptr);
    ~RecipeItem() override;

    int Class() const override { return twRecipeItem; }

    // Changes the kind of line; a header or text line keeps the former item's name as its
    // text and loses quantity, unit, preparation, cost, main mark and nutrient source.
    Q_INVOKABLE bool ConvertTo(qint32 vData);

    // The quantity as entered goes into qty, its value rounded to 2 places into qty_dec. The
    // get shows it in the user's quantity system; 0 and no quantity show as "".
    QVariant Quantity() const;
    void setQuantity(const QVariant& value);
    double Cost() const;
    void setCost(double cost);
    double Total() const;
    // Quantity and unit as one text; "" for a header or text line.
    QString Capacity();
    RECORD_COLUMN(quint8, PreparationDays, setPreparationDays)
    RECORD_COLUMN(quint8, PreparationTime, setPreparationTime)
    RECORD_COLUMN(quint8, ReadyInTime, setReadyInTime)
    RECORD_COLUMN(qint32, StartTimeType, setStartTimeType)
    RECORD_COLUMN(QVariant, StartTime, setStartTime)
    RECORD_COLUMN(qint16, ReminderTime, setReminderTime)
    RECORD_COLUMN(bool, HasReminder, setHasReminder)
    RECORD_COLUMN(qint32, CalendarColor, setCalendarColor)
    RECORD_COLUMN(qint32, ItemType, setItemType)
    // The ingredient of an ingredient line or the recipe of a sub-recipe line, loaded on first
    // read (a failed load is tried again next time); none for headers and text lines.
    QObject* Item();
    // An Ingredient or a Recipe makes the line of that kind; any other object only drops the
    // cached item. The nutrient source stays as it is.
    void setItem(QObject* value);
    // The header of a header or text line, else the name of the line's item.
    QString Text();
    void setText(const QString& text);
    RECORD_COLUMN(QString, Notes, setNotes)
    RECORD_COLUMN(bool, IsMainIngredient, setIsMainIngredient)
    bool IsEdible() const;
    bool IsLinked();
    RECORD_COLUMN(bool, ShowInCookingPlanner, setShowInCookingPlanner)
    QString NutrientNo() const;
    void setNutrientNo(const QString& number);
    qint32 NutrientOrigin() const;
    void setNutrientOrigin(qint32 origin);
    // The line's nutrient values for its quantity, built once from its source (a USDA food,
    // an ingredient or a sub-recipe); none for a line without a source or after an error.
    TW3Lib::Nutrients* Nutrients();
    qint32 ItemID() const;
    // Never none while there is a session: without an id the object is new and empty.
    TW3Lib::Preparation* Preparation();
    void setPreparation(TW3Lib::Preparation* value);
    TW3Lib::Conversion* Unit();
    void setUnit(TW3Lib::Conversion* value);

    // Library-internal.
    // Fills a line never stored (just made by Init) as the setters of its kind, unit,
    // quantity, preparation, place, item, nutrient source and text would, in one go.
    void fillNew(qint32 type, qint32 ingredientId, qint32 subRecipeId, const QVariant& quantity,
                 qint32 unitId, qint32 preparationId, qint16 order, qint32 nutrientOrigin,
                 const QString& nutrientNo, const QString& text);
    qint32 IngredientID() const;
    void setIngredientID(qint32 id);
    qint32 SubRecipeID() const;
    void setSubRecipeID(qint32 id);
    qint32 UnitID() const;
    void setUnitID(qint32 id);
    qint32 PreparationID() const;
    void setPreparationID(qint32 id);
    RECORD_COLUMN(double, ScaleTo, setScaleTo)
    // Reads the row, then brings its quantity into the user's measure system without marking
    // the line changed.
    bool Load(qint32 ID) override;
    bool LoadFrom(const KvADO::Fields& stored) override;
    // Stores the row (inheriting a nutrient source from its item), hands a USDA link on to
    // the ingredient and to every line of the same item without a source.
    bool Save() override;
    bool Delete() override;
    // Scales the line's nutrient set to its quantity and unit; a line that cannot be weighed
    // keeps its source's values as they are (see nutrientWarning).
    void CalculateNutrients(bool Recalculate);
    // What keeps the values of an ingredient or sub-recipe line out of the recipe's: nothing
    // for other lines, and nothing lost where the source holds no values.
    NutrientWarning nutrientWarning();
    // The ingredients of a recipe's lines read at once for a calculation: while one is set,
    // the line takes its ingredients from it instead of reading each by itself. The caller
    // keeps it alive until it sets none again.
    void setIngredientBatch(const TW3Lib::IngredientBatch* batch) { m_ingredientBatch = batch; }
    // The ids of the ingredients the line's nutrient figures read; none for other lines.
    QList<qint32> nutrientIngredientIds() const;
    // The ingredient's measures changed: the line is weighed, and its values scaled, afresh.
    void measuresChanged() { dropNutrients(); }
    // The quantity and unit the calculations count: as stored while the line still shows what
    // Load made of them, so a conversion into the user's measure system (rounded for display)
    // changes no figure; else as the line holds them now.
    struct Amount
    {
        QVariant quantity;
        qint32 unitId = 0;
    };
    Amount CalculationAmount() const;

protected:
    QString tableName() const override { return QStringLiteral("recipes_items"); }
    QString rowEvent() const override { return QStringLiteral("ItemAdded"); }

private:
    // How the line's values are counted: `quantity` of `weight` in `unitId` (the arguments of
    // Nutrients::Servings), or why they cannot be.
    struct Weighing
    {
        double quantity = 0;
        double weight = 0;
        qint32 unitId = 0;
        NutrientWarning warning = NutrientWarning::None;
    };
    const Weighing& weighing();
    Weighing weighIngredient(double quantity, qint32 unitId);
    Weighing countSubRecipe(double quantity, qint32 unitId);
    // The USDA food whose household weights the line's ingredient is weighed by, if any.
    QString usdaFood();

    // The owning recipe drops its flattened ingredient list.
    void dropRecipeIngredients() const;
    void dropNutrients();
    // What Load does once the row was read (`found`) or not.
    bool showLoaded(bool found);
    TW3Lib::Ingredient* ingredient();
    TW3Lib::Recipe* subRecipe();
    bool buildNutrients();
    void nutrientsFromUSDA();
    void nutrientsFromIngredient();
    void nutrientsFromRecipe();
    void handLinkOn();
    TW3Lib::Nutrients* newNutrientSet();
    TW3Lib::Ingredient* batchLoadedIngredient(qint32 id);
    bool idChanged(const QString& column, qint32 id) const;

    std::unique_ptr<TW3Lib::Ingredient> m_ingredient;
    std::unique_ptr<TW3Lib::Recipe> m_subRecipe;
    std::unique_ptr<TW3Lib::Conversion> m_unit;
    std::unique_ptr<TW3Lib::Preparation> m_preparation;
    TW3Lib::Nutrients* m_nutrients = nullptr;
    std::optional<Weighing> m_weighing; // dropped with the nutrients and with the item
    bool m_calculating = false;
    const TW3Lib::IngredientBatch* m_ingredientBatch = nullptr;
    // What Load read and what it showed after converting it.
    Amount m_stored;
    Amount m_shown;
};

} // namespace TW3Lib
