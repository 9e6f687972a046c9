#pragma once

#include "RecordCollection.h"
#include "ShoppingListIngredient.h"

#include <QHash>
#include <map>
#include <memory>

namespace TW3Lib {

class Aisle;
class Conversion;
class Ingredient;
class Supplier;

// The lines of one shopping list, in their order. A save rewrites every line of the list, so
// Remove simply drops a line.
//
// A line is bought in its unit (UnitID) as Quantity packages that weigh Weight of the actual
// unit (ActualUnitID) together, and ActualQuantity is what is needed in the line's measuring
// unit: the actual unit when the line has one, else its own unit (a line without a package
// measures in what it is bought in: its Weight is its Quantity, its ActualUnitID its unit or
// -1 or 0).
class ShoppingListIngredients : public RecordCollection<ShoppingListIngredient>
{
    Q_OBJECT

public:
    explicit ShoppingListIngredients(QObject* parent = nullptr);
    ~ShoppingListIngredients() override;

    int Class() const override { return twShoppingListIngredients; }

    // Puts an ingredient on the list. The first line of the ingredient measured in a unit the
    // new amount converts to takes it in addition (its packages rounded up to whole ones);
    // otherwise a new line is appended under Key (or "I" and a number never used before,
    // handed back). A new line takes the ingredient's purchase definition unless Override.
    // With Replace the matched line is dropped and built afresh; with a Key (while events
    // are raised) the line under that key is replaced. The coupon is a coupon record or the
    // text of a code. Unless combining, a line learns the cheapest supplier and its aisle,
    // and the ingredient and the supplier learn the aisle. None after an error.
    TW3Lib::ShoppingListIngredient*
    Add(TW3Lib::Ingredient* Ingredient, double Cost, double Quantity, qint32 UnitID,
        QObject* Supplier = nullptr, QObject* Aisle = nullptr, const QVariant& Coupon = QVariant(),
        double ActualWeight = 0, qint32 ActualUnitID = 0, bool Override = false,
        bool Replace = false, QString* Key = nullptr);
    // 1-based position of the first line of the ingredient, 0 when none.
    Q_INVOKABLE int Exists(qint32 IngredientID) const;

    // Library-internal.
    // Deletes the list's rows and pantry links, then inserts every line in order.
    bool Save(qint32 ParentID) override;
    // 1-based position of the first line of the ingredient measured in the unit, 0 when none.
    int IndexOfActualUnit(qint32 IngredientID, qint32 UnitID) const;
    // 1-based position of the first line of the ingredient measured in a convertible unit.
    int IndexOfConvertible(qint32 IngredientID);
    int IngredientCount(qint32 IngredientID) const;
    bool RaiseEvents() const { return m_raiseEvents; }
    void setRaiseEvents(bool raise) { m_raiseEvents = raise; }
    bool IsCombining() const { return m_combining; }
    void setIsCombining(bool combining) { m_combining = combining; }
    // The cheapest supplier of each ingredient (0: none) as a fill read them for many at
    // once: a line without a supplier then asks nothing of an ingredient listed there. None
    // to ask again; the table stays the caller's.
    void setKnownCheapestSuppliers(const QHash<qint32, qint32>* cheapest) { m_cheapest = cheapest; }
    // Adds an amount in a unit to the line's need, converted into the line's measuring unit,
    // and buys whole packages for it; false when the units cannot be related.
    bool mergeNeed(TW3Lib::ShoppingListIngredient* line, double amount, qint32 unitId);
    // Whether a unit converts to others; unit records are read once until clearUnits.
    bool isConvertible(qint32 unitId);
    void clearUnits();
    // A listed line's ingredient changed: the lines are filed by ingredient again when next
    // asked for.
    void forgetLinesOfIngredients() { m_linesIndexed = false; }
    // The unit a line measures its need in: its actual unit, else its own unit.
    static qint32 measuringUnit(const TW3Lib::ShoppingListIngredient* line);
    // What one purchase unit of a line weighs in its measuring unit (1 without a weight).
    static double unitWeight(const TW3Lib::ShoppingListIngredient* line);

protected:
    QString loadStatement() const override;
    QString keyOfLoaded(TW3Lib::ChildRecord* item) const override;
    bool emptiedByLoad() const override { return true; }
    bool yieldsWhileLoading() const override { return true; }
    bool removesAtOnce() const override { return true; }

private:
    struct Request;
    TW3Lib::ShoppingListIngredient* add(Request& request);
    int matchingLine(const Request& request);
    bool mergeInto(TW3Lib::ShoppingListIngredient* line, const Request& request);
    TW3Lib::ShoppingListIngredient* newLine(Request& request);
    void teachPackage(Request& request);
    void learnSupplierAndAisle(Request& request);
    void writeNewLine(TW3Lib::ShoppingListIngredient* line, const Request& request);
    TW3Lib::ShoppingListIngredient* insert(std::unique_ptr<TW3Lib::ShoppingListIngredient> line,
                                           QString* key);
    void freePantry(qint32 listId);
    void pointPantryAtList(qint32 listId);
    // A unit record, read once per Add through the application's stored units.
    TW3Lib::Conversion* unit(qint32 id);
    bool factorBetween(qint32 from, qint32 to, double& factor);
    int indexOfRelated(qint32 ingredientId, qint32 unitId);
    // The 0-based positions of an ingredient's lines, in their order.
    const QList<int>& linesOf(qint32 ingredientId) const;
    bool linesIndexed() const { return m_linesIndexed && m_indexedRevision == revision(); }

    bool m_raiseEvents = true;
    bool m_combining = false;
    const QHash<qint32, qint32>* m_cheapest = nullptr;
    std::map<qint32, std::unique_ptr<TW3Lib::Conversion>> m_units;
    // The lines filed by ingredient beside the list, so that Add matches among the lines of
    // its ingredient instead of walking the list; built again once the rows moved
    // (m_indexedRevision) or a listed line's ingredient changed.
    mutable QHash<qint32, QList<int>> m_linesOfIngredient;
    mutable quint32 m_indexedRevision = 0;
    mutable bool m_linesIndexed = false;
};

} // namespace TW3Lib
