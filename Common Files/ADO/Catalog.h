#pragma once

#include <QList>
#include <QString>
#include <memory>

namespace KvADO {

class Connection;

// The schema catalogue of an open connection, in place of ADOX: its tables (those of the main
// file as "TABLE", the linked ones as "LINK" with their data source), its views and its named
// statements ("procedures"). The link, procedure and view bookkeeping is described with
// Connection. Every failure throws KvError.
class Catalog
{
public:
    explicit Catalog(std::shared_ptr<Connection> connection);

    struct Table
    {
        QString Name;
        QString Type;           // "TABLE" or "LINK"
        QString LinkDatasource; // "Jet OLEDB:Link Datasource" of a link
        QString RemoteName;     // the linked table's name in its file
    };
    QList<Table> Tables() const;

    // Points a link at another file; the file must exist and hold the linked table.
    void setLinkDatasource(const QString& localName, const QString& dataSource);
    // Adds a link (creating the link table when the file has none yet).
    void appendLink(const QString& localName, const QString& remoteName, const QString& dataSource);
    // Attaches the link sources again after links changed.
    void refreshLinks();

    // The statement text of a view or of a named statement; error 3265 when there is none.
    QString viewCommandText(const QString& name) const;
    QString procedureCommandText(const QString& name) const;
    void appendView(const QString& name, const QString& commandText);
    void appendProcedure(const QString& name, const QString& commandText);

    // The statement of "CREATE VIEW name [(columns)] AS statement".
    static QString viewBody(const QString& createStatement);

private:
    std::shared_ptr<Connection> m_connection;
};

} // namespace KvADO
