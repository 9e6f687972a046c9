/*
 * Turns captured text lines into recipe lines with the help of the cook. readInputs makes one grid
 * row for each non-empty line; selecting a row loads its cells into the boxes above the grid, and
 * editRow writes the boxes back, keeping the ingredient and unit ids as item data of their cells.
 * When a box is left, its check matches the typed text to an entry or has the parent's form ask
 * for a new record. Those questions reuse the dialog's parameter bag, so readInputs must have
 * taken its own entries out of it before. At the end storeValues adds the rows whose icon says
 * complete to the recipe's lines.
 */
#include "frmCaptureIngredients.h"

#include "FlatButton.h"
#include "LeaveChecks.h"
#include "LibraryContext.h"
#include "NewIngredientAnswer.h"
#include "Parameters.h"
#include "ParentForms.h"
#include "TypeAheadCombo.h"
#include "VbControls.h"
#include "basCombos.h"

#include <Application.h>
#include <Conversion.h>
#include <Helper.h>
#include <Ingredient.h>
#include <RecipeItems.h>
#include <ResultRow.h>
#include <Results.h>
#include <Variant.h>
#include <twEnums.h>
#include <vbalGrid.h>
#include <vbalImageList.h>

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <memory>
#include <stdexcept>

namespace {

constexpr int kCapturedLinesCaption = 7425;
constexpr int kCapturedLinesTitle = 7426;
constexpr int kIngredientLabel = 1016;
constexpr int kQuantityLabel = 7100;
constexpr int kUnitLabel = 12065;
constexpr int kEditText = 11023;
constexpr int kRemoveText = 1032;
constexpr int kIngredientNotSaved = 2504;
constexpr int kUnitNotSaved = 12005;
constexpr int kIngredientsHelp = 1246;
// The icon numbers of the first column, in the order in which loadIcons adds the pictures. They
// are also the row's state: storeValues reads the icon to decide whether a row is added, so the
// numbers and the loading order must change together.
constexpr int kRowIncomplete = 0;
constexpr int kRowComplete = 1;
constexpr int kVolumeUnit = 1;
constexpr int kIngredientCellFormat = 32804;

} // namespace

frmCaptureIngredients::frmCaptureIngredients(QWidget* parent)
    : CommonDialogFrame(kIngredientsHelp, parent), m_icons(new vbalImageList(this)),
      m_checks(new Panels::LeaveChecks(this))
{
    VbControls::setTag(this, QString::number(kCapturedLinesCaption));
    buildControls();
    fixSize(515, 267);
}

frmCaptureIngredients::~frmCaptureIngredients() = default;

