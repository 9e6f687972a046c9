/*
 * Turns filter text and sort-order text into structures that can be applied row by row. A
 * recursive-descent parser builds a tree of AND, OR and clause nodes, and matches() walks that
 * tree, asking a caller's function for each column value it needs and comparing it with the
 * clause's constant. Sort text becomes a list of column keys. Separately, row values are wrapped
 * in SortValue objects that do the costly reading and case folding in advance, and sortedPositions
 * orders rows by columns of them. Both halves share the small helpers that read a QVariant as a
 * number, date or text.
 */
#include "FilterCriteria.h"

#include "JetDates.h"
#include "JetSql.h"
#include "Variant.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <optional>

namespace KvADO {

// Kinds of a filter node's test, named outside the file's own namespace because the node type
// that holds them is a member of the filter class.
enum class FilterComparison { Equal, NotEqual, Less, Greater, LessOrEqual, GreaterOrEqual, Like };

// What a LIKE pattern may be: wildcards ("*" or "%") only at the end or at both ends.
enum class LikeShape { Exact, Prefix, Contains, Everything };

namespace {

using Comparison = FilterComparison;

// ---- reading row values -----------------------------------------------------------------

bool isNumberOrBoolean(const QVariant& value)
{
    return Vb::holdsNumber(value) || value.typeId() == QMetaType::Bool;
}

bool isWholeNumberType(const QVariant& value)
{
    return Vb::numberType(value) == Vb::NumberType::Whole || value.typeId() == QMetaType::Bool;
}

bool isDateType(const QVariant& value)
{
    return value.typeId() == QMetaType::QDateTime || value.typeId() == QMetaType::QDate;
}

bool isBlank(const QVariant& value)
{
    return Vb::isNull(value) || Vb::isEmpty(value);
}

// A value as a number when it is one or reads as one: "12" and " 12 " both give 12, "12 pcs" gives
// none. Text is read in the C locale, so the result does not depend on the user's regional
// settings.
std::optional<double> numberOf(const QVariant& value)
{
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? 1.0 : 0.0;
    if (isNumberOrBoolean(value))
        return value.toDouble();
    if (value.typeId() == QMetaType::QString) {
        bool ok = false;
        const double number = QLocale::c().toDouble(value.toString().trimmed(), &ok);
        // Texts such as "inf" and "nan" are refused here, so they go on being compared as text.
        if (ok && std::isfinite(number))
            return number;
    }
    return std::nullopt;
}

// Dates as plain wall-clock stamps, whatever time specification they carry.
std::optional<QDateTime> dateOf(const QVariant& value, bool storedFormOnly)
{
    if (value.typeId() == QMetaType::QDateTime) {
        const QDateTime stamp = value.toDateTime();
        // An invalid date gives none instead of a stamp, and callers then fall back to another way
        // of comparing or report no match.
        if (stamp.isValid())
            return JetDates::makeStamp(stamp.date(), stamp.time());
        return std::nullopt;
    }
    if (value.typeId() == QMetaType::QDate) {
        if (value.toDate().isValid())
            return JetDates::makeStamp(value.toDate(), QTime(0, 0));
        return std::nullopt;
    }
    if (value.typeId() == QMetaType::QString) {
        QDateTime stamp;
        const QString text = value.toString();
        // Filter clauses ask for the wide reading, since the other side is known to be a date or
        // number. Sort values ask for the stored form only, so a text that merely could be read as
        // a date keeps its place among the texts.
        const bool read =
            storedFormOnly ? JetDates::parseStored(text, stamp) : JetDates::parseAny(text, stamp);
        if (read)
            return stamp;
    }
    return std::nullopt;
}

// The text form used for LIKE, for comparisons that fall back to text, and for sorting. A change
// here alters filter results as well as sort order.
QString textOf(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return Vb::numberText(value.toDouble());
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::QDateTime:
        return JetSql::dateText(value.toDateTime());
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::QByteArray:
        return QString::fromUtf8(value.toByteArray());
    default:
        return value.toString();
    }
}

// The words True and False are tried first, in either case, then numbers: "0" is false, 2 and "2"
// are true. A text like "yes" gives none, so a clause comparing it with TRUE or FALSE does not
// match.
std::optional<bool> truthOf(const QVariant& value)
{
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString().trimmed();
        if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return true;
        if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            return false;
    }
    if (const std::optional<double> number = numberOf(value))
        return *number != 0.0;
    return std::nullopt;
}

int sign(double difference)
{
    return difference < 0 ? -1 : (difference > 0 ? 1 : 0);
}

// Reduced to -1, 0 or 1 because QString::compare promises only the sign of its result.
int compareText(const QString& left, const QString& right)
{
    const int result = left.compare(right, Qt::CaseInsensitive);
    return result < 0 ? -1 : (result > 0 ? 1 : 0);
}

