#include "Fields.h"

#include "KvError.h"
#include "Variant.h"

namespace KvADO {

namespace {

const QString kFieldsSource = QStringLiteral("Fields");

} // namespace

Fields::Fields(QObject* parent) : QObject(parent) {}

Field* Fields::Add(const QString& Name, const QVariant& Value)
{
    const QString key = Name.toCaseFolded();
    if (m_positions.contains(key))
        throw KvError::duplicateKey(kFieldsSource);
    auto* field = new Field(Name, key, Value, this);
    m_positions.insert(key, m_fields.size());
    m_fields.append(field);
    return field;
}

Field* Fields::addFolded(const QString& name, const QString& key)
{
    if (m_positions.contains(key))
        throw KvError::duplicateKey(kFieldsSource);
    auto* field = new Field(name, key, Vb::empty(), this);
    m_positions.insert(key, m_fields.size());
    m_fields.append(field);
    return field;
}

Field* Fields::Add(const QString& Name)
{
    return Add(Name, Vb::empty());
}

int Fields::positionOf(const QVariant& vntIndexKey) const
{
    if (vntIndexKey.typeId() == QMetaType::QString) {
        const auto found = m_positions.constFind(vntIndexKey.toString().toCaseFolded());
        if (found == m_positions.constEnd())
            throw KvError::invalidProcedureCall(kFieldsSource);
        return found.value();
    }
    if (Vb::isEmpty(vntIndexKey))
        throw KvError::subscriptOutOfRange(kFieldsSource);
    const qint32 position = Vb::CLng(vntIndexKey);
    if (position < 1 || position > m_fields.size())
        throw KvError::subscriptOutOfRange(kFieldsSource);
    return position - 1;
}

Field* Fields::Item(const QVariant& vntIndexKey) const
{
    return m_fields.at(positionOf(vntIndexKey));
}

Field* Fields::Item(const QString& name) const
{
    Field* field = find(name);
    if (!field)
        throw KvError::invalidProcedureCall(kFieldsSource);
    return field;
}

Field* Fields::Item(int position) const
{
    if (position < 1 || position > m_fields.size())
        throw KvError::subscriptOutOfRange(kFieldsSource);
    return m_fields.at(position - 1);
}

Field* Fields::find(const QString& name) const
{
    return findKey(name.toCaseFolded());
}

Field* Fields::findKey(const QString& key) const
{
    const auto found = m_positions.constFind(key);
    return found == m_positions.constEnd() ? nullptr : m_fields.at(found.value());
}

Field* Fields::findKey(const QString& key, int position) const
{
    if (position >= 0 && position < m_fields.size()) {
        Field* field = m_fields.at(position);
        const QString& held = field->m_key;
        // Keys are unique, so the field there is the one when its key is the same.
        if (held.size() == key.size() &&
            (held.constData() == key.constData() || QStringView(held) == QStringView(key)))
            return field;
    }
    return findKey(key);
}

void Fields::Remove(const QVariant& vntIndexKey)
{
    const int position = positionOf(vntIndexKey);
    Field* field = m_fields.takeAt(position);
    m_positions.remove(field->key());
    for (auto it = m_positions.begin(); it != m_positions.end(); ++it) {
        if (it.value() > position)
            --it.value();
    }
    delete field;
}

QVariantList Fields::NewEnum() const
{
    QVariantList items;
    items.reserve(m_fields.size());
    for (Field* field : m_fields)
        items.append(QVariant::fromValue(field));
    return items;
}

void Fields::Clear()
{
    for (Field* field : m_fields)
        field->m_value = QVariant();
}

Fields* Fields::Clone(bool WithValues) const
{
    auto* copy = new Fields();
    // The names and their lookup table are shared with this row, not worked out again.
    copy->m_positions = m_positions;
    copy->m_fields.reserve(m_fields.size());
    for (const Field* field : m_fields) {
        // Exactly "id": a field named ID in capitals is copied like any other.
        const QVariant value = field->Name() == QLatin1String("id")
                                   ? QVariant::fromValue(static_cast<qint16>(0))
                                   : (WithValues ? field->Value() : Vb::empty());
        copy->m_fields.append(new Field(field->m_name, field->m_key, value, copy));
    }
    return copy;
}

QString Fields::GetAsString(const QVariant& Except) const
{
    if (!Except.canConvert<QVariantList>() || Except.typeId() == QMetaType::QString)
        throw KvError::typeMismatch(kFieldsSource);
    const QVariantList except = Except.toList();
    if (except.isEmpty())
        throw KvError::subscriptOutOfRange(kFieldsSource);
    QStringList names;
    for (const QVariant& value : except)
        names.append(Vb::isNull(value) ? QString() : Vb::CStr(value));
    QString text;
    for (const Field* field : m_fields) {
        if (!names.contains(field->Name()))
            text += field->Name() + QStringLiteral(", ");
    }
    if (text.isEmpty())
        throw KvError::invalidProcedureCall(kFieldsSource);
    text.chop(2);
    return text;
}

QString Fields::GetXML(const QString& NodeName) const
{
    QString text = QLatin1Char('<') + NodeName;
    for (const Field* field : m_fields) {
        if (field->Name().isEmpty())
            continue;
        if (Vb::isNull(field->Value()))
            throw KvError::invalidUseOfNull(kFieldsSource);
        QString value = Vb::CStr(field->Value());
        value.replace(QLatin1Char('"'), QLatin1Char('?'));
        text += QLatin1Char(' ') + field->Name() + QStringLiteral("=\"") + value + QLatin1Char('"');
    }
    return text + QStringLiteral("/>");
}

void Fields::setValueQuietly(int position, const QVariant& value)
{
    m_fields.at(position)->m_value = value;
}

void Fields::setType(int position, int type)
{
    m_fields.at(position)->m_type = type;
}

void Fields::fieldWritten(Field* field)
{
    if (m_observer)
        m_observer(static_cast<int>(m_fields.indexOf(field)), field->m_value);
}

} // namespace KvADO
