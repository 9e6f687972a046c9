#include "ImportText.h"

#include "Ansi.h"
#include "Variant.h"

#include <QStringList>

namespace ImpExp::ImportText {

namespace {

// Every line ends with CR LF and without trailing spaces, whatever system wrote the file, so
// that the layouts' line breaks and blank lines meet. Tabs become spaces first.
QString normalisedLines(QString text)
{
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    QString lines;
    lines.reserve(text.size() + text.size() / 16 + 2);
    const auto endLine = [&lines] {
        while (lines.endsWith(QLatin1Char(' ')))
            lines.chop(1);
    };
    const qsizetype size = text.size();
    qsizetype lineStart = 0;
    for (qsizetype index = 0; index < size; ++index) {
        const QChar character = text.at(index);
        if (character != QLatin1Char('\r') && character != QLatin1Char('\n'))
            continue;
        lines += QStringView(text).sliced(lineStart, index - lineStart);
        if (character == QLatin1Char('\r') && index + 1 < size &&
            text.at(index + 1) == QLatin1Char('\n'))
            ++index;
        endLine();
        lines += QLatin1String("\r\n");
        lineStart = index + 1;
    }
    lines += QStringView(text).sliced(lineStart);
    endLine();
    if (!lines.endsWith(QLatin1String("\r\n")))
        lines += QLatin1String("\r\n");
    return lines;
}

} // namespace

QString clean(const QString& text)
{
    static const QString doubleBreak = QStringLiteral("\r\n\r\n");
    static const QString doubleSpace = QStringLiteral("  ");
    QString result = text;
    while (result.contains(doubleBreak))
        result.replace(doubleBreak, QStringLiteral("\r\n"));
    while (result.contains(doubleSpace))
        result.replace(doubleSpace, QStringLiteral(" "));
    return result;
}

QString folded(const QString& text)
{
    QString result = text;
    const qsizetype size = result.size();
    char16_t* data = reinterpret_cast<char16_t*>(result.data());
    for (qsizetype index = 0; index < size; ++index) {
        const char16_t unit = data[index];
        if (unit < 0x80) {
            if (unit >= u'A' && unit <= u'Z')
                data[index] = unit + (u'a' - u'A');
        } else if (QChar::isLowSurrogate(unit) && index > 0 &&
                   QChar::isHighSurrogate(data[index - 1])) {
            // The pair folds as one character; its high half is compared as it stands.
            data[index] = QChar::lowSurrogate(
                QChar::toCaseFolded(QChar::surrogateToUcs4(data[index - 1], unit)));
        } else {
            data[index] = static_cast<char16_t>(QChar::toCaseFolded(char32_t(unit)));
        }
    }
    return result;
}

QString trimSpaces(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
    if (first == 0 && last == text.size())
        return text; // nothing to trim: the text is shared, not copied
    return text.mid(first, last - first);
}

QString properCase(const QString& text)
{
    QString result = text.toLower();
    bool wordStart = true;
    for (QChar& character : result) {
        if (wordStart && character.isLetter())
            character = character.toUpper();
        wordStart = character == QLatin1Char(' ') || character == QLatin1Char('\t') ||
                    character == QLatin1Char('\r') || character == QLatin1Char('\n');
    }
    return result;
}

double number(const QString& text)
{
    return Vb::Val(text);
}

QString decode(const QByteArray& bytes)
{
    return normalisedLines(decodeBytes(bytes));
}

QString decodeBytes(const QByteArray& bytes)
{
    QString text;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        text = QString::fromUtf8(bytes.mid(3));
    } else {
        text.resize(bytes.size());
        for (qsizetype position = 0; position < bytes.size(); ++position)
            text[position] = kvcmnfnc::Ansi::character(static_cast<unsigned char>(bytes[position]));
    }
    return text;
}

} // namespace ImpExp::ImportText