// Compares the date and time parts themselves. Comparing the QDateTime objects would bring in
// their time specifications, and equal wall-clock times could then come out different.
int compareStamps(const QDateTime& left, const QDateTime& right)
{
    if (left.date() != right.date())
        return left.date() < right.date() ? -1 : 1;
    if (left.time() != right.time())
        return left.time() < right.time() ? -1 : 1;
    return 0;
}

// A row's value against the value of a clause, the clause's value read as the row's type as
// far as it can be; none when the two cannot be compared.
std::optional<int> compareToCriteria(const QVariant& row, const QVariant& criteria)
{
    // The type of the clause's constant picks the branch. The parser produces four types: bool,
    // double and QDateTime have their own case, and text takes the default.
    switch (criteria.typeId()) {
    case QMetaType::Bool: {
        const std::optional<bool> truth = truthOf(row);
        if (!truth)
            return std::nullopt;
        // Subtracting the truth values gives -1, 0 or 1. A row value of 5 against TRUE gives 1 - 1
        // = 0, so any nonzero number equals TRUE.
        return static_cast<int>(*truth) - static_cast<int>(criteria.toBool());
    }
    case QMetaType::Double: {
        const double number = criteria.toDouble();
        // A text column holding "10" is compared with 9 by value and is greater. If the row reads
        // as neither number nor date, both sides are compared as text.
        if (const std::optional<double> value = numberOf(row))
            return sign(*value - number);
        // Dates are compared with a number through their serial number, the counterpart of the
        // number-against-date case below.
        if (const std::optional<QDateTime> stamp = dateOf(row, false))
            return sign(JetDates::toSerial(*stamp) - number);
        return compareText(textOf(row), Vb::numberText(number));
    }
    case QMetaType::QDateTime: {
        if (const std::optional<QDateTime> stamp = dateOf(row, false))
            return compareStamps(*stamp, criteria.toDateTime());
        if (isNumberOrBoolean(row))
            return sign(row.toDouble() - JetDates::toSerial(criteria.toDateTime()));
        // With no result the clause fails for every operator, "<>" included.
        return std::nullopt;
    }
    default: {
        const QString text = criteria.toString();
        // A numeric row against a quoted constant goes by value when the constant reads as a
        // number: 10 against '9' is greater, although as text "10" comes before "9". A text row
        // holding "10" does compare as text here.
        if (isNumberOrBoolean(row)) {
            if (const std::optional<double> number = numberOf(text))
                return sign(row.toDouble() - *number);
        } else if (isDateType(row)) {
            // Both sides must read as dates. Otherwise control drops to the text comparison at the
            // end, as it also does for a numeric row with a constant that is no number.
            const std::optional<QDateTime> rowStamp = dateOf(row, false);
            const std::optional<QDateTime> stamp = dateOf(text, false);
            if (rowStamp && stamp)
                return compareStamps(*rowStamp, *stamp);
        }
        return compareText(textOf(row), text);
    }
    }
}

// ---- the parser -------------------------------------------------------------------------

using NodePointer = std::shared_ptr<FilterCriteria::Node>;

} // namespace

// One node of the parsed filter. An AND or OR node uses only its operands; a clause uses the
// column, comparison and value and leaves the operands empty. The parser builds and changes nodes,
// and afterwards they are only read.
struct FilterCriteria::Node
{
    enum class Type { And, Or, Clause };

    Type type = Type::Clause;
    // The operands of an AND or OR, however many: a long chain is one node, not a deep tree.
    std::vector<NodePointer> operands;
    QString column;
    Comparison comparison = Comparison::Equal;
    QVariant value; // double, QString, QDateTime or bool
    // Both LIKE members are filled only when the comparison is Like. likeText is the pattern
    // without its wildcards, and likeShape tells how to look for it.
    LikeShape likeShape = LikeShape::Exact;
    QString likeText;
};

namespace {

// ADO's criteria grammar: clauses "column op value" joined by AND and OR, with parentheses.
// AND binds more tightly than OR, as in SQL; groups of either kind may be combined freely.
class Parser
{
public:
    explicit Parser(const QString& text) : m_text(text) {}

