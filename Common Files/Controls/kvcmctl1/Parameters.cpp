/*
 * Keeps entries in a list, which sets their order, and a hash from case-folded name to entry,
 * which serves lookup by name. Both share the same entry objects, so Add and removeAt must change
 * them together. Names and positions are first checked and turned into a position from 1, then
 * lowered by one for the list.
 */
#include "Parameters.h"

#include "Component.h"
#include "KvError.h"
#include "Variant.h"

PANTRIO_COMPONENT("kvcmctl1.Parameters", Parameters);

namespace {

const QString source()
{
    return QStringLiteral("Parameters");
}

// Decides how a variant index is read: the text "2" is looked up as a name, the number 2 as a
// position.
bool isTextIndex(const QVariant& index)
{
    const int type = index.metaType().id();
    return type == QMetaType::QString || type == QMetaType::QByteArray || type == QMetaType::QChar;
}

} // namespace

Parameters::Parameters(QObject* parent) : QObject(parent) {}

Parameters::~Parameters()
{
    Clear();
}

QString Parameters::Version() const
{
    return QStringLiteral("1.0.16");
}

std::unique_ptr<Parameters> Parameters::Clone() const
{
    auto clone = std::make_unique<Parameters>();
    // Uses the entries' current names, so an entry renamed since it was added is found under its
    // new name in the clone.
    for (const auto& entry : m_entries)
        clone->Add(entry->Name(), entry->Value());
    return clone;
}

Parameter& Parameters::ClearAndAdd(const QString& name, const QVariant& value)
{
    Clear();
    return Add(name, value);
}

Parameter& Parameters::Add(const QString& name, const QVariant& value)
{
    auto entry = std::make_shared<Parameter>(name, value);
    m_entries.append(entry);
    const QString folded = name.toCaseFolded();
    // Keeps the first entry reachable: after adding "Id" and then "ID", the key "id" still leads
    // to the first.
    if (!m_index.contains(folded))
        m_index.insert(folded, entry);
    return *entry;
}

void Parameters::Remove(const QVariant& index)
{
    if (isTextIndex(index))
        Remove(index.toString());
    else
        Remove(static_cast<int>(Vb::CLng(index)));
}

void Parameters::Remove(const QString& name)
{
    removeAt(positionOf(name) - 1);
}

void Parameters::Remove(int position)
{
    removeAt(checkedPosition(position) - 1);
}

void Parameters::Clear()
{
    // Last to first, as removing one by one does.
    for (int index = m_entries.size() - 1; index >= 0; --index)
        removeAt(index);
}

Parameter& Parameters::Item(const QVariant& index)
{
    if (isTextIndex(index))
        return Item(index.toString());
    return Item(static_cast<int>(Vb::CLng(index)));
}

Parameter& Parameters::Item(const QString& name)
{
    return *m_entries.at(positionOf(name) - 1);
}

Parameter& Parameters::Item(int position)
{
    return *m_entries.at(checkedPosition(position) - 1);
}

const Parameter& Parameters::Item(const QString& name) const
{
    return *m_entries.at(positionOf(name) - 1);
}

const Parameter& Parameters::Item(int position) const
{
    return *m_entries.at(checkedPosition(position) - 1);
}

QVariant Parameters::valueOr(const QString& name, const QVariant& fallback) const
{
    const auto found = m_index.constFind(name.toCaseFolded());
    // An entry that exists but holds an invalid value returns that value, not the fallback.
    return found == m_index.constEnd() ? fallback : found.value()->Value();
}

bool Parameters::contains(const QString& name) const
{
    return m_index.contains(name.toCaseFolded());
}

std::shared_ptr<Parameter> Parameters::entry(int position) const
{
    return m_entries.at(checkedPosition(position) - 1);
}

int Parameters::positionOf(const QString& name) const
{
    const auto found = m_index.constFind(name.toCaseFolded());
    if (found == m_index.constEnd())
        throw KvError::invalidProcedureCall(source());
    // Compares shared pointers, not names, so it finds the very entry that the index refers to.
    return m_entries.indexOf(found.value()) + 1;
}

int Parameters::checkedPosition(int position) const
{
    if (position < 1 || position > m_entries.size())
        throw KvError::subscriptOutOfRange(source());
    return position;
}

void Parameters::removeAt(int index)
{
    const auto entry = m_entries.takeAt(index);
    // Only the keyed entry leaves the index; a later duplicate of its name stays unkeyed.
    for (auto it = m_index.begin(); it != m_index.end(); ++it) {
        if (it.value() == entry) {
            m_index.erase(it);
            break;
        }
    }
}
