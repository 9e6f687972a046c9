/*
 * Keeps the procedure, equipment and technique lists of the recipe being edited in step with the
 * recipe, and carries out their commands. Buttons, list signals and menu keys all lead to the same
 * Edit methods. Each of these fills the shared request bag, asks a dialog, reads the answer from
 * the bag, and then adds a line to the recipe or changes the current one. A dialog may outlive the
 * line or the panel it was opened for, so what was held before it is checked again after. Changes
 * end in finishEdit, which tells the editing object.
 */
#include "RecipeListEditor.h"

#include "LibraryContext.h"
#include "PanelControl.h"
#include "Parameters.h"
#include "RecipeEditing.h"
#include "RecipeLineEditor.h"
#include "RecipeRequests.h"
#include "basMenu.h"

#include <Application.h>
#include <Equipment.h>
#include <FlatButton.h>
#include <KeyedActions.h>
#include <Recipe.h>
#include <RecipeProcedure.h>
#include <RecipeProcedures.h>
#include <RecipeResource.h>
#include <RecipeResources.h>
#include <RecipeTechnique.h>
#include <RecipeTechniques.h>
#include <Technique.h>
#include <Variant.h>
#include <twEnums.h>
#include <vbalCommandBar.h>
#include <vbalGrid.h>

#include <exception>

namespace {

constexpr qint32 kListRecordAdd = 0;
constexpr qint32 kListRecordEdit = 1;
// The message shown when the chosen technique already stands in another row.
constexpr qint32 kTechniqueListed = 7367;

// Reads a whole number from a dialog's answer; a missing or blank value counts as 0, so the
// conversion never sees a blank.
qint32 listWholeOf(const Parameters& answer, const char* name)
{
    const QVariant value = answer.valueOr(QString::fromLatin1(name));
    return Vb::isBlank(value) ? 0 : Vb::CLng(value);
}

QString listTextOf(const Parameters& answer, const char* name)
{
    const QVariant value = answer.valueOr(QString::fromLatin1(name));
    return Vb::isBlank(value) ? QString() : Vb::CStr(value);
}

} // namespace

// The lists are stored at the index of their kind, so the three kinds must be the values 0 to 2.
// Every slot is filled here because the loops over the lists elsewhere use them without a null
// check.
RecipeListEditor::RecipeListEditor(RecipeEditing& editing, RecipeRequests& requests)
    : m_editing(editing), m_panel(editing.panel()), m_requests(requests)
{
    const RecipeEditingControls& form = editing.controls();
    m_lists[RecipeLineList::Procedures] =
        std::make_unique<RecipeLineList>(RecipeLineList::Procedures, form.procedures, requests);
    m_lists[RecipeLineList::Equipment] =
        std::make_unique<RecipeLineList>(RecipeLineList::Equipment, form.equipment, requests);
    m_lists[RecipeLineList::Techniques] =
        std::make_unique<RecipeLineList>(RecipeLineList::Techniques, form.techniques, requests);
    for (auto& list : m_lists)
        connectList(*list);
}

RecipeListEditor::~RecipeListEditor() = default;

// Leads a list's signals to the commands here. A changed list marks the recipe as changed before
// the commands are set again, while a mere change of command state leaves the recipe unmarked.
void RecipeListEditor::connectList(RecipeLineList& list)
{
    connect(&list, &RecipeLineList::commandsChanged, this, &RecipeListEditor::EnableCommands);
    connect(&list, &RecipeLineList::changed, this, [this] {
        m_editing.markChanged();
        EnableCommands();
    });
    connect(&list, &RecipeLineList::menuRequested, this,
            [this, &list](int x, int y) { showMenu(list, x, y); });
    // An edit request reaches the same methods as the Edit buttons. Steps take their own way
    // because a step's kind decides which dialog opens.
    connect(&list, &RecipeLineList::editRequested, this, [this, &list] {
        switch (list.kind()) {
        case RecipeLineList::Procedures:
            EditCurrentProcedure();
            break;
        case RecipeLineList::Equipment:
            EditRecipeResource(false, false);
            break;
        case RecipeLineList::Techniques:
            EditRecipeTechnique(false, false);
            break;
        }
    });
}

