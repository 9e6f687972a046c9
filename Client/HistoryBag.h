#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

class Parameters;

// The parameters of a Back and Forward entry, kept so that they can be given again long after
// the objects they named are gone: a stored record is kept as its kind and id and read anew
// from the database, any other object is watched and given as none once it has gone.
class HistoryBag
{
public:
    // Reads a stored record anew (Application.GetItem); the caller owns what it answers.
    using RecordReader = std::function<QObject*(int kind, qint32 id)>;

    explicit HistoryBag(const Parameters& parameters);

    // A record the entry's editor saved: it goes first, under its class's name, as the
    // editors read their record, in place of the record the bag named before.
    void nameRecord(QObject& record);
    // A bag in the order kept, with the records read anew; they belong to `records`.
    std::unique_ptr<Parameters> give(const RecordReader& read,
                                     std::vector<std::unique_ptr<QObject>>& records) const;

private:
    struct Value
    {
        QString name;
        QVariant plain;
        bool isObject = false;
        QPointer<QObject> object; // an object that is not a stored record
        int kind = 0;             // a stored record, when above 0
        qint32 id = 0;
    };
    static Value valueOf(const QString& name, const QVariant& value);
    static bool isRecord(const Value& value) { return value.kind > 0; }

    QList<Value> m_values;
};
