/*
 * Offers the interface of a recipe list without any storage behind it: Add and Remove ignore their
 * arguments, and lookups find nothing whatever index they get.
 */
#pragma once

#include "twEnums.h"

#include <QObject>
#include <QString>
#include <QVariant>

namespace TW3Lib {

class DaybookRecipe;

// The recipes of a day book: always empty.
class DaybookRecipes : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int Count READ Count)
    Q_PROPERTY(int Class READ Class)
    Q_MOC_INCLUDE("DaybookRecipe.h")

public:
    explicit DaybookRecipes(QObject* parent = nullptr);

    // Adds nothing.
    Q_INVOKABLE TW3Lib::DaybookRecipe* Add(qint32, double = 0, qint32 = 0,
                                           const QString& = QString())
    {
        // Callers must test for null before using the result, as with Item and NewEnum.
        return nullptr;
    }
    Q_INVOKABLE void Remove(const QVariant&) {}
    Q_INVOKABLE TW3Lib::DaybookRecipe* Item(const QVariant&) const { return nullptr; }
    int Count() const { return 0; }
    Q_INVOKABLE QObject* NewEnum() const { return nullptr; }
    int Class() const { return twDaybookRecipes; }
};

} // namespace TW3Lib
