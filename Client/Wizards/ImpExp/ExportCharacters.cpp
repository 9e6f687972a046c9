#include "ExportCharacters.h"

#include <QList>

namespace ImpExp {

QString ExportCharacters::printable(const QString& text)
{
    QString kept;
    kept.reserve(text.size());
    const QList<uint> characters = text.toUcs4();
    for (const uint c : characters) {
        const bool control = c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r';
        if (control || c == 0x7F || QChar::isNonCharacter(c))
            continue;
        const char32_t character = c;
        kept += QString::fromUcs4(&character, 1);
    }
    return kept;
}

QByteArray ExportCharacters::wellFormedXml(const QByteArray& utf8)
{
    QByteArray clean;
    clean.reserve(utf8.size());
    for (qsizetype at = 0; at < utf8.size(); ++at) {
        const auto byte = static_cast<unsigned char>(utf8.at(at));
        // A byte below 0x20 is always a character of its own in UTF-8.
        if (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r')
            continue;
        // U+FFFE and U+FFFF: EF BF BE and EF BF BF.
        if (byte == 0xEF && at + 2 < utf8.size() &&
            static_cast<unsigned char>(utf8.at(at + 1)) == 0xBF &&
            (static_cast<unsigned char>(utf8.at(at + 2)) & 0xFE) == 0xBE) {
            at += 2;
            continue;
        }
        clean += char(byte);
    }
    return clean;
}

} // namespace ImpExp
