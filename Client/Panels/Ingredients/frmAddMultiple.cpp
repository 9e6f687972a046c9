#include "frmAddMultiple.h"

#include "DesignedControls.h"
#include "FlatButton.h"
#include "FlatControl.h"
#include "LeaveChecks.h"
#include "LibraryContext.h"
#include "Parameters.h"
#include "PopupKeys.h"
#include "RecordMode.h"
#include "TypeAheadCombo.h"
#include "Variant.h"
#include "VbControls.h"
#include "basCombos.h"
#include "basIngredients.h"
#include "basPanels.h"

#include <Application.h>
#include <Conversion.h>
#include <Helper.h>
#include <Ingredient.h>
#include <IngredientAlternative.h>
#include <IngredientMultiple.h>
#include <IngredientMultiples.h>
#include <Options.h>
#include <ResultRow.h>
#include <Results.h>
#include <Swallowed.h>
#include <twEnums.h>
#include <vbalGrid.h>

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTimer>
#include <stdexcept>

using Panels::DesignedControls::place;

namespace {

constexpr QSize kMultipleWindow(7575 / 15, 5310 / 15);
constexpr qint32 kMultipleCaption = 2705;
constexpr qint32 kMultipleIcon = 48153;
constexpr qint32 kDetailsTitle = 2706;
constexpr qint32 kDetailsDescription = 2701;
constexpr qint32 kEditDescription = 2704;
constexpr qint32 kMultiplesTitle = 2707;
constexpr qint32 kMultiplesDescription = 2702;
constexpr qint32 kAddText = 1029;
constexpr qint32 kEditText = 1037;
constexpr qint32 kDetailsHelp = 1248;
constexpr qint32 kMultiplesHelp = 1249;
constexpr int kNameLength = 50;
constexpr int kQuantityLength = 15;
constexpr int kMultipleRowHeight = 17;
constexpr int kVolumeUnits = 1;
// One line, vertically centred, ellipsis at the end; the entry's cells end at a word.
constexpr int kLoadedCellFlags = 0x8024;
constexpr int kEntryCellFlags = 0x40024;
constexpr qint32 kMultipleWorkspace = static_cast<qint32>(0x8000000C);
const QString kIngredientColumn = QStringLiteral("Ingredient");
const QString kQuantityColumn = QStringLiteral("Qty");
const QString kUnitColumn = QStringLiteral("Unit");

// The leading number of a text, a text that does not start with one counting as 0.
double leadingNumber(const QString& text)
{
    return Vb::Val(text.trimmed());
}

} // namespace

frmAddMultiple::frmAddMultiple(QWidget* parent)
    : Panels::WizardFrame(basIngredients::Library(), 2, kMultipleWindow, parent),
      m_checks(new Panels::LeaveChecks(this))
{
    setObjectName(QStringLiteral("frmAddMultiple"));
    VbControls::setTag(this, QString::number(kMultipleCaption));
    m_buttons[Help] = addButton("cmdHelp", 4078, 0);
    m_buttons[Cancel] = addButton("cmdCancel", 5005, -4);
    m_buttons[Previous] = addButton("cmdPrevious", 30012, -3);
    m_buttons[Next] = addButton("cmdNext", 30013, -2);
    m_buttons[OK] = addButton("cmdOK", kAddText, -1);
    m_buttons[Previous]->setArrowDirection(kvcmctl1::FlatButton::DirectionLeft);
    m_buttons[Previous]->setArrowPosition(kvcmctl1::FlatButton::PositionLeft);
    m_buttons[Next]->setArrowDirection(kvcmctl1::FlatButton::DirectionRight);
    m_buttons[Previous]->setEnabledProperty(false);
    m_buttons[OK]->setEnabledProperty(false);
    setCancelButton(m_buttons[Cancel]);
    buildDetailsPage();
    buildMultiplesPage();
    connectControls();
    m_checks->add(m_cboMIngredients, [this] { return ingredientLeft(); });
    m_checks->skipFor(m_buttons[Help]);
    m_checks->skipFor(m_buttons[Cancel]);
    showStepPanel(0);
    setTitles(kDetailsTitle, kDetailsDescription);
}

frmAddMultiple::~frmAddMultiple() = default;

