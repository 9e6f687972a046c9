#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace ImpExp {

// A child table whose rows travel inside their owner's row: `ownerColumn` points at the owner.
struct PackageChapter
{
    QString table;
    QString ownerColumn;
};

// A link between rows that the schema keeps without declaring it (a unit's equivalents).
struct PackageReference
{
    QString column;
    QString table;
};

// The fixed layout of a package: its groups and sections, the tables each section may hold,
// and the chapters of each table. Writer and reader both go by it, so a package can never name
// a table the program does not expect to write.
class PackageLayout
{
public:
    // Lookup sections in the order rows that refer to others stand after them.
    static const QStringList& standardSections();
    static const QStringList& dataSections();
    // The sections of records a package carries for the record kinds the import does not read
    // ("MyMealPlans"): reading a package passes them over and takes what they refer to.
    static const QStringList& passedOverSections();
    // The section of the recipes' pictures ("MyPictures") and the name of its nodes, each
    // keyed by its recipe's hash: a picture is no table row.
    static const QString& pictureSection();
    static const QString& pictureNode();
    // The section of a table's rows ("MyMealTypes" for meal_types); empty for unknown tables.
    static QString sectionOf(const QString& table);
    // The table a section holds; empty for sections the package does not carry.
    static QString tableOf(const QString& section);
    // The section an export writes a table's rows to, a passed-over one included.
    static QString writtenSectionOf(const QString& table);
    static bool isLookupTable(const QString& table);
    static QList<PackageChapter> chaptersOf(const QString& table);
    // Item columns of which only the first that names a record is followed: a meal plan line
    // of a recipe brings the recipe, not also the ingredient it was made from.
    static QStringList alternativeReferencesOf(const QString& table);
    static QList<PackageReference> undeclaredReferencesOf(const QString& table);
    // The tables that are comma-separated id lists of categories.
    static bool hasCategoryList(const QString& table);
};

} // namespace ImpExp
