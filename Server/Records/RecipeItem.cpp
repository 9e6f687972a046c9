#include "RecipeItem.h"

#include "Application.h"
#include "Connection.h"
#include "Conversion.h"
#include "Database.h"
#include "Fields.h"
#include "Ingredient.h"
#include "IngredientBatch.h"
#include "IngredientWeight.h"
#include "KvError.h"
#include "Nutrient.h"
#include "Nutrients.h"
#include "OpenRows.h"
#include "Options.h"
#include "Preparation.h"
#include "Quantities.h"
#include "Recipe.h"
#include "Recordset.h"
#include "Variant.h"
#include "basServer.h"

#include <QSet>

#pragma push_macro("EOF")
#undef EOF

namespace TW3Lib {

namespace {

// What a line stores of a quantity in its two columns: the quantity as given and its value; a
// line without a quantity stores none, and 0 as its value.
struct QuantityColumns
{
    QVariant quantity;
    double value = 0.0;
};

QuantityColumns quantityColumns(const QVariant& quantity)
{
    if (Vb::isNull(quantity) || Vb::isEmpty(quantity))
        return {};
    return {quantity, basServer::ParseQuantity(quantity, 2)};
}

// The recipes whose nutrients are being gathered through sub-recipe lines right now: a recipe
// met again on that path contains itself and would be followed for ever.
QSet<qint32>& recipesInCalculation()
{
    static QSet<qint32> recipes;
    return recipes;
}

// Whether a record answers CalculateNutrients() by name.
bool canCalculate(const QObject* record)
{
    const QMetaObject* meta = record->metaObject();
    return meta->indexOfMethod("CalculateNutrients()") >= 0;
}

// The unit record the lines being loaded share, if any.
RecipeItem::SharedUnit*& sharedUnit()
{
    static RecipeItem::SharedUnit* current = nullptr;
    return current;
}

} // namespace

RecipeItem::SharedUnit::SharedUnit(TW3Lib::Application* application)
    : m_application(application), m_outer(sharedUnit())
{
    sharedUnit() = this;
}

RecipeItem::SharedUnit::~SharedUnit()
{
    sharedUnit() = m_outer;
}

TW3Lib::Conversion* RecipeItem::SharedUnit::loaded(TW3Lib::Application* application, qint32 id)
{
    if (!application || application != m_application)
        return nullptr;
    const KvADO::Fields* stored = application->StoredUnit(id);
    if (!stored)
        return nullptr;
    if (!m_unit) {
        m_unit = std::make_unique<TW3Lib::Conversion>();
        m_unit->Init(application);
    }
    // Every column is read again from the row, so nothing of the unit before stays.
    return m_unit->LoadFrom(*stored) == twRecordSuccess ? m_unit.get() : nullptr;
}

RecipeItem::RecipeItem(QObject* parent) : RecipeChildRecord(parent) {}

RecipeItem::~RecipeItem() = default;

void RecipeItem::dropRecipeIngredients() const
{
    if (auto* recipe = qobject_cast<TW3Lib::Recipe*>(Parent()))
        recipe->dropIngredients();
}

void RecipeItem::dropNutrients()
{
    delete m_nutrients;
    m_nutrients = nullptr;
    m_weighing.reset();
}

// A stored Null counts as unchanged, so a fresh line drops nothing.
bool RecipeItem::idChanged(const QString& column, qint32 id) const
{
    const QVariant stored = value(column);
    if (Vb::isNull(stored) || Vb::isEmpty(stored))
        return false;
    return Vb::CLng(stored) != id;
}

// --- Quantity, cost and capacity ---

QVariant RecipeItem::Quantity() const
{
    const QVariant stored = rawValue(column("Quantity"));
    if (Vb::isNull(stored) || Vb::isEmpty(stored))
        return QString();
    const int system =
        m_application ? m_application->Options()->QuantitySystem() : basServer::twQuantityDecimal;
    const QString shown = Vb::CStr(basServer::FormatQuantity(stored, 2, system)).trimmed();
    if (Vb::isNumeric(shown) && Vb::CDbl(shown) == 0)
        return QString();
    return shown;
}

void RecipeItem::fillNew(qint32 type, qint32 ingredientId, qint32 subRecipeId,
                         const QVariant& quantity, qint32 unitId, qint32 preparationId,
                         qint16 order, qint32 nutrientOrigin, const QString& nutrientNo,
                         const QString& text)
{
    static ColumnSlot columns[] = {{"type", QStringLiteral("type")},
                                   {"unit_id", QStringLiteral("unit_id")},
                                   {"qty", QStringLiteral("qty")},
                                   {"qty_dec", QStringLiteral("qty_dec")},
                                   {"prep_id", QStringLiteral("prep_id")},
                                   {"counter", QStringLiteral("counter")},
                                   {"ing_id", QStringLiteral("ing_id")},
                                   {"rcp_id", QStringLiteral("rcp_id")},
                                   {"ndb_origin", QStringLiteral("ndb_origin")},
                                   {"ndb_no", QStringLiteral("ndb_no")},
                                   {"header", QStringLiteral("header")}};
    if (!m_row)
        storeValue(QString::fromLatin1(columns[0].name), type); // raises the missing row's error
    const QuantityColumns stored = quantityColumns(quantity);
    // A new line holds no quantity: any other value drops what was worked out from the lines.
    if (stored.value != 0.0) {
        dropRecipeIngredients();
        dropNutrients();
    }
    writeColumn(columns[0], type);
    writeColumn(columns[1], unitId);
    writeColumn(columns[2], stored.quantity);
    writeColumn(columns[3], stored.value);
    writeColumn(columns[4], preparationId);
    writeColumn(columns[5], order);
    writeColumn(columns[6], ingredientId);
    writeColumn(columns[7], subRecipeId);
    writeColumn(columns[8], nutrientOrigin);
    writeColumn(columns[9], nutrientNo);
    writeColumn(columns[10], text);
}

void RecipeItem::setQuantity(const QVariant& quantity)
{
    const QuantityColumns stored = quantityColumns(quantity);
    if (stored.value != basServer::ParseQuantity(rawValue(column("Quantity")), 2)) {
        dropRecipeIngredients();
        dropNutrients();
    }
    writeColumn(column("Quantity").columnName(), stored.quantity);
    writeColumn(column("QuantityDecimal").columnName(), stored.value);
}

double RecipeItem::Cost() const
{
    return read<double>(column("Cost"));
}

void RecipeItem::setCost(double cost)
{
    try {
        write(column("Cost"), cost);
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Cost"), error);
    }
}

double RecipeItem::Total() const
{
    return doubleValue(column("QuantityDecimal").columnName()) * Cost();
}

QString RecipeItem::Capacity()
{
    if (!IsEdible())
        return QString();
    QString text;
    try {
        text = Vb::CStr(Quantity()).trimmed();
        TW3Lib::Conversion* unit = Unit();
        if (!unit || unit->ID() <= 0)
            return text;
        return unit->Capacity(text, doubleValue(column("QuantityDecimal").columnName()));
    } catch (const std::exception&) {
        return text;
    }
}

// --- Planner settings and plain columns ---

// --- Kind of line and what it names ---

bool RecipeItem::IsEdible() const
{
    const qint32 type = ItemType();
    return type == twRecipeIngredient || type == twRecipeRecipe;
}

qint32 RecipeItem::ItemID() const
{
    switch (ItemType()) {
    case twRecipeIngredient:
        return IngredientID();
    case twRecipeRecipe:
        return SubRecipeID();
    default:
        return 0;
    }
}

qint32 RecipeItem::IngredientID() const
{
    return read<qint32>(column("IngredientID"));
}

void RecipeItem::setIngredientID(qint32 id)
{
    if (idChanged(QStringLiteral("ing_id"), id)) {
        m_ingredient.reset();
        m_weighing.reset();
        dropRecipeIngredients();
    }
    write(column("IngredientID"), id);
}

qint32 RecipeItem::SubRecipeID() const
{
    return read<qint32>(column("SubRecipeID"));
}

void RecipeItem::setSubRecipeID(qint32 id)
{
    if (idChanged(QStringLiteral("rcp_id"), id)) {
        m_subRecipe.reset();
        m_weighing.reset();
        dropRecipeIngredients();
    }
    write(column("SubRecipeID"), id);
}

qint32 RecipeItem::UnitID() const
{
    return read<qint32>(column("UnitID"));
}

void RecipeItem::setUnitID(qint32 id)
{
    if (idChanged(QStringLiteral("unit_id"), id)) {
        m_unit.reset();
        dropNutrients();
        dropRecipeIngredients();
    }
    write(column("UnitID"), id);
}

qint32 RecipeItem::PreparationID() const
{
    return read<qint32>(column("PreparationID"));
}

void RecipeItem::setPreparationID(qint32 id)
{
    if (idChanged(QStringLiteral("prep_id"), id))
        m_preparation.reset();
    write(column("PreparationID"), id);
}

TW3Lib::Ingredient* RecipeItem::ingredient()
{
    if (!m_ingredient) {
        auto made = std::make_unique<TW3Lib::Ingredient>();
        made->Init(m_application);
        m_ingredient = std::move(made);
    }
    if (m_ingredient->ID() == 0 && IngredientID() > 0 &&
        !(m_ingredientBatch && m_ingredientBatch->load(*m_ingredient, IngredientID())))
        m_ingredient->Load(IngredientID());
    return m_ingredient.get();
}

// The line's own ingredient when it is the one asked for and is yet to be loaded from the
// batch: loaded once, it serves both the values and the weighing.
TW3Lib::Ingredient* RecipeItem::batchLoadedIngredient(qint32 id)
{
    const bool loadsNow = !m_ingredient || m_ingredient->ID() == 0;
    if (!m_ingredientBatch || id != IngredientID() || id <= 0 || !loadsNow)
        return nullptr;
    TW3Lib::Ingredient* own = ingredient();
    return own->ID() == id ? own : nullptr;
}

QList<qint32> RecipeItem::nutrientIngredientIds() const
{
    if (ItemType() != twRecipeIngredient)
        return {};
    QList<qint32> ids{IngredientID(), ItemID()};
    if (NutrientOrigin() == twOriginIngredient)
        ids.append(Vb::CLng(NutrientNo()));
    return ids;
}

TW3Lib::Recipe* RecipeItem::subRecipe()
{
    if (!m_subRecipe) {
        auto made = std::make_unique<TW3Lib::Recipe>();
        made->Init(m_application);
        m_subRecipe = std::move(made);
    }
    if (m_subRecipe->ID() == 0 && SubRecipeID() > 0) {
        m_subRecipe->Load(SubRecipeID());
        m_subRecipe->setIsSubRecipe(true);
    }
    return m_subRecipe.get();
}

QObject* RecipeItem::Item()
{
    switch (ItemType()) {
    case twRecipeIngredient:
        return ingredient();
    case twRecipeRecipe:
        return subRecipe();
    default:
        return nullptr;
    }
}

void RecipeItem::setItem(QObject* item)
{
    if (!item)
        return;
    m_ingredient.reset();
    m_subRecipe.reset();
    m_weighing.reset();
    auto* record = qobject_cast<Record*>(item);
    if (record && record->Class() == twIngredient) {
        setItemType(twRecipeIngredient);
        setIngredientID(record->ID());
        setSubRecipeID(0);
    } else if (record && record->Class() == twRecipe) {
        setItemType(twRecipeRecipe);
        setSubRecipeID(record->ID());
        setIngredientID(0);
    }
    m_changed = true;
}

QString RecipeItem::Text()
{
    if (!IsEdible())
        return read<QString>(column("Text"));
    auto* record = qobject_cast<Record*>(Item());
    return record ? record->Name() : QString();
}

void RecipeItem::setText(const QString& text)
{
    write(column("Text"), text);
}

TW3Lib::Conversion* RecipeItem::Unit()
{
    if (!m_unit) {
        auto made = std::make_unique<TW3Lib::Conversion>();
        made->Init(m_application);
        m_unit = std::move(made);
    }
    if (m_unit->ID() == 0 && UnitID() > 0)
        m_unit->LoadStored(UnitID());
    return m_unit.get();
}

void RecipeItem::setUnit(TW3Lib::Conversion* unit)
{
    // The line keeps a unit of its own: the caller's object stays the caller's.
    const qint32 id = unit ? unit->ID() : 0;
    setUnitID(id);
    m_unit.reset();
}

TW3Lib::Preparation* RecipeItem::Preparation()
{
    if (!m_preparation) {
        auto made = std::make_unique<TW3Lib::Preparation>();
        made->Init(m_application);
        m_preparation = std::move(made);
    }
    if (m_preparation->ID() == 0 && PreparationID() > 0)
        m_preparation->Load(PreparationID());
    return m_preparation.get();
}

void RecipeItem::setPreparation(TW3Lib::Preparation* preparation)
{
    setPreparationID(preparation ? preparation->ID() : 0);
    m_preparation.reset();
}

bool RecipeItem::ConvertTo(qint32 vData)
{
    try {
        if (vData == ItemType())
            return true;
        const QString text = Text();
        if (vData == twRecipeHeader || vData == twRecipeText) {
            setSubRecipeID(0);
            setIngredientID(0);
            setNutrientOrigin(twOriginNone);
            setNutrientNo(QStringLiteral("0"));
            setPreparationID(0);
            setPreparationDays(0);
            setUnitID(0);
            setCost(0);
            setQuantity(QString());
            setIsMainIngredient(false);
            setText(text);
        }
        setItemType(vData);
        return true;
    } catch (const std::exception& error) {
        traceError(QStringLiteral("ConvertTo"), error);
        return false;
    }
}

// --- Nutrient source ---

QString RecipeItem::NutrientNo() const
{
    return read<QString>(column("NutrientNo"));
}

void RecipeItem::setNutrientNo(const QString& number)
{
    const QVariant stored = rawValue(column("NutrientNo"));
    if (!Vb::isNull(stored) && !Vb::isEmpty(stored) && Vb::CStr(stored) != number) {
        dropNutrients();
        dropRecipeIngredients();
    }
    write(column("NutrientNo"), number);
}

qint32 RecipeItem::NutrientOrigin() const
{
    return read<qint32>(column("NutrientOrigin"));
}

void RecipeItem::setNutrientOrigin(qint32 origin)
{
    if (idChanged(QStringLiteral("ndb_origin"), origin)) {
        dropNutrients();
        dropRecipeIngredients();
    }
    write(column("NutrientOrigin"), origin);
}

bool RecipeItem::IsLinked()
{
    if (ItemType() != twRecipeIngredient)
        return false;
    if (!NutrientNo().isEmpty())
        return true;
    TW3Lib::Ingredient* item = ingredient();
    if (!item->NutrientNo().isEmpty())
        return true;
    // Values typed in by hand link the ingredient too.
    if (item->NutrientOrigin() != twOriginCustom)
        return false;
    TW3Lib::Nutrients* values = item->Nutrients();
    return values && values->Count() > 0;
}

TW3Lib::Nutrients* RecipeItem::newNutrientSet()
{
    TW3Lib::Nutrients* set = m_application->GetNutrients();
    if (!set)
        throw KvError(91, className(), QStringLiteral("No nutrient set can be made"));
    set->setParent(this);
    set->SetParent(this);
    return set;
}

void RecipeItem::nutrientsFromUSDA()
{
    m_nutrients = newNutrientSet();
    m_nutrients->setNutrientNo(NutrientNo());
    KvADO::Database* db = database();
    OpenRows rows(db, db->OpenRecordset(QStringLiteral("SELECT * FROM search_usda_nutritiondata "
                                                       "WHERE ndb_no = ? AND value <> 0"),
                                        QVariantList{NutrientNo()}));
    if (!rows)
        throw KvError(3021, className(), db->Error());
    for (; !rows->isEOF(); rows->MoveNext())
        m_nutrients->Copy(rows->Fields());
}

void RecipeItem::nutrientsFromIngredient()
{
    const qint32 id = NutrientOrigin() == twOriginIngredient ? Vb::CLng(NutrientNo()) : ItemID();
    std::unique_ptr<QObject> made;
    TW3Lib::Ingredient* source = batchLoadedIngredient(id);
    if (!source) {
        made.reset(m_ingredientBatch ? m_ingredientBatch->made(id).release() : nullptr);
        if (!made)
            made.reset(m_application->GetItem(twItemType::Ingredient, id));
        source = qobject_cast<TW3Lib::Ingredient*>(made.get());
    }
    if (!source)
        return;
    m_nutrients = newNutrientSet();
    if (TW3Lib::Nutrients* values = source->Nutrients()) {
        for (int position = 1; position <= values->Count(); ++position)
            m_nutrients->Copy(values->Item(position));
    }
    if (NutrientOrigin() != twOriginNone || m_nutrients->Count() == 0)
        return;
    // The line takes its ingredient as its source. Only those two columns are written: the
    // rest of the line may hold edits the user has not kept yet.
    const bool wasChanged = IsChanged();
    setNutrientOrigin(twOriginIngredient);
    setNutrientNo(QString::number(ItemID()));
    dropNutrients();
    if (ID() > 0 &&
        database()->ExecuteSQL(
            QStringLiteral("UPDATE recipes_items SET ndb_no = ?, ndb_origin = ? WHERE id = ?"),
            QVariantList{NutrientNo(), NutrientOrigin(), ID()}))
        m_changed = wasChanged;
    buildNutrients();
}

void RecipeItem::nutrientsFromRecipe()
{
    const qint32 id = Vb::CLng(NutrientNo());
    std::unique_ptr<QObject> made(m_application->GetItem(twItemType::Recipe, id));
    if (!made)
        return;
    m_nutrients = newNutrientSet();
    auto* owner = qobject_cast<TW3Lib::Recipe*>(Parent());
    const qint32 ownerId = owner ? owner->ID() : 0;
    QSet<qint32>& active = recipesInCalculation();
    if (id == ownerId || active.contains(id)) {
        basServer::WriteTrace(
            -1, QStringLiteral("RecipeItem.Nutrients_Get()"), 5,
            QStringLiteral("Recipe %1 contains itself through its sub-recipes").arg(id));
        return;
    }
    // The marks go again however the calculation ends.
    struct OnPath
    {
        QSet<qint32>& active;
        QList<qint32> added;
        ~OnPath()
        {
            for (qint32 recipeId : std::as_const(added))
                active.remove(recipeId);
        }
    } onPath{active, {}};
    for (qint32 recipeId : {ownerId, id}) {
        if (recipeId > 0 && !active.contains(recipeId)) {
            active.insert(recipeId);
            onPath.added.append(recipeId);
        }
    }
    // The recipe's own calculation is reached by name: recipes that cannot calculate give an
    // empty set.
    qint32 status = -1;
    const bool called =
        canCalculate(made.get()) &&
        QMetaObject::invokeMethod(made.get(), "CalculateNutrients", Qt::DirectConnection,
                                  Q_RETURN_ARG(qint32, status));
    if (!called || status != twErrSuccess)
        return;
    auto* values = made->property("Nutrients").value<TW3Lib::Nutrients*>();
    if (!values)
        return;
    for (int position = 1; position <= values->Count(); ++position)
        m_nutrients->Copy(values->Item(position));
}

bool RecipeItem::buildNutrients()
{
    const QString number = NutrientNo();
    const qint32 origin = NutrientOrigin();
    if (!number.isEmpty() && origin == twOriginUSDA)
        nutrientsFromUSDA();
    else if ((!number.isEmpty() && origin == twOriginIngredient) ||
             (ItemType() == twRecipeIngredient && origin == twOriginNone))
        nutrientsFromIngredient();
    else if (!number.isEmpty() && origin == twOriginRecipe)
        nutrientsFromRecipe();
    return m_nutrients != nullptr;
}

TW3Lib::Nutrients* RecipeItem::Nutrients()
{
    if (m_nutrients)
        return m_nutrients;
    try {
        if (buildNutrients() && !m_calculating)
            CalculateNutrients(true);
        return m_nutrients;
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Nutrients_Get"), error);
        return nullptr;
    }
}

void RecipeItem::CalculateNutrients(bool Recalculate)
{
    struct Mark
    {
        bool& flag;
        explicit Mark(bool& f) : flag(f) { flag = true; }
        ~Mark() { flag = false; }
    } mark(m_calculating);
    try {
        TW3Lib::Nutrients* values = Nutrients();
        if (!values || NutrientOrigin() == twOriginNone)
            return;
        const bool isFluid =
            ItemType() == twRecipeRecipe ? subRecipe()->IsDrink() : ingredient()->IsFluid();
        const Weighing& counted = weighing();
        if (counted.warning == NutrientWarning::None)
            values->Servings(counted.quantity, counted.weight, counted.unitId, isFluid);
        if (Recalculate)
            values->Recalculate(true);
    } catch (const std::exception& error) {
        traceError(QStringLiteral("CalculateNutrients"), error);
    }
}

RecipeItem::NutrientWarning RecipeItem::nutrientWarning()
{
    if (!IsEdible())
        return NutrientWarning::None;
    if (NutrientOrigin() == twOriginNone)
        return NutrientWarning::NoSource;
    try {
        const NutrientWarning warning = weighing().warning;
        if (warning == NutrientWarning::None)
            return warning;
        TW3Lib::Nutrients* values = Nutrients();
        return values && !values->IsZero() ? warning : NutrientWarning::None;
    } catch (const std::exception& error) {
        traceError(QStringLiteral("NutrientWarning"), error);
        return NutrientWarning::None;
    }
}

const RecipeItem::Weighing& RecipeItem::weighing()
{
    if (!m_weighing) {
        const Amount amount = CalculationAmount();
        const double quantity = basServer::ParseQuantity(amount.quantity, 2);
        m_weighing = ItemType() == twRecipeRecipe ? countSubRecipe(quantity, amount.unitId)
                                                  : weighIngredient(quantity, amount.unitId);
    }
    return *m_weighing;
}

RecipeItem::Weighing RecipeItem::weighIngredient(double quantity, qint32 unitId)
{
    if (!(quantity > 0))
        return Weighing{.warning = NutrientWarning::NoAmount};
    TW3Lib::Ingredient* item = ingredient();
    IngredientWeight weight(m_application, *item, usdaFood(), item->IsFluid());
    if (const std::optional<IngredientWeight::Amount> one = weight.of(unitId))
        return Weighing{quantity, one->amount, one->unitId};
    return Weighing{.warning = IngredientWeight::countsPieces(unitId)
                                   ? NutrientWarning::NoPieceWeight
                                   : NutrientWarning::NoUnitWeight};
}

// A sub-recipe's values are for one of its servings, which its set holds as a serving of 100:
// the line counts servings, or whole recipes without a unit (one without a quantity), as its
// cost does.
RecipeItem::Weighing RecipeItem::countSubRecipe(double quantity, qint32 unitId)
{
    constexpr qint32 servingUnit = 118;
    constexpr double servingWeight = 100;
    if (unitId == servingUnit)
        return quantity > 0 ? Weighing{quantity, servingWeight, servingUnit}
                            : Weighing{.warning = NutrientWarning::NoAmount};
    if (unitId != 0)
        return Weighing{.warning = NutrientWarning::NoUnitWeight};
    if (quantity < 0)
        return Weighing{.warning = NutrientWarning::NoAmount};
    const double recipes = quantity > 0 ? quantity : 1;
    return Weighing{recipes * subRecipe()->Serves(), servingWeight, servingUnit};
}

QString RecipeItem::usdaFood()
{
    if (NutrientOrigin() == twOriginUSDA)
        return NutrientNo();
    TW3Lib::Ingredient* item = ingredient();
    return item->NutrientOrigin() == twOriginUSDA ? item->NutrientNo() : QString();
}

RecipeItem::Amount RecipeItem::CalculationAmount() const
{
    const bool asLoaded = m_stored.unitId > 0 && UnitID() == m_shown.unitId &&
                          rawValue(column("Quantity")) == m_shown.quantity;
    return asLoaded ? m_stored : Amount{rawValue(column("Quantity")), UnitID()};
}

// --- Load and save ---

bool RecipeItem::Load(qint32 ID)
{
    return showLoaded(loadRow(ID));
}

bool RecipeItem::LoadFrom(const KvADO::Fields& stored)
{
    return showLoaded(loadRowFrom(stored));
}

bool RecipeItem::showLoaded(bool found)
{
    try {
        if (found) {
            m_ingredient.reset();
            m_subRecipe.reset();
            m_unit.reset();
            m_preparation.reset();
            dropNutrients();
        }
        m_stored = m_shown = Amount{};
        if (UnitID() > 0) {
            QVariant quantity = rawValue(column("Quantity"));
            qint32 unitId = UnitID();
            m_stored = Amount{quantity, unitId};
            TW3Lib::Conversion* shared =
                !m_unit && sharedUnit() ? sharedUnit()->loaded(m_application, unitId) : nullptr;
            (shared ? shared : Unit())->ConvertToDefault(quantity, unitId, false);
            setQuantity(quantity);
            setUnitID(unitId);
            m_shown = Amount{rawValue(column("Quantity")), UnitID()};
        }
        if (found)
            m_changed = false;
        return found;
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Load"), error);
        return false;
    }
}

namespace {

// The items (kind of line, id) none of whose lines is left without an origin, known for the
// rest of a transaction: the update that links an item's lines leaves none unlinked, so for
// the item's next lines it would change nothing (an import saves thousands of lines of a few
// ingredients in one transaction). What is known holds only while the lines table shows no
// write but those accounted for here (a line stored with an origin, an update that only gives
// lines one) and nothing was rolled back; any other write, a rollback or the transaction's end
// drops it.
class LinkedItems
{
public:
    using Mark = KvADO::Connection::WriteMark;