// Must run once: a second call would connect the buttons again and each click would act twice. The
// line editor is captured by reference, so it has to live as long as these connections.
void RecipeListEditor::connectButtons(RecipeLineEditor& editor)
{
    using kvcmctl1::FlatButton;
    RecipeLineList& procedures = list(RecipeLineList::Procedures);
    RecipeLineList& equipment = list(RecipeLineList::Equipment);
    RecipeLineList& techniques = list(RecipeLineList::Techniques);
    const RecipeDetailsForm::ListPane& steps = procedures.pane();
    // A new step can be text or a heading, so Add and Insert for steps open a menu with that
    // choice; its entries come back through run. The other two lists have one kind of line and
    // open their dialog at once.
    connect(steps.add, &FlatButton::Click, this, [this, &procedures, &steps] {
        showButtonMenu(procedures, steps.add, QStringLiteral("popRecipeDetailsProcedureAdd"));
    });
    connect(steps.insert, &FlatButton::Click, this, [this, &procedures, &steps] {
        showButtonMenu(procedures, steps.insert, QStringLiteral("popRecipeDetailsProcedureInsert"));
    });
    connect(steps.edit, &FlatButton::Click, this, &RecipeListEditor::EditCurrentProcedure);
    connect(equipment.pane().add, &FlatButton::Click, this,
            [this] { EditRecipeResource(true, false); });
    connect(equipment.pane().insert, &FlatButton::Click, this,
            [this] { EditRecipeResource(true, true); });
    connect(equipment.pane().edit, &FlatButton::Click, this,
            [this] { EditRecipeResource(false, false); });
    connect(techniques.pane().add, &FlatButton::Click, this,
            [this] { EditRecipeTechnique(true, false); });
    connect(techniques.pane().insert, &FlatButton::Click, this,
            [this] { EditRecipeTechnique(true, true); });
    connect(techniques.pane().edit, &FlatButton::Click, this,
            [this] { EditRecipeTechnique(false, false); });
    // Moving and removing work alike for the three lists. Moves go to the line editor with -1 for
    // up and +1 for down, while the removals go straight to the list itself.
    for (auto& each : m_lists) {
        // The plain pointer stays good in the click handlers because the list is owned by m_lists
        // and is not replaced after the constructor.
        RecipeLineList* listed = each.get();
        const RecipeDetailsForm::ListPane& pane = listed->pane();
        connect(pane.moveUp, &FlatButton::Click, this,
                [&editor, listed] { editor.MoveGridRow(listed->grid(), -1); });
        connect(pane.moveDown, &FlatButton::Click, this,
                [&editor, listed] { editor.MoveGridRow(listed->grid(), +1); });
        connect(pane.remove, &FlatButton::Click, listed, &RecipeLineList::Remove);
        connect(pane.removeAll, &FlatButton::Click, listed, &RecipeLineList::RemoveAll);
    }
}

void RecipeListEditor::showMenu(RecipeLineList& list, int x, int y)
{
    if (vbalCommandBar* bar = m_panel.services().hostMenu())
        Panels::basMenu::ShowPopupAt(list.grid(), bar, x, y, list.menuName());
}

// Opens the menu under the button, measured within the list's pane: a button at y 10 with height
// 21 gives a menu at y 31. Without a host menu nothing opens.
void RecipeListEditor::showButtonMenu(RecipeLineList& list, QWidget* button, const QString& menu)
{
    if (vbalCommandBar* bar = m_panel.services().hostMenu())
        Panels::basMenu::ShowPopupAt(list.pane().pane, bar, button->x(),
                                     button->y() + button->height(), menu);
}

