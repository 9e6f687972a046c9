/*
 * Lets the user add, change, remove and mark as default the measures of the bound ingredient,
 * shown in a grid. Buttons and popup items lead to the same methods: EditCustomMeasure fills a
 * bag, raises the dialog, checks the unit and passes the answers to addFromDialog or
 * changeFromDialog, and showEdited then writes the grid row. The current record is shared through
 * m_current, while the grid rows lead back to their records. SetDefaultMeasure keeps the default
 * flag on a single row, in the cells and the records alike. Changes are reported with markChanged
 * and not saved here.
 */
#include "IngredientMeasuresSection.h"

#include "IngredientDetailsForm.h"
#include "IngredientEditing.h"
#include "IngredientGrids.h"
#include "LibraryContext.h"
#include "ListCommands.h"
#include "PanelControl.h"
#include "Parameters.h"
#include "RecordMode.h"
#include "basIngredients.h"
#include "basPanels.h"

#include <Application.h>
#include <Conversion.h>
#include <FlatButton.h>
#include <Helper.h>
#include <Ingredient.h>
#include <IngredientMeasure.h>
#include <IngredientMeasures.h>
#include <LifeGuard.h>
#include <Swallowed.h>
#include <Variant.h>
#include <twEnums.h>

#include <QPainter>
#include <vbalGrid.h>

#include <QCheckBox>
#include <QLocale>
#include <memory>

using Platform::MessageAnswer;
using Platform::MessageRequest;
using TW3Lib::IngredientMeasure;

namespace {

// The system colour of the application workspace.
constexpr qint32 kMeasuresWorkspace = qint32(0x8000000C);

constexpr qint32 kUnitTaken = 2518;
constexpr qint32 kRemoveAllMeasures = 2520;

QVariant returned(const Parameters& bag, const char* name)
{
    return bag.Item(QLatin1String(name)).Value();
}

} // namespace

IngredientMeasuresSection::IngredientMeasuresSection(IngredientEditing& editing,
                                                     const IngredientDetailsForm& form)
    : IngredientGridSection(editing, form,
                            {form.grdMeasures, QStringLiteral("Key"), QStringLiteral("Unit"),
                             QStringLiteral("popCustomMeasure"), kRemoveAllMeasures,
                             form.cmdMeasureEdit, form.cmdMeasureRemove, form.cmdMeasureRemoveAll})
{
    connect(form.cmdMeasureAdd, &kvcmctl1::FlatButton::Click, this,
            [this] { EditCustomMeasure(true); });
    connect(form.cmdMeasureEdit, &kvcmctl1::FlatButton::Click, this,
            [this] { EditCustomMeasure(false); });
    connect(form.grdMeasures, &vbalGrid::ColumnDividerDblClick, this,
            [this](int column, bool*) { m_form.grdMeasures->AutoWidthColumn(column); });
    // The frame lies outside the grid, on the pane behind it, so the pane's paint events have to
    // pass through this object.
    form.pbxMeasures->installEventFilter(this);
}

// A frame one pixel outside the grid, drawn on the section's pane.
bool IngredientMeasuresSection::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_form.pbxMeasures && event->type() == QEvent::Paint) {
        // Qt allows painting on a widget just during its paint event, which is why the painter is
        // made here. The base filter returns false, so the pane still receives the event for its
        // own painting.
        QPainter painter(m_form.pbxMeasures);
        Panels::basPanels::DrawControlFrame(&painter, kMeasuresWorkspace, m_form.grdMeasures, false,
                                            0, 0, 0, 0);
    }
    return QObject::eventFilter(watched, event);
}

// Gives null when there is no current record or it isn't a measure; EditCustomMeasure relies on
// that to switch to adding.
IngredientMeasure* IngredientMeasuresSection::current() const
{
    return qobject_cast<IngredientMeasure*>(m_current.data());
}

TW3Lib::RecordCollectionBase* IngredientMeasuresSection::collection() const
{
    TW3Lib::Ingredient* ingredient = m_editing.ingredient();
    return ingredient ? ingredient->Measures() : nullptr;
}

IngredientMeasure* IngredientMeasuresSection::measureOfRow(int row) const
{
    return qobject_cast<IngredientMeasure*>(recordOfRow(row));
}

void IngredientMeasuresSection::editSelected()
{
    EditCustomMeasure(false);
}

