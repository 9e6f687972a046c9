#pragma once

#include "SortedComboBox.h"
#include "Swallowed.h"
#include "basPanels.h"

#include <QApplication>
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

// The hourglass for as long as an operation runs, also when it ends by an error.
using BusyPointer = Panels::basPanels::BusyPointer;

// Runs a step whose failure the panel passes over.
template <typename Step> void ignoringErrors(Step&& step)
{
    Platform::guardCommand("a step of the recipe panel",
                           "the step is skipped; what it would have set stays as it was",
                           std::forward<Step>(step));
}

// Selects the entry whose item data is the value; none when no entry has it.
inline void selectByItemData(QComboBox* combo, int itemData)
{
    combo->setCurrentIndex(combo->findData(itemData));
}

// Adds an entry with a record's id as item data; a sorted box puts it in its place.
inline void addEntry(QComboBox* combo, const QString& text, qint32 id)
{
    if (auto* sorted = qobject_cast<SortedComboBox*>(combo))
        sorted->AddItem(text, id);
    else
        combo->addItem(text, id);
}

// The item data of the selected entry, or `fallback` without a selection.
inline int selectedData(const QComboBox* combo, int fallback = 0)
{
    return combo->currentIndex() >= 0 ? combo->currentData().toInt() : fallback;
}

} // namespace RecipeDetailsSteps