// Every list gets the new recipe and an empty grid before any collection is read, since reading
// may already announce lines and these must land in a list that belongs to this recipe. A null
// recipe just leaves the lists empty.
void RecipeListEditor::bindRecipe(TW3Lib::Recipe* recipe)
{
    for (auto& list : m_lists) {
        list->setRecipe(recipe);
        list->grid()->Clear();
    }
    if (!recipe)
        return;
    // A collection read for the first time announces its lines as it loads; one read before
    // announces them again, while its list is still empty.
    const auto replay = [](auto* lines, vbalGrid* grid) {
        if (lines && lines->Count() > 0 && grid->Rows() == 0)
            lines->Refresh();
    };
    // The collection is read as the argument, before the test inside replay. If that reading
    // filled the grid, its rows are no longer 0 and the refresh is left out, so no line appears
    // twice.
    replay(recipe->Procedures(), list(RecipeLineList::Procedures).grid());
    replay(recipe->Resources(), list(RecipeLineList::Equipment).grid());
    replay(recipe->Techniques(), list(RecipeLineList::Techniques).grid());
}

void RecipeListEditor::EnableCommands()
{
    for (auto& list : m_lists)
        list->EnableCommands(m_panel.services().hostMenu());
}

// Finds the list by the identity of its grid, so a null result tells the caller that the grid is
// not one of these three.
TW3Lib::RecordCollectionBase* RecipeListEditor::linesOfGrid(vbalGrid* grid) const
{
    for (const auto& list : m_lists) {
        if (list->grid() == grid)
            return list->collection();
    }
    return nullptr;
}

// Cuts the common prefix off and looks the rest up: popRecipeDetailsTechnique_Edit becomes
// Technique_Edit and runs EditRecipeTechnique(false, false). A new menu entry needs its shortened
// key in this table.
bool RecipeListEditor::run(const QString& key)
{
    static const QString prefix = QStringLiteral("popRecipeDetails");
    if (!key.startsWith(prefix))
        return false;
    // These helpers run nothing themselves; they return the action to be stored in the table. The
    // flags are captured by value because the helper's own parameters are gone by the time the
    // action runs.
    const auto procedure = [this](bool header, bool insert) {
        return [this, header, insert] { EditRecipeProcedure(true, header, insert); };
    };
    const auto resource = [this](bool add, bool insert) {
        return [this, add, insert] { EditRecipeResource(add, insert); };
    };
    const auto technique = [this](bool add, bool insert) {
        return [this, add, insert] { EditRecipeTechnique(add, insert); };
    };
    const auto remove = [this](RecipeLineList::Kind kind) {
        return [this, kind] { list(kind).Remove(); };
    };
    return Panels::runKeyed(key.mid(prefix.size()),
                            {
                                {"ProcedureAdd_Text", procedure(false, false)},
                                {"ProcedureAdd_Header", procedure(true, false)},
                                {"ProcedureInsert_Text", procedure(false, true)},
                                {"ProcedureInsert_Header", procedure(true, true)},
                                {"Procedure_Edit", [this] { EditCurrentProcedure(); }},
                                {"Procedure_Remove", remove(RecipeLineList::Procedures)},
                                {"Resource_Add", resource(true, false)},
                                {"Resource_Insert", resource(true, true)},
                                {"Resource_Edit", resource(false, false)},
                                {"Resource_Remove", remove(RecipeLineList::Equipment)},
                                {"Technique_Add", technique(true, false)},
                                {"Technique_Insert", technique(true, true)},
                                {"Technique_Edit", technique(false, false)},
                                {"Technique_Remove", remove(RecipeLineList::Techniques)},
                            });
}

// ---- Equipment -----------------------------------------------------------------------------

