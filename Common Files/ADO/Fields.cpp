#include "Fields.h"

#include "KvError.h"
#include "Variant.h"

namespace KvADO {

namespace {

const QString kFieldsSource = QStringLiteral("Fields");

// FNV-1a over the name's characters with ASCII capitals taken as small letters: a folded key
// and any name of ASCII letters that folds to it hash alike.
size_t foldedHash(QStringView name)
{
    size_t hash = 14695981039346656037ULL;
    for (const QChar c : name) {
        char16_t unit = c.unicode();
        if (unit >= u'A' && unit <= u'Z')
            unit = char16_t(unit + (u'a' - u'A'));
        hash = (hash ^ unit) * 1099511628211ULL;
    }
    return hash;
}

bool isAscii(QStringView name)
{
    for (const QChar c : name) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

// Whether the ASCII `name` folds to `key`.
bool foldsTo(QStringView name, QStringView key)
{
    if (name.size() != key.size())
        return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        char16_t unit = name[i].unicode();
        if (unit >= u'A' && unit <= u'Z')
            unit = char16_t(unit + (u'a' - u'A'));
        if (unit != key[i].unicode())
            return false;
    }
    return true;
}

bool sameText(const QString& left, const QString& right)
{
    return left.size() == right.size() &&
           (left.constData() == right.constData() || QStringView(left) == QStringView(right));
}

} // namespace

template <typename Matches> int Fields::lookUp(size_t hash, Matches matches) const
{
    if (m_index.isEmpty())
        return -1;
    const auto mask = static_cast<size_t>(m_index.size() - 1);
    for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const int entry = m_index.at(static_cast<qsizetype>(slot));
        if (entry == 0)
            return -1;
        if (matches(m_fields.at(entry - 1)->m_key))
            return entry - 1;
    }
}

void Fields::insertPosition(int position)
{
    // At most half the slots in use, so that probes stay short and always end.
    if (m_index.size() < 2 * (position + 1)) {
        rebuildIndex();
        return;
    }
    const auto mask = static_cast<size_t>(m_index.size() - 1);
    size_t slot = foldedHash(m_fields.at(position)->m_key) & mask;
    while (m_index.at(static_cast<qsizetype>(slot)) != 0)
        slot = (slot + 1) & mask;
    m_index[static_cast<qsizetype>(slot)] = position + 1;
}

void Fields::rebuildIndex()
{
    qsizetype slotCount = 16;
    while (slotCount < 2 * m_fields.size())
        slotCount *= 2;
    m_index = QList<int>(slotCount, 0);
    const auto mask = static_cast<size_t>(slotCount - 1);
    for (int position = 0; position < m_fields.size(); ++position) {
        size_t slot = foldedHash(m_fields.at(position)->m_key) & mask;
        while (m_index.at(static_cast<qsizetype>(slot)) != 0)
            slot = (slot + 1) & mask;
        m_index[static_cast<qsizetype>(slot)] = position + 1;
    }
}

Fields::Fields(QObject* parent) : QObject(parent) {}

Fields::~Fields()
{
    qDeleteAll(m_fields);
}

Field* Fields::Add(const QString& Name, const QVariant& Value)
{
    const QString key = Name.toCaseFolded();
    if (findKey(key))
        throw KvError::duplicateKey(kFieldsSource);
    auto* field = new Field(Name, key, Value, this);
    m_fields.append(field);
    insertPosition(static_cast<int>(m_fields.size() - 1));
    return field;
}

Field* Fields::addFolded(const QString& name, const QString& key)
{
    if (findKey(key))
        throw KvError::duplicateKey(kFieldsSource);
    auto* field = new Field(name, key, Vb::empty(), this);
    m_fields.append(field);
    insertPosition(static_cast<int>(m_fields.size() - 1));
    return field;
}

Field* Fields::Add(const QString& Name)
{
    return Add(Name, Vb::empty());
}

int Fields::positionOf(const QVariant& vntIndexKey) const
{
    if (vntIndexKey.typeId() == QMetaType::QString) {
        const int position = positionOfName(vntIndexKey.toString());
        if (position < 0)
            throw KvError::invalidProcedureCall(kFieldsSource);
        return position;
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

int Fields::positionOfName(const QString& name) const
{
    if (!isAscii(name))
        return positionOfKey(name.toCaseFolded());
    return lookUp(foldedHash(name), [&name](const QString& key) { return foldsTo(name, key); });
}

int Fields::positionOfKey(const QString& key) const
{
    return lookUp(foldedHash(key), [&key](const QString& held) { return sameText(held, key); });
}

Field* Fields::find(const QString& name) const
{
    const int position = positionOfName(name);
    return position < 0 ? nullptr : m_fields.at(position);
}

Field* Fields::findKey(const QString& key) const
{
    const int position = positionOfKey(key);
    return position < 0 ? nullptr : m_fields.at(position);
}

Field* Fields::findKey(const QString& key, int position) const
{
    if (position >= 0 && position < m_fields.size()) {
        Field* field = m_fields.at(position);
        // Keys are unique, so the field there is the one when its key is the same.
        if (sameText(field->m_key, key))
            return field;
    }
    return findKey(key);
}

void Fields::Remove(const QVariant& vntIndexKey)
{
    const int position = positionOf(vntIndexKey);
    Field* field = m_fields.takeAt(position);
    rebuildIndex();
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
    copy->m_index = m_index;
    copy->m_fields.reserve(m_fields.size());
    const QVariant empty = Vb::empty();
    for (const Field* field : m_fields) {
        // Exactly "id": a field named ID in capitals is copied like any other.
        const bool id = field->m_name == QLatin1String("id");
        copy->m_fields.append(new Field(
            field->m_name, field->m_key,
            id ? QVariant::fromValue(static_cast<qint16>(0)) : (WithValues ? field->m_value : empty),
            copy));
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
