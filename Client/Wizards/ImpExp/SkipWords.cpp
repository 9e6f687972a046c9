#include "SkipWords.h"

#include "ImportCaches.h"
#include "ImportConfig.h"
#include "ImportText.h"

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

// The names worked out while the skip texts and words stay as they were: a file names the
// same ingredients again and again.
struct RemovedSkipWords
{
    quint64 configGeneration = 0;
    quint64 cachesGeneration = 0;
    ImportText::TextMap<QString> names;
};

constexpr qsizetype rememberedNames = 50000;

} // namespace

QString SkipWords::remove(const QString& text)
{
    static RemovedSkipWords removed;
    const quint64 configGeneration = ImportConfig::generation();
    const quint64 cachesGeneration = ImportCaches::generation();
    if (removed.configGeneration != configGeneration ||
        removed.cachesGeneration != cachesGeneration || removed.names.size() >= rememberedNames) {
        removed.names.clear();
        removed.configGeneration = configGeneration;
        removed.cachesGeneration = cachesGeneration;
    }
    const auto found = removed.names.find(text);
    if (found != removed.names.end())
        return found->second;
    const QString name = withoutSkipWords(text);
    removed.names.emplace(text, name);
    return name;
}

} // namespace ImpExp