    // Gives the tree, or nullptr with the reason in error. Every failing step records a message
    // before it returns nullptr, so a missing tree comes with a reason.
    NodePointer parse(QString& error)
    {
        NodePointer root = parseOr();
        skipBlanks();
        // A complete expression must use up the whole text. This catches leftovers such as the "b"
        // in "a = 1 b" or one closing parenthesis too many.
        if (root && !atEnd())
            fail(QStringLiteral("AND, OR or the end expected"));
        if (!m_error.isEmpty()) {
            error = m_error;
            return nullptr;
        }
        return root;
    }

private:
    bool atEnd() const { return m_position >= m_text.size(); }
    // Past the end this gives a null QChar, which equals none of the characters tested for, so
    // callers can look ahead without checking the length.
    QChar peek(qsizetype ahead = 0) const
    {
        return m_position + ahead < m_text.size() ? m_text.at(m_position + ahead) : QChar();
    }
    void skipBlanks()
    {
        while (!atEnd() && peek().isSpace())
            ++m_position;
    }
    // These characters make up a column name written without brackets, and they also decide where
    // a keyword or number ends. Adding one changes all three.
    static bool isNameCharacter(QChar c)
    {
        return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('.') ||
               c == QLatin1Char('$');
    }
    void fail(const QString& what)
    {
        // The first message wins, because it comes from the place where parsing actually stopped.
        // The position reported is the current one, counted from 1, so fail must be called before
        // m_position moves on.
        if (m_error.isEmpty())
            m_error =
                QStringLiteral("Invalid filter at position %1: %2").arg(m_position + 1).arg(what);
    }

    // A word such as AND, OR, LIKE, TRUE that stands alone.
    bool takeWord(QLatin1StringView word)
    {
        skipBlanks();
        // Blanks stay skipped even when the word is not found; nothing else is consumed, so the
        // caller can try another word.
        if (!QStringView(m_text).mid(m_position).startsWith(word, Qt::CaseInsensitive))
            return false;
        const qsizetype after = m_position + word.size();
        // The next character must not continue the word: "ORDER" is not taken as OR, while
        // LIKE'x*' is accepted because an apostrophe cannot belong to a name.
        if (after < m_text.size() && isNameCharacter(m_text.at(after)))
            return false;
        m_position = after;
        return true;
    }

    NodePointer join(FilterCriteria::Node::Type type, NodePointer left, NodePointer right)
    {
        // AND and OR are associative: "a OR b OR c" is one OR of three.
        if (left->type == type) {
            // Extends the existing node in place, which is possible because the tree is still
            // private to the parser. Only the left side is merged: "a OR (b OR c)" keeps its inner
            // node, so depth grows with parentheses and not with chain length.
            left->operands.push_back(std::move(right));
            return left;
        }
        auto node = std::make_shared<FilterCriteria::Node>();
        node->type = type;
        node->operands.push_back(std::move(left));
        node->operands.push_back(std::move(right));
        return node;
    }

    // The lowest level of precedence. Each operand is a whole AND group, so "a = 1 OR b = 2 AND c
    // = 3" becomes an OR of the first clause and an AND of the other two.
    NodePointer parseOr()
    {
        NodePointer left = parseAnd();
        while (left && m_error.isEmpty() && takeWord(QLatin1StringView("OR"))) {
            NodePointer right = parseAnd();
            if (!right)
                return nullptr;
            left = join(FilterCriteria::Node::Type::Or, left, right);
        }
        return m_error.isEmpty() ? left : nullptr;
    }

    // Works like parseOr one level down, with single clauses or parenthesised groups as its
    // operands.
    NodePointer parseAnd()
    {
        NodePointer left = parsePrimary();
        while (left && m_error.isEmpty() && takeWord(QLatin1StringView("AND"))) {
            NodePointer right = parsePrimary();
            if (!right)
                return nullptr;
            left = join(FilterCriteria::Node::Type::And, left, right);
        }
        return m_error.isEmpty() ? left : nullptr;
    }

    NodePointer parsePrimary()
    {
        skipBlanks();
        if (peek() == QLatin1Char('(')) {
            // The limit bounds the recursion of the parser and also that of nodeMatches and
            // collectColumns, which follow the depth of the tree built here.
            if (m_nesting == FilterCriteria::kMaximumNesting) {
                fail(QStringLiteral("parentheses nested more than %1 deep")
                         .arg(FilterCriteria::kMaximumNesting));
                return nullptr;
            }
            ++m_position;
            ++m_nesting;
            NodePointer inner = parseOr();
            // Lowered before the result is examined, so the count stays balanced on the failing
            // path too.
            --m_nesting;
            skipBlanks();
            if (!inner)
                return nullptr;
            if (peek() != QLatin1Char(')')) {
                fail(QStringLiteral("\")\" expected"));
                return nullptr;
            }
            ++m_position;
            return inner;
        }
        return parseClause();
    }

    NodePointer parseClause()
    {
        auto node = std::make_shared<FilterCriteria::Node>();
        // The short-circuit order matters: each part starts reading where the one before it
        // stopped, and after a failure nothing further is read.
        if (!parseColumn(node->column) || !parseComparison(node->comparison) ||
            !parseValue(node->value))
            return nullptr;
        if (node->comparison == Comparison::Like && !likeShape(*node))
            return nullptr;
        return node;
    }