void frmAddMultiple::buildDetailsPage()
{
    QWidget* page = stepPanel(0);
    page->setObjectName(QStringLiteral("pbxDetails"));
    place<QLabel>(page, "lblName", QRect(8, 24, 92, 16), 11029);
    m_txtName = place<QLineEdit>(page, "txtName", QRect(104, 20, 189, 21));
    m_txtName->setMaxLength(kNameLength);
    place<QLabel>(page, "lblQuantity", QRect(8, 52, 92, 16), 12062);
    m_txtQuantity = place<QLineEdit>(page, "txtQuantity", QRect(104, 48, 89, 21));
    m_txtQuantity->setMaxLength(kQuantityLength);
    m_cboUnits = place<QComboBox>(page, "cboUnits", QRect(200, 48, 93, 21));
    place<QLabel>(page, "lblNotes", QRect(8, 80, 92, 16), 15261);
    m_txtNotes = place<QPlainTextEdit>(page, "txtNotes", QRect(104, 76, 393, 117));
    m_txtNotes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_txtNotes->setTabChangesFocus(true);
}

void frmAddMultiple::buildMultiplesPage()
{
    QWidget* page = stepPanel(1);
    page->setObjectName(QStringLiteral("pbxMultiples"));
    place<QLabel>(page, "lblMIngredient", QRect(8, 20, 233, 16), 1016);
    m_cboMIngredients = place<TypeAheadCombo>(page, "cboMIngredients", QRect(8, 38, 233, 21));
    m_cboMIngredients->setListSource([this]() -> TW3Lib::Results* {
        TW3Lib::Application* application = library().application();
        return application ? application->Ingredients() : nullptr;
    });
    place<QLabel>(page, "lblMQuantity", QRect(244, 20, 81, 16), 7100);
    m_txtMQuantity = place<QLineEdit>(page, "txtMQuantity", QRect(244, 38, 81, 21));
    m_txtMQuantity->setMaxLength(kQuantityLength);
    place<QLabel>(page, "lblMUnit", QRect(328, 20, 78, 16), 12065);
    m_cboMUnits = place<QComboBox>(page, "cboMUnits", QRect(328, 38, 78, 21));
    m_grdMultiples = place<vbalGrid>(page, "grdMultiples", QRect(9, 65, 395, 172));
    Panels::basPanels::ApplyLineGridLook(m_grdMultiples, kMultipleRowHeight);
    m_grdMultiples->setHeader(false);
    m_grdMultiples->setDisableIcons(true);
    m_grdMultiples->setBorderStyle(0);
    m_cmdAdd = place<kvcmctl1::FlatButton>(page, "cmdAdd", QRect(412, 38, 85, 21), kAddText);
    m_cmdRemove = place<kvcmctl1::FlatButton>(page, "cmdRemove", QRect(412, 72, 85, 21), 1032);
    m_cmdRemoveAll =
        place<kvcmctl1::FlatButton>(page, "cmdRemoveAll", QRect(412, 96, 85, 21), 1033);
    for (kvcmctl1::FlatButton* button : {m_cmdAdd, m_cmdRemove, m_cmdRemoveAll})
        button->setEnabledProperty(false);
    page->installEventFilter(this);
}

void frmAddMultiple::connectControls()
{
    for (int which = Help; which <= OK; ++which)
        connect(m_buttons.at(which), &kvcmctl1::FlatButton::Click, this,
                [this, which] { clicked(Button(which)); });
    connect(m_txtName, &QLineEdit::textChanged, this, &frmAddMultiple::UpdateButtons);
    connect(m_txtQuantity, &QLineEdit::textEdited, this, &frmAddMultiple::quantityTyped);
    connect(m_cboUnits, &QComboBox::activated, this, &frmAddMultiple::UpdateButtons);
    connect(m_cboMIngredients, &TypeAheadCombo::textTyped, this, &frmAddMultiple::UpdateButtons);
    connect(m_cboMIngredients, &QComboBox::activated, this, &frmAddMultiple::UpdateButtons);
    connect(m_cboMUnits, &QComboBox::activated, this, &frmAddMultiple::UpdateButtons);
    connect(m_txtMQuantity, &QLineEdit::textChanged, this, &frmAddMultiple::UpdateButtons);
    connect(m_cmdAdd, &kvcmctl1::FlatButton::Click, this, &frmAddMultiple::addEntry);
    connect(m_cmdRemove, &kvcmctl1::FlatButton::Click, this, &frmAddMultiple::removeSelected);
    connect(m_cmdRemoveAll, &kvcmctl1::FlatButton::Click, this, &frmAddMultiple::removeAllRows);
    connect(m_grdMultiples, &vbalGrid::SelectionChange, this,
            [this](int row, int) { rowSelected(row); });
    connect(m_grdMultiples, &vbalGrid::ColumnWidthChanging, this,
            [](int, int*, bool* cancel) { *cancel = true; });
    for (QObject* box :
         {static_cast<QObject*>(m_txtName), static_cast<QObject*>(m_txtQuantity),
          static_cast<QObject*>(m_txtNotes), static_cast<QObject*>(m_txtMQuantity),
          static_cast<QObject*>(m_cboMIngredients),
          static_cast<QObject*>(m_cboMIngredients->lineEdit()), static_cast<QObject*>(m_cboMUnits)})
        box->installEventFilter(this);
}

