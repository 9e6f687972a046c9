#include "CatalogueNames.h"

#include "ImportCaches.h"
#include "IngredientWords.h"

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
    if (std::abs(from.size() - to.size()) >= limit)
        return limit;
    std::vector<int> previous(static_cast<size_t>(to.size()) + 1);
    std::vector<int> current(previous.size());
    for (size_t j = 0; j < previous.size(); ++j)
        previous[j] = static_cast<int>(j);
    for (qsizetype i = 1; i <= from.size(); ++i) {
        current[0] = static_cast<int>(i);
        int rowBest = current[0];
        for (qsizetype j = 1; j <= to.size(); ++j) {
            const int change = previous[j - 1] + (from.at(i - 1) == to.at(j - 1) ? 0 : changeCost);
            current[j] = std::min({change, previous[j] + 1, current[j - 1] + 1});
            rowBest = std::min(rowBest, current[j]);
        }
        if (rowBest >= limit)
            return limit;
        std::swap(previous, current);
    }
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
    if (words.size() <= run.size())
        return std::nullopt;
    const qsizetype start = runStart(words, run);
    if (start < 0)
        return std::nullopt;
    return words.mid(0, start) + words.mid(start + run.size());
}

bool inSomeNumber(const QSet<QString>& words, const QString& word)
{
    if (words.contains(word))
        return true;
    const QStringList forms = IngredientWords::singularsOf(word) + IngredientWords::pluralsOf(word);
    return std::any_of(forms.begin(), forms.end(),
                       [&words](const QString& form) { return words.contains(form); });
}

} // namespace

void CatalogueNames::build(const QVector<IngredientRow>& ingredients,
                           const QVector<AliasRow>& aliases)
{
    *this = CatalogueNames();
    QSet<qint32> listed;
    for (const IngredientRow& row : ingredients) {
        listed.insert(row.id);
        const qsizetype before = m_names.size();
        addName(row.id, row.name);
        if (m_names.size() > before)
            m_spelled.append(m_names.constLast());
        addName(row.id, row.plural);
    }
    for (const AliasRow& alias : aliases)
        addAlias(alias, listed.contains(alias.targetId));
}

void CatalogueNames::addName(qint32 id, const QString& name)
{
    const QStringList words = IngredientWords::folded(IngredientWords::of(name));
    if (words.isEmpty())
        return;
    const QString key = IngredientWords::key(words);
    m_names.append({id, 0, words, key});
    if (!m_named.contains(key))
        m_named.insert(key, Found{id, 0});
    for (const QString& word : words) {
        m_nameWords.insert(word);
        m_words.insert(word);
    }
}

void CatalogueNames::addAlias(const AliasRow& alias, bool targetListed)
{
    const Found found{targetListed ? alias.targetId : 0, alias.action};
    const QString whole =
        IngredientWords::key(IngredientWords::folded(IngredientWords::of(alias.alias)));
    if (!whole.isEmpty() && !m_named.contains(whole))
        m_named.insert(whole, found);
    for (const QString& item : alias.alias.split(QLatin1Char(','))) {
        const QStringList words = IngredientWords::folded(IngredientWords::of(item));
        if (words.isEmpty())
            continue;
        m_aliases.append({found.id, found.action, words, IngredientWords::key(words)});
        for (const QString& word : words)
            m_words.insert(word);
    }
}

bool CatalogueNames::namesFood(const QString& word) const
{
    return inSomeNumber(m_nameWords, word);
}

bool CatalogueNames::isCatalogueWord(const QString& word) const
{
    return inSomeNumber(m_words, word);
}

CatalogueNames::Found CatalogueNames::named(const QStringList& words) const
{
    const QString key = IngredientWords::key(words);
    if (key.isEmpty())
        return {};
    for (const QString& form :
         QStringList{key} + IngredientWords::singularsOf(key) + IngredientWords::pluralsOf(key)) {
        const auto found = m_named.constFind(form);
        if (found != m_named.constEnd())
            return *found;
    }
    return {};
}

CatalogueNames::Found CatalogueNames::containing(const QStringList& words) const
{
    if (words.isEmpty())
        return {};
    for (const Entry& entry : m_names) {
        const std::optional<QStringList> added = wordsAround(entry.words, words);
        if (added && std::all_of(added->begin(), added->end(), &IngredientWords::describes))
            return Found{entry.id, entry.action};
    }
    for (const Entry& entry : m_aliases) {
        const std::optional<QStringList> added = wordsAround(entry.words, words);
        if (added && std::all_of(added->begin(), added->end(), [this](const QString& word) {
                return IngredientWords::describes(word) || !namesFood(word);
            }))
            return Found{entry.id, entry.action};
    }
    return {};
}

qint32 CatalogueNames::closeSpelling(const QStringList& words) const
{
    const QString key = IngredientWords::key(words);
    // Names that differ in a number ("ingredient2", "ingredient3") are different things.
    const bool numbered = std::any_of(key.begin(), key.end(), [](QChar c) { return c.isDigit(); });
    const int allowed = numbered ? 0 : key.size() >= 9 ? 2 : key.size() >= 5 ? 1 : 0;
    // In a short name a changed letter makes another word ("chives", "chiles") more often
    // than a misspelling.
    const int changeCost = key.size() >= 8 ? 1 : 2;
    qint32 nearest = 0;
    int best = allowed + 1;
    for (const Entry& entry : m_spelled) {
        if (allowed == 0)
            break;
        const int distance = spellingDistance(entry.key, key, best, changeCost);
        if (distance >= best)
            continue;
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
