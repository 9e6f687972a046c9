/*
 * Rewrites statements in the Jet dialect into SQL that SQLite runs, and converts dates to and from
 * their stored text. JetSql::translate answers from a cache per thread or runs a Translator, which
 * cuts the text into tokens once and splits them at semicolons outside parentheses. For each
 * statement it collects the table names first, then handles TOP, LIKE, "&" and finally single
 * tokens. These passes do not change the text: they record edits at positions of the original,
 * which are applied together at the end. They share the flags on the tokens, where Done tells a
 * later pass that a token has already been dealt with.
 */
#include "JetSql.h"

#include "JetDates.h"
#include "LocalDates.h"

#include <QHash>
#include <algorithm>
#include <cstring>
#include <sqlite3.h>
#include <vector>

namespace KvADO {

namespace {

// ---- words ------------------------------------------------------------------------------

enum class Id : quint8 {
    // None is the answer for a token that is no listed word. Other marks a listed word of which
    // only the flags matter.
    None,
    Other,
    All,
    As,
    Case,
    Compound, // UNION, EXCEPT, INTERSECT
    Create,
    Distinct,
    DistinctRow,
    End,
    Escape,
    False,
    From,
    Index,
    Into,
    Join,
    Like,
    Limit,
    Not,
    Offset,
    Or,
    Order,
    Percent,
    Returning,
    Select,
    Set,
    Table,
    Temp,
    Top,
    True,
    Unique,
    Update,
    Virtual,
    Where,
};

enum WordFlag : quint8 {
    // The values are bits because a word can play several parts: LEFT is a join keyword and a Jet
    // function, and END closes a CASE but, as the first word, also starts a statement that is left
    // alone.
    Keyword = 1,         // ends an operand; never an alias
    FunctionKeyword = 2, // a keyword unless a "(" follows (LEFT JOIN against Left(…))
    JetFunction = 4,     // its arguments are Jet expressions
    ZeroArguments = 8,   // renamed only when called without arguments (Date() against date(…))
    PassThrough = 16,    // a statement starting with it is SQLite's own
};

// A word without `sqlName` keeps its own name in the translated statement. One with it must name a
// function registered in JetFunctions.cpp.
struct WordInfo
{
    const char* name;
    Id id;
    quint8 flags;
    const char* sqlName; // the registered function it becomes, when it is renamed
};

// The order of the rows does not matter, as packedWords sorts them, but a name must be ASCII and
// at most 16 characters long, otherwise pack fails. Words with no flags, such as TABLE or INDEX,
// can still serve as names of columns and tables. ABS, IIF and the TRIM functions are not
// registered by this library and are SQLite's own.
const WordInfo kWords[] = {
    {"ABS", Id::Other, JetFunction, nullptr},
    {"ALL", Id::All, Keyword, nullptr},
    {"ALTER", Id::Other, PassThrough, nullptr},
    {"ANALYZE", Id::Other, PassThrough, nullptr},
    {"AND", Id::Other, Keyword, nullptr},
    {"AS", Id::As, Keyword, nullptr},
    {"ASC", Id::Other, Keyword, nullptr},
    {"ATTACH", Id::Other, PassThrough, nullptr},
    {"BEGIN", Id::Other, PassThrough, nullptr},
    {"BETWEEN", Id::Other, Keyword, nullptr},
    {"BY", Id::Other, Keyword, nullptr},
    {"CASE", Id::Case, Keyword, nullptr},
    {"CBOOL", Id::Other, JetFunction, nullptr},
    {"CDBL", Id::Other, JetFunction, nullptr},
    {"CINT", Id::Other, JetFunction, nullptr},
    {"CLNG", Id::Other, JetFunction, nullptr},
    {"COLLATE", Id::Other, Keyword, nullptr},
    {"COMMIT", Id::Other, PassThrough, nullptr},
    {"CREATE", Id::Create, 0, nullptr},
    {"CROSS", Id::Other, Keyword, nullptr},
    {"CSTR", Id::Other, JetFunction, nullptr},
    {"DATE", Id::Other, JetFunction | ZeroArguments, "jet_date"},
    {"DATEADD", Id::Other, JetFunction, nullptr},
    {"DATEDIFF", Id::Other, JetFunction, nullptr},
    {"DATEPART", Id::Other, JetFunction, nullptr},
    {"DATESERIAL", Id::Other, JetFunction, nullptr},
    {"DAY", Id::Other, JetFunction, nullptr},
    {"DEFAULT", Id::Other, Keyword, nullptr},
    {"DELETE", Id::Other, Keyword, nullptr},
    {"DESC", Id::Other, Keyword, nullptr},
    {"DETACH", Id::Other, PassThrough, nullptr},
    {"DISTINCT", Id::Distinct, Keyword, nullptr},
    {"DISTINCTROW", Id::DistinctRow, Keyword, nullptr},
    {"DROP", Id::Other, PassThrough, nullptr},
    {"ELSE", Id::Other, Keyword, nullptr},
    {"END", Id::End, Keyword | PassThrough, nullptr},
    {"ESCAPE", Id::Escape, Keyword, nullptr},
    {"EXCEPT", Id::Compound, Keyword, nullptr},
    {"EXISTS", Id::Other, Keyword, nullptr},
    {"FALSE", Id::False, 0, nullptr},
    {"FORMAT", Id::Other, JetFunction, "jet_format"},
    {"FROM", Id::From, Keyword, nullptr},
    {"FULL", Id::Other, Keyword, nullptr},
    {"GLOB", Id::Other, Keyword, nullptr},
    {"GROUP", Id::Other, Keyword, nullptr},
    {"HAVING", Id::Other, Keyword, nullptr},
    {"HOUR", Id::Other, JetFunction, nullptr},
    {"IIF", Id::Other, JetFunction, nullptr},
    {"IN", Id::Other, Keyword, nullptr},
    {"INDEX", Id::Index, 0, nullptr},
    {"INDEXED", Id::Other, Keyword, nullptr},
    {"INNER", Id::Other, Keyword, nullptr},
    {"INSERT", Id::Other, Keyword, nullptr},
    {"INSTR", Id::Other, JetFunction, "jet_instr"},
    {"INT", Id::Other, JetFunction, "jet_int"},
    {"INTERSECT", Id::Compound, Keyword, nullptr},
    {"INTO", Id::Into, Keyword, nullptr},
    {"IS", Id::Other, Keyword, nullptr},
    {"ISNULL", Id::Other, FunctionKeyword | JetFunction, "jet_isnull"},
    {"JOIN", Id::Join, Keyword, nullptr},
    {"LCASE", Id::Other, JetFunction, nullptr},
    {"LEFT", Id::Other, FunctionKeyword | JetFunction, "jet_left"},
    {"LEN", Id::Other, JetFunction, nullptr},
    {"LIKE", Id::Like, Keyword, nullptr},
    {"LIMIT", Id::Limit, Keyword, nullptr},
    {"LTRIM", Id::Other, JetFunction, nullptr},
    {"MATCH", Id::Other, Keyword, nullptr},
    {"MID", Id::Other, JetFunction, nullptr},
    {"MINUTE", Id::Other, JetFunction, nullptr},
    {"MONTH", Id::Other, JetFunction, nullptr},
    {"NATURAL", Id::Other, Keyword, nullptr},
    {"NOT", Id::Not, Keyword, nullptr},
    {"NOTNULL", Id::Other, Keyword, nullptr},
    {"NOW", Id::Other, JetFunction, "jet_now"},
    {"NZ", Id::Other, JetFunction, nullptr},
    {"OF", Id::Other, Keyword, nullptr},
    {"OFFSET", Id::Offset, Keyword, nullptr},
    {"ON", Id::Other, Keyword, nullptr},
    {"OR", Id::Or, Keyword, nullptr},
    {"ORDER", Id::Order, Keyword, nullptr},
    {"OUTER", Id::Other, Keyword, nullptr},
    {"PERCENT", Id::Percent, Keyword, nullptr},
    {"PRAGMA", Id::Other, PassThrough, nullptr},
    {"REGEXP", Id::Other, Keyword, nullptr},
    {"REINDEX", Id::Other, PassThrough, nullptr},
    {"RELEASE", Id::Other, PassThrough, nullptr},
    {"RETURNING", Id::Returning, Keyword, nullptr},
    {"RIGHT", Id::Other, FunctionKeyword | JetFunction, "jet_right"},
    {"ROLLBACK", Id::Other, PassThrough, nullptr},
    {"ROUND", Id::Other, JetFunction, "jet_round"},
    {"RTRIM", Id::Other, JetFunction, nullptr},
    {"SAVEPOINT", Id::Other, PassThrough, nullptr},
    {"SECOND", Id::Other, JetFunction, nullptr},
    {"SELECT", Id::Select, Keyword, nullptr},
    {"SET", Id::Set, Keyword, nullptr},
    {"TABLE", Id::Table, 0, nullptr},
    {"TEMP", Id::Temp, 0, nullptr},
    {"TEMPORARY", Id::Temp, 0, nullptr},
    {"THEN", Id::Other, Keyword, nullptr},
    {"TIME", Id::Other, JetFunction | ZeroArguments, "jet_time"},
    {"TOP", Id::Top, Keyword, nullptr},
    {"TRIM", Id::Other, JetFunction, nullptr},
    {"TRUE", Id::True, 0, nullptr},
    {"UCASE", Id::Other, JetFunction, nullptr},
    {"UNION", Id::Compound, Keyword, nullptr},
    {"UNIQUE", Id::Unique, 0, nullptr},
    {"UPDATE", Id::Update, Keyword, nullptr},
    {"USING", Id::Other, Keyword, nullptr},
    {"VACUUM", Id::Other, PassThrough, nullptr},
    {"VAL", Id::Other, JetFunction, nullptr},
    {"VALUES", Id::Other, Keyword, nullptr},
    {"VIRTUAL", Id::Virtual, 0, nullptr},
    {"WHEN", Id::Other, Keyword, nullptr},
    {"WHERE", Id::Where, Keyword, nullptr},
    {"WINDOW", Id::Other, Keyword, nullptr},
    {"WITH", Id::Other, Keyword, nullptr},
    {"XOR", Id::Other, Keyword, nullptr},
    {"YEAR", Id::Other, JetFunction, nullptr},
};

// Words of up to 16 ASCII letters packed into two integers, upper case: the lookup runs on
// every word of every statement, so it compares integers rather than text.
struct PackedName
{
    // The first eight characters sit in `high` and the rest in `low`, the first character in the
    // top byte. Comparing the integers therefore sorts like comparing the texts.
    quint64 high = 0;
    quint64 low = 0;
    bool operator<(const PackedName& other) const
    {
        return high != other.high ? high < other.high : low < other.low;
    }
    bool operator==(const PackedName& other) const
    {
        return high == other.high && low == other.low;
    }
};

// "AS" gives 0x4153000000000000 in `high`: "A" (0x41) is shifted by 56 bits and "S" (0x53) by 48.
// "DISTINCTROW" fills `high` with "DISTINCT" and puts "ROW" at the top of `low`. Unused bytes stay
// 0, which keeps "AS" apart from "ASC".
template <typename CharacterAt>
bool pack(qsizetype length, CharacterAt characterAt, PackedName& packed)
{
    // A longer word cannot be in the table, so failing here already answers the lookup; the same
    // goes for a character beyond ASCII.
    if (length <= 0 || length > 16)
        return false;
    packed = PackedName();
    for (qsizetype i = 0; i < length; ++i) {
        char16_t c = characterAt(i);
        if (c >= 0x80)
            return false;
        if (c >= 'a' && c <= 'z')
            c -= 32;
        quint64& part = i < 8 ? packed.high : packed.low;
        part |= quint64(c) << (8 * (7 - i % 8));
    }
    return true;
}

struct PackedWord
{
    // The order looks at the name alone, so a search key can leave the pointer null.
    PackedName name;
    const WordInfo* word;
    bool operator<(const PackedWord& other) const { return name < other.name; }
};

const std::vector<PackedWord>& packedWords()
{
    // Built and sorted on first use; C++ makes the initialisation of a static local safe between
    // threads, and the list is not changed afterwards.
    static const std::vector<PackedWord> words = [] {
        std::vector<PackedWord> result;
        for (const WordInfo& word : kWords) {
            PackedWord packed{{}, &word};
            const char* name = word.name;
            pack(
                static_cast<qsizetype>(std::strlen(name)),
                [name](qsizetype i) { return char16_t(name[i]); }, packed.name);
            result.push_back(packed);
        }
        std::sort(result.begin(), result.end());
        return result;
    }();
    return words;
}

const WordInfo* findWord(const QChar* text, qsizetype length)
{
    PackedName name;
    if (!pack(
            length, [text](qsizetype i) { return text[i].unicode(); }, name))
        return nullptr;
    const std::vector<PackedWord>& words = packedWords();
    // lower_bound gives the first entry not less than the name, which may be a different word,
    // hence the test for equality.
    const auto found = std::lower_bound(words.begin(), words.end(), PackedWord{name, nullptr});
    return found != words.end() && found->name == name ? found->word : nullptr;
}

// ---- tokens -----------------------------------------------------------------------------

enum class Kind : quint8 {
    Word,
    Quoted,  // "…" (a Jet text, or a SQLite name) and `…`
    Bracket, // […]
    String,  // '…'
    Number,
    Date, // #…# holding a date
    Parameter,
    Operator,
    Open,
    Close,
    Comma,
    Dot,
    Semicolon,
};

enum TokenFlag : quint8 {
    TableReference = 1, // a table or alias named by FROM, JOIN, INTO or UPDATE
    SetTarget = 2,      // part of the column before "=" in the SET list of an UPDATE
    Done = 4,           // already rewritten
    Dollar = 8,         // a word written with a trailing "$" (Left$)
};

struct Token
{
    // `begin` and `end` are positions in the statement, `end` being one past the last character.
    // `match` and `parent` are token indexes, with -1 for "none", so an unclosed parenthesis can
    // be recognised by its match.
    int begin = 0;
    int end = 0;
    int match = -1;  // the partner of a parenthesis; a date's entry in m_dates
    int parent = -1; // the "(" the token sits in
    Kind kind = Kind::Word;
    quint8 flags = 0;
    const WordInfo* word = nullptr;
};

bool isAsciiDigit(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

bool isWordStart(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80)
        return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == '_';
    // A letter beyond U+FFFF arrives as two units; accepting the high surrogate starts a word
    // there without decoding the pair.
    return c.isLetter() || c.isHighSurrogate();
}

bool isWordPart(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80)
        return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') ||
               u == '_' || u == '$';
    // Both surrogates and combining marks are accepted, so a name is not cut in the middle of a
    // character. "$" belongs to a word too but cannot start one; classifyWord deals with a
    // trailing one.
    return c.isLetterOrNumber() || c.isSurrogate() || c.isMark();
}

QString quotedString(const QString& text)
{
    // O'Neil becomes 'O''Neil'.
    QString result = text;
    result.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + result + QLatin1Char('\'');
}

QString quotedName(QStringView name)
{
    QString result = name.toString();
    result.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + result + QLatin1Char('"');
}

// A column name as it can stand in a statement: bare unless it needs quotes.
QString columnName(QStringView name)
{
    // Bare means ASCII letters, digits and "_" without a leading digit. An empty name is quoted.
    bool bare = !name.isEmpty() && !isAsciiDigit(name.front());
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        if (!((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') ||
              u == '_'))
            bare = false;
    }
    if (bare) {
        const QByteArray latin = name.toLatin1();
        // A name that is an SQLite keyword, such as "order", would be misread when bare;
        // sqlite3_keyword_check gives nonzero for those.
        bare = sqlite3_keyword_check(latin.constData(), static_cast<int>(latin.size())) == 0;
    }
    return bare ? name.toString() : quotedName(name);
}

// Jet patterns: "*" and "?" become "%" and "_".
QString likePattern(const QString& pattern)
{
    // "%" and "_" that are already in the pattern stay and act as wildcards as well.
    QString result = pattern;
    for (QChar& c : result) {
        if (c == QLatin1Char('*'))
            c = QLatin1Char('%');
        else if (c == QLatin1Char('?'))
            c = QLatin1Char('_');
    }
    return result;
}

bool needsGlob(const QString& pattern)
{
    // LIKE has no counterpart for a digit or a character class, so such patterns have to go to
    // GLOB.
    return pattern.contains(QLatin1Char('#')) || pattern.contains(QLatin1Char('['));
}

// A Jet pattern with "#" or "[…]" classes as a GLOB pattern over lower-cased text.
QString globPattern(const QString& pattern)
{
    // GLOB tells upper case from lower. Lower-casing the pattern here and wrapping the compared
    // operand in lcase() in translateToGlob makes the match ignore case; one without the other
    // would miss rows.
    const QString lower = pattern.toLower();
    QString result;
    for (qsizetype i = 0; i < lower.size(); ++i) {
        const QChar c = lower.at(i);
        switch (c.unicode()) {
        case '*':
        case '%':
            result += QLatin1Char('*');
            break;
        case '?':
        case '_':
            result += QLatin1Char('?');
            break;
        case '#':
            result += QLatin1String("[0-9]");
            break;
        case '[': {
            // The search starts two characters on, so a "]" right after the "[" belongs to the
            // class: "[]a]" holds "]" and "a".
            const qsizetype close = lower.indexOf(QLatin1Char(']'), i + 2);
            if (close < 0) {
                // Without a closing bracket the "[" is an ordinary character, which GLOB has to
                // see as a class of its own.
                result += QLatin1String("[[]");
                break;
            }
            QString inside = lower.mid(i + 1, close - i - 1);
            // Jet negates a class with "!", GLOB with "^": "[!a]" becomes "[^a]". In "[!]" the "!"
            // is the only member and stays.
            if (inside.startsWith(QLatin1Char('!')) && inside.size() > 1)
                inside[0] = QLatin1Char('^');
            result += QLatin1Char('[') + inside + QLatin1Char(']');
            i = close;
            break;
        }
        default:
            result += c;
            break;
        }
    }
    return result;
}

// ---- the translator ---------------------------------------------------------------------

enum Rank { CloseInner, CloseOuter, LimitClause, OpenOuter, OpenInner, Replacement };

struct Edit
{
    // `position` and `end` refer to the original statement and are equal for an insertion. `rank`
    // orders edits at the same position: closing parentheses first, then a LIMIT, then opening
    // calls, then the replacement of the token that starts there.
    int position;
    int end;
    int rank;
    QString text;
};

class Translator
{
public:
    // The translator keeps a reference to the statement and views into its text, so the statement
    // must outlive it. An object is meant for one call of run().
    explicit Translator(const QString& statement)
        : m_statement(statement), m_text(statement.constData()),
          m_size(static_cast<int>(statement.size()))
    {
    }

