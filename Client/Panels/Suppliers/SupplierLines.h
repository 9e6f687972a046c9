#pragma once

#include <QObject>
#include <QVariant>

class SupplierEditing;
class Parameters;
class vbalGrid;
namespace Panels {
class ListCommands;
}
namespace Resource {
class Helper;
}
namespace TW3Lib {
class Ingredient;
class SupplierAisle;
class SupplierIngredient;
class SupplierIngredients;
} // namespace TW3Lib

// The supplier editor's two grids of lines: the ingredients the supplier sells (sorted by
// name) and the aisles of its shop in the order they are walked. Every row is tied to its
// line by the hidden "Key" cell; the aisle rows and the lines' Order are numbered 1 to n after
// every move, insertion and removal.
class SupplierLines : public QObject
{
    Q_OBJECT

public:
    struct Grids
    {
        vbalGrid* ingredients;
        vbalGrid* aisles;
    };

    SupplierLines(SupplierEditing& editing, const Grids& grids);

    // A line's pack as the dialog answers it.
    struct Pack
    {
        qint32 aisleId = 0;
        double cost = 0;
        QVariant quantity;
        qint32 unitId = 0;
        double weight = 0;
        qint32 weightUnitId = 0;
    };

    void addColumns(Resource::Helper* helper);
    void fill();
    void clear();
    void layOutColumns();

    // Ingredients: added or changed through "FormAddIngredient", removed after a question.
    void AddIngredient();
    void EditIngredient();
    void RemoveIngredients(bool all);
    void GoToIngredient();
    // A line for the ingredient in that pack, unless the supplier sells it already (then its
    // message); the rows are left unsorted for the caller.
    void AddIngredientLine(TW3Lib::Ingredient& ingredient, const Pack& pack);
    void sortIngredients();
    // Aisles: added at the end or each below the chosen row through "FormSelectAisle"; moved
    // up (-1) or down (1); removed after a question.
    void AddAisles(bool insert);
    void MoveAisle(int direction);
    void RemoveAisles(bool all);

    TW3Lib::SupplierIngredient* currentIngredient() const;
    TW3Lib::SupplierAisle* currentAisle() const;
    int ingredientRows() const;
    int aisleRows() const;
    int chosenAisleRow() const;
    void declareCommands(Panels::ListCommands& commands);

private:
    void addMeasureChoices(Parameters& bag) const;
    TW3Lib::SupplierIngredient* addLine(TW3Lib::SupplierIngredients& lines,
                                        TW3Lib::Ingredient& ingredient, const Pack& pack,
                                        bool sorted = true);
    TW3Lib::SupplierIngredient* changeLine(const Pack& pack);
    void teachIngredient(TW3Lib::Ingredient& ingredient, const Pack& pack, bool adding);
    void ingredientChosen();
    void writeIngredientRow(int row, TW3Lib::SupplierIngredient& line);
    void writeAisleRow(int row, TW3Lib::SupplierAisle& line);
    void bringAisleIn(qint32 aisleId);
    void renumberAisles();
    int aisleRowOf(qint32 aisleId) const;
    int ingredientRowOf(qint32 ingredientId) const;
    bool takeIngredientAnswer(bool adding);

    SupplierEditing& m_editing;
    Grids m_grids;
};
