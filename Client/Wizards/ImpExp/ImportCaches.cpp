#include "ImportCaches.h"

#include "Fields.h"
#include "ImportDatabase.h"
#include "ImportText.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <vector>

namespace ImpExp {

namespace {

// The ingredients' names and plurals folded once, so that each line is matched without
// folding the whole list again: the first row of each folded text, and all of them in order.
struct IngredientIndex
{
    QHash<QString, qsizetype> firstNamed;
    QVector<QString> names;
    QVector<QString> plurals;

    void add(const IngredientRow& row, qsizetype position)
    {
        names.append(ImportText::folded(row.name));
        plurals.append(ImportText::folded(row.plural));
        for (const QString& key : {names.constLast(), plurals.constLast()}) {
            if (!key.isEmpty() && !firstNamed.contains(key))
                firstNamed.insert(key, position);
        }
    }
};

struct CacheStore
{
    bool loaded = false;
    quint64 generation = 0;
    QVector<IngredientRow> ingredients;
    // The ingredients the catalogue held when the caches were loaded; those an import adds
    // come after them.
    qsizetype catalogueIngredients = 0;
    IngredientIndex ingredientIndex;
    QStringList skipWords;
    QSet<QString> skipWordSet;
    // The lengths the skip words have (up to 63 characters; longer ones share the last bit),
    // so that most words are ruled out before they are looked up.
    quint64 skipWordLengths = 0;
    QVector<PreparationRow> preparations;
    // A name's preparation, once looked up: its position in the list, -1 for none.
    QHash<QString, qsizetype> preparationsInNames;
    std::array<QVector<AliasRow>, 5> aliases;
};

quint64 skipWordLengthBit(qsizetype length)
{
    return quint64(1) << std::min<qsizetype>(length, 63);
}

void indexIngredients(CacheStore& caches)
{
    caches.ingredientIndex = IngredientIndex();
    for (qsizetype position = 0; position < caches.ingredients.size(); ++position)
        caches.ingredientIndex.add(caches.ingredients.at(position), position);
}

CacheStore& cacheStore()
{
    static CacheStore shared;
    return shared;
}

struct AliasTable
{
    const char* table;
    const char* target;
};

// The alias tables in the order of ImportCaches::Alias. Fixed names: no text from a file.
constexpr std::array<AliasTable, 5> aliasTables{{{"ingredients_importaliases", "ing_id"},
                                                 {"preparation_importaliases", "preparation_id"},
                                                 {"categories_importaliases", "category_id"},
                                                 {"units_importaliases", "unit_id"},
                                                 {"cuisine_importaliases", "cuisine_id"}}};

std::optional<QVector<IngredientRow>> readIngredients()
{
    QVector<IngredientRow> rows;
    const bool read = ImportDatabase::forEachRow(
        QStringLiteral("SELECT id, name, plural, soundex FROM ingredients ORDER BY name"), {},
        [&rows](const KvADO::Fields& row) {
            rows.append({ImportDatabase::integer(row, QStringLiteral("id")),
                         ImportDatabase::text(row, QStringLiteral("name")),
                         ImportDatabase::text(row, QStringLiteral("plural")),
                         ImportDatabase::text(row, QStringLiteral("soundex"))});
        });
    if (!read)
        return std::nullopt;
    return rows;
}

std::optional<QStringList> readSkipWords()
{
    QStringList words;
    const bool read = ImportDatabase::forEachRow(
        QStringLiteral("SELECT lower(word) AS word FROM ingredients_skipwords "
                       "ORDER BY length(word) DESC"),
        {}, [&words](const KvADO::Fields& row) {
            words.append(ImportDatabase::text(row, QStringLiteral("word")));
        });
    if (!read)
        return std::nullopt;
    return words;
}

QVector<PreparationRow> readPreparations()
{
    QVector<PreparationRow> rows;
    ImportDatabase::forEachRow(
        QStringLiteral("SELECT id, lower(name) AS name FROM preparation WHERE skip_yn = 0 "
                       "ORDER BY length(name) DESC, id"),
        {}, [&rows](const KvADO::Fields& row) {
            rows.append({ImportDatabase::integer(row, QStringLiteral("id")),
                         ImportDatabase::text(row, QStringLiteral("name"))});
        });
    return rows;
}

QVector<AliasRow> readAliases(const AliasTable& table)
{
    QVector<AliasRow> rows;
    const QString target = QString::fromLatin1(table.target);
    ImportDatabase::forEachRow(
        QStringLiteral("SELECT %1 AS target, lower(import_aliases) AS alias, action FROM %2 "
                       "WHERE learned_yn = 0 ORDER BY length(import_aliases) DESC, %1")
            .arg(target, QString::fromLatin1(table.table)),
        {}, [&rows](const KvADO::Fields& row) {
            rows.append({ImportDatabase::integer(row, QStringLiteral("target")),
                         ImportDatabase::text(row, QStringLiteral("alias")),
                         ImportDatabase::integer(row, QStringLiteral("action"))});
        });
    return rows;
}

} // namespace

bool ImportCaches::isLoaded()
{
    return cacheStore().loaded;
}

quint64 ImportCaches::generation()
{
    return cacheStore().generation;
}

bool ImportCaches::load()
{
    CacheStore& caches = cacheStore();
    ++caches.generation;
    std::optional<QVector<IngredientRow>> ingredients = readIngredients();
    if (!ingredients)
        return false;
    caches.ingredients = std::move(*ingredients);
    caches.catalogueIngredients = caches.ingredients.size();
    indexIngredients(caches);
    std::optional<QStringList> skipWords = readSkipWords();
    if (!skipWords)
        return false;
    caches.skipWords = std::move(*skipWords);
    caches.skipWordSet = QSet<QString>(caches.skipWords.begin(), caches.skipWords.end());
    caches.skipWordLengths = 0;
    for (const QString& word : std::as_const(caches.skipWords))
        caches.skipWordLengths |= skipWordLengthBit(word.size());
    caches.preparations = readPreparations();
    caches.preparationsInNames.clear();
    for (std::size_t kind = 0; kind < aliasTables.size(); ++kind)
        caches.aliases[kind] = readAliases(aliasTables[kind]);
    caches.loaded = true;
    return true;
}

void ImportCaches::clear()
{
    const quint64 generation = cacheStore().generation;
    cacheStore() = CacheStore();
    cacheStore().generation = generation + 1;
}

const QVector<IngredientRow>& ImportCaches::ingredients()
{
    return cacheStore().ingredients;
}

const QStringList& ImportCaches::skipWords()
{
    return cacheStore().skipWords;
}

const QVector<PreparationRow>& ImportCaches::preparations()
{
    return cacheStore().preparations;
}

const QVector<AliasRow>& ImportCaches::aliases(Alias kind)
{
    return cacheStore().aliases[static_cast<std::size_t>(kind)];
}

void ImportCaches::addIngredient(const IngredientRow& row)
{
    CacheStore& caches = cacheStore();
    ++caches.generation;
    caches.ingredients.append(row);
    caches.ingredientIndex.add(row, caches.ingredients.size() - 1);
}

namespace {

// The singulars a plural may stand for: "eggs" egg, "tomatoes" tomato, "berries" berry.
QStringList singularsOf(const QString& word)
{
    QStringList forms;
    if (word.endsWith(QLatin1String("ies")) && word.size() > 4)
        forms << word.chopped(3) + QLatin1Char('y');
    if (word.endsWith(QLatin1String("es")) && word.size() > 3)
        forms << word.chopped(2);
    if (word.endsWith(QLatin1Char('s')) && !word.endsWith(QLatin1String("ss")) && word.size() > 2)
        forms << word.chopped(1);
    return forms;
}

// The plurals a singular may stand for: "egg" eggs, "peach" peaches, "cherry" cherries.
QStringList pluralsOf(const QString& word)
{
    QStringList forms{word + QLatin1Char('s'), word + QLatin1String("es")};
    if (word.endsWith(QLatin1Char('y')) && word.size() > 2)
        forms << word.chopped(1) + QLatin1String("ies");
    return forms;
}

// The letters to change, add or drop to turn one text into the other; `limit` or more when it
// is at least that many (the count stops there).
int editDistance(const QString& from, const QString& to, int limit)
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
            const int change = previous[j - 1] + (from.at(i - 1) == to.at(j - 1) ? 0 : 1);
            current[j] = std::min({change, previous[j] + 1, current[j - 1] + 1});
            rowBest = std::min(rowBest, current[j]);
        }
        if (rowBest >= limit)
            return limit;
        std::swap(previous, current);
    }
    return std::min(previous.back(), limit);
}

} // namespace

