/*
 * Turns numbered statement templates into SQL text with "?" places and a matching list of values.
 * Each add method passes its templates through bind, which sends quoted literals to bindQuoted and
 * bare places to bindBare, and appends the result to m_conditions. The values go to m_parameters
 * in the same left-to-right pass, so the two must always grow together and in the same order.
 * sql() then frames the conditions with the select, the WHERE and an ordering.
 */
#include "SearchStatement.h"

#include <QStringList>
#include <stdexcept>

namespace {

const QString kConditionOpening = QStringLiteral("AND (");
const QChar kLikeEscape = QLatin1Char('\\');

// Words that may stand in a bare place: they come from fixed lists of the dialog, never from
// typed text.
bool isStatementWord(const QString& word)
{
    // The match is exact, case included. The empty word is in the list because the last row of a
    // list criterion has an empty connector.
    static const QStringList words{
        QStringLiteral("="),   QStringLiteral("<>"), QStringLiteral("<"),
        QStringLiteral(">"),   QStringLiteral("<="), QStringLiteral(">="),
        QStringLiteral("AND"), QStringLiteral("OR"), QString()};
    return words.contains(word);
}

// Puts the escape character before each wildcard and before itself: "50%_a" becomes "50\%\_a".
QString likeLiteral(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == kLikeEscape)
            escaped += kLikeEscape;
        escaped += c;
    }
    return escaped;
}

// Looks at the end of the text already built, so a literal counts as a pattern only when LIKE
// stands directly before it, blanks aside.
bool followsLike(const QString& statementSoFar)
{
    return statementSoFar.trimmed().endsWith(QLatin1String("LIKE"), Qt::CaseInsensitive);
}

// The number of the place "%1".."%9" at the position, 0 when there is none.
int placeAt(const QString& text, qsizetype position)
{
    // A place is exactly two characters, so "%12" is place 1 followed by the character 2, and "%0"
    // or a final "%" is plain text.
    if (position + 1 >= text.size() || text.at(position) != QLatin1Char('%'))
        return 0;
    const QChar digit = text.at(position + 1);
    return digit >= QLatin1Char('1') && digit <= QLatin1Char('9') ? digit.digitValue() : 0;
}

const QVariant& valueOf(const QVariantList& values, int place)
{
    // Places count from 1 and the list from 0; a template that asks for more values than were
    // given is refused rather than left with a gap.
    if (place > values.size())
        throw std::invalid_argument("a statement place has no value");
    return values.at(place - 1);
}

} // namespace

