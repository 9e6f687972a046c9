#pragma once

#include <QObject>
#include <QVariant>

namespace KvADO {

class Fields;

// One column of one row: a name fixed when the field is added, and a value that may be Empty
// (never set), Null or any typed value. A field keeps no original value and no mark of change.
// Fields of a recordset also report the column's ADO type. A field is a view of its row: the
// name, value and type are the row's own, so a field handed out earlier always shows what the
// row holds. The row makes its fields when they are asked for and deletes them, without making
// them its QObject children.
class Field : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name)
    Q_PROPERTY(QVariant Value READ Value WRITE setValue)
    Q_PROPERTY(int Type READ Type)

public:
    QString Name() const;
    QVariant Value() const { return valueRef(); }
    // The value without a copy, for the row routines.
    const QVariant& valueRef() const;
    void setValue(const QVariant& value);
    int Type() const;

    // The name folded for lookups without regard to case.
    const QString& key() const;

private:
    friend class Fields;
    Field(Fields* owner, int position) : m_owner(owner), m_position(position) {}

    Fields* m_owner;
    int m_position; // 0-based, kept current by the row when a field before it is removed
};

} // namespace KvADO