void RecipeListEditor::EditRecipeResource(bool add, bool insert)
{
    // Adds or edits an equipment line. The dialog gets the present equipment and notes when
    // editing, and only the parent panel when adding.
    RecipeLineList& equipment = list(RecipeLineList::Equipment);
    auto* line = qobject_cast<TW3Lib::RecipeResource*>(equipment.currentLine());
    // From here on, add being false guarantees that there is a line to read from.
    add = add || !line;
    Parameters& bag = m_requests.clearedBag();
    bag.Add(QStringLiteral("Parent"), QVariant::fromValue<QObject*>(&m_panel));
    if (!add) {
        TW3Lib::Equipment* record = line->Resource();
        bag.Add(QStringLiteral("EquipmentID"), record ? record->ID() : 0);
        bag.Add(QStringLiteral("Notes"), line->Notes());
    }
    // The line may be deleted while the dialog is open. The guarded pointer then turns null and
    // the edit is dropped instead of writing to a dead object.
    QPointer<TW3Lib::RecipeResource> edited = line;
    const RecipeRequests::Answer answer = m_requests.ask(QStringLiteral("FormAddRecipeResource"),
                                                         add ? kListRecordAdd : kListRecordEdit);
    // The order of the tests matters: on Gone the condition ends at once, before any member is
    // used again. A cancelled dialog still goes through the yield before the method returns.
    if (answer == RecipeRequests::Answer::Gone || !m_requests.yield() ||
        answer == RecipeRequests::Answer::Cancelled || !m_requests.bag())
        return;
    // The bag is fetched again after the dialog, and its being there was tested just above; the
    // reference filled before the dialog is not used any more.
    const Parameters& returned = *m_requests.bag();
    const qint32 equipmentId = listWholeOf(returned, "EquipmentID");
    const QString notes = listTextOf(returned, "Notes");
    TW3Lib::Recipe* recipe = m_editing.recipe();
    if (add && recipe) {
        // The flag stands just for the duration of Add, in which the list learns of the new line,
        // so that later additions are not taken for inserts.
        equipment.setInsertPending(insert);
        equipment.setCurrentLine(recipe->Resources()->Add(equipmentId, notes));
        equipment.setInsertPending(false);
    } else if (edited) {
        // The dialog returns an id, so the record has to be fetched through the application. If
        // that gives null, or an object of another type, the line is handed a null equipment but
        // still gets its notes.
        TW3Lib::Application* application = m_panel.library().application();
        QObject* record =
            application ? application->GetItem(TW3Lib::twItemType::EquipmentResource, equipmentId)
                        : nullptr;
        if (record)
            record->setParent(edited); // the line holds its record without owning it
        edited->setResource(qobject_cast<TW3Lib::Equipment*>(record));
        edited->setNotes(notes);
        edited->setStartChange(false);
    }
    finishEdit();
}

// ---- Techniques ----------------------------------------------------------------------------

void RecipeListEditor::EditRecipeTechnique(bool add, bool insert)
{
    // Follows the same course as the equipment edit, with one more check: a technique may stand in
    // the list once.
    RecipeLineList& techniques = list(RecipeLineList::Techniques);
    auto* line = qobject_cast<TW3Lib::RecipeTechnique*>(techniques.currentLine());
    add = add || !line;
    Parameters& bag = m_requests.clearedBag();
    if (!add) {
        TW3Lib::Technique* record = line->Technique();
        bag.Add(QStringLiteral("TechniqueID"), record ? record->ID() : 0);
        bag.Add(QStringLiteral("Notes"), line->Notes());
    }
    QPointer<TW3Lib::RecipeTechnique> edited = line;
    const RecipeRequests::Answer answer = m_requests.ask(QStringLiteral("FormAddRecipeTechnique"),
                                                         add ? kListRecordAdd : kListRecordEdit);
    if (answer == RecipeRequests::Answer::Gone || !m_requests.yield() ||
        answer == RecipeRequests::Answer::Cancelled || !m_requests.bag())
        return;
    const Parameters& returned = *m_requests.bag();
    const qint32 techniqueId = listWholeOf(returned, "TechniqueID");
    const QString notes = listTextOf(returned, "Notes");
    TW3Lib::Recipe* recipe = m_editing.recipe();
    // Checked before both branches, so a technique found in another row is neither added nor put
    // on the edited line. Passing !add lets an edited line keep its own technique, for instance
    // when just the notes change.
    if (isListedTechnique(techniqueId, !add)) {
        if (!m_requests.tell(kTechniqueListed, Platform::MessageRequest::Icon::Information))
            return;
    } else if (add && recipe) {
        techniques.setInsertPending(insert);
        techniques.setCurrentLine(recipe->Techniques()->Add(techniqueId, notes));
        techniques.setInsertPending(false);
    } else if (edited) {
        TW3Lib::Application* application = m_panel.library().application();
        QObject* record = application
                              ? application->GetItem(TW3Lib::twItemType::Technique, techniqueId)
                              : nullptr;
        // As with equipment, the edited line becomes the parent of the fetched record, which ties
        // the record's life to the line.
        if (record)
            record->setParent(edited);
        edited->setTechnique(qobject_cast<TW3Lib::Technique*>(record));
        edited->setNotes(notes);
        edited->setStartChange(false);
    }
    finishEdit();
}

