// The recipe details panel's handlers: the bound recipe's events, the general fields, the task
// pane, the title link and the template and web-site buttons. The lookup boxes are
// RecipeLookupBoxes', the picture RecipePicture's.
#include "RecipeDetails.h"
#include "RecipeTemplateField.h"

#include "CopyOnlyTextDrag.h"
#include "IngredientLinesGrid.h"
#include "LibraryContext.h"
#include "LocaleAmounts.h"
#include "Parameters.h"
#include "RecipeDetailsSettings.h"
#include "RecipeDetailsSteps.h"
#include "RecipeLookupBoxes.h"
#include "ShellOpen.h"
#include "TemplateChooser.h"
#include "basMenu.h"
#include "basPanels.h"

#include <Application.h>
#include <CommandBarButton.h>
#include <CommandBarButtons.h>
#include <ExplorerBar.h>
#include <ExplorerBarItem.h>
#include <ExplorerBars.h>
#include <FlatButton.h>
#include <Hyperlink.h>
#include <LifeGuard.h>
#include <Recipe.h>
#include <ScrollBox.h>
#include <Swallowed.h>
#include <Variant.h>
#include <VbControls.h>
#include <twEnums.h>
#include <vbalCommandBar.h>
#include <vbalExplorerBarCtl.h>
#include <vbalGrid.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>
#include <QUrl>
#include <functional>

using RecipeDetailsSteps::ignoringErrors;
using RecipeDetailsSteps::panelLibrary;
using TW3Lib::Recipe;

namespace {

// Text numbers: calculateStarted looks up the first for the status line, and calculateEnded hands
// the second to tell.
constexpr qint32 kCalculatingStatus = 7267;
constexpr qint32 kCalculationFailed = 9236;

} // namespace

// ---- Wiring ----------------------------------------------------------------------------------

void RecipeDetails::connectHandlers()
{
    // Input controls are picked by type, so a line edit, text box, combo or check box added to the
    // panel is tracked here without further wiring.
    for (QObject* control : VbControls::controls(this)) {
        if (qobject_cast<QLineEdit*>(control) || qobject_cast<QPlainTextEdit*>(control) ||
            qobject_cast<QComboBox*>(control) || qobject_cast<QCheckBox*>(control)) {
            // An editable combo is followed once, as the box itself. fieldFocusEvent needs the box
            // as the watched object to find it among the lookups.
            if (control->parent() && qobject_cast<QComboBox*>(control->parent()))
                continue; // a combo's own edit field
            Panels::basPanels::TrackDataChanged(control);
            control->installEventFilter(this);
        }
    }
    // Each lookup combo is paired with the button that clears it. The event filters above are in
    // place before this object exists, which is why fieldFocusEvent tests m_lookups for null.
    m_lookups = std::make_unique<RecipeLookupBoxes>(
        *this,
        QList<RecipeLookupBoxes::Box>{{m_form.cboCategory, m_form.cmdRemoveCategory},
                                      {m_form.cboGlass, m_form.cmdRemoveGlass},
                                      {m_form.cboCuisine, m_form.cmdRemoveCuisine},
                                      {m_form.cboMealType, m_form.cmdRemoveMealType},
                                      {m_form.cboCourse, m_form.cmdRemoveCourse},
                                      {m_form.cboWine, m_form.cmdRemoveWine}},
        m_form.imgGlass);
    // Their texts name records: a drop elsewhere takes a copy and leaves the choice as it is.
    for (QLineEdit* field : {m_form.cboCategory->lineEdit(), m_form.cboGlass->lineEdit(),
                             static_cast<QLineEdit*>(m_form.txtCategories)})
        CopyOnlyTextDrag::install(field);
    // The glass picture is a label, so the loop above passes it by. Without its own filter a click
    // on it would not reach fieldFocusEvent.
    m_form.imgGlass->installEventFilter(this);
    connect(m_form.txtCategories, &QLineEdit::textChanged, this, [this](const QString& names) {
        m_form.cmdRemoveCategories->setEnabledProperty(!names.trimmed().isEmpty());
    });
    // textChanged fires only on a change, so the starting state has to be set by hand.
    m_form.cmdRemoveCategories->setEnabledProperty(false);
    connect(m_form.cmdSelectCategories, &kvcmctl1::FlatButton::Click, this,
            &RecipeDetails::selectCategories);
    connect(m_form.cmdRemoveCategories, &kvcmctl1::FlatButton::Click, this, [this] {
        m_form.txtCategories->clear();
        // The tag holds the value that selectCategories passes to the dialog as "Categories".
        // Clearing the text alone would bring the removed categories back the next time it opens.
        m_form.txtCategories->setProperty("Tag", QString());
        m_form.cmdRemoveCategories->setEnabledProperty(false);
    });
    connect(m_form.chkFavorite, &QCheckBox::toggled, this, &RecipeDetails::favouriteClicked);
    // The button follows the text at each change, whether typed or set by code.
    connect(m_form.txtWebsite, &QLineEdit::textChanged, this, [this](const QString& address) {
        m_form.cmdSite->setEnabledProperty(Panels::basPanels::IsURL(address));
    });
    connect(m_form.cmdSite, &kvcmctl1::FlatButton::Click, this, &RecipeDetails::openWebSite);
    connect(m_form.cmdTemplate, &kvcmctl1::FlatButton::Click, this, &RecipeDetails::chooseTemplate);
    connect(m_form.expTasks, &vbalExplorerBarCtl::ItemClick, this, &RecipeDetails::taskClicked);
    connect(m_form.lnkTitle, &kvcmctl1::Hyperlink::Click, this, &RecipeDetails::showTitleMenu);
    connect(m_form.cmdOK, &kvcmctl1::FlatButton::Click, this, [this] { saveRecipe(false); });
}

