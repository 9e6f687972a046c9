#pragma once

#include "HeldRecord.h"
#include "MainRecord.h"

#include <QPointer>
#include <memory>

namespace TW3Lib {

class Category;

// The kind of record a cooking plan was made from: the item kind of that record, so that the
// kind and the id load it through the item factory.
enum twCookingPlanSource {
    twCookingPlanSourceNone = 0,
    twCookingPlanSourceMenu = 1,
    twCookingPlanSourceRecipe = 3,
    twCookingPlanSourceMealPlan = 28,
    twCookingPlanSourceCookbook = 30,
};

namespace CookingPlanColumns {
using namespace ColumnRules;
constexpr RecordColumn table[] = {
    {"plan_date", "DatePlanned", Variant, After},
    {"original_date", "OriginalDate", Variant, Silent},
    {"parent_type", "ParentSource", Long, Silent},
    {"parent_id", "ParentID", Long, Silent},
    {"category_id", "CategoryID", Long, Silent},
    {"category_id", "Category", Long, After},
    {"categories", "Categories", Text, After},
    {"rating", "Rating", Byte, After},
    {"favorite_yn", "IsFavorite", Boolean, After},
    {"freq_setup_yn", "IsRecurring", Boolean, After},
    {"template", "Template", Text, After},
    {"author", "Author", Text, After},
    {"source", "Source", Text, After},
    {"web_site", "WebSite", Text, After},
    {"notes", "Notes", Text, After},
    {"tips", "Tips", Text, After},
    {"xml_data", "XMLData", Text, After},
};
} // namespace CookingPlanColumns

// A dated plan for cooking something, made from a recipe, a meal plan, a sales menu or a
// cookbook. A row of the table "cookingplans"; like a meal plan it shows on the calendar: its
// first save gives it one occurrence on the planned date, and a pattern set on its Scheduler
// replaces the open occurrences with the pattern's when it is saved.
class CookingPlan : public MainRecord
{
    Q_OBJECT
    Q_PROPERTY(QString Categories READ Categories WRITE setCategories)
    Q_PROPERTY(TW3Lib::Category* Category READ Category WRITE setCategory STORED false)
    Q_PROPERTY(int ParentSource READ ParentSource)
    Q_PROPERTY(QObject* Parent READ parentRecord WRITE setParentRecord STORED false)
    Q_PROPERTY(qint32 ParentID READ ParentID)
    Q_PROPERTY(quint8 Rating READ Rating WRITE setRating)
    Q_PROPERTY(bool IsFavorite READ IsFavorite WRITE setIsFavorite)
    Q_PROPERTY(bool IsRecurring READ IsRecurring WRITE setIsRecurring)
    Q_PROPERTY(QVariant DatePlanned READ DatePlanned WRITE setDatePlanned)
    Q_PROPERTY(QVariant OriginalDate READ OriginalDate)
    Q_PROPERTY(QString Template READ Template WRITE setTemplate)
    Q_PROPERTY(QString Author READ Author WRITE setAuthor)
    Q_PROPERTY(QString Source READ Source WRITE setSource)
    Q_PROPERTY(QString WebSite READ WebSite WRITE setWebSite)
    Q_PROPERTY(QString Notes READ Notes WRITE setNotes)
    Q_PROPERTY(QString Tips READ Tips WRITE setTips)
    Q_PROPERTY(QString XMLData READ XMLData WRITE setXMLData)
    Q_PROPERTY(
        bool IgnoreDateConflict READ IgnoreDateConflict WRITE setIgnoreDateConflict STORED false)
    Q_MOC_INCLUDE("Category.h")

public:
    RECORD_COLUMNS(CookingPlanColumns::table)

    explicit CookingPlan(QObject* parent = nullptr);
    ~CookingPlan() override;

    int Class() const override { return twCookingPlan; }

    // The validation code (-2010 no name, -2011 no planned date for the first occurrence), 0,
    // -100001 or -100002.
    qint32 Save() override;
    // Soft delete: the plan's calendar rows are marked deleted and its open occurrences
    // removed. 0 or -100003.
    qint32 Delete() override;
    // A cooking plan prints nothing: 0 for every target.
    Q_INVOKABLE qint32 PrintTo(int ToWhere);
    // The names of the categories in Categories, in the order of the cached category list.
    Q_INVOKABLE QString GetCategoryNames();

    RECORD_COLUMN(QString, Categories, setCategories)
    // Made and loaded on first read; a category handed in is kept (not owned).
    TW3Lib::Category* Category();
    void setCategory(TW3Lib::Category* category);
    RECORD_COLUMN_READ(int, ParentSource)
    RECORD_COLUMN_READ(qint32, ParentID)
    // The record the plan was made from; read, it is the one handed in or else the one the
    // kind and id load (nothing when none can be made).
    QObject* parentRecord();
    void setParentRecord(QObject* Parent);
    RECORD_COLUMN(quint8, Rating, setRating)
    RECORD_COLUMN(bool, IsFavorite, setIsFavorite)
    RECORD_COLUMN(bool, IsRecurring, setIsRecurring)
    RECORD_COLUMN(QVariant, DatePlanned, setDatePlanned)
    RECORD_COLUMN_READ(QVariant, OriginalDate)
    RECORD_COLUMN(QString, Template, setTemplate)
    RECORD_COLUMN(QString, Author, setAuthor)
    RECORD_COLUMN(QString, Source, setSource)
    RECORD_COLUMN(QString, WebSite, setWebSite)
    RECORD_COLUMN(QString, Notes, setNotes)
    RECORD_COLUMN(QString, Tips, setTips)
    // Kept as given; the library does not read it.
    RECORD_COLUMN(QString, XMLData, setXMLData)
    // Kept in the object only; no date conflict is tested for cooking plans.
    bool IgnoreDateConflict() const { return m_ignoreDateConflict; }
    void setIgnoreDateConflict(bool ignore) { m_ignoreDateConflict = ignore; }

protected:
    QString tableName() const override { return QStringLiteral("cookingplans"); }
    QString listView() const override { return QStringLiteral("search_cookingplans"); }
    int templateItemKind() const override { return twItemType::CookingPlan; }
    QString templateColumn() const override { return QStringLiteral("template"); }
    bool validate() override;
    void rowLoaded() override;
    // The open occurrences of an earlier pattern go before the new ones are written.
    bool fillOccurrences(TW3Lib::Scheduler* scheduler) override;
    void saveDeletion(qint32 id) override;

private:
    // A plan saved for the first time gets its one occurrence on the planned date, and keeps
    // that date as its original date.
    void prepareOccurrences();

    HeldRecord<TW3Lib::Category> m_category;
    QPointer<QObject> m_parentRecord;
    std::unique_ptr<QObject> m_loadedParent;
    bool m_ignoreDateConflict = false;
    bool m_deleting = false;
};

} // namespace TW3Lib