    bool parseColumn(QString& column)
    {
        skipBlanks();
        if (peek() == QLatin1Char('[')) {
            // A bracketed name runs to the first "]" and is taken as it stands, so it may hold
            // blanks and other characters, as in [Order Date]. There is no way to write "]" inside
            // it.
            const qsizetype close = m_text.indexOf(QLatin1Char(']'), m_position + 1);
            if (close < 0) {
                fail(QStringLiteral("\"]\" expected"));
                return false;
            }
            column = m_text.mid(m_position + 1, close - m_position - 1);
            m_position = close + 1;
        } else {
            const qsizetype start = m_position;
            while (!atEnd() && isNameCharacter(peek()))
                ++m_position;
            column = m_text.mid(start, m_position - start);
        }
        // Reached with an empty name when the text has an operator or an unexpected character
        // where a column should be, and also for "[]" or "[ ]".
        if (column.trimmed().isEmpty()) {
            fail(QStringLiteral("column name expected"));
            return false;
        }
        return true;
    }

    bool parseComparison(Comparison& comparison)
    {
        skipBlanks();
        const QChar first = peek();
        const QChar second = peek(1);
        // Two-character operators are tested before their first character alone. Otherwise "<="
        // would be taken as "<" and the value would start with "=". A blank between the two
        // characters is not accepted.
        if (first == QLatin1Char('<') && second == QLatin1Char('>')) {
            comparison = Comparison::NotEqual;
            m_position += 2;
        } else if (first == QLatin1Char('<') && second == QLatin1Char('=')) {
            comparison = Comparison::LessOrEqual;
            m_position += 2;
        } else if (first == QLatin1Char('>') && second == QLatin1Char('=')) {
            comparison = Comparison::GreaterOrEqual;
            m_position += 2;
        } else if (first == QLatin1Char('<')) {
            comparison = Comparison::Less;
            ++m_position;
        } else if (first == QLatin1Char('>')) {
            comparison = Comparison::Greater;
            ++m_position;
        } else if (first == QLatin1Char('=')) {
            comparison = Comparison::Equal;
            ++m_position;
        } else if (takeWord(QLatin1StringView("LIKE"))) {
            comparison = Comparison::Like;
        } else {
            fail(QStringLiteral("=, <>, <, >, <=, >= or LIKE expected"));
            return false;
        }
        return true;
    }

    bool parseValue(QVariant& value)
    {
        skipBlanks();
        const QChar first = peek();
        if (first == QLatin1Char('\'')) {
            QString text;
            ++m_position;
            while (true) {
                if (atEnd()) {
                    fail(QStringLiteral("text without its closing apostrophe"));
                    return false;
                }
                const QChar c = m_text.at(m_position++);
                if (c == QLatin1Char('\'')) {
                    // A doubled apostrophe stands for one and the text continues: 'it''s' gives
                    // it's. A single one ends the text.
                    if (peek() != QLatin1Char('\''))
                        break;
                    ++m_position;
                }
                text += c;
            }
            value = text;
            return true;
        }
        if (first == QLatin1Char('#')) {
            const qsizetype close = m_text.indexOf(QLatin1Char('#'), m_position + 1);
            QDateTime stamp;
            // The closing sign is checked first, since without it there is no length to cut the
            // date text by.
            if (close < 0 ||
                !JetDates::parseAny(QStringView(m_text).mid(m_position + 1, close - m_position - 1),
                                    stamp)) {
                fail(QStringLiteral("date expected between \"#\" signs"));
                return false;
            }
            m_position = close + 1;
            value = stamp;
            return true;
        }
        if (takeWord(QLatin1StringView("TRUE"))) {
            value = true;
            return true;
        }
        if (takeWord(QLatin1StringView("FALSE"))) {
            value = false;
            return true;
        }
        const qsizetype start = m_position;
        if (peek() == QLatin1Char('-') || peek() == QLatin1Char('+'))
            ++m_position;
        // A sign is accepted inside a number only straight after "e" or "E". "1e-5" is read whole,
        // while "5-3" stops after the 5 and the "-" is then reported by the caller as unexpected.
        while (!atEnd() && (peek().isDigit() || peek() == QLatin1Char('.') ||
                            peek() == QLatin1Char('e') || peek() == QLatin1Char('E') ||
                            ((peek() == QLatin1Char('-') || peek() == QLatin1Char('+')) &&
                             (m_text.at(m_position - 1) == QLatin1Char('e') ||
                              m_text.at(m_position - 1) == QLatin1Char('E')))))
            ++m_position;
        bool ok = false;
        const double number = QLocale::c().toDouble(m_text.mid(start, m_position - start), &ok);
        // A number running into a name, as in "12abc", is an error. Going back to the start makes
        // the message point at the beginning of the value.
        if (!ok || (!atEnd() && isNameCharacter(peek()))) {
            m_position = start;
            fail(QStringLiteral("a number, 'text', #date#, TRUE or FALSE expected"));
            return false;
        }
        value = number;
        return true;
    }

