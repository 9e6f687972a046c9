/*
 * Answers questions about an open connection's schema and changes it, with plain SQL against
 * SQLite's schema tables and two bookkeeping tables of the main file, _links and _procedures. Both
 * are made on first use by the append methods, so a file may lack them. The bookkeeping statements
 * run in the Native dialect, while a new view's statement goes through the connection's default
 * one. A change to links counts once refreshLinks has attached the sources again: appendLink and
 * appendView do this themselves, setLinkDatasource leaves it to the caller. Views are kept by
 * SQLite as whole CREATE VIEW texts, which viewBody cuts down to the statement.
 */
#include "Catalog.h"

#include "Connection.h"
#include "JetSql.h"
#include "KvError.h"

#include <sqlite3.h>

namespace KvADO {

namespace {

// Skips a name at `position`: quoted with "", [] or ``, or bare up to a blank or bracket;
// names may be qualified with full stops.
int skipName(const QString& text, int position)
{
    // Each turn of the loop passes one part of a qualified name: for main.[My View] the first turn
    // ends behind the full stop, the second behind the closing bracket. A quote that is never
    // closed takes the rest of the text as the name.
    const int size = text.size();
    while (position < size) {
        const QChar first = text.at(position);
        if (first == QLatin1Char('"') || first == QLatin1Char('`') || first == QLatin1Char('[')) {
            const QChar close = first == QLatin1Char('[') ? QLatin1Char(']') : first;
            position = text.indexOf(close, position + 1);
            if (position < 0)
                return size;
            ++position;
        } else {
            // A bare part also ends at an opening bracket, so that in V(a, b) the column list is
            // left for the caller.
            while (position < size && !text.at(position).isSpace() &&
                   text.at(position) != QLatin1Char('(') && text.at(position) != QLatin1Char('.'))
                ++position;
        }
        if (position < size && text.at(position) == QLatin1Char('.'))
            ++position;
        else
            break;
    }
    return position;
}

int skipSpaces(const QString& text, int position)
{
    while (position < text.size() && text.at(position).isSpace())
        ++position;
    return position;
}

} // namespace

Catalog::Catalog(std::shared_ptr<Connection> connection) : m_connection(std::move(connection)) {}

QList<Catalog::Table> Catalog::Tables() const
{
    QList<Table> tables;
    {
        // In LIKE an underscore matches any character; the escape makes it a plain one, so only
        // names that begin with "sqlite_" are left out. The inner block ends the statement's life
        // before the links are read.
        Connection::Statement statement = m_connection->prepare(
            QStringLiteral("SELECT name FROM main.sqlite_master WHERE type = 'table' AND name "
                           "NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY rowid"),
            false, Connection::Check::None, Connection::Dialect::Native);
        while (m_connection->step(statement.get()) == SQLITE_ROW) {
            Table table;
            // The text belongs to SQLite and lasts only until the next step; fromUtf8 copies it in
            // time.
            table.Name = QString::fromUtf8(
                reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0)));
            table.Type = QStringLiteral("TABLE");
            tables.append(table);
        }
    }
    for (const LinkRow& link : m_connection->links()) {
        Table table;
        table.Name = link.localName;
        table.Type = QStringLiteral("LINK");
        table.LinkDatasource = link.dataSource;
        table.RemoteName = link.remoteName;
        tables.append(table);
    }
    return tables;
}

void Catalog::setLinkDatasource(const QString& localName, const QString& dataSource)
{
    // The remote name is looked up because the new file must hold the table under that name, which
    // may differ from the local one. Without a matching link the local name stands in.
    QString remoteName = localName;
    for (const LinkRow& link : m_connection->links()) {
        if (link.localName.compare(localName, Qt::CaseInsensitive) == 0)
            remoteName = link.remoteName;
    }
    // Verified before the update, so a source that fails leaves the link's row as it was. The
    // resolved path serves the check alone; the row keeps the data source as the caller gave it.
    m_connection->verifyLinkSource(m_connection->resolveDataSource(dataSource), remoteName);
    m_connection->execute(QStringLiteral("UPDATE main._links SET data_source = ? WHERE "
                                         "local_name = ? COLLATE NOCASE"),
                          {dataSource, localName}, false, Connection::Dialect::Native);
}

