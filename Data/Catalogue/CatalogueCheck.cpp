/*
 * Collects the faults of the parsed tables as lines of the form path:line: name: text, leaving the
 * tables unchanged. The ingredient check looks for clashing names across the whole table first,
 * then takes each row through its list names, shelf life and, once its USDA food is found, its
 * measures. The preparation check compares the preparations with each other and with the
 * ingredient names. A fault does not stop the checks, so one run reports many, and an empty result
 * means that no check objected.
 */
#include "CatalogueCheck.h"

#include "CatalogueMeasures.h"
#include "CatalogueTable.h"
#include "UsdaFoods.h"

#include <QHash>

namespace Catalogue {

namespace {

// The letters a row may carry. The script writes f, a, h and p to columns of their own, while w is
// read only by checkMeasures, where it excuses a row from having a volume or count measure.
const QString kFlags = QStringLiteral("fahpw");

class Problems
{
public:
    // Path and list are kept as references, so both must outlive this object; problemsOf declares
    // the list just before it.
    Problems(const QString& path, QStringList& lines) : m_path(path), m_lines(lines) {}

    void add(const Entry& entry, const QString& text)
    {
        // Name and text go in with a single arg call, so a "%4" inside a name is not itself
        // replaced by the text.
        m_lines.append(
            QStringLiteral("%1:%2: %3: %4").arg(m_path).arg(entry.line).arg(entry.name, text));
    }

private:
    const QString& m_path;
    QStringList& m_lines;
};

// Every name, plural and alias belongs to one ingredient only; one ingredient may repeat its own.
void checkNames(const QList<Entry>& entries, Problems& problems)
{
    // Maps each lower-cased word to the index of the first row that used it. An index, unlike a
    // name, tells two rows apart even when both have the same name.
    QHash<QString, qsizetype> owners;
    for (qsizetype index = 0; index < entries.size(); ++index) {
        const Entry& entry = entries.at(index);
        if (entry.name.isEmpty() || entry.plural.isEmpty())
            problems.add(entry, QStringLiteral("has no name or no plural"));
        for (const QString& word : QStringList{entry.name, entry.plural} + entry.aliases) {
            const QString key = word.toLower();
            // A word nobody owns yet falls back to this row's own index and so passes as its own.
            // If row 0 is "Tomato" and row 3 has the alias "tomato", the owner is 0, not 3: row 3
            // is reported and row 0 stays the owner.
            const qsizetype owner = owners.value(key, index);
            if (owner != index)
                problems.add(
                    entry,
                    QStringLiteral("\"%1\" already names %2").arg(word, entries.at(owner).name));
            else
                owners.insert(key, index);
        }
    }
}

void checkListed(const Entry& entry, const Lists& lists, Problems& problems)
{
    if (!lists.categories.contains(entry.category))
        problems.add(entry, QStringLiteral("category \"%1\" is not listed").arg(entry.category));
    if (!lists.aisles.contains(entry.aisle))
        problems.add(entry, QStringLiteral("aisle \"%1\" is not listed").arg(entry.aisle));
    if (!lists.locations.contains(entry.location))
        problems.add(entry, QStringLiteral("location \"%1\" is not listed").arg(entry.location));
    // ingredientTypeOf gives 0 for a word it does not know, so a new kind has to be added there to
    // pass here.
    if (ingredientTypeOf(entry.kind) == 0)
        problems.add(entry,
                     QStringLiteral("kind \"%1\" is not meal, drink or both").arg(entry.kind));
    for (const QChar flag : entry.flags) {
        if (!kFlags.contains(flag))
            problems.add(entry, QStringLiteral("flag \"%1\" is unknown").arg(flag));
    }
}

// What perishes keeps a number of days, up to ten years; what does not perish keeps no count.
void checkShelfLife(const Entry& entry, Problems& problems)
{
    constexpr int kLongestLife = 3650;
    // The range comes first because shelfLifeOf turns text that is no whole number into -1, which
    // lands here. The branches after it then see only 0 to 3650: 0 with flag p is a fault, and so
    // is 7 without it.
    if (entry.shelfLife < 0 || entry.shelfLife > kLongestLife)
        problems.add(
            entry, QStringLiteral("shelf life is not a number of days up to %1").arg(kLongestLife));
    else if (entry.hasFlag('p') && entry.shelfLife == 0)
        problems.add(entry, QStringLiteral("perishes but has no shelf life"));
    else if (!entry.hasFlag('p') && entry.shelfLife > 0)
        problems.add(entry, QStringLiteral("has a shelf life but no flag p"));
}

void checkMeasures(const Entry& entry, const Food& food, Problems& problems)
{
    // This error was left by parsing the field; the one below comes from resolving the parsed
    // measures against the food. Each string holds only the last fault of its stage, so further
    // ones show up after the first is mended.
    if (!entry.measuresError.isEmpty())
        problems.add(entry, entry.measuresError);
    QString error;
    const QList<Measure> measures = measuresOf(entry, food, error);
    if (!error.isEmpty())
        problems.add(entry, error);
    // The unit words measuresOf knows have only volume and count ids, so at present this is false
    // just when the ingredient got no measure at all.
    const bool weighable = std::any_of(measures.cbegin(), measures.cend(),
                                       [](const Measure& m) { return isVolumeOrCount(m.unitId); });
    if (!weighable && !entry.hasFlag('w'))
        problems.add(entry, QStringLiteral("has no volume or count measure and is not weighed"));
}

// The name of the first catalogue ingredient whose name or plural holds the text (as the import
// looks for it: anywhere, without regard to case); empty for none.
QString ingredientHolding(const QList<Entry>& entries, const QString& text)
{
    // An empty text is contained in every string and would match the first entry, so the caller
    // must not pass one.
    for (const Entry& entry : entries) {
        if (entry.name.contains(text, Qt::CaseInsensitive) ||
            entry.plural.contains(text, Qt::CaseInsensitive))
            return entry.name;
    }
    return {};
}

} // namespace

QStringList problemsOf(const QString& path, const QList<Preparation>& preparations,
                       const QList<Entry>& entries)
{
    QStringList lines;
    QHash<QString, int> lineOfName;
    for (const Preparation& preparation : preparations) {
        // Builds the same line as Problems::add, which takes an Entry and so cannot serve a
        // preparation.
        const auto add = [&](const QString& text) {
            lines.append(QStringLiteral("%1:%2: %3: %4")
                             .arg(path)
                             .arg(preparation.line)
                             .arg(preparation.name, text));
        };
        if (preparation.name.isEmpty())
            add(QStringLiteral("has no name"));
        // Case is ignored, and the first line stays recorded: a third repeat is still told the
        // line of the first.
        const QString key = preparation.name.toLower();
        if (lineOfName.contains(key))
            add(QStringLiteral("is named on line %1 already").arg(lineOfName.value(key)));
        else
            lineOfName.insert(key, preparation.line);
        // readPreparations keeps the case of the flags, so a capital S is reported here as
        // unknown.
        for (const QChar flag : preparation.flags) {
            if (flag != QLatin1Char('s'))
                add(QStringLiteral("flag \"%1\" is unknown").arg(flag));
        }
        // With "ground" as a preparation and "ground beef" as an ingredient, the row is reported
        // unless it has the flag s. Rows with that flag are exempt, and nameless ones have been
        // reported above.
        const QString holder = preparation.skip() || preparation.name.isEmpty()
                                   ? QString()
                                   : ingredientHolding(entries, preparation.name);
        if (!holder.isEmpty())
            add(QStringLiteral("is part of the name \"%1\": give it the flag s").arg(holder));
    }
    return lines;
}

QStringList problemsOf(const QString& tablePath, const QList<Entry>& entries, const Lists& lists,
                       const UsdaFoods& foods)
{
    QStringList lines;
    Problems problems(tablePath, lines);
    // Clashes show only across the whole table, so this runs once, before the row-by-row checks.
    checkNames(entries, problems);
    for (const Entry& entry : entries) {
        checkListed(entry, lists, problems);
        checkShelfLife(entry, problems);
        // Without a food there are no household measures to resolve against, so the measure check
        // is left out for that row.
        const Food* food = foods.food(entry.usdaNumber);
        if (!food)
            problems.add(entry,
                         QStringLiteral("USDA food \"%1\" does not exist").arg(entry.usdaNumber));
        else
            checkMeasures(entry, *food, problems);
    }
    return lines;
}

} // namespace Catalogue
