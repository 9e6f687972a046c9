/*
 * Gives callers the usual collection interface over a list without storage, so Count() is 0 after
 * an Add as well.
 */
#pragma once

#include "twEnums.h"

#include <QObject>
#include <QString>
#include <QVariant>

namespace TW3Lib {

class TaskRecipe;

// The recipes of a task: always empty.
class TaskRecipes : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int Count READ Count)
    Q_PROPERTY(int Class READ Class)
    Q_MOC_INCLUDE("TaskRecipe.h")

public:
    explicit TaskRecipes(QObject* parent = nullptr);

    // Adds nothing.
    Q_INVOKABLE TW3Lib::TaskRecipe* Add(qint32, const QString& = QString()) { return nullptr; }
    Q_INVOKABLE void Remove(const QVariant&) {}
    // Null for whatever key or position is asked, so the result needs a check before use; Add and
    // NewEnum return null too.
    Q_INVOKABLE TW3Lib::TaskRecipe* Item(const QVariant&) const { return nullptr; }
    int Count() const { return 0; }
    Q_INVOKABLE QObject* NewEnum() const { return nullptr; }
    int Class() const { return twTaskRecipes; }
};

} // namespace TW3Lib
