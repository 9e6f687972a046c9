#include "SkipWords.h"

#include "ImportCaches.h"
#include "ImportConfig.h"
#include "ImportText.h"

namespace ImpExp {

QString SkipWords::remove(const QString& text)
{
    if (!ImportConfig::isLoaded())
        return ImportText::trimSpaces(text);
    QString name = text;
    // Configured texts are removed as they stand, inside words too.
    for (const QString& skip : ImportConfig::skipTexts()) {
        if (!skip.isEmpty())
            name.remove(skip, Qt::CaseSensitive);
    }
    if (!ImportCaches::isLoaded())
        return ImportText::trimSpaces(name);
    if (ImportCaches::isSkipWord(name.toLower()))
        name.clear();
    if (ImportText::trimSpaces(name).isEmpty())
        return QString();
    QStringList pieces = name.split(QLatin1Char(' '));
    if (pieces.size() == 1)
        return name;
    for (QString& piece : pieces) {
        if (ImportCaches::isSkipWord(piece.toLower()))
            piece.clear();
    }
    return ImportText::trimSpaces(ImportText::clean(pieces.join(QLatin1Char(' '))));
}

} // namespace ImpExp
