#pragma once

#include <QList>
#include <QPair>
#include <QString>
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
    // The values of a row read from a table or view, without chapters.
    static PackageRow fromFields(const QString& table, const KvADO::Fields& fields);

    // The binary form of a table node: our own XML rowset, Base64 in the node's text.
    QByteArray encode() const;
    // The rowset of a node's text, checked against the table the node is named after;
    // none when it is not one of ours or is malformed.
    static std::optional<PackageRow> decode(const QByteArray& base64, const QString& table);
    // The XML form: the row's values as attributes, the chapter rows as child elements.
    QDomElement toElement(QDomDocument& document) const;
};

} // namespace ImpExp
