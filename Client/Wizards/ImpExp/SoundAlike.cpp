/*
 * Finds the ingredient whose name or plural best fits a text, by giving points to the stored
 * ingredients. Rows containing the whole phrase start with 5 points, or, if there are none, rows
 * with the same Soundex code start with 4. Each usable word of the phrase then adds points and may
 * bring in new rows. The highest score wins, and 0 means that nothing matched.
 */
#include "SoundAlike.h"

#include "ImportCaches.h"
#include "Quantities.h"
#include "Variant.h"

#include <QList>
#include <algorithm>
#include <cmath>

namespace ImpExp {

namespace {

struct Candidate
{
    qint32 id = 0;
    QString name;
    qint32 hits = 0;
};

bool nameOrPluralContains(const IngredientRow& row, const QString& text)
{
    return row.name.contains(text, Qt::CaseInsensitive) ||
           row.plural.contains(text, Qt::CaseInsensitive);
}

// Half points round to the even neighbour, as the scores were kept in whole numbers.
qint32 addHalves(qint32 hits, double added)
{
    // With the default rounding mode 1 + 1.5 = 2.5 becomes 2, while 2 + 1.5 = 3.5 becomes 4.
    return static_cast<qint32>(std::nearbyint(hits + added));
}

// The points one word gives a row: more when the name begins as the word and the text do.
double wordPoints(const QString& name, const QString& word, const QString& text,
                  const QString& code)
{
    // The word arrives in lower case, so only name and text are lowered. For the text "olive oil"
    // and the word "oil", the name "Oil" earns 1.5: it begins as the word but not as the text.
    const QString name3 = name.left(3).toLower();
    const QString word3 = word.left(3);
    const QString text3 = text.left(3).toLower();
    if (name.contains(QLatin1Char(' '))) {
        if (name3 == word3)
            return name3 == text3 ? 2 : 1;
        const QString nameCode = TW3Lib::basServer::SoundexCode(name);
        return nameCode != QLatin1String("00000") && nameCode == code ? 2 : 0.5;
    }
    if (name3 != word3)
        return 1;
    return name3 == text3 ? 2 : 1.5;
}

} // namespace

qint32 SoundAlike::findIngredient(const QString& text)
{
    const QVector<IngredientRow>& rows = ImportCaches::ingredients();
    QList<Candidate> candidates;
    const QString code = TW3Lib::basServer::SoundexCode(text);
    QString phrase = text;
    phrase.replace(QLatin1Char('-'), QLatin1Char(' ')).remove(QLatin1Char(';'));
    for (const IngredientRow& row : rows) {
        if (nameOrPluralContains(row, phrase))
            candidates.append({row.id, row.name, 5});
    }
    if (candidates.isEmpty()) {
        for (const IngredientRow& row : rows) {
            // An empty code is left out, as it would match every row that has no code either.
            if (!code.isEmpty() && row.soundex.compare(code, Qt::CaseInsensitive) == 0)
                candidates.append({row.id, row.name, 4});
        }
    }
    for (const QString& piece : phrase.split(QLatin1Char(' '))) {
        const QString word = piece.trimmed().toLower();
        // Short words and numbers would match too many names by chance.
        if (word.size() < 3 || Vb::isNumeric(word))
            continue;
        for (const IngredientRow& row : rows) {
            if (!nameOrPluralContains(row, word))
                continue;
            Candidate candidate{row.id, row.name, 1};
            const auto found = std::find_if(candidates.begin(), candidates.end(),
                                            [&row](const Candidate& c) { return c.id == row.id; });
            if (found != candidates.end()) {
                candidate = *found;
                // A row scored again moves to the end of the list, which matters for ties below.
                candidates.erase(found);
                candidate.hits = addHalves(candidate.hits, wordPoints(row.name, word, text, code));
            } else {
                // A row first found by a word starts at 1, so 2 points make it 3.
                candidate.hits = addHalves(1, wordPoints(row.name, word, text, code));
            }
            candidates.append(candidate);
        }
    }
    const Candidate* best = nullptr;
    for (const Candidate& candidate : candidates) {
        // Only a higher score replaces the best one, so on a tie the candidate earlier in the list
        // stays.
        if (!best || candidate.hits > best->hits)
            best = &candidate;
    }
    return best ? best->id : 0;
}

} // namespace ImpExp
