// Writes the starter catalogue as SQL for the user databases, from the hand-kept table and the
// USDA standard reference, after checking that the table holds together.
// Usage: pantrio-makecatalogue <output .sql> <table .tsv> <lists .tsv> <preparations .tsv>
//        <USDA data folder>
// Nothing is written when a check fails; every fault is named with its line.

#include "CatalogueCheck.h"
#include "CatalogueScript.h"
#include "CatalogueTable.h"
#include "UsdaFoods.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 6) {
        std::fprintf(
            stderr,
            "usage: pantrio-makecatalogue <output> <table> <lists> <preparations> <usda>\n");
        return 2;
    }
    QStringList problems;
    const QList<Catalogue::Entry> entries = Catalogue::readTable(arguments.at(2), problems);
    const Catalogue::Lists lists = Catalogue::readLists(arguments.at(3), problems);
    const QList<Catalogue::Preparation> preparations =
        Catalogue::readPreparations(arguments.at(4), problems);
    Catalogue::UsdaFoods foods;
    if (!foods.read(arguments.at(5)))
        return 1;
    problems += Catalogue::problemsOf(arguments.at(2), entries, lists, foods);
    problems += Catalogue::problemsOf(arguments.at(4), preparations, entries);
    for (const QString& problem : std::as_const(problems))
        std::fprintf(stderr, "%s\n", qPrintable(problem));
    if (!problems.isEmpty())
        return 1;
    QSaveFile output(arguments.at(1));
    if (!output.open(QIODevice::WriteOnly) ||
        output.write(Catalogue::scriptOf(entries, lists, preparations, foods)) < 0 ||
        !output.commit()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(arguments.at(1)));
        return 1;
    }
    std::printf("%lld ingredients in the catalogue\n", static_cast<long long>(entries.size()));
    return 0;
}
