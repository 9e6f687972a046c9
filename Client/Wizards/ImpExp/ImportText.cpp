#include "ImportText.h"

#include "Ansi.h"
#include "Variant.h"

#include <QStringList>

namespace ImpExp::ImportText {

namespace {

// Every line ends with CR LF and without trailing spaces, whatever system wrote the file, so
// that the layouts' line breaks and blank lines meet.
QString normalisedLines(const QString& text)
{
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList list = lines.split(QLatin1Char('\n'));
    for (QString& line : list) {
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
    }
    QString joined = list.join(QStringLiteral("\r\n"));
    if (!joined.endsWith(QStringLiteral("\r\n")))
        joined += QStringLiteral("\r\n");
    return joined;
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

QString trimSpaces(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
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
    QString text = decodeBytes(bytes);
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return normalisedLines(text);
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