    // Splits a LIKE pattern into its shape and plain text once, so matching rows need no pattern
    // reading. "ab*" gives Prefix "ab", "*ab*" gives Contains "ab", "ab" gives Exact; "*ab" and
    // "a*b" are errors.
    bool likeShape(FilterCriteria::Node& node)
    {
        if (node.value.typeId() != QMetaType::QString) {
            fail(QStringLiteral("LIKE needs a 'text' pattern"));
            return false;
        }
        const QString pattern = node.value.toString();
        auto isWildcard = [](QChar c) { return c == QLatin1Char('*') || c == QLatin1Char('%'); };
        qsizetype begin = 0;
        qsizetype end = pattern.size();
        while (begin < end && isWildcard(pattern.at(begin)))
            ++begin;
        // Stopping at begin keeps a pattern made of wildcards alone from being counted twice: for
        // "*" both end up at 1 and the middle is empty.
        while (end > begin && isWildcard(pattern.at(end - 1)))
            --end;
        const QString middle = pattern.mid(begin, end - begin);
        for (const QChar c : middle) {
            if (isWildcard(c)) {
                fail(QStringLiteral("a LIKE wildcard may stand only at the end or at both ends"));
                return false;
            }
        }
        const bool leading = begin > 0;
        const bool trailing = end < pattern.size();
        // Tested before the other shapes, because "*" has a leading wildcard and would otherwise
        // be refused. An empty pattern has no wildcards and becomes Exact.
        if (middle.isEmpty() && (leading || trailing))
            node.likeShape = LikeShape::Everything;
        else if (leading && trailing)
            node.likeShape = LikeShape::Contains;
        else if (trailing)
            node.likeShape = LikeShape::Prefix;
        else if (leading) {
            fail(QStringLiteral("a LIKE wildcard may stand only at the end or at both ends"));
            return false;
        } else
            node.likeShape = LikeShape::Exact;
        node.likeText = middle;
        return true;
    }

    // A reference, so the text must outlive the parser. FilterCriteria::parse uses the parser
    // within a single expression.
    const QString& m_text;
    qsizetype m_position = 0;
    int m_nesting = 0;
    QString m_error;
};

// Tests one clause on one row. The blank check comes first, so even LIKE '*' passes only rows that
// hold a value in the column.
bool clauseMatches(const FilterCriteria::Node& node, const FilterCriteria::ValueOf& valueOf)
{
    const QVariant row = valueOf(node.column);
    if (isBlank(row))
        return false; // Null matches nothing, not even "<>"
    if (node.comparison == Comparison::Like) {
        const QString text = textOf(row);
        switch (node.likeShape) {
        case LikeShape::Everything:
            return true;
        case LikeShape::Exact:
            return text.compare(node.likeText, Qt::CaseInsensitive) == 0;
        case LikeShape::Prefix:
            return text.startsWith(node.likeText, Qt::CaseInsensitive);
        case LikeShape::Contains:
            return text.contains(node.likeText, Qt::CaseInsensitive);
        }
        return false;
    }
    const std::optional<int> order = compareToCriteria(row, node.value);
    if (!order)
        return false;
    switch (node.comparison) {
    case Comparison::Equal:
        return *order == 0;
    case Comparison::NotEqual:
        return *order != 0;
    case Comparison::Less:
        return *order < 0;
    case Comparison::Greater:
        return *order > 0;
    case Comparison::LessOrEqual:
        return *order <= 0;
    case Comparison::GreaterOrEqual:
        return *order >= 0;
    // LIKE was answered above; the case is listed so that the switch names every comparison.
    case Comparison::Like:
        break;
    }
    return false;
}

// Evaluates the tree for one row. all_of and any_of stop at the first operand that decides the
// result, so valueOf may not be called for every column of the filter.
bool nodeMatches(const FilterCriteria::Node& node, const FilterCriteria::ValueOf& valueOf)
{
    switch (node.type) {
    case FilterCriteria::Node::Type::And:
        return std::all_of(
            node.operands.begin(), node.operands.end(),
            [&](const NodePointer& operand) { return nodeMatches(*operand, valueOf); });
    case FilterCriteria::Node::Type::Or:
        return std::any_of(
            node.operands.begin(), node.operands.end(),
            [&](const NodePointer& operand) { return nodeMatches(*operand, valueOf); });
    case FilterCriteria::Node::Type::Clause:
        return clauseMatches(node, valueOf);
    }
    return false;
}

// Gathers names in order of first appearance. Names differing only in case count as one and keep
// the first spelling: "a = 1 OR b = 2 OR A = 3" gives a, b.
void collectColumns(const FilterCriteria::Node& node, QStringList& columns)
{
    if (node.type != FilterCriteria::Node::Type::Clause) {
        for (const NodePointer& operand : node.operands)
            collectColumns(*operand, columns);
    } else if (!columns.contains(node.column, Qt::CaseInsensitive)) {
        columns.append(node.column);
    }
}

} // namespace

