/*
 * Keeps one row as parallel lists: names and folded keys in a shared Names block, and beside it
 * the values and, once needed, the types and Field objects. A name is folded, hashed and looked up
 * in the block's table, which yields the 0-based position the other members work with; numbers
 * given to Item and Remove count from 1. Clones share the block until one of them adds or removes
 * a column, when ownNames gives that row its own. The lists must stay in step, so append and
 * Remove change them together.
 */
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
    // Folding ASCII letters keeps the length, so names of different length cannot match.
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
    // Copies of one string share their characters, so equal pointers with equal sizes settle the
    // matter without reading the text.
    return left.size() == right.size() &&
           (left.constData() == right.constData() || QStringView(left) == QStringView(right));
}

} // namespace

// The names of a row, shared with its clones and its table's structure.
struct Fields::Names : QSharedData
{
    QStringList names;
    QStringList keys; // the names folded
    // Positions by folded name in an open-addressed table (a position plus one per slot, 0 for
    // none). Names are short and few, and a lookup folds and hashes an ASCII name in one pass
    // without making a string.
    QList<int> index;
    int idPosition = -1; // of the field named exactly "id", which a clone resets

    // The position of the name whose key `matches` (a test of one key), or -1.
    template <typename Matches> int lookUp(size_t hash, Matches matches) const
    {
        if (index.isEmpty())
            return -1;
        // The table size is a power of two, so the mask does the work of a remainder: with 16
        // slots, a hash ending in hexadecimal 1F starts at slot 15, and the next probe wraps to
        // slot 0.
        const auto mask = static_cast<size_t>(index.size() - 1);
        for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
            const int entry = index.at(static_cast<qsizetype>(slot));
            if (entry == 0)
                return -1;
            // Different names can meet in one slot, so the key itself is compared before the entry
            // counts as found.
            if (matches(keys.at(entry - 1)))
                return entry - 1;
        }
    }

    void insertPosition(int position)
    {
        // At most half the slots in use, so that probes stay short and always end.
        if (index.size() < 2 * (position + 1)) {
            // The new key is already in the list, so the rebuild places it too. The ninth name, at
            // position 8, needs 18 slots; 16 are too few and the table grows to 32.
            rebuild();
            return;
        }
        const auto mask = static_cast<size_t>(index.size() - 1);
        size_t slot = foldedHash(keys.at(position)) & mask;
        while (index.at(static_cast<qsizetype>(slot)) != 0)
            slot = (slot + 1) & mask;
        index[static_cast<qsizetype>(slot)] = position + 1;
    }

    // Makes the table afresh from the keys. A removal needs this because later positions shift,
    // and because a slot merely emptied would end the probes for names stored beyond it.
    void rebuild()
    {
        qsizetype slotCount = 16;
        while (slotCount < 2 * keys.size())
            slotCount *= 2;
        index = QList<int>(slotCount, 0);
        const auto mask = static_cast<size_t>(slotCount - 1);
        idPosition = -1;
        for (int position = 0; position < keys.size(); ++position) {
            size_t slot = foldedHash(keys.at(position)) & mask;
            while (index.at(static_cast<qsizetype>(slot)) != 0)
                slot = (slot + 1) & mask;
            index[static_cast<qsizetype>(slot)] = position + 1;
            if (idPosition < 0 && names.at(position) == QLatin1String("id"))
                idPosition = position;
        }
    }
};

Fields::Fields(QObject* parent) : QObject(parent) {}

Fields::~Fields()
{
    // Places whose field was never asked for hold null, which delete accepts.
    qDeleteAll(m_made);
}

Fields::Names& Fields::ownNames()
{
    if (!m_names)
        m_names = new Names;
    else
        m_names.detach();
    return *m_names;
}

