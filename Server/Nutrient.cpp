/*
 * Keeps one nutrient amount in a database row or, while there is no row, in plain members, and
 * moves it between the two. Binding to a table makes an empty row and carries the values over;
 * loading fills that row and then takes the unit, intakes and factor from the nutrient's
 * definition. Saving compares the origin letter with the table to choose between insert and
 * update, and turns a value of 0 into a delete. Init has to come before loading and saving,
 * because the database is reached through the application. Changes of value or intake go to the
 * parent set, which decides whether to announce them.
 */
#include "Nutrient.h"

#include "Application.h"
#include "ColumnType.h"
#include "Connection.h"
#include "Database.h"
#include "Fields.h"
#include "ItemFactory.h"
#include "KvError.h"
#include "Namespace.h"
#include "Nutrients.h"
#include "OpenRows.h"
#include "RecordColumn.h"
#include "Recordset.h"
#include "Results.h"
#include "Variant.h"
#include "basServer.h"
#include "twEnums.h"

#include <cmath>

#pragma push_macro("EOF")
#undef EOF

// A nutrient made by the factory stands for its definition, a row of "nutrients".
TW3LIB_ITEM_KIND(TW3Lib::twItemType::Nutrient, TW3Lib::Nutrient);

namespace TW3Lib {

using basServer::WriteTrace;

namespace {

const QString kDefinitionTable = QStringLiteral("nutrients");

namespace NutrientColumns {
using namespace ColumnRules;
// The columns of a value's row; the definition table has a name and no nutrient_id.
constexpr RecordColumn table[] = {
    {"id", "ID", Long, Silent},
    {"nutrient_id", "NutrientID", Long, Silent},
    {"name", "Name", Text, Silent},
    {"value", "Value", Double, Silent},
};
} // namespace NutrientColumns

// Being consteval, the lookup is done while compiling: it takes constant names only and costs
// nothing at run time.
consteval const RecordColumn& column(std::string_view property)
{
    return declaredEntry(NutrientColumns::table, property);
}

// Tables whose owners delete all their rows before they save the set again: their values are
// always written as new rows.
bool isRewrittenWhole(const QString& table)
{
    // Save clears the row id for these tables, because an update would aim at a row that its owner
    // has already deleted.
    static const QStringList tables = {QStringLiteral("mealplans_nutrients"),
                                       QStringLiteral("cookbooks_nutrients"),
                                       QStringLiteral("shopping_nutrients")};
    return tables.contains(table, Qt::CaseInsensitive);
}

// The letter of the rows a table holds; a row of another origin is inserted as a new row.
QString originLetter(const QString& table)
{
    // Tables not named here give an empty letter, and Save then leaves the origin and the row id
    // as they are.
    if (table.compare(QLatin1String("ingredients_nutrients"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("I");
    if (table.compare(QLatin1String("recipes_nutrients"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("R");
    if (table.compare(QLatin1String("mealplans_nutrients"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("M");
    return QString();
}

bool isDefinitionTable(const QString& table)
{
    return table.compare(kDefinitionTable, Qt::CaseInsensitive) == 0;
}

// Gives nullptr while there is no application or session, for callers that can go on without a
// database; database() throws in the same case.
KvADO::Database* databaseOf(Application* application)
{
    Namespace* session = application ? application->Session() : nullptr;
    return session ? session->Database() : nullptr;
}

// Rounds on the value's 15-digit decimal form, so 12.345 goes to 12.35 as the formatted
// text would, not to 12.34 as its binary neighbour would.
double roundHalfAwayFromZero(double value, int places)
{
    // For 1.005 at 2 places the product is 100.49999999999999; its 15-digit form is 100.5, which
    // rounds to 101 and gives 1.01. Rounding the product directly would give 1.00.
    const double scale = std::pow(10.0, places);
    const double scaled = QString::number(value * scale, 'g', 15).toDouble();
    return std::round(scaled) / scale;
}

// The value of a column of the row, nullptr when the row has no such column.
const QVariant* storedValueOf(const KvADO::Fields* row, const QString& column)
{
    // The pointer leads into the row itself, so use it at once and do not keep it past a change or
    // replacement of the row.
    const int position = row->positionOf(column);
    return position < 0 ? nullptr : &row->valueAt(position);
}

double numberOf(const KvADO::Fields* row, const QString& column)
{
    const QVariant* value = storedValueOf(row, column);
    return value ? basServer::NzDouble(*value) : 0.0;
}

QString textOf(const KvADO::Fields* row, const QString& column)
{
    const QVariant* value = storedValueOf(row, column);
    return value ? basServer::NzString(*value) : QString();
}

} // namespace

Nutrient::Nutrient(QObject* parent) : QObject(parent) {}

Nutrient::~Nutrient() = default;

int Nutrient::Class() const
{
    return twNutrient;
}

void Nutrient::Init(Application* application)
{
    m_application = application;
}

// Throws where databaseOf gives nullptr. Save and Delete call it inside their try blocks, so a
// missing session ends there as a traced failure and a result of false.
KvADO::Database* Nutrient::database() const
{
    KvADO::Database* database = databaseOf(m_application);
    if (!database)
        throw KvError(91, QStringLiteral("TW3Lib"),
                      QStringLiteral("Object variable or With block variable not set"));
    return database;
}

// Takes ownership of the row and finds its columns anew. Every change of m_row has to pass here,
// since positions kept from a former row would read the wrong columns. With a null row all
// positions stay -1.
void Nutrient::resetRow(KvADO::Fields* row)
{
    m_row.reset(row);
    m_at = Positions{};
    if (!m_row)
        return;
    // Looked for first where the last row held them: the rows of one table share an order.
    thread_local int foundAt[4] = {-1, -1, -1, -1};
    static const QString keys[4] = {
        column("ID").columnName().toCaseFolded(), column("NutrientID").columnName().toCaseFolded(),
        column("Name").columnName().toCaseFolded(), column("Value").columnName().toCaseFolded()};
    int* const positions[4] = {&m_at.id, &m_at.nutrient, &m_at.name, &m_at.value};
    for (int which = 0; which < 4; ++which) {
        *positions[which] = m_row->positionOfKey(keys[which], foundAt[which]);
        // A column that is missing leaves the remembered position alone, so a definition row in
        // between does not spoil the search for the next value row.
        if (*positions[which] >= 0)
            foundAt[which] = *positions[which];
    }
    // The definition table has no "nutrient_id": there the nutrient is the row itself.
    if (m_at.nutrient < 0)
        m_at.nutrient = m_at.id;
}

bool Nutrient::keepsName() const
{
    return m_row ? m_at.name >= 0 : m_tableName.compare(kDefinitionTable, Qt::CaseInsensitive) == 0;
}

void Nutrient::writeColumn(const QString& column, const QVariant& value)
{
    // Without a row, or without a column of that name, the position is -1 and the write is
    // dropped. Callers can therefore offer a column that only some tables have.
    writeAt(m_row ? m_row->positionOf(column) : -1, value);
}

void Nutrient::writeAt(int position, const QVariant& value)
{
    if (m_row && position >= 0)
        m_row->setValueAt(position, value);
}

qint32 Nutrient::storedNumber(int position) const
{
    // A position of 0 or more implies a row, because resetRow sets all positions to -1 when there
    // is none. A stored value that does not convert is read as 0.
    if (position < 0)
        return 0;
    try {
        return Vb::CLng(basServer::NzVariant(m_row->valueAt(position)));
    } catch (const KvError&) {
        return 0;
    }
}

qint32 Nutrient::ID() const
{
    return m_row ? storedNumber(m_at.id) : m_id;
}

// Ignored unless the nutrient is new, so that a stored row keeps its id. Save and takeRowId set
// m_isNew for a moment to get past this check.
void Nutrient::setID(qint32 id)
{
    if (!m_isNew)
        return;
    if (m_row)
        writeAt(m_at.id, id);
    else
        m_id = id;
}

qint32 Nutrient::NutrientID() const
{
    return m_row ? storedNumber(m_at.nutrient) : m_nutrientId;
}

// In a definition row the nutrient position is the id position, so this writes the row's id there,
// without the check for a new nutrient that setID makes.
void Nutrient::setNutrientID(qint32 nutrientId)
{
    if (m_row)
        writeAt(m_at.nutrient, nutrientId);
    else
        m_nutrientId = nutrientId;
}

// A definition gives its own name. A value in another table looks its name up in the application's
// nutrients by a text key, so nutrient 7 is asked for as "O7"; without an application or a match
// the name is empty.
QString Nutrient::Name() const
{
    if (m_tableName.compare(kDefinitionTable, Qt::CaseInsensitive) == 0) {
        if (!m_row)
            return m_name;
        return m_at.name >= 0 ? basServer::NzString(m_row->valueAt(m_at.name)) : QString();
    }
    if (!m_application)
        return QString();
    try {
        Results* definitions = m_application->Nutrients();
        const KvADO::Fields* row =
            definitions ? definitions->Item(QStringLiteral("O") + QString::number(NutrientID()))
                        : nullptr;
        return row ? textOf(row, QStringLiteral("Name")) : QString();
    } catch (const std::exception&) {
        return QString();
    }
}

void Nutrient::setName(const QString& name)
{
    // Without a name column the text goes to m_name, which Name() gives back only for a definition
    // that has no row.
    if (m_row && m_at.name >= 0)
        writeAt(m_at.name, name);
    else
        m_name = name;
}

double Nutrient::Value() const
{
    if (!m_row || m_at.value < 0)
        return m_value;
    try {
        return basServer::NzDouble(m_row->valueAt(m_at.value));
    } catch (const KvError&) {
        return 0;
    }
}

void Nutrient::setValue(double value)
{
    if (m_row && m_at.value >= 0)
        writeAt(m_at.value, value);
    else
        m_value = value;
    // A value of 0 marks the nutrient for deletion and another value takes the mark off again. The
    // set's Save deletes marked nutrients before it writes the rest.
    m_toDelete = value == 0;
    // Told last, so that a listener to the set's change already reads the new value and mark.
    tellParent();
}

double Nutrient::ValueFormatted() const
{
    const double value = Value();
    // Written as a negated comparison so that a value that is not a number also gives 0.
    if (!(value > 0) || m_decimalPlaces < 0 || m_decimalPlaces > 5)
        return 0;
    return roundHalfAwayFromZero(value, m_decimalPlaces);
}

double Nutrient::GetValueFromPercent(const QVariant& Percent)
{
    try {
        const QString text = Vb::isNull(Percent) ? QString() : Vb::CStr(Percent);
        if (text.contains(QLatin1Char('%'))) {
            bool numeric = false;
            const double number =
                QString(text).remove(QLatin1Char('%')).trimmed().toDouble(&numeric);
            if (!numeric)
                return 0;
            return m_intakeM > 0 ? number * m_intakeM / 100 : number;
        }
        bool numeric = false;
        const double number = text.trimmed().toDouble(&numeric);
        return numeric ? number : 0;
    } catch (const KvError& error) {
        WriteTrace(-1, QStringLiteral("Nutrient.GetValueFromPercent()"), error.number(),
                   error.description());
        return 0;
    }
}

void Nutrient::setIntake(double value)
{
    m_intake = value;
    tellParent();
}

double Nutrient::IntakePercentage() const
{
    return m_intake == 0 ? 0 : Value() * 100 / m_intake;
}

Nutrients* Nutrient::Parent() const
{
    return m_parent;
}

void Nutrient::SetParent(Nutrients* parent)
{
    // Held weakly and without ownership: the pointer becomes null when the set is destroyed, and
    // tellParent then does nothing.
    m_parent = parent;
}

void Nutrient::setOrigin(const QString& origin)
{
    if (m_isNew)
        m_origin = origin;
}

qint32 Nutrient::OwnerID() const
{
    try {
        const QVariant* id = m_row ? storedValueOf(m_row.get(), m_foreignKey) : nullptr;
        return id ? Vb::CLng(basServer::NzVariant(*id)) : 0;
    } catch (const KvError&) {
        return 0;
    }
}

// The owner's id is kept in the row only. The foreign key and a row with that column must be in
// place first, or the id is dropped.
void Nutrient::setOwnerID(qint32 ownerId)
{
    if (!m_foreignKey.isEmpty())
        writeColumn(m_foreignKey, ownerId);
}

void Nutrient::tellParent()
{
    if (m_parent)
        m_parent->EventRaise(QStringLiteral("Changed"));
}

// Takes ownership of the row. rowTable names the table its id belongs to, and setTableName files
// the id under that name when the nutrient is bound elsewhere.
void Nutrient::setFields(KvADO::Fields* row, const QString& rowTable)
{
    resetRow(row);
    m_rowTable = rowTable;
}

void Nutrient::setTableName(const QString& tableName)
{
    // Binding to the same table again must keep the row, since the set rebinds all its nutrients
    // whenever its table name or foreign key is set.
    if (tableName == m_tableName)
        return;
    m_tableName = tableName;
    // An empty name only unbinds: the row and m_rowTable stay, so the values and the row id can
    // still be carried to the next table.
    if (tableName.isEmpty())
        return;
    // What the nutrient holds moves into the new row; its id only when the row was of that
    // table before (or came with a copy while the nutrient had no row).
    const qint32 nutrientId = NutrientID();
    // Read before setFields, which destroys the row these values may live in.
    const double value = Value();
    qint32 id = m_row ? 0 : m_id;
    if (m_row && ID() > 0)
        m_storedIds.insert(m_rowTable.toLower(), ID());
    // A row with id 7 in "recipes_nutrients" gets id 0 when it is first bound to
    // "mealplans_nutrients", and 7 again when it is bound back. A table not met before gives 0.
    if (m_row)
        id = m_storedIds.value(tableName.toLower());
    KvADO::Database* database = databaseOf(m_application);
    setFields(database ? database->GetStructure(tableName) : nullptr, tableName);
    if (!m_row) {
        m_id = id;
        m_nutrientId = nutrientId;
        m_value = value;
        return;
    }
    // Written by position and not through setID, which would ignore the id on a nutrient that is
    // no longer new.
    if (id > 0)
        writeAt(m_at.id, id);
    setNutrientID(nutrientId);
    if (m_at.value >= 0)
        writeAt(m_at.value, value);
    else
        m_value = value;
    // The row now holds both ids, so the members are cleared and leave no second, outdated copy.
    m_id = 0;
    m_nutrientId = 0;
}

bool Nutrient::Load(qint32 id)
{
    KvADO::Database* database = databaseOf(m_application);
    try {
        if (!database)
            throw KvError(91, QStringLiteral("TW3Lib"),
                          QStringLiteral("Object variable or With block variable not set"));
        // A definition starts with this table name, so setTableName returns early for it and makes
        // no row; the row to load into is made here.
        if (m_tableName.compare(kDefinitionTable, Qt::CaseInsensitive) == 0 && !m_row)
            resetRow(database->GetStructure(kDefinitionTable));
        if (!m_row || !database->LoadObject(m_tableName, id, m_row.get(), false))
            return false;
        // The definition is found by the nutrient id, which is known only once the row is filled.
        // As it is taken here, rowRead gets none.
        readDefinition();
        rowRead(nullptr);
        return true;
    } catch (const KvError& error) {
        WriteTrace(-1, QStringLiteral("Nutrient.Load()"), error.number(), error.description());
        return false;
    }
}

// Fills the row from one already read, so that many nutrients load without a statement for each.
// The definitions are only looked at and stay the caller's.
bool Nutrient::LoadFrom(const KvADO::Fields& stored,
                        const QHash<qint32, const KvADO::Fields*>& definitions)
{
    KvADO::Database* database = databaseOf(m_application);
    try {
        if (!database || !m_row)
            throw KvError(91, QStringLiteral("TW3Lib"),
                          QStringLiteral("Object variable or With block variable not set"));
        // The values LoadObject gives: every column of the row, Null made neutral.
        const KvADO::Connection::TableInfo& table = database->Connection()->tableInfo(m_tableName);
        for (int position = 0; position < m_row->Count(); ++position) {
            // A row made from the table's structure holds its columns in the table's order.
            const QString& key = m_row->keyAt(position);
            const bool inOrder = position < table.keys.size() && table.keys.at(position) == key;
            const int column = inOrder ? position : int(table.keys.indexOf(key));
            const int read = stored.positionOfKey(m_row->keyAt(position), position);
            // A column missing from the table or from the stored row ends the load with false. The
            // columns before it are filled by then, but rowRead has not run.
            if (column < 0 || read < 0)
                return false;
            const QVariant& value = stored.valueAt(read);
            m_row->setValueAt(position, Vb::isNull(value) ? KvADO::ColumnType::neutralValue(
                                                                table.kinds.at(column))
                                                          : value);
        }
        // An id that is not in the hash gives nullptr, and the facts of the definition then stay
        // as they were.
        rowRead(definitions.value(NutrientID()));
        return true;
    } catch (const std::exception& error) {
        WriteTrace(-1, QStringLiteral("Nutrient.Load()"), 5, QString::fromUtf8(error.what()));
        return false;
    }
}

void Nutrient::rowRead(const KvADO::Fields* definition)
{
    m_rowTable = m_tableName;
    // A row read from its own table is that table's row: its save updates it.
    setOrigin(originLetter(m_tableName));
    if (definition)
        takeDefinition(*definition);
    // The value as stored is the value to compare with: a row just read is unchanged.
    m_baseValue = Value();
    m_toDelete = false;
}

// Needs a row, so a nutrient not bound to a table fails here. The origin and the table first
// settle whether the row keeps its id; then the row is deleted for a value of 0 or written
// otherwise.
bool Nutrient::Save()
{
    try {
        KvADO::Database* db = database();
        if (!m_row)
            throw KvError(91, QStringLiteral("TW3Lib"),
                          QStringLiteral("Object variable or With block variable not set"));
        writeColumn(QStringLiteral("value_per"), IntakePercentage());
        // Opens setID and setOrigin, which ignore calls on a nutrient that is not new. The flag is
        // closed again below and in the error path.
        m_isNew = true;
        const QString letter = originLetter(m_tableName);
        // A row copied from "ingredients_nutrients" has origin "I". Saved into
        // "recipes_nutrients", whose letter is "R", it loses its id, which belongs to another
        // table, and is inserted. The next save finds "R" on both sides and keeps the id.
        if (!letter.isEmpty() && m_origin != letter) {
            setID(0);
            setOrigin(letter);
        }
        if (isRewrittenWhole(m_tableName))
            setID(0);
        m_isNew = false;
        // A value of 0 is not stored. If the row has no id, whether it was never stored or was
        // cleared just above, Delete succeeds without touching the database.
        if (Value() == 0)
            return Delete();
        if (!db->Save(m_tableName, m_row.get(), false))
            return false;
        // The row now holds the value: it is the value to compare with, as after a load.
        m_baseValue = Value();
        return true;
    } catch (const KvError& error) {
        m_isNew = false;
        WriteTrace(-1, QStringLiteral("Nutrient.Save()"), error.number(), error.description());
        return false;
    }
}

// Without an id nothing is stored, which counts as success. The id is cleared by position
// afterwards, because setID would ignore it once the nutrient is no longer new.
bool Nutrient::Delete()
{
    const qint32 id = ID();
    if (id <= 0)
        return true;
    try {
        if (!database()->Delete(m_tableName, id, false))
            return false;
        // The row is gone: a later save stores the value anew.
        writeAt(m_at.id, 0);
        return true;
    } catch (const KvError& error) {
        WriteTrace(-1, QStringLiteral("Nutrient.Delete()"), error.number(), error.description());
        return false;
    }
}

// The caller owns the result, or gets nullptr after a traced error. Until the release at the end
// the copy is held by a unique_ptr, so an exception frees it.
Nutrient* Nutrient::Clone(const QString& tableName, const QString& foreignKey) const
{
    try {
        auto clone = std::make_unique<Nutrient>();
        clone->Init(m_application);
        clone->m_foreignKey = foreignKey;
        if (m_row) {
            // Set directly and not through setTableName, which would put an empty row in place of
            // the one copied on the next line.
            clone->m_tableName = tableName;
            clone->setFields(m_row->Clone(true), m_rowTable);
        } else {
            // A value read from a view (a USDA food's) has no row: the copy holds the value
            // itself until it is bound to a table below.
            clone->m_tableName.clear();
            clone->m_id = m_id;
        }
        // The copy's lets ask the source's set to announce the change.
        clone->SetParent(m_parent);
        clone->setNutrientID(NutrientID());
        // The name is the definition's wherever the copy does not keep one of its own.
        if (clone->keepsName() || (!m_row && isDefinitionTable(tableName)))
            clone->setName(Name());
        clone->setValue(Value());
        clone->m_nutrientNo = m_nutrientNo;
        clone->m_unit = m_unit;
        clone->m_decimalPlaces = m_decimalPlaces;
        clone->setIntake(m_intake);
        clone->m_intakeM = m_intakeM;
        clone->m_intakeF = m_intakeF;
        clone->m_factor = m_factor;
        clone->m_coefficient = m_coefficient;
        clone->m_order = m_order;
        clone->m_level = m_level;
        clone->m_isDefault = m_isDefault;
        // Comes after setValue, which derives the mark from the value alone: a source that was
        // marked while its value is not 0 keeps its mark in the copy.
        clone->m_toDelete = m_toDelete;
        clone->SetParent(nullptr);
        // Bound only now, so that the id, nutrient id and value set above move into the new
        // table's row.
        if (!m_row)
            clone->setTableName(tableName);
        return clone.release();
    } catch (const KvError& error) {
        WriteTrace(-1, QStringLiteral("Nutrient.Clone()"), error.number(), error.description());
        return nullptr;
    }
}

// Needs the nutrient id to be set. Without a database it returns quietly, so a nutrient can be
// made before there is a session.
void Nutrient::readDefinition()
{
    KvADO::Database* database = databaseOf(m_application);
    if (!database)
        return;
    OpenRows definition(database, database->OpenRecordset(
                                      QStringLiteral("SELECT * FROM search_nutrients WHERE id = ?"),
                                      QVariantList{NutrientID()}, false, 1, 1));
    if (definition && definition->State() != 0 && definition->RecordCount() > 0)
        takeDefinition(*definition->Fields());
}

// Overwrites all the facts of the definition: a column missing from the row gives 0, empty text or
// false and does not keep the former value.
void Nutrient::takeDefinition(const KvADO::Fields& definition)
{
    const KvADO::Fields* row = &definition;
    m_nutrientNo = textOf(row, QStringLiteral("Nutr_No"));
    m_unit = textOf(row, QStringLiteral("Unit"));
    m_decimalPlaces = static_cast<qint16>(numberOf(row, QStringLiteral("Decimal")));
    m_intakeM = numberOf(row, QStringLiteral("Intake_M"));
    // Assigned directly and not through setIntake, so taking a definition does not raise a change
    // in the set.
    m_intake = m_intakeM;
    m_intakeF = numberOf(row, QStringLiteral("Intake_F"));
    m_factor = static_cast<qint32>(numberOf(row, QStringLiteral("Factor")));
    m_coefficient = static_cast<qint32>(numberOf(row, QStringLiteral("Coefficient")));
    m_order = static_cast<qint16>(numberOf(row, QStringLiteral("Order")));
    m_level = static_cast<qint16>(numberOf(row, QStringLiteral("Level")));
    const QVariant* isDefault = storedValueOf(row, QStringLiteral("Default_yn"));
    m_isDefault = isDefault && basServer::NzBoolean(*isDefault);
}

} // namespace TW3Lib

#pragma pop_macro("EOF")
