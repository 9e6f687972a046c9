#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

namespace KvADO {

// The filter criteria of a detached recordset: clauses "column op value" (op one of = <> < >
// <= >= LIKE; value a number, 'text' with doubled apostrophes, or #date#) joined by AND and
// OR, with parentheses. Text compares without regard to case.
class FilterCriteria
{
public:
    FilterCriteria();
    ~FilterCriteria();
    FilterCriteria(const FilterCriteria&);
    FilterCriteria& operator=(const FilterCriteria&);

    // False, with a reason in `error`, when the text cannot be read. An empty text parses to
    // a criteria that every row passes.
    bool parse(const QString& text, QString* error = nullptr);
    bool isEmpty() const;
    // The columns the criteria names, so that a caller can refuse unknown ones up front.
    QStringList columns() const;

    // `valueOf` gives the value of a column of the row being tested.
    using ValueOf = std::function<QVariant(const QString& column)>;
    bool matches(const ValueOf& valueOf) const;

    struct Node;

private:
    std::shared_ptr<Node> m_root;
};

// A sort order "column [ASC|DESC][, column [ASC|DESC] …]".
class SortOrder
{
public:
    struct Key
    {
        QString column;
        bool descending = false;
    };

    bool parse(const QString& text, QString* error = nullptr);
    const QList<Key>& keys() const { return m_keys; }

    // Null sorts first; numbers compare as numbers, dates as dates, text without case.
    static int compare(const QVariant& left, const QVariant& right);

private:
    QList<Key> m_keys;
};

} // namespace KvADO