void frmAddMultiple::decorateCombos()
{
    TW3Lib::Application* application = library().application();
    if (!application || !application->Options()->PerformanceFlatCombos())
        return;
    const bool tips = application->Options()->DropDownTips();
    const struct
    {
        QComboBox* box;
        bool tip;
        qint32 title;
        qint32 text;
    } boxes[] = {{m_cboUnits, false, 0, 0},
                 {m_cboMIngredients, tips, 9288, 9289},
                 {m_cboMUnits, tips, 12069, 2708}};
    for (const auto& entry : boxes) {
        auto decoration = std::make_unique<kvcmctl1::FlatControl>();
        decoration->Attach(entry.box, entry.tip, entry.title != 0,
                           entry.title ? text(entry.title) : QString(),
                           entry.text ? text(entry.text) : QString());
        m_decorations.push_back(std::move(decoration));
    }
}

// ---- Set-up ----------------------------------------------------------------------------------

// "Fluid", and in edit mode "Alternative", are required: without them the show ends unseen,
// as cancelled.
void frmAddMultiple::readInputs()
{
    ::Parameters* bag = parameters();
    TW3Lib::Application* application = library().application();
    if (!bag || !application)
        throw std::runtime_error("the dialog has no bag or no server");
    m_fluid = Vb::CLng(bag->Item(QStringLiteral("Fluid")).Value()) == 1;
    m_units = application->Conversions();
    if (!m_units)
        throw std::runtime_error("no unit list");
    decorateCombos();
    showIcon(kMultipleIcon);
    m_grdMultiples->setRedraw(false);
    m_grdMultiples->Clear(true);
    m_grdMultiples->AddColumn(kIngredientColumn, QString(), 0, -1, m_cboMIngredients->width());
    m_grdMultiples->AddColumn(kQuantityColumn, QString(), 0, -1, m_txtMQuantity->width() + 3);
    m_grdMultiples->AddColumn(kUnitColumn);
    m_grdMultiples->setRedraw(true);
    m_cboMIngredients->setDropDownWhenFilled(application->Options()->DropDown());
    FillUnitList(m_cboUnits, m_fluid, 1);
    setTitles(kDetailsTitle, kDetailsDescription);
    if (RecordMode() == Panels::RecordEdit) {
        setTitles(kDetailsTitle, kEditDescription);
        m_buttons[OK]->setCaption(text(kEditText));
        showAlternative(bag->Item(QStringLiteral("Alternative")).Value().value<QObject*>());
    }
    UpdateButtons();
}

void frmAddMultiple::showAlternative(QObject* given)
{
    auto* alternative = qobject_cast<TW3Lib::IngredientAlternative*>(given);
    if (!alternative)
        throw std::runtime_error("no alternative to edit");
    m_txtName->setText(alternative->Name());
    m_txtQuantity->setText(Vb::CStr(alternative->Quantity()));
    TW3Lib::Conversion* unit = alternative->Unit();
    m_cboUnits->setCurrentIndex(unit ? Panels::basCombos::FindComboItem(m_cboUnits, unit->ID())
                                     : -1);
    m_txtNotes->setPlainText(alternative->Notes());
    TW3Lib::IngredientMultiples* multiples = alternative->Multiples();
    if (!multiples)
        throw std::runtime_error("the components cannot be read");
    m_grdMultiples->setRedraw(false);
    for (TW3Lib::IngredientMultiple* component : *multiples) {
        if (component->ToDelete())
            continue;
        TW3Lib::Ingredient* ingredient = component->Ingredient();
        TW3Lib::Conversion* componentUnit = component->Unit();
        const int row = m_grdMultiples->AddRow();
        m_grdMultiples->CellDetails(row, kIngredientColumn, ingredient->Name(), kLoadedCellFlags,
                                    -1, -1, -1, nullptr, 0, -1, ingredient->ID());
        m_grdMultiples->CellDetails(row, kQuantityColumn, component->Quantity(), kLoadedCellFlags);
        m_grdMultiples->CellDetails(
            row, kUnitColumn, componentUnit ? componentUnit->Abbr() : QString(), kLoadedCellFlags,
            -1, -1, -1, nullptr, 0, -1, componentUnit ? componentUnit->ID() : 0);
    }
    m_grdMultiples->setRedraw(true);
}

