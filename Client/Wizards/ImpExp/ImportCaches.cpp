/*
 * Holds the database lists that import lines are matched against in one store shared by the
 * process, and answers the lookups from memory. load fills the store and derives from the lists a
 * folded-name index, a skip word set and the catalogue. Derived data refers to rows by their
 * position, so it has to be rebuilt or emptied whenever its list is replaced. The order of each
 * query matters too, because the lookups favour earlier rows. A change to the lists raises the
 * generation, which tells callers that results they kept are out of date.
 */
#include "ImportCaches.h"

#include "CatalogueNames.h"
#include "Fields.h"
#include "ImportDatabase.h"
#include "ImportText.h"
#include "NameWords.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <array>
#include <optional>

namespace ImpExp {

namespace {

// The ingredients' names and plurals folded once, so that each line is matched without
// folding the whole list again: the first row of each folded name or plural, and of each name.
struct IngredientIndex
{
    QHash<QString, qsizetype> firstNamed;
    QHash<QString, qsizetype> firstByName;

    void add(const IngredientRow& row, qsizetype position)
    {
        const QString name = ImportText::folded(row.name);
        const QString plural = ImportText::folded(row.plural);
        // A key keeps the first position it was given, so a later row with the same name never
        // displaces an earlier one. A row whose plural equals its name is entered once, and an
        // empty plural not at all.
        for (const QString& key : {name, plural}) {
            if (!key.isEmpty() && !firstNamed.contains(key))
                firstNamed.insert(key, position);
        }
        if (!name.isEmpty() && !firstByName.contains(name))
            firstByName.insert(name, position);
    }
};

struct CacheStore
{
    bool loaded = false;
    quint64 generation = 0;
    QVector<IngredientRow> ingredients;
    // The names of the ingredients the database held when the caches were loaded; those an
    // import adds are not among them.
    CatalogueNames catalogue;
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
    // A word of 5 characters sets bit 5, while 63 and 200 characters both set bit 63. Without the
    // cap, a length of 64 or more would shift past the width of the type, which is undefined.
    return quint64(1) << std::min<qsizetype>(length, 63);
}

void indexIngredients(CacheStore& caches)
{
    // Starts from an empty index, because the old positions mean nothing in a newly read list and
    // add would keep them in place of the new ones.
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
    // An empty optional means that the read failed; an empty list is a valid result, from a table
    // without rows.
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
    // Raised before anything is read, so results worked out from the former lists count as
    // outdated even when the load stops partway.
    ++caches.generation;
    std::optional<QVector<IngredientRow>> ingredients = readIngredients();
    if (!ingredients)
        return false;
    caches.ingredients = std::move(*ingredients);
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
    // The remembered positions point into the former preparation list and would name other rows,
    // or none, in the new one.
    caches.preparationsInNames.clear();
    for (std::size_t kind = 0; kind < aliasTables.size(); ++kind)
        caches.aliases[kind] = readAliases(aliasTables[kind]);
    // The catalogue comes last because it takes the ingredient aliases from the store, which the
    // loop above has just filled.
    caches.catalogue.build(caches.ingredients, aliases(Alias::Ingredient));
    caches.loaded = true;
    return true;
}

void ImportCaches::clear()
{
    // The counter has to outlive the reset. Falling back to 0 would let it reach numbers it had
    // before, and a caller's old results would look current; from 7 it goes on to 8 instead.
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

const CatalogueNames& ImportCaches::catalogue()
{
    return cacheStore().catalogue;
}

const QVector<AliasRow>& ImportCaches::aliases(Alias kind)
{
    // The enumerator's value is the index, so a new kind needs its row in aliasTables at the same
    // place and a larger array.
    return cacheStore().aliases[static_cast<std::size_t>(kind)];
}

void ImportCaches::addIngredient(const IngredientRow& row)
{
    CacheStore& caches = cacheStore();
    ++caches.generation;
    // The row goes to the end, not to its place by name, because inserting it would shift the
    // positions held in the index. A name or plural that an earlier row already has therefore
    // still leads to that row. The catalogue is left as it was loaded.
    caches.ingredients.append(row);
    caches.ingredientIndex.add(row, caches.ingredients.size() - 1);
}

qint32 ImportCaches::ingredientNamed(const QString& text)
{
    const CacheStore& caches = cacheStore();
    // Plurals are found here as well as names, since firstNamed holds both. An empty key is never
    // indexed, so a text that folds to nothing gives 0.
    const auto found = caches.ingredientIndex.firstNamed.constFind(ImportText::folded(text));
    return found == caches.ingredientIndex.firstNamed.constEnd() ? 0
                                                                 : caches.ingredients.at(*found).id;
}

qint32 ImportCaches::ingredientSingularOrPlural(const QString& text)
{
    const CacheStore& caches = cacheStore();
    const QString key = ImportText::folded(text);
    const IngredientIndex& index = caches.ingredientIndex;
    // The first row (by name) whose name or plural is the text, or whose name is a singular
    // the text may stand for.
    qsizetype first = index.firstNamed.value(key, -1);
    // Singulars are looked up among names only, not plurals. The lowest position wins over the
    // kind of match: with the text itself found at 12 and a singular of it at 9, row 9 is taken.
    for (const QString& singular : NameWords::singularsOf(key)) {
        const qsizetype named = index.firstByName.value(singular, -1);
        if (named >= 0 && (first < 0 || named < first))
            first = named;
    }
    if (first >= 0)
        return caches.ingredients.at(first).id;
    // A name written in the plural ("Tomatoes", as an earlier line made it) is met in the
    // singular too.
    for (const QString& plural : NameWords::pluralsOf(key)) {
        // Reached only when neither the text nor a singular of it matched. Here the first plural
        // that is found decides, whatever its position.
        const auto found = index.firstNamed.constFind(plural);
        if (found != index.firstNamed.constEnd())
            return caches.ingredients.at(*found).id;
    }
    return 0;
}

bool ImportCaches::isSkipWord(const QString& lowerText)
{
    const CacheStore& caches = cacheStore();
    // A clear bit proves that no skip word has this length and saves hashing the text. A set bit
    // proves nothing, so the set still decides.
    return (caches.skipWordLengths & skipWordLengthBit(lowerText.size())) != 0 &&
           caches.skipWordSet.contains(lowerText);
}

const PreparationRow* ImportCaches::preparationIn(const QString& lowerText)
{
    CacheStore& caches = cacheStore();
    auto found = caches.preparationsInNames.constFind(lowerText);
    if (found == caches.preparationsInNames.constEnd()) {
        // The list runs from the longest name down, so the scan can stop at the first hit: with
        // both "finely chopped" and "chopped" stored, "onion, finely chopped" gives the former. A
        // miss is remembered as -1, so that the same text is not scanned again.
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
    // The pointer leads into the shared list and holds only until the next load or clear.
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
        // The alias has to contain the text, not the other way round: "ricotta" meets "whole milk
        // ricotta cheese". Only the first such row is kept, while the loop runs on in case a
        // later, shorter alias equals the text.
        if (!containing && row.alias.contains(lower))
            containing = &row;
    }
    return containing;
}

} // namespace ImpExp
