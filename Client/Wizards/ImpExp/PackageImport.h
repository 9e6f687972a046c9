#pragma once

#include <QList>
#include <QMultiHash>
#include <QString>

namespace ImpExp {

struct PackageNode;
struct PackagePicture;
struct PackageRow;

// Reads packages back into the user database. Only the tables of the package layout are
// written, with the columns the database declares; records found by name are reused,
// every other row gets a new id, and references are rewritten through the declared
// REFERENCES. A package is read through and checked whole before anything is written and
// written in one transaction, so a malformed one changes nothing. Imported rows are the user's
// own: never system rows, never deleted, whatever the package says.
class PackageImport
{
public:
    // Every "*.sfx" package of a folder, in listing order: 0, or the error that stopped it.
    static qint32 importFolder(const QString& folder);
    static qint32 importFile(const QString& path);

    struct PendingLink
    {
        QString table;
        qint64 id;
        QString column;
        QString target;
        QString packageValue;
    };

private:
    static bool readPackage(const QString& path, QList<PackageNode>& lookups,
                            QList<PackageNode>& records, QList<PackagePicture>& pictures);
    // What becomes of a node's row: inserted, passed over for the record that exists, or
    // inserted as a duplicate, filed once its chapters are in.
    enum class Placement { New, Existing, Duplicate };

    bool write(const QList<PackageNode>& lookups, const QList<PackageNode>& records,
               const QList<PackagePicture>& pictures);
    // Inserts a node's row with its chapters as its rowset is read, unless its record exists.
    bool writeNode(const PackageNode& node, bool lookup);
    Placement placeLookup(const PackageRow& row, qint64 packageId);
    Placement placeRecord(const PackageRow& row, qint64 packageId);
    // Inserts a row, without its chapters, under a new id; 0 when the database refused it.
    qint64 insertRow(const PackageRow& row, const QString& ownerColumn, qint64 ownerId);
    bool fixPendingLinks();
    // Gives the recipes this package brought the pictures of their hashes; a recipe of the
    // database that the package's one was matched to keeps its own.
    bool attachPictures(const QList<PackagePicture>& pictures);

    QList<PendingLink> m_pending;
    // The new ids of the recipes written, by the hash each brought.
    QMultiHash<QString, qint64> m_recipesByHash;
};

// The error of a package that is not one of ours or is malformed.
constexpr qint32 twErrBadPackage = 321;
// The error of a package the database refused to take.
constexpr qint32 twErrPackageRefused = 3022;

} // namespace ImpExp
