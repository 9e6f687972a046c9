#pragma once

#include "PanelServices.h"
#include "Swallowed.h"

#include <QString>
#include <QVariant>
#include <exception>

class QComboBox;
class UnitsForm;

namespace Panels {
class LibraryContext;
}

namespace basIngredients {

// The values every panel, dialog and Dialog object of the ingredient panel library shares.
Panels::LibraryContext& Library();

// The allergy choices: the 25 allergies (item data 1 to 25) and "none" (item data 0), placed
// by their text when the box sorts.
void FillAllergyCombo(QComboBox* combo);

// Texts and messages of the library, for its dialogs and helpers without a host.
Panels::PanelServices Services();

// Runs a step whose failure only skips it, leaving what it would have set as it was.
template <typename Step> void IgnoringErrors(Step&& step)
{
    Platform::guardLoadStep("fill a field of an ingredient dialog",
                            "a field that cannot be read keeps what it showed",
                            std::forward<Step>(step));
}

// Readies a quantity and unit entry of the library's dialogs for input, in that measure
// system; it stays loading until the dialog has filled it.
void PrepareUnitEntry(UnitsForm* units, qint32 measureSystem);

// The ingredient type a new ingredient starts with, as the import gives one: a drink in the
// drinks-only edition, else one for drinks and meals alike.
qint32 NewIngredientType(qint32 edition);

} // namespace basIngredients
