/*
 * Turns the criteria of an ingredient search into a SearchStatement made of numbered text pieces
 * and bound values. build starts from a fixed frame and takes one of two ways: a nonzero
 * simpleField looks for one text in one field or in a group of fields, while 0 adds a condition
 * for each advanced criterion that is filled in. A piece number is a base constant plus an offset
 * from the match or the choice, so the constants must agree with the numbering of the language
 * file.
 */
#include "IngredientFindStatement.h"

#include <QList>

namespace IngredientFindStatement {

namespace {

// The first of the four forms (whole, start, anywhere, end) of each text criterion.
constexpr int kName = 40601;
// Four forms in a row: with Match::End this gives 40608, the last number before kLocation. A new
// form cannot be squeezed in without moving the ones behind it.
constexpr int kCategory = 40605;
constexpr int kLocation = 40609;
constexpr int kAisle = 40623;
// This one and the next two have just two forms each, picked by addChoice.
constexpr int kAlcoholic = 40613;
constexpr int kFluid = 40615;
constexpr int kPerishable = 40617;
// Notes, allergy and product code have a single form, so no match offset may be added to them.
constexpr int kNotes = 40622;
constexpr int kAllergy = 40631;
constexpr int kProductCode = 40632;
constexpr int kNutrientAmount = 40627;
constexpr int kNutrientAmountRow = 40628;
constexpr int kNutrientShare = 40629;
constexpr int kNutrientShareRow = 40630;
constexpr int kCreatedBetween = 40619;
constexpr int kChangedBetween = 40620;
// The simple search offers no choice of match and uses this offset for the fields with four forms:
// kName + 2 is 40603.
constexpr int kAnywhere = static_cast<int>(Match::Anywhere);

Panels::SearchStatement::Frame frame()
{
    return {40600, 40633, 40621, 40018, 40020};
}

void addText(Panels::SearchStatement& built, int firstForm, const QString& value, Match match)
{
    // Trimming only decides whether there is anything to look for; the value is bound as typed. A
    // location matched at its start gives 40609 + 1 = 40610.
    if (!value.trimmed().isEmpty())
        built.addCondition(firstForm + static_cast<int>(match), {value});
}

// A three-way choice: 1 gives the first form, 2 the second, any other nothing.
void addChoice(Panels::SearchStatement& built, int firstForm, int choice)
{
    // For kFluid, 1 gives 40615 and 2 gives 40616. The forms need no bound value, and 3 (either)
    // adds nothing, like 0.
    if (choice == 1 || choice == 2)
        built.addCondition(firstForm + choice - 1, {});
}

void addSimple(Panels::SearchStatement& built, const Criteria& criteria)
{
    const QVariantList value{criteria.simpleText};
    switch (criteria.simpleField) {
    case AnyField:
        // The first four take the anywhere form; the other three are added as they are because
        // they have no forms to choose from.
        built.addAnyOf({kName + kAnywhere, kAisle + kAnywhere, kLocation + kAnywhere,
                        kCategory + kAnywhere, kAllergy, kProductCode, kNotes},
                       value);
        break;
    case NameField:
        built.addCondition(kName + kAnywhere, value);
        break;
    case AisleField:
        built.addCondition(kAisle + kAnywhere, value);
        break;
    case LocationField:
        built.addCondition(kLocation + kAnywhere, value);
        break;
    case CategoryField:
        built.addCondition(kCategory + kAnywhere, value);
        break;
    case AllergyField:
        built.addCondition(kAllergy, value);
        break;
    case ProductCodeField:
        built.addCondition(kProductCode, value);
        break;
    case NotesField:
        built.addCondition(kNotes, value);
        break;
    default:
        break;
    }
}

// The nutrient rows: one condition, or a group of them joined as the rows say. The operator
// is a word of the fixed list; the nutrient and the number are bound.
void addNutrients(Panels::SearchStatement& built, const Criteria& criteria)
{
    // The comparison code is turned into its operator symbol here, and the connector is passed
    // along unchanged for joining the rows.
    QList<Panels::SearchStatement::Row> rows;
    for (const NutrientRow& row : criteria.nutrients)
        rows.append(
            {{row.nutrient, Panels::SearchStatement::operatorSymbol(row.comparison), row.value},
             row.connector});
    // The percentage flag switches both pieces together, the one for a single condition and the
    // one for a row in a group.
    if (criteria.percentage)
        built.addRows(kNutrientShare, kNutrientShareRow, rows);
    else
        built.addRows(kNutrientAmount, kNutrientAmountRow, rows);
}

void addAdvanced(Panels::SearchStatement& built, const Criteria& criteria)
{
    addText(built, kName, criteria.name, criteria.match);
    addText(built, kCategory, criteria.category, criteria.match);
    addText(built, kLocation, criteria.location, criteria.match);
    addChoice(built, kAlcoholic, criteria.alcohol);
    addChoice(built, kFluid, criteria.fluid);
    addChoice(built, kPerishable, criteria.perishable);
    addText(built, kAisle, criteria.aisle, criteria.match);
    // The allergy number is bound as text; 0 means that none was chosen.
    if (criteria.allergy > 0)
        built.addCondition(kAllergy, {QString::number(criteria.allergy)});
    if (!criteria.productCode.trimmed().isEmpty())
        built.addCondition(kProductCode, {criteria.productCode});
    addNutrients(built, criteria);
    // Dates are stored as "YYYY-MM-DD HH:MM:SS" text, which orders as the dates do.
    if ((criteria.dateKind == 1 || criteria.dateKind == 2) && criteria.from.isValid() &&
        criteria.to.isValid()) {
        // The format has to match the stored text exactly, since the range is compared as text.
        // The values go in the order from, to; a dateKind of 2 picks piece 40620.
        const QString format = QStringLiteral("yyyy-MM-dd HH:mm:ss");
        built.addCondition(criteria.dateKind == 1 ? kCreatedBetween : kChangedBetween,
                           {criteria.from.toString(format), criteria.to.toString(format)});
    }
}

} // namespace

Panels::SearchStatement build(const Criteria& criteria,
                              const Panels::SearchStatement::TextSource& text)
{
    Panels::SearchStatement built(text, frame());
    if (criteria.simpleField)
        addSimple(built, criteria);
    else
        addAdvanced(built, criteria);
    return built;
}

} // namespace IngredientFindStatement