// ---- FilterCriteria ---------------------------------------------------------------------

FilterCriteria::FilterCriteria() = default;
FilterCriteria::~FilterCriteria() = default;
FilterCriteria::FilterCriteria(const FilterCriteria&) = default;
FilterCriteria& FilterCriteria::operator=(const FilterCriteria&) = default;

// Replaces the filter only on success. A blank text removes it, while a text that fails to parse
// leaves the previous filter in force and returns false.
bool FilterCriteria::parse(const QString& text, QString* error)
{
    if (error)
        error->clear();
    if (text.trimmed().isEmpty()) {
        m_root.reset();
        return true;
    }
    QString reason;
    NodePointer root = Parser(text).parse(reason);
    if (!root) {
        if (error)
            *error = reason;
        return false;
    }
    m_root = std::move(root); // the tree is never changed, so copies share it
    return true;
}

bool FilterCriteria::isEmpty() const
{
    return !m_root;
}

QStringList FilterCriteria::columns() const
{
    QStringList columns;
    if (m_root)
        collectColumns(*m_root, columns);
    return columns;
}

bool FilterCriteria::matches(const ValueOf& valueOf) const
{
    // Without a filter every row matches, and valueOf is not called.
    return !m_root || nodeMatches(*m_root, valueOf);
}

// ---- SortOrder --------------------------------------------------------------------------

bool SortOrder::parse(const QString& text, QString* error)
{
    // Cleared before anything is read, so unlike a failed filter, a failed sort text leaves no
    // keys behind. The new keys are gathered in a local list and stored only once the whole text
    // is read.
    m_keys.clear();
    if (error)
        error->clear();
    if (text.trimmed().isEmpty())
        return true;
    QList<Key> keys;
    qsizetype position = 0;
    const qsizetype size = text.size();
    auto skipBlanks = [&]() {
        while (position < size && text.at(position).isSpace())
            ++position;
    };
    auto failWith = [&](const QString& what) {
        if (error)
            *error =
                QStringLiteral("Invalid sort order at position %1: %2").arg(position + 1).arg(what);
        return false;
    };
    while (true) {
        skipBlanks();
        Key key;
        if (position < size && text.at(position) == QLatin1Char('[')) {
            const qsizetype close = text.indexOf(QLatin1Char(']'), position + 1);
            if (close < 0)
                return failWith(QStringLiteral("\"]\" expected"));
            key.column = text.mid(position + 1, close - position - 1);
            position = close + 1;
        } else {
            const qsizetype start = position;
            // Without brackets a name ends only at a blank or comma, so more characters are
            // allowed here than in a filter's column name.
            while (position < size && !text.at(position).isSpace() &&
                   text.at(position) != QLatin1Char(','))
                ++position;
            key.column = text.mid(start, position - start);
        }
        // This also refuses a comma at the end: after "Name," the loop comes round again and finds
        // no name.
        if (key.column.trimmed().isEmpty())
            return failWith(QStringLiteral("column name expected"));
        skipBlanks();
        const qsizetype start = position;
        while (position < size && text.at(position).isLetter())
            ++position;
        const QStringView direction = QStringView(text).mid(start, position - start);
        // The direction is optional. "[Order Date] DESC, Name" gives a descending key and then an
        // ascending one.
        if (direction.compare(QLatin1String("DESC"), Qt::CaseInsensitive) == 0)
            key.descending = true;
        else if (!direction.isEmpty() &&
                 direction.compare(QLatin1String("ASC"), Qt::CaseInsensitive) != 0)
            return failWith(QStringLiteral("ASC, DESC or \",\" expected"));
        keys.append(key);
        skipBlanks();
        if (position >= size)
            break;
        if (text.at(position) != QLatin1Char(','))
            return failWith(QStringLiteral("\",\" expected"));
        ++position;
    }
    m_keys = keys;
    return true;
}

// For single comparisons. Both values are prepared anew on every call, so sorting many rows is
// better done with SortValue objects made once per value.
int SortOrder::compare(const QVariant& left, const QVariant& right)
{
    return SortValue::compare(SortValue(left), SortValue(right));
}

// ---- SortValue --------------------------------------------------------------------------