void Fields::append(const QString& name, const QString& key, const QVariant& value)
{
    // Tested before anything changes, so a refused name leaves the row as it was. Names that
    // differ only in case count as duplicates.
    if (positionOfKey(key) >= 0)
        throw KvError::duplicateKey(kFieldsSource);
    Names& names = ownNames();
    const int position = Count();
    names.names.append(name);
    names.keys.append(key);
    names.insertPosition(position);
    // insertPosition looks for "id" only when it rebuilds the table, so the usual insert needs
    // this test as well.
    if (names.idPosition < 0 && name == QLatin1String("id"))
        names.idPosition = position;
    m_values.append(value);
    // The types and the made fields stay empty lists until first needed; once filled, they must
    // grow with the row.
    if (!m_types.isEmpty())
        m_types.append(0);
    if (!m_made.isEmpty())
        m_made.append(nullptr);
}

Field* Fields::Add(const QString& Name, const QVariant& Value)
{
    append(Name, Name.toCaseFolded(), Value);
    return fieldAt(Count() - 1);
}

Field* Fields::Add(const QString& Name)
{
    return Add(Name, Vb::empty());
}

void Fields::addFolded(const QString& name, const QString& key)
{
    // The key must already be folded: lookups compare it with folded text, so a key stored as
    // "Name" would not be found by that name.
    append(name, key, Vb::empty());
}

void Fields::addColumn(const QString& name)
{
    append(name, name.toCaseFolded(), Vb::empty());
}

Field* Fields::fieldAt(int position) const
{
    // Fields are made one by one on request, even for a const row. Later requests for the same
    // position return the same object.
    if (m_made.isEmpty())
        m_made = QList<Field*>(Count(), nullptr);
    Field*& field = m_made[position];
    if (!field)
        field = new Field(const_cast<Fields*>(this), position);
    return field;
}

int Fields::positionOfItem(const QVariant& vntIndexKey) const
{
    // A string is a name even when it holds digits: "2" asks for the field of that name, the
    // number 2 for the second field.
    if (vntIndexKey.typeId() == QMetaType::QString)
        return requirePosition(vntIndexKey.toString());
    if (Vb::isEmpty(vntIndexKey))
        throw KvError::subscriptOutOfRange(kFieldsSource);
    const qint32 position = Vb::CLng(vntIndexKey);
    if (position < 1 || position > Count())
        throw KvError::subscriptOutOfRange(kFieldsSource);
    return position - 1;
}

Field* Fields::Item(const QVariant& vntIndexKey) const
{
    return fieldAt(positionOfItem(vntIndexKey));
}

Field* Fields::Item(const QString& name) const
{
    return fieldAt(requirePosition(name));
}

Field* Fields::Item(int position) const
{
    if (position < 1 || position > Count())
        throw KvError::subscriptOutOfRange(kFieldsSource);
    return fieldAt(position - 1);
}

int Fields::positionOf(const QString& name) const
{
    if (!m_names)
        return -1;
    // Other characters need the full Unicode folding, which can even yield an ASCII letter: the
    // Kelvin sign folds to "k". Hashing the unfolded name would miss that key.
    if (!isAscii(name))
        return positionOfKey(name.toCaseFolded());
    return m_names->lookUp(foldedHash(name),
                           [&name](const QString& key) { return foldsTo(name, key); });
}

int Fields::requirePosition(const QString& name) const
{
    const int position = positionOf(name);
    if (position < 0)
        throw KvError::invalidProcedureCall(kFieldsSource);
    return position;
}

// The key must be folded already. The hint is the position where the caller expects it; a wrong or
// out-of-range hint falls through to the table.
int Fields::positionOfKey(const QString& key, int hint) const
{
    if (!m_names)
        return -1;
    // Keys are unique, so the field at the hint is the one when its key is the same.
    if (hint >= 0 && hint < Count() && sameText(m_names->keys.at(hint), key))
        return hint;
    return m_names->lookUp(foldedHash(key),
                           [&key](const QString& held) { return sameText(held, key); });
}

const QString& Fields::nameAt(int position) const
{
    return m_names->names.at(position);
}

const QString& Fields::keyAt(int position) const
{
    return m_names->keys.at(position);
}

Field* Fields::find(const QString& name) const
{
    // Unlike Item, a missing name gives null here, not an error.
    const int position = positionOf(name);
    return position < 0 ? nullptr : fieldAt(position);
}

