/*
 * Scans tab-separated and caret-separated text files line by line and turns the matching line into
 * fields or grams. The lookups share no state: each call opens its file afresh and stops at the
 * first match. A catalogue row leads on by its USDA number to a household weight, while a serving
 * is summed from nutrient lines. An unopened file gives the same result as a missing entry.
 */
#include "CatalogueFacts.h"

#include "TestSupport.h"

#include <QFile>

namespace CatalogueFacts {

QStringList catalogueRow(const QString& name)
{
    QFile file(TestSupport::sourcePath(QStringLiteral("Data/Catalogue/ingredients.tsv")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    while (!file.atEnd()) {
        const QStringList fields = QString::fromUtf8(file.readLine()).split(QLatin1Char('\t'));
        // The size check comes first, so that blank or short lines never reach the indexing after
        // it.
        if (fields.size() > 5 && !fields[0].startsWith(QLatin1Char('#')) &&
            (fields[0].compare(name, Qt::CaseInsensitive) == 0 ||
             fields[1].compare(name, Qt::CaseInsensitive) == 0))
            return fields;
    }
    return {};
}

QList<QByteArray> usdaFood(const QString& number)
{
    QFile file(TestSupport::sourcePath(QStringLiteral("Data/usda-sr21/ABBREV.txt")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The closing tilde and caret make the whole number match, not just its beginning.
    const QByteArray start = "~" + number.toLatin1() + "~^";
    while (!file.atEnd()) {
        const QByteArray line = file.readLine();
        if (line.startsWith(start))
            return line.split('^');
    }
    return {};
}

Serving servingOf(const QList<FoodGrams>& lines, double servings)
{
    Serving serving;
    for (const FoodGrams& line : lines) {
        const QList<QByteArray> food = usdaFood(line.usdaNumber);
        // For 187.5 g over 4 servings the share is 187.5 / 100 / 4 = 0.46875 of the per-100 g
        // values.
        const double share = line.grams / 100 / servings;
        // A food that was not found gives an empty list, whose values read as 0, so its line adds
        // nothing and raises no error.
        serving.kcal += food.value(3).toDouble() * share;
        serving.protein += food.value(4).toDouble() * share;
        serving.fat += food.value(5).toDouble() * share;
        serving.carbohydrate += food.value(7).toDouble() * share;
    }
    return serving;
}

Serving pancakeServing()
{
    return servingOf({{QStringLiteral("20081"), 1.5 * 125},
                      {QStringLiteral("01123"), 2 * 50},
                      {QStringLiteral("01077"), 1.25 * 244},
                      {QStringLiteral("01001"), 2 * 14.2}},
                     4);
}

double householdGrams(const QString& number, const QString& description)
{
    QFile file(TestSupport::sourcePath(QStringLiteral("Data/usda-sr21/WEIGHT.txt")));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray start = "~" + number.toLatin1() + "~^";
    while (!file.atEnd()) {
        const QString line = QString::fromLatin1(file.readLine());
        if (!line.startsWith(QLatin1String(start)))
            continue;
        // ~number~^sequence^amount^~description~^grams^...
        const QStringList fields = line.split(QLatin1Char('^'));
        QString shown = fields.value(3);
        shown.remove(QLatin1Char('~'));
        // File order decides between descriptions that begin alike.
        if (shown.startsWith(description, Qt::CaseInsensitive))
            return fields.value(4).toDouble() / fields.value(2).toDouble();
    }
    return -1;
}

double eachGrams(const QStringList& row)
{
    // Trimming drops the line end that readLine keeps, should this be the row's last field.
    for (const QString& measure : row.value(9).trimmed().split(QLatin1Char(';'))) {
        if (!measure.startsWith(QLatin1String("each=")))
            continue;
        const QString given = measure.mid(5);
        // "each=50" gives 50, while "each=@large" looks up "large" under the row's USDA number and
        // passes on a -1.
        return given.startsWith(QLatin1Char('@')) ? householdGrams(row.value(3), given.mid(1))
                                                  : given.toDouble();
    }
    return -1;
}

} // namespace CatalogueFacts
