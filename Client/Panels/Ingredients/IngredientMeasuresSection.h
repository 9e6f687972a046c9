#pragma once

#include "IngredientGridSection.h"

class Parameters;
namespace Panels {
class ListCommands;
}
namespace TW3Lib {
class IngredientMeasure;
}

// The custom measures of the ingredient panel: the grid of the bound ingredient's measures
// with add and edit through the custom measure dialog, the one default, and removal.
class IngredientMeasuresSection : public IngredientGridSection
{
    Q_OBJECT

public:
    IngredientMeasuresSection(IngredientEditing& editing, const IngredientDetailsForm& form);
    bool eventFilter(QObject* watched, QEvent* event) override;

    void EditCustomMeasure(bool isNew);
    // Makes the measure of that grid row the only default; row 0 does nothing.
    void SetDefaultMeasure(int row);
    void enableCommands() override;
    // The "popCustomMeasure_" popup items.
    void declareCommands(Panels::ListCommands& commands);
    TW3Lib::IngredientMeasure* current() const;

protected:
    TW3Lib::RecordCollectionBase* collection() const override;
    void editSelected() override;
    bool confirmRemoval(const QList<int>& rows) override;

private:
    TW3Lib::IngredientMeasure* measureOfRow(int row) const;
    void addFromDialog(Parameters& bag);
    bool changeFromDialog(Parameters& bag);
    void showEdited(TW3Lib::IngredientMeasure* measure, bool added);
};