void frmAddMultiple::showEvent(QShowEvent* event)
{
    Panels::WizardFrame::showEvent(event);
    if (m_focusGiven)
        return;
    m_focusGiven = true;
    centre();
    QWidget* first = RecordMode() == Panels::RecordEdit ? m_txtQuantity : m_txtName;
    first->setFocus();
}

// ---- Lists and buttons -----------------------------------------------------------------------

// The units table keeps the measure system in "type" and the kind of quantity in "measure".
// Units of the user's system or custom ones, of the ingredient's kind or offered to every
// kind; plural names for quantities above 1.
void frmAddMultiple::FillUnitList(QComboBox* list, bool fluid, const QVariant& quantity)
{
    TW3Lib::Application* application = library().application();
    if (!application || !m_units)
        return;
    const qint32 system = application->Options()->MeasureSystem();
    const bool plural = application->ConvertToDecimal(quantity, 2) > 1;
    list->setUpdatesEnabled(false);
    list->clear();
    for (TW3Lib::ResultRow row = TW3Lib::ResultRow::first(m_units); row;
         row = TW3Lib::ResultRow::next(m_units)) {
        const qint32 unitSystem = row.number(QStringLiteral("type"));
        const qint32 kind = row.number(QStringLiteral("measure"));
        if (!TW3Lib::Conversion::IsOfferedIn(row.number(QStringLiteral("id")), unitSystem, system))
            continue;
        const bool taken = row.flag(QStringLiteral("include_yn")) ||
                           (kind == kVolumeUnits && fluid) || (kind != kVolumeUnits && !fluid) ||
                           (unitSystem == 0 && row.flag(QStringLiteral("fluid_yn")));
        if (!taken)
            continue;
        list->addItem(
            Vb::CStr(row.valueOrNull(plural ? QStringLiteral("plural") : QStringLiteral("abbr"))),
            row.number(QStringLiteral("id")));
    }
    list->setCurrentIndex(-1);
    list->setUpdatesEnabled(true);
}

void frmAddMultiple::UpdateButtons()
{
    const bool ingredient = m_cboMIngredients->shownIndex() >= 0;
    const QString entryQuantity = m_txtMQuantity->text().trimmed();
    m_cmdAdd->setEnabledProperty(ingredient && m_cboMUnits->currentIndex() >= 0 &&
                                 !entryQuantity.isEmpty() && leadingNumber(entryQuantity) > 0);
    m_cmdRemove->setEnabledProperty(m_grdMultiples->SelectedRow() > 0);
    m_cmdRemoveAll->setEnabledProperty(m_grdMultiples->Rows() > 0);
    m_buttons[OK]->setEnabledProperty(
        leadingNumber(m_txtQuantity->text()) > 0 && m_grdMultiples->Rows() > 0 &&
        !m_txtQuantity->text().trimmed().isEmpty() && !m_txtName->text().trimmed().isEmpty() &&
        m_cboUnits->currentIndex() >= 0);
}

int frmAddMultiple::FindMultipleRow(qint32 ingredientId) const
{
    for (int row = 1; row <= m_grdMultiples->Rows(); ++row) {
        if (m_grdMultiples->CellItemData(row, kIngredientColumn) == ingredientId)
            return row;
    }
    return 0;
}

void frmAddMultiple::ClearMultipleEntry()
{
    m_cboMIngredients->setCurrentIndex(-1);
    m_cboMIngredients->setEditText(QString());
    m_txtMQuantity->clear();
    m_cboMUnits->setCurrentIndex(-1);
}

// ---- Page 1 ----------------------------------------------------------------------------------