qint32 ImportCaches::ingredientNamed(const QString& text)
{
    const CacheStore& caches = cacheStore();
    const auto found = caches.ingredientIndex.firstNamed.constFind(ImportText::folded(text));
    return found == caches.ingredientIndex.firstNamed.constEnd() ? 0
                                                                 : caches.ingredients.at(*found).id;
}

qint32 ImportCaches::ingredientLike(const QString& text)
{
    const CacheStore& caches = cacheStore();
    const QString key = ImportText::folded(text);
    const IngredientIndex& index = caches.ingredientIndex;
    const QStringList singulars = singularsOf(key);
    for (qsizetype position = 0; position < index.names.size(); ++position) {
        const QString& name = index.names.at(position);
        if (name == key || index.plurals.at(position) == key || singulars.contains(name))
            return caches.ingredients.at(position).id;
    }
    // A name written in the plural ("Tomatoes", as an earlier line made it) is met in the
    // singular too.
    for (const QString& plural : pluralsOf(key)) {
        const auto found = index.firstNamed.constFind(plural);
        if (found != index.firstNamed.constEnd())
            return caches.ingredients.at(*found).id;
    }
    // A close spelling of the whole name: the nearest, the first of equals. Only names of the
    // catalogue count: a misspelling the file brought in earlier is no spelling to follow, and
    // names that differ in a number ("ingredient2", "ingredient3") are different things.
    const bool numbered = std::any_of(key.begin(), key.end(), [](QChar c) { return c.isDigit(); });
    const int allowed = numbered ? 0 : key.size() >= 9 ? 2 : key.size() >= 5 ? 1 : 0;
    const qsizetype catalogue = std::min(caches.catalogueIngredients, index.names.size());
    qint32 nearest = 0;
    int best = allowed + 1;
    for (qsizetype position = 0; position < catalogue && allowed > 0; ++position) {
        const int distance = editDistance(index.names.at(position), key, best);
        if (distance < best) {
            best = distance;
            nearest = caches.ingredients.at(position).id;
        }
    }
    return nearest;
}

