#pragma once

#include "MainRecord.h"

#include <QDate>
#include <memory>

namespace TW3Lib {

class BarMenu;
class Category;
class DocumentPrint;
class MealPlanItem;
class MealPlanItems;
class Nutrient;
class Nutrients;
class PlanLineValues;
class ShoppingList;

namespace MealPlanColumns {
using namespace ColumnRules;
constexpr RecordColumn table[] = {
    {"plan_date", "DatePlanned", Variant, After},
    {"original_date", "OriginalDate", Variant, Silent},
    {"servings", "Servings", Long, After},
    {"template", "Template", Text, After},
    {"author", "Author", Text, After},
    {"source", "Source", Text, After},
    {"web_site", "WebSite", Text, After},
    {"notes", "Notes", Text, After},
    {"tips", "Tips", Text, After},
    {"rating", "Rating", Byte, After},
    {"cost", "Cost", Double, After},
    {"calories", "Calories", Double, After, ReadsEmpty, "Nutrients"},
    {"fat", "Fat", Double, After, ReadsEmpty, "Nutrients"},
    {"carbs", "Carbs", Double, After, ReadsEmpty, "Nutrients"},
    {"proteins", "Proteins", Double, After, ReadsEmpty, "Nutrients"},
    {"daily_value", "DailyValue", Long, After},
    {"ndb_origin", "NutrientOrigin", Long, After, ReadsEmpty, "Nutrients"},
    {"favorite_yn", "IsFavorite", Boolean, After},
    {"freq_setup_yn", "IsRecurring", Boolean, After},
    {"update_yn", "IsCabinetUpdateable", Boolean, After},
    {"update_days", "UpdateDays", Long, After},
    {"healthy_yn", "IsHealthy", Boolean, WhileSet},
    {"category_id", "CategoryID", Long, Silent},
    {"categories", "Categories", Text, After},
};
} // namespace MealPlanColumns

// A meal plan: a row of the table "mealplans" with its lines, dated on the calendar.
class MealPlan : public MainRecord
{
    Q_OBJECT
    Q_PROPERTY(TW3Lib::MealPlanItems* Items READ Items STORED false)
    Q_PROPERTY(TW3Lib::Nutrients* Nutrients READ Nutrients STORED false)
    Q_PROPERTY(QString Categories READ Categories WRITE setCategories)
    Q_PROPERTY(TW3Lib::Category* Category READ Category WRITE setCategory STORED false)
    Q_PROPERTY(qint16 DailyValue READ DailyValue WRITE setDailyValue STORED false)
    Q_PROPERTY(int NutrientOrigin READ NutrientOrigin WRITE setNutrientOrigin)
    Q_PROPERTY(double Calories READ Calories)
    Q_PROPERTY(double Fat READ Fat)
    Q_PROPERTY(double Carbs READ Carbs)
    Q_PROPERTY(double Proteins READ Proteins)
    Q_PROPERTY(double Cost READ Cost WRITE setCost)
    Q_PROPERTY(quint8 Rating READ Rating WRITE setRating)
    Q_PROPERTY(bool IsFavorite READ IsFavorite WRITE setIsFavorite)
    Q_PROPERTY(bool IsRecurring READ IsRecurring WRITE setIsRecurring)
    Q_PROPERTY(bool IsCabinetUpdateable READ IsCabinetUpdateable WRITE setIsCabinetUpdateable)
    Q_PROPERTY(qint16 UpdateDays READ UpdateDays WRITE setUpdateDays)
    Q_PROPERTY(bool IsHealthy READ IsHealthy WRITE setIsHealthy)
    Q_PROPERTY(QVariant DatePlanned READ DatePlanned WRITE setDatePlanned)
    Q_PROPERTY(QVariant OriginalDate READ OriginalDate)
    Q_PROPERTY(qint16 Servings READ Servings WRITE setServings STORED false)
    Q_PROPERTY(QString Template READ Template WRITE setTemplate)
    Q_PROPERTY(QString Author READ Author WRITE setAuthor)
    Q_PROPERTY(QString Source READ Source WRITE setSource)
    Q_PROPERTY(QString WebSite READ WebSite WRITE setWebSite)
    Q_PROPERTY(QString Notes READ Notes WRITE setNotes)
    Q_PROPERTY(QString Tips READ Tips WRITE setTips)
    Q_PROPERTY(
        bool IgnoreDateConflict READ IgnoreDateConflict WRITE setIgnoreDateConflict STORED false)
    Q_MOC_INCLUDE("Category.h")
    Q_MOC_INCLUDE("MealPlanItems.h")
    Q_MOC_INCLUDE("Nutrients.h")

public:
    RECORD_COLUMNS(MealPlanColumns::table)