// Compares the id with each row of the grid, rows counting from 1. With ids 7, 9 and 4 and row 2
// being edited, 9 is not a duplicate because row 2 is skipped, but 4 is, found in row 3. When
// adding, the selected row counts too.
bool RecipeListEditor::isListedTechnique(qint32 techniqueId, bool editing) const
{
    vbalGrid* grid = m_lists[RecipeLineList::Techniques]->grid();
    const int selected = grid->SelectedRow();
    for (int row = 1; row <= grid->Rows(); ++row) {
        if (editing && row == selected)
            continue;
        if (grid->CellItemData(row, QStringLiteral("Technique")) == techniqueId)
            return true;
    }
    return false;
}

// ---- Procedure steps -----------------------------------------------------------------------

void RecipeListEditor::EditCurrentProcedure()
{
    // With no current step nothing happens here, whereas EditRecipeProcedure would turn the same
    // call into an add.
    auto* step =
        qobject_cast<TW3Lib::RecipeProcedure*>(list(RecipeLineList::Procedures).currentLine());
    if (step)
        EditRecipeProcedure(false, step->ItemType() == TW3Lib::twRecipeHeader, false);
}

void RecipeListEditor::EditRecipeProcedure(bool add, bool header, bool insert)
{
    // Pending events run before the current step is read, because they may change or delete it.
    // When the yield reports false, nothing more is touched.
    if (!m_requests.yield())
        return;
    RecipeLineList& procedures = list(RecipeLineList::Procedures);
    auto* step = qobject_cast<TW3Lib::RecipeProcedure*>(procedures.currentLine());
    // Must be settled before the kind is worked out below, which reads the step whenever add is
    // false.
    add = add || !step;
    // An edited step keeps its kind: a heading always goes to the header dialog.
    const bool asHeader = header || (!add && step->ItemType() == TW3Lib::twRecipeHeader);
    Parameters& bag = m_requests.clearedBag();
    // The bag tells the dialog the kind as well, in addition to the dialog being chosen by it.
    bag.Add(QStringLiteral("Header"), asHeader);
    if (!add)
        bag.Add(QStringLiteral("Text"), step->Text());
    QPointer<TW3Lib::RecipeProcedure> edited = step;
    const RecipeRequests::Answer answer = m_requests.ask(
        asHeader ? QStringLiteral("FormHeaderText") : QStringLiteral("FormAddProcedure"),
        add ? kListRecordAdd : kListRecordEdit);
    // Anything but a confirmed answer ends here, with the recipe unchanged.
    if (answer != RecipeRequests::Answer::Confirmed || !m_requests.bag())
        return;
    const QString text = listTextOf(*m_requests.bag(), "Text");
    TW3Lib::Recipe* recipe = m_editing.recipe();
    if (add && recipe) {
        // The new step takes its kind from asHeader, and the insert flag is again set just around
        // Add.
        procedures.setInsertPending(insert);
        procedures.setCurrentLine(recipe->Procedures()->Add(
            asHeader ? TW3Lib::twRecipeHeader : TW3Lib::twRecipeText, text));
        procedures.setInsertPending(false);
    } else if (edited) {
        // Editing replaces the text alone; the step's kind stays as it was.
        edited->setText(text);
        edited->setStartChange(false);
    }
    finishEdit();
}

// Marks the recipe first, so that the commands are set with the change already known. It goes
// through the editing object, so the commands outside these three lists can follow too.
void RecipeListEditor::finishEdit()
{
    m_editing.markChanged();
    m_editing.enableCommands();
}
