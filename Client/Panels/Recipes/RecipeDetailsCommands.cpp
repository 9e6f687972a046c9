// The recipe details panel's contract members, its popup-menu commands and the enabling of
// its commands.
#include "RecipeDetails.h"
#include "RecipeTemplateField.h"

#include "IngredientLinesGrid.h"
#include "LibraryContext.h"
#include "Parameters.h"
#include "RecipeDetailsSteps.h"
#include "RecipeLineEditor.h"
#include "RecipePicture.h"

#include <Application.h>
#include <CommandBarButton.h>
#include <CommandBarButtons.h>
#include <ExplorerBar.h>
#include <ExplorerBarItem.h>
#include <ExplorerBarItems.h>
#include <ExplorerBars.h>
#include <FlatButton.h>
#include <Helper.h>
#include <LifeGuard.h>
#include <MessageSink.h>
#include <Recipe.h>
#include <RecipeItem.h>
#include <RecipeItems.h>
#include <Scheduler.h>
#include <Swallowed.h>
#include <twEnums.h>
#include <vbalCommandBar.h>
#include <vbalExplorerBarCtl.h>
#include <vbalGrid.h>

#include <QApplication>
#include <QDate>
#include <QHash>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <functional>

using RecipeDetailsSteps::ignoringErrors;
using TW3Lib::Recipe;

namespace {

constexpr qint32 kNoTemplateQuestion = 7289;
constexpr qint32 kNoTemplate = 7105;
constexpr qint32 kUnnamed = 7112;

// The keys whose commands edit the recipe's lines or look at them.
const QStringList& lineCommandKeys()
{
    // runCommand passes a key to the line editor only if it stands in this list, compared as a
    // whole. A new line command therefore needs its key here as well, or choosing it does nothing.
    static const QStringList keys{QStringLiteral("popRecipeDetailsTitle_Nutrition"),
                                  QStringLiteral("popRecipeDetailsTitle_Conversion"),
                                  QStringLiteral("popRecipeDetailsTitle_Switch"),
                                  QStringLiteral("popRecipeDetailsWork_AddMenu"),
                                  QStringLiteral("popRecipeDetailsWork_AddShopList"),
                                  QStringLiteral("popRecipeDetailsWork_AddMealPlan"),
                                  QStringLiteral("popRecipeDetailsWork_AddCookbook"),
                                  QStringLiteral("popRecipeDetailsAdd_Ingredient"),
                                  QStringLiteral("popRecipeDetailsInsert_Ingredient"),
                                  QStringLiteral("popRecipeDetailsAdd_Favorite"),
                                  QStringLiteral("popRecipeDetailsInsert_Favorite"),
                                  QStringLiteral("popRecipeDetailsAdd_Other"),
                                  QStringLiteral("popRecipeDetailsInsert_Other"),
                                  QStringLiteral("popRecipeDetailsAdd_Header"),
                                  QStringLiteral("popRecipeDetailsAdd_Text"),
                                  QStringLiteral("popRecipeDetailsInsert_Header"),
                                  QStringLiteral("popRecipeDetailsInsert_Text"),
                                  QStringLiteral("popRecipeDetailsItem_Details"),
                                  QStringLiteral("popRecipeDetailsItem_Edit"),
                                  QStringLiteral("popRecipeDetailsItem_SetMain"),
                                  QStringLiteral("popRecipeDetailsItem_Ingredients"),
                                  QStringLiteral("popRecipeDetailsItem_Remove"),
                                  QStringLiteral("popRecipeDetailsItemConvert_Text"),
                                  QStringLiteral("popRecipeDetailsItemConvert_Header"),
                                  QStringLiteral("popRecipeDetailsTechnique_Details"),
                                  QStringLiteral("popRecipeDetailsTechnique_Edit"),
                                  QStringLiteral("popRecipeDetailsTechnique_Add"),
                                  QStringLiteral("popRecipeDetailsTechnique_Insert"),
                                  QStringLiteral("popRecipeDetailsTechnique_Remove"),
                                  QStringLiteral("popRecipeDetailsResource_Edit"),
                                  QStringLiteral("popRecipeDetailsResource_Add"),
                                  QStringLiteral("popRecipeDetailsResource_Insert"),
                                  QStringLiteral("popRecipeDetailsResource_Remove"),
                                  QStringLiteral("popRecipeDetailsProcedureAdd_Text"),
                                  QStringLiteral("popRecipeDetailsProcedureAdd_Header"),
                                  QStringLiteral("popRecipeDetailsProcedureInsert_Text"),
                                  QStringLiteral("popRecipeDetailsProcedureInsert_Header"),
                                  QStringLiteral("popRecipeDetailsProcedure_Edit"),
                                  QStringLiteral("popRecipeDetailsProcedure_Remove"),
                                  QStringLiteral("popRecipeDetailsPicture_Library"),
                                  QStringLiteral("popRecipeDetailsMoreTasks_Scale"),
                                  QStringLiteral("popRecipeDetailsMoreTasks_CalcCost"),
                                  QStringLiteral("popRecipeDetailsMoreTasks_CalcProfit")};
    return keys;
}

Platform::MessageRequest::Icon iconFor(bool failure)
{
    return failure ? Platform::MessageRequest::Icon::Warning
                   : Platform::MessageRequest::Icon::Information;
}

} // namespace