void frmCaptureIngredients::buildControls()
{
    // Only the title is kept in a member; the other labels belong to the dialog through their Qt
    // parent and are not touched again here.
    const auto label = [this](const char* name, int textId, QRect place) {
        auto* made = new QLabel(this);
        made->setObjectName(QLatin1String(name));
        VbControls::setTag(made, QString::number(textId));
        made->setGeometry(place);
        return made;
    };
    m_lblTitle = label("lblTitle", kCapturedLinesTitle, QRect(8, 6, 502, 37));
    m_lblTitle->setWordWrap(true);
    label("lblIngredient", kIngredientLabel, QRect(8, 46, 225, 16));
    label("lblQuantity", kQuantityLabel, QRect(240, 46, 85, 16));
    label("lblUnit", kUnitLabel, QRect(332, 46, 105, 16));
    m_cboIngredients = new TypeAheadCombo(this);
    m_cboIngredients->setObjectName(QStringLiteral("cboIngredients"));
    m_cboIngredients->setGeometry(8, 64, 225, 21);
    m_txtQuantity = new QLineEdit(this);
    m_txtQuantity->setObjectName(QStringLiteral("txtQuantity"));
    m_txtQuantity->setMaxLength(15);
    m_txtQuantity->setGeometry(240, 64, 85, 21);
    m_cboUnits = new TypeAheadCombo(this);
    m_cboUnits->setObjectName(QStringLiteral("cboUnits"));
    // The units stay in the order in which they are added. createUnit depends on this when it
    // takes the last position for the unit it has just appended.
    m_cboUnits->setSorted(false);
    m_cboUnits->setGeometry(332, 64, 105, 21);
    const auto button = [this](const char* name, int textId, QRect place) {
        auto* made = new kvcmctl1::FlatButton(this);
        made->setObjectName(QLatin1String(name));
        VbControls::setTag(made, QString::number(textId));
        made->setGeometry(place);
        // Both buttons start disabled, since no row is selected yet; rowSelected and
        // UpdateEditButton turn them on.
        made->setEnabledProperty(false);
        return made;
    };
    m_cmdEdit = button("cmdEdit", kEditText, QRect(445, 64, 62, 21));
    m_cmdRemove = button("cmdRemove", kRemoveText, QRect(434, 96, 73, 21));
    m_grid = new vbalGrid(this);
    m_grid->setObjectName(QStringLiteral("grdList"));
    m_grid->setGeometry(8, 96, 418, 136);
    m_grid->setRowMode(true);
    m_grid->setVerticalGridLines(false);
    m_grid->setHighlightBackColor(0xC6F3FF);   // RGB(255, 243, 198)
    m_grid->setHighlightForeColor(0x80000008); // the window text colour
    // The red part is the lowest byte here as well, so this is RGB(241, 243, 248).
    m_grid->setAlternateRowBackColor(0xF8F3F1);
    m_grid->setHeaderFlat(true);
    m_grid->setHeaderHeight(18);
    m_grid->setHeaderButtons(false);
    m_grid->setDefaultRowHeight(17);
    m_grid->setDrawFocusRectangle(false);
    m_grid->setImageList(m_icons);
    // The grid's headers are fixed English texts.
    m_grid->AddColumn(QStringLiteral("Capture"), QStringLiteral("Capture"), 0, -1, 120);
    m_grid->AddColumn(QStringLiteral("Ingredient"), QStringLiteral("Ingredient"), 0, -1, 120);
    m_grid->AddColumn(QStringLiteral("Quantity"), QStringLiteral("Quantity"), 0, -1, 70);
    m_grid->AddColumn(QStringLiteral("Unit"), QStringLiteral("Unit"), 0, -1, 90);
    okButton()->setGeometry(350, 240, 77, 21);
    cancelButton()->setGeometry(432, 240, 77, 21);
    helpButton()->setGeometry(8, 240, 77, 21);

    // QComboBox sends activated when the user picks an entry, not when code calls setCurrentIndex.
    // Code that selects an ingredient therefore has to call ingredientChosen itself.
    connect(m_cboIngredients, qOverload<int>(&QComboBox::activated), this,
            &frmCaptureIngredients::ingredientChosen);
    connect(m_cboIngredients, &TypeAheadCombo::textTyped, this,
            &frmCaptureIngredients::UpdateEditButton);
    connect(m_cboUnits, qOverload<int>(&QComboBox::activated), this,
            &frmCaptureIngredients::UpdateEditButton);
    connect(m_grid, &vbalGrid::SelectionChange, this, [this](int row, int) { rowSelected(row); });
    // The check of the focused box runs first, so that a name just typed is matched or created
    // before the row takes it. If the check fails, the row stays as it was.
    connect(m_cmdEdit, &kvcmctl1::FlatButton::Click, this, [this] {
        if (m_checks->checkFocused())
            editRow();
    });
    connect(m_cmdRemove, &kvcmctl1::FlatButton::Click, this, &frmCaptureIngredients::removeRow);
    m_checks->add(m_cboIngredients, [this] { return ingredientLeft(); });
    m_checks->add(m_cboUnits, [this] { return unitLeft(); });
    m_checks->add(m_txtQuantity, [this] { return quantityLeft(); });
    // Cancelling, asking for help and removing a row must work with an unfinished entry in a box,
    // so these three buttons are exempt from the checks.
    for (QWidget* free : {static_cast<QWidget*>(cancelButton()),
                          static_cast<QWidget*>(helpButton()), static_cast<QWidget*>(m_cmdRemove)})
        m_checks->skipFor(free);
}

