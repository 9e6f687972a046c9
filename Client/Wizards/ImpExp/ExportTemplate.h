#pragma once

#include <QString>
#include <QVariant>

namespace ImpExp {

// The template files of the text and web page exports and the text procedures their fixed
// columns are made with. Lines end in CR LF.
class ExportTemplate
{
public:
    // The whole template of a data kind (twDataTypes) and target (twExportFiles) from the
    // templates folder; empty for another combination or a file that cannot be read.
    static QString ReadExportTemplate(qint32 lType, qint32 lFile);

    static QString NzText(const QVariant& value);
    // The trimmed text after half the room it leaves; a text wider than the room is not moved.
    static QString CenterText(const QString& sText, int iWidth);
    // The text filled up to the width, or its first `iWidth` characters.
    static QString PadRight(const QString& sText, int iWidth, QChar sFill = QLatin1Char(' '));
    // The text filled from the left up to the width, or its first `iWidth` characters.
    static QString PadLeft(const QString& sText, int iWidth, QChar sFill = QLatin1Char(' '));
    // The text broken at blanks into lines of at most the width (a word longer than that is
    // cut), each followed by CR LF; an empty text gives one CR LF.
    static QString WrapText(const QString& sText, int iWidth);

    // The product the exported documents name, by the edition of the export.
    static QString productName(qint32 edition);
    // The maker's web address, which the footers give.
    static QString makerAddress();
};

} // namespace ImpExp
