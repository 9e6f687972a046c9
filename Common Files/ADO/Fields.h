#pragma once

#include <QExplicitlySharedDataPointer>
#include <QList>
#include <QObject>
#include <QVariant>
#include <functional>
#include <iterator>

#include "Field.h"

namespace KvADO {

// One row: an ordered collection of Field objects, reachable by position (1 to Count) and by
// name without regard to case. Errors are raised as KvError: 457 for a duplicate name, 5 for
// an unknown name, 9 for a position out of range, 94 for Null where a text is needed.
// Rows made by Clone (and by Database.GetStructure) have no parent: their caller owns them.
//
// The row keeps its names and values in arrays; the names are shared with the row's clones
// and its table's structure until one of them changes. A Field object is made only when a
// caller asks for one (Item, Add, NewEnum, iteration); the row routines work by position.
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
    int Count() const { return static_cast<int>(m_values.size()); }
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

    // Access by 0-based position without Field objects, for the row routines and records.
    // The position of the field of that name, -1 when there is none.
    int positionOf(const QString& name) const;
    // The same by name, raising the error Item raises for an unknown name.
    int requirePosition(const QString& name) const;
    // The position of the field whose folded name is `key`, -1 when there is none. It is looked
    // for first at `hint`: rows made from a table's structure hold its columns in order, and a
    // name compared there costs less than a hashed lookup.
    int positionOfKey(const QString& key, int hint = -1) const;
    const QString& nameAt(int position) const;
    const QString& keyAt(int position) const;
    const QVariant& valueAt(int position) const { return m_values.at(position); }
    // Stores a value as a write through the field does, telling the write observer.
    void setValueAt(int position, const QVariant& value);
    int typeAt(int position) const { return m_types.isEmpty() ? 0 : m_types.at(position); }

    // Library-internal: appends a field whose name is already folded into `key`.
    void addFolded(const QString& name, const QString& key);
    // Library-internal: appends a field with an Empty value without making its Field.
    void addColumn(const QString& name);
    // A new row with the same names and every value Empty.
    Fields* emptyCopy() const;

    // Walks the fields in position order, making each as it is reached.
    class const_iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Field*;
        using difference_type = std::ptrdiff_t;
        using pointer = Field* const*;
        using reference = Field*;

        const_iterator() = default;
        const_iterator(const Fields* row, int position) : m_row(row), m_position(position) {}
        Field* operator*() const { return m_row->fieldAt(m_position); }
        const_iterator& operator++()
        {
            ++m_position;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator before = *this;
            ++m_position;
            return before;
        }
        bool operator==(const const_iterator& other) const
        {
            return m_row == other.m_row && m_position == other.m_position;
        }
        bool operator!=(const const_iterator& other) const { return !(*this == other); }

    private:
        const Fields* m_row = nullptr;
        int m_position = 0;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, Count()}; }

    // For the recordset that hands this row out: values set without telling it, column types,
    // and a hook told of every value a caller writes.
    using WriteObserver = std::function<void(int position, const QVariant& value)>;
    void setWriteObserver(WriteObserver observer) { m_observer = std::move(observer); }
    void setValueQuietly(int position, const QVariant& value) { m_values[position] = value; }
    void setValueQuietly(int position, QVariant&& value) { m_values[position] = std::move(value); }
    void setType(int position, int type);

private:
    struct Names;
    int positionOfItem(const QVariant& vntIndexKey) const;
    // The field at a 0-based position, made when first asked for.
    Field* fieldAt(int position) const;
    // The names for a change: this row's own, copied first when they are shared.
    Names& ownNames();
    void append(const QString& name, const QString& key, const QVariant& value);

    QExplicitlySharedDataPointer<Names> m_names; // none until the first field is added
    QList<QVariant> m_values;
    QList<int> m_types;           // empty until a type is set: every type is then 0
    mutable QList<Field*> m_made; // by position; nullptr where none was asked for yet
    WriteObserver m_observer;
};

} // namespace KvADO
