// The simple and scanned recipe panels' commands: save, delete, printing, the template and the
// further categories (new and save as are the kit's).
#include "RecipeSimple.h"

#include "TemplateChooser.h"

#include <FlatButton.h>
#include <Hyperlink.h>
#include <LibraryContext.h>
#include <LifeGuard.h>
#include <Parameters.h>
#include <Recipe.h>
#include <RecordMode.h>
#include <Swallowed.h>
#include <Variant.h>
#include <basPanels.h>
#include <twEnums.h>

#include <QComboBox>
#include <QLineEdit>

using Platform::MessageAnswer;
using Platform::MessageRequest;
using TW3Lib::Recipe;

namespace {

// Text number for the refusals that showSaveRefusal has no text of their own for.
constexpr qint32 kSimpleNotSaved = 7134;

} // namespace

// Only describes the steps; the base's saveEdits runs them and gives the result. Each step asks
// recipe() anew instead of keeping a pointer, so it works on the recipe bound at that moment.
qint32 RecipeSimple::SaveRecipe(bool stay)
{
    SaveSteps steps;
    steps.bound = [this] { return recipe() != nullptr; };
    steps.showAgain = [this] { m_fields.fill(*recipe()); };
    steps.store = [this] { return storeRecipe(*recipe()); };
    steps.refused = [this](qint32 status) { showSaveRefusal(status); };
    steps.saved = [this] {
        m_form.chrome.lnkTitle->setText(recipe()->Name());
        EnableCommands();
    };
    steps.notSaved = TW3Lib::twRecordNotInserted;
    return saveEdits(stay, steps);
}

// A name another recipe has is refused as the recipe editor refuses it: the cook could no
// longer tell the two apart.
qint32 RecipeSimple::storeRecipe(Recipe& bound)
{
    const QString name = m_form.txtName->text().trimmed();
    // The name is looked up only for a recipe without a stored id or with a changed name. Changing
    // "mojito" to "Mojito" compares equal and skips the lookup. An empty name skips it too and
    // goes on to Save.
    const bool renamed = bound.ID() <= 0 || name.compare(bound.Name(), Qt::CaseInsensitive) != 0;
    if (!name.isEmpty() && renamed && bound.otherRecipesNamed(name) != 0)
        return TW3Lib::twErrRecipeDuplicateName;
    // An exception from writing the fields or from Save becomes a status here, so the save steps
    // deal with refusals in one form only.
    try {
        m_fields.write(bound);
        return bound.Save();
    } catch (const std::exception&) {
        return TW3Lib::twRecordNotInserted;
    }
}

void RecipeSimple::showSaveRefusal(qint32 status)
{
    if (status == TW3Lib::twErrRecipeNoCategory)
        services().tell(7160, MessageRequest::Icon::Information);
    else if (status == TW3Lib::twErrRecipeNoName)
        services().tell(7159, MessageRequest::Icon::Information);
    else
        services().tell(kSimpleNotSaved, MessageRequest::Icon::Warning);
}

// Hands the text numbers and the in-use status to the base's deleteShown. A recipe in use gets two
// texts, joined by a blank line into one message.
void RecipeSimple::deleteRecipe()
{
    DeleteSteps steps;
    steps.shown = [this] { return record(); };
    steps.question = 7110;
    steps.inUseStatus = TW3Lib::twRecordInUse;
    steps.inUse = [this] {
        services().tellText(services().text(7108) + QStringLiteral("\r\n\r\n") +
                                services().text(7109),
                            MessageRequest::Icon::Information);
    };
    steps.failed = 7121;
    deleteShown(steps);
}

// A failed save prints nothing: the print would not show what the panel shows.
QObject* RecipeSimple::PrintTo(const QVariant&)
{
    // Stays null on each early return, so the caller gets a recipe only after the save returned 0.
    QObject* printed = nullptr;
    Platform::guardCommand("printing the recipe", "nothing is printed", [&] {
        // The question, the chooser and the save can each outlast the panel, so the guard is asked
        // after each of them before a member is touched again.
        const Platform::LifeGuard guard(this);
        if (m_form.txtTemplate->text().trimmed().isEmpty()) {
            if (services().ask(7289, Panels::PanelServices::Buttons::YesNo) != MessageAnswer::Yes ||
                !guard.alive())
                return;
            chooseTemplate();
            if (!guard.alive())
                return;
        }
        const Panels::basPanels::BusyPointer busy;
        // Read again because the chooser may have been cancelled, which leaves the box empty.
        const QString chosen = m_form.txtTemplate->text().trimmed();
        if (chosen.isEmpty()) {
            services().tell(7105, MessageRequest::Icon::Information);
            return;
        }
        // Saving with stay set keeps the panel open, as the bound recipe is still needed for the
        // template and the return value.
        if (SaveRecipe(true) != 0 || !guard.alive() || !recipe())
            return;
        recipe()->setTemplate(chosen);
        printed = recipe();
        emit Info(Panels::twPrinted);
    });
    return printed;
}

void RecipeSimple::chooseTemplate()
{
    Platform::guardCommand("choosing a recipe template", "the template stays as it was", [&] {
        const Panels::TemplateChooser chooser{services().text(7122),
                                              QStringLiteral("Templates (*.htm *.html)"),
                                              QStringLiteral("*.htm;*.html")};
        chooser.choose(this, m_form.txtTemplate, m_templateFolder);
    });
}

void RecipeSimple::selectCategories()
{
    Platform::guardCommand("selectCategories", "the categories stay as they were", [&] {
        const Platform::LifeGuard guard(this);
        QComboBox* main = m_form.cboCategory;
        Parameters* bag = OwnParameters();
        // The same bag carries the input to the dialog and the answer back, so it is emptied first
        // to keep values of an earlier use out. Without a chosen main category, 0 is passed.
        bag->Clear();
        bag->Add(QStringLiteral("Category"),
                 main->currentIndex() >= 0 ? main->currentData().toInt() : 0);
        bag->Add(QStringLiteral("Categories"), m_form.txtCategories->property("Tag").toString());
        bag->Add(QStringLiteral("Caller"), TW3Lib::twRecipe);
        if (!raiseForm(QStringLiteral("FormSelectCategory")) || !guard.alive())
            return;
        // The names go into the visible text and the matching categories into the Tag property.
        // Change both together: the next call passes the Tag, not the text, to the dialog.
        m_form.txtCategories->setText(Vb::CStr(bag->valueOr(QStringLiteral("Names"), QString())));
        m_form.txtCategories->setProperty(
            "Tag", Vb::CStr(bag->valueOr(QStringLiteral("Categories"), QString())));
    });
}