// ---- Events of the bound recipe --------------------------------------------------------------

void RecipeDetails::retrieveStarted(qint32 kind)
{
    ignoringErrors([&] {
        if (kind == TW3Lib::twRecipe)
            m_form.lblPicture->hide();
        else if (kind == TW3Lib::twRecipeItems)
            m_lines->BeginRetrieve();
    });
    // Redraw goes off for every kind, not just the ingredient lines, and sits outside the block
    // above. retrieveEnded must follow to switch it on again.
    m_lines->setRowRedraw(false);
}

// Counterpart of retrieveStarted. The picture label comes back only if the picture box shows no
// picture, and the line grid's redraw is restored last, after the lines and the view are settled.
void RecipeDetails::retrieveEnded(qint32 kind)
{
    ignoringErrors([&] {
        if (kind == TW3Lib::twRecipe)
            m_form.lblPicture->setVisible(!m_form.sbxPicture->showsPicture());
        else if (kind == TW3Lib::twRecipeItems) {
            m_lines->EndRetrieve();
            showPaneView();
        }
    });
    m_lines->setRowRedraw(true);
}

// New points from a calculation are shown, after asking while the user wants to be asked.
void RecipeDetails::propertyChanged(const QString& name)
{
    Platform::guardCommand("propertyChanged", "the command ends where it failed", [&] {
        if (name != QLatin1String("FlexPoints"))
            return;
        // The panel may be gone when raiseForm returns, so the guard is asked before any member is
        // touched again.
        const Platform::LifeGuard guard(this);
        if (m_settings.pointsWarning()) {
            Parameters* bag = OwnParameters();
            // Entries left in the bag by an earlier dialog must not mix with this one's.
            bag->Clear();
            bag->Add(QStringLiteral("Caption"), services().text(7268));
            bag->Add(QStringLiteral("Title"), services().text(7269));
            bag->Add(QStringLiteral("Return"), services().text(7270));
            bag->Add(QStringLiteral("Value"), 1);
            bag->Add(QStringLiteral("Icon"), 32514);
            const bool confirmed = raiseForm(QStringLiteral("FormMsgBoxCheck"));
            if (!guard.alive())
                return;
            // A returned 0 keeps the question for next time, and any other number turns it off.
            // The bag starts at 1, so a confirmed dialog that leaves Value alone ends the asking,
            // while a missing value reads as 0 and keeps it. A refusal leaves the setting as it
            // was.
            if (confirmed)
                m_settings.setPointsWarning(Vb::CLng(bag->valueOr(QStringLiteral("Value"), 0)) ==
                                            0);
            // The answer is stored for later calls too. The question can be turned off here only
            // together with a yes, so calls that then skip it find true and show the points
            // directly, unless the setting is changed elsewhere.
            m_settings.setPointsUpdated(confirmed);
        }
        // Written in the user's number format with two decimals: 3.5 becomes "3.50" where the
        // decimal sign is a point.
        if (m_settings.pointsUpdated() && recipe())
            m_form.txtPoints->setText(QLocale().toString(recipe()->FlexPoints(), 'f', 2));
    });
}

