/*
 * Holds the nutrient values of one owner and derives energy totals, percentages, rescaled servings
 * and points from them. Items and their text keys lie in two lists of equal order, with a cache of
 * positions by nutrient id beside them. The table name, foreign key and application have to be set
 * before Load, which empties the set and fills it row by row; Save first deletes the marked values
 * and then writes the others. Totals are summed by Recalculate, or on their first read while they
 * are 0. Values report changes to the set, which passes them on unless it is silent.
 */
#include "Nutrients.h"

#include "Application.h"
#include "Component.h"
#include "Conversion.h"
#include "Database.h"
#include "Field.h"
#include "Fields.h"
#include "KvError.h"
#include "LibraryState.h"
#include "LifeGuard.h"
#include "Namespace.h"
#include "Nutrient.h"
#include "OpenRows.h"
#include "Options.h"
#include "Recordset.h"
#include "Swallowed.h"
#include "Variant.h"
#include "basServer.h"
#include "twEnums.h"

#include <algorithm>
#include <limits>
#include <memory>

#pragma push_macro("EOF")
#undef EOF

namespace TW3Lib {

using basServer::WriteTrace;

namespace {

// The owners whose serving the values are for, by the class they report.
constexpr int kIngredientClass = 12;
constexpr int kRecipeClass = 14;
constexpr int kRecipeLineClass = 15;
constexpr int kMealPlanClass = 61;

// The units whose quantities the values are already given in.
constexpr qint32 kMillilitre = 52;
constexpr qint32 kGram = 71;
constexpr qint32 kServing = 118;

// Read by property name at run time, so the owner can be of a class that is not included here.
QString ownerText(QObject* owner, const char* property)
{
    return Vb::CStr(Platform::Component::property(owner, QString::fromLatin1(property)));
}

// Gives 2000 while there are no options. Recalculate divides by this figure to scale the reference
// intakes.
double optionsDailyValue()
{
    Options* options = library().options;
    return options ? options->DailyValue() : 2000;
}

} // namespace

Nutrients::Nutrients(QObject* parent) : QObject(parent)
{
    startAfresh();
}

// Puts the set back to the state of a new one, except for its application and parent. The energy
// factors start at 9 for fat and 4 for carbs and proteins, so a fat value of 10 counts 90.
void Nutrients::startAfresh()
{
    Clear();
    m_fat = Group{0, 9, 9};
    m_carbs = Group{0, 4, 4};
    m_proteins = Group{0, 4, 4};
    m_calories = 0;
    m_caloriesComputed = false;
    // Taken once: a later change of the option does not alter this figure, but does alter the
    // scale that Recalculate derives from the two.
    m_dailyValue = optionsDailyValue();
    m_isCalculated = false;
    m_isSilent = false;
    m_calculationEventsOff = false;
    m_tableName.clear();
    m_foreignKey.clear();
    m_nutrientNo.clear();
    m_usdaIngredient.clear();
    m_isCumulative = false;
    m_servingQuantity = QVariant::fromValue<qint16>(1);
    m_servingWeight = 100;
}

// The set owns its nutrients, whichever way they were added.
Nutrients::~Nutrients()
{
    qDeleteAll(m_items);
}

int Nutrients::Class() const
{
    return twNutrients;
}

void Nutrients::Init(Application* application)
{
    m_application = application;
}

void Nutrients::raiseChanged()
{
    if (!m_isSilent)
        Q_EMIT Changed();
}

void Nutrients::EventRaise(const QString& EventName)
{
    if (EventName == QLatin1String("Changed"))
        raiseChanged();
}

// Ending the silence raises one change for whatever happened meanwhile. It does so even if the set
// was not silent or nothing changed.
void Nutrients::setIsSilent(bool value)
{
    m_isSilent = value;
    if (!value)
        Q_EMIT Changed();
}

// Gives a position counted from 1, or 0 when the nutrient is not in the set, so callers subtract 1
// before they index m_items.
qint32 Nutrients::IndexOfNutrient(qint32 NutrientID) const
{
    const qint32 known = m_positionOfNutrient.value(NutrientID, -1);
    // A cached position is compared with the item found there, because setNutrientID can change an
    // item's id without the cache knowing. On a mismatch the search below finds and stores the
    // position again.
    if (known >= 0 && known < m_items.size() && m_items.at(known)->NutrientID() == NutrientID)
        return known + 1;
    for (int position = 0; position < m_items.size(); ++position) {
        if (m_items.at(position)->NutrientID() == NutrientID) {
            m_positionOfNutrient.insert(NutrientID, position);
            return position + 1;
        }
    }
    return 0;
}

Nutrient* Nutrients::Add(qint32 NutrientID, double Value, const QString& Key)
{
    return addValue(NutrientID, Value, Key, true);
}

// Keeps one item per nutrient id: a second call for the same id changes the item that is there and
// ignores the key. readsDefinition is false for copies, which bring the facts of the definition
// with them.
Nutrient* Nutrients::addValue(qint32 NutrientID, double Value, const QString& Key,
                              bool readsDefinition)
{
    Nutrient* nutrient = nullptr;
    const qint32 position = IndexOfNutrient(NutrientID);
    const bool isNew = position == 0;
    try {
        if (!isNew) {
            nutrient = m_items.at(position - 1);
            // A second copy of the same nutrient keeps the id and origin of the first.
            nutrient->setIsNew(false);
        } else {
            // An empty key is not checked, so any number of items can go without one; Item() does
            // not match empty keys either.
            if (!Key.isEmpty() && m_keys.contains(Key, Qt::CaseInsensitive))
                throw KvError::duplicateKey(QStringLiteral("TW3Lib"));
            nutrient = new Nutrient;
            nutrient->Init(m_application);
            nutrient->setTableName(m_tableName);
            nutrient->setForeignKey(m_foreignKey);
            nutrient->SetParent(this);
            nutrient->setNutrientID(NutrientID);
            // Without its definition the value counts for no energy until a reload.
            if (readsDefinition)
                nutrient->readDefinition();
        }
        const double current = nutrient->Value();
        // With 5 held, adding 3 gives 8 in a cumulative set and 3 in any other.
        nutrient->setValue(m_isCumulative && current != 0 ? current + Value : Value);
        // Makes the new value the one to compare with, so adding a value does not by itself count
        // as a change in IsChanged.
        nutrient->setBaseValue(nutrient->Value());
        // Listed only after every step has succeeded, so the error path can delete a new nutrient
        // without searching the lists. The size before the append is the position it gets.
        if (isNew) {
            m_positionOfNutrient.insert(NutrientID, int(m_items.size()));
            m_items.append(nutrient);
            m_keys.append(Key);
        }
        raiseChanged();
        return nutrient;
    } catch (const KvError& error) {
        // Only a nutrient made in this call is deleted; one found in the set still belongs to
        // m_items.
        if (isNew)
            delete nutrient;
        WriteTrace(-1, QStringLiteral("Nutrients.Add()"), error.number(), error.description());
        raiseChanged();
        return nullptr;
    }
}

namespace {

// The columns of a nutrient view that a copy reads.
enum ViewColumn {
    // The order is that of the names in viewKey, and the values index foundAt in column(). A new
    // entry needs its name at the same place there.
    kId,
    kNutrientId,
    kValue,
    kFactor,
    kCoefficient,
    kName,
    kUnit,
    kDecimal,
    kIntakeM,
    kIntakeF,
    kDefault,
    kLevel,
    kOrder,
    kOrigin,
    // Counts the entries above and sizes both arrays. A new column also needs one more -1 in
    // foundAt, where an element left out would start at 0.
    kViewColumns
};

const QString& viewKey(ViewColumn column)
{
    // Folded, as rows keep their names for lookups.
    static const QString keys[kViewColumns] = {
        QStringLiteral("id"),       QStringLiteral("nutrient_id"), QStringLiteral("value"),
        QStringLiteral("factor"),   QStringLiteral("coefficient"), QStringLiteral("name"),
        QStringLiteral("unit"),     QStringLiteral("decimal"),     QStringLiteral("intake_m"),
        QStringLiteral("intake_f"), QStringLiteral("default_yn"),  QStringLiteral("level"),
        QStringLiteral("order"),    QStringLiteral("origin")};
    return keys[column];
}

// A column of a record, or an invalid value when the record has no such column; each copy
// step reads its own column and skips when it is missing or Null. A column is looked for
// first where it was found last: the rows of one view hold their columns in one order.
QVariant column(const KvADO::Fields& record, ViewColumn wanted)
{
    thread_local int foundAt[kViewColumns] = {-1, -1, -1, -1, -1, -1, -1,
                                              -1, -1, -1, -1, -1, -1, -1};
    const int position = record.positionOfKey(viewKey(wanted), foundAt[wanted]);
    if (position < 0)
        return QVariant();
    foundAt[wanted] = position;
    return record.valueAt(position);
}

// Calls the setter only for a value that is present and not Null, so copying a sparser record over
// the same nutrient keeps the facts it already had.
template <class Apply> void copyStep(const KvADO::Fields& record, ViewColumn name, Apply apply)
{
    const QVariant value = column(record, name);
    if (Vb::isNull(value) || !value.isValid())
        return;
    Platform::guardLoadStep("copy a nutrient value",
                            "a value that does not convert leaves the nutrient as it was",
                            [&] { apply(value); });
}

// Unlike copyStep this gives 0 for a value that cannot be read, so a setter fed from it overwrites
// what the nutrient held.
double numberOrZero(const KvADO::Fields& record, ViewColumn name)
{
    try {
        return basServer::NzDouble(column(record, name));
    } catch (const std::exception&) {
        return 0;
    }
}

} // namespace

// Accepts a database record or another nutrient; any other object gives nullptr. The set owns the
// nutrient that is returned.
Nutrient* Nutrients::Copy(QObject* Source)
{
    Nutrient* copy = nullptr;
    Platform::guardLoadStep("copy a nutrient", "copying reports nothing; a failed copy is none",
                            [&] {
                                if (const auto* record = qobject_cast<KvADO::Fields*>(Source))
                                    copy = copyRecord(*record);
                                else if (const auto* nutrient = qobject_cast<Nutrient*>(Source))
                                    copy = copyNutrient(*nutrient);
                            });
    return copy;
}

// A record without a numeric nutrient id is refused, because the id decides which item of the set
// is filled. The other columns may be missing.
Nutrient* Nutrients::copyRecord(const KvADO::Fields& record)
{
    const QVariant nutrientId = column(record, kNutrientId);
    if (Vb::isNull(nutrientId) || !nutrientId.isValid() || !Vb::isNumeric(nutrientId))
        return nullptr;
    // Passes false since the record has the columns of the definition itself, which saves a
    // statement for each copied nutrient.
    Nutrient* nutrient =
        addValue(Vb::CLng(nutrientId), numberOrZero(record, kValue), QString(), false);
    if (!nutrient)
        return nullptr;
    nutrient->SetParent(this);
    // Takes effect only for a nutrient just made. addValue has marked one that was already in the
    // set as not new, so it keeps its id, and its origin below.
    copyStep(record, kId, [&](const QVariant& v) { nutrient->setID(Vb::CLng(v)); });
    copyStep(record, kNutrientId, [&](const QVariant& v) { nutrient->setNutrientID(Vb::CLng(v)); });
    copyStep(record, kFactor, [&](const QVariant& v) { nutrient->setFactor(Vb::CLng(v)); });
    copyStep(record, kCoefficient,
             [&](const QVariant& v) { nutrient->setCoefficient(Vb::CLng(v)); });
    copyStep(record, kName, [&](const QVariant& v) { nutrient->setName(Vb::CStr(v)); });
    copyStep(record, kUnit, [&](const QVariant& v) { nutrient->setUnit(Vb::CStr(v)); });
    copyStep(record, kDecimal,
             [&](const QVariant& v) { nutrient->setDecimalPlaces(qint16(Vb::CLng(v))); });
    nutrient->setIntakeM(numberOrZero(record, kIntakeM));
    // The intake starts at the unscaled reference; the next Recalculate scales it by the daily
    // value.
    nutrient->setIntake(numberOrZero(record, kIntakeM));
    nutrient->setIntakeF(numberOrZero(record, kIntakeF));
    copyStep(record, kDefault, [&](const QVariant& v) { nutrient->setIsDefault(Vb::CBool(v)); });
    copyStep(record, kLevel, [&](const QVariant& v) { nutrient->setLevel(qint16(Vb::CLng(v))); });
    copyStep(record, kOrder, [&](const QVariant& v) { nutrient->setOrder(qint16(Vb::CLng(v))); });
    // The origin goes with the id: when it is saved into a table of another letter, the nutrient
    // drops the id and is inserted.
    copyStep(record, kOrigin, [&](const QVariant& v) { nutrient->setOrigin(Vb::CStr(v)); });
    return nutrient;
}

// Works like copyRecord on a nutrient's own values. The id and origin are again taken only by a
// nutrient that is new to the set.
Nutrient* Nutrients::copyNutrient(const Nutrient& source)
{
    Nutrient* nutrient = addValue(source.NutrientID(), source.Value(), QString(), false);
    if (!nutrient)
        return nullptr;
    nutrient->SetParent(this);
    nutrient->setID(source.ID());
    nutrient->setNutrientID(source.NutrientID());
    nutrient->setFactor(source.Factor());
    nutrient->setCoefficient(source.Coefficient());
    // The name is the definition's wherever the copy does not keep one of its own.
    if (nutrient->keepsName())
        nutrient->setName(source.Name());
    nutrient->setUnit(source.Unit());
    nutrient->setDecimalPlaces(source.DecimalPlaces());
    nutrient->setIntakeM(source.IntakeM());
    nutrient->setIntake(source.Intake());
    nutrient->setIntakeF(source.IntakeF());
    nutrient->setIsDefault(source.IsDefault());
    nutrient->setOrder(source.Order());
    nutrient->setLevel(source.Level());
    nutrient->setOrigin(source.Origin());
    return nutrient;
}

// Takes a position counted from 0. A nutrient with a stored row is only marked and stays in the
// list, since Save needs it to delete the row; one without an id goes at once. The result tells
// whether it left the set.
bool Nutrients::removeAt(int position)
{
    Nutrient* nutrient = m_items.at(position);
    if (nutrient->ID() > 0) {
        nutrient->setToDelete(true);
        return false;
    }
    m_items.removeAt(position);
    m_keys.removeAt(position);
    // All later items have moved down by one, so the cached positions no longer hold.
    m_positionOfNutrient.clear();
    delete nutrient;
    return true;
}

// A text index is a key and a number is a position from 1, as in Item(). An index that finds
// nothing is traced and raises no change.
void Nutrients::Remove(const QVariant& Index)
{
    Nutrient* nutrient = Item(Index);
    if (!nutrient) {
        WriteTrace(0, QStringLiteral("Nutrients.Remove(): no nutrient at ") + Vb::CStr(Index));
        return;
    }
    removeAt(int(m_items.indexOf(nutrient)));
    raiseChanged();
}

void Nutrients::RemoveAll()
{
    // Runs from the end, so that taking an item out does not shift the ones still to come. Items
    // with a stored row stay, marked for deletion.
    for (int position = int(m_items.size()); position >= 1; --position) {
        removeAt(position - 1);
        raiseChanged();
    }
}

// Raises a change even when the set has no such nutrient.
void Nutrients::RemoveByNutrient(qint32 NutrientID)
{
    const qint32 position = IndexOfNutrient(NutrientID);
    if (position > 0)
        removeAt(position - 1);
    raiseChanged();
}

// Frees the items in memory only: stored rows stay in the database and no change is raised. Each
// item leaves the list before it is deleted, so the list does not hold a dead pointer.
void Nutrients::Clear()
{
    try {
        while (!m_items.isEmpty())
            delete m_items.takeLast();
        m_keys.clear();
        m_positionOfNutrient.clear();
    } catch (const std::exception& error) {
        WriteTrace(-1, QStringLiteral("Nutrients.Clear()"), 5,
                   QString::fromLocal8Bit(error.what()));
    }
}

QVariantList Nutrients::NewEnum() const
{
    QVariantList items;
    for (Nutrient* nutrient : m_items)
        items.append(QVariant::fromValue<QObject*>(nutrient));
    return items;
}

// True for an empty set as well.
bool Nutrients::IsZero() const
{
    return std::none_of(m_items.cbegin(), m_items.cend(),
                        [](const Nutrient* nutrient) { return nutrient->Value() != 0; });
}

// Compares exactly with the value last loaded, added or saved, so typing the same number again is
// no change. A mark for deletion counts as one even when the two values are equal.
bool Nutrients::IsChanged() const
{
    return std::any_of(m_items.cbegin(), m_items.cend(), [](const Nutrient* nutrient) {
        return nutrient->Value() != nutrient->BaseValue() || nutrient->ToDelete();
    });
}

// Takes ownership and raises no change. The position cache is not filled here; IndexOfNutrient
// finds the item by searching and then remembers it.
void Nutrients::AddItem(Nutrient* nutrient, const QString& Key)
{
    m_items.append(nutrient);
    m_keys.append(Key);
}

void Nutrients::bindNutrients()
{
    // For a nutrient already bound to this table the first call does nothing. Otherwise its value
    // moves into a new row, so a set can be filled first and bound later.
    for (Nutrient* nutrient : std::as_const(m_items)) {
        nutrient->setTableName(m_tableName);
        nutrient->setForeignKey(m_foreignKey);
    }
}

void Nutrients::setTableName(const QString& tableName)
{
    m_tableName = tableName;
    bindNutrients();
}

void Nutrients::setForeignKey(const QString& foreignKey)
{
    m_foreignKey = foreignKey;
    bindNutrients();
}

void Nutrients::setNutrientNo(const QString& number)
{
    // The name belongs to the former number, so it is dropped and read again when USDAIngredient
    // is next asked for.
    if (number != m_nutrientNo)
        m_usdaIngredient.clear();
    m_nutrientNo = number;
}

// Read on first use and then kept. While no name is found it stays empty, and each further call
// asks the database again.
QString Nutrients::USDAIngredient()
{
    if (m_usdaIngredient.isEmpty())
        LoadNutrientsData();
    return m_usdaIngredient;
}

KvADO::Database* Nutrients::database() const
{
    Namespace* session = m_application ? m_application->Session() : nullptr;
    KvADO::Database* database = session ? session->Database() : nullptr;
    if (!database)
        throw KvError(91, QStringLiteral("TW3Lib"),
                      QStringLiteral("Object variable or With block variable not set"));
    return database;
}

void Nutrients::LoadNutrientsData()
{
    if (m_nutrientNo.isEmpty())
        return;
    try {
        KvADO::Database* db = database();
        OpenRows food(db, db->OpenRecordset(
                              QStringLiteral("SELECT * FROM search_usda_ingredients WHERE id = ?"),
                              QVariantList{m_nutrientNo}));
        if (food && food->State() == 1 && !food->isEOF())
            m_usdaIngredient = basServer::NzString(column(*food->Fields(), kName));
    } catch (const KvError& error) {
        WriteTrace(-1, QStringLiteral("Nutrients.LoadNutrientsData()"), error.number(),
                   error.description());
    }
}

// Empties the set first, so a load that fails does not leave the former owner's values behind. The
// rows found give only ids; each nutrient then loads its own row and definition.
bool Nutrients::Load(qint32 OwnerID)
{
    Clear();
    try {
        KvADO::Database* db = database();
        // Table and column names cannot be bound as parameters, so they are joined into the
        // statement; the owner's id is bound.
        OpenRows rows(db, db->OpenRecordset(QStringLiteral("SELECT id FROM ") + m_tableName +
                                                QStringLiteral(" WHERE ") + m_foreignKey +
                                                QStringLiteral(" = ?"),
                                            QVariantList{OwnerID}));
        if (!rows || rows->State() != 1)
            return false;
        const Platform::LifeGuard self(this);
        for (; !rows->isEOF(); rows->MoveNext()) {
            std::unique_ptr<Nutrient> nutrient = newStoredNutrient(OwnerID);
            nutrient->Load(Vb::CLng(rows->Fields()->Item(1)->Value()));
            AddItem(nutrient.release());
            // When the yield gives false the method returns at once and does not touch the set
            // again.
            if (!self.yield())
                return false;
        }
        return true;
    } catch (const KvError& error) {
        WriteTrace(-1, QStringLiteral("Nutrients.Load()"), error.number(), error.description());
        return false;
    }
}

// The order matters: setTableName makes the row, setForeignKey names the owner's column in it, and
// only then can setOwnerID write there.
std::unique_ptr<Nutrient> Nutrients::newStoredNutrient(qint32 OwnerID)
{
    auto nutrient = std::make_unique<Nutrient>();
    nutrient->Init(m_application);
    nutrient->setTableName(m_tableName);
    nutrient->setForeignKey(m_foreignKey);
    nutrient->setOwnerID(OwnerID);
    nutrient->SetParent(this);
    return nutrient;
}

// Does what Load does with rows and definitions that were read beforehand, and so runs no
// statement for each nutrient. The rows remain the caller's.
bool Nutrients::LoadFrom(qint32 OwnerID, const QList<const KvADO::Fields*>& rows,
                         const QHash<qint32, const KvADO::Fields*>& definitions)
{
    Clear();
    try {
        for (const KvADO::Fields* row : rows) {
            std::unique_ptr<Nutrient> nutrient = newStoredNutrient(OwnerID);
            nutrient->LoadFrom(*row, definitions);
            AddItem(nutrient.release());
        }
        return true;
    } catch (const KvError& error) {
        WriteTrace(-1, QStringLiteral("Nutrients.Load()"), error.number(), error.description());
        return false;
    }
}

// With OnlyMarked it deletes only the values marked by a removal or by a value of 0, otherwise all
// of them. A set without a table gives false here, whereas Save treats it as nothing to do.
bool Nutrients::Delete(bool OnlyMarked)
{
    if (m_tableName.isEmpty())
        return false;
    try {
        bool deleted = true;
        // Goes from the end because deleted items leave the list, and stops at the first failure.
        // The items not deleted stay in the set, so a later call can try them again.
        for (int position = int(m_items.size()); position >= 1 && deleted; --position) {
            Nutrient* nutrient = m_items.at(position - 1);
            if (OnlyMarked && !nutrient->ToDelete())
                continue;
            deleted = nutrient->Delete();
            if (deleted) {
                m_items.removeAt(position - 1);
                m_keys.removeAt(position - 1);
                m_positionOfNutrient.clear();
                delete nutrient;
            }
        }
        return deleted;
    } catch (const KvError& error) {
        WriteTrace(-1, QStringLiteral("Nutrients.Delete()"), error.number(), error.description());
        return false;
    }
}

// Writes the values one by one and stops at the first failure; those written before it stay
// written as far as this method goes.
bool Nutrients::Save(qint32 OwnerID)
{
    if (m_tableName.isEmpty())
        return true;
    try {
        // Marked values go first: an item that was removed but still holds a nonzero value would
        // otherwise be written again by the loop below.
        if (!Delete(true))
            return false;
        for (Nutrient* nutrient : std::as_const(m_items)) {
            // Set at the time of saving, so a set filled before its owner had an id is still
            // stored under that owner.
            nutrient->setOwnerID(OwnerID);
            if (!nutrient->Save())
                return false;
        }
        return true;
    } catch (const KvError& error) {
        WriteTrace(-1, QStringLiteral("Nutrients.Save()"), error.number(), error.description());
        return false;
    }
}

// The caller owns the copy. The nutrient number, the cumulative mode and the parent are not
// carried over.
Nutrients* Nutrients::Clone(const QString& tableName, const QString& foreignKey)
{
    try {
        auto clone = std::make_unique<Nutrients>();
        clone->Init(m_application);
        clone->setTableName(tableName);
        clone->setForeignKey(foreignKey);
        // Set directly, since each setter below would otherwise raise a change for a set that is
        // only half filled.
        clone->m_isSilent = true;
        // Reads the group's members and not Proteins(), Fat() or Carbs(), because those may start
        // a calculation on the source.
        clone->setProteins(m_proteins.factor, twAmountFactor);
        clone->setProteins(m_proteins.energy, twAmountTotal);
        clone->setFat(m_fat.factor, twAmountFactor);
        clone->setFat(m_fat.energy, twAmountTotal);
        clone->setCarbs(m_carbs.factor, twAmountFactor);
        clone->setCarbs(m_carbs.energy, twAmountTotal);
        clone->setCalories(m_calories);
        clone->setDailyValue(m_dailyValue);
        clone->setServingQuantity(m_servingQuantity);
        clone->setServingWeight(m_servingWeight);
        for (const Nutrient* nutrient : std::as_const(m_items)) {
            // A nutrient that cannot be copied is left out, and the rest of the set is still
            // copied.
            if (Nutrient* copy = nutrient->Clone(tableName, foreignKey)) {
                copy->SetParent(clone.get());
                clone->AddItem(copy);
            }
        }
        // Raises one change on the finished copy, although nobody can have connected to it yet.
        clone->setIsSilent(false);
        return clone.release();
    } catch (const KvError& error) {
        WriteTrace(-1, QStringLiteral("Nutrients.Clone()"), error.number(), error.description());
        return nullptr;
    }
}

// The type of the index decides: the text "3" is looked up as a key, the number 3 as a position.
// In a set of five the positions 1 to 5 are valid, while 0 and 6 give nullptr.
Nutrient* Nutrients::Item(const QVariant& Index) const
{
    if (Index.typeId() == QMetaType::QString) {
        for (qsizetype i = 0; i < m_keys.size(); ++i) {
            if (!m_keys.at(i).isEmpty() &&
                m_keys.at(i).compare(Index.toString(), Qt::CaseInsensitive) == 0)
                return m_items.at(i);
        }
        return nullptr;
    }
    bool isNumber = false;
    const int position = Index.toInt(&isNumber);
    return isNumber && position >= 1 && position <= m_items.size() ? m_items.at(position - 1)
                                                                   : nullptr;
}

Nutrient* Nutrients::ItemByNutrient(qint32 NutrientID) const
{
    const qint32 position = IndexOfNutrient(NutrientID);
    return position > 0 ? m_items.at(position - 1) : nullptr;
}

// Clears the energy totals but keeps the energy factors. The values and intakes go to 0 only with
// IncludeValues.
void Nutrients::Reset(bool IncludeValues)
{
    try {
        m_calories = 0;
        m_fat.energy = 0;
        m_carbs.energy = 0;
        m_proteins.energy = 0;
        if (IncludeValues) {
            for (Nutrient* nutrient : std::as_const(m_items)) {
                // Setting 0 also marks the nutrient for deletion, so the next Save removes its
                // row, and IsChanged stays true despite the equal base value.
                nutrient->setValue(0);
                nutrient->setBaseValue(0);
                nutrient->setIntake(0);
            }
        }
        m_isCalculated = false;
        raiseChanged();
    } catch (const KvError& error) {
        WriteTrace(-1, QStringLiteral("Nutrients.Reset()"), error.number(), error.description());
    }
}

// Sums the energy of the three groups and rescales each intake. The set is silent meanwhile,
// because Reset and setIntake would each raise a change; listeners follow the calculation events
// instead. The result is an empty value.
QVariant Nutrients::Recalculate(bool ResetFirst)
{
    m_isSilent = true;
    if (!m_calculationEventsOff)
        Q_EMIT CalculateStarted();
    try {
        // Without the reset the energies are added to the totals already held, so a repeated call
        // would count them twice.
        if (ResetFirst)
            Reset(false);
        // A daily value of 2500 against an option of 2000 gives 1.25, and an intake reference of
        // 60 then becomes 75.
        const double scale = m_dailyValue / optionsDailyValue();
        for (Nutrient* nutrient : std::as_const(m_items)) {
            double energy = 0;
            // With the default factors, 10 of fat, 20 of protein and 30 of carbs give 90, 80 and
            // 120, together 290. A nutrient with another factor adds nothing, but still gets its
            // intake scaled.
            switch (nutrient->Factor()) {
            case twFactorFat:
                energy = nutrient->Value() * m_fat.factor;
                m_fat.energy += energy;
                break;
            case twFactorProtein:
                energy = nutrient->Value() * m_proteins.factor;
                m_proteins.energy += energy;
                break;
            case twFactorCarbo:
                energy = nutrient->Value() * m_carbs.factor;
                m_carbs.energy += energy;
                break;
            default:
                break;
            }
            m_calories += energy;
            // Starts from IntakeM and not from the current intake, so repeating the calculation
            // does not scale twice.
            nutrient->setIntake(nutrient->IntakeM() * scale);
            if (!m_calculationEventsOff)
                Q_EMIT CalculateProgress(nutrient);
        }
        m_isCalculated = true;
    } catch (const KvError& error) {
        WriteTrace(-1, QStringLiteral("Nutrients.Recalculate()"), error.number(),
                   error.description());
    }
    if (!m_calculationEventsOff)
        Q_EMIT CalculateEnded();
    m_isSilent = false;
    return QVariant();
}

// The first read of a total on a set whose totals are 0 computes them once, quietly.
void Nutrients::computeOnce(bool& computed)
{
    const bool silent = m_isSilent;
    m_isSilent = false;
    m_calculationEventsOff = true;
    Reset(false);
    Recalculate(false);
    // Recalculate ends with the silence off, so the state the set had before is put back here.
    m_isSilent = silent;
    m_calculationEventsOff = false;
    // Remembered even if the total came out as 0, so that a set without energy is not calculated
    // again on every read.
    computed = true;
}

double Nutrients::Calories()
{
    if (m_calories == 0 && !m_caloriesComputed)
        computeOnce(m_caloriesComputed);
    return m_calories;
}

void Nutrients::setCalories(double value)
{
    m_calories = value;
    raiseChanged();
}

// Gives the group's energy, its share of the calories in percent, or its factor. The totals are
// calculated first only when both the calories and this group's energy are 0 and that was not done
// before. Errors of any kind give 0.
double Nutrients::amount(Group& group, int amountType)
{
    try {
        if (m_calories == 0 && group.energy == 0 && !group.computed)
            computeOnce(group.computed);
        switch (amountType) {
        case twAmountTotal:
            return group.energy;
        case twAmountPercentage: {
            if (m_calories == 0)
                return 0;
            // Energy of 90 in 290 calories is 31.03 and gives 31. An exact half goes to the even
            // number, so 12.5 gives 12.
            const double share = Vb::roundHalfEven(group.energy * 100 / m_calories);
            // A share outside the 16-bit range gives 0. That can happen because calories and
            // energies can also be set by hand, independently of each other.
            const bool fits = share >= std::numeric_limits<qint16>::min() &&
                              share <= std::numeric_limits<qint16>::max();
            return fits ? share : 0;
        }
        case twAmountFactor:
            // A factor that is not above 0 is replaced for good by the default, so later
            // calculations use the default too.
            if (!(group.factor > 0))
                group.factor = group.defaultFactor;
            return group.factor;
        default:
            return 0;
        }
    } catch (...) {
        return 0;
    }
}

// Sets the total or the factor; a factor of 0 or below brings back the default. A percentage is
// derived and cannot be set, yet the change is raised in that case as well.
void Nutrients::setAmount(Group& group, double value, int amountType)
{
    if (amountType == twAmountTotal)
        group.energy = value;
    else if (amountType == twAmountFactor)
        group.factor = value > 0 ? value : group.defaultFactor;
    raiseChanged();
}

double Nutrients::Fat(int AmountType)
{
    return amount(m_fat, AmountType);
}

void Nutrients::setFat(double value, int AmountType)
{
    setAmount(m_fat, value, AmountType);
}

double Nutrients::Carbs(int AmountType)
{
    return amount(m_carbs, AmountType);
}

void Nutrients::setCarbs(double value, int AmountType)
{
    setAmount(m_carbs, value, AmountType);
}

double Nutrients::Proteins(int AmountType)
{
    return amount(m_proteins, AmountType);
}

void Nutrients::setProteins(double value, int AmountType)
{
    setAmount(m_proteins, value, AmountType);
}

// The intakes follow only at the next Recalculate.
void Nutrients::setDailyValue(double value)
{
    m_dailyValue = value;
    raiseChanged();
}

void Nutrients::setServingWeight(double value)
{
    m_servingWeight = value;
    raiseChanged();
}

// A quantity of 0 is stored as 1, because rescaling divides by the stored quantity. Null and text
// that is not a number are kept as given.
void Nutrients::setServingQuantity(const QVariant& value)
{
    const bool zero = !Vb::isNull(value) && Vb::isNumeric(value) && Vb::CDbl(value) == 0;
    m_servingQuantity = zero ? QVariant::fromValue<qint16>(1) : value;
    raiseChanged();
}

QVariant Nutrients::ServingQuantity() const
{
    return shownQuantity(m_servingQuantity);
}

// Gives the quantity in the form chosen in the options: as stored, as a fraction, or parsed with 2
// as the second argument, which is also the form used without options.
QVariant Nutrients::shownQuantity(const QVariant& stored)
{
    if (!stored.isValid() || Vb::isEmpty(stored))
        return QVariant();
    Options* options = library().options;
    switch (options ? options->QuantitySystem() : basServer::twQuantityDecimal) {
    case basServer::twQuantityOriginal:
        return stored;
    case basServer::twQuantityFraction:
        return basServer::FractionText(stored, 0.11);
    default:
        return basServer::ParseQuantity(stored, 2);
    }
}

// Rescales every value from the stored serving to the one asked for and makes that the stored
// serving. A later call therefore starts from here and not from the first serving.
void Nutrients::Servings(const QVariant& ServingQuantity, double ServingWeight,
                         qint32 ServingUnitID, bool IsFluid)
{
    try {
        // Everything that can be wrong with the quantities throws here, before a value is touched,
        // so an error leaves the set as it was.
        const std::optional<Rescaling> rescaling =
            rescalingTo(ServingQuantity, ServingWeight, ServingUnitID, IsFluid, m_servingQuantity,
                        m_servingWeight);
        if (!rescaling)
            return;
        for (Nutrient* nutrient : std::as_const(m_items)) {
            // A value of 0 would stay 0, but setting it would mark the nutrient for deletion and
            // report a change.
            if (nutrient->Value() != 0)
                nutrient->setValue(nutrient->Value() * rescaling->ratio / 100);
        }
        // The values have changed, so the former energies are cleared before summing.
        Recalculate(true);
        m_servingQuantity = ServingQuantity;
        m_servingWeight = rescaling->servingWeight;
    } catch (const KvError& error) {
        WriteTrace(-1, QStringLiteral("Nutrients.Servings()"), error.number(), error.description());
    }
}

// Gives the percentage to apply to each value and the new weight in grams or millilitres, or
// nothing when quantity and weight stay the same. From quantity 1 of 100 to quantity 2 of weight 1
// in a unit with factor 15, the ratio is 2 * 100 * 1 * 15 / (1 * 100) = 30. A value of 20 becomes
// 6, and the new weight is 15.
std::optional<Nutrients::Rescaling>
Nutrients::rescalingTo(const QVariant& ServingQuantity, double ServingWeight, qint32 ServingUnitID,
                       bool IsFluid, const QVariant& servingQuantity, double servingWeight) const
{
    const double old = basServer::ParseQuantity(servingQuantity, 2);
    const double wanted = basServer::ParseQuantity(ServingQuantity, 2);
    if (wanted == old && ServingWeight == servingWeight)
        return std::nullopt;
    // An unreadable (-1) or empty quantity would turn every value negative or to nothing.
    if (!(wanted > 0))
        throw KvError(5, QStringLiteral("TW3Lib"),
                      QStringLiteral("The serving quantity is not a positive number"));
    double unitFactor = 1;
    // These three units keep a factor of 1. Any other is converted to millilitres for a fluid and
    // to grams otherwise.
    if (ServingUnitID != kMillilitre && ServingUnitID != kGram && ServingUnitID != kServing) {
        // The factor is the library's, whichever unit asks for it: no unit row is read.
        if (m_application) {
            Conversion unit;
            unit.Init(m_application);
            unitFactor = unit.GetFactor(ServingUnitID, IsFluid ? kMillilitre : kGram, false);
        }
        // A factor of 0 would turn every value to 0, so such a unit counts as 1.
        if (unitFactor == 0)
            unitFactor = 1;
    }
    // A weight of 0 counts as 1 on both sides, which keeps the division below possible.
    const double fromWeight = servingWeight == 0 ? 1 : servingWeight;
    const double weight = ServingWeight == 0 ? 1 : ServingWeight;
    if (old == 0)
        throw KvError(11, QStringLiteral("TW3Lib"), QStringLiteral("Division by zero"));
    return Rescaling{(wanted * 100 * weight * unitFactor) / (old * fromWeight),
                     unitFactor * weight};
}

// The arithmetic of Clone, then Servings by the measure, then every value times the quantity,
// then Recalculate on the copy, on plain numbers: the same figures to the last bit, with no
// set or value made.
Nutrients::ScaledFigures Nutrients::scaledFigures(const std::optional<Measure>& measure,
                                                  double quantity)
{
    // Only the value and the factor of each nutrient matter for the figures, so these are copied
    // out and the items stay untouched.
    std::vector<PlainValue> values;
    values.reserve(size_t(m_items.size()));
    for (const Nutrient* nutrient : std::as_const(m_items))
        values.push_back(PlainValue{nutrient->Value(), nutrient->Factor()});
    return scaledFigures(values, measure, quantity);
}

// Reads a row under the same condition as copyRecord: without a numeric nutrient id it gives false
// and leaves both results as they were.
bool Nutrients::plainValueOf(const KvADO::Fields& row, qint32& nutrientId, PlainValue& value)
{
    const QVariant id = column(row, kNutrientId);
    if (Vb::isNull(id) || !id.isValid() || !Vb::isNumeric(id))
        return false;
    nutrientId = Vb::CLng(id);
    value.value = numberOrZero(row, kValue);
    // Set first, because copyStep does nothing when the row has no factor.
    value.factor = 0;
    copyStep(row, kFactor, [&](const QVariant& v) { value.factor = Vb::CLng(v); });
    return true;
}

// Gives the values in the order they came in, with the energy totals beside them. The measure is
// applied first and the quantity second. The set itself is only read: neither its values nor its
// totals change.
Nutrients::ScaledFigures Nutrients::scaledFigures(const std::vector<PlainValue>& values,
                                                  const std::optional<Measure>& measure,
                                                  double quantity)
{
    ScaledFigures figures;
    figures.values.reserve(values.size());
    for (const PlainValue& value : values)
        figures.values.push_back(value.value);
    if (measure) {
        try {
            // A copy takes an empty quantity as it is and a quantity of 0 as 1.
            const bool zero = !Vb::isNull(m_servingQuantity) && Vb::isNumeric(m_servingQuantity) &&
                              Vb::CDbl(m_servingQuantity) == 0;
            const QVariant copied = zero ? QVariant::fromValue<qint16>(1) : m_servingQuantity;
            // The set's own quantity stands on both sides, as shown and as stored, so the ratio
            // comes mainly from the measure. With quantity 1 of 100 stored, a measure of weight 1
            // and unit factor 15 gives 15 percent, and 20 becomes 3.
            const std::optional<Rescaling> rescaling =
                rescalingTo(shownQuantity(copied), measure->weight, measure->unitId,
                            measure->isFluid, copied, m_servingWeight);
            for (double& value : figures.values) {
                // Multiplies first and divides afterwards, as Servings does; another order could
                // change the last bits of the result.
                if (rescaling && value != 0)
                    value = value * rescaling->ratio / 100;
            }
        } catch (const KvError& error) {
            // The error comes before the first value is scaled, so the calculation goes on with
            // the unscaled values, as it would after a failed Servings.
            WriteTrace(-1, QStringLiteral("Nutrients.Servings()"), error.number(),
                       error.description());
        }
    }
    if (quantity != 1) {
        for (double& value : figures.values) {
            if (value != 0)
                value = value * quantity;
        }
    }
    // The same fallback that setAmount applies when a set is copied, but without storing the
    // default in this set.
    const auto factorOf = [](const Group& group) {
        return group.factor > 0 ? group.factor : group.defaultFactor;
    };
    const double fat = factorOf(m_fat);
    const double proteins = factorOf(m_proteins);
    const double carbs = factorOf(m_carbs);
    // Adds in the order of the items, as Recalculate does, since floating-point sums depend on the
    // order.
    for (size_t position = 0; position < values.size(); ++position) {
        const double value = figures.values[position];
        double energy = 0;
        switch (values[position].factor) {
        case twFactorFat:
            energy = value * fat;
            figures.fat += energy;
            break;
        case twFactorProtein:
            energy = value * proteins;
            figures.proteins += energy;
            break;
        case twFactorCarbo:
            energy = value * carbs;
            figures.carbs += energy;
            break;
        default:
            break;
        }
        figures.calories += energy;
    }
    return figures;
}

// Divides the sums of calories, fat and fibre by their divisors and adds the results. With the
// fallbacks 50, 12 and -5, a set of 200 calories, 6 fat and 5 fibre gives 4 + 0.5 - 1 = 3.5. The
// negative divisor is what makes fibre lower the points.
double Nutrients::CalculatePoints()
{
    try {
        Options* options = library().options;
        const auto divisor = [options](int coefficient, double fallback) {
            return options ? options->PointsCoefficient(coefficient) : fallback;
        };
        const double calories = divisor(twCoeffCalories, 50);
        const double fat = divisor(twCoeffFat, 12);
        const double fibre = divisor(twCoeffFiber, -5);
        // Checked before the division, as floating-point numbers would give infinity and raise no
        // error. The result is then 0, with a trace.
        if (calories == 0 || fat == 0 || fibre == 0)
            throw KvError(11, QStringLiteral("TW3Lib"), QStringLiteral("Division by zero"));
        double sums[4] = {};
        for (const Nutrient* nutrient : std::as_const(m_items)) {
            // Used as the index into the sums, so a nutrient whose coefficient is outside the
            // range is skipped.
            const qint32 coefficient = nutrient->Coefficient();
            if (coefficient >= twCoeffCalories && coefficient <= twCoeffFiber)
                sums[coefficient] += nutrient->Value();
        }
        const double points = (sums[twCoeffCalories] / calories + sums[twCoeffFat] / fat) +
                              sums[twCoeffFiber] / fibre;
        // Much fibre can bring the sum below 0, which is cut off. The points are not rounded here.
        return points < 0 ? 0 : points;
    } catch (const KvError& error) {
        WriteTrace(-1, QStringLiteral("Nutrients.CalculatePoints()"), error.number(),
                   error.description());
        return 0;
    }
}

// Asks the owner for its class number and then for the property that describes a serving of that
// class. No owner, an unknown class or a failed conversion gives an empty text.
QString Nutrients::ServingCapacity() const
{
    QObject* owner = m_parent;
    if (!owner)
        return QString();
    try {
        switch (Vb::CLng(Platform::Component::property(owner, QStringLiteral("Class")))) {
        case kRecipeClass:
            return QStringLiteral("1 ") + ownerText(owner, "Yield");
        case kRecipeLineClass:
            return ownerText(owner, "Capacity");
        case kIngredientClass: {
            const QString serving = ownerText(owner, "ServingCapacity").trimmed();
            // Val reads the number at the start of the text, so "250 ml" is kept, while a text
            // that starts with 0 or with no number falls back to 100 ml or 100 g.
            if (Vb::Val(serving) != 0)
                return serving;
            return Vb::CBool(Platform::Component::property(owner, QStringLiteral("IsFluid")))
                       ? QStringLiteral("100 ml.")
                       : QStringLiteral("100 g.");
        }
        case kMealPlanClass:
            return ownerText(owner, "Servings");
        default:
            return QString();
        }
    } catch (const KvError&) {
        return QString();
    }
}

} // namespace TW3Lib

#pragma pop_macro("EOF")
