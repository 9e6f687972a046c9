#pragma once

#include "WizardFrame.h"

#include <array>

class QLabel;
class QRadioButton;

namespace kvcmctl1 {
class DateBox;
class FlatButton;
} // namespace kvcmctl1

namespace pnlMealPlans {

// The meal plan export: one plan (from the meal plan editor, "Caller" "MealPlanDetails" with
// its "MealPlan") or the plans of a range of days (from the list, "From" and "To") written as
// calendar entries, tasks or both, as calendar files in the export folder. Nothing goes back
// in the bag; OK ends not cancelled whether the export worked or not.
class frmMealPlanExport : public Panels::WizardFrame
{
    Q_OBJECT

public:
    enum Step { TypeStep = 0, RangeStep, ProgressStep };
    enum Kind { CalendarEntries = 0, Tasks, Both };

    explicit frmMealPlanExport(QWidget* parent = nullptr);

    QRadioButton* kindOption(Kind kind) const { return m_optType.at(kind); }
    kvcmctl1::DateBox* fromBox() const { return m_dbxFrom; }
    kvcmctl1::DateBox* toBox() const { return m_dbxTo; }
    kvcmctl1::FlatButton* backButton() const { return m_cmdPrevious; }
    kvcmctl1::FlatButton* nextButton() const { return m_cmdNext; }
    kvcmctl1::FlatButton* okButton() const { return m_cmdOK; }
    QLabel* progressLabel() const { return m_lblProgress; }

protected:
    void readInputs() override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildTypeStep();
    void buildRangeStep();
    void showStep(Step step);
    void goNext();
    void goBack();
    void exportPlans();
    // Runs the exports chosen; the files written, or throws.
    QStringList runExports();
    bool oneMealPlan() const;
    QString caller() const;

    std::array<QRadioButton*, 3> m_optType{};
    kvcmctl1::DateBox* m_dbxFrom = nullptr;
    kvcmctl1::DateBox* m_dbxTo = nullptr;
    QLabel* m_lblProgress = nullptr;
    kvcmctl1::FlatButton* m_cmdHelp;
    kvcmctl1::FlatButton* m_cmdPrevious;
    kvcmctl1::FlatButton* m_cmdNext;
    kvcmctl1::FlatButton* m_cmdOK;
    kvcmctl1::FlatButton* m_cmdCancel;
    bool m_shown = false;
    bool m_exporting = false;
};

} // namespace pnlMealPlans
