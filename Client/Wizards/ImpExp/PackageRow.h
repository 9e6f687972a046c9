#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <functional>
#include <optional>

class QDomDocument;
class QDomElement;

namespace KvADO {
class Fields;
}

namespace ImpExp {

// One row of a package with the rows of its chapters: values as text, a Null value absent.
struct PackageRow
{
    QString table;
    QList<QPair<QString, QString>> values;
    QList<PackageRow> children;

    bool has(const QString& column) const;
    QString value(const QString& column) const;
    qint64 number(const QString& column) const;

    // Reads a row of the user database with its chapters; none when the row does not exist.
    static std::optional<PackageRow> read(const QString& table, qint64 id);
    // The rows of many ids with their chapters, by id, in a few statements a batch of ids;
    // ids without a row are left out.
    static QHash<qint64, PackageRow> readMany(const QString& table, const QList<qint64>& ids);
    // The values of a row read from a table or view, without chapters.
    static PackageRow fromFields(const QString& table, const KvADO::Fields& fields);

    // The binary form of a table node: our own XML rowset, Base64 in the node's text.
    QByteArray encode() const;
    // Walks the rowset of a node's text as a stream, checked against the table the node is
    // named after: `visit` takes each row with its values and no chapters, before the rows of
    // its chapters, at depth 0 for the node's row. False when the rowset is not one of ours,
    // is malformed or `visit` refused a row; rows are never held together, whatever their number.
    static bool walk(const QByteArray& base64, const QString& table,
                     const std::function<bool(const PackageRow& row, int depth)>& visit);
    // The XML form: the row's values as attributes, the chapter rows as child elements.
    QDomElement toElement(QDomDocument& document) const;
};

} // namespace ImpExp
