/*
 * Matches text against wildcard patterns and searches the program's widget tree for windows whose
 * title and class name both fit. A pattern is first turned into tokens; the matcher then walks
 * text and tokens together. The window search recurses into the children of a widget before it
 * applies the matcher to that widget's own title and class name. The match count and the search
 * depth are plain globals shared by the nested calls, so searches have to run one at a time.
 */
#include "basFindWindow.h"

#include <QApplication>
#include <QList>
#include <QWidget>
#include <optional>
#include <vector>

namespace basFindWindow {

qint32 FoundWindowCount = 0;

namespace {

// The depth of the running search: 0 when none runs.
qint16 recursionDepth = 0;
// Window texts were read into buffers of 255 characters with the terminating zero.
constexpr qsizetype kComparedLength = 254;

// One position of a pattern: a single character test, or a run of any characters.
struct Token
{
    enum Kind { Any, Star, Digit, List, Literal } kind = Literal;
    QChar literal;
    bool negated = false;
    // Both ends are inclusive. A single character is stored with equal ends, so "[a-cx]" gives the
    // pairs a-c and x-x.
    std::vector<std::pair<QChar, QChar>> ranges;

    bool matches(QChar c) const
    {
        switch (kind) {
        case Any:
            return true;
        case Digit:
            return c >= QLatin1Char('0') && c <= QLatin1Char('9');
        case List: {
            bool inList = false;
            for (const auto& [low, high] : ranges)
                inList = inList || (c >= low && c <= high);
            // Without ranges inList stays false, so "[!]" accepts any one character.
            return inList != negated;
        }
        case Literal:
            return c == literal;
        // Like consumes stars before it tests a character, so this case is not reached from there.
        case Star:
            break;
        }
        return false;
    }
};

// The list after "[" up to "]"; nothing when it never closes or a range runs backwards.
std::optional<Token> readList(const QString& pattern, qsizetype& at)
{
    Token token;
    token.kind = Token::List;
    ++at; // past "["
    if (at < pattern.size() && pattern.at(at) == QLatin1Char('!')) {
        token.negated = true;
        ++at;
    }
    while (at < pattern.size() && pattern.at(at) != QLatin1Char(']')) {
        const QChar low = pattern.at(at);
        QChar high = low;
        // A dash makes a range only when a character other than "]" follows it; in "[a-]" the a
        // and the dash are two single characters.
        if (at + 2 < pattern.size() && pattern.at(at + 1) == QLatin1Char('-') &&
            pattern.at(at + 2) != QLatin1Char(']')) {
            high = pattern.at(at + 2);
            at += 2;
        }
        if (high < low)
            return std::nullopt;
        token.ranges.emplace_back(low, high);
        ++at;
    }
    if (at >= pattern.size())
        return std::nullopt;
    // `at` is left on the closing "]"; the loop in tokenize steps past it.
    return token;
}

// No value means a malformed list, and Like then fails for every text. An empty vector is a valid
// result that matches only empty text.
std::optional<std::vector<Token>> tokenize(const QString& pattern)
{
    std::vector<Token> tokens;
    for (qsizetype at = 0; at < pattern.size(); ++at) {
        const QChar c = pattern.at(at);
        Token token;
        if (c == QLatin1Char('?')) {
            token.kind = Token::Any;
        } else if (c == QLatin1Char('*')) {
            token.kind = Token::Star;
        } else if (c == QLatin1Char('#')) {
            token.kind = Token::Digit;
        } else if (c == QLatin1Char('[')) {
            const std::optional<Token> list = readList(pattern, at);
            if (!list)
                return std::nullopt;
            // "[]" stands for nothing at all and takes no character.
            if (list->ranges.empty() && !list->negated)
                continue;
            token = *list;
        } else {
            token.literal = c;
        }
        tokens.push_back(std::move(token));
    }
    return tokens;
}

// Gives one level only, because FindWindowLike does the descending itself.
QList<QWidget*> childWindows(QWidget* parent)
{
    if (!parent)
        return QApplication::topLevelWidgets();
    return parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
}

QString compared(const QString& text)
{
    return text.left(kComparedLength);
}

} // namespace

bool Like(const QString& text, const QString& pattern)
{
    const std::optional<std::vector<Token>> tokens = tokenize(pattern);
    if (!tokens)
        return false;
    // Greedy matching that backs up to the last star when a later position fails.
    size_t p = 0;
    qsizetype t = 0;
    std::optional<size_t> starToken;
    qsizetype starText = 0;
    while (t < text.size()) {
        if (p < tokens->size() && (*tokens)[p].kind == Token::Star) {
            starToken = p++;
            starText = t;
        } else if (p < tokens->size() && (*tokens)[p].matches(text.at(t))) {
            ++p;
            ++t;
        } else if (starToken) {
            // The star takes one more character and the tokens after it are tried again. With
            // "abcbd" and "a*bd" the star first takes nothing, b fits and d fails on c; after two
            // retries the star holds "bc" and "bd" fits the rest.
            p = *starToken + 1;
            t = ++starText;
        } else {
            return false;
        }
    }
    // The text is used up, so only stars, which may stand for nothing, can be left over.
    while (p < tokens->size() && (*tokens)[p].kind == Token::Star)
        ++p;
    return p == tokens->size();
}

QWidget* FindWindowLike(QWidget* start, const QString& titlePattern, const QString& classPattern)
{
    // Nested calls have a depth above 0 and a window as start, so they keep the running count. An
    // outermost call with a given start adds to the old count too.
    if (recursionDepth == 0 && !start)
        FoundWindowCount = 0;
    ++recursionDepth;
    QWidget* found = nullptr;
    for (QWidget* window : childWindows(start)) {
        // Only the counting of the deeper levels is wanted.
        FindWindowLike(window, titlePattern, classPattern);
        const QString title = compared(window->windowTitle());
        const QString className = compared(QString::fromLatin1(window->metaObject()->className()));
        if (Like(title, titlePattern) && Like(className, classPattern)) {
            // When a top-level window and one child of it both match, the count becomes 2 and the
            // outermost call returns the top-level window.
            ++FoundWindowCount;
            found = window;
            break;
        }
    }
    --recursionDepth;
    return found;
}

} // namespace basFindWindow
