#pragma once

#include <QByteArray>
#include <QString>

namespace ImpExp {

// What the exported files may hold of a record's text. Another program reads them: a file
// that breaks its format's rules is a file it cannot open.
class ExportCharacters
{
public:
    // The text without control characters other than tab and line breaks, and without
    // non-characters (U+FFFE, U+FFFF and their kind).
    static QString printable(const QString& text);
    // XML in UTF-8 with every character XML 1.0 cannot hold taken out (the control characters
    // other than tab and line breaks, U+FFFE and U+FFFF), however they got into the text.
    static QByteArray wellFormedXml(const QByteArray& utf8);
};

} // namespace ImpExp