bool ImportCaches::isSkipWord(const QString& lowerText)
{
    const CacheStore& caches = cacheStore();
    return (caches.skipWordLengths & skipWordLengthBit(lowerText.size())) != 0 &&
           caches.skipWordSet.contains(lowerText);
}

const PreparationRow* ImportCaches::preparationIn(const QString& lowerText)
{
    CacheStore& caches = cacheStore();
    auto found = caches.preparationsInNames.constFind(lowerText);
    if (found == caches.preparationsInNames.constEnd()) {
        qsizetype first = -1;
        for (qsizetype position = 0; position < caches.preparations.size(); ++position) {
            const QString& name = caches.preparations.at(position).name;
            if (!name.isEmpty() && lowerText.contains(name)) {
                first = position;
                break;
            }
        }
        found = caches.preparationsInNames.insert(lowerText, first);
    }
    return *found < 0 ? nullptr : &caches.preparations.at(*found);
}

const AliasRow* ImportCaches::aliasContaining(Alias kind, const QString& text)
{
    const QString lower = text.toLower();
    // An alias that is the text itself names it: "whole milk" is Milk's, not the longer
    // "whole milk ricotta cheese".
    const AliasRow* containing = nullptr;
    for (const AliasRow& row : aliases(kind)) {
        if (row.alias == lower)
            return &row;
        if (!containing && row.alias.contains(lower))
            containing = &row;
    }
    return containing;
}

} // namespace ImpExp
