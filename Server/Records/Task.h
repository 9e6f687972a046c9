/*
 * Offers the properties, methods and signals of a task record while the setters have empty bodies
 * and the getters return constants. No call affects a later one: after setStatus(twTaskCompleted),
 * Status() still returns twTaskNotStarted. Callers can therefore bind to the interface, but cannot
 * use it to carry data from one place to another.
 */
#pragma once

#include "twEnums.h"

#include <QObject>
#include <QString>
#include <QVariant>

namespace TW3Lib {

// Forward declarations are enough for the pointers below; Q_MOC_INCLUDE brings the full types into
// the generated meta-object code.
class Category;
class TaskRecipes;
class User;

// The state of a task.
enum twTaskStatus {
    twTaskNotStarted = 0,
    twTaskInProgress = 1,
    twTaskCompleted = 2,
    // The value after 2 is 4, so a loop counting up by one would meet a number without a name.
    twTaskDeferred = 4,
};

// A task with status, dates, category, user and recipes. Declared only: it keeps nothing and
// answers with fixed values.
class Task : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariant DateDeleted READ DateDeleted)
    Q_PROPERTY(bool IsDeleted READ IsDeleted)
    Q_PROPERTY(QString Notes READ Notes WRITE setNotes)
    Q_PROPERTY(int Status READ Status WRITE setStatus)
    Q_PROPERTY(QVariant DateCompleted READ DateCompleted WRITE setDateCompleted)
    Q_PROPERTY(QVariant DateStarted READ DateStarted WRITE setDateStarted)
    Q_PROPERTY(QVariant DateDue READ DateDue WRITE setDateDue)
    Q_PROPERTY(TW3Lib::Category* Category READ Category WRITE setCategory)
    Q_PROPERTY(TW3Lib::User* User READ User WRITE setUser)
    Q_PROPERTY(TW3Lib::TaskRecipes* Recipes READ Recipes)
    Q_PROPERTY(qint32 ID READ ID)
    Q_PROPERTY(int Class READ Class)
    Q_MOC_INCLUDE("Category.h")
    Q_MOC_INCLUDE("TaskRecipes.h")
    Q_MOC_INCLUDE("User.h")

public:
    explicit Task(QObject* parent = nullptr);

    // Success here does not mean that a row was written, and ID() is still 0 afterwards.
    Q_INVOKABLE qint32 Save() { return twRecordSuccess; }
    Q_INVOKABLE qint32 Delete() { return twRecordSuccess; }
    // An invalid QVariant stands for "no date", as in the other date getters.
    QVariant DateDeleted() const { return QVariant(); }
    bool IsDeleted() const { return false; }
    void setNotes(const QString&) {}
    QString Notes() const { return QString(); }
    void setStatus(int) {}
    int Status() const { return twTaskNotStarted; }
    void setDateCompleted(const QVariant&) {}
    QVariant DateCompleted() const { return QVariant(); }
    void setDateStarted(const QVariant&) {}
    QVariant DateStarted() const { return QVariant(); }
    void setDateDue(const QVariant&) {}
    QVariant DateDue() const { return QVariant(); }
    void setCategory(TW3Lib::Category*) {}
    // Null even after setCategory, so the result has to be checked before use; User() and
    // Recipes() behave alike.
    TW3Lib::Category* Category() const { return nullptr; }
    void setUser(TW3Lib::User*) {}
    TW3Lib::User* User() const { return nullptr; }
    TW3Lib::TaskRecipes* Recipes() const { return nullptr; }
    qint32 ID() const { return 0; }
    int Class() const { return twTask; }

Q_SIGNALS:
    // The record events of the library; none is ever raised.
    void BeforeDelete(QObject* Item, bool* Cancel);
    void PropertyChange(const QString& PropertyName);
    void WriteItem();
};

} // namespace TW3Lib
