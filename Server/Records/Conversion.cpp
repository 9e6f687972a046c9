#include "Conversion.h"

#include "Application.h"
#include "Database.h"
#include "Field.h"
#include "Fields.h"
#include "ItemFactory.h"
#include "Namespace.h"
#include "Options.h"
#include "Recordset.h"
#include "Variant.h"
#include "basServer.h"

#include <QPointer>
#include <memory>

TW3LIB_ITEM_KIND(TW3Lib::twItemType::Conversion, TW3Lib::Conversion);

namespace TW3Lib {

namespace {

enum MeasureSystem { Custom = 0, Metric = 1, Imperial = 2, US = 3 };

// The conversion factors, read once per opening and shared by every unit of the library.
struct SharedFactors
{
    std::unique_ptr<KvADO::Recordset> rows;
    QPointer<KvADO::Database> database;
};

SharedFactors& factors()
{
    static SharedFactors shared;
    return shared;
}

KvADO::Recordset* openFactors(KvADO::Database* database)
{
    SharedFactors& shared = factors();
    // Factors read from another database (a session opened since) do not apply.
    if (shared.rows && (shared.database != database || shared.rows->State() != 1))
        shared.rows.reset();
    if (!shared.rows) {
        shared.rows.reset(database->OpenRecordset(
            QStringLiteral("SELECT DISTINCT from_id, to_id, factor, inverse FROM "
                           "search_units_conversions"),
            1, 1));
        shared.database = database;
    }
    return shared.rows.get();
}

} // namespace

Conversion::Conversion(QObject* parent) : ReferenceRecord(parent) {}

void Conversion::ReleaseFactors()
{
    factors().rows.reset();
}

QString Conversion::Abbr() const
{
    return textValue(QStringLiteral("abbr"));
}

void Conversion::setAbbr(const QString& abbr)
{
    writeProperty(QStringLiteral("abbr"), abbr, QStringLiteral("Abbr"));
}

QString Conversion::Plural() const
{
    return textValue(QStringLiteral("plural"));
}

void Conversion::setPlural(const QString& plural)
{
    writeProperty(QStringLiteral("plural"), plural, QStringLiteral("Plural"));
}

qint32 Conversion::MeasureSystemType() const
{
    return longValue(QStringLiteral("type"));
}

void Conversion::setMeasureSystemType(qint32 type)
{
    writeProperty(QStringLiteral("type"), type, QStringLiteral("MeasureSystemType"));
}

qint32 Conversion::MeasureType() const
{
    return longValue(QStringLiteral("measure"));
}

void Conversion::setMeasureType(qint32 type)
{
    writeProperty(QStringLiteral("measure"), type, QStringLiteral("MeasureType"));
}

bool Conversion::IsConvertable() const
{
    return flagValue(QStringLiteral("convert_yn"));
}

void Conversion::setIsConvertable(bool convertable)
{
    writeProperty(QStringLiteral("convert_yn"), convertable, QStringLiteral("IsConvertable"));
}

bool Conversion::IsFluid() const
{
    return flagValue(QStringLiteral("fluid_yn"));
}

void Conversion::setIsFluid(bool fluid)
{
    writeProperty(QStringLiteral("fluid_yn"), fluid, QStringLiteral("IsFluid"));
}

bool Conversion::IsAbstract() const
{
    return flagValue(QStringLiteral("abstract_yn"));
}

void Conversion::setIsAbstract(bool abstract)
{
    writeProperty(QStringLiteral("abstract_yn"), abstract, QStringLiteral("IsAbstract"));
}

qint32 Conversion::MetricUnitID() const
{
    return longValue(QStringLiteral("metric_id"));
}

qint32 Conversion::ImperialUnitID() const
{
    return longValue(QStringLiteral("imperial_id"));
}

qint32 Conversion::USUnitID() const
{
    return longValue(QStringLiteral("us_id"));
}

quint8 Conversion::Decimals() const
{
    return static_cast<quint8>(longValue(QStringLiteral("decimal")));
}

bool Conversion::validate()
{
    const struct
    {
        const char* column;
        qint32 code;
    } rules[] = {{"name", twErrUnitNoName},
                 {"abbr", twErrUnitNoAbbreviation},
                 {"plural", twErrUnitNoPlural},
                 {"type", twErrUnitNoSystem},
                 {"measure", twErrUnitNoMeasure}};
    for (const auto& rule : rules) {
        QVariant stored = value(QString::fromLatin1(rule.column));
        // The two kinds are numbers: a unit that never had one set reads 0.
        if (rule.code <= twErrUnitNoSystem && Vb::isEmpty(stored))
            stored = 0;
        if (!basServer::ValidateField(basServer::valNotBlank, stored, rule.code, m_status))
            return false;
    }
    return true;
}

QList<UsageCheck> Conversion::usageChecks() const
{
    return {{QStringLiteral("recipes_items"), QStringLiteral("unit_id")}};
}

double Conversion::GetFactor(qint32 FromUnit, qint32 ToUnit, bool Inverse)
{
    if (FromUnit == ToUnit)
        return 1;
    try {
        KvADO::Recordset* rows = openFactors(database());
        if (!rows || rows->State() != 1)
            return 1;
        rows->setFilter(QStringLiteral("from_id = ") + QString::number(FromUnit) +
                        QStringLiteral(" AND to_id = ") + QString::number(ToUnit));
        if (rows->RecordCount() <= 0)
            return 1;
        rows->MoveFirst();
        const QVariant factor =
            rows->Fields()
                ->Item(Inverse ? QStringLiteral("inverse") : QStringLiteral("factor"))
                ->Value();
        return QString::number(Vb::CDbl(factor), 'f', 10).toDouble();
    } catch (const std::exception& error) {
        traceError(QStringLiteral("GetFactor"), error);
        return 1;
    }
}

void Conversion::ConvertToDefault(QVariant& Quantity, qint32& UnitID, bool Force)
{
    try {
        TW3Lib::Options* options = m_application->Options();
        const qint32 system = options->MeasureSystem();
        const qint32 own = MeasureSystemType();
        if (((own == system || own == Custom) && !Force) || !IsConvertable()) {
            Quantity = m_application->ConvertToDecimal(Quantity, 2);
            return;
        }
        qint32 target = 0;
        switch (system) {
        case Metric:
            target = MetricUnitID();
            break;
        case Imperial:
            target = ImperialUnitID();
            break;
        case US:
            target = USUnitID();
            break;
        default:
            return;
        }
        const double converted =
            basServer::ParseQuantity(Quantity, 2) * GetFactor(ID(), target, false);
        Quantity = basServer::FormatQuantity(converted, 2, options->QuantitySystem());
        if (target > 0 && target != UnitID)
            UnitID = target;
    } catch (const std::exception& error) {
        traceError(QStringLiteral("ConvertToDefault"), error);
    }
}

} // namespace TW3Lib
