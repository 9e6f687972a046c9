#pragma once

#include <QObject>

class IngredientEditing;
class IngredientDetailsForm;
class QComboBox;
namespace Panels {
class PanelControl;
class LeaveChecks;
} // namespace Panels
namespace kvcmctl1 {
class FlatButton;
}

// The aisle, storage location and category fields of the ingredient panel: the lists complete
// what is typed, a name the list lacks becomes a new record through the add dialog of its kind
// as the focus leaves, and changing the aisle or location of an ingredient in use tells the
// advisors. Nothing here saves the ingredient; the records made on the spot are saved at once.
class IngredientLookupFields : public QObject
{
    Q_OBJECT

public:
    IngredientLookupFields(IngredientEditing& editing, const IngredientDetailsForm& form);

    // The checks run as the focus leaves a list: false keeps the focus in it.
    bool validateAisle();
    bool validateLocation();
    bool validateCategory();
    void removeAisle();
    void removeLocation();
    void selectCategories();

private:
    void connectList(QComboBox* list, kvcmctl1::FlatButton* remove);
    // The entry the typed text names: by name in any letter case, then a number by id.
    static int typedEntry(QComboBox* list, const QString& typed);
    static bool chooseTyped(QComboBox* list, const QString& typed);
    bool resolveTyped(QComboBox* list, int kind, const char* form, const char* bagName,
                      qint32 failureText);
    bool addCategory(const QString& typed);
    bool saveAndShow(QComboBox* list, QObject* record, qint32 failureText);
    void adviseAisle(const QString& action, qint32 chosenId);
    void adviseLocation(const QString& action, qint32 chosenId);

    IngredientEditing& m_editing;
    Panels::PanelControl& m_panel;
    const IngredientDetailsForm& m_form;
    Panels::LeaveChecks* m_checks;
};
