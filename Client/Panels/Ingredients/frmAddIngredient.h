#pragma once

#include "DialogFrame.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class SortedComboBox;

// The recipe library has a window of the same name, and both libraries load into one process
// with their symbols shared: the namespace keeps the two apart.
namespace pnlIngredients {

// Enters the main facts of an ingredient: its name, type, alcohol and favourite marks, aisle,
// storage location and category. It saves nothing: OK hands the values back in the bag and
// the caller creates or changes the ingredient.
class frmAddIngredient : public Panels::DialogFrame
{
    Q_OBJECT

public:
    // The three lists of records, each with its remove button.
    enum Place { Aisle, Location, Category };

    explicit frmAddIngredient(QWidget* parent = nullptr);

    QLabel* titleLabel() const { return m_lblTitle; }
    QLineEdit* nameBox() const { return m_txtName; }
    QComboBox* typeList() const { return m_cboType; }
    QCheckBox* alcoholBox() const { return m_chkAlcohol; }
    QCheckBox* favoriteBox() const { return m_chkFavorite; }
    QComboBox* placeList(Place place) const;
    kvcmctl1::FlatButton* removeButton(Place place) const { return m_removeButtons.at(place); }

protected:
    void readInputs() override;
    bool readyToConfirm() override;
    void storeValues() override;
    void activated() override;

private:
    void layOut();
    void placeChoices();
    void connectControls();
    void fillLists();
    void fillTypes();
    void showMode();
    void showEditValues(const ::Parameters& bag);
    void showName(const ::Parameters* bag);
    void selectType(qint32 type);
    void nameChanged();

    QLabel* m_lblTitle;
    QLineEdit* m_txtName;
    QComboBox* m_cboType;
    QCheckBox* m_chkAlcohol;
    QCheckBox* m_chkFavorite;
    std::array<SortedComboBox*, 3> m_placeLists{};
    std::array<kvcmctl1::FlatButton*, 3> m_removeButtons{};
};

} // namespace pnlIngredients