// Grid rows count from 1, so a selected row below 1 means none. With three rows and none selected,
// just the remove-all button is enabled. The popup items read the button states back, so menu and
// buttons agree; the default item shares the state of edit because both need a selected row.
void IngredientMeasuresSection::enableCommands()
{
    vbalGrid* grid = m_form.grdMeasures;
    m_form.cmdMeasureEdit->setEnabledProperty(grid->SelectedRow() >= 1);
    m_form.cmdMeasureRemove->setEnabledProperty(!selectedRows().isEmpty());
    m_form.cmdMeasureRemoveAll->setEnabledProperty(grid->Rows() > 0);
    const bool edit = m_form.cmdMeasureEdit->Enabled();
    enablePopupItems({{"popCustomMeasure_Default", edit},
                      {"popCustomMeasure_Edit", edit},
                      {"popCustomMeasure_Delete", m_form.cmdMeasureRemove->Enabled()}});
}

void IngredientMeasuresSection::declareCommands(Panels::ListCommands& commands)
{
    commands.add(QStringLiteral("popCustomMeasure_Add"), [this] { EditCustomMeasure(true); });
    commands.add(QStringLiteral("popCustomMeasure_Edit"), [this] { EditCustomMeasure(false); });
    commands.add(QStringLiteral("popCustomMeasure_Delete"), [this] { removeSelected(); });
    // The row is read when the command runs, not when it is declared, so it is the selection of
    // that moment.
    commands.add(QStringLiteral("popCustomMeasure_Default"),
                 [this] { SetDefaultMeasure(m_form.grdMeasures->SelectedRow()); });
}

void IngredientMeasuresSection::EditCustomMeasure(bool isNew)
{
    Platform::guardCommand("EditCustomMeasure", "the command ends where it failed", [&] {
        TW3Lib::Ingredient* ingredient = m_editing.ingredient();
        if (!ingredient || !ingredient->Measures())
            return;
        const Platform::LifeGuard guard(this);
        // The receivers of the Form signal may delete the bag as well as this object, so it is
        // held in a QPointer and both are tested after the dialog.
        QPointer<Parameters> bag = dialogBag(true);
        IngredientMeasure* measure = current();
        // An edit without a current measure becomes an add.
        isNew = isNew || !measure;
        if (!isNew) {
            TW3Lib::Conversion* unit = measure->Unit();
            TW3Lib::Conversion* actual = measure->ActualUnit();
            bag->Add(QStringLiteral("Unit"), unit ? unit->Name() : QString());
            bag->Add(QStringLiteral("UnitID"), unit ? unit->ID() : 0);
            bag->Add(QStringLiteral("Weight"), measure->Weight());
            bag->Add(QStringLiteral("ActualUnitID"), actual ? actual->ID() : 0);
            bag->Add(QStringLiteral("Cost"), measure->Cost());
            bag->Add(QStringLiteral("Default"), measure->IsDefault());
        }
        bool cancel = false;
        QVariant mode = int(isNew ? Panels::RecordAdd : Panels::RecordEdit);
        // The answer comes back through the address of cancel, so the receiver must have finished
        // before emit returns, as it does with a direct connection.
        emit m_panel.Form(QStringLiteral("FormAddCustomMeasure"), bag, &cancel, &mode);
        if (!guard.alive() || !bag || cancel)
            return;
        // An add needs a unit the collection lacks, an edit one it holds. With found 0 an add
        // passes and an edit is refused; with found 3 it is the other way round.
        const qint32 found = ingredient->Measures()->Exists(Vb::CLng(returned(*bag, "UnitID")));
        if (isNew != (found == 0)) {
            basIngredients::Services().tell(kUnitTaken, MessageRequest::Icon::Information);
            return;
        }
        if (isNew)
            addFromDialog(*bag);
        else if (!changeFromDialog(*bag))
            return;
        m_editing.markChanged();
        enableCommands();
    });
}

// The collection keys the new measure itself, so measures added in one go never share a key.
void IngredientMeasuresSection::addFromDialog(Parameters& bag)
{
    QString key;
    IngredientMeasure* added = m_editing.ingredient()->Measures()->Add(
        Vb::CLng(returned(bag, "UnitID")), Vb::CDbl(returned(bag, "Weight")),
        Vb::CLng(returned(bag, "ActualUnitID")), Vb::CDbl(returned(bag, "Cost")),
        Vb::CBool(returned(bag, "Default")), &key);
    if (!added)
        return;
    // The new measure becomes the current one, so an edit that follows starts from it.
    m_current = added;
    showEdited(added, true);
}