    bool holds(const KvADO::Connection* connection, const Mark& now,
               std::pair<qint32, qint32> item) const
    {
        return isCurrent(connection, now) && m_items.contains(item);
    }

    // One line was written (`before` and `after` taken around it); `harmless` when it was
    // stored as no unlinked line of any item: with an origin, or as a heading or text.
    void lineWritten(const KvADO::Connection* connection, const Mark& before, const Mark& after,
                     bool harmless)
    {
        if (harmless && isCurrent(connection, before) && sameRun(before, after) &&
            after.rows == before.rows + 1)
            m_mark = after;
        else
            forget();
    }

    // The link update of an item ran and changed `changed` lines, giving each an origin.
    void itemLinked(const KvADO::Connection* connection, const Mark& before, const Mark& after,
                    qint64 changed, std::pair<qint32, qint32> item)
    {
        // Rows written beside the update's own (by a trigger) are not known to be linked.
        if (!after.valid() || !sameRun(before, after) ||
            after.rows != before.rows + static_cast<quint64>(changed)) {
            forget();
            return;
        }
        if (!isCurrent(connection, before)) {
            forget();
            m_connection = connection;
        }
        m_mark = after;
        m_items.insert(item);
    }

    void forget()
    {
        m_connection = nullptr;
        m_mark = Mark();
        m_items.clear();
    }

private:
    bool isCurrent(const KvADO::Connection* connection, const Mark& now) const
    {
        return m_connection == connection && now.valid() && now == m_mark;
    }
    static bool sameRun(const Mark& before, const Mark& after)
    {
        return before.valid() && before.transaction == after.transaction &&
               before.rollbacks == after.rollbacks;
    }

