#pragma once

#include <QDomDocument>
#include <QHash>
#include <QSet>
#include <QString>

namespace ImpExp {

// The package an export builds: the groups and every section of the layout, empty at first;
// table nodes are placed into their section, each row at most once.
class PackageDocument
{
public:
    PackageDocument();

    // Whether a node of the row was placed; looked up, not searched, so that a large export
    // stays linear.
    bool hasRow(const QString& table, qint64 id) const;
    // Places a node in its table's section, at the end or before `before`; a null node when
    // the table has no section.
    QDomElement place(QDomElement node, const QDomElement& before = {});
    // Whether a picture of that recipe hash was placed; compared as text.
    bool hasPicture(const QString& hash) const { return m_pictures.contains(hash); }
    // Appends a picture file, Base64, keyed by its recipe's hash; once a hash.
    void placePicture(const QString& hash, const QByteArray& file);
    QDomDocument& document() { return m_document; }
    // Removes the sections without nodes, then the groups without sections.
    void removeEmptySections();
    bool save(const QString& path, QString* error) const;

private:
    QDomElement sectionOf(const QString& table) const;
    static QString rowKey(const QString& table, qint64 id);

    QDomDocument m_document;
    QHash<QString, QDomElement> m_sections;
    QSet<QString> m_rows;
    QSet<QString> m_pictures;
};

} // namespace ImpExp