    QString run()
    {
        tokenize();
        int start = 0;
        const int count = static_cast<int>(m_tokens.size());
        // The loop runs one step past the last token so that a final statement without a semicolon
        // is translated too. Semicolons themselves belong to no statement and stay in the text.
        for (int i = 0; i <= count; ++i) {
            if (i == count || (m_tokens[i].kind == Kind::Semicolon && m_tokens[i].parent < 0)) {
                translateStatement(start, i);
                start = i + 1;
            }
        }
        return applyEdits();
    }

private:
    // ---- scanning ----

    void tokenize()
    {
        m_tokens.reserve(m_size / 4 + 8);
        // Indexes of the parentheses still open, innermost last; its top is the parent of the next
        // token.
        std::vector<int> open;
        int i = 0;
        while (i < m_size) {
            const QChar c = m_text[i];
            const QChar next = i + 1 < m_size ? m_text[i + 1] : QChar();
            if (c.isSpace()) {
                ++i;
                continue;
            }
            // Comments give no tokens, so a quote, semicolon or parenthesis inside one has no
            // effect on the translation.
            if (c == QLatin1Char('-') && next == QLatin1Char('-')) {
                while (i < m_size && m_text[i] != QLatin1Char('\n'))
                    ++i;
                continue;
            }
            if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
                i += 2;
                while (i < m_size && !(m_text[i] == QLatin1Char('*') && i + 1 < m_size &&
                                       m_text[i + 1] == QLatin1Char('/')))
                    ++i;
                // The limit covers a comment that is never closed, where adding 2 would step past
                // the end.
                i = std::min(i + 2, m_size);
                continue;
            }
            Token token;
            token.begin = i;
            token.parent = open.empty() ? -1 : open.back();
            if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`')) {
                token.kind = c == QLatin1Char('\'') ? Kind::String : Kind::Quoted;
                i = quotedEnd(i, c);
            } else if (c == QLatin1Char('[') && bracketEnd(i) > 0) {
                token.kind = Kind::Bracket;
                i = bracketEnd(i);
            } else if (c == QLatin1Char('#') && (token.match = dateLiteral(i)) >= 0) {
                token.kind = Kind::Date;
                // The scan continues behind the closing "#". When dateLiteral finds no date,
                // `match` stays -1 and the "#" ends up as an operator.
                i = m_dates[token.match].end;
            } else if (isAsciiDigit(c) || (c == QLatin1Char('.') && isAsciiDigit(next))) {
                token.kind = Kind::Number;
                i = numberEnd(i);
            } else if (isWordStart(c)) {
                token.kind = Kind::Word;
                while (i < m_size && isWordPart(m_text[i]))
                    ++i;
                classifyWord(token, i);
            } else if (c == QLatin1Char('?')) {
                token.kind = Kind::Parameter;
                ++i;
                while (i < m_size && isAsciiDigit(m_text[i]))
                    ++i;
            } else if ((c == QLatin1Char(':') || c == QLatin1Char('@') || c == QLatin1Char('$')) &&
                       isWordStart(next)) {
                token.kind = Kind::Parameter;
                ++i;
                while (i < m_size && isWordPart(m_text[i]))
                    ++i;
            } else if (c == QLatin1Char('(')) {
                token.kind = Kind::Open;
                ++i;
                // The index pushed is the one this token is about to get, since it is appended at
                // the end of the loop.
                open.push_back(static_cast<int>(m_tokens.size()));
            } else if (c == QLatin1Char(')')) {
                token.kind = Kind::Close;
                ++i;
                // Links both parentheses to each other. A ")" without a partner keeps -1, and the
                // passes check for that before jumping.
                if (!open.empty()) {
                    token.match = open.back();
                    m_tokens[open.back()].match = static_cast<int>(m_tokens.size());
                    open.pop_back();
                    // After the pop the closing parenthesis has the same parent as its opening
                    // one, so both count as tokens of the surrounding level.
                    token.parent = open.empty() ? -1 : open.back();
                }
            } else if (c == QLatin1Char(',')) {
                token.kind = Kind::Comma;
                ++i;
            } else if (c == QLatin1Char('.')) {
                token.kind = Kind::Dot;
                ++i;
            } else if (c == QLatin1Char(';')) {
                token.kind = Kind::Semicolon;
                ++i;
            } else {
                token.kind = Kind::Operator;
                i += operatorLength(i);
            }
            token.end = i;
            m_tokens.push_back(token);
        }
    }

    int quotedEnd(int i, QChar quote) const
    {
        int j = i + 1;
        while (j < m_size) {
            if (m_text[j] == quote) {
                // A doubled quote stands for one quote character and does not end the text; for
                // the backquote this is not applied. In 'it''s' the scan passes the pair in the
                // middle and stops at the last quote.
                if (quote != QLatin1Char('`') && j + 1 < m_size && m_text[j + 1] == quote) {
                    j += 2;
                    continue;
                }
                return j + 1;
            }
            ++j;
        }
        // A quote that is never closed runs to the end of the statement.
        return m_size;
    }

    int bracketEnd(int i) const
    {
        // Gives the position behind the "]", or -1 when this is no bracketed name: for "[]", for
        // another "[" before the end, and at a line break. The "[" is then taken as an operator.
        for (int j = i + 1; j < m_size; ++j) {
            if (m_text[j] == QLatin1Char(']'))
                return j > i + 1 ? j + 1 : -1;
            if (m_text[j] == QLatin1Char('[') || m_text[j] == QLatin1Char('\n'))
                return -1;
        }
        return -1;
    }

    // Reads a date literal starting at `i` into m_dates and gives its index there, or -1 when
    // no date stands there.
    int dateLiteral(int i)
    {
        // The closing "#" must come within the next 39 characters, which keeps a stray "#" from
        // scanning a long statement.
        const int limit = std::min(m_size, i + 40);
        for (int j = i + 1; j < limit; ++j) {
            if (m_text[j] == QLatin1Char('#')) {
                QDateTime stamp;
                const QStringView content(m_text + i + 1, j - i - 1);
                if (!JetDates::parseLiteral(content, stamp))
                    return -1;
                // The stored form is worked out now and kept with the position behind the literal;
                // translateTokens later only has to put it between quotes.
                m_dates.push_back({j + 1, JetDates::storedText(stamp)});
                return static_cast<int>(m_dates.size()) - 1;
            }
            if (m_text[j] == QLatin1Char('\n'))
                return -1;
        }
        return -1;
    }

    int numberEnd(int i) const
    {
        // A sign is not part of the number: "-1" gives an operator and a number, which is the form
        // translateYesNoComparison looks for.
        int j = i;
        if (m_text[j] == QLatin1Char('0') && j + 1 < m_size &&
            (m_text[j + 1] == QLatin1Char('x') || m_text[j + 1] == QLatin1Char('X'))) {
            j += 2;
            while (j < m_size &&
                   (isAsciiDigit(m_text[j]) || QStringView(u"abcdefABCDEF").contains(m_text[j])))
                ++j;
            return j;
        }
        while (j < m_size && isAsciiDigit(m_text[j]))
            ++j;
        if (j < m_size && m_text[j] == QLatin1Char('.')) {
            ++j;
            while (j < m_size && isAsciiDigit(m_text[j]))
                ++j;
        }
        if (j < m_size && (m_text[j] == QLatin1Char('e') || m_text[j] == QLatin1Char('E'))) {
            // The exponent is taken only when a digit follows: "1e5" is one number, while "12e"
            // gives the number 12 and the word "e".
            int k = j + 1;
            if (k < m_size && (m_text[k] == QLatin1Char('+') || m_text[k] == QLatin1Char('-')))
                ++k;
            if (k < m_size && isAsciiDigit(m_text[k])) {
                while (k < m_size && isAsciiDigit(m_text[k]))
                    ++k;
                j = k;
            }
        }
        return j;
    }

    int operatorLength(int i) const
    {
        if (i + 1 < m_size) {
            const QChar a = m_text[i];
            const QChar b = m_text[i + 1];
            // The pairs are tried before the single character, so "<>" is one token and not two
            // comparisons.
            static const char* const pairs[] = {"<>", "<=", ">=", "!=", "==", "||", "<<", ">>"};
            for (const char* pair : pairs) {
                if (a == QLatin1Char(pair[0]) && b == QLatin1Char(pair[1]))
                    return 2;
            }
        }
        return 1;
    }

    void classifyWord(Token& token, int end)
    {
        qsizetype length = end - token.begin;
        // "Left$" is looked up as LEFT and marked with Dollar. The "$" form is accepted for Jet
        // functions alone: "Order$" loses its entry and is an ordinary name, not the keyword
        // ORDER.
        if (m_text[end - 1] == QLatin1Char('$')) {
            --length;
            token.flags |= Dollar;
        }
        const WordInfo* word = findWord(m_text + token.begin, length);
        if ((token.flags & Dollar) && word && !(word->flags & JetFunction))
            word = nullptr;
        token.word = word;
    }

    // ---- token tests ----

    QStringView textOf(int i) const
    {
        return QStringView(m_text + m_tokens[i].begin, m_tokens[i].end - m_tokens[i].begin);
    }

    Id idOf(int i) const
    {
        const Token& token = m_tokens[i];
        // Quoted and bracketed tokens give None, so a column written [Order] is never taken for
        // the keyword.
        return token.kind == Kind::Word && token.word ? token.word->id : Id::None;
    }

    quint8 wordFlags(int i) const
    {
        const Token& token = m_tokens[i];
        return token.kind == Kind::Word && token.word ? token.word->flags : 0;
    }

    bool is(int i, Kind kind) const
    {
        // The index is checked here, so callers can look at a neighbour before the first or behind
        // the last token. The end of the current statement is not checked; callers compare with
        // `last` where it matters.
        return i >= 0 && i < static_cast<int>(m_tokens.size()) && m_tokens[i].kind == kind;
    }

    bool isWord(int i, Id id) const
    {
        return i >= 0 && i < static_cast<int>(m_tokens.size()) && idOf(i) == id;
    }

    bool isOperator(int i, const char* op) const
    {
        if (!is(i, Kind::Operator))
            return false;
        const QStringView text = textOf(i);
        const qsizetype length = static_cast<qsizetype>(std::strlen(op));
        if (text.size() != length)
            return false;
        for (qsizetype k = 0; k < length; ++k) {
            if (text[k] != QLatin1Char(op[k]))
                return false;
        }
        return true;
    }

    bool isComparison(int i) const
    {
        if (!is(i, Kind::Operator))
            return false;
        const QStringView text = textOf(i);
        const QChar c = text.front();
        return c == QLatin1Char('=') || c == QLatin1Char('<') || c == QLatin1Char('>') ||
               (c == QLatin1Char('!') && text.size() == 2);
    }

    bool isKeyword(int i) const
    {
        const quint8 flags = wordFlags(i);
        if (flags & Keyword)
            return true;
        // "LEFT JOIN" is a keyword, while "Left(" is a function call and may be part of an
        // operand.
        return (flags & FunctionKeyword) && !is(i + 1, Kind::Open);
    }

    // A table, column or alias name.
    bool isName(int i) const
    {
        if (is(i, Kind::Quoted) || is(i, Kind::Bracket))
            return true;
        if (!is(i, Kind::Word) || isKeyword(i))
            return false;
        // True and False are values, which translateWord turns into 1 and 0, so they do not count
        // as names.
        const Id id = idOf(i);
        return id != Id::True && id != Id::False;
    }

    QStringView nameOf(int i) const
    {
        const Token& token = m_tokens[i];
        if (token.kind == Kind::Word)
            return textOf(i);
        // Strips the opening and closing character. A token of one character, a lone quote at the
        // end of the text, gives an empty name. Doubled quotes inside are left as written;
        // literalOf reduces them.
        const int end = token.end - token.begin >= 2 ? token.end - 1 : token.end;
        return QStringView(m_text + token.begin + 1, std::max(0, end - token.begin - 1));
    }

    // The text of a '…' or "…" literal.
    QString literalOf(int i) const
    {
        const QChar quote = m_text[m_tokens[i].begin];
        QString text = nameOf(i).toString();
        text.replace(QString(2, quote), QString(quote));
        return text;
    }

    bool isValue(int i) const
    {
        switch (m_tokens[i].kind) {
        case Kind::Word:
        case Kind::Quoted:
        case Kind::Bracket:
        case Kind::String:
        case Kind::Number:
        case Kind::Date:
        case Kind::Parameter:
            return true;
        default:
            return false;
        }
    }

    bool isBoundary(int i) const
    {
        // Parentheses are missing here on purpose of the callers' own handling: operandStart and
        // operandEnd either jump over a pair or stop at it.
        switch (m_tokens[i].kind) {
        case Kind::Comma:
        case Kind::Semicolon:
            return true;
        case Kind::Operator:
            return isComparison(i);
        case Kind::Word:
            return isKeyword(i);
        default:
            return false;
        }
    }

    // ---- operands ----

    // The first token of the operand whose last token is `last`; -1 when there is none.
    // Operands end at tokens that bind more loosely than "&": comparisons, keywords, commas.
    int operandStart(int last, int first, bool stopAtAmpersand) const
    {
        int start = -1;
        // Walking backwards, this says whether a value may come next. Two values without an
        // operator between them belong to different parts of the statement, so the second one ends
        // the operand. In "SELECT a + b & c" the walk from "b" takes "+" and "a" and stops at
        // SELECT, which makes "a + b" the left operand.
        bool expectValue = true;
        int i = last;
        while (i >= first) {
            const Token& token = m_tokens[i];
            if (token.kind == Kind::Open)
                break;
            if (token.kind == Kind::Close) {
                if (!expectValue || token.match < first)
                    break;
                start = token.match;
                i = token.match - 1;
                // A word before the parenthesis is the name of a called function and belongs to
                // the operand. A keyword such as IN does not.
                if (i >= first && m_tokens[i].kind == Kind::Word && !isKeyword(i)) {
                    start = i;
                    --i;
                }
                expectValue = false;
                continue;
            }
            // A CASE … END is taken as one value. This has to come before the boundary test,
            // because END and the words inside the CASE are keywords and would stop the walk.
            if (idOf(i) == Id::End) {
                const int begin = matchingCase(i, first);
                if (!expectValue || begin < 0)
                    break;
                start = begin;
                i = begin - 1;
                expectValue = false;
                continue;
            }
            if ((stopAtAmpersand && isOperator(i, "&")) || isBoundary(i))
                break;
            if (isValue(i)) {
                if (!expectValue)
                    break;
                expectValue = false;
            } else {
                expectValue = true;
            }
            start = i;
            --i;
        }
        return start;
    }

    // The last token of the operand whose first token is `first`; -1 when there is none.
    int operandEnd(int first, int last, bool stopAtAmpersand) const
    {
        int end = -1;
        // The mirror image of operandStart, walking forwards: a value is expected at the start and
        // after an operator, and a second value in a row ends the operand.
        bool expectValue = true;
        int i = first;
        while (i < last) {
            const Token& token = m_tokens[i];
            if (token.kind == Kind::Close)
                break;
            if (token.kind == Kind::Open) {
                if (!expectValue || token.match < 0 || token.match >= last)
                    break;
                end = token.match;
                i = token.match + 1;
                expectValue = false;
                continue;
            }
            if (idOf(i) == Id::Case) {
                const int finish = matchingEnd(i, last);
                if (!expectValue || finish < 0)
                    break;
                end = finish;
                i = finish + 1;
                expectValue = false;
                continue;
            }
            if ((stopAtAmpersand && isOperator(i, "&")) || isBoundary(i))
                break;
            if (isValue(i)) {
                if (!expectValue)
                    break;
                // Jumps over the arguments of a call, so that commas and keywords inside the
                // parentheses do not end the operand.
                if (token.kind == Kind::Word && is(i + 1, Kind::Open) &&
                    m_tokens[i + 1].match >= 0 && m_tokens[i + 1].match < last) {
                    end = m_tokens[i + 1].match;
                    i = end + 1;
                    expectValue = false;
                    continue;
                }
                expectValue = false;
            } else {
                expectValue = true;
            }
            end = i;
            ++i;
        }
        return end;
    }

    int matchingCase(int endToken, int first) const
    {
        // Counts nested CASEs: each END raises the depth and each CASE lowers it, and the CASE
        // that brings it back to 0 belongs to the END the walk started from.
        int depth = 0;
        for (int i = endToken; i >= first; --i) {
            if (idOf(i) == Id::End)
                ++depth;
            else if (idOf(i) == Id::Case && --depth == 0)
                return i;
        }
        return -1;
    }

    int matchingEnd(int caseToken, int last) const
    {
        // The same count in the forward direction, starting at the CASE.
        int depth = 0;
        for (int i = caseToken; i < last; ++i) {
            if (idOf(i) == Id::Case)
                ++depth;
            else if (idOf(i) == Id::End && --depth == 0)
                return i;
        }
        return -1;
    }

    // ---- edits ----

    void replace(int begin, int end, QString text)
    {
        // Edits may be recorded in any order, since applyEdits sorts them; the positions always
        // refer to the original text.
        m_edits.push_back({begin, end, Replacement, std::move(text)});
    }

    void insert(int position, Rank rank, QString text)
    {
        m_edits.push_back({position, position, rank, std::move(text)});
    }

    QString applyEdits()
    {
        if (m_edits.empty())
            return m_statement;
        // The rank decides at equal positions. For "a & b LIKE 'x#'" both "lcase(" and
        // "jet_concat(" are inserted before "a", and OpenOuter before OpenInner gives
        // lcase(jet_concat(a, b)). Behind "b" the inner parenthesis is closed first. The stable
        // sort keeps edits of equal rank in the order they were recorded.
        std::stable_sort(m_edits.begin(), m_edits.end(), [](const Edit& a, const Edit& b) {
            return a.position != b.position ? a.position < b.position : a.rank < b.rank;
        });
        QString result;
        result.reserve(m_size + 64);
        int cursor = 0;
        for (const Edit& edit : m_edits) {
            if (edit.position < cursor)
                continue; // never overlaps; kept as a guard
            // Copies the untouched text up to the edit, then the new text, and goes on behind the
            // replaced range. Spacing and comments outside replaced ranges are therefore kept.
            result.append(QStringView(m_text + cursor, edit.position - cursor));
            result.append(edit.text);
            cursor = edit.end;
        }
        result.append(QStringView(m_text + cursor, m_size - cursor));
        return result;
    }

    // ---- statements ----

    void translateStatement(int first, int last)
    {
        if (first >= last || isSqliteStatement(first, last))
            return;
        // Names and aliases belong to one statement, so the list starts empty for each.
        m_known.clear();
        // The order matters. The later passes read the table names and the SET flags collected
        // here, and translateTokens has to come last: it rewrites whatever is not marked Done, and
        // would quote a LIKE pattern a second time if it ran earlier.
        collectTables(first, last);
        translateTop(first, last);
        translateLike(first, last);
        translateConcatenation(first, last);
        translateTokens(first, last);
    }

    // Statements that are SQLite's own: transactions, pragmas, schema changes of tables.
    bool isSqliteStatement(int first, int last) const
    {
        // Such a statement is passed on unchanged, including any brackets or date literals in it.
        if (wordFlags(first) & PassThrough)
            return true;
        if (idOf(first) != Id::Create)
            return false;
        int i = first + 1;
        // Skips the words that may stand between CREATE and the kind of object. CREATE VIEW and
        // CREATE TRIGGER fall through and are translated, because their bodies can hold Jet
        // expressions.
        while (i < last && (idOf(i) == Id::Temp || idOf(i) == Id::Unique))
            ++i;
        const Id id = i < last ? idOf(i) : Id::None;
        return id == Id::Table || id == Id::Index || id == Id::Virtual;
    }

    void collectTables(int first, int last)
    {
        // Goes through the tokens at all depths, so the tables of subqueries land in the same list
        // as those of the outer statement.
        for (int i = first; i < last; ++i) {
            switch (idOf(i)) {
            case Id::From: {
                int next = tableReference(i + 1, last, false);
                // "FROM a, b AS c" lists several tables; each call returns the token behind one
                // reference, and a comma there means another follows.
                while (is(next, Kind::Comma) && next < last)
                    next = tableReference(next + 1, last, false);
                break;
            }
            case Id::Join:
                tableReference(i + 1, last, false);
                break;
            case Id::Into:
                tableReference(i + 1, last, true);
                break;
            case Id::Update:
                // In "UPDATE OR IGNORE t" the table is the third token after UPDATE.
                tableReference(isWord(i + 1, Id::Or) ? i + 3 : i + 1, last, false);
                break;
            case Id::Set:
                markSetTargets(i, last);
                break;
            default:
                break;
            }
        }
    }

    // Reads "name [[AS] alias]" (or a parenthesised group) at `i`; returns the token after it.
    int tableReference(int i, int last, bool columnListFollows)
    {
        if (i >= last)
            return i;
        int next = i;
        if (m_tokens[i].kind == Kind::Open) {
            // A group of joins names its first table right after the parenthesis.
            if (!isWord(i + 1, Id::Select) && i + 1 < last)
                tableReference(i + 1, last, false);
            // Continues behind the closing parenthesis, so that the alias of a subquery or group
            // is read below. An unclosed one takes the rest of the statement.
            next = m_tokens[i].match < 0 ? last : m_tokens[i].match + 1;
        } else if (isName(i)) {
            m_tokens[i].flags |= TableReference;
            QStringView name = nameOf(i);
            next = i + 1;
            // For "main.t" both parts are flagged, so that translateQualifiedName leaves them
            // alone, but only "t" is remembered as a name that can qualify columns.
            if (is(next, Kind::Dot) && next + 1 < last && isName(next + 1)) {
                m_tokens[next + 1].flags |= TableReference;
                name = nameOf(next + 1);
                next += 2;
            }
            m_known.push_back(name);
            if (is(next, Kind::Open) && next < last) {
                // After INSERT INTO t the parenthesis opens the column list and ends the
                // reference. Elsewhere it holds the arguments of a table-valued function, which
                // are skipped to reach a possible alias.
                if (columnListFollows)
                    return next;
                next = m_tokens[next].match < 0 ? last : m_tokens[next].match + 1;
            }
        } else {
            return i;
        }
        if (isWord(next, Id::As) && next + 1 < last && isName(next + 1)) {
            m_tokens[next + 1].flags |= TableReference;
            m_known.push_back(nameOf(next + 1));
            return next + 2;
        }
        // An alias without AS. Words flagged Keyword are no names, so WHERE, INNER or SET after a
        // table is not mistaken for one.
        if (next < last && isName(next)) {
            m_tokens[next].flags |= TableReference;
            m_known.push_back(nameOf(next));
            return next + 1;
        }
        return next;
    }

    // Flags the columns assigned by "SET a = …, t.b = …".
    void markSetTargets(int set, int last)
    {
        const int parent = m_tokens[set].parent;
        bool inTarget = true;
        for (int i = set + 1; i < last; ++i) {
            const Token& token = m_tokens[i];
            // Only tokens at the level of SET count. In "SET a = f(x, y), b = 1" the comma inside
            // f() has a different parent and does not start a new target.
            if (token.parent != parent)
                continue;
            const Id id = idOf(i);
            if (id == Id::Where || id == Id::From || id == Id::Order || id == Id::Limit ||
                id == Id::Returning)
                return;
            if (token.kind == Kind::Comma) {
                inTarget = true;
                continue;
            }
            // Everything from SET or a comma up to the first "=" is the target; what follows
            // belongs to the value, where a further "=" is a comparison.
            if (inTarget && isOperator(i, "="))
                inTarget = false;
            else if (inTarget)
                m_tokens[i].flags |= SetTarget;
        }
    }

    bool isKnownTable(QStringView name) const
    {
        // SQLite's names for the row in a trigger (new, old) and in an upsert (excluded) qualify
        // columns without appearing in a FROM.
        static const QLatin1StringView always[] = {
            QLatin1StringView("new"), QLatin1StringView("old"), QLatin1StringView("excluded")};
        for (const QLatin1StringView known : always) {
            if (name.compare(known, Qt::CaseInsensitive) == 0)
                return true;
        }
        for (const QStringView known : m_known) {
            if (name.compare(known, Qt::CaseInsensitive) == 0)
                return true;
        }
        return false;
    }

    // SELECT [DISTINCT] TOP n [PERCENT] … becomes SELECT [DISTINCT] … LIMIT n.
    void translateTop(int first, int last)
    {
        for (int select = first; select < last; ++select) {
            if (idOf(select) != Id::Select)
                continue;
            int top = select + 1;
            while (top < last && (idOf(top) == Id::Distinct || idOf(top) == Id::DistinctRow ||
                                  idOf(top) == Id::All))
                ++top;
            // TOP is handled only when a number literal follows; otherwise the words stay as they
            // are.
            if (top + 1 >= last || idOf(top) != Id::Top || !is(top + 1, Kind::Number))
                continue;
            const QString count = textOf(top + 1).toString();
            const bool percent = isWord(top + 2, Id::Percent) && top + 2 < last;
            const int afterTop = top + (percent ? 3 : 2);

            // Finds the end of this SELECT: a closing parenthesis, a UNION, EXCEPT or INTERSECT,
            // or the end of the statement. Parenthesised parts are skipped, so the LIMIT of a
            // subquery is not taken for its own, but parameters inside them are noted.
            int end = select + 1;
            int limit = -1;
            bool compound = false;
            bool parameters = false;
            while (end < last) {
                const Token& token = m_tokens[end];
                if (token.kind == Kind::Close)
                    break;
                if (token.kind == Kind::Open) {
                    if (token.match < 0) {
                        end = last;
                        break;
                    }
                    for (int k = end; k < token.match; ++k)
                        parameters = parameters || m_tokens[k].kind == Kind::Parameter;
                    end = token.match + 1;
                    continue;
                }
                if (idOf(end) == Id::Compound) {
                    compound = true;
                    break;
                }
                if (idOf(end) == Id::Limit)
                    limit = end;
                parameters = parameters || token.kind == Kind::Parameter;
                ++end;
            }
            const int lastToken = end - 1;
            if (lastToken < afterTop)
                continue;
            const int statementEnd = m_tokens[lastToken].end;

            if (percent) {
                if (compound || limit >= 0 || parameters)
                    continue; // left as it is: SQLite then reports the statement
                // The statement without its TOP clause, taken from the original text, becomes the
                // subquery that counts the rows. It is translated separately because the edits of
                // this translator do not reach the inserted copy. A copy would also repeat
                // parameters, which is why statements with parameters are left out above.
                const QString inner =
                    m_statement.mid(m_tokens[select].begin,
                                    m_tokens[top].begin - m_tokens[select].begin) +
                    m_statement.mid(m_tokens[afterTop].begin,
                                    statementEnd - m_tokens[afterTop].begin);
                replace(m_tokens[top].begin, m_tokens[afterTop].begin, QString());
                // The number of rows is rounded up: with 10 rows and TOP 25 PERCENT, c is 2.5, the
                // cast gives 2, and the comparison adds 1, so the limit is 3.
                insert(statementEnd, LimitClause,
                       QStringLiteral(" LIMIT (SELECT CAST(c AS INTEGER) + (c > CAST(c AS "
                                      "INTEGER)) FROM (SELECT COUNT(*) * %1 / 100.0 AS c FROM "
                                      "(%2)))")
                           .arg(count, JetSql::translate(inner)));
                for (int k = top; k < afterTop; ++k)
                    m_tokens[k].flags |= Done;
                continue;
            }

            bool whole = false;
            const qlonglong rows = count.toLongLong(&whole);
            // A count that is no whole number, such as 2.5, leaves the clause untouched.
            if (!whole)
                continue;
            replace(m_tokens[top].begin, m_tokens[afterTop].begin, QString());
            for (int k = top; k < afterTop; ++k)
                m_tokens[k].flags |= Done;
            if (compound) {
                // SQLite accepts a LIMIT only at the end of a compound statement, so the limited
                // part is wrapped: "SELECT TOP 5 a FROM t UNION …" becomes "SELECT * FROM (SELECT
                // a FROM t LIMIT 5) UNION …".
                insert(m_tokens[select].begin, OpenOuter, QStringLiteral("SELECT * FROM ("));
                insert(statementEnd, LimitClause, QStringLiteral(" LIMIT %1)").arg(rows));
            } else if (limit >= 0) {
                bool plain = false;
                const qlonglong existing =
                    is(limit + 1, Kind::Number) ? textOf(limit + 1).toLongLong(&plain) : 0;
                // A plain number, alone or followed by OFFSET, can be lowered in place: the
                // smaller of both limits holds. TOP 10 with LIMIT 50 gives LIMIT 10, with LIMIT 5
                // nothing changes.
                if (plain && (limit + 2 == end || isWord(limit + 2, Id::Offset))) {
                    if (rows < existing)
                        replace(m_tokens[limit + 1].begin, m_tokens[limit + 1].end,
                                QString::number(rows));
                    m_tokens[limit + 1].flags |= Done;
                } else {
                    // Another form, such as an expression or "LIMIT a, b", cannot be compared
                    // here, so the whole SELECT is wrapped and limited from outside.
                    insert(m_tokens[select].begin, OpenOuter, QStringLiteral("SELECT * FROM ("));
                    insert(statementEnd, LimitClause, QStringLiteral(") LIMIT %1").arg(rows));
                }
            } else {
                insert(statementEnd, LimitClause, QStringLiteral(" LIMIT %1").arg(rows));
            }
        }
    }

    // Jet wildcards in LIKE patterns written in the statement.
    void translateLike(int first, int last)
    {
        for (int like = first; like < last; ++like) {
            if (idOf(like) != Id::Like)
                continue;
            const int patternFirst = like + 1;
            // "&" does not end the operand here, so a pattern put together as '*' & x & '*' is
            // covered as a whole.
            const int patternLast = operandEnd(patternFirst, last, false);
            if (patternLast < 0)
                continue;
            // An ESCAPE clause says the pattern is written the SQL way already.
            if (isWord(patternLast + 1, Id::Escape) && patternLast + 1 < last)
                continue;
            const bool literal = patternFirst == patternLast &&
                                 (is(patternFirst, Kind::String) || is(patternFirst, Kind::Quoted));
            if (literal) {
                const QString pattern = literalOf(patternFirst);
                // A single literal with "#" or "[" goes to GLOB. When no left operand can be found
                // nothing has been edited yet, and the literal is treated as an ordinary pattern
                // below.
                if (needsGlob(pattern) && translateToGlob(like, patternFirst, first, pattern))
                    continue;
            }
            for (int i = patternFirst; i <= patternLast; ++i) {
                if (is(i, Kind::Open)) {
                    if (m_tokens[i].match < 0)
                        break;
                    // Literals inside parentheses, such as the arguments of a call, are not pieces
                    // of the pattern itself and are skipped.
                    i = m_tokens[i].match;
                    continue;
                }
                if ((is(i, Kind::String) || is(i, Kind::Quoted)) && !(m_tokens[i].flags & Done)) {
                    replace(m_tokens[i].begin, m_tokens[i].end,
                            quotedString(likePattern(literalOf(i))));
                    // Keeps translateTokens from replacing the same literal again when it was
                    // written in double quotes.
                    m_tokens[i].flags |= Done;
                }
            }
        }
    }

    // x [NOT] LIKE 'a#[b-d]*' becomes lcase(x) [NOT] GLOB 'a[0-9][b-d]*'.
    bool translateToGlob(int like, int pattern, int first, const QString& text)
    {
        // Steps over a NOT, which stays where it is: "x NOT LIKE" becomes "lcase(x) NOT GLOB".
        int left = like - 1;
        if (isWord(left, Id::Not))
            --left;
        if (left < first)
            return false;
        const int leftFirst = operandStart(left, first, false);
        if (leftFirst < 0)
            return false;
        // The checks that can fail are done before this first edit, so a false return leaves the
        // statement as it was. The outer ranks put lcase() around a jet_concat() that starts or
        // ends at the same place.
        insert(m_tokens[leftFirst].begin, OpenOuter, QStringLiteral("lcase("));
        insert(m_tokens[left].end, CloseOuter, QStringLiteral(")"));
        replace(m_tokens[like].begin, m_tokens[like].end, QStringLiteral("GLOB"));
        replace(m_tokens[pattern].begin, m_tokens[pattern].end, quotedString(globPattern(text)));
        m_tokens[pattern].flags |= Done;
        return true;
    }

    // a & b & c becomes jet_concat(a, b, c), which reads Null as empty text.
    void translateConcatenation(int first, int last)
    {
        for (int ampersand = first; ampersand < last; ++ampersand) {
            if (!isOperator(ampersand, "&") || (m_tokens[ampersand].flags & Done))
                continue;
            // Marked at once, so an "&" without usable operands is passed over and stays in the
            // text.
            m_tokens[ampersand].flags |= Done;
            const int leftFirst = ampersand > first ? operandStart(ampersand - 1, first, true) : -1;
            if (leftFirst < 0)
                continue;
            std::vector<int> ampersands{ampersand};
            int rightLast = -1;
            int position = ampersand;
            // Collects the whole chain: for a & b & c the operand after the first "&" ends before
            // the second, which is marked Done and added, so the outer loop does not start another
            // call there. The result is one jet_concat with three arguments.
            while (true) {
                const int operandLast = operandEnd(position + 1, last, true);
                if (operandLast < 0)
                    break;
                if (operandLast + 1 < last && isOperator(operandLast + 1, "&")) {
                    position = operandLast + 1;
                    m_tokens[position].flags |= Done;
                    ampersands.push_back(position);
                    continue;
                }
                rightLast = operandLast;
                break;
            }
            if (rightLast < 0)
                continue;
            insert(m_tokens[leftFirst].begin, OpenInner, QStringLiteral("jet_concat("));
            // Each replacement starts at the end of the token before the "&", so the blank in
            // front of it disappears: "a & b" becomes "jet_concat(a, b)".
            for (const int at : ampersands)
                replace(m_tokens[at - 1].end, m_tokens[at].end, QStringLiteral(","));
            insert(m_tokens[rightLast].end, CloseInner, QStringLiteral(")"));
        }
    }

    void translateTokens(int first, int last)
    {
        for (int i = first; i < last; ++i) {
            Token& token = m_tokens[i];
            if (token.flags & Done)
                continue;
            switch (token.kind) {
            case Kind::Date:
                replace(token.begin, token.end,
                        QLatin1Char('\'') + m_dates[token.match].text + QLatin1Char('\''));
                break;
            case Kind::Word:
            case Kind::Quoted:
            case Kind::Bracket:
                // Tried first because it deals with three tokens at once and marks them Done;
                // replacing the parts separately would touch the same text twice.
                if (translateQualifiedName(i, first, last))
                    break;
                if (token.kind == Kind::Bracket)
                    replace(token.begin, token.end, quotedName(nameOf(i)));
                else if (token.kind == Kind::Quoted && isTextContext(i, first, last))
                    replace(token.begin, token.end, quotedString(literalOf(i)));
                else if (token.kind == Kind::Word)
                    translateWord(i, first, last);
                break;
            case Kind::Operator:
                translateYesNoComparison(i, first, last);
                break;
            default:
                break;
            }
        }
    }

    // "a.b" whose "a" names no table of the statement is a column of a view, named "a.b";
    // the table before a SET target is dropped.
    bool translateQualifiedName(int i, int first, int last)
    {
        if (!isName(i) || i + 2 >= last || !is(i + 1, Kind::Dot) || !isName(i + 2))
            return false;
        // Handles exactly two parts. The middle of a longer name and a name followed by "(" are
        // left alone.
        if ((i > first && is(i - 1, Kind::Dot)) || is(i + 3, Kind::Dot) || is(i + 3, Kind::Open))
            return false;
        const Token& qualifier = m_tokens[i];
        if (qualifier.flags & TableReference)
            return false;
        const QStringView table = nameOf(i);
        const QStringView column = nameOf(i + 2);
        // SQLite does not accept a table name before the assigned column, so "SET t.b = 1" becomes
        // "SET b = 1".
        if (qualifier.flags & SetTarget) {
            replace(qualifier.begin, m_tokens[i + 2].end, columnName(column));
        } else if (!isKnownTable(table)) {
            // With no table or alias "Recipe" in the statement, Recipe.Name becomes the single
            // quoted name "Recipe.Name".
            replace(qualifier.begin, m_tokens[i + 2].end,
                    quotedName(table.toString() + QLatin1Char('.') + column.toString()));
        } else {
            // The qualifier is a real table, so the parts stay separate and the caller translates
            // each by itself, for example a bracketed column.
            return false;
        }
        for (int k = i; k <= i + 2; ++k)
            m_tokens[k].flags |= Done;
        return true;
    }

    // Jet reads "…" as text; SQLite as a name. Where the place makes it plainly a value, it
    // becomes a '…' literal; elsewhere SQLite's own reading of an unknown name as text holds.
    bool isTextContext(int i, int first, int last) const
    {
        // Two quotes with nothing between them cannot be a name.
        if (m_tokens[i].end - m_tokens[i].begin == 2)
            return true;
        const int previous = i - 1;
        const int next = i + 1;
        if ((previous >= first && is(previous, Kind::Dot)) || (next < last && is(next, Kind::Dot)))
            return false;
        if (next < last && isOperator(next, "&"))
            return true;
        // Only the right side of a comparison is taken as text; on the left, "x" = 1 keeps the
        // name.
        if (previous >= first && (isComparison(previous) || isOperator(previous, "&")))
            return true;
        const int open = m_tokens[i].parent;
        // The token must be a whole argument of a Jet function, between "(" or a comma and a comma
        // or ")". In Format(d, "yyyy") this makes the pattern a text, while a quoted name inside a
        // longer expression stays a name.
        if (open >= first + 1 && (wordFlags(open - 1) & JetFunction) &&
            (previous == open || is(previous, Kind::Comma)) &&
            (is(next, Kind::Comma) || is(next, Kind::Close)))
            return true;
        return false;
    }

    void translateWord(int i, int first, int last)
    {
        const Token& token = m_tokens[i];
        const Id id = idOf(i);
        const bool afterDot = i > first && is(i - 1, Kind::Dot);
        if (id == Id::True || id == Id::False) {
            // Next to a dot or before a parenthesis the word is a name and is left alone.
            if (!afterDot && !is(i + 1, Kind::Open) && !is(i + 1, Kind::Dot))
                replace(token.begin, token.end,
                        id == Id::True ? QStringLiteral("1") : QStringLiteral("0"));
            return;
        }
        if (id == Id::DistinctRow) {
            replace(token.begin, token.end, QStringLiteral("DISTINCT"));
            return;
        }
        const quint8 flags = wordFlags(i);
        // Only a real call is renamed: the word needs a parenthesis behind it and must be neither
        // a column after a dot nor an alias after AS.
        if (!(flags & JetFunction) || !is(i + 1, Kind::Open) || i + 1 >= last || afterDot ||
            (i > first && isWord(i - 1, Id::As)))
            return;
        // In Date() the closing parenthesis is the second token after the word. date('now') has
        // arguments and remains SQLite's own function.
        if ((flags & ZeroArguments) && m_tokens[i + 1].match != i + 2)
            return;
        // A word with a registered name takes that, as Left( becomes jet_left(. Otherwise only the
        // "$" has to go: UCase$( becomes ucase(, while UCase( needs no change because SQLite
        // ignores the case of function names.
        if (token.word->sqlName)
            replace(token.begin, token.end, QString::fromLatin1(token.word->sqlName));
        else if (token.flags & Dollar)
            replace(token.begin, token.end, QString::fromLatin1(token.word->name).toLower());
    }

    // Jet's True is -1: "x_yn = -1" tests for true, "SET x_yn = -1" stores true (1).
    void translateYesNoComparison(int i, int first, int last)
    {
        const bool equal = isOperator(i, "=");
        if (!equal && !isOperator(i, "<>") && !isOperator(i, "!="))
            return;
        // The tokens must be a name, the operator, "-" and the number 1, in this order.
        if (i - 1 < first || i + 2 >= last || !isName(i - 1) || !isOperator(i + 1, "-") ||
            !is(i + 2, Kind::Number) || textOf(i + 2) != QLatin1String("1"))
            return;
        if (!nameOf(i - 1).endsWith(QLatin1String("_yn"), Qt::CaseInsensitive))
            return;
        // When the expression goes on, as in "= -1 + x", the -1 is only part of a value and is not
        // touched.
        if (i + 3 < last && (is(i + 3, Kind::Operator) || is(i + 3, Kind::Dot)) &&
            !isComparison(i + 3))
            return;
        // In a SET list the value is replaced and the "=" kept. In a condition the operator goes
        // with it: "x_yn = -1" becomes "x_yn <> 0" and "x_yn <> -1" becomes "x_yn = 0", which
        // accepts both 1 and -1 as true.
        if (equal && (m_tokens[i - 1].flags & SetTarget))
            replace(m_tokens[i + 1].begin, m_tokens[i + 2].end, QStringLiteral("1"));
        else
            replace(m_tokens[i].begin, m_tokens[i + 2].end,
                    equal ? QStringLiteral("<> 0") : QStringLiteral("= 0"));
        m_tokens[i + 1].flags |= Done;
        m_tokens[i + 2].flags |= Done;
    }

    const QString& m_statement;
    const QChar* m_text;
    int m_size;
    std::vector<Token> m_tokens;
    std::vector<Edit> m_edits;
    // Tables and aliases of the current statement, as views into its text; nothing is copied.
    std::vector<QStringView> m_known;
    struct DateLiteral
    {
        // `end` is the position behind the closing "#", `text` the date in stored form without
        // quotes.
        int end;
        QString text;
    };
    std::vector<DateLiteral> m_dates;
};

} // namespace

