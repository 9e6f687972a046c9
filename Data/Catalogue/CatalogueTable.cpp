/*
 * Reads the three hand-kept tab-separated files into entries, lists and preparations. Each reader
 * passes a lambda to forEachLine, which opens the file, counts lines and splits them into fields.
 * A line of the wrong shape is reported in `errors` and dropped. A bad measure or shelf life
 * instead stays with its entry, as measuresError or -1, for CatalogueCheck to report together with
 * the ingredient's name.
 */
#include "CatalogueTable.h"

#include <QFile>
#include <QHash>
#include <utility>

namespace Catalogue {

namespace {

// readTable takes the fields by index, 0 to 10, so a new column changes both this count and the
// reading there.
constexpr int kColumnCount = 11;

// The first column of lists.tsv: which list the name joins.
const std::pair<const char*, QStringList Lists::*> kListKinds[] = {{"aisle", &Lists::aisles},
                                                                   {"location", &Lists::locations},
                                                                   {"category", &Lists::categories},
                                                                   {"glass", &Lists::glasses}};

// "each=50;each=@large" -> the measures; a part that is not unit=value leaves an error.
QList<ExtraMeasure> measuresOf(const QString& text, QString& error)
{
    QList<ExtraMeasure> measures;
    for (const QString& part : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const qsizetype equals = part.indexOf(QLatin1Char('='));
        // Covers a part without "=" (-1) and one with nothing before it, like "=50" (0).
        if (equals <= 0) {
            error = QStringLiteral("measure \"%1\" is not unit=grams or unit=@words").arg(part);
            continue;
        }
        ExtraMeasure measure;
        measure.unitWord = part.left(equals).trimmed().toLower();
        const QString value = part.mid(equals + 1).trimmed();
        // "@large" keeps only the words, with grams left at 0; the weight is known once the
        // Catalogue measures are resolved against the USDA food.
        if (value.startsWith(QLatin1Char('@'))) {
            measure.usdaWords = value.mid(1).trimmed();
        } else {
            bool number = false;
            measure.grams = value.toDouble(&number);
            if (!number || !(measure.grams > 0))
                error = QStringLiteral("measure \"%1\" has no weight in grams").arg(part);
        }
        measures.append(measure);
    }
    return measures;
}

// An empty field keeps; anything but a whole number of days is -1.
int shelfLifeOf(const QString& text)
{
    if (text.trimmed().isEmpty())
        return 0;
    // "7" gives 7 and "1.5" gives -1. A typed "-3" comes back as -3, which checkShelfLife refuses
    // like any negative number.
    bool number = false;
    const int days = text.trimmed().toInt(&number);
    return number ? days : -1;
}

QStringList aliasesOf(const QString& text)
{
    QStringList aliases;
    for (const QString& alias : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // Also reduces inner runs of spaces to one, so aliases compare equal whatever their
        // spacing; a part of spaces alone is dropped.
        const QString trimmed = alias.simplified();
        if (!trimmed.isEmpty())
            aliases.append(trimmed);
    }
    return aliases;
}

// Calls `row` with the tab-separated fields of each line that is neither blank nor a comment.
template <typename Row> bool forEachLine(const QString& path, QStringList& errors, Row row)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        errors.append(QStringLiteral("%1: cannot be read").arg(path));
        return false;
    }
    int number = 0;
    while (!file.atEnd()) {
        // Only the line break is removed. Trimming the line would also take trailing tabs, and a
        // row with empty last columns would then come out too short.
        const QString line = QString::fromUtf8(file.readLine()).remove(QLatin1Char('\n'));
        // Counted before blank lines and comments are skipped, so the number is the one an editor
        // shows.
        ++number;
        // A "#" starts a comment only as the very first character. A line of nothing but tabs and
        // spaces counts as blank.
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        row(number, line.split(QLatin1Char('\t')));
    }
    return true;
}

} // namespace

int ingredientTypeOf(const QString& kind)
{
    // Built once, on the first call. An unknown word gets the default int, 0; the match is
    // case-sensitive, and readTable lower-cases the field beforehand.
    static const QHash<QString, int> types = {
        {QStringLiteral("drink"), 1}, {QStringLiteral("meal"), 2}, {QStringLiteral("both"), 3}};
    return types.value(kind);
}

QList<Entry> readTable(const QString& path, QStringList& errors)
{
    QList<Entry> entries;
    forEachLine(path, errors, [&](int number, const QStringList& fields) {
        // With a column missing or extra, later fields would land in the wrong members, so the
        // whole row is left out.
        if (fields.size() != kColumnCount) {
            errors.append(QStringLiteral("%1:%2: %3 columns instead of %4")
                              .arg(path)
                              .arg(number)
                              .arg(fields.size())
                              .arg(kColumnCount));
            return;
        }
        Entry entry;
        entry.line = number;
        entry.name = fields.at(0).simplified();
        entry.plural = fields.at(1).simplified();
        entry.aliases = aliasesOf(fields.at(2));
        entry.usdaNumber = fields.at(3).trimmed();
        entry.category = fields.at(4).simplified();
        entry.aisle = fields.at(5).simplified();
        entry.location = fields.at(6).simplified();
        entry.kind = fields.at(7).trimmed().toLower();
        entry.flags = fields.at(8).trimmed().toLower();
        // The error goes into the entry and not into `errors`, so the row is kept and its other
        // faults can be found in the same run.
        entry.measures = measuresOf(fields.at(9), entry.measuresError);
        entry.shelfLife = shelfLifeOf(fields.at(10));
        entries.append(entry);
    });
    return entries;
}

Lists readLists(const QString& path, QStringList& errors)
{
    Lists lists;
    forEachLine(path, errors, [&](int number, const QStringList& fields) {
        // value() gives an empty string for a missing field, so a line without a tab ends in the
        // error below and not in an out-of-range access.
        const QString kind = fields.value(0).trimmed();
        const QString name = fields.value(1).simplified();
        QStringList* list = nullptr;
        // The pointer to member selects the list within this `lists`; a new kind needs only a row
        // in kListKinds and a member in Lists. Case matters, so "Aisle" is refused.
        for (const auto& [word, member] : kListKinds) {
            if (kind == QLatin1String(word))
                list = &(lists.*member);
        }
        if (!list || name.isEmpty()) {
            errors.append(QStringLiteral("%1:%2: not \"aisle|location|category|glass<tab>name\"")
                              .arg(path)
                              .arg(number));
            return;
        }
        list->append(name);
    });
    return lists;
}

QList<Preparation> readPreparations(const QString& path, QStringList& errors)
{
    QList<Preparation> preparations;
    forEachLine(path, errors, [&](int number, const QStringList& fields) {
        // A name alone is enough: the missing second field reads as empty, which means no flags.
        if (fields.size() > 2) {
            errors.append(QStringLiteral("%1:%2: not \"name<tab>flags\"").arg(path).arg(number));
            return;
        }
        preparations.append({number, fields.at(0).simplified(), fields.value(1).trimmed()});
    });
    return preparations;
}

} // namespace Catalogue
