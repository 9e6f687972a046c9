#pragma once

#include <QComboBox>
#include <QString>
#include <exception>

// Small step helpers of the recipe details panel's source files.
namespace RecipeDetailsSteps {

// The library name the panel gives with its help and status events.
inline QString panelLibrary()
{
    return QStringLiteral("pnlRecipes");
}

// Runs a step whose failure the panel passes over.
template <typename Step> void ignoringErrors(Step&& step)
{
    try {
        step();
    } catch (const std::exception&) {
    }
}

// Selects the entry whose item data is the value; none when no entry has it.
inline void selectByItemData(QComboBox* combo, int itemData)
{
    combo->setCurrentIndex(combo->findData(itemData));
}

// The item data of the selected entry, or `fallback` without a selection.
inline int selectedData(const QComboBox* combo, int fallback = 0)
{
    return combo->currentIndex() >= 0 ? combo->currentData().toInt() : fallback;
}

} // namespace RecipeDetailsSteps
