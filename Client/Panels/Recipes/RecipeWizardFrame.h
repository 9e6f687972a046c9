#pragma once

#include "WizardFrame.h"

// The step-by-step windows of the recipe library, in the framework's wizard frame.
class RecipeWizardFrame : public Panels::WizardFrame
{
    Q_OBJECT

public:
    explicit RecipeWizardFrame(int steps, QWidget* parent = nullptr);
};
