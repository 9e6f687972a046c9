/*
 * Matches the folded words of an imported text against the catalogue's names, plurals and aliases.
 * build fills the indexes in one go: addName and addAlias add entries and keys, noteWords records
 * which names use a word, and a last pass groups the entries by the words that name their food.
 * The lookups named, described, containing and closeSpelling only read these indexes, so build has
 * to run before them and the words they get have to be folded as build folds them. Where two
 * entries fit equally well, the one added earlier wins.
 */
#include "CatalogueNames.h"

#include "ImportCaches.h"
#include "NameWords.h"

#include <QSet>
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

namespace ImpExp {

namespace {

// The letters to change, add or drop to turn one text into the other, a change costing
// `changeCost`; `limit` or more when it is at least that many (the count stops there).
int spellingDistance(const QString& from, const QString& to, int limit, int changeCost)
{
    // The difference in length is the least number of letters to add or drop, so a gap that
    // reaches the limit settles the result without a table.
    if (std::abs(from.size() - to.size()) >= limit)
        return limit;
    // Two rows of the edit distance table are enough: previous[j] is the cost of turning the
    // letters of `from` handled so far into the first j letters of `to`.
    std::vector<int> previous(static_cast<size_t>(to.size()) + 1);
    std::vector<int> current(previous.size());
    for (size_t j = 0; j < previous.size(); ++j)
        previous[j] = static_cast<int>(j);
    for (qsizetype i = 1; i <= from.size(); ++i) {
        current[0] = static_cast<int>(i);
        int rowBest = current[0];
        for (qsizetype j = 1; j <= to.size(); ++j) {
            // With a changeCost of 2 a change costs as much as dropping one letter and adding
            // another; with 1 it is the cheaper way.
            const int change = previous[j - 1] + (from.at(i - 1) == to.at(j - 1) ? 0 : changeCost);
            current[j] = std::min({change, previous[j] + 1, current[j - 1] + 1});
            rowBest = std::min(rowBest, current[j]);
        }
        // No later cell can be lower than the lowest one of this row, so once the whole row has
        // reached the limit the final cost will too.
        if (rowBest >= limit)
            return limit;
        std::swap(previous, current);
    }
    // The swap at the end of each round leaves the last finished row in `previous`.
    return std::min(previous.back(), limit);
}

// Where a run of words starts in a longer list of words; -1 when it is not there.
qsizetype runStart(const QStringList& words, const QStringList& run)
{
    for (qsizetype start = 0; start + run.size() <= words.size(); ++start) {
        if (std::equal(run.begin(), run.end(), words.begin() + start))
            return start;
    }
    return -1;
}

// The words a longer list adds around a run it holds; none when it does not hold it whole.
std::optional<QStringList> wordsAround(const QStringList& words, const QStringList& run)
{
    // A list of the same length adds no word around the run, so an equal name counts as not
    // holding it.
    if (words.size() <= run.size())
        return std::nullopt;
    const qsizetype start = runStart(words, run);
    if (start < 0)
        return std::nullopt;
    // For [a, b, c] around [b] this gives [a, c].
    return words.mid(0, start) + words.mid(start + run.size());
}

// The words that name a food: those that neither say how it is prepared or kept nor join.
QStringList namingWords(const QStringList& words)
{
    QStringList naming;
    for (const QString& word : words) {
        if (!NameWords::prepares(word) && !NameWords::tellsState(word) && !NameWords::joins(word))
            naming.append(word);
    }
    return naming;
}

// Each state is listed once, so that described can rank entries by how many different states they
// tell.
QStringList statesOf(const QStringList& words)
{
    QStringList states;
    for (const QString& word : words) {
        if (NameWords::tellsState(word) && !states.contains(word))
            states.append(word);
    }
    return states;
}

// True when nothing is wanted, which lets an entry without states fit any text.
bool holdsAll(const QStringList& words, const QStringList& wanted)
{
    return std::all_of(wanted.begin(), wanted.end(),
                       [&words](const QString& word) { return words.contains(word); });
}

// A text and its singulars and plurals (of its last word).
QStringList inEitherNumber(const QString& key)
{
    // The key as given comes first, so lookups prefer it to its singulars and plurals.
    return QStringList{key} + NameWords::singularsOf(key) + NameWords::pluralsOf(key);
}

} // namespace

void CatalogueNames::build(const QVector<IngredientRow>& ingredients,
                           const QVector<AliasRow>& aliases)
{
    *this = CatalogueNames();
    QSet<qint32> listed;
    for (const IngredientRow& row : ingredients) {
        listed.insert(row.id);
        // A name without words adds no entry, so the size tells whether the last entry is this
        // row's name. It has to be copied before the plural is added behind it.
        const qsizetype before = m_described.size();
        addName(row.id, row.name);
        if (m_described.size() > before)
            m_spelled.append(m_described.constLast());
        if (row.plural.compare(row.name, Qt::CaseInsensitive) != 0)
            addName(row.id, row.plural);
    }
    // Aliases follow all names because the first holder of a key in m_named stays: an alias cannot
    // take a key from a name or a plural.
    for (const AliasRow& alias : aliases)
        addAlias(alias, listed.contains(alias.targetId));
    // An entry without a single naming word gets no place here, so described cannot find it.
    for (qsizetype position = 0; position < m_described.size(); ++position) {
        const QStringList naming = namingWords(m_described.at(position).words);
        if (!naming.isEmpty())
            m_byNaming[NameWords::key(naming)].append(position);
    }
}

void CatalogueNames::addEntry(QVector<Entry>& entries, const Found& found, const QStringList& words)
{
    entries.append({found.id, found.action, words, NameWords::key(words), statesOf(words)});
}

void CatalogueNames::addName(qint32 id, const QString& name)
{
    const QStringList words = NameWords::folded(NameWords::of(name));
    if (words.isEmpty())
        return;
    const Found found{id, 0, {}};
    addEntry(m_described, found, words);
    if (!m_named.contains(m_described.constLast().key))
        m_named.insert(m_described.constLast().key, found);
    noteWords(words);
}

void CatalogueNames::addAlias(const AliasRow& alias, bool targetListed)
{
    // An alias whose ingredient is not listed keeps its action with id 0; Found::isFound still
    // holds when that action is not 0.
    const Found found{targetListed ? alias.targetId : 0, alias.action, {}};
    const QStringList whole = NameWords::folded(NameWords::of(alias.alias));
    if (whole.isEmpty())
        return;
    addEntry(m_described, found, whole);
    if (!m_named.contains(m_described.constLast().key))
        m_named.insert(m_described.constLast().key, found);
    // The whole alias serves named and described, its items between commas serve containing. An
    // item without a naming word is skipped.
    for (const QString& item : alias.alias.split(QLatin1Char(','))) {
        const QStringList words = NameWords::folded(NameWords::of(item));
        if (namingWords(words).isEmpty())
            continue;
        addEntry(m_aliases, found, words);
        noteWords(words);
    }
}

void CatalogueNames::noteWords(const QStringList& words)
{
    // The set files a name once under a word it repeats.
    for (const QString& word : QSet<QString>(words.begin(), words.end()))
        m_usesOf[word].append(words);
}

bool CatalogueNames::isCatalogueWord(const QString& word) const
{
    const QStringList forms = inEitherNumber(word);
    return std::any_of(forms.begin(), forms.end(),
                       [this](const QString& form) { return m_usesOf.contains(form); });
}

bool CatalogueNames::onlyBeside(const QString& word, const QStringList& words) const
{
    // A word without uses would pass. containing asks only about words of m_aliases entries, which
    // addAlias has noted as well.
    const QVector<QStringList> uses = m_usesOf.value(word);
    return std::all_of(uses.begin(), uses.end(),
                       [&words](const QStringList& use) { return runStart(use, words) >= 0; });
}

CatalogueNames::Found CatalogueNames::named(const QStringList& words) const
{
    const QString key = NameWords::key(words);
    if (key.isEmpty())
        return {};
    for (const QString& form : inEitherNumber(key)) {
        const auto found = m_named.constFind(form);
        if (found != m_named.constEnd())
            return *found;
    }
    return {};
}

CatalogueNames::Found CatalogueNames::described(const QStringList& words) const
{
    const QStringList naming = namingWords(words);
    if (naming.isEmpty())
        return {};
    const QStringList states = statesOf(words);
    for (const QString& form : inEitherNumber(NameWords::key(naming))) {
        const auto candidates = m_byNaming.constFind(form);
        if (candidates == m_byNaming.constEnd())
            continue;
        // The name or alias that tells the most of the text's states and none it does not.
        const Entry* told = nullptr;
        // An entry telling a state the text lacks drops out. For a text with two states, an entry
        // telling both beats one telling one or none; on a tie the earlier position stays.
        for (const qsizetype position : *candidates) {
            const Entry& entry = m_described.at(position);
            if (holdsAll(states, entry.states) &&
                (!told || entry.states.size() > told->states.size()))
                told = &entry;
        }
        if (told)
            return Found{told->id, told->action, told->states};
    }
    return {};
}

CatalogueNames::Found CatalogueNames::containing(const QStringList& words) const
{
    if (namingWords(words).isEmpty())
        return {};
    for (const Entry& entry : m_aliases) {
        // Entries equal to the words give no value here and are passed over; named is the lookup
        // for those.
        const std::optional<QStringList> added = wordsAround(entry.words, words);
        if (added && std::all_of(added->begin(), added->end(), [this, &words](const QString& word) {
                return NameWords::prepares(word) || onlyBeside(word, words);
            }))
            return Found{entry.id, entry.action, entry.states};
    }
    return {};
}

qint32 CatalogueNames::closeSpelling(const QStringList& words) const
{
    const QString key = NameWords::key(words);
    // Names that differ in a number ("ingredient2", "ingredient3") are different things.
    const bool numbered = std::any_of(key.begin(), key.end(), [](QChar c) { return c.isDigit(); });
    // A key of 9 letters or more may be 2 away, one of 5 to 8 only 1, a shorter or numbered one
    // not at all. With 7 letters a change costs 2 and exceeds the allowance, so only one added or
    // dropped letter passes; with 8 a change passes too.
    const int allowed = numbered ? 0 : key.size() >= 9 ? 2 : key.size() >= 5 ? 1 : 0;
    // In a short name a changed letter makes another word ("chives", "chiles") more often
    // than a misspelling.
    const int changeCost = key.size() >= 8 ? 1 : 2;
    qint32 nearest = 0;
    int best = allowed + 1;
    for (const Entry& entry : m_spelled) {
        if (allowed == 0)
            break;
        // `best` is also the limit, so the count stops as soon as a name cannot beat the nearest
        // one so far.
        const int distance = spellingDistance(entry.key, key, best, changeCost);
        if (distance >= best)
            continue;
        // A word of the text that this name lacks but the catalogue uses elsewhere is taken as
        // meant, and the name is skipped without lowering `best`.
        const bool realWord = std::any_of(words.begin(), words.end(), [&](const QString& word) {
            return !entry.words.contains(word) && isCatalogueWord(word);
        });
        if (realWord)
            continue;
        best = distance;
        nearest = entry.id;
    }
    return nearest;
}

} // namespace ImpExp
