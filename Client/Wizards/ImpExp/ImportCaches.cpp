#include "ImportCaches.h"

#include "Fields.h"
#include "ImportDatabase.h"

#include <array>
#include <optional>

namespace ImpExp {

namespace {

struct CacheStore
{
    bool loaded = false;
    QVector<IngredientRow> ingredients;
    QStringList skipWords;
    QVector<PreparationRow> preparations;
    std::array<QVector<AliasRow>, 5> aliases;
};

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

bool ImportCaches::load()
{
    CacheStore& caches = cacheStore();
    std::optional<QVector<IngredientRow>> ingredients = readIngredients();
    if (!ingredients)
        return false;
    caches.ingredients = std::move(*ingredients);
    std::optional<QStringList> skipWords = readSkipWords();
    if (!skipWords)
        return false;
    caches.skipWords = std::move(*skipWords);
    caches.preparations = readPreparations();
    for (std::size_t kind = 0; kind < aliasTables.size(); ++kind)
        caches.aliases[kind] = readAliases(aliasTables[kind]);
    caches.loaded = true;
    return true;
}

void ImportCaches::clear()
{
    cacheStore() = CacheStore();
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
    cacheStore().ingredients.append(row);
}

const AliasRow* ImportCaches::aliasContaining(Alias kind, const QString& text)
{
    const QString lower = text.toLower();
    for (const AliasRow& row : aliases(kind)) {
        if (row.alias.contains(lower))
            return &row;
    }
    return nullptr;
}

} // namespace ImpExp
