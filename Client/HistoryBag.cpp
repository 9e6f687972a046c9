/*
 * Turns a panel's parameters into values that can outlive the objects they pointed to, and back
 * again. valueOf() gives each one of three forms: a plain value, a stored record as kind and id,
 * or a watched object pointer. nameRecord() puts a newly saved record first, and give() rebuilds a
 * Parameters bag in the kept order.
 */
#include "HistoryBag.h"

#include "Parameters.h"

#include <ItemFactory.h>
#include <Record.h>

namespace {

bool holdsObject(const QVariant& value)
{
    // Judged by the declared type, so a null object pointer also counts as an object, not as a
    // plain value.
    return value.metaType().flags().testFlag(QMetaType::PointerToQObject);
}

} // namespace

HistoryBag::HistoryBag(const Parameters& parameters)
{
    for (const Parameter& entry : parameters)
        m_values.append(valueOf(entry.Name(), entry.Value()));
}

HistoryBag::Value HistoryBag::valueOf(const QString& name, const QVariant& value)
{
    Value kept;
    kept.name = name;
    if (!holdsObject(value)) {
        kept.plain = value;
        return kept;
    }
    kept.isObject = true;
    QObject* object = value.value<QObject*>();
    const auto* record = qobject_cast<const TW3Lib::Record*>(object);
    const int kind = TW3Lib::ItemFactory::kindOf(object);
    // A record never stored cannot be read again: it is watched as any other object.
    if (record && kind > 0 && record->ID() > 0) {
        kept.kind = kind;
        kept.id = record->ID();
    } else {
        kept.object = object;
    }
    return kept;
}

void HistoryBag::nameRecord(QObject& record)
{
    m_values.removeIf([](const Value& value) { return isRecord(value); });
    // The class name without its namespace: "TW3Lib::Record" gives "Record".
    const QString name =
        QString::fromLatin1(record.metaObject()->className()).section(QStringLiteral("::"), -1);
    m_values.prepend(valueOf(name, QVariant::fromValue(&record)));
}

std::unique_ptr<Parameters> HistoryBag::give(const RecordReader& read,
                                             std::vector<std::unique_ptr<QObject>>& records) const
{
    auto bag = std::make_unique<Parameters>();
    for (const Value& value : m_values) {
        if (!value.isObject) {
            bag->Add(value.name, value.plain);
            continue;
        }
        QObject* object = value.object.data();
        if (isRecord(value) && read) {
            // The bag gets a bare pointer, so `records` must live as long as the bag is used; a
            // record that cannot be read is given as a null object.
            object = read(value.kind, value.id);
            if (object)
                records.emplace_back(object);
        }
        bag->Add(value.name, QVariant::fromValue(object));
    }
    return bag;
}