    explicit MealPlan(QObject* parent = nullptr);
    ~MealPlan() override;

    int Class() const override { return twMealPlan; }

    // A new plan is for one person, as the table's default says.
    void Init(TW3Lib::Application* application) override;
    // Validates (name, date, servings, at least one line, no other plan on the date unless
    // IgnoreDateConflict), then stores the plan, its lines and its calendar occurrences in
    // one transaction: one occurrence on the planned date until a recurrence is set up, the
    // pattern's occurrences (replacing the open ones) when the pattern changed.
    qint32 Save() override;
    // The copy takes every line along, so lines never read are read first.
    qint32 SaveAs(const QString& NewName) override;

    // The plan's lines, loaded on first read (and read again after a failed load); none when
    // they cannot be made.
    TW3Lib::MealPlanItems* Items();
    RECORD_COLUMN(QString, Categories, setCategories)
    // The plan's category, made on first read and loaded by the plan's category id.
    TW3Lib::Category* Category();
    // Stores the category's id (0 for none) and raises "Category".
    void setCategory(TW3Lib::Category* category);
    // 0 or less stores 1.
    qint16 DailyValue() const;
    void setDailyValue(qint16 value);
    RECORD_COLUMN(int, NutrientOrigin, setNutrientOrigin)
    RECORD_COLUMN_READ(double, Calories)
    RECORD_COLUMN_READ(double, Fat)
    RECORD_COLUMN_READ(double, Carbs)
    RECORD_COLUMN_READ(double, Proteins)
    RECORD_COLUMN(double, Cost, setCost)
    RECORD_COLUMN(quint8, Rating, setRating)
    RECORD_COLUMN(bool, IsFavorite, setIsFavorite)
    RECORD_COLUMN(bool, IsRecurring, setIsRecurring)
    RECORD_COLUMN(bool, IsCabinetUpdateable, setIsCabinetUpdateable)
    RECORD_COLUMN(qint16, UpdateDays, setUpdateDays)
    // Raises "IsHealthy" before the write, and only when the flag was set.
    RECORD_COLUMN(bool, IsHealthy, setIsHealthy)
    RECORD_COLUMN(QVariant, DatePlanned, setDatePlanned)
    RECORD_COLUMN_READ(QVariant, OriginalDate)
    // The people the plan is for; 0 or less stores 1.
    qint16 Servings() const;
    void setServings(qint16 servings);
    RECORD_COLUMN(QString, Template, setTemplate)
    RECORD_COLUMN(QString, Author, setAuthor)
    RECORD_COLUMN(QString, Source, setSource)
    RECORD_COLUMN(QString, WebSite, setWebSite)
    RECORD_COLUMN(QString, Notes, setNotes)
    RECORD_COLUMN(QString, Tips, setTips)
    // Kept in memory only: a save then stores the plan even when another is on its date.
    bool IgnoreDateConflict() const { return m_ignoreDateConflict; }
    void setIgnoreDateConflict(bool ignore) { m_ignoreDateConflict = ignore; }

    // The plan's nutrient values per serving of the plan, loaded on first read; none after an
    // error.
    TW3Lib::Nutrients* Nutrients();
    // Sums the nutrients of the recipe and ingredient lines held in memory, each scaled by the
    // line's quantity, and divides the sum by the plan's servings; values typed by the user
    // (NutrientOrigin custom) are kept as they are. Writes the plan's and the lines' totals;
    // the next Save stores the values. The arguments narrow nothing: the whole plan is
    // calculated. 0 or twErrMealPlanCalcNutrients.
    Q_INVOKABLE qint32 CalculateNutrients(int CalculationType = 1, qint32 MealTypeID = 0,
                                          qint32 CourseID = 0, int ItemType = 0, qint32 ItemID = 0);

    // An unsaved copy with the same values, lines and nutrients; none after an error.
    Q_INVOKABLE TW3Lib::MealPlan* Clone();
    // Saves a copy under a new name on another date (a recurrence restarts there); the copy
    // is handed out through NewMealPlan (the caller then owns it) whether its save succeeds
    // or not. The copy's Save code, or twErrMealPlanNotCopied after an error.
    qint32 CopyTo(const QString& NewName, const QDate& PlannedDate,
                  TW3Lib::MealPlan** NewMealPlan = nullptr);
    // Moves the stored occurrence of FromDate and the plan's date to ToDate: 0,
    // twErrMealPlanDateConflict when any plan has an entry on ToDate (unless conflicts are
    // ignored) or twErrMealPlanNotMoved. The object's own row is not changed.
    Q_INVOKABLE qint32 MoveTo(const QDate& FromDate, const QDate& ToDate);

