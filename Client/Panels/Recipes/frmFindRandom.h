#pragma once

#include "RecipeItemDialog.h"

class QLabel;
class QLineEdit;

// How many recipes the recipe list shows at random: the number is kept in the options, and
// OK leaves the drawn recipe ids ("IDs", joined by ", ") in the bag.
class frmFindRandom : public RecipeItemDialog
{
    Q_OBJECT

public:
    static constexpr int kMaximum = 1000;

    explicit frmFindRandom(QWidget* parent = nullptr);

    QLineEdit* countBox() const { return m_count; }
    // True for a number from 1 to kMaximum (its leading number counts).
    static bool isCount(const QString& typed);

protected:
    void readInputs() override;
    void storeValues() override;
    void focusFirstControl() override;

private:
    void updateOkButton();

    QLineEdit* m_count;
};
