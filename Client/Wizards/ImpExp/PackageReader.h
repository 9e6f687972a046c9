#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QXmlStreamReader>

class QIODevice;

namespace ImpExp {

// One table node of a package, its rowset still encoded: a node is decoded again when it is
// written, so that what a package holds costs little more memory than its file.
struct PackageNode
{
    QString table;
    qint64 packageId = 0;
    QByteArray rowset;
};

// A recipe's picture file in a package, keyed by the recipe's hash.
struct PackagePicture
{
    QString hash;
    QByteArray file;
};

// Reads a package as a stream, checking it against the package layout as it goes: the root,
// its groups, their sections and the table nodes with their rowsets. A file that is not laid
// out as a package is refused at the first element that does not fit.
class PackageReader
{
public:
    // A package nests four levels (root, group, section, table node); sections we pass over
    // may go a little deeper, a file nested far deeper is no package.
    static constexpr int MaxDepth = 32;

    explicit PackageReader(QIODevice* device);

    // The lookup rows (StandardData), the records (MyData) and, when asked for, the recipes'
    // pictures; false when the file is no package of ours or a node of it is malformed.
    bool read(QList<PackageNode>& lookups, QList<PackageNode>& records,
              QList<PackagePicture>* pictures = nullptr);
    bool tooDeep() const { return m_tooDeep; }

private:
    bool readGroup(bool lookups, QList<PackageNode>& nodes);
    // Takes the picture nodes of the pictures section and passes over anything else in it.
    bool readPictures();
    bool readSection(const QString& table, QList<PackageNode>& nodes);
    bool readNode(const QString& table, QList<PackageNode>& nodes);
    // Passes over the open element at `depth`, which the package does not carry.
    bool skipElement(int depth);
    bool readToEnd();

    QXmlStreamReader m_xml;
    bool m_tooDeep = false;
    QList<PackagePicture>* m_pictures = nullptr;
};

} // namespace ImpExp