void frmCaptureIngredients::loadIcons()
{
    // Without the helper the pictures are not loaded, but the icon numbers in the cells still
    // carry the state of the rows.
    Resource::Helper* helper = library().helper();
    if (!helper)
        return;
    // The exclamation mark comes first and so belongs to kRowIncomplete; the tick comes second and
    // belongs to kRowComplete.
    m_icons->AddFromHandle(helper->LoadPictureFromDLL(16018, Resource::Helper::resIcon), 1,
                           QStringLiteral("exclamation"));
    m_icons->AddFromHandle(helper->LoadPictureFromDLL(110, Resource::Helper::resIcon), 1,
                           QStringLiteral("checkoff"));
}

void frmCaptureIngredients::readInputs()
{
    TW3Lib::Application* application = library().application();
    ::Parameters* bag = parameters();
    if (!application || !bag)
        throw std::runtime_error("no application or bag");
    // The four entries are taken out now because createIngredient and createUnit clear this same
    // bag. The parent and the recipe's lines are held by QPointer, which turns null if the object
    // is destroyed while the window is open.
    m_parent = bag->Item(QStringLiteral("Parent")).Value().value<QObject*>();
    m_items = qobject_cast<TW3Lib::RecipeItems*>(
        bag->Item(QStringLiteral("Items")).Value().value<QObject*>());
    if (!m_items)
        throw std::runtime_error("no recipe lines");
    const QStringList unknown = bag->Item(QStringLiteral("Unknown")).Value().toStringList();
    m_system = Vb::CLng(bag->Item(QStringLiteral("System")).Value());
    loadIcons();
    flattenCombos({m_cboUnits, m_cboIngredients});
    // The catalogue is long: the box fills with the names that begin as the cook types.
    m_cboIngredients->setListSource([this]() -> TW3Lib::Results* {
        TW3Lib::Application* application = library().application();
        return application ? application->Ingredients() : nullptr;
    });
    for (const QString& line : unknown) {
        if (line.isEmpty())
            continue;
        const int row = m_grid->AddRow();
        // Column 1 shows the captured text with the icon; columns 2 to 4 start empty and later
        // take the ingredient, the quantity and the unit.
        m_grid->CellDetails(row, 1, line, kIngredientCellFormat, kRowIncomplete);
        for (int column = 2; column <= 4; ++column)
            m_grid->CellDetails(row, column, QString(), kIngredientCellFormat);
    }
    if (m_grid->Rows() > 0)
        m_grid->setSelectedRow(1);
    // Called directly so that the boxes and buttons are also right when there was no line and
    // nothing is selected.
    rowSelected(m_grid->SelectedRow());
    // The list starts with the units for a fluid; choosing an ingredient loads it again to suit
    // that ingredient.
    LoadUnits(true);
}