QString JetSql::translate(const QString& statement)
{
    // Statements repeat (the same list query, the same update); a small cache per thread
    // spares the scan. Long scripts are not kept.
    constexpr qsizetype kLongest = 4000;
    constexpr qsizetype kEntries = 512;
    // One cache per thread needs no lock. The key is the exact text, so two spellings of the same
    // query are two entries.
    thread_local QHash<QString, QString> cache;
    if (statement.size() > kLongest)
        return Translator(statement).run();
    const auto found = cache.constFind(statement);
    if (found != cache.constEnd())
        return found.value();
    // The translation is finished before the cache is touched again, because TOP n PERCENT calls
    // translate for its inner statement and may change the cache meanwhile.
    QString result = Translator(statement).run();
    // A full cache is emptied as a whole; entries still in use are simply translated again.
    if (cache.size() >= kEntries)
        cache.clear();
    cache.insert(statement, result);
    return result;
}

QString quoteIdentifier(const QString& name)
{
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString JetSql::dateText(const QDateTime& stamp)
{
    if (!stamp.isValid())
        return QString();
    return JetDates::storedText(stamp);
}

QDateTime JetSql::parseDateText(const QString& text, LocalDates* dates)
{
    // Checks the shape before parsing: 10 characters for a date, or 19 with a blank after the date
    // for a date with time. Other texts give an invalid QDateTime.
    if (text.size() != 10 && !(text.size() == 19 && text.at(10) == QLatin1Char(' ')))
        return QDateTime();
    QDateTime stamp;
    if (!JetDates::parseStored(text, stamp))
        return QDateTime();
    // With a LocalDates object the local time is obtained through it; without one it is built
    // directly from date and time.
    return dates ? dates->at(stamp.date(), stamp.time()) : QDateTime(stamp.date(), stamp.time());
}

} // namespace KvADO
