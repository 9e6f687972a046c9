#pragma once

#include "LifeGuard.h"

#include <QByteArray>
#include <QDomElement>
#include <QHash>
#include <QSet>
#include <QString>
#include <functional>

namespace ImpExp {

class PackageDocument;
struct ExportItem;
struct PackageRow;
struct RecordKind;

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
    ~PackageExporter();
    PackageExporter(const PackageExporter&) = delete;
    PackageExporter& operator=(const PackageExporter&) = delete;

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
    // The whole pantry, whatever the selection: a node per pantry item, each followed by its
    // ingredient, units, location and the shopping list that restocks it.
    void exportCabinet();
    // One record of a kind, or with id 0 those the export's selection gives, each with its
    // chapters and followed by the records and lookup rows it refers to; deleted ones never.
    void exportMenus(qint64 id);
    void exportOutlets(qint64 id);
    void exportCookbooks(qint64 id);
    void exportTechniques(qint64 id);
    void exportWineLists(qint64 id);
    void exportCellars(qint64 id);
    // Meal plans by their calendar days: a plan without a day is never written, a date range
    // selects by the days. Each plan brings its calendar entries.
    void exportMealPlans(qint64 id);
    // The calendar entries of an owner (or with an empty table and id 0 those whose owners
    // the selection names) that the option bits admit by owner kind and by past or future.
    void exportCalendar(const QString& parentTable, qint64 parentId);
    // Places a row's node in its section: the row's values for the XML target, otherwise its
    // id and its encoded rowset. A null node when the table has no section.
    QDomElement placeRow(const PackageRow& row, const QDomElement& before = {});

    // The recipe list of the second package template: the recipes the export's selection
    // gives, each once as the XML copy of its print row with the rows of its lines, steps,
    // techniques and equipment; nothing they refer to.
    void exportRecipeList();

    // Whether the option bits select a supplier with these flags.
    static bool selectsSupplier(qint32 options, bool distributor, bool manufacturer, bool favorite);

private:
    using RecordFollower = void (PackageExporter::*)(qint64);
    using ItemWriter = void (PackageExporter::*)(const PackageRow&, const QDomElement&);

    void exportList(const QString& table, qint32 kind, qint64 id, const QDomElement& before,
                    ItemWriter write);
    void writeRecipe(const PackageRow& recipe, const QDomElement& before);
    // The recipe's picture as a bitmap file, when the options ask for pictures and no recipe
    // of its hash brought one; a recipe without a hash gets one in `written`, its package row.
    QByteArray exportPicture(const PackageRow& recipe, PackageRow& written) const;
    void writeSupplier(const PackageRow& supplier, const QDomElement& before);
    void writeWithReferences(const PackageRow& row, const QDomElement& before);
    void exportRecords(const RecordKind& kind, qint64 id);
    void exportShoppingList(qint64 id);
    QList<qint64> unheldIds(const QString& table, const QList<ExportItem>& items) const;
    // Writes a record read before with others; false when none was.
    bool writeReadRecord(const QString& table, qint32 kind, qint64 id, const QDomElement& before,
                         ItemWriter write);
    // Reads the records the rows refer to that are read one by one otherwise, all at once.
    void readReferencedRecords(const QHash<qint64, PackageRow>& rows);
    // The exporters of the records other records refer to, by table.
    static const QHash<QString, RecordFollower>& recordFollowers();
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
    // Records read ahead for the rows that refer to them, by table and id, until written.
    QHash<QString, QHash<qint64, PackageRow>> m_readRecords;
    // Lookup rows that are not written (system rows, or missing), by table.
    QHash<QString, QSet<qint64>> m_passedOver;
};

} // namespace ImpExp