// ---- Contract members ------------------------------------------------------------------------

bool RecipeDetails::IsExportable() const
{
    return recipe() && recipe()->ID() > 0;
}

bool RecipeDetails::IsPrintable() const
{
    // Without an application nothing is printable. IsExportable adds the test for a stored recipe,
    // so both conditions have to hold, and IsSendable follows the same answer.
    TW3Lib::Application* application = library().application();
    return application && application->HasWord() && IsExportable();
}

QObject* RecipeDetails::ActiveControl() const
{
    QObject* focused = PanelControl::ActiveControl();
    // m_lastFocused empties itself when its widget is destroyed, so a field that is gone is not
    // given the focus or returned.
    if (focused || !m_lastFocused)
        return focused;
    // The host's focus is on a menu or the help pane: back to the field last worked in.
    ignoringErrors([this] { m_lastFocused->setFocus(); });
    return m_lastFocused.data();
}

QObject* RecipeDetails::PrintTo(const QVariant&)
{
    try {
        // The question, the template choice and the save may each end with the panel destroyed, so
        // the guard is tested after every one of them before a member is touched again.
        const Platform::LifeGuard guard(this);
        if (m_form.txtTemplate->text().trimmed().isEmpty()) {
            // The answer is taken before the guard is asked, so that alive() reflects what
            // happened while the question was open. Any answer but yes ends the print with null.
            if (services().ask(kNoTemplateQuestion, Platform::MessageRequest::Buttons::YesNo) !=
                    Platform::MessageAnswer::Yes ||
                !guard.alive())
                return nullptr;
            chooseTemplate();
            if (!guard.alive())
                return nullptr;
        }
        // Declared after the question and the template choice, so its lifetime covers only what
        // follows, down to the end of the try block.
        const RecipeDetailsSteps::BusyPointer busy;
        QObject* printed = nullptr;
        // Read anew, because chooseTemplate may just have filled the field. If the user said yes
        // but the field still yields no template, a message is shown and the caller gets null.
        const QString chosen = RecipeTemplateField::chosen(m_form.txtTemplate);
        if (!chosen.isEmpty()) {
            // Called with stay, because otherwise a stored recipe would end the panel in the
            // middle of the print.
            saveRecipe(true); // the print goes on whatever the save's outcome
            if (guard.alive() && recipe()) {
                recipe()->setTemplate(chosen);
                printed = recipe();
                emit Info(2); // printed
            }
        } else {
            tell(kNoTemplate, false);
        }
        return printed;
    } catch (const std::exception&) {
        return nullptr;
    }
}

void RecipeDetails::EventRaise(const QString& FormName, ::Parameters* Parameters, bool* Cancel,
                               QVariant* RecordMode)
{
    // The pointers go through unchanged, so what a receiver writes to Cancel or RecordMode reaches
    // the caller.
    emit Form(FormName, Parameters, Cancel, RecordMode);
}

// ---- Popup-menu commands ---------------------------------------------------------------------

void RecipeDetails::ButtonClick(CommandBarButton* button)
{
    ignoringErrors([&] {
        // The sound comes before the button is looked at, so a null button still clicks but runs
        // nothing.
        if (TW3Lib::Application* application = library().application())
            application->PlaySound(TW3Lib::twSoundClickMenu);
        if (button)
            runCommand(button->Key());
    });
}

