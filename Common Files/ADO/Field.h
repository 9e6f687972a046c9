#pragma once

#include <QObject>
#include <QVariant>

namespace KvADO {

class Fields;

// One column of one row: a name fixed when the field is added, and a value that may be Empty
// (never set), Null or any typed value. A field keeps no original value and no mark of change.
// Fields of a recordset also report the column's ADO type. The row owns and deletes its fields
// without making them its QObject children: rows are made field by field for every record.
class Field : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name)
    Q_PROPERTY(QVariant Value READ Value WRITE setValue)
    Q_PROPERTY(int Type READ Type)

public:
    QString Name() const { return m_name; }
    QVariant Value() const { return m_value; }
    // The value without a copy, for the row routines.
    const QVariant& valueRef() const { return m_value; }
    void setValue(const QVariant& value);
    int Type() const { return m_type; }

    // The name folded for lookups without regard to case.
    const QString& key() const { return m_key; }

private:
    friend class Fields;
    // `key` is the name folded.
    Field(const QString& name, const QString& key, const QVariant& value, Fields* owner);

    QString m_name;
    QString m_key;
    QVariant m_value;
    int m_type = 0;
    Fields* m_owner;
};

} // namespace KvADO