void RecipeDetails::calculateStarted(qint32 kind)
{
    if (kind == TW3Lib::twCalculationNutrients)
        emit Stat(services().text(kCalculatingStatus), -1);
    // Qt keeps override cursors on a stack, so each call here needs exactly one restore. Both this
    // and the restore in calculateEnded run for every kind, which keeps them in balance.
    QApplication::setOverrideCursor(Qt::BusyCursor);
}

void RecipeDetails::calculateEnded(qint32 kind, qint32 status)
{
    // Done before the guarded part, so that a failure there cannot leave the busy cursor on.
    QApplication::restoreOverrideCursor();
    Platform::guardCommand("calculateEnded", "the command ends where it failed", [&] {
        emit Stat(QString(), -1);
        if (kind != TW3Lib::twCalculationNutrients)
            return;
        // A failed calculation is reported and returns before markChanged, so it does not mark the
        // recipe as changed.
        if (status != TW3Lib::twRecordSuccess) {
            tell(kCalculationFailed, true);
            return;
        }
        // Opening the nutrient list after a calculation is the line editor's (ShowNutrients).
        markChanged();
    });
}

// ---- General fields --------------------------------------------------------------------------

void RecipeDetails::selectCategories()
{
    Platform::guardCommand("selectCategories", "the command ends where it failed", [&] {
        const Platform::LifeGuard guard(this);
        Parameters* bag = OwnParameters();
        bag->Clear();
        // The dialog receives the main category from the combo and the further ones from the
        // field's tag. It answers through the same bag, with "Names" for display and "Categories"
        // for the tag.
        bag->Add(QStringLiteral("Category"), RecipeDetailsSteps::selectedData(m_form.cboCategory));
        bag->Add(QStringLiteral("Categories"), m_form.txtCategories->property("Tag").toString());
        bag->Add(QStringLiteral("Caller"), TW3Lib::twRecipe);
        // The order matters: the guard is asked after the dialog has closed. A cancelled dialog
        // leaves both text and tag untouched.
        if (!raiseForm(QStringLiteral("FormSelectCategory")) || !guard.alive())
            return;
        // Text and tag describe the same choice and must be set together. Setting the text also
        // updates the remove button through the textChanged connection.
        m_form.txtCategories->setText(Vb::CStr(bag->valueOr(QStringLiteral("Names"), QString())));
        m_form.txtCategories->setProperty(
            "Tag", Vb::CStr(bag->valueOr(QStringLiteral("Categories"), QString())));
        markChanged();
    });
}

// Connected to toggled, so it also runs when code changes the check box, not just on a click.
void RecipeDetails::favouriteClicked()
{
    ignoringErrors([this] {
        const QString typed = m_form.txtName->text().trimmed();
        // A blank name is replaced by text 7112, so the message still has something to put in
        // place of %1.
        const QString name = typed.isEmpty() ? services().text(7112) : typed;
        emit Stat(services()
                      .text(m_form.chkFavorite->isChecked() ? 7114 : 7115)
                      .replace(QStringLiteral("%1"), name),
                  -1);
    });
}