void RecipeDetails::runCommand(const QString& key)
{
    // The table is built on the first call and then shared by all panels of this class. That is
    // why its entries take the panel as an argument instead of capturing this; member functions
    // and lambdas fit the same function type.
    static const QHash<QString, std::function<void(RecipeDetails&)>> commands{
        {QStringLiteral("popRecipeDetailsTitle_GoTo"),
         [](RecipeDetails& panel) { emit panel.Task(QStringLiteral("TaskRecipesList"), nullptr); }},
        {QStringLiteral("popRecipeDetailsTitle_SaveAs"), &RecipeDetails::saveRecipeAs},
        {QStringLiteral("popRecipeDetailsTitle_Delete"), &RecipeDetails::deleteRecipe},
        {QStringLiteral("popRecipeDetailsTitleAdd_Standard"), &RecipeDetails::newRecipe},
        {QStringLiteral("popRecipeDetailsTitleAdd_Scan"),
         [](RecipeDetails& panel) {
             emit panel.Task(QStringLiteral("TaskRecipeScanChange"), nullptr);
         }},
        {QStringLiteral("popRecipeDetailsTitleAdd_Simple"),
         [](RecipeDetails& panel) {
             emit panel.Task(QStringLiteral("TaskRecipeSimpleChange"), nullptr);
         }},
        {QStringLiteral("popRecipeDetailsMoreTasksFlag_Flag"),
         [](RecipeDetails& panel) { panel.flagRecipe(0); }},
        {QStringLiteral("popRecipeDetailsMoreTasksFlag_Complete"),
         [](RecipeDetails& panel) { panel.flagRecipe(1); }},
        {QStringLiteral("popRecipeDetailsMoreTasksFlag_Reminder"),
         [](RecipeDetails& panel) { panel.flagRecipe(2); }},
        {QStringLiteral("popRecipeDetailsMoreTasksFlag_Clear"),
         [](RecipeDetails& panel) { panel.flagRecipe(3); }}};
    // Three places are tried in turn: this table, the picture helper and the line commands. The
    // line editor sees a key only when the picture helper returned false for it, which matters for
    // popRecipeDetailsPicture_Library, a key that is also in the line list. A key found nowhere is
    // ignored.
    if (const auto command = commands.constFind(key); command != commands.constEnd())
        command.value()(*this);
    else if (!m_picture->run(key) && lineCommandKeys().contains(key))
        lineCommand(key);
}

void RecipeDetails::lineCommand(const QString& key)
{
    m_lineEditor->run(key);
}

// ---- Flags -----------------------------------------------------------------------------------

void RecipeDetails::flagRecipe(int action)
{
    Platform::guardCommand(
        "flag the recipe", "the command stops where it failed; what was set stays", [&] {
            Recipe* bound = recipe();
            if (!bound)
                return;
            // Raising a form can end with the panel destroyed; the guard is tested after the
            // switch, before the panel's commands and change mark are touched.
            const Platform::LifeGuard guard(this);
            // The placeholder names the recipe in the status text only: stored as its name it
            // would pass the check for a missing name.
            const QString typed = m_form.txtName->text().trimmed();
            const QString name = typed.isEmpty() ? services().text(kUnnamed) : typed;
            bound->setName(typed);
            // Name and notes are copied from the fields for every action, before a form gets the
            // recipe, so the reminder form and the calendar meet what the user has typed and not
            // the values last stored.
            bound->setNotes(m_form.txtNotes->toPlainText().trimmed());
            Parameters* bag = OwnParameters();
            // Emptied first, so that no entry of an earlier command reaches the form, such as the
            // Recipe entry of emailRecipe. The bag is filled before the switch because raiseForm
            // is given only the form's name.
            bag->Clear();
            bag->Add(QStringLiteral("Parent"), QVariant::fromValue<QObject*>(bound));
            bag->Add(QStringLiteral("ParentCtl"), QVariant::fromValue<QObject*>(this));
            bag->Add(QStringLiteral("Caller"), QStringLiteral("Recipe"));
            // Fills the name into a status text. With a blank name field this is the text of
            // kUnnamed, while the recipe itself keeps an empty name.
            const auto named = [&](qint32 id) {
                return services().text(id).replace(QStringLiteral("%1"), name);
            };
            switch (action) {
            case 0:
                bound->setFlag(1);
                emit Stat(named(7111), -1);
                break;
            case 3:
                bound->setFlag(0);
                emit Stat(named(7113), -1);
                break;
            case 1:
                // May raise the calendar form, which then relies on the bag filled above.
                completeOccurrence(*bound);
                break;
            case 2:
                raiseForm(QStringLiteral("FormAddReminder"));
                break;
            default:
                break;
            }
            if (!guard.alive())
                return;
            // Comes after the switch, because the popup buttons for setting and clearing the flag
            // are enabled from the recipe's flag as it is now.
            enableCommands();
            markChanged();
        });
}

