#pragma once

#include <QList>
#include <QObject>
#include <QVariant>
#include <functional>

#include "Field.h"

namespace KvADO {

// One row: an ordered collection of Field objects, reachable by position (1 to Count) and by
// name without regard to case. Errors are raised as KvError: 457 for a duplicate name, 5 for
// an unknown name, 9 for a position out of range, 94 for Null where a text is needed.
// Rows made by Clone (and by Database.GetStructure) have no parent: their caller owns them.
class Fields : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int Count READ Count)

public:
    explicit Fields(QObject* parent = nullptr);
    ~Fields() override;

    // Appends a field; without a value the field's value is Empty.
    Q_INVOKABLE KvADO::Field* Add(const QString& Name, const QVariant& Value);
    Q_INVOKABLE KvADO::Field* Add(const QString& Name);
    // A text selects by name, a number by position.
    Q_INVOKABLE KvADO::Field* Item(const QVariant& vntIndexKey) const;
    Field* Item(const QString& name) const;
    Field* Item(int position) const;
    int Count() const { return m_fields.size(); }
    Q_INVOKABLE void Remove(const QVariant& vntIndexKey);
    // The fields in position order, for enumeration by late-bound callers.
    Q_INVOKABLE QVariantList NewEnum() const;
    // Sets every value to Null; names, order and Count stay.
    Q_INVOKABLE void Clear();
    // A new row with the same names: the field named exactly "id" gets 0 (16-bit), the others
    // a copy of their value with WithValues, else Empty.
    Q_INVOKABLE KvADO::Fields* Clone(bool WithValues = false) const;
    // The names not in Except (an array of names, compared exactly), joined by ", ".
    Q_INVOKABLE QString GetAsString(const QVariant& Except) const;
    // One empty XML element: <NodeName name="value" …/>, with '"' in values written as '?'.
    Q_INVOKABLE QString GetXML(const QString& NodeName) const;

    // The field of that name, nullptr when there is none (no error).
    Field* find(const QString& name) const;
    // The field whose folded name is `key`, nullptr when there is none.
    Field* findKey(const QString& key) const;
    // The same, looked for first at `position` (0-based): rows made from a table's structure
    // hold its columns in order, and a name compared there costs less than a hashed lookup.
    Field* findKey(const QString& key, int position) const;
    // Library-internal: appends a field whose name is already folded into `key`.
    Field* addFolded(const QString& name, const QString& key);
    QList<Field*>::const_iterator begin() const { return m_fields.cbegin(); }
    QList<Field*>::const_iterator end() const { return m_fields.cend(); }

    // For the recordset that hands this row out: values set without telling it, column types,
    // and a hook told of every value a caller writes.
    using WriteObserver = std::function<void(int position, const QVariant& value)>;
    void setWriteObserver(WriteObserver observer) { m_observer = std::move(observer); }
    void setValueQuietly(int position, const QVariant& value);
    void setType(int position, int type);

private:
    friend class Field;
    void fieldWritten(Field* field);
    int positionOf(const QVariant& vntIndexKey) const;
    int positionOfName(const QString& name) const; // -1 when there is none
    int positionOfKey(const QString& key) const;

    // The position of the field whose key `matches` (a test of one field), or -1.
    template <typename Matches> int lookUp(size_t hash, Matches matches) const;
    void insertPosition(int position);
    void rebuildIndex();

    QList<Field*> m_fields;
    // Positions by folded name in an open-addressed table (a position plus one per slot, 0 for
    // none), shared with the row's clones until one of them changes. Names are short and few,
    // and a lookup folds and hashes an ASCII name in one pass without making a string.
    QList<int> m_index;
    WriteObserver m_observer;
};

} // namespace KvADO
