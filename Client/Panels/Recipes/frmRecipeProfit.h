#pragma once

#include "DialogWindow.h"

class QLabel;
class QLineEdit;
class QRadioButton;

namespace kvcmctl1 {
class FlatButton;
}

// Turns a recipe's cost into a selling price, by a markup in percent or by the price itself.
// Reads "Cost"; OK leaves only "Profit" (the price) in the bag, Cancel leaves the bag alone.
class frmRecipeProfit : public Panels::DialogWindow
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
    kvcmctl1::FlatButton* okButton() const { return m_ok; }
    kvcmctl1::FlatButton* cancelButton() const { return m_cancel; }
    double cost() const { return m_cost; }

    void confirm();
    void cancel();

protected:
    void readInputs() override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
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
    kvcmctl1::FlatButton* m_help;
    kvcmctl1::FlatButton* m_ok;
    kvcmctl1::FlatButton* m_cancel;
    double m_cost = 0.0;
};