// The units of the dialog's measure system and those bound to none, for a fluid or a solid.
void frmCaptureIngredients::LoadUnits(bool fluid)
{
    TW3Lib::Application* application = library().application();
    TW3Lib::Results* units = application ? application->Conversions() : nullptr;
    m_cboUnits->setUpdatesEnabled(false);
    m_cboUnits->clear();
    // Results count from 1, and a missing result set leaves the list empty.
    for (qint32 index = 1; units && index <= units->Count(); ++index) {
        const TW3Lib::ResultRow row = TW3Lib::ResultRow::at(units, index);
        const auto value = [&row](const char* name) {
            return row.value(QString::fromLatin1(name));
        };
        const qint32 measure = Vb::CLng(value("Measure"));
        const bool volume = Vb::CLng(value("Type")) == kVolumeUnit;
        // A fluid is offered the volume units and a solid the others. Units marked Include_YN come
        // with both, and so do those marked Fluid_YN if they belong to no system. The system still
        // has to fit: with m_system 2, a unit of Measure 1 is left out even if it is marked
        // Include_YN.
        const bool offered = Vb::CBool(value("Include_YN")) || (volume && fluid) ||
                             (!volume && !fluid) || (measure == 0 && Vb::CBool(value("Fluid_YN")));
        if ((measure == 0 || measure == m_system) && offered)
            m_cboUnits->addItem(Vb::CStr(value("abbr")), Vb::CLng(value("Id")));
    }
    // A QComboBox selects its first entry when it is filled from empty, so the choice is taken
    // back; otherwise a unit nobody chose would go into the row.
    m_cboUnits->setCurrentIndex(-1);
    m_cboUnits->setUpdatesEnabled(true);
}

void frmCaptureIngredients::UpdateEditButton()
{
    // An ingredient and a row are enough: editRow copes with a missing quantity or unit, and the
    // row then merely may stay incomplete.
    m_cmdEdit->setEnabledProperty(m_cboIngredients->shownIndex() >= 0 && m_grid->SelectedRow() > 0);
}

void frmCaptureIngredients::ingredientChosen()
{
    const int index = m_cboIngredients->shownIndex();
    if (index >= 0) {
        TW3Lib::Application* application = library().application();
        // The record is loaded just to learn whether it is a fluid, and is deleted at the end of
        // this block.
        std::unique_ptr<QObject> read(application->GetItem(
            TW3Lib::twItemType::Ingredient, m_cboIngredients->itemData(index).toInt()));
        // Loading the units also drops the current unit, so a caller that wants to restore one
        // must do so afterwards.
        if (auto* ingredient = qobject_cast<TW3Lib::Ingredient*>(read.get()))
            LoadUnits(ingredient->IsFluid());
    }
    UpdateEditButton();
}

void frmCaptureIngredients::rowSelected(int row)
{
    m_cmdEdit->setEnabledProperty(row > 0 && m_cboIngredients->shownIndex() >= 0);
    m_cmdRemove->setEnabledProperty(row > 0);
    // With no row selected the boxes are emptied, so that they do not show the values of a row
    // that is gone.
    if (row <= 0) {
        m_cboIngredients->setCurrentIndex(-1);
        m_txtQuantity->clear();
        m_cboUnits->setCurrentIndex(-1);
        return;
    }
    // The entry is found by the id in the cell, not by the shown name.
    m_cboIngredients->setCurrentIndex(m_cboIngredients->findData(m_grid->CellItemData(row, 2)));
    // This must come before the unit is set below, because it reloads the unit list and clears the
    // choice.
    ingredientChosen();
    m_txtQuantity->setText(m_grid->CellText(row, 3).toString());
    m_cboUnits->setCurrentIndex(m_cboUnits->findData(m_grid->CellItemData(row, 4)));
    m_cboIngredients->setFocus();
    UpdateEditButton();
}

void frmCaptureIngredients::editRow()
{
    const int row = m_grid->SelectedRow();
    const int ingredient = m_cboIngredients->shownIndex();
    if (row <= 0 || ingredient < 0)
        return;
    m_grid->setCellText(row, 2, m_cboIngredients->itemText(ingredient));
    m_grid->setCellItemData(row, 2, m_cboIngredients->itemData(ingredient).toInt());
    // An empty quantity box leaves the quantity already in the row, and likewise a row keeps its
    // unit when none is chosen.
    if (!m_txtQuantity->text().isEmpty())
        m_grid->setCellText(row, 3, m_txtQuantity->text());
    if (const int unit = m_cboUnits->currentIndex(); unit >= 0) {
        m_grid->setCellText(row, 4, m_cboUnits->itemText(unit));
        m_grid->setCellItemData(row, 4, m_cboUnits->itemData(unit).toInt());
    }
    // Worked out last, from the ids just written. A row with an ingredient but no unit keeps the
    // exclamation mark.
    m_grid->setCellIcon(row, 1, rowComplete(row) ? kRowComplete : kRowIncomplete);
}

