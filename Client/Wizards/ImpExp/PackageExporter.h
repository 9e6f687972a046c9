#pragma once

#include "LifeGuard.h"

#include <QDomElement>
#include <QString>
#include <functional>

namespace ImpExp {

class PackageDocument;
struct PackageRow;

// Writes records into a package: each row once, and every row it refers to ahead of it, so
// that the package can be read into another database on its own.
class PackageExporter
{
public:
    // Told the data kind and name of each item before it is written; true stops that loop.
    using WorkItem = std::function<bool(qint32 kind, const QString& name)>;

    // The loops serve the event loop between items and stop once `owner`, the export they
    // work for, was deleted meanwhile.
    PackageExporter(PackageDocument& package, qint32 exportFile, qint32 options, WorkItem workItem,
                    QObject* owner);

    // A lookup row by id; nothing for ids below 1, rows already written and system rows.
    void exportStandardData(const QString& table, qint64 id, const QDomElement& before = {});
    // One ingredient, or with id 0 those the export's selection gives.
    void exportIngredients(qint64 id, const QDomElement& before = {});
    // One recipe, or with id 0 those the export's selection gives; deleted ones never.
    void exportRecipes(qint64 id, const QDomElement& before = {});
    // One supplier, or with id 0 those the export's selection gives; of them only the
    // distributors, manufacturers and favourites that the option bits ask for are written.
    void exportSuppliers(qint64 id);
    // One wine, or with id 0 those the export's selection gives; deleted ones never.
    void exportWines(qint64 id);
    // The recipe list of the second package template: the recipes the export's selection
    // gives, each once as the XML copy of its print row with the rows of its lines, steps,
    // techniques and equipment; nothing they refer to.
    void exportRecipeList();

    // Whether the option bits select a supplier with these flags.
    static bool selectsSupplier(qint32 options, bool distributor, bool manufacturer, bool favorite);

private:
    using ItemWriter = void (PackageExporter::*)(const PackageRow&, const QDomElement&);

    void exportList(const QString& table, qint32 kind, qint64 id, const QDomElement& before,
                    ItemWriter write);
    void writeRecipe(const PackageRow& recipe, const QDomElement& before);
    void writeSupplier(const PackageRow& supplier, const QDomElement& before);
    void writeWithReferences(const PackageRow& row, const QDomElement& before);
    QDomElement placeRow(const PackageRow& row, const QDomElement& before);
    // Follows the references of a row and of its chapters, skipping each chapter's owner link.
    void followReferences(const PackageRow& row, const QDomElement& node,
                          const QString& ownerColumn = {});
    void followReference(const QString& table, qint64 id, const QDomElement& node);
    bool followsChapter(const QString& table) const;
    void exportCategoryList(const QString& list);

    PackageDocument& m_package;
    qint32 m_exportFile;
    qint32 m_options;
    WorkItem m_workItem;
    Platform::LifeGuard m_owner;
};

} // namespace ImpExp