void frmAddMultiple::quantityTyped()
{
    const QVariant chosen =
        m_cboUnits->currentIndex() >= 0 ? m_cboUnits->currentData() : QVariant();
    FillUnitList(m_cboUnits, m_fluid, m_txtQuantity->text());
    if (chosen.isValid())
        m_cboUnits->setCurrentIndex(m_cboUnits->findData(chosen));
    UpdateButtons();
}

// ---- Page 2 ----------------------------------------------------------------------------------

bool frmAddMultiple::ingredientIsFluid(qint32 ingredientId) const
{
    TW3Lib::Application* application = library().application();
    std::unique_ptr<QObject> read(
        application ? application->GetItem(TW3Lib::twItemType::Ingredient, ingredientId) : nullptr);
    auto* ingredient = qobject_cast<TW3Lib::Ingredient*>(read.get());
    return ingredient && ingredient->IsFluid();
}

// A name typed in full chooses its entry; a chosen ingredient offers the units of its kind.
bool frmAddMultiple::ingredientLeft()
{
    Platform::guardCommand("take the typed ingredient", "the fields stay as typed", [&] {
        const QString typed = m_cboMIngredients->currentText().trimmed();
        if (!typed.isEmpty() && m_cboMIngredients->shownIndex() < 0)
            m_cboMIngredients->setCurrentIndex(
                Panels::basCombos::FindComboItem(m_cboMIngredients, typed, true));
        const int chosen = m_cboMIngredients->shownIndex();
        if (chosen >= 0)
            FillUnitList(m_cboMUnits, ingredientIsFluid(m_cboMIngredients->ItemData(chosen)),
                         leadingNumber(m_txtMQuantity->text()));
        UpdateButtons();
    });
    return true;
}

void frmAddMultiple::writeRow(int row, const QString& ingredient, qint32 ingredientId,
                              const QVariant& quantity, const QString& unit, qint32 unitId)
{
    m_grdMultiples->CellDetails(row, kIngredientColumn, ingredient, kEntryCellFlags, -1, -1, -1,
                                nullptr, 0, -1, ingredientId);
    m_grdMultiples->CellDetails(row, kQuantityColumn, quantity, kLoadedCellFlags);
    m_grdMultiples->CellDetails(row, kUnitColumn, unit, kEntryCellFlags, -1, -1, -1, nullptr, 0, -1,
                                unitId);
}

// An ingredient stands in one row only: adding it again replaces its quantity and unit.
void frmAddMultiple::addEntry()
{
    try {
        const int ingredient = m_cboMIngredients->shownIndex();
        const int unit = m_cboMUnits->currentIndex();
        if (ingredient >= 0 && unit >= 0) {
            const qint32 id = m_cboMIngredients->ItemData(ingredient);
            m_grdMultiples->setRedraw(false);
            int row = FindMultipleRow(id);
            if (row == 0)
                row = m_grdMultiples->AddRow();
            writeRow(row, m_cboMIngredients->itemText(ingredient), id, m_txtMQuantity->text(),
                     m_cboMUnits->itemText(unit), m_cboMUnits->itemData(unit).toInt());
            m_grdMultiples->setRedraw(true);
        }
    } catch (const std::exception&) {
        m_grdMultiples->setRedraw(true);
    }
    ClearMultipleEntry();
    UpdateButtons();
}

void frmAddMultiple::rowSelected(int row)
{
    Platform::guardCommand(
        "show the chosen row for editing", "the fields keep what they showed", [&] {
            if (row > 0) {
                const qint32 id = m_grdMultiples->CellItemData(row, kIngredientColumn);
                m_cboMIngredients->showOnly(
                    Vb::CStr(m_grdMultiples->CellText(row, kIngredientColumn)), id);
                FillUnitList(m_cboMUnits, ingredientIsFluid(id),
                             leadingNumber(m_txtMQuantity->text()));
                m_txtMQuantity->setText(Vb::CStr(m_grdMultiples->CellText(row, kQuantityColumn)));
                m_cboMUnits->setCurrentIndex(
                    m_cboMUnits->findData(m_grdMultiples->CellItemData(row, kUnitColumn)));
            }
        });
    UpdateButtons();
}

void frmAddMultiple::removeSelected()
{
    m_grdMultiples->setRedraw(false);
    for (int row = m_grdMultiples->Rows(); row >= 1; --row) {
        if (m_grdMultiples->CellSelected(row, kIngredientColumn))
            m_grdMultiples->RemoveRow(row);
    }
    m_grdMultiples->setRedraw(true);
    ClearMultipleEntry();
    UpdateButtons();
}

