/*
 * Builds the catalogue's SQL as text, one INSERT per table, and returns it as UTF-8. The lists are
 * written before the ingredients, because an ingredient row finds its category, department and
 * location by name with subqueries that run with the script. Ingredient ids are set here from the
 * row's position, so that measures and aliases can refer to them. The input is expected to have
 * passed the checks of CatalogueCheck: a row whose food is unknown is left out without a message.
 */
#include "CatalogueScript.h"

#include "CatalogueMeasures.h"
#include "CatalogueTable.h"
#include "Quantities.h"
#include "UsdaFoods.h"

#include <QStringList>
#include <cmath>

namespace Catalogue {

namespace {

// Fixed ids of the shipped rows the catalogue points at.
constexpr int kGramUnit = 71;
// Used both for writing the category rows and for finding them again, so the two must stay the
// same value.
constexpr int kIngredientCategoryType = 2;
// Stored in ndb_origin, beside the food number in ndb_no.
constexpr int kUsdaOrigin = 1;
// The energy of a gram of fat, protein and carbohydrate, as the nutrient sets count it.
constexpr double kFatEnergy = 9;
constexpr double kProteinEnergy = 4;
constexpr double kCarbohydrateEnergy = 4;

// Makes an SQL string literal by doubling single quotes: baker's becomes 'baker''s'. Text from the
// tables has to pass through here, or an apostrophe would end the literal early.
QString quoted(const QString& text)
{
    QString doubled = text;
    doubled.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + doubled + QLatin1Char('\'');
}

// QString::number ignores the user's locale, so the decimal sign is a point, as SQL needs; ten
// significant digits are kept.
QString number(double value)
{
    return QString::number(value, 'g', 10);
}

QString flag(const Entry& entry, char letter)
{
    return entry.hasFlag(letter) ? QStringLiteral("1") : QStringLiteral("0");
}

// One row for each name of a list, after the rows the schema put there.
void writeList(QStringList& script, const QString& insertHead, const QStringList& names,
               const QString& tail)
{
    // `tail` holds the further column values, starting with a comma: ", 2" turns Dairy into
    // ('Dairy', 2). An empty list adds no statement, since VALUES without a row is not valid SQL.
    QStringList rows;
    for (const QString& name : names)
        rows.append(QStringLiteral("(%1%2)").arg(quoted(name), tail));
    if (!rows.isEmpty())
        script.append(insertHead + rows.join(QStringLiteral(",\n    ")) + QLatin1Char(';'));
}

// The id of a list's row by its name, read as the row is written.
QString idNamed(const QString& table, const QString& name, const QString& condition = QString())
{
    // The lookup runs when the script does, so the named row must exist by then, from an earlier
    // statement or from the schema. A name without a row would give NULL, which checkListed
    // prevents by reporting unlisted names.
    return QStringLiteral("(SELECT id FROM %1 WHERE name = %2%3)")
        .arg(table, quoted(name), condition);
}

// The summary an ingredient keeps of its values per 100 g, as saving it would write them:
// calories from fat, protein and carbohydrate, each group's share of them in percent.
struct Summary
{
    double calories = 0;
    double fatShare = 0;
    double carbohydrateShare = 0;
    double proteinShare = 0;
};

Summary summaryOf(const Food& food)
{
    Summary summary;
    // With 10 g fat, 20 g protein and 10 g carbohydrate this gives 90 + 80 + 40 = 210 calories and
    // shares of 43, 38 and 19 percent.
    const double fat = food.fat * kFatEnergy;
    const double protein = food.protein * kProteinEnergy;
    const double carbohydrate = food.carbohydrate * kCarbohydrateEnergy;
    summary.calories = fat + protein + carbohydrate;
    // A food without any of the three, such as water, keeps shares of 0 instead of dividing by
    // zero.
    if (summary.calories > 0) {
        const auto share = [&](double energy) {
            // Each share is rounded by itself, so the three need not add up to 100: equal thirds
            // give 33 each.
            return std::nearbyint(energy * 100 / summary.calories);
        };
        summary.fatShare = share(fat);
        summary.carbohydrateShare = share(carbohydrate);
        summary.proteinShare = share(protein);
    }
    return summary;
}

// One VALUES row of 19 fields. Their order must match the column list of the ingredients INSERT in
// scriptOf; a column added there needs its placeholder and argument here.
QString ingredientRow(int id, const Entry& entry, const Food& food)
{
    const Summary summary = summaryOf(food);
    return QStringLiteral("(%1, %2, %3, %4, %5, %6, %7, %8, %9, %10, %11, %12, %13, %14, %15, %16, "
                          "%17, %18, %19)")
        .arg(id)
        .arg(quoted(entry.name), quoted(entry.plural))
        .arg(ingredientTypeOf(entry.kind))
        .arg(quoted(TW3Lib::basServer::SoundexCode(entry.name)))
        .arg(idNamed(QStringLiteral("categories"), entry.category,
                     QStringLiteral(" AND \"type\" = %1").arg(kIngredientCategoryType)),
             idNamed(QStringLiteral("departments"), entry.aisle),
             idNamed(QStringLiteral("locations"), entry.location))
        .arg(flag(entry, 'f'), flag(entry, 'a'), flag(entry, 'h'), flag(entry, 'p'))
        .arg(entry.shelfLife)
        .arg(kUsdaOrigin)
        .arg(quoted(entry.usdaNumber))
        .arg(number(summary.calories), number(summary.fatShare), number(summary.carbohydrateShare),
             number(summary.proteinShare));
}

} // namespace

QByteArray scriptOf(const QList<Entry>& entries, const Lists& lists,
                    const QList<Preparation>& preparations, const UsdaFoods& foods)
{
    QStringList script{QStringLiteral("-- Made by pantrio-makecatalogue from Data/Catalogue; "
                                      "edit the table there, not this file.")};
    // Departments, locations and categories have to precede the ingredients, whose subqueries
    // search them. Glasses and preparations are not looked up by any statement here.
    writeList(script, QStringLiteral("INSERT INTO departments (name) VALUES\n    "), lists.aisles,
              QString());
    writeList(script, QStringLiteral("INSERT INTO locations (name) VALUES\n    "), lists.locations,
              QString());
    writeList(script, QStringLiteral("INSERT INTO categories (name, \"type\") VALUES\n    "),
              lists.categories, QStringLiteral(", %1").arg(kIngredientCategoryType));
    writeList(script, QStringLiteral("INSERT INTO glasses (name) VALUES\n    "), lists.glasses,
              QString());
    QStringList preparationRows;
    for (const Preparation& preparation : preparations)
        preparationRows.append(QStringLiteral("(%1, %2)")
                                   .arg(quoted(preparation.name), preparation.skip()
                                                                      ? QStringLiteral("1")
                                                                      : QStringLiteral("0")));
    if (!preparationRows.isEmpty())
        script.append(QStringLiteral("INSERT INTO preparation (name, skip_yn) VALUES\n    ") +
                      preparationRows.join(QStringLiteral(",\n    ")) + QLatin1Char(';'));

    QStringList ingredients;
    QStringList measures;
    QStringList aliases;
    for (int index = 0; index < entries.size(); ++index) {
        const Entry& entry = entries.at(index);
        const Food* food = foods.food(entry.usdaNumber);
        // Skipping a row leaves a gap in the ids but does not shift those of later rows.
        if (!food)
            continue;
        // The id is the position in the table, starting at 1, so inserting or moving a row changes
        // the ids of the rows after it.
        const int id = index + 1;
        ingredients.append(ingredientRow(id, entry, *food));
        // Not read here: checkMeasures makes the same call and reports the error before a script
        // is made.
        QString error;
        const QList<Measure> own = measuresOf(entry, *food, error);
        for (const Measure& measure : own) {
            // Stores the weight of one unit in grams. Only a sole measure is marked as default;
            // with two or more, none is.
            measures.append(QStringLiteral("(%1, %2, %3, %4, %5)")
                                .arg(id)
                                .arg(measure.unitId)
                                .arg(kGramUnit)
                                .arg(number(measure.grams))
                                .arg(own.size() == 1 ? 1 : 0));
        }
        // Aliases carry the ingredient's id, so their statement follows the one for the
        // ingredients.
        for (const QString& alias : entry.aliases)
            aliases.append(QStringLiteral("(%1, %2)").arg(id).arg(quoted(alias)));
    }
    const QString separator = QStringLiteral(",\n    ");
    script.append(
        QStringLiteral(
            "INSERT INTO ingredients (id, name, plural, \"type\", soundex, category_id, "
            "department_id, location_id, fluid_yn, alcohol_yn, healthy_yn, perish_yn, "
            "perish_life, ndb_origin, ndb_no, calories, fat, carbs, proteins) VALUES\n    ") +
        ingredients.join(separator) + QLatin1Char(';'));
    if (!measures.isEmpty())
        script.append(QStringLiteral("INSERT INTO ingredients_measures (ingredient_id, unit_id, "
                                     "actualunit_id, weight, default_yn) VALUES\n    ") +
                      measures.join(separator) + QLatin1Char(';'));
    if (!aliases.isEmpty())
        script.append(QStringLiteral("INSERT INTO ingredients_importaliases (ing_id, "
                                     "import_aliases) VALUES\n    ") +
                      aliases.join(separator) + QLatin1Char(';'));
    // Each statement already ends in its semicolon, so a line break is enough between them.
    return script.join(QLatin1Char('\n')).toUtf8() + '\n';
}

} // namespace Catalogue
