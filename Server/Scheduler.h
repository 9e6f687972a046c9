#pragma once

#include "OccurrenceDates.h"
#include "twEnums.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

namespace KvADO {
class Database;
class Fields;
} // namespace KvADO

namespace TW3Lib {

class Application;
class MealPlan;

// The recurrence engine of a record that can repeat (meal plan, shopping list, event, cooking
// plan, recipe, ingredient, calendar entry). The pattern is not kept here but in the "freq_"
// columns of the owner's row; from it the occurrence dates are computed, written as entries of
// the table "calendar" (parent_table and parent_id name the owner), and the state of those
// entries is read and changed: completed, skipped, overdue.
//
// An owner binds its Scheduler on first use (Init, ParentTable, ParentID, ParentFields,
// IsChanged false) and keeps it for its lifetime; its Save writes the occurrences of a changed
// pattern through SaveOccurrences inside its own transaction.
//
// The pattern properties trap nothing: without an owner row they raise KvError 91, and a Null
// column raises 94. An empty or blank column reads as 0, false or no date.
class Scheduler : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int RecurrenceType READ RecurrenceType WRITE setRecurrenceType)
    Q_PROPERTY(qint32 Interval READ Interval WRITE setInterval)
    Q_PROPERTY(qint32 DayofWeekMask READ DayofWeekMask WRITE setDayofWeekMask)
    Q_PROPERTY(qint32 Instance READ Instance WRITE setInstance)
    Q_PROPERTY(qint32 MonthOfYear READ MonthOfYear WRITE setMonthOfYear)
    Q_PROPERTY(qint32 DayOfMonth READ DayOfMonth WRITE setDayOfMonth)
    Q_PROPERTY(QDate PatternStartDate READ PatternStartDate WRITE setPatternStartDate)
    Q_PROPERTY(QDate PatternEndDate READ PatternEndDate WRITE setPatternEndDate)
    Q_PROPERTY(qint32 Occurrences READ Occurrences WRITE setOccurrences)
    Q_PROPERTY(bool NoEndDate READ NoEndDate WRITE setNoEndDate)
    Q_PROPERTY(bool DoStart READ DoStart WRITE setDoStart)
    Q_PROPERTY(int Class READ Class)

public:
    explicit Scheduler(QObject* parent = nullptr);
    ~Scheduler() override;

    // True when the owner's entry on the date is completed, and when there is none.
    Q_INVOKABLE bool IsCompleted(const QDate& TargetDate);
    // The earliest open (or completed) date; an empty value when there is none.
    Q_INVOKABLE QVariant FirstOccurrence(bool Completed = false);
    // The number of open (or completed) entries; skipped ones never count.
    Q_INVOKABLE qint32 Count(bool Completed = false);
    // Flags every entry of the owner on the date. For a meal plan the plan is then booked
    // against the pantry, and the result is true only when some stock was decreased.
    Q_INVOKABLE bool FlagCompleted(const QDate& TargetDate);
    // True when an open entry lies before the date.
    Q_INVOKABLE bool HasOverdue(const QDate& FromDate);
    // Marks entries as skipped (deleted_yn): the first open one, the one on DateToSkip, the
    // open ones up to DateToSkip, or every open one (twSkipType).
    Q_INVOKABLE bool SkipOccurrence(int SkipType, const QDate& DateToSkip = QDate());
    // Makes the pattern a one-off on StartDate and computes it; always an empty value.
    Q_INVOKABLE QVariant CreateOneOccurrence(const QDate& StartDate);
    // Computes the occurrence list from the pattern; always twErrSuccess.
    Q_INVOKABLE int CreateOccurrences();
    // Removes nothing: owners delete their entries themselves. Always twErrSuccess.
    Q_INVOKABLE int ClearOccurrences(bool ClearCompleted = false);

    int RecurrenceType() const;
    void setRecurrenceType(int value);
    qint32 Interval() const;
    void setInterval(qint32 value);
    qint32 DayofWeekMask() const;
    void setDayofWeekMask(qint32 value);
    qint32 Instance() const;
    void setInstance(qint32 value);
    qint32 MonthOfYear() const;
    void setMonthOfYear(qint32 value);
    qint32 DayOfMonth() const;
    void setDayOfMonth(qint32 value);
    QDate PatternStartDate() const;
    void setPatternStartDate(const QDate& value);
    QDate PatternEndDate() const;
    void setPatternEndDate(const QDate& value);
    qint32 Occurrences() const;
    void setOccurrences(qint32 value);
    bool NoEndDate() const;
    void setNoEndDate(bool value);
    bool DoStart() const { return m_doStart; }
    void setDoStart(bool value) { m_doStart = value; }
    int Class() const { return twScheduler; }

    // Library-internal.
    void Init(TW3Lib::Application* application);
    // Out of line: a caller need not know the row's class.
    KvADO::Fields* ParentFields() const;
    void setParentFields(KvADO::Fields* fields);
    QString ParentTable() const { return m_parentTable; }
    void setParentTable(const QString& table) { m_parentTable = table; }
    qint32 ParentID() const { return m_parentId; }
    void setParentID(qint32 id) { m_parentId = id; }
    bool IsChanged() const { return m_changed; }
    void setIsChanged(bool changed) { m_changed = changed; }
    // Why the pattern's series cannot be written (too long, or past the dates the database
    // keeps); empty when it can. Computes without keeping or writing anything.
    QString SeriesRefusal() const;
    // The computed dates, in the order computed.
    const QList<QDate>& OccurrenceList() const { return m_occurrences; }
    // Writes one calendar entry per computed date (and, for a meal plan, the preparation
    // reminders of its recipes); false when the list is empty or a save failed.
    bool SaveOccurrences();
    // A Scheduler for a copied owner: the same application, owner table, DoStart and changed
    // flag, bound to the copy's row (which holds the copied pattern) and its id. The caller
    // owns it.
    TW3Lib::Scheduler* Clone(KvADO::Fields* copyRow) const;

Q_SIGNALS:
    void PropertyChange(const QString& PropertyName);

private:
    KvADO::Fields* requireRow() const;
    QVariant column(const QString& name) const;
    qint32 wholeColumn(const QString& name) const;
    void writePattern(const QString& column, const QVariant& value, const QString& property);
    RecurrencePattern pattern() const;
    KvADO::Database* database() const;
    qint32 ownerRowId() const;
    // Creates, fills and saves one calendar entry; true when its save returned 0.
    bool saveEntry(const QString& parentTable, qint32 parentId, const QString& name,
                   const QDate& date, const QString& linkTable = QString(), qint32 linkId = 0,
                   const QString& notes = QString());
    // The preparation reminders of a meal plan's recipes for one occurrence; false when a
    // save failed.
    bool savePreparationReminders(TW3Lib::MealPlan* plan, const QDate& date, qint32 ownerId);
    // A single value read by a statement bound to the owner; Null when there is no row.
    QVariant readValue(const QString& statement, const QVariantList& parameters);

    QPointer<TW3Lib::Application> m_application;
    QPointer<KvADO::Fields> m_parentFields;
    QString m_parentTable;
    qint32 m_parentId = 0;
    bool m_changed = false;
    bool m_doStart = true;
    QList<QDate> m_occurrences;
};

} // namespace TW3Lib