namespace {

// The text case-folded as QString::toCaseFolded does; ASCII text, where folding only makes
// capitals small, is folded without the Unicode tables.
QString caseFolded(const QString& text)
{
    bool capitals = false;
    for (const QChar character : text) {
        const char16_t code = character.unicode();
        // A single character outside ASCII hands the whole text to Qt's own folding.
        if (code >= 0x80)
            return text.toCaseFolded();
        capitals = capitals || (code >= u'A' && code <= u'Z');
    }
    // Returning the text itself shares its data, so names already in small letters cost no copy.
    if (!capitals)
        return text;
    QString folded = text;
    for (QChar& character : folded) {
        const char16_t code = character.unicode();
        if (code >= u'A' && code <= u'Z')
            character = QChar(char16_t(code + (u'a' - u'A')));
    }
    return folded;
}

// Whether a text may read as a number at all: the C locale's numbers start, after blanks,
// with a digit, a sign or a point. Most names do not, and are spared the reading.
bool startsLikeANumber(const QString& text)
{
    for (const QChar character : text) {
        if (character.isSpace())
            continue;
        const char16_t code = character.unicode();
        // A yes is only a hint: "-abc" passes here and is turned down when numberOf reads it. A
        // wrong no would matter, as the text would then never be compared as a number.
        return (code >= u'0' && code <= u'9') || code == u'+' || code == u'-' || code == u'.' ||
               code == u'\u2212';
    }
    return false;
}

} // namespace

// Prepares everything compare() may need from one value. A blank value stops at once with nothing
// else set, so compare() has to test for blanks before looking at the other members.
SortValue::SortValue(const QVariant& value) : m_blank(isBlank(value))
{
    if (m_blank)
        return;
    m_number = isNumberOrBoolean(value);
    if (m_number) {
        // Unsigned 64-bit numbers are left out because their upper half does not fit qlonglong;
        // they are compared as doubles.
        m_whole = isWholeNumberType(value) && value.typeId() != QMetaType::ULongLong;
        m_wholeValue = m_whole ? value.toLongLong() : 0;
        m_doubleValue = value.toDouble();
    }
    if (value.typeId() != QMetaType::QString)
        m_numberOf = KvADO::numberOf(value);
    else
        m_numberUnread = startsLikeANumber(value.toString());
    // A day has 86400000 milliseconds and the time of day stays below that, so a late time cannot
    // pass into the next day. Julian day 2 at 01:00 gives 2 * 86400000 + 3600000 = 176400000.
    if (const std::optional<QDateTime> date = dateOf(value, true)) {
        // Date, then time of day: one number in the same order.
        m_stamp =
            date->date().toJulianDay() * qint64(86400000) + date->time().msecsSinceStartOfDay();
    }
    // A number is never compared by its text: numbers come before text, or go by their value.
    if (m_number)
        return;
    // Folded once: compared exactly, the folded texts order as the texts do without case.
    m_foldedText = caseFolded(textOf(value));
    keepTextStart();
}

// Sets directly what the constructor would work out for a whole number, without going through a
// QVariant. The two must stay in step, or equal values would sort differently.
SortValue SortValue::ofWhole(qlonglong number)
{
    SortValue value;
    value.m_blank = false;
    value.m_number = true;
    value.m_whole = true;
    value.m_wholeValue = number;
    value.m_doubleValue = static_cast<double>(number);
    value.m_numberOf = value.m_doubleValue;
    return value;
}

// Makes the value of a text from plain characters without a QVariant. The text must be ASCII and
// size bytes long; it need not end in a zero. A size of 0 gives an empty text, not a blank value.
SortValue SortValue::ofAscii(const char* text, qsizetype size)
{
    SortValue value;
    value.m_blank = false;
    // Only a text of the stored date form's length whose fifth character is its dash can be a
    // date; the rest are spared the reading.
    if (size >= 10 && text[4] == '-') {
        QDateTime stamp;
        if (JetDates::parseStored(QString::fromLatin1(text, size), stamp))
            value.m_stamp =
                stamp.date().toJulianDay() * qint64(86400000) + stamp.time().msecsSinceStartOfDay();
    }
    // Folded as it is made: ASCII folds by making capitals small.
    value.m_foldedText = QString(size, Qt::Uninitialized);
    QChar* folded = value.m_foldedText.data();
    for (qsizetype i = 0; i < size; ++i) {
        const char character = text[i];
        folded[i] = QLatin1Char(character >= 'A' && character <= 'Z'
                                    ? static_cast<char>(character + ('a' - 'A'))
                                    : character);
    }
    value.m_numberUnread = startsLikeANumber(value.m_foldedText);
    value.keepTextStart();
    return value;
}

// Packs the first 16 characters of the folded text, one byte each and the first one highest, into
// two integers that order as the text does. "ab" gives 0x6162000000000000, below
// 0x6162630000000000 for "abc". It requires m_foldedText to be set already.
void SortValue::keepTextStart()
{
    const qsizetype units = std::min<qsizetype>(m_foldedText.size(), 16);
    m_textStartKept = true;
    for (qsizetype i = 0; i < units; ++i) {
        const char16_t unit = m_foldedText.at(i).unicode();
        // A character that does not fit one byte makes the packed form unusable, whatever was
        // stored before it, so m_textStartKept must be checked before m_textStart is used.
        if (unit >= 256) {
            m_textStartKept = false;
            break;
        }
        m_textStart[i / 8] |= quint64(unit) << (56 - 8 * (i % 8));
    }
}