void Fields::Remove(const QVariant& vntIndexKey)
{
    // Resolved first, so a bad index throws before the shared names are detached or a list is
    // changed.
    const int position = positionOfItem(vntIndexKey);
    Names& names = ownNames();
    names.names.removeAt(position);
    names.keys.removeAt(position);
    names.rebuild();
    m_values.removeAt(position);
    if (!m_types.isEmpty())
        m_types.removeAt(position);
    if (!m_made.isEmpty()) {
        // A field handed out earlier for this column is deleted below, so pointers to it become
        // invalid; those of later columns stay valid.
        Field* field = m_made.takeAt(position);
        // The fields after it move down one place with their values.
        for (qsizetype later = position; later < m_made.size(); ++later) {
            if (m_made.at(later))
                m_made.at(later)->m_position = static_cast<int>(later);
        }
        delete field;
    }
}

QVariantList Fields::NewEnum() const
{
    QVariantList items;
    items.reserve(Count());
    for (int position = 0; position < Count(); ++position)
        items.append(QVariant::fromValue(fieldAt(position)));
    return items;
}

void Fields::Clear()
{
    // The columns stay. The values are written directly, so the observer that setValueAt calls is
    // not told.
    for (QVariant& value : m_values)
        value = QVariant();
}

Fields* Fields::emptyCopy() const
{
    // Shares the names but takes over no types, observer or fields. Unlike Clone, it leaves "id"
    // empty as well.
    auto* copy = new Fields();
    copy->m_names = m_names;
    copy->m_values = QList<QVariant>(Count(), Vb::empty());
    return copy;
}

Fields* Fields::Clone(bool WithValues) const
{
    // The copy has no parent, so the caller owns it. With or without values, its "id" becomes 0: a
    // clone of the row with id 7 does not carry the 7.
    auto* copy = new Fields();
    copy->m_names = m_names;
    copy->m_values = WithValues ? m_values : QList<QVariant>(Count(), Vb::empty());
    // Exactly "id": a field named ID in capitals is copied like any other.
    if (m_names && m_names->idPosition >= 0)
        copy->m_values[m_names->idPosition] = QVariant::fromValue(static_cast<qint16>(0));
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
    for (int position = 0; position < Count(); ++position) {
        // This comparison respects case, unlike the lookups: an exception "ID" does not leave out
        // a column "id".
        if (!names.contains(nameAt(position)))
            text += nameAt(position) + QStringLiteral(", ");
    }
    if (text.isEmpty())
        throw KvError::invalidProcedureCall(kFieldsSource);
    // Takes off the last separator: "id, name, " becomes "id, name".
    text.chop(2);
    return text;
}

QString Fields::GetXML(const QString& NodeName) const
{
    QString text = QLatin1Char('<') + NodeName;
    for (int position = 0; position < Count(); ++position) {
        const QString& name = nameAt(position);
        // An attribute cannot be written without a name, so such a column is skipped before its
        // value is looked at.
        if (name.isEmpty())
            continue;
        const QVariant& stored = valueAt(position);
        if (Vb::isNull(stored))
            throw KvError::invalidUseOfNull(kFieldsSource);
        QString value = Vb::CStr(stored);
        // A double quote would end the attribute early, so 5" is written as 5?.
        value.replace(QLatin1Char('"'), QLatin1Char('?'));
        text += QLatin1Char(' ') + name + QStringLiteral("=\"") + value + QLatin1Char('"');
    }
    return text + QStringLiteral("/>");
}

void Fields::setValueAt(int position, const QVariant& value)
{
    // Stored before the observer runs, so an observer that reads the row sees the new value.
    m_values[position] = value;
    if (m_observer)
        m_observer(position, m_values.at(position));
}

void Fields::setType(int position, int type)
{
    // The first call makes the list with 0 for each column, so columns not yet given a type hold
    // 0.
    if (m_types.isEmpty())
        m_types = QList<int>(Count(), 0);
    m_types[position] = type;
}

} // namespace KvADO
