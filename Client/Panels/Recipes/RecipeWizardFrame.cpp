/*
 * Gives the wizard frame the recipe library's shared context and default size.
 */
#include "RecipeWizardFrame.h"

#include "basRecipes.h"

RecipeWizardFrame::RecipeWizardFrame(int steps, QWidget* parent)
    : Panels::WizardFrame(basRecipes::Library(), steps, kDefaultSize, parent)
{
}
