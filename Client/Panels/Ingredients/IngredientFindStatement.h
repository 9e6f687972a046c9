#pragma once

#include <SearchStatement.h>

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantList>

// What the ingredient find dialog asks for, and the statement it becomes. The statement's
// pieces are texts of the language file; what the user typed reaches it only as bound values.
namespace IngredientFindStatement {

// How a typed name matches: the whole text, or a pattern at the start, anywhere or at the end.
enum class Match { Whole = 0, Start = 1, Anywhere = 2, End = 3 };

// The fields of the simple search, by the item data of its field list.
enum SimpleField {
    AnyField = 1,
    NameField,
    AisleField,
    LocationField,
    CategoryField,
    AllergyField,
    ProductCodeField,
    NotesField
};

// One row of the nutrient criteria: a nutrient (its id, or 9901 to 9904 for the calories and
// the fat, carbohydrate and protein shares), a comparison code 1 to 6, a number, and how the
// row joins the next one ("AND", "OR", "" on the last row).
struct NutrientRow
{
    int nutrient = 0;
    int comparison = 0;
    double value = 0;
    QString connector;
};

struct Criteria
{
    // The simple search: one text in one field (0 for the advanced search).
    int simpleField = 0;
    QString simpleText;
    // The advanced search; empty texts and 0 choices add nothing.
    QString name;
    QString category;
    QString location;
    QString aisle;
    int alcohol = 0; // 1 alcoholic, 2 not, 3 either
    int fluid = 0;
    int perishable = 0;
    int allergy = 0; // 1 to 25
    QString productCode;
    QList<NutrientRow> nutrients;
    // The date the ingredient was created (1) or last changed (2) lies in this range, both
    // ends included; 0 for any date.
    int dateKind = 0;
    QDateTime from;
    QDateTime to;
    bool percentage = false; // the nutrients as shares of the daily intake
    Match match = Match::Whole;
};

// The statement of the criteria, with its bound values.
Panels::SearchStatement build(const Criteria& criteria,
                              const Panels::SearchStatement::TextSource& text);

} // namespace IngredientFindStatement