    const KvADO::Connection* m_connection = nullptr;
    Mark m_mark;
    QSet<std::pair<qint32, qint32>> m_items;
};

LinkedItems& linkedItems()
{
    static LinkedItems items;
    return items;
}

// Links the other lines of one item that have no origin yet. Only those lines are looked at:
// the index on (item, type, origin) finds each kind of them at once, where one condition
// "0 or null" would read every line of the item, and an item's lines add up as recipes are
// imported.
QString linkLinesStatement(const char* itemColumn)
{
    const QString unlinked = QStringLiteral("SELECT id FROM recipes_items WHERE ") +
                             QLatin1String(itemColumn) +
                             QStringLiteral(" = ? AND \"type\" = ? AND ndb_origin ");
    return QStringLiteral("UPDATE recipes_items SET ndb_no = ?, ndb_origin = ? "
                          "WHERE id IN (") +
           unlinked + QStringLiteral("= 0 UNION ALL ") + unlinked + QStringLiteral("IS NULL)");
}

} // namespace

void RecipeItem::handLinkOn()
{
    if (ItemType() == twRecipeIngredient && ItemID() > 0 && NutrientOrigin() == twOriginUSDA) {
        TW3Lib::Ingredient* item = ingredient();
        if (item->ID() > 0 && item->NutrientOrigin() == twOriginNone) {
            // The number before the origin: the ingredient's origin setting relies on it.
            item->setNutrientNo(NutrientNo());
            item->setNutrientOrigin(twOriginUSDA);
            item->setIsSilent(true);
            item->Save();
        }
    }
    // Read once: each read looks the column up by name.
    const qint32 type = ItemType();
    if (type != twRecipeIngredient && type != twRecipeRecipe)
        return;
    const qint32 origin = NutrientOrigin();
    if (origin == twOriginNone)
        return;
    static const QString ingredientLines = linkLinesStatement("ing_id");
    static const QString recipeLines = linkLinesStatement("rcp_id");
    const qint32 itemId = ItemID();
    const std::pair<qint32, qint32> item{type, itemId};
    KvADO::Database* db = database();
    KvADO::Connection* connection = db->Connection();
    LinkedItems& linked = linkedItems();
    const LinkedItems::Mark before =
        connection ? connection->writeMark(tableName()) : LinkedItems::Mark();
    if (connection && linked.holds(connection, before, item))
        return;
    const bool ran =
        db->ExecuteSQL(type == twRecipeIngredient ? ingredientLines : recipeLines,
                       QVariantList{NutrientNo(), origin, itemId, type, itemId, type}, true);
    if (!ran || !connection) {
        linked.forget();
        return;
    }
    linked.itemLinked(connection, before, connection->writeMark(tableName()), connection->changes(),
                      item);
}

bool RecipeItem::Save()
{
    try {
        if (NutrientOrigin() == twOriginNone && IsEdible()) {
            QObject* item = Item();
            if (item && Vb::CLng(item->property("NutrientOrigin")) != twOriginNone) {
                setNutrientOrigin(ItemType() == twRecipeRecipe ? twOriginRecipe
                                                               : twOriginIngredient);
                setNutrientNo(QString::number(ItemID()));
            }
        }
        KvADO::Database* db = database();
        KvADO::Connection* connection = db->Connection();
        const LinkedItems::Mark before =
            connection ? connection->writeMark(tableName()) : LinkedItems::Mark();
        const bool stored = db->Save(tableName(), m_row.get(), false);
        if (connection) {
            // The link update looks only at ingredient and sub-recipe lines without an origin.
            // A value left unset keeps what the row held, which is not known here.
            const QVariant origin = rawValue(column("NutrientOrigin"));
            const QVariant type = rawValue(column("ItemType"));
            const auto set = [](const QVariant& column) {
                return !Vb::isNull(column) && !Vb::isEmpty(column);
            };
            const bool harmless = (set(origin) && Vb::CLng(origin) != twOriginNone) ||
                                  (set(type) && Vb::CLng(type) != twRecipeIngredient &&
                                   Vb::CLng(type) != twRecipeRecipe);
            linkedItems().lineWritten(connection, before, connection->writeMark(tableName()),
                                      stored && harmless);
        }
        if (!stored)
            return false;
        handLinkOn();
        m_changed = false;
        // What is stored now is what the line shows.
        m_stored = m_shown = Amount{};
        return true;
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Save"), error);
        return false;
    }
}

bool RecipeItem::Delete()
{
    return ChildRecord::Delete();
}

} // namespace TW3Lib

#pragma pop_macro("EOF")
