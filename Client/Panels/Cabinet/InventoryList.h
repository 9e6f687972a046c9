#pragma once

#include "PantryList.h"

#include <memory>

namespace pnlCabinet {
class InventoryEntryStrip;
}
namespace TW3Lib {
class Ingredient;
}

// The inventory levels: one row per ingredient with a minimum or a reorder level, with its
// aisle and both levels. Levels are kept on the ingredient; New, Edit and Delete set and clear
// them through the inventory dialog, or, with "Show the entry form" ticked, in the entry strip
// under the list; the task pane narrows the rows to an aisle or to the drinks or meal
// ingredients.
class InventoryList : public PantryList
{
    Q_OBJECT

public:
    explicit InventoryList(QWidget* parent = nullptr);
    ~InventoryList() override;

    // The list's search, which prints its rows.
    Q_INVOKABLE void PrintTo(QObject** printObject);

    void ShowAisle(const QString& name) { ShowPlace(name); }

    void GoTo() override;
    void NewLevels();
    void EditLevels();
    void DeleteLevels();
    void RemoveAllLevels();

    pnlCabinet::InventoryEntryStrip* entryStrip() const;

protected:
    void newEntry() override { NewLevels(); }
    void editEntry() override { EditLevels(); }
    void deleteEntry() override { DeleteLevels(); }
    // Levels typed in the strip: a new entry gives them to the ingredient chosen (over levels
    // it has), a change to the ingredient it started with.
    void stripAnswered() override;
    // The selected row as the strip's display shows it.
    void showSelectedInStrip() override;
    std::vector<std::pair<const char*, bool>> menuStates(bool selected) const override;

private:
    void declareCommands();
    std::unique_ptr<TW3Lib::Ingredient> selectedIngredient() const;
    // Writes the dialog's levels into the ingredient and saves it; the list reads its rows
    // again. False (told) when the save failed.
    bool storeLevels(TW3Lib::Ingredient& ingredient);
    void reread();

    // The ingredient whose levels the strip changes; none while it adds.
    std::unique_ptr<TW3Lib::Ingredient> m_stripIngredient;
};