    // A saved shopping list of what the plan's recipes and ingredients need (in the
    // quantities written), with one occurrence on StartDate when one is given; none when the
    // plan needs nothing, when the list's save fails or after an error. The caller owns it.
    Q_INVOKABLE TW3Lib::ShoppingList* CreateShoppingList(const QString& Name,
                                                         const QVariant& StartDate = QVariant());
    // A saved bar menu of the plan's lines; none for a plan without lines, when the menu's
    // save fails or after an error. The caller owns it.
    Q_INVOKABLE TW3Lib::BarMenu* CreateMenu(const QString& Name);
    // The names of the plan's categories, in the order of the cached category list, joined
    // by ", "; empty when none is found.
    Q_INVOKABLE QString GetCategoryNames();

    // Prints the stored plan through its template: its header and details, then its lines by
    // meal type and course (a recipe line with the whole recipe). 0 (also when cancelled),
    // twErrPrintNoTemplate, or the codes of the print.
    Q_INVOKABLE qint32 PrintTo(int ToWhere);

    // Books the plan against the pantry for a date: the pantry stock of every ingredient the
    // plan's ingredient lines and recipes use goes down, and the plan's calendar entries of
    // that date are marked as booked. True when at least one pantry item was decreased.
    Q_INVOKABLE bool UpdateCabinet(const QDate& TargetDate);

    // Library-internal.
    // When set, the next UpdateCabinet saves the pantry itself and clears it.
    void setAutoSaveCabinet(bool autoSave) { m_autoSaveCabinet = autoSave; }
    bool AutoSaveCabinet() const { return m_autoSaveCabinet; }
    RECORD_COLUMN(qint32, CategoryID, setCategoryID)
    void setCalories(double value) { write(column("Calories"), value); }
    void setFat(double value) { write(column("Fat"), value); }
    void setCarbs(double value) { write(column("Carbs"), value); }
    void setProteins(double value) { write(column("Proteins"), value); }

Q_SIGNALS:
    void CalculateStarted();
    void CalculateProgress(TW3Lib::MealPlanItem* MealPlanItem, bool* Cancel);
    void CalculateEnded(qint32 Status);

protected:
    QString tableName() const override { return QStringLiteral("mealplans"); }
    QString listView() const override { return QStringLiteral("search_mealplans"); }
    int templateItemKind() const override { return twItemType::MealPlan; }
    QString templateColumn() const override { return QStringLiteral("template"); }
    bool validate() override;
    // The date conflict (-1013), asked again inside the save's transaction.
    qint32 checkUnderWriteLock() override;
    QList<UsageCheck> usageChecks() const override;
    // Replaces the open occurrences (and the entries linked to the plan) by the pattern's; a
    // plan without repetition has one occurrence, on its plan date.
    bool fillOccurrences(TW3Lib::Scheduler* scheduler) override;
    // A deleted plan's calendar entries are marked deleted and its open occurrences go.
    void saveDeletion(qint32 id) override;
    // A calculated or changed nutrient set replaces the plan's stored values.
    bool saveValueSets(qint32 id) override;

private:
    bool dateConflictCounts() const;
    bool hasDateConflict();
    void restoreAfterFailedSave(const QVariant& recurring, const QVariant& originalDate);
    // A plan saved for the first time gets its first occurrence and its original date.
    void prepareFirstSave();

    // False when the plan did not live through a handler of the progress event.
    bool addLineNutrients(TW3Lib::Nutrients& values);
    bool readLineItems(TW3Lib::PlanLineValues& ingredientValues);
    void restoreNutrientIds();
    void printLines(TW3Lib::DocumentPrint& print, qint32 id);

    TW3Lib::MealPlanItems* m_items = nullptr;
    TW3Lib::Nutrients* m_nutrients = nullptr;
    bool m_nutrientsLoaded = false;
    bool m_nutrientsCalculated = false;
    // The row ids of the values a save is writing, given back when it rolls back.
    QList<QPair<TW3Lib::Nutrient*, qint32>> m_nutrientIdsBeforeSave;
    bool m_itemsLoaded = false;
    std::unique_ptr<TW3Lib::Category> m_category;
    bool m_ignoreDateConflict = false;
    bool m_autoSaveCabinet = false;
};

} // namespace TW3Lib
