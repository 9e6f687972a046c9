// Build step of the language resource files: checks a texts source file and writes its binary
// text table. Any broken line (a duplicate id among them) fails the build with its line number.
//
//   ResourceTextTable <texts source> <binary table>

#include "TextTable.h"

#include <QFile>
#include <QSaveFile>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <texts source> <binary table>\n", argv[0]);
        return 2;
    }
    const QString sourcePath = QFile::decodeName(argv[1]);
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(source.errorString()));
        return 1;
    }
    QList<Resource::TextTable::Problem> problems;
    const Resource::TextTable table = Resource::TextTable::parse(source.readAll(), &problems);
    for (const Resource::TextTable::Problem& problem : problems)
        std::fprintf(stderr, "%s:%d: error: %s\n", argv[1], problem.line,
                     qPrintable(problem.message));
    if (!problems.isEmpty())
        return 1;

    QSaveFile target(QFile::decodeName(argv[2]));
    if (!target.open(QIODevice::WriteOnly) || target.write(table.toBinary()) < 0 ||
        !target.commit()) {
        std::fprintf(stderr, "%s: %s\n", argv[2], qPrintable(target.errorString()));
        return 1;
    }
    return 0;
}