bool frmCaptureIngredients::rowComplete(int row) const
{
    // An id of 0 or less means nothing chosen. The quantity plays no part, so a row without one
    // can be complete and is stored with 0.
    return m_grid->CellItemData(row, 2) > 0 && m_grid->CellItemData(row, 4) > 0;
}

void frmCaptureIngredients::removeRow()
{
    const int row = m_grid->SelectedRow();
    if (row > 0)
        m_grid->RemoveRow(row);
    // Loads the boxes from whichever row the grid now has selected, or empties them if none is
    // left.
    rowSelected(m_grid->SelectedRow());
}

// A typed name selects its entry, else the cook is asked to make that ingredient.
bool frmCaptureIngredients::ingredientLeft()
{
    const QString text = m_cboIngredients->currentText().trimmed();
    // An empty box or one with a selected entry passes at once. Otherwise the text is looked up,
    // and only if that finds nothing is the cook asked. The check fails when that question is
    // cancelled or the window is gone.
    if (!text.isEmpty() && m_cboIngredients->shownIndex() < 0) {
        const int found = Panels::basCombos::FindComboItem(m_cboIngredients, text, true);
        if (found >= 0) {
            m_cboIngredients->setCurrentIndex(found);
            ingredientChosen();
        } else if (!createIngredient(text)) {
            return false;
        }
    }
    UpdateEditButton();
    return true;
}

bool frmCaptureIngredients::createIngredient(const QString& name)
{
    ::Parameters* bag = parameters();
    // The bag serves as the message to the parent's form and back: it goes out with the typed name
    // and returns with the answers.
    bag->Clear();
    bag->Add(QStringLiteral("Ingredient"), name);
    // The window may be destroyed while the other form is open. The pointer is therefore tested
    // before any member is used again.
    const QPointer<frmCaptureIngredients> alive(this);
    const bool cancelled =
        Panels::ParentForms::RaiseForm(m_parent, QStringLiteral("FormAddIngredient"), bag, 0);
    if (!alive || cancelled)
        return false;
    TW3Lib::Application* application = library().application();
    // The record is deleted when this method ends; the list keeps just its name and id.
    std::unique_ptr<QObject> made(application->CreateItem(TW3Lib::twItemType::Ingredient));
    auto* ingredient = qobject_cast<TW3Lib::Ingredient*>(made.get());
    // Gives the id stored under an entry's name; a missing entry counts as 0 and a negative id is
    // raised to 0.
    const auto placeId = [bag](int, const char* entry) {
        return qMax(0, Vb::CLng(bag->valueOr(QString::fromLatin1(entry), 0)));
    };
    // The order matters: Save is reached only when the record was made and filled from the
    // answers.
    if (!ingredient || !Panels::NewIngredientAnswer::fill(*ingredient, *bag, name, placeId) ||
        ingredient->Save() != TW3Lib::twRecordSuccess) {
        services()
            .titled(windowTitle())
            .tell(kIngredientNotSaved, Panels::PanelServices::Icon::Warning);
        return true; // the typed text stays, and no row can take it
    }
    m_cboIngredients->addAndSelect(ingredient->Name(), ingredient->ID());
    ingredientChosen();
    return true;
}

bool frmCaptureIngredients::unitLeft()
{
    const QString text = m_cboUnits->currentText().trimmed();
    if (!text.isEmpty() && m_cboUnits->shownIndex() < 0) {
        const int found = Panels::basCombos::FindComboItem(m_cboUnits, text, true);
        // Unlike an ingredient, a chosen unit changes no other list, so selecting it is enough.
        if (found >= 0)
            m_cboUnits->setCurrentIndex(found);
        else if (!createUnit(text))
            return false;
    }
    UpdateEditButton();
    return true;
}

