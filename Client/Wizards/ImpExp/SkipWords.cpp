/*
 * Strips skip words from an ingredient text in two passes, configured texts first and stored words
 * second, and keeps each result so that a repeated text is worked out once. Until the
 * configuration or the stored words are loaded, the passes that need them are left out and the
 * text is only trimmed.
 */
#include "SkipWords.h"

#include "ImportCaches.h"
#include "ImportText.h"
#include "RememberedTexts.h"

namespace ImpExp {

namespace {

QString withoutSkipWords(const QString& text)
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
    // A stored skip word may hold blanks itself, so the whole name is tested before it is split.
    if (ImportCaches::isSkipWord(name.toLower()))
        name.clear();
    if (ImportText::trimSpaces(name).isEmpty())
        return QString();
    QStringList pieces = name.split(QLatin1Char(' '));
    // A single word was already tested as a whole above.
    if (pieces.size() == 1)
        return name;
    for (QString& piece : pieces) {
        if (ImportCaches::isSkipWord(piece.toLower()))
            piece.clear();
    }
    // The cleared pieces leave runs of blanks behind, which are tidied here.
    return ImportText::trimSpaces(ImportText::clean(pieces.join(QLatin1Char(' '))));
}

} // namespace

QString SkipWords::remove(const QString& text)
{
    // A file names the same ingredients again and again.
    static RememberedTexts<QString> removed;
    if (const QString* known = removed.find(text))
        return *known;
    return removed.remember(text, withoutSkipWords(text));
}

} // namespace ImpExp
