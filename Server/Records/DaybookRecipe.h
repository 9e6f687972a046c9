#pragma once

#include "twEnums.h"

#include <QObject>

namespace TW3Lib {

class Recipe;

// One recipe of a day book. Declared only: it keeps nothing and answers with fixed values.
class DaybookRecipe : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double Price READ Price WRITE setPrice)
    Q_PROPERTY(qint32 Amount READ Amount WRITE setAmount)
    Q_PROPERTY(double Total READ Total)
    Q_PROPERTY(TW3Lib::Recipe* Recipe READ Recipe WRITE setRecipe)
    Q_PROPERTY(int Class READ Class)
    Q_MOC_INCLUDE("Recipe.h")

public:
    explicit DaybookRecipe(QObject* parent = nullptr);

    void setPrice(double) {}
    double Price() const { return 0; }
    void setAmount(qint32) {}
    qint32 Amount() const { return 0; }
    double Total() const { return 0; }
    void setRecipe(TW3Lib::Recipe*) {}
    TW3Lib::Recipe* Recipe() const { return nullptr; }
    int Class() const { return twDaybookRecipe; }
};

} // namespace TW3Lib