bool frmCaptureIngredients::createUnit(const QString& name)
{
    ::Parameters* bag = parameters();
    bag->Clear();
    bag->Add(QStringLiteral("Name"), name);
    const QPointer<frmCaptureIngredients> alive(this);
    const bool cancelled =
        Panels::ParentForms::RaiseForm(m_parent, QStringLiteral("FormAddConversion"), bag, 0);
    if (!alive || cancelled)
        return false;
    TW3Lib::Application* application = library().application();
    std::unique_ptr<QObject> made(application->CreateItem(TW3Lib::twItemType::Conversion));
    auto* unit = qobject_cast<TW3Lib::Conversion*>(made.get());
    if (unit) {
        // If the answer has no name, the one typed in the box is used.
        unit->setName(Vb::CStr(bag->valueOr(QStringLiteral("Name"), name)));
        unit->setPlural(Vb::CStr(bag->valueOr(QStringLiteral("Plural"), QString())));
        unit->setAbbr(Vb::CStr(bag->valueOr(QStringLiteral("Abbr"), QString())));
        unit->setIsFluid(Vb::CBool(bag->valueOr(QStringLiteral("Fluid"), false)));
        unit->setIsAbstract(Vb::CBool(bag->valueOr(QStringLiteral("Abstract"), false)));
        // System 0 means bound to none, which passes the system test of LoadUnits whatever
        // m_system is.
        unit->setMeasureSystemType(0);
        unit->setMeasureType(0);
    }
    if (!unit || unit->Save() != TW3Lib::twRecordSuccess) {
        services().titled(windowTitle()).tell(kUnitNotSaved, Panels::PanelServices::Icon::Warning);
        // After the message the check still passes, so the cook is not held in the box by a unit
        // that could not be saved.
        return true;
    }
    m_cboUnits->addItem(unit->Name(), unit->ID());
    m_cboUnits->setCurrentIndex(m_cboUnits->count() - 1);
    return true;
}

bool frmCaptureIngredients::quantityLeft()
{
    const QString text = m_txtQuantity->text();
    TW3Lib::Application* application = library().application();
    // An empty text and a plain number pass without the library. Anything else is tried with
    // ConvertToDecimal, whose -1 means that it could not be read.
    const bool readable = text.isEmpty() || Vb::isNumeric(text) ||
                          (application && application->ConvertToDecimal(text, 2) != -1);
    UpdateEditButton();
    return readable;
}

double frmCaptureIngredients::quantityOf(const QString& text) const
{
    // Follows the same order as quantityLeft, so a text accepted there is converted in the same
    // way here. Empty becomes 0.
    if (text.isEmpty())
        return 0;
    if (Vb::isNumeric(text))
        return Vb::CDbl(text);
    return library().application()->ConvertToDecimal(text, 2);
}

bool frmCaptureIngredients::readyToConfirm()
{
    // Only the focused box is checked; incomplete rows do not hold the dialog back.
    return m_checks->checkFocused();
}

void frmCaptureIngredients::storeValues()
{
    // The pointer is null if the recipe's lines were destroyed while the window was open.
    if (!m_items)
        throw std::runtime_error("the recipe lines went");
    for (int row = 1; row <= m_grid->Rows(); ++row) {
        // The icon shows the state at the last Edit, so values still in the boxes but not taken
        // into the row are not stored.
        if (m_grid->CellIcon(row, 1) == kRowIncomplete)
            continue;
        m_items->Add(TW3Lib::twRecipeIngredient, m_grid->CellItemData(row, 2),
                     quantityOf(m_grid->CellText(row, 3).toString()), m_grid->CellItemData(row, 4),
                     0, QString(), 0, QString());
    }
}