void Catalog::appendLink(const QString& localName, const QString& remoteName,
                         const QString& dataSource)
{
    // Comes before the first write, as does the check of the source: when either throws, neither
    // the link table nor a row has been made.
    m_connection->requireNoTransaction();
    m_connection->verifyLinkSource(m_connection->resolveDataSource(dataSource), remoteName);
    m_connection->execute(QStringLiteral("CREATE TABLE IF NOT EXISTS main._links (local_name "
                                         "TEXT NOT NULL PRIMARY KEY COLLATE NOCASE, "
                                         "remote_name TEXT NOT NULL, data_source TEXT NOT "
                                         "NULL)"),
                          {}, false, Connection::Dialect::Native);
    // The key ignores case, so a second link whose name differs only in the case of ASCII letters
    // fails here instead of replacing the first.
    m_connection->execute(QStringLiteral("INSERT INTO main._links (local_name, remote_name, "
                                         "data_source) VALUES (?, ?, ?)"),
                          {localName, remoteName, dataSource}, false, Connection::Dialect::Native);
    refreshLinks();
}

void Catalog::refreshLinks()
{
    m_connection->refreshAttachments();
}

QString Catalog::viewCommandText(const QString& name) const
{
    // The temp schema comes first, as in SQLite's own lookup of unqualified names, so a temporary
    // view hides one of the same name in the main file. Only the fixed schema names are put into
    // the SQL text; the view's name is bound.
    for (const char* schema : {"temp", "main"}) {
        Connection::Statement statement = m_connection->prepare(
            QStringLiteral("SELECT sql FROM %1.sqlite_master WHERE type = 'view' AND name = ? "
                           "COLLATE NOCASE")
                .arg(QLatin1String(schema)),
            false, Connection::Check::None, Connection::Dialect::Native);
        m_connection->bindAll(statement.get(), {name});
        if (m_connection->step(statement.get()) == SQLITE_ROW) {
            return viewBody(QString::fromUtf8(
                reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0))));
        }
    }
    throw DatabaseErrors::ado(DatabaseErrors::Ado::ItemNotFound);
}

QString Catalog::procedureCommandText(const QString& name) const
{
    // Preparing a SELECT on a table that does not exist is an error in SQLite; asking first turns
    // a file without named statements into the same ItemNotFound as an unknown name.
    if (m_connection->hasMainTable(QStringLiteral("_procedures"))) {
        Connection::Statement statement = m_connection->prepare(
            QStringLiteral("SELECT sql FROM main._procedures WHERE name = ? COLLATE NOCASE"), false,
            Connection::Check::None, Connection::Dialect::Native);
        m_connection->bindAll(statement.get(), {name});
        if (m_connection->step(statement.get()) == SQLITE_ROW) {
            return QString::fromUtf8(
                reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0)));
        }
    }
    throw DatabaseErrors::ado(DatabaseErrors::Ado::ItemNotFound);
}

void Catalog::appendView(const QString& name, const QString& commandText)
{
    // The name is quoted, but the command text is joined on as it stands and has to be a complete
    // statement.
    m_connection->execute(QStringLiteral("CREATE VIEW ") + quoteIdentifier(name) +
                          QStringLiteral(" AS ") + commandText);
    refreshLinks();
}

void Catalog::appendProcedure(const QString& name, const QString& commandText)
{
    m_connection->execute(QStringLiteral("CREATE TABLE IF NOT EXISTS main._procedures (name "
                                         "TEXT NOT NULL PRIMARY KEY COLLATE NOCASE, sql TEXT "
                                         "NOT NULL)"),
                          {}, false, Connection::Dialect::Native);
    // The statement is stored as text and not run or compiled here. A name already taken, in
    // whatever case of its ASCII letters, breaks the key and fails.
    m_connection->execute(QStringLiteral("INSERT INTO main._procedures (name, sql) VALUES "
                                         "(?, ?)"),
                          {name, commandText}, false, Connection::Dialect::Native);
}

QString Catalog::viewBody(const QString& createStatement)
{
    // From CREATE VIEW "A B" (x, y) AS SELECT 1 the position moves behind the quoted name, behind
    // the column list and behind AS, which leaves SELECT 1. A text that does not begin with the
    // prefix comes back unchanged.
    const QString prefix = QStringLiteral("CREATE VIEW ");
    if (!createStatement.startsWith(prefix, Qt::CaseInsensitive))
        return createStatement;
    int position = skipName(createStatement, skipSpaces(createStatement, prefix.size()));
    position = skipSpaces(createStatement, position);
    if (position < createStatement.size() && createStatement.at(position) == QLatin1Char('(')) {
        int depth = 0;
        // Counts depth so that a bracket inside the column list does not end it early. If the list
        // is never closed, the position runs past the end and the result is empty.
        for (; position < createStatement.size(); ++position) {
            if (createStatement.at(position) == QLatin1Char('('))
                ++depth;
            else if (createStatement.at(position) == QLatin1Char(')') && --depth == 0)
                break;
        }
        position = skipSpaces(createStatement, position + 1);
    }
    if (createStatement.mid(position, 2).compare(QLatin1String("AS"), Qt::CaseInsensitive) == 0)
        position += 2;
    return createStatement.mid(position).trimmed();
}

} // namespace KvADO