// The measure keeps its own unit; just the actual unit, weight, cost and default flag are taken
// over. False means nothing was changed, and the caller then doesn't mark the ingredient.
bool IngredientMeasuresSection::changeFromDialog(Parameters& bag)
{
    IngredientMeasure* measure = current();
    TW3Lib::Application* application = m_panel.library().application();
    if (!measure || !application)
        return false;
    std::unique_ptr<QObject> actual(application->GetItem(TW3Lib::twItemType::Conversion,
                                                         Vb::CLng(returned(bag, "ActualUnitID"))));
    // A loaded conversion is owned by the local pointer at first. If it has the right type, the
    // measure becomes its Qt parent and keeps it alive for as long as the measure points to it;
    // otherwise it is freed here and the measure gets no actual unit.
    auto* unit = qobject_cast<TW3Lib::Conversion*>(actual.get());
    if (unit)
        actual.release()->setParent(measure);
    measure->setActualUnit(unit);
    measure->setWeight(Vb::CDbl(returned(bag, "Weight")));
    measure->setCost(Vb::CDbl(returned(bag, "Cost")));
    measure->setIsDefault(Vb::CBool(returned(bag, "Default")));
    showEdited(measure, false);
    return true;
}

void IngredientMeasuresSection::showEdited(IngredientMeasure* measure, bool added)
{
    vbalGrid* grid = m_form.grdMeasures;
    grid->setRedraw(false);
    // An added measure gets a new row; an edited one is written to the selected row, and without a
    // selection no row is written.
    const int row = added ? grid->AddRow() : grid->SelectedRow();
    TW3Lib::Conversion* actual = measure->ActualUnit();
    // Example: weight 250 with the abbreviation "g" shows as "250 g"; 0.5 takes the decimal sign
    // of the user's locale.
    const QString display =
        QLocale().toString(measure->Weight(), 'g', QLocale::FloatingPointShortest) +
        QLatin1Char(' ') + (actual ? actual->Abbr() : QString());
    if (row >= 1) {
        IngredientGrids::WriteMeasureRow(grid, row, measure, display, m_panel.services().text(3044),
                                         m_panel.services().text(3045));
        // Comes after the row is written, because SetDefaultMeasure finds the records through
        // their rows. A measure that isn't the default leaves the others as they are.
        if (measure->IsDefault())
            SetDefaultMeasure(row);
    }
    grid->setRedraw(true);
}

void IngredientMeasuresSection::SetDefaultMeasure(int row)
{
    Platform::guardCommand("SetDefaultMeasure", "the command ends where it failed", [&] {
        if (row == 0)
            return;
        vbalGrid* grid = m_form.grdMeasures;
        const QString yes = m_panel.services().text(3044);
        const QString no = m_panel.services().text(3045);
        // Walking the whole grid clears the former default without having to look for it. With
        // three rows and row 2 chosen, the flags become false, true, false.
        for (int i = 1; i <= grid->Rows(); ++i) {
            IngredientGrids::WriteDefaultCell(grid, i, i == row, yes, no);
            if (IngredientMeasure* measure = measureOfRow(i))
                measure->setIsDefault(i == row);
        }
        m_editing.markChanged();
    });
}

bool IngredientMeasuresSection::confirmRemoval(const QList<int>& rows)
{
    const qsizetype selected = rows.size();
    IngredientMeasure* measure = current();
    QVariant unitName;
    qint32 question = 2535;
    // The single measure is tested before the "all rows" case, so a grid with one row asks about
    // that measure by name. Selecting 3 of 3 asks the remove-all question, 2 of 3 the general one.
    if (selected == 1 && measure) {
        question = 2519;
        unitName = measure->Unit() ? measure->Unit()->Name() : QString();
    } else if (selected == m_form.grdMeasures->Rows()) {
        question = kRemoveAllMeasures;
    }
    return basIngredients::Services().ask(question, MessageRequest::Buttons::YesNo,
                                          MessageRequest::Icon::Question,
                                          unitName) == MessageAnswer::Yes;
}
