#pragma once

#include "DialogFrame.h"

#include <QPointer>

class QComboBox;
class QLabel;
class QLineEdit;
class TypeAheadCombo;

namespace Panels {
class LeaveChecks;
}

namespace TW3Lib {
class Ingredient;
}

namespace pnlMealPlans {

// The amount of one meal plan entry. Adding ("For" = "Ingredient", record mode 0) the user
// picks the ingredient by typing the start of its name; editing, the entry (a meal type, a
// course, a recipe, a wine or an ingredient) is shown and only its amount changes. OK hands
// back "Ingredient", "Serves", "Display", "Cost" and "Unit".
class frmServings : public Panels::DialogFrame
{
    Q_OBJECT

public:
    explicit frmServings(QWidget* parent = nullptr);
    ~frmServings() override;

    QLabel* titleLabel() const { return m_lblTitle; }
    QLabel* itemLabel() const { return m_lblItem; }
    TypeAheadCombo* itemBox() const { return m_cboItems; }
    QLineEdit* quantityBox() const { return m_txtServes; }
    QComboBox* unitList() const { return m_cboUnits; }
    QLineEdit* displayBox() const { return m_txtDisplay; }
    QLineEdit* costBox() const { return m_txtCost; }
    TW3Lib::Ingredient* chosenIngredient() const;

protected:
    void readInputs() override;
    bool readyToConfirm() override;
    void storeValues() override;
    void activated() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layOut(int height);
    void showKind(const QString& kind);
    void showEntry(const QString& name, const QVariant& ingredientId);
    void loadStoredValues();
    void attachFlatLook();
    void chooseIngredient(qint32 id);
    bool checkItem();
    bool checkCost();
    void fillUnits();
    void quantityChanged();
    void buildDisplayText();
    void updateOkButton();
    void costFocused(bool in);
    bool isIngredient() const;
    bool isItemBox(QObject* object) const;
    bool addingIngredient() const;
    bool ingredientConfirmed() const;

    QLabel* m_lblTitle;
    QLabel* m_lblItem;
    TypeAheadCombo* m_cboItems;
    QLabel* m_lblServes;
    QLineEdit* m_txtServes;
    QComboBox* m_cboUnits;
    QLabel* m_lblDisplay;
    QLineEdit* m_txtDisplay;
    QLabel* m_lblCost;
    QLineEdit* m_txtCost;
    Panels::LeaveChecks* m_checks;
    QString m_kind;
    QPointer<QObject> m_chosen;
    std::vector<std::unique_ptr<QObject>> m_flatLook;
};

} // namespace pnlMealPlans
