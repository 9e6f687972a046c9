#include "LineKeyedReader.h"

#include "Application.h"
#include "BatchCreations.h"
#include "Component.h"
#include "Fields.h"
#include "ImportCaches.h"
#include "ImportDatabase.h"
#include "ImportEnums.h"
#include "ImportState.h"
#include "ImportText.h"
#include "Ingredient.h"
#include "LookupMatcher.h"
#include "Nutrients.h"
#include "Recipe.h"
#include "RecipeItem.h"
#include "RecipeItems.h"
#include "RecipeProcedures.h"
#include "Results.h"
#include "Swallowed.h"
#include "Variant.h"
#include "twEnums.h"

#include <QRegularExpression>
#include <memory>

namespace ImpExp {

namespace {

// The ingredient line being read: its parts come on separate lines, the next H line (or the
// end of the recipe) commits it.
struct PendingLine
{
    QString quantity;
    QString unit; // a unit id, or in learn mode the unit's text
    QString ingredient;
    QString preparation;
    QString nutrientNo;
};

// Empty texts match nothing: every name "contains" an empty one.
bool containsText(const QString& name, const QString& text)
{
    return !text.isEmpty() && name.contains(text, Qt::CaseInsensitive);
}

// The id of a new record of a kind, saved with the given properties; 0 when it was not saved.
qint32 createKeyed(int itemType, const QList<std::pair<const char*, QVariant>>& properties)
{
    TW3Lib::Application* application = state().Application;
    std::unique_ptr<QObject> record(application ? application->CreateItem(itemType) : nullptr);
    if (!record)
        return 0;
    for (const auto& [property, value] : properties)
        Platform::Component::setProperty(record.get(), QString::fromLatin1(property), value);
    Platform::Component::call(record.get(), QStringLiteral("Save"));
    return Vb::CLng(Platform::Component::property(record.get(), QStringLiteral("ID")));
}

QString ingredientOf(const QString& value)
{
    for (const IngredientRow& row : ImportCaches::ingredients()) {
        if (containsText(row.name, value))
            return QString::number(row.id);
    }
    if (state().LearnMode || value.isEmpty())
        return QString();
    const QString& name = value; // as the file writes it
    const qint32 id =
        createKeyed(TW3Lib::twItemType::Ingredient, {{"Name", name}, {"IsSilent", true}});
    // Later recipes of the run find it instead of making it again.
    if (id > 0)
        ImportCaches::addIngredient({id, name, QString(), QString()});
    return QString::number(id);
}

// The cached list's first row that passes a test, or a row the open batch made (`made`, named
// `madeName`) when that one comes first by name, as the list will show it once the batch
// commits; 0 when neither is found.
template <typename Test>
qint32 firstRowWithBatch(TW3Lib::Results* list, Test test, qint32 made, const QString& madeName)
{
    for (qint32 position = 1; list && position <= list->Count(); ++position) {
        const KvADO::Fields* row = list->Item(position);
        if (!row || !test(*row))
            continue;
        const QString name = ImportDatabase::text(*row, QStringLiteral("name"));
        if (made != 0 && madeName.compare(name, Qt::CaseInsensitive) < 0)
            return made;
        return ImportDatabase::integer(*row, QStringLiteral("ID"));
    }
    return made;
}

QString preparationOf(const QString& value)
{
    TW3Lib::Application* application = state().Application;
    TW3Lib::Results* list = application ? application->Preparations() : nullptr;
    QString madeName;
    const qint32 made =
        value.isEmpty()
            ? 0
            : BatchCreations::containing(TW3Lib::twItemType::Preparation, value, &madeName);
    const qint32 found = firstRowWithBatch(
        list,
        [&value](const KvADO::Fields& row) {
            return containsText(ImportDatabase::text(row, QStringLiteral("name")), value);
        },
        made, madeName);
    if (found != 0)
        return QString::number(found);
    if (state().LearnMode || value.isEmpty())
        return QString();
    const QString name = value.toLower();
    const qint32 created = createKeyed(TW3Lib::twItemType::Preparation, {{"Name", name}});
    BatchCreations::add(TW3Lib::twItemType::Preparation, created, {name});
    return QString::number(created);
}

// A unit by the format's own column ("contains") or by its name, abbreviation or plural.
QString unitOf(const QString& text)
{
    TW3Lib::Application* application = state().Application;
    TW3Lib::Results* list = application ? application->Conversions() : nullptr;
    const QString formatColumn = state().CurrentFormat;
    // A unit the batch made has no format codes: its name, abbreviation or plural is the text.
    QString madeName;
    const qint32 made = BatchCreations::named(TW3Lib::twItemType::Conversion, text, &madeName);
    const qint32 found = firstRowWithBatch(
        list,
        [&](const KvADO::Fields& row) {
            const auto equals = [&](const char* column) {
                return ImportDatabase::text(row, QString::fromLatin1(column))
                           .compare(text, Qt::CaseInsensitive) == 0;
            };
            return containsText(ImportDatabase::text(row, formatColumn), text) || equals("name") ||
                   equals("abbr") || equals("plural");
        },
        made, madeName);
    if (found != 0)
        return QString::number(found);
    if (state().LearnMode)
        return text;
    constexpr qint32 twCustom = 0;
    constexpr qint32 twMeasureMass = 2;
    const QString& name = text;
    const qint32 created =
        createKeyed(TW3Lib::twItemType::Conversion, {{"Name", name},
                                                     {"Abbr", text},
                                                     {"Plural", text},
                                                     {"MeasureSystemType", twCustom},
                                                     {"MeasureType", twMeasureMass}});
    BatchCreations::add(TW3Lib::twItemType::Conversion, created, {name, text});
    return QString::number(created);
}

void commitPending(TW3Lib::Recipe& recipe, const PendingLine& line)
{
    if (state().LearnMode || line.ingredient.isEmpty())
        return;
    TW3Lib::RecipeItems* items = recipe.Items();
    if (!items)
        return;
    TW3Lib::RecipeItem* added =
        items->Add(TW3Lib::twRecipeIngredient, Vb::CLng(Vb::Val(line.ingredient)),
                   line.quantity.isEmpty() ? QVariant() : QVariant(line.quantity),
                   Vb::CLng(Vb::Val(line.unit)), Vb::CLng(Vb::Val(line.preparation)));
    if (!added || line.nutrientNo.isEmpty())
        return;
    // The food number fills an ingredient that has no values of its own; one that has keeps
    // them, and the number then holds for this line only.
    auto* ingredient = qobject_cast<TW3Lib::Ingredient*>(added->Item());
    TW3Lib::Nutrients* values = ingredient ? ingredient->Nutrients() : nullptr;
    if (ingredient &&
        (ingredient->NutrientOrigin() == TW3Lib::twOriginNone || !values || values->Count() == 0)) {
        ingredient->setNutrientOrigin(TW3Lib::twOriginUSDA);
        ingredient->setNutrientNo(line.nutrientNo);
        ingredient->Save();
    } else {
        added->setNutrientOrigin(TW3Lib::twOriginUSDA);
        added->setNutrientNo(line.nutrientNo);
    }
}

void readKeyedLine(TW3Lib::Recipe& recipe, QChar key, const QString& value, PendingLine& pending,
                   QString& directions, QString& notes, bool& inNotes)
{
    switch (key.unicode()) {
    case 'A':
        recipe.setName(value);
        break;
    case 'B': {
        qint32 action = twActionNone;
        recipe.setCategoryID(LookupMatcher::matchCategory(value, action));
        break;
    }
    case 'D':
        recipe.setServes(Vb::Val(value));
        break;
    case 'M':
        recipe.setYield(value);
        break;
    case 'P':
        if (ImportText::trimSpaces(value) != QLatin1String(":"))
            recipe.setPreparationTime(value);
        break;
    case 'F':
        recipe.setNotes(recipe.Notes() + QLatin1Char(' ') + value);
        break;
    case 'H': {
        commitPending(recipe, pending);
        pending = PendingLine();
        // A space after the key ("H 1 Cup") separates nothing: the quantity comes first.
        const QString measure = ImportText::trimSpaces(value);
        const qsizetype space = measure.indexOf(QLatin1Char(' '));
        pending.quantity = ImportText::trimSpaces(space < 0 ? measure : measure.left(space));
        const QString unit = space < 0 ? QString() : ImportText::trimSpaces(measure.mid(space + 1));
        if (!unit.isEmpty())
            pending.unit = unitOf(unit);
        break;
    }
    case 'I':
        pending.ingredient = ingredientOf(ImportText::trimSpaces(value));
        break;
    case 'K':
        pending.preparation = preparationOf(ImportText::trimSpaces(value));
        break;
    case 'L':
        pending.nutrientNo = value;
        break;
    case 'J':
        if (value == QLatin1String("~")) {
            inNotes = true;
        } else {
            QString& text = inNotes ? notes : directions;
            text = ImportText::trimSpaces(text + QLatin1Char(' ') + value);
        }
        break;
    default:
        break;
    }
}

void finishRecipe(TW3Lib::Recipe& recipe, const QString& directions, const QString& notes)
{
    if (state().LearnMode)
        return;
    if (!directions.isEmpty()) {
        if (TW3Lib::RecipeProcedures* procedures = recipe.Procedures()) {
            for (const QString& part : directions.split(QLatin1Char('.'))) {
                const QString step = ImportText::trimSpaces(part);
                if (!step.isEmpty())
                    procedures->Add(TW3Lib::twRecipeText, step + QLatin1Char('.'));
            }
        }
    }
    recipe.setNotes(ImportText::trimSpaces(ImportText::clean(recipe.Notes()) +
                                           QStringLiteral("\r\n\r\n") + ImportText::clean(notes)));
    // A recipe is saved only with a category.
    if (recipe.CategoryID() <= 0)
        recipe.setCategoryID(ImportedRecipesCategoryId);
}

} // namespace

void LineKeyedReader::parseRecipe(const QString& text)
{
    TW3Lib::Recipe* recipe = state().CurrentRecipe;
    if (!recipe)
        return;
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    PendingLine pending;
    QString directions;
    QString notes;
    bool inNotes = false;
    const auto readLines = [&] {
        for (const QString& line : text.split(lineBreak, Qt::SkipEmptyParts)) {
            const QChar key = line.at(0).toUpper();
            if (key == QLatin1Char('Z'))
                break;
            readKeyedLine(*recipe, key, line.mid(1), pending, directions, notes, inNotes);
        }
        // The last ingredient has no H line after it.
        commitPending(*recipe, pending);
    };
    Platform::guardLoadStep("keyed recipe lines",
                            "what was read stays; the recipe is finished as after a complete read",
                            readLines);
    finishRecipe(*recipe, directions, notes);
}

} // namespace ImpExp