// One open occurrence is completed at once; with several the user picks it in the calendar.
void RecipeDetails::completeOccurrence(Recipe& recipe)
{
    TW3Lib::Scheduler* scheduler = recipe.Scheduler();
    // A recipe without a scheduler counts as having no open occurrence and gets the same message.
    const int open = scheduler ? scheduler->Count(false) : 0;
    if (open == 0) {
        tell(7285, false);
    } else if (open == 1) {
        // The date is fetched before the occurrence is completed, since it is needed both to name
        // the occurrence to the scheduler and to fill the success message.
        const QDate date = scheduler->FirstOccurrence(false).toDate();
        // Success is told as information with the date in the user's short format; a refusal by
        // the scheduler is told as a warning.
        if (scheduler->FlagCompleted(date))
            tell(7286, false, QLocale().toString(date, QLocale::ShortFormat));
        else
            tell(7287, true);
    } else {
        // Works with the parameters flagRecipe has just put into the bag, so this method must not
        // be called without them.
        raiseForm(QStringLiteral("FormViewCalendar"));
    }
}

// A recipe is mailed once it is stored.
void RecipeDetails::emailRecipe()
{
    Platform::guardCommand("emailRecipe", "the command ends where it failed", [&] {
        Recipe* bound = recipe();
        if (!bound)
            return;
        // An id of 0 or below means the recipe has not been stored yet; the user is told so and no
        // dialog opens.
        if (bound->ID() <= 0) {
            tell(7207, false);
            return;
        }
        Parameters* bag = OwnParameters();
        bag->Clear();
        // Parent is the panel here, whereas flagRecipe puts the recipe under Parent and the panel
        // under ParentCtl. A form has to be given the entries in the arrangement of its own
        // command.
        bag->Add(QStringLiteral("Parent"), QVariant::fromValue<QObject*>(this));
        bag->Add(QStringLiteral("Recipe"), QVariant::fromValue<QObject*>(bound));
        raiseForm(QStringLiteral("FormEmailRecipe"));
    });
}

// ---- Command enabling ------------------------------------------------------------------------

void RecipeDetails::enableCommands()
{
    try {
        Recipe* bound = recipe();
        // Tests the id as well as the pointer: a new recipe is bound but has no id above 0, so
        // there is nothing to delete yet.
        const bool saved = bound && bound->ID() > 0;
        m_form.expTasks->setRedraw(false);
        // The bar and the item are each tested, so a task pane without them leaves the other
        // commands working.
        if (ExplorerBar* common = m_form.expTasks->Bars()->Item(QStringLiteral("barCommon")))
            if (ExplorerBarItem* remove = common->Items()->Item(QStringLiteral("itmDelete")))
                remove->setEnabled(saved);
        m_form.expTasks->setRedraw(true);
        // The section buttons know each grid's current line.
        m_lineEditor->EnableCommands();
    } catch (const std::exception&) {
        // After a failure the popup buttons are not touched and keep their last state, because
        // they would be read from section buttons that may be only half updated.
        return;
    }
    // Has to follow the line editor's EnableCommands: the popup buttons copy the enabled state of
    // the section buttons, which that call sets.
    enablePopupButtons();
}

