#include "Nutrient.h"

#include "Application.h"
#include "Database.h"
#include "Field.h"
#include "Fields.h"
#include "KvError.h"
#include "Namespace.h"
#include "Nutrients.h"
#include "Recordset.h"
#include "Variant.h"
#include "basServer.h"
#include "twEnums.h"

#include <cmath>

#pragma push_macro("EOF")
#undef EOF

namespace TW3Lib {

using basServer::WriteTrace;

namespace {

const QString kDefinitionTable = QStringLiteral("nutrients");

KvADO::Database* databaseOf(Application* application)
{
    Namespace* session = application ? application->Session() : nullptr;
    return session ? session->Database() : nullptr;
}

// Rounds on the value's 15-digit decimal form, so 12.345 goes to 12.35 as the formatted
// text would, not to 12.34 as its binary neighbour would.
double roundHalfAwayFromZero(double value, int places)
{
    const double scale = std::pow(10.0, places);
    const double scaled = QString::number(value * scale, 'g', 15).toDouble();
    return std::round(scaled) / scale;
}

double numberOf(const KvADO::Fields* row, const QString& column)
{
    const KvADO::Field* field = row->find(column);
    return field ? basServer::NzDouble(field->Value()) : 0.0;
}

QString textOf(const KvADO::Fields* row, const QString& column)
{
    const KvADO::Field* field = row->find(column);
    return field ? basServer::NzString(field->Value()) : QString();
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

bool Nutrient::hasColumn(const QString& name) const
{
    return m_row && m_row->find(name);
}

qint32 Nutrient::ID() const
{
    if (!m_row)
        return m_id;
    try {
        return hasColumn(QStringLiteral("id"))
                   ? Vb::CLng(basServer::NzVariant(m_row->find(QStringLiteral("id"))->Value()))
                   : 0;
    } catch (const KvError&) {
        return 0;
    }
}

qint32 Nutrient::NutrientID() const
{
    if (!m_row)
        return m_nutrientId;
    const QString column = hasColumn(QStringLiteral("nutrient_id")) ? QStringLiteral("nutrient_id")
                                                                    : QStringLiteral("id");
    try {
        return hasColumn(column) ? Vb::CLng(basServer::NzVariant(m_row->find(column)->Value())) : 0;
    } catch (const KvError&) {
        return 0;
    }
}

void Nutrient::setNutrientID(qint32 nutrientId)
{
    if (!m_row) {
        m_nutrientId = nutrientId;
        return;
    }
    const QString column = hasColumn(QStringLiteral("nutrient_id")) ? QStringLiteral("nutrient_id")
                                                                    : QStringLiteral("id");
    if (hasColumn(column))
        m_row->find(column)->setValue(nutrientId);
}

QString Nutrient::Name() const
{
    if (m_row && m_tableName.compare(kDefinitionTable, Qt::CaseInsensitive) == 0)
        return textOf(m_row.get(), QStringLiteral("name"));
    return m_name;
}

void Nutrient::setName(const QString& name)
{
    if (hasColumn(QStringLiteral("name")))
        m_row->find(QStringLiteral("name"))->setValue(name);
    else
        m_name = name;
}

double Nutrient::Value() const
{
    if (!m_row)
        return m_value;
    try {
        return numberOf(m_row.get(), QStringLiteral("value"));
    } catch (const KvError&) {
        return 0;
    }
}

void Nutrient::setValue(double value)
{
    if (hasColumn(QStringLiteral("value")))
        m_row->find(QStringLiteral("value"))->setValue(value);
    else if (!m_row)
        m_value = value;
    m_toDelete = value == 0;
    tellParent();
}

double Nutrient::ValueFormatted() const
{
    const double value = Value();
    if (!(value > 0) || m_decimalPlaces < 0 || m_decimalPlaces > 5)
        return 0;
    return roundHalfAwayFromZero(value, m_decimalPlaces);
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
    m_parent = parent;
}

void Nutrient::tellParent()
{
    if (m_parent)
        m_parent->EventRaise(QStringLiteral("Changed"));
}

void Nutrient::setTableName(const QString& tableName)
{
    if (tableName == m_tableName)
        return;
    m_tableName = tableName;
    if (tableName.isEmpty())
        return;
    if (KvADO::Database* database = databaseOf(m_application))
        m_row.reset(database->GetStructure(tableName));
}

bool Nutrient::Load(qint32 id)
{
    KvADO::Database* database = databaseOf(m_application);
    try {
        if (!database)
            throw KvError(91, QStringLiteral("TW3Lib"),
                          QStringLiteral("Object variable or With block variable not set"));
        if (m_tableName.compare(kDefinitionTable, Qt::CaseInsensitive) == 0 && !m_row)
            m_row.reset(database->GetStructure(kDefinitionTable));
        if (!m_row || !database->LoadObject(m_tableName, id, m_row.get(), false))
            return false;
        readDefinition();
        return true;
    } catch (const KvError& error) {
        WriteTrace(-1, QStringLiteral("Nutrient.Load()"), error.number(), error.description());
        return false;
    }
}

void Nutrient::readDefinition()
{
    KvADO::Database* database = databaseOf(m_application);
    KvADO::Recordset* definition =
        database->OpenRecordset(QStringLiteral("SELECT * FROM search_nutrients WHERE id = ") +
                                    QString::number(NutrientID()),
                                1, 1);
    if (!definition)
        return;
    try {
        if (definition->State() != 0 && definition->RecordCount() > 0) {
            const KvADO::Fields* row = definition->Fields();
            m_nutrientNo = textOf(row, QStringLiteral("Nutr_No"));
            m_unit = textOf(row, QStringLiteral("Unit"));
            m_decimalPlaces = static_cast<qint16>(numberOf(row, QStringLiteral("Decimal")));
            m_intakeM = numberOf(row, QStringLiteral("Intake_M"));
            m_intake = m_intakeM;
            m_intakeF = numberOf(row, QStringLiteral("Intake_F"));
            m_factor = static_cast<qint32>(numberOf(row, QStringLiteral("Factor")));
            m_coefficient = static_cast<qint32>(numberOf(row, QStringLiteral("Coefficient")));
            m_order = static_cast<qint16>(numberOf(row, QStringLiteral("Order")));
            m_level = static_cast<qint16>(numberOf(row, QStringLiteral("Level")));
            const KvADO::Field* isDefault = row->find(QStringLiteral("Default_yn"));
            m_isDefault = isDefault && basServer::NzBoolean(isDefault->Value());
        }
    } catch (...) {
        database->CloseRecordset(definition);
        throw;
    }
    database->CloseRecordset(definition);
}

} // namespace TW3Lib

#pragma pop_macro("EOF")