// Focus rules of the fields: the field is remembered and its text selected; price and cost
// are edited as plain numbers and shown as money otherwise; servings must read as a number.
bool RecipeDetails::fieldFocusEvent(QObject* watched, QEvent* event)
{
    // Each path returns false: the filter only observes, and the control still gets the event.
    auto* field = qobject_cast<QWidget*>(watched);
    if (!field)
        return false;
    if (field == m_form.imgGlass) {
        // The glass picture takes no focus; a click still marks it as the field in use.
        if (event->type() == QEvent::MouseButtonPress)
            m_lastFocused = field;
        return false;
    }
    // An editable box's edit field passes its focus and keys to the box.
    auto* box = qobject_cast<QComboBox*>(watched);
    // Stays null for combos, check boxes and multi-line fields. fieldEntered then just remembers
    // the field, and fieldLeft does nothing.
    auto* edit = box ? nullptr : qobject_cast<QLineEdit*>(watched);
    const bool lookup = box && m_lookups && m_lookups->isLookup(box);
    switch (event->type()) {
    case QEvent::KeyPress:
        if (lookup)
            m_lookups->keyPressed(*static_cast<QKeyEvent*>(event));
        break;
    case QEvent::FocusIn:
        fieldEntered(field, edit);
        break;
    case QEvent::FocusOut:
        fieldLeft(edit);
        if (lookup)
            m_lookups->left(box);
        break;
    default:
        break;
    }
    return false;
}

void RecipeDetails::fieldEntered(QWidget* field, QLineEdit* edit)
{
    // Comes before the null test so that controls other than line edits are remembered too.
    m_lastFocused = field;
    if (!edit)
        return;
    double amount = 0;
    // Undoes the money format that fieldLeft applies. Text that does not read as a number stays as
    // it is, so what was typed is not lost.
    if ((edit == m_form.txtPrice || edit == m_form.txtCost) &&
        LocaleAmounts::readNumber(edit->text(), amount))
        edit->setText(LocaleAmounts::plain(amount));
    // Selecting is put off until the event loop runs again, because the mouse press that brought
    // the focus would otherwise clear the selection. With the edit as context, the call is dropped
    // if the field is destroyed first.
    if (edit != m_form.txtWebsite && !edit->isReadOnly())
        QTimer::singleShot(0, edit, &QLineEdit::selectAll);
}

void RecipeDetails::fieldLeft(QLineEdit* edit)
{
    if (!edit)
        return;
    double amount = 0;
    if ((edit == m_form.txtPrice || edit == m_form.txtCost) &&
        LocaleAmounts::readNumber(edit->text(), amount))
        edit->setText(LocaleAmounts::currency(amount));
    // Blank servings are accepted. Other text that is not a number is kept, and the focus goes
    // back to the field after a beep; setFocus waits for the event loop because the focus is still
    // moving while this runs.
    if (edit == m_form.txtServes && !edit->text().trimmed().isEmpty() &&
        !LocaleAmounts::isNumeric(edit->text())) {
        QApplication::beep();
        QTimer::singleShot(0, edit, [edit] { edit->setFocus(); });
    }
}

// ---- Task pane, title and picture menus ------------------------------------------------------

