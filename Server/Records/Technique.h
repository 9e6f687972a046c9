#pragma once

#include "MainRecord.h"

#include <QPointer>

namespace TW3Lib {

class Category;
class TechniqueItems;

namespace TechniqueColumns {
using namespace ColumnRules;
constexpr RecordColumn table[] = {
    {"source", "Source", Text, After},
    {"website", "WebSite", Text, After},
    {"notes", "Notes", Text, After},
    {"effort", "Effort", Long, After},
    {"bullet_style", "BulletStyle", Long, After},
    {"prep_time", "PreparationTime", Variant, After},
    {"template", "Template", Text, After},
    {"category_id", "CategoryID", Long, Silent},
};
} // namespace TechniqueColumns

// A cooking technique: a named record with a category, source, web site, notes, preparation
// time, effort, a print template and its ordered steps. A row of the table "techniques".
//
// Unlike the other main records a technique is deleted for good, with its steps and their
// links; a recipe that lists it keeps it from being deleted.
class Technique : public MainRecord
{
    Q_OBJECT
    Q_PROPERTY(TW3Lib::TechniqueItems* Items READ Items STORED false)
    Q_PROPERTY(TW3Lib::Category* Category READ Category WRITE setCategory STORED false)
    Q_PROPERTY(QString Template READ Template WRITE setTemplate STORED false)
    Q_PROPERTY(QString Source READ Source WRITE setSource)
    Q_PROPERTY(QString WebSite READ WebSite WRITE setWebSite)
    Q_PROPERTY(QString Notes READ Notes WRITE setNotes)
    Q_PROPERTY(qint16 PreparationTime READ PreparationTime WRITE setPreparationTime STORED false)
    Q_PROPERTY(qint32 Effort READ Effort WRITE setEffort)
    Q_PROPERTY(qint32 BulletStyle READ BulletStyle WRITE setBulletStyle)
    Q_MOC_INCLUDE("Category.h")
    Q_MOC_INCLUDE("TechniqueItems.h")

public:
    RECORD_COLUMNS(TechniqueColumns::table)

    explicit Technique(QObject* parent = nullptr);
    ~Technique() override;

    int Class() const override { return twTechnique; }

    // The technique as a document made from its template, handed to a print target: 0, or
    // -999900 without a template, or the codes of opening and dispatching the document.
    Q_INVOKABLE qint32 PrintTo(int ToWhere);
    // -1070 (no name) or -1071 (no category) before anything is stored; then as a main
    // record. A blank template takes the default technique template when its file exists.
    Q_INVOKABLE qint32 Save() override;
    // The steps come along as new rows with their links.
    Q_INVOKABLE qint32 SaveAs(const QString& NewName) override;
    // 0, -100097 while a recipe lists it, or -100003 when cancelled, never stored or failed.
    Q_INVOKABLE qint32 Delete() override;

    // The steps, read the first time they are asked for on a stored technique; none when the
    // technique was deleted while they were read (a read serves the event loop).
    TW3Lib::TechniqueItems* Items();
    // The category, read on first use; an empty category when none, never none.
    TW3Lib::Category* Category();
    // Keeps the category (a caller's stays the caller's), stores its id (0 for none) and
    // raises PropertyChange("Category").
    void setCategory(TW3Lib::Category* category);
    QString Template() const;
    void setTemplate(const QString& path);
    RECORD_COLUMN(QString, Source, setSource)
    RECORD_COLUMN(QString, WebSite, setWebSite)
    RECORD_COLUMN(QString, Notes, setNotes)
    qint16 PreparationTime() const;
    void setPreparationTime(qint16 minutes);
    // twEffortType: easy 1, medium 2, hard 3.
    RECORD_COLUMN(qint32, Effort, setEffort)
    // twBulletStyle: numbers 0, circles 1; kept for the editor.
    RECORD_COLUMN(qint32, BulletStyle, setBulletStyle)
    // Library-internal: the category's id; no event.
    qint32 CategoryID() const;
    void setCategoryID(qint32 id);

protected:
    QString tableName() const override { return QStringLiteral("techniques"); }
    QString listView() const override { return QStringLiteral("search_techniques"); }
    bool validate() override;
    // Its steps, their links and the recipes' rows that name it.
    bool deleteChildRows(qint32 id) override;

private:
    bool usedByRecipes(qint32 id) const;
    void applyDefaultTechniqueTemplate();
    // Raises a print event of the Application; the handlers' changes come back in arguments.
    void raise(const QString& event, QVariantList& arguments);
    // PrintProgress; true when a handler cancelled.
    bool progress(qint32 step);
    // Fills the document from the print views; the status of dispatching it.
    qint32 printDocument(int ToWhere, const QString& name, QString& path, const QString& sendTo,
                         const QString& subject, const QString& message, bool& started);

    TW3Lib::TechniqueItems* m_items = nullptr;
    bool m_itemsLoaded = false;
    QPointer<TW3Lib::Category> m_category;
};

} // namespace TW3Lib