// The popup buttons follow the recipe and the current lines; a button the menu file lacks is
// passed over.
void RecipeDetails::enablePopupButtons()
{
    vbalCommandBar* menu = services().hostMenu();
    if (!menu)
        return;
    CommandBarButtons* buttons = menu->Buttons();
    const auto enable = [buttons](const char* key, bool on) {
        // Each button gets a wrapper of its own, so that trouble with one key does not keep the
        // buttons after it from being set.
        ignoringErrors([&] {
            if (CommandBarButton* button = buttons->Item(QLatin1String(key)))
                button->setEnabled(on);
        });
    };
    Recipe* bound = recipe();
    const bool saved = bound && bound->ID() > 0;
    const bool edit = m_form.items.edit->Enabled();
    TW3Lib::RecipeItem* line = m_lines->currentLine();
    // Kind 0 stands for no current line, so the comparisons with 1 and 2 below all fail without a
    // further test for null.
    const qint32 kind = line ? line->ItemType() : 0;
    // A line of another kind can still be edited or removed, but has no details and cannot be
    // converted. With the edit button off, no line counts as edible, whatever its kind.
    const bool edible = edit && (kind == 1 || kind == 2);
    enable("popRecipeDetailsTitle_Delete", saved);
    enable("popRecipeDetailsItem_Details", edible);
    ignoringErrors([&] {
        CommandBarButton* details = buttons->Item(QStringLiteral("popRecipeDetailsItem_Details"));
        // Kind 1 and kind 2 get different captions for the same button. When it is disabled the
        // caption is left as it was.
        if (details && edible)
            details->setCaption(services().text(kind == 1 ? 1012 : 5035));
    });
    // The order of the tests matters: kind is 1 only when there is a line, so line is not null
    // when it is asked. A line that is already the main ingredient leaves the button off.
    enable("popRecipeDetailsItem_SetMain", edit && kind == 1 && !line->IsMainIngredient());
    enable("popRecipeDetailsItem_Ingredients", edit && kind == 2);
    enable("popRecipeDetailsItem_Convert", edible);
    // From here on most popup buttons copy the section button of the same action, so the rules for
    // insert, edit and remove stay in one place, the line editor.
    enable("popRecipeDetailsItem_Insert", m_form.items.insert->Enabled());
    enable("popRecipeDetailsItem_Edit", edit);
    enable("popRecipeDetailsItem_Remove", m_form.items.remove->Enabled());
    enable("popRecipeDetailsResource_Insert", m_form.equipment.insert->Enabled());
    enable("popRecipeDetailsResource_Edit", m_form.equipment.edit->Enabled());
    enable("popRecipeDetailsResource_Remove", m_form.equipment.remove->Enabled());
    // Techniques have no button for details on the form, so this one follows the edit button, as
    // the popup's own edit command does.
    enable("popRecipeDetailsTechnique_Details", m_form.techniques.edit->Enabled());
    enable("popRecipeDetailsTechnique_Insert", m_form.techniques.insert->Enabled());
    enable("popRecipeDetailsTechnique_Edit", m_form.techniques.edit->Enabled());
    enable("popRecipeDetailsTechnique_Remove", m_form.techniques.remove->Enabled());
    enable("popRecipeDetailsProcedure_Insert", m_form.procedures.insert->Enabled());
    enable("popRecipeDetailsProcedure_Edit", m_form.procedures.edit->Enabled());
    enable("popRecipeDetailsProcedure_Remove", m_form.procedures.remove->Enabled());
    // The buttons below ask the recipe itself. With none bound they keep their last state.
    if (!bound)
        return;
    // Exactly one of the two flag buttons is on: a flag of 0 allows setting it, any other value,
    // such as the 1 flagRecipe stores, allows clearing it.
    enable("popRecipeDetailsMoreTasksFlag_Flag", bound->Flag() == 0);
    enable("popRecipeDetailsMoreTasksFlag_Clear", bound->Flag() != 0);
    enable("popRecipeDetailsMoreTasksFlag_Reminder", saved);
    ignoringErrors([&] {
        // An unsaved recipe is not asked for its scheduler at all; the null pointer then switches
        // the button off, as does a scheduler with no open occurrence.
        TW3Lib::Scheduler* scheduler = saved ? bound->Scheduler() : nullptr;
        enable("popRecipeDetailsMoreTasksFlag_Complete", scheduler && scheduler->Count(false) > 0);
    });
}

// ---- Messages and dialogs --------------------------------------------------------------------

// A refusal the user can correct is information; a failure is a warning. With text id 0 the
// argument is the whole message, otherwise it fills the text's "%1".
void RecipeDetails::tell(qint32 textId, bool failure, const QString& argument) const
{
    // For example, tell(7285, false) shows that text as it stands, while tell(0, true, message)
    // shows the message itself with the warning icon.
    QString message = textId ? services().text(textId) : argument;
    // Tests for a null string and not an empty one: the default argument is null and leaves the
    // text alone, while an empty string that is not null replaces the placeholder with nothing.
    if (textId && !argument.isNull())
        message.replace(QStringLiteral("%1"), argument);
    services().tellText(message, iconFor(failure));
}
