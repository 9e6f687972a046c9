#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The hand-kept table of the starter catalogue (ingredients.tsv) and the lists its rows name
// (lists.tsv), read as written; what holds them together is checked by CatalogueCheck.
namespace Catalogue {

// One measure a row adds to USDA's own: a unit word and either grams or the first words of a
// USDA household measure ("@large").
struct ExtraMeasure
{
    QString unitWord;
    double grams = 0;
    QString usdaWords;
};

struct Entry
{
    int line = 0;
    QString name;
    QString plural;
    QStringList aliases;
    QString usdaNumber;
    QString category;
    QString aisle;
    QString location;
    QString kind;
    QString flags;
    QList<ExtraMeasure> measures;
    QString measuresError;
    // Days it keeps where it is stored; 0 when it keeps (dry goods), -1 when the field is no
    // whole number.
    int shelfLife = 0;

    bool hasFlag(char flag) const { return flags.contains(QLatin1Char(flag)); }
};

// A preparation recipe files write after an ingredient ("chopped"); `skip` keeps the import
// from looking for it inside ingredient names.
struct Preparation
{
    int line = 0;
    QString name;
    QString flags;

    bool skip() const { return flags.contains(QLatin1Char('s')); }
};

// The names of the aisles, pantry locations, ingredient categories and bar glasses, in the
// table's order.
struct Lists
{
    QStringList aisles;
    QStringList locations;
    QStringList categories;
    QStringList glasses;
};

// The ingredient type a kind of the table stands for (drink 1, meal 2, both 3); 0 for a word
// that is no kind.
int ingredientTypeOf(const QString& kind);

// Reads the table; errors name the file and line, and the rows read so far are kept.
QList<Entry> readTable(const QString& path, QStringList& errors);
Lists readLists(const QString& path, QStringList& errors);
QList<Preparation> readPreparations(const QString& path, QStringList& errors);

} // namespace Catalogue
