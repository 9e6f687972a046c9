#pragma once

#include "Connection.h"
#include "Database.h"
#include "DatabaseLog.h"
#include "JetSql.h"
#include "TestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QVariant>
#include <gtest/gtest.h>
#include <memory>
#include <sqlite3.h>

// Database files for the tests, made and read with SQLite directly so that the library under
// test is not its own witness.
namespace AdoTest {

// A file it makes carries the program's application id, as the files the program makes do.
inline void runScript(const QString& path, const QString& script)
{
    const bool fresh = QFileInfo(path).size() == 0;
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &database), SQLITE_OK);
    KvADO::JetSql::registerFunctions(database);
    QByteArray text = script.toUtf8();
    if (fresh) {
        text.prepend("PRAGMA application_id = " +
                     QByteArray::number(KvADO::Connection::applicationId) + ";");
    }
    char* message = nullptr;
    const int result = sqlite3_exec(database, text.constData(), nullptr, nullptr, &message);
    const QString error = message ? QString::fromUtf8(message) : QString();
    sqlite3_free(message);
    sqlite3_close(database);
    ASSERT_EQ(result, SQLITE_OK) << error.toStdString();
}

// The first column of the first row, Null for none; values as SQLite stores them.
inline QVariant scalar(const QString& path, const QString& sql)
{
    sqlite3* database = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &database, SQLITE_OPEN_READONLY, nullptr);
    KvADO::JetSql::registerFunctions(database);
    sqlite3_stmt* statement = nullptr;
    QVariant value;
    if (sqlite3_prepare_v2(database, sql.toUtf8().constData(), -1, &statement, nullptr) ==
            SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        switch (sqlite3_column_type(statement, 0)) {
        case SQLITE_INTEGER:
            value = QVariant(static_cast<qlonglong>(sqlite3_column_int64(statement, 0)));
            break;
        case SQLITE_FLOAT:
            value = QVariant(sqlite3_column_double(statement, 0));
            break;
        case SQLITE_TEXT:
            value = QVariant(QString::fromUtf8(
                reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))));
            break;
        case SQLITE_BLOB:
            value = QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(statement, 0)),
                                        sqlite3_column_bytes(statement, 0)));
            break;
        default:
            break;
        }
    }
    sqlite3_finalize(statement);
    sqlite3_close(database);
    return value;
}

// A table with a column of every kind the row rules know.
inline const char* glassesSchema()
{
    return "CREATE TABLE glasses (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT, "
           "capacity SMALLINT, shape BYTE, price CURRENCY, rating DOUBLE, counter INTEGER, "
           "stemmed_yn BIT, bought DATETIME, notes MEMO, picture BLOB, "
           "origin TEXT DEFAULT 'unknown');"
           "CREATE UNIQUE INDEX glasses_name ON glasses(name);";
}

inline QStringList logLines()
{
    QFile file(KvADO::DatabaseLog::filePath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The text of a log line after its time stamp and thread number.
inline QString logText(const QString& line)
{
    return line.section(QStringLiteral(" - "), 2);
}

inline QStringList logTexts()
{
    QStringList texts;
    for (const QString& line : logLines())
        texts.append(logText(line));
    return texts;
}

class DatabaseTest : public ::testing::Test
{
protected:
    QString createDatabase(const QString& name, const QString& script)
    {
        const QString path = folder.file(name);
        runScript(path, script);
        return path;
    }

    // A new object on the file, opened; the log then starts with this object's line.
    std::unique_ptr<KvADO::Database> openDatabase(const QString& path)
    {
        auto database = std::make_unique<KvADO::Database>();
        database->setServerDB(path);
        EXPECT_TRUE(database->OpenDatabase());
        return database;
    }

    TestSupport::TempFolder folder;
    TestSupport::MessageRecorder messages;
};

} // namespace AdoTest
