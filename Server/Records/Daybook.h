#pragma once

#include "twEnums.h"

#include <QObject>
#include <QVariant>

namespace TW3Lib {

class DaybookRecipes;

// A dated list of recipes sold, each with a price and an amount. Declared only: a day book
// has no row, keeps nothing and answers with fixed values.
class Daybook : public QObject
{
    Q_OBJECT
    Q_PROPERTY(TW3Lib::DaybookRecipes* Recipes READ Recipes)
    Q_PROPERTY(qint32 ID READ ID)
    Q_PROPERTY(QVariant DaybookDate READ DaybookDate WRITE setDaybookDate)
    Q_PROPERTY(int Class READ Class)
    Q_MOC_INCLUDE("DaybookRecipes.h")

public:
    explicit Daybook(QObject* parent = nullptr);

    Q_INVOKABLE qint32 SaveAs(const QVariant&) { return twRecordSuccess; }
    Q_INVOKABLE qint32 Save() { return twRecordSuccess; }
    Q_INVOKABLE qint32 Delete() { return twRecordSuccess; }
    TW3Lib::DaybookRecipes* Recipes() const { return nullptr; }
    qint32 ID() const { return 0; }
    void setDaybookDate(const QVariant&) {}
    QVariant DaybookDate() const { return QVariant(); }
    int Class() const { return twDaybook; }

Q_SIGNALS:
    // The record events of the library; none is ever raised.
    void BeforeDelete(QObject* Item, bool* Cancel);
    void PropertyChange(const QString& PropertyName);
    void WriteItem();
};

} // namespace TW3Lib