void frmAddMultiple::removeAllRows()
{
    m_grdMultiples->setRedraw(false);
    m_grdMultiples->Clear();
    m_grdMultiples->setRedraw(true);
    ClearMultipleEntry();
    UpdateButtons();
}

// ---- Pages, keys and the answer --------------------------------------------------------------

void frmAddMultiple::goToPage(int page)
{
    showStepPanel(page);
    m_buttons[Next]->setEnabledProperty(page == 0);
    m_buttons[Previous]->setEnabledProperty(page == 1);
    if (page == 1) {
        setTitles(kMultiplesTitle, kMultiplesDescription);
        m_cboMIngredients->setFocus();
    } else {
        setTitles(kDetailsTitle, kDetailsDescription);
        (RecordMode() == Panels::RecordEdit ? m_txtQuantity : m_txtName)->setFocus();
    }
}

void frmAddMultiple::clicked(Button which)
{
    Platform::guardCommand("clicked", "the command ends where it failed", [&] {
        switch (which) {
        case Help:
            showHelp(currentStep() == 0 ? kDetailsHelp : kMultiplesHelp);
            break;
        case Cancel:
            reject();
            break;
        case Previous:
            goToPage(0);
            break;
        case Next:
            goToPage(1);
            break;
        case OK:
            confirm();
            break;
        }
    });
}

// A failure while the answer is built ends the dialog as cancelled.
void frmAddMultiple::confirm()
{
    ::Parameters* bag = parameters();
    if (!m_buttons[OK]->Enabled() || !bag) {
        reject();
        return;
    }
    try {
        bag->Clear();
        bag->Add(QStringLiteral("Name"), m_txtName->text().trimmed());
        bag->Add(QStringLiteral("Quantity"), m_txtQuantity->text());
        bag->Add(QStringLiteral("UnitID"),
                 m_cboUnits->itemData(m_cboUnits->currentIndex()).toInt());
        bag->Add(QStringLiteral("Notes"), m_txtNotes->toPlainText());
        const int rows = m_grdMultiples->Rows();
        bag->Add(QStringLiteral("Multiples"), rows);
        for (int row = 1; row <= rows; ++row) {
            const QString number = QString::number(row);
            bag->Add(QStringLiteral("IngredientID") + number,
                     m_grdMultiples->CellItemData(row, kIngredientColumn));
            bag->Add(QStringLiteral("Quantity") + number,
                     m_grdMultiples->CellText(row, kQuantityColumn));
            bag->Add(QStringLiteral("UnitID") + number,
                     m_grdMultiples->CellItemData(row, kUnitColumn));
        }
    } catch (const std::exception&) {
        reject();
        return;
    }
    accept();
}

bool frmAddMultiple::entryKey(QObject* watched, int key)
{
    const bool entryBox = watched == m_cboMIngredients || watched == m_cboMUnits ||
                          watched == m_cboMIngredients->lineEdit() || watched == m_txtMQuantity;
    if (!entryBox || (key != Qt::Key_Return && key != Qt::Key_Enter))
        return false;
    if (m_cmdAdd->Enabled())
        addEntry();
    return true;
}

bool frmAddMultiple::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        if (PopupKeys::isForPopup(watched))
            break;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape && m_buttons[Cancel]->Enabled()) {
            reject();
            return true;
        }
        if (entryKey(watched, key))
            return true;
        break;
    }
    case QEvent::FocusIn:
        if (watched == m_txtName || watched == m_txtQuantity || watched == m_txtMQuantity) {
            // After the click that gave the focus has placed the caret.
            QPointer<QObject> box(watched);
            QTimer::singleShot(0, this, [box] {
                if (box)
                    Panels::basPanels::SelectText(box);
            });
        } else if (watched == m_txtNotes) {
            m_txtNotes->selectAll();
        }
        break;
    case QEvent::Paint:
        if (watched == stepPanel(1))
            paintGridFrame(stepPanel(1));
        break;
    default:
        break;
    }
    return Panels::WizardFrame::eventFilter(watched, event);
}

void frmAddMultiple::paintGridFrame(QWidget* page)
{
    QPainter painter(page);
    Panels::basPanels::DrawControlFrame(&painter, kMultipleWorkspace, m_grdMultiples, false, 0, 0,
                                        0, 0);
}
