#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace KvADO {

// The filter criteria of a detached recordset: clauses "column op value" (op one of = <> < >
// <= >= LIKE; value a number, 'text' with doubled apostrophes, or #date#) joined by AND and
// OR, with parentheses (at most kMaximumNesting deep). Text compares without regard to case.
class FilterCriteria
{
public:
    // Deeper parentheses are refused as an invalid filter: a criteria text from outside must
    // not exhaust the stack of the reader, the matcher or the freeing of the tree.
    static constexpr int kMaximumNesting = 64;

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

// A value read once for sorting: everything SortOrder::compare asks of it (its kind, number,
// date and text), so that a sort reads each value once instead of at every comparison.
class SortValue
{
public:
    SortValue() = default;
    explicit SortValue(const QVariant& value);
    // As SortValue(QVariant(number)) for a whole number that is no Boolean.
    static SortValue ofWhole(qlonglong number);
    // As SortValue(QVariant(text)) for a non-empty text all of whose `size` bytes are ASCII,
    // made without the text's QVariant and QString.
    static SortValue ofAscii(const char* text, qsizetype size);

    // As SortOrder::compare of the two values.
    static int compare(const SortValue& left, const SortValue& right);

    // Whether the value compares with another such by its text alone, and the start of that
    // text is kept as two numbers: when those of two such values differ, they order the values
    // as compare does.
    bool hasTextStart() const { return !m_blank && !m_number && !m_stamp && m_textStartKept; }
    quint64 textStart(int part) const { return m_textStart[part]; }

private:
    bool m_blank = true;
    bool m_number = false; // a number or a Boolean
    // The number a text reads as, read only when it meets a number: a list of texts is mostly
    // sorted with texts alone, where the reading would never be asked for.
    const std::optional<double>& numberOf() const;
    void keepTextStart();

    bool m_whole = false; // compared with another whole one as a 64-bit integer
    qlonglong m_wholeValue = 0;
    double m_doubleValue = 0;
    mutable std::optional<double> m_numberOf; // numbers, and text that reads as one
    mutable bool m_numberUnread = false;      // a plain text that may read as one
    std::optional<qint64> m_stamp;            // dates, and text in the stored date form
    QString m_foldedText;
    // The folded text's first 16 UTF-16 units as bytes, one after another from the highest
    // bits, when all of them are below 256: when two such differ, they order the texts without
    // reaching the texts.
    quint64 m_textStart[2] = {0, 0};
    bool m_textStartKept = false;
};

// The values of one sort key, one per row, in the rows' order.
struct SortColumn
{
    std::vector<SortValue> values;
    bool descending = false;
};

// The rows' positions in sorted order: stable, and the first key's text starts travel with the
// positions, so that most comparisons are decided without reaching the values.
std::vector<int> sortedPositions(const std::vector<SortColumn>& columns);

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
