/*
 * Builds a lookup from the folded words cooks write to ingredient ids and answers typed names from
 * it. The constructor reads the listed names first, then the plurals and aliases, and every word
 * passes through add, where the first id to claim a word keeps it. The order of reading is
 * therefore the order of precedence. Once constructed, the two tables are only read, by find and
 * nameOf.
 */
#include "IngredientWords.h"

#include "Database.h"
#include "Field.h"
#include "Fields.h"
#include "ListRows.h"
#include "OpenRows.h"
#include "Recordset.h"
#include "Swallowed.h"
#include "Variant.h"

#include <QList>
#include <utility>

#pragma push_macro("EOF")
#undef EOF

namespace TW3Lib {

namespace {

constexpr qint32 kPluralWord = 1;

// Every plural, then every confirmed alias, each in the order of the ingredients' ids.
const QString& otherWordsStatement()
{
    // ORDER BY 3, 1 sorts the joined rows by kind and then by id, so of two ingredients with the
    // same plural the lower id comes first and wins in add.
    static const QString statement =
        QStringLiteral("SELECT id AS ing_id, plural AS word, 1 AS kind FROM ingredients "
                       "WHERE plural IS NOT NULL AND plural <> '' "
                       "UNION ALL SELECT ing_id, import_aliases, 2 FROM ingredients_importaliases "
                       "WHERE learned_yn = 0 AND import_aliases IS NOT NULL ORDER BY 3, 1");
    return statement;
}

using WordRows = QList<std::pair<qint32, QString>>;

// "large egg" of Egg (plural Eggs) is also "large eggs"; an alias that does not end in the
// name as a word of its own has no plural form.
QString aliasPlural(const QString& alias, const QString& name, const QString& plural)
{
    const QString folded = IngredientWords::key(alias);
    // The leading blank makes the name match as a whole word only: "eggnog egg" ends in " egg",
    // while "egg" alone is too short to match.
    const QString ending = QLatin1Char(' ') + IngredientWords::key(name);
    if (name.trimmed().isEmpty() || plural.trimmed().isEmpty() || !folded.endsWith(ending))
        return QString();
    // For "large egg" of Egg, folded has 9 characters and ending 4, so left(6) keeps "large " with
    // its blank and the result is "large Eggs"; add folds it afterwards.
    return folded.left(folded.size() - ending.size() + 1) + plural.trimmed();
}

} // namespace

IngredientWords::IngredientWords() = default;

IngredientWords::IngredientWords(TW3Lib::Results* ingredients, KvADO::Database* database)
{
    readNames(ingredients);
    // Names must be in place first, because readOtherWords drops each row whose id is not in
    // m_names.
    if (database && !m_names.isEmpty())
        Platform::guardLoadStep("read the plurals and aliases of the ingredients",
                                "the ingredients are found by their names alone",
                                [&] { readOtherWords(database); });
}

qint32 IngredientWords::find(const QString& typed) const
{
    return m_ids.value(key(typed));
}

QString IngredientWords::key(const QString& word)
{
    return word.trimmed().toCaseFolded();
}

void IngredientWords::add(const QString& word, qint32 id)
{
    const QString folded = key(word);
    // An empty word is ignored here, so aliasPlural can answer "no plural form" with an empty
    // string.
    if (!folded.isEmpty() && !m_ids.contains(folded))
        m_ids.insert(folded, id);
}

// The list's own copy of its rows: its current row stays where other windows left it.
void IngredientWords::readNames(TW3Lib::Results* ingredients)
{
    if (!ingredients)
        return;
    ListRows rows;
    rows.load(ingredients);
    const int nameColumn = rows.columnOf(QStringLiteral("Name"));
    if (nameColumn < 0)
        return;
    for (int position = 0; position < rows.count(); ++position) {
        const QVariant name = rows.value(position, nameColumn);
        const qint32 id = rows.idAt(position);
        // Ids start at 1 here, since find answers 0 for an unknown word.
        if (Vb::isNull(name) || id <= 0)
            continue;
        m_names.insert(id, Vb::CStr(name));
        add(Vb::CStr(name), id);
    }
}

void IngredientWords::readOtherWords(KvADO::Database* database)
{
    OpenRows rows(database, database->OpenRecordset(otherWordsStatement(), QVariantList()));
    if (!rows)
        return;
    WordRows plurals;
    WordRows aliases;
    for (; !rows->isEOF(); rows->MoveNext()) {
        KvADO::Fields* row = rows->Fields();
        const qint32 id = Vb::CLng(row->Item(QStringLiteral("ing_id"))->Value());
        if (!m_names.contains(id))
            continue; // deleted, or of a kind the list leaves out
        const QString word = Vb::CStr(row->Item(QStringLiteral("word"))->Value());
        const bool plural = Vb::CLng(row->Item(QStringLiteral("kind"))->Value()) == kPluralWord;
        (plural ? plurals : aliases).append({id, word});
    }
    QHash<qint32, QString> pluralOf;
    for (const auto& [id, word] : std::as_const(plurals)) {
        add(word, id);
        pluralOf.insert(id, word);
    }
    for (const auto& [id, word] : std::as_const(aliases))
        add(word, id);
    // A second pass, after all aliases are in, so that a derived plural never displaces an alias
    // stored for another ingredient.
    for (const auto& [id, word] : std::as_const(aliases))
        add(aliasPlural(word, m_names.value(id), pluralOf.value(id)), id);
}

} // namespace TW3Lib

#pragma pop_macro("EOF")
