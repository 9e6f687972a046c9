/*
 * Keeps saved searches as rows of "queries" and turns a statement's bound values into JSON text
 * and back. Each value becomes an object with a type tag, so a number, a date or bytes come back
 * as that kind and not as plain text. Parameters and setParameters convert on each call, so the
 * row itself holds just the text. Load, Save, SaveAs and Delete leave their result in m_status and
 * return it.
 */
#include "Query.h"

#include "Database.h"
#include "Fields.h"
#include "ItemFactory.h"
#include "Variant.h"

#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTime>
#include <limits>

TW3LIB_ITEM_KIND_LOADED_ALWAYS(TW3Lib::twItemType::Query, TW3Lib::Query);

namespace TW3Lib {

namespace {

const QString kTable = QStringLiteral("queries");
// These keys are part of what stored rows contain: after a change, entries written earlier would
// lose their tag and decode as text.
const QString kType = QStringLiteral("type");
const QString kValue = QStringLiteral("value");
// The three formats serve both writing and reading, so a change would make dates and times already
// stored unreadable.
const QString kDateFormat = QStringLiteral("yyyy-MM-dd");
const QString kTimeFormat = QStringLiteral("HH:mm:ss.zzz");
const QString kDateTimeFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz");

QJsonObject typedValue(const char* type, const QJsonValue& value = QJsonValue())
{
    QJsonObject entry{{kType, QLatin1String(type)}};
    // Without a value the entry is the tag alone, as for "empty" and "null".
    if (!value.isNull())
        entry.insert(kValue, value);
    return entry;
}

QJsonObject encodeValue(const QVariant& value)
{
    // Empty and Null get separate tags because decodeValue gives back a different value for each.
    if (Vb::isEmpty(value))
        return typedValue("empty");
    if (Vb::isNull(value))
        return typedValue("null");
    switch (Vb::numberType(value)) {
    case Vb::NumberType::Whole:
        return typedValue("long", value.toLongLong());
    case Vb::NumberType::Fractional:
        return typedValue("double", value.toDouble());
    case Vb::NumberType::None:
        break;
    }
    switch (value.typeId()) {
    case QMetaType::Bool:
        return typedValue("boolean", value.toBool());
    case QMetaType::QDate:
        return typedValue("date", value.toDate().toString(kDateFormat));
    case QMetaType::QTime:
        return typedValue("time", value.toTime().toString(kTimeFormat));
    case QMetaType::QDateTime:
        // Kept to the millisecond, with no zone or offset in the text.
        return typedValue("datetime", value.toDateTime().toString(kDateTimeFormat));
    case QMetaType::QByteArray:
        // JSON has no byte type, so the bytes travel as Base64: 01 02 is stored as "AQI=".
        return typedValue("binary", QString::fromLatin1(value.toByteArray().toBase64()));
    default:
        return typedValue("text", Vb::CStr(value));
    }
}

QVariant decodeValue(const QJsonObject& entry)
{
    const QString type = entry.value(kType).toString();
    const QJsonValue value = entry.value(kValue);
    if (type == QLatin1String("empty"))
        return Vb::empty();
    if (type == QLatin1String("null"))
        return QVariant();
    if (type == QLatin1String("boolean"))
        return value.toBool();
    if (type == QLatin1String("long")) {
        // A whole number comes back in the smallest fitting type: 5 as a 32-bit integer,
        // 3000000000 as a 64-bit one.
        const qint64 number = value.toInteger();
        if (number >= std::numeric_limits<qint32>::min() &&
            number <= std::numeric_limits<qint32>::max())
            return static_cast<qint32>(number);
        return static_cast<qlonglong>(number);
    }
    if (type == QLatin1String("double"))
        return value.toDouble();
    if (type == QLatin1String("date"))
        return QDate::fromString(value.toString(), kDateFormat);
    if (type == QLatin1String("time"))
        return QTime::fromString(value.toString(), kTimeFormat);
    if (type == QLatin1String("datetime"))
        return QDateTime::fromString(value.toString(), kDateTimeFormat);
    if (type == QLatin1String("binary"))
        return QByteArray::fromBase64(value.toString().toLatin1());
    // Also reached by an unknown or missing tag; an entry that is no object gives an empty string,
    // so the values after it keep their positions.
    return value.toString();
}

} // namespace

Query::Query(QObject* parent) : Record(parent) {}

QString Query::encodeParameters(const QVariantList& parameters)
{
    QJsonArray values;
    for (const QVariant& parameter : parameters)
        values.append(encodeValue(parameter));
    return QString::fromUtf8(QJsonDocument(values).toJson(QJsonDocument::Compact));
}

QVariantList Query::decodeParameters(const QString& stored)
{
    QVariantList parameters;
    const QJsonDocument document = QJsonDocument::fromJson(stored.toUtf8());
    // Empty or malformed text parses to a null document, which is no array either.
    if (!document.isArray())
        return parameters;
    for (const QJsonValue& entry : document.array())
        parameters.append(decodeValue(entry.toObject()));
    return parameters;
}

qint32 Query::Load(qint32 ID)
{
    m_status = loadRow(ID) ? twRecordSuccess : twRecordNotLoaded;
    return m_status;
}

qint32 Query::Save()
{
    try {
        // Taken before the write, so that the failure code tells insert from update whatever the
        // write does to the id.
        const bool inserting = ID() <= 0;
        const bool saved = database()->Save(kTable, m_row.get(), true);
        m_status = saved ? twRecordSuccess : (inserting ? twRecordNotInserted : twRecordNotUpdated);
        Q_EMIT WriteItem();
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Save"), error);
        m_status = twRecordNotInserted;
    }
    return m_status;
}

qint32 Query::SaveAs(const QString& NewName)
{
    try {
        if (ID() <= 0 || Name() == NewName)
            return m_status = twRecordNotInserted;
        // Id 0 makes Save treat the row as new: saving query 12 under another name leaves the
        // stored row 12 as it was.
        setID(0);
        setName(NewName);
        return Save();
    } catch (const std::exception& error) {
        traceError(QStringLiteral("SaveAs"), error);
        return m_status = twRecordNotInserted;
    }
}

qint32 Query::Delete()
{
    try {
        // Tested first, so a system query reports its own code before deleteCancelled is called.
        if (IsSystem())
            return m_status = twRecordIsSystem;
        if (deleteCancelled() || ID() <= 0)
            return m_status = twRecordNotDeleted;
        m_status = database()->Delete(kTable, ID(), false) ? twRecordSuccess : twRecordNotDeleted;
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Delete"), error);
        m_status = twRecordNotDeleted;
    }
    return m_status;
}

QVariantList Query::Parameters() const
{
    // Decoded afresh into a new list: changing that list alters nothing until it is passed to
    // setParameters.
    return decodeParameters(read<QString>(column("Parameters")));
}

void Query::setParameters(const QVariantList& parameters)
{
    write(column("Parameters"), encodeParameters(parameters));
}

} // namespace TW3Lib
