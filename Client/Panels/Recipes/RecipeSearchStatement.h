#pragma once

#include "SearchStatement.h"

#include <QDateTime>

// The statement of a recipe search: the find dialogs' statement framed by the recipe texts,
// with the recipes' own date ranges.
class RecipeSearchStatement : public Panels::SearchStatement
{
public:
    explicit RecipeSearchStatement(TextSource text);

    // A range of a date column ("create_date" or "modify_date"), both ends included.
    void addDateRange(const QString& column, const QDateTime& from, const QDateTime& to) override;
};
