#pragma once

#include "RecipeItemDialog.h"

class QComboBox;
namespace kvcmctl1 {
class DateBox;
}
namespace Panels {
class LeaveChecks;
}

// A day and a clock time, as the cooking planner asks for the moment its dish is to be ready.
// It reads and hands back "Date" and "Time" ("18:45") and stores nothing.
class frmDateRange : public RecipeItemDialog
{
    Q_OBJECT

public:
    explicit frmDateRange(QWidget* parent = nullptr);

    kvcmctl1::DateBox* dateBox() const { return m_dbxDate; }
    QComboBox* timeBox() const { return m_cboTime; }

protected:
    void readInputs() override;
    void focusFirstControl() override;
    bool readyToConfirm() override;
    void storeValues() override;

private:
    void enableOk();
    bool timeAccepted();
    QDate shownDate() const;
    void tellInvalidDate(const QString& typed);

    kvcmctl1::DateBox* m_dbxDate;
    QComboBox* m_cboTime;
    Panels::LeaveChecks* m_checks;
};
