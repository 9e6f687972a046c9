#pragma once

#include "DialogFrame.h"

class FindPanelsPage;
class TabControl;

namespace pnlMealPlans {

// The sections the meal plan find dialog offers, one ticked entry each; OK stores every
// entry's setting, Cancel stores nothing. The bag goes back as it came.
class frmOptionsMealPlans : public Panels::DialogFrame
{
    Q_OBJECT
    Q_PROPERTY(bool IsCacheable READ IsCacheable)

public:
    explicit frmOptionsMealPlans(QWidget* parent = nullptr);

    bool IsCacheable() const { return false; }
    TabControl* tabs() const { return m_tabs; }
    FindPanelsPage* panelsPage() const { return m_panels; }

protected:
    void readInputs() override;
    void storeValues() override;
    void activated() override;

private:
    TabControl* m_tabs;
    FindPanelsPage* m_panels;
};

} // namespace pnlMealPlans
