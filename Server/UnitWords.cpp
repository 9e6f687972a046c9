#include "UnitWords.h"

#include "ResultsRows.h"

#include <algorithm>

namespace TW3Lib {

namespace {

// Last of all, an abbreviation cut short, as cooks write "Tbs" for "tbsp": a beginning of at
// least three letters of a one-word abbreviation, when no other unit's abbreviation begins so.
template <typename Add> void addShortenedAbbreviations(TW3Lib::Results* list, Add& add)
{
    QHash<QString, qint32> owners; // beginning -> unit, or 0 when two units share it
    forEachRow(list, QStringLiteral("abbr"), [&owners](const QString& abbreviation, qint32 id) {
        const QString key = UnitWords::key(abbreviation);
        if (!std::all_of(key.begin(), key.end(), [](QChar c) { return c.isLetter(); }))
            return;
        for (qsizetype length = 3; length < key.size(); ++length) {
            const QString beginning = key.left(length);
            const auto found = owners.constFind(beginning);
            owners.insert(beginning, found == owners.constEnd() || *found == id ? id : 0);
        }
    });
    for (auto it = owners.constBegin(); it != owners.constEnd(); ++it) {
        if (it.value() != 0)
            add(it.key(), it.value());
    }
}

// The ids of the units by every word a cook writes for them. Names are taken first, then
// plurals, then abbreviations, then abbreviations with an "s" ("lbs"), so that no unit's
// name is taken by another unit's shorter form; within each, the first row wins.
QHash<QString, qint32> unitIdsByWord(TW3Lib::Results* list)
{
    QHash<QString, qint32> ids;
    const auto add = [&ids](const QString& word, qint32 id) {
        const QString key = UnitWords::key(word);
        if (!key.isEmpty() && !ids.contains(key))
            ids.insert(key, id);
    };
    for (const QString& column :
         {QStringLiteral("name"), QStringLiteral("plural"), QStringLiteral("abbr")})
        forEachRow(list, column, add);
    forEachRow(list, QStringLiteral("abbr"), [&add](const QString& abbreviation, qint32 id) {
        if (!abbreviation.isEmpty() && abbreviation.back().isLetter())
            add(abbreviation + QLatin1Char('s'), id);
    });
    addShortenedAbbreviations(list, add);
    return ids;
}

} // namespace

UnitWords::UnitWords(TW3Lib::Results* units) : m_ids(unitIdsByWord(units)) {}

qint32 UnitWords::find(const QString& word) const
{
    return m_ids.value(key(word));
}

QString UnitWords::key(const QString& word)
{
    QString folded = word.trimmed().toCaseFolded();
    if (folded.endsWith(QLatin1Char('.')))
        folded.chop(1);
    return folded;
}

} // namespace TW3Lib
