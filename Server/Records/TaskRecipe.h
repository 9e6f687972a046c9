#pragma once

#include "twEnums.h"

#include <QObject>

namespace TW3Lib {

class Recipe;

// One recipe of a task. Declared only: it keeps nothing and answers with fixed values.
class TaskRecipe : public QObject
{
    Q_OBJECT
    Q_PROPERTY(TW3Lib::Recipe* Recipe READ Recipe WRITE setRecipe)
    Q_PROPERTY(int Class READ Class)
    Q_MOC_INCLUDE("Recipe.h")

public:
    explicit TaskRecipe(QObject* parent = nullptr);

    void setRecipe(TW3Lib::Recipe*) {}
    TW3Lib::Recipe* Recipe() const { return nullptr; }
    int Class() const { return twTaskRecipe; }
};

} // namespace TW3Lib
