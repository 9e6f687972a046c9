// Builds a database file from the SQL files of a schema folder, for the program folder.
// Usage: pantrio-makedb <output file> <schema folder> [<schema folder> …]
// The file is written whole to a temporary name and renamed into place.

#include "Connection.h"
#include "JetSql.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <QUuid>
#include <cstdio>
#include <sqlite3.h>

namespace {

bool run(sqlite3* database, const QByteArray& script, const QString& source)
{
    char* message = nullptr;
    if (sqlite3_exec(database, script.constData(), nullptr, nullptr, &message) == SQLITE_OK)
        return true;
    std::fprintf(stderr, "%s: %s\n", qPrintable(source), message ? message : "error");
    sqlite3_free(message);
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: pantrio-makedb <output> <schema folder>...\n");
        return 2;
    }
    const QString output = arguments.at(1);
    const QString temporary = output + QStringLiteral(".new");
    QFile::remove(temporary);
    sqlite3* database = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(temporary).constData(), &database,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(temporary));
        return 1;
    }
    KvADO::JetSql::registerFunctions(database);
    bool ok = run(database, "BEGIN", output);
    // The mark by which the database library knows the file as one of ours.
    ok =
        ok && run(database,
                  "PRAGMA application_id = " + QByteArray::number(KvADO::Connection::applicationId),
                  output);
    for (int i = 2; ok && i < arguments.size(); ++i) {
        const QDir folder(arguments.at(i));
        for (const QString& name :
             folder.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
            QFile file(folder.filePath(name));
            if (!file.open(QIODevice::ReadOnly)) {
                ok = false;
                break;
            }
            QByteArray script = file.readAll();
            // Each database gets an identity of its own.
            script.replace("{GUID}",
                           QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper().toUtf8());
            ok = run(database, script, file.fileName());
        }
    }
    ok = ok && run(database, "COMMIT", output);
    sqlite3_close(database);
    if (!ok) {
        QFile::remove(temporary);
        return 1;
    }
    QFile::remove(output);
    if (!QFile::rename(temporary, output)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(output));
        return 1;
    }
    return 0;
}