void RecipeDetails::taskClicked(ExplorerBarItem* item)
{
    using Run = std::function<void(RecipeDetails&, ExplorerBarItem&)>;
    const auto section = [](RecipeDetails& panel, ExplorerBarItem& clicked) {
        panel.showSection(&clicked);
    };
    const auto lines = [](RecipeDetails& panel, ExplorerBarItem& clicked) {
        panel.lineCommand(clicked.Key());
    };
    // The returned function keeps just the pointer, so name has to outlive the static table below.
    // The string literals passed there do.
    const auto menu = [](const char* name) {
        return [name](RecipeDetails& panel, ExplorerBarItem& clicked) {
            panel.showTaskMenu(clicked, QLatin1String(name));
        };
    };
    // Built once, at the first click, and shared by all panels. The entries therefore take the
    // panel as an argument; one that captured this would keep acting on the first panel.
    static const QHash<QString, Run> items{
        {QStringLiteral("itmDetails"), section},
        {QStringLiteral("itmMeal"), section},
        {QStringLiteral("itmIngredients"), section},
        {QStringLiteral("itmProcedures"), section},
        {QStringLiteral("itmTechniques"), section},
        {QStringLiteral("itmDelete"), [](RecipeDetails& panel, auto&) { panel.deleteRecipe(); }},
        {QStringLiteral("itmCook"), [](RecipeDetails& panel, auto&) { panel.cookRecipe(); }},
        {QStringLiteral("itmRecipes"),
         [](RecipeDetails& panel, auto&) {
             emit panel.Task(QStringLiteral("TaskRecipesList"), nullptr);
         }},
        {QStringLiteral("itmEmail"), [](RecipeDetails& panel, auto&) { panel.emailRecipe(); }},
        {QStringLiteral("itmNutrients"), lines},
        {QStringLiteral("itmGallery"), lines},
        {QStringLiteral("itmProperties"), lines},
        {QStringLiteral("itmLinks"), lines},
        {QStringLiteral("itmWork"), menu("popRecipeDetailsWork")},
        {QStringLiteral("itmMore"), menu("popRecipeDetailsMoreTasks")}};
    Platform::guardCommand("taskClicked", "the command ends where it failed", [&] {
        if (TW3Lib::Application* application = library().application())
            application->PlaySound(TW3Lib::twSoundClickTask);
        // A null item and an unknown key both end at constEnd and do nothing beyond the sound. A
        // match also proves that item is not null, so it can be dereferenced below.
        const auto found = item ? items.constFind(item->Key()) : items.constEnd();
        if (found != items.constEnd())
            found.value()(*this, *item);
    });
}

// Beside the item, at the task pane's right edge.
void RecipeDetails::showTaskMenu(ExplorerBarItem& item, const QString& name)
{
    vbalCommandBar* menu = services().hostMenu();
    ExplorerBar* other = m_form.expTasks->Bars()->Item(QStringLiteral("barOther"));
    if (!menu || !other)
        return;
    // The item's top counts from its bar and the bar's from the task pane, so the offsets add up:
    // pane at 40, bar at 200 and item at 60 give 40 + 200 + 60 + 18 = 318. Items that open a menu
    // must therefore sit in barOther.
    const int y = m_form.expTasks->y() + other->Top() + item.Top() + 18;
    Panels::basMenu::ShowPopupAt(this, menu, m_form.expTasks->width(), y, name);
}

void RecipeDetails::showTitleMenu()
{
    ignoringErrors([this] {
        vbalCommandBar* menu = services().hostMenu();
        if (!menu)
            return;
        // Set at each opening, since the bound recipe can change in between. Without a recipe, or
        // with an ID of 0 or less, the entry is disabled.
        if (CommandBarButton* remove =
                menu->Buttons()->Item(QStringLiteral("popRecipeDetailsTitle_Delete")))
            remove->setEnabled(recipe() && recipe()->ID() > 0);
        Panels::basMenu::ShowPopupAt(this, menu, m_form.lnkTitle->x(),
                                     m_form.lnkTitle->y() + m_form.lnkTitle->height(),
                                     QStringLiteral("popRecipeDetailsTitle"));
    });
}

// ---- Template and web site -----------------------------------------------------------------

void RecipeDetails::chooseTemplate()
{
    Platform::guardCommand("chooseTemplate", "the command ends where it failed", [&] {
        const Panels::TemplateChooser chooser{services().text(7122),
                                              QStringLiteral("Templates (*.htm *.html)"),
                                              QStringLiteral("*.htm;*.html")};
        // A local copy, written back to the settings only after a choice, so cancelling keeps the
        // remembered folder.
        QString folder = m_settings.templateFolder();
        const Platform::LifeGuard guard(this);
        if (chooser.choose(this, m_form.txtTemplate, folder) && guard.alive()) {
            m_settings.setTemplateFolder(folder);
            RecipeTemplateField::show(m_form.txtTemplate, m_form.txtTemplate->text());
        }
    });
}

// Only web and mail addresses are opened.
void RecipeDetails::openWebSite()
{
    kvcmnfnc::ShellOpen::openAddress(QUrl(m_form.txtWebsite->text().trimmed()));
}