const std::optional<double>& SortValue::numberOf() const
{
    // Texts are read as numbers only when first compared with one, and at most once; the flag is
    // cleared even if the text proves to be no number.
    if (m_numberUnread) {
        m_numberUnread = false;
        // Folding changes no reading of a number: the C locale's letters there ("e", "inf")
        // read in either case.
        m_numberOf = KvADO::numberOf(QVariant(m_foldedText));
    }
    return m_numberOf;
}

// Blanks come first, then numbers by value, dates by time, and texts without regard to case. A
// number meets a text by value if the text reads as one: 2 comes before "10", and also before
// "abc". Two texts go by their characters, so "10" comes before "9".
int SortValue::compare(const SortValue& left, const SortValue& right)
{
    if (left.m_blank || right.m_blank)
        return left.m_blank == right.m_blank ? 0 : (left.m_blank ? -1 : 1);

    if (left.m_number && right.m_number) {
        // Whole numbers are compared as integers because doubles lose units above 2^53:
        // 9007199254740993 and 9007199254740992 would come out equal.
        if (left.m_whole && right.m_whole) {
            const qlonglong a = left.m_wholeValue;
            const qlonglong b = right.m_wholeValue;
            return a < b ? -1 : (a > b ? 1 : 0);
        }
        return sign(left.m_doubleValue - right.m_doubleValue);
    }

    if (left.m_stamp && right.m_stamp)
        return *left.m_stamp < *right.m_stamp ? -1 : (*left.m_stamp > *right.m_stamp ? 1 : 0);

    if (left.m_number || right.m_number) {
        const std::optional<double>& leftNumber = left.numberOf();
        const std::optional<double>& rightNumber = right.numberOf();
        if (leftNumber && rightNumber)
            return sign(*leftNumber - *rightNumber);
        return left.m_number ? -1 : 1; // numbers before text
    }
    // Different starts settle the order without touching the strings. Equal starts prove nothing,
    // since the texts may differ after the sixteenth character, so the full comparison follows.
    if (left.m_textStartKept && right.m_textStartKept) {
        for (int i = 0; i < 2; ++i) {
            if (left.m_textStart[i] != right.m_textStart[i])
                return left.m_textStart[i] < right.m_textStart[i] ? -1 : 1;
        }
    }
    const int order = left.m_foldedText.compare(right.m_foldedText, Qt::CaseSensitive);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

// Returns row positions in sorted order without moving any values: 3, 1, 2 ascending gives 1, 2,
// 0. There must be at least one column, and each needs as many values as the first. Rows equal in
// all columns keep their order, which depends on the sort being stable.
std::vector<int> sortedPositions(const std::vector<SortColumn>& columns)
{
    const auto before = [&columns](int left, int right) {
        for (const SortColumn& column : columns) {
            const int compared = SortValue::compare(column.values[static_cast<std::size_t>(left)],
                                                    column.values[static_cast<std::size_t>(right)]);
            // Descending reverses the test and not the result, so equal rows are "not before" each
            // other in both directions, as the standard sort requires.
            if (compared != 0)
                return column.descending ? compared > 0 : compared < 0;
        }
        return false;
    };
    // Keeps the packed text start of the first column beside the position, so comparisons it can
    // decide need no look at the SortValue objects.
    struct Entry
    {
        quint64 start[2];
        int position;
        bool hasStart;
    };
    const SortColumn& first = columns.front();
    std::vector<Entry> order;
    order.reserve(first.values.size());
    for (std::size_t position = 0; position < first.values.size(); ++position) {
        const SortValue& value = first.values[position];
        order.push_back({{value.textStart(0), value.textStart(1)},
                         static_cast<int>(position),
                         value.hasTextStart()});
    }
    const auto entryBefore = [&before, &first](const Entry& left, const Entry& right) {
        if (left.hasStart && right.hasStart) {
            // Picks the first of the two parts that differs. If neither does, the second is
            // compared, found equal, and the full comparison decides.
            const int part = left.start[0] != right.start[0] ? 0 : 1;
            if (left.start[part] != right.start[part])
                return (left.start[part] < right.start[part]) != first.descending;
        }
        // Starts over with the first column in full, then goes on to the later columns for ties.
        return before(left.position, right.position);
    };
    // Rows often come in the order asked for already (a statement's ORDER BY): one look at
    // each neighbour spares the sort, whose result would be the same.
    if (!std::is_sorted(order.begin(), order.end(), entryBefore))
        std::stable_sort(order.begin(), order.end(), entryBefore);
    std::vector<int> positions;
    positions.reserve(order.size());
    for (const Entry& entry : order)
        positions.push_back(entry.position);
    return positions;
}

} // namespace KvADO
