#pragma once

#include "DialogFrame.h"

class QLabel;
class QLineEdit;
class QRadioButton;

// Turns a recipe's cost into a selling price, by a markup in percent or by the price itself.
// Reads "Cost"; OK leaves only "Profit" (the price) in the bag, Cancel leaves the bag alone.
class frmRecipeProfit : public Panels::DialogFrame
{
    Q_OBJECT
    Q_PROPERTY(bool IsCacheable READ IsCacheable)

public:
    explicit frmRecipeProfit(QWidget* parent = nullptr);

    bool IsCacheable() const { return false; }

    QRadioButton* markupOption() const { return m_markupOption; }
    QRadioButton* amountOption() const { return m_amountOption; }
    QLineEdit* markupBox() const { return m_markup; }
    QLineEdit* amountBox() const { return m_amount; }
    double cost() const { return m_cost; }

protected:
    void readInputs() override;
    void storeValues() override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layOut();
    void chooseOption(bool markup);
    void updateOkButton();
    void amountFocused();
    void amountLeft();

    QLabel* m_title;
    QRadioButton* m_markupOption;
    QRadioButton* m_amountOption;
    QLabel* m_markupLabel;
    QLineEdit* m_markup;
    QLabel* m_amountLabel;
    QLineEdit* m_amount;
    double m_cost = 0.0;
};