namespace Panels {

SearchStatement::SearchStatement(TextSource text, Frame frame)
    : m_text(std::move(text)), m_frame(frame)
{
}

void SearchStatement::addDateRange(const QString& column, const QDateTime&, const QDateTime&)
{
    throw std::invalid_argument("no date column " + column.toStdString());
}

QString SearchStatement::operatorSymbol(int code)
{
    static const QStringList symbols{QStringLiteral("="),  QStringLiteral("<>"),
                                     QStringLiteral("<"),  QStringLiteral(">"),
                                     QStringLiteral("<="), QStringLiteral(">=")};
    return code >= 1 && code <= symbols.size() ? symbols.at(code - 1) : QString();
}

void SearchStatement::addCondition(int condition, const QVariantList& values)
{
    m_conditions += QLatin1Char(' ') + bind(m_text(condition), values);
}

// Each finished condition loses its opening "AND (" and the bodies are joined by " OR (", so
// that nothing inside the conditions is rewritten.
void SearchStatement::addAnyOf(const QList<int>& conditions, const QVariantList& values)
{
    QStringList bodies;
    for (const int condition : conditions) {
        // Every template is bound on its own, so the shared values enter the parameters once per
        // template: two templates with one place each add the same value twice.
        const QString bound = bind(m_text(condition), values);
        bodies << (bound.startsWith(kConditionOpening) ? bound.mid(kConditionOpening.size())
                                                       : bound);
    }
    if (bodies.isEmpty())
        return;
    // Bodies "a = ?)" and "b = ?)" become "(a = ?) OR (b = ?))": the "(" restores the bracket the
    // first body lost, the joining text those of the others, and the last ")" closes the bracket
    // of the group's opening text.
    m_conditions += QLatin1Char(' ') + m_text(m_frame.groupOpening) + QLatin1Char('(') +
                    bodies.join(QStringLiteral(" OR (")) + QLatin1Char(')');
}

void SearchStatement::addRows(int oneRow, int row, const QList<Row>& rows)
{
    // A single row has no next row to connect to, so its connector is left out and its values
    // alone fill the template.
    if (rows.size() == 1) {
        const Row& only = rows.first();
        m_conditions += QLatin1Char(' ') +
                        bind(m_text(only.oneRowText ? only.oneRowText : oneRow), only.values);
        return;
    }
    if (rows.isEmpty())
        return;
    m_conditions += QLatin1Char(' ') + m_text(m_frame.groupOpening);
    // The connector is appended as the last value, so in a row with two values it fills "%3". It
    // goes through bindBare like any bare word and throws if it is not a fixed one.
    for (const Row& each : rows)
        m_conditions += QLatin1Char(' ') +
                        bind(m_text(each.rowText ? each.rowText : row), QVariantList(each.values)
                                                                            << each.connector) +
                        QLatin1Char(' ');
    m_conditions += m_text(m_frame.groupClosing);
}

void SearchStatement::addBoundCondition(const QString& condition, const QVariantList& values)
{
    // The text is added as it stands, without the leading blank the other methods put in, so the
    // caller must bring its own. It needs as many "?" as there are values, or all later parameters
    // shift.
    m_conditions += condition;
    m_parameters += values;
}

QString SearchStatement::sql() const
{
    QString statement = m_text(m_frame.selectPrefix) + QLatin1Char(' ') +
                        m_text(m_frame.whereOpening) + m_conditions;
    // The search is case-sensitive and covers the whole statement. Typed text cannot trigger it,
    // because that is held in the parameters.
    if (!statement.contains(QLatin1String("ORDER BY")))
        statement += QLatin1Char(' ') + m_text(m_frame.ordering);
    return statement;
}

QString SearchStatement::bind(const QString& statementText, const QVariantList& values)
{
    QString bound;
    // One pass over the template, never over inserted values, so a typed "%2" is not taken for a
    // place.
    for (qsizetype position = 0; position < statementText.size(); ++position) {
        const QChar c = statementText.at(position);
        if (c == QLatin1Char('\'')) {
            const qsizetype closing = statementText.indexOf(QLatin1Char('\''), position + 1);
            if (closing < 0)
                throw std::invalid_argument("an unclosed quote in a statement text");
            const QString literal = statementText.mid(position + 1, closing - position - 1);
            bound += bindQuoted(literal, followsLike(bound), values);
            // The loop's own step then moves past the closing quote; below, the extra step skips
            // the digit of a place in the same way.
            position = closing;
        } else if (const int place = placeAt(statementText, position)) {
            bound += bindBare(valueOf(values, place));
            ++position;
        } else {
            bound += c;
        }
    }
    return bound;
}

// A literal with a place becomes one bound text: the typed text with the literal's own
// wildcards around it.
QString SearchStatement::bindQuoted(const QString& literal, bool like, const QVariantList& values)
{
    for (qsizetype position = 0; position < literal.size(); ++position) {
        const int place = placeAt(literal, position);
        if (!place)
            continue;
        // Only the first place in a literal takes a value; whatever follows it is kept as it
        // stands.
        const QString typed = valueOf(values, place).toString().trimmed();
        const QString before = literal.left(position);
        const QString after = literal.mid(position + 2);
        // Outside LIKE the text is compared as it is, so escape characters would become part of
        // the value.
        if (!like) {
            m_parameters << before + typed + after;
            return QStringLiteral("?");
        }
        // For LIKE '%%1%' and the typed text "50%", the value bound is "%50\%%": the outer
        // wildcards come from the template and the typed one is matched literally.
        m_parameters << before + likeLiteral(typed) + after;
        return QStringLiteral("? ESCAPE '\\'");
    }
    // A literal without a place is fixed template text and goes back into the statement with its
    // quotes.
    return QLatin1Char('\'') + literal + QLatin1Char('\'');
}

QString SearchStatement::bindBare(const QVariant& value)
{
    // The type decides, not the content: a number passed as a QString, such as "5", is refused
    // here because it is not a fixed word.
    if (value.typeId() == QMetaType::QString) {
        const QString word = value.toString();
        if (!isStatementWord(word))
            throw std::invalid_argument("only numbers and fixed words stand in bare places");
        return word;
    }
    bool number = false;
    // The conversion is only a test; the value is bound in its own type, not as a double.
    value.toDouble(&number);
    if (!number)
        throw std::invalid_argument("a bare place takes a number");
    m_parameters << value;
    return QStringLiteral("?");
}

} // namespace Panels
