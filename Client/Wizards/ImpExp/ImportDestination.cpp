#include "ImportDestination.h"

#include "ImportDatabase.h"
#include "ImportEnums.h"
#include "ImportState.h"
#include "Variant.h"

namespace ImpExp {

namespace {

// A text that begins with a letter never reads as a number (hexadecimal and octal ones begin
// with "&"), so names are not tried as numbers.
bool nameReadsAsNumber(const QVariant& value)
{
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString();
        for (const QChar character : text) {
            if (character.isSpace())
                continue;
            if (character.unicode() < 0x80 && character.isLetter())
                return false;
            break;
        }
    }
    return Vb::isNumeric(value);
}

// A lower-case identifier: a letter or "_", then letters, digits and "_".
bool isPlainName(const QString& name)
{
    if (name.isEmpty())
        return false;
    for (qsizetype index = 0; index < name.size(); ++index) {
        const char16_t c = name.at(index).unicode();
        const bool letter = (c >= u'a' && c <= u'z') || c == u'_';
        if (!letter && (index == 0 || c < u'0' || c > u'9'))
            return false;
    }
    return true;
}

} // namespace

qint32 ImportDestination::findImportId(const QString& table, const QString& column,
                                       const QVariant& value, qint32 packageId)
{
    if (!isPlainName(table) || !isPlainName(column))
        return 0;
    const QVariant sought = nameReadsAsNumber(value) ? QVariant(Vb::CDbl(value)) : value;
    // The statement of the last table and column asked for: a reader asks the same for
    // every recipe.
    static QString lastTable;
    static QString lastColumn;
    static QString statement;
    if (statement.isEmpty() || table != lastTable || column != lastColumn) {
        statement = QStringLiteral("SELECT id FROM %1 WHERE %2 = ? LIMIT 1").arg(table, column);
        lastTable = table;
        lastColumn = column;
    }
    const qint32 id = ImportDatabase::firstInteger(statement, {sought});
    if (id <= 0)
        return 0;
    if (packageId != -1 && packageId != id) {
        const QString key = table + QLatin1Char('.') + QString::number(packageId);
        if (!state().IdMap.contains(key))
            state().IdMap.insert(key, id);
    }
    return id;
}

void ImportDestination::addRecipeToChapter(qint32 recipeId)
{
    const qint32 chapter = state().DuplicatesID;
    const qint32 count = ImportDatabase::integerOf(ImportDatabase::scalar(
        QStringLiteral("SELECT COUNT(*) FROM cookbooks_items WHERE chapter_id = ?"), {chapter}));
    ImportDatabase::execute(QStringLiteral("INSERT INTO cookbooks_items (chapter_id, type, "
                                           "recipe_id, [counter]) VALUES (?, 1, ?, ?)"),
                            {chapter, recipeId, count + 1});
}

void ImportDestination::addRecipeCategory(qint32 recipeId)
{
    // A recipe of one category has no list of extra ones yet: NULL starts an empty list.
    const QVariant list = ImportDatabase::scalar(
        QStringLiteral("SELECT COALESCE(categories, '') FROM recipes WHERE id = ?"), {recipeId});
    if (!list.isValid())
        return; // no such recipe
    const QString old = list.toString();
    const QString category = QString::number(state().DuplicatesID);
    const QString updated = old.trimmed().isEmpty() ? category : old + QLatin1Char(',') + category;
    ImportDatabase::execute(QStringLiteral("UPDATE recipes SET categories = ? WHERE id = ?"),
                            {updated, recipeId});
}

void ImportDestination::fileDuplicate(qint32 recipeId)
{
    if (state().DuplicatesAction == twDuplicatesCookbook)
        addRecipeToChapter(recipeId);
    else if (state().DuplicatesAction == twDuplicatesCategory)
        addRecipeCategory(recipeId);
}

} // namespace ImpExp
