/*
 * Runs the dialog that edits the quantity, unit, display text and cost of one meal plan entry, or
 * adds an ingredient. readInputs takes the kind from the caller's bag, sets up the boxes and, when
 * editing, loads the stored values. A change of quantity then refills the units, rebuilds the
 * display text and decides again whether OK is enabled. Leaving the item box turns the typed name
 * into a loaded ingredient in m_chosen, on which the unit list depends. readyToConfirm decides
 * whether OK may go ahead, and storeValues replaces the bag's content with the answer.
 */
#include "frmServings.h"

#include "DesignedControls.h"
#include "FlatButton.h"
#include "FlatControl.h"
#include "LeaveChecks.h"
#include "LibraryContext.h"
#include "LocaleAmounts.h"
#include "Parameters.h"
#include "RecordMode.h"
#include "Swallowed.h"
#include "TypeAheadCombo.h"
#include "Variant.h"
#include "VbControls.h"
#include "basCombos.h"
#include "basMealPlans.h"
#include "basPanels.h"

#include <Application.h>
#include <Conversion.h>
#include <Ingredient.h>
#include <IngredientMeasure.h>
#include <IngredientMeasures.h>
#include <Options.h>
#include <twEnums.h>

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <stdexcept>

using Panels::DesignedControls::place;
using Platform::MessageRequest;

namespace {

constexpr qint32 kServingsHelpContext = 2094;
constexpr int kWidth = 300;
// Both heights are twips at 15 to the pixel: 3120 / 15 = 208 and 3090 / 15 = 206.
constexpr int kHeight = 208;     // 3120 twips
constexpr int kWineHeight = 206; // 3090 twips
constexpr int kBottomHeight = 61;
constexpr int kAddCaption = 9167;
constexpr int kEditCaption = 9169;
constexpr int kAddOk = 1029;
constexpr int kEditOk = 1037;
constexpr int kOneServing = 9212;
constexpr int kServings = 9213;
constexpr int kNoQuantity = 9742;
// Unit ids kept as item data in the unit list, beside the IDs of the ingredient's own units, so
// storeValues can hand back either as "Unit".
constexpr qint32 kMillilitres = 52;
constexpr qint32 kGrams = 71;
// Exclusive bound: 1000 enables OK, 1001 does not.
constexpr double kMostServings = 1001;

// Title and item label of each kind an entry can be edited as; 0 keeps the designed label.
struct KindTexts
{
    const char* kind;
    int title;
    int itemLabel;
};
// The kind is also the name of the bag entry that holds the item's name (see showKind), so these
// strings must match the caller's bag exactly.
constexpr KindTexts kKinds[] = {{"MealType", 9190, 9208},
                                {"Course", 9191, 9209},
                                {"Recipe", 9207, 5024},
                                {"Wine", 9241, 45019},
                                {"Ingredient", 9170, 0}};
constexpr int kAddIngredientTitle = 9168;

// Compares with case and returns null for a kind outside the table, which showKind turns into a
// refusal.
const KindTexts* kindTexts(const QString& kind)
{
    for (const KindTexts& texts : kKinds) {
        if (kind == QLatin1String(texts.kind))
            return &texts;
    }
    return nullptr;
}

double leadingNumber(const QString& text)
{
    return Vb::Val(text);
}

} // namespace

namespace pnlMealPlans {

// The cost label and box get an empty rectangle here because layOut places them together with the
// buttons.
frmServings::frmServings(QWidget* parent)
    : Panels::DialogFrame(basMealPlans::Library(), kServingsHelpContext, parent),
      m_lblTitle(place<QLabel>(this, "lblTitle", QRect(8, 8, 285, 49))),
      m_lblItem(place<QLabel>(this, "lblItem", QRect(8, 68, 97, 13), 1040)),
      m_cboItems(place<TypeAheadCombo>(this, "cboItems", QRect(112, 64, 181, 21))),
      m_lblServes(place<QLabel>(this, "lblServes", QRect(8, 96, 97, 13), 9166)),
      m_txtServes(place<QLineEdit>(this, "txtServes", QRect(112, 92, 61, 21))),
      m_cboUnits(place<QComboBox>(this, "cboUnits", QRect(180, 92, 113, 21))),
      m_lblDisplay(place<QLabel>(this, "lblDisplay", QRect(8, 124, 97, 13), 9206)),
      m_txtDisplay(place<QLineEdit>(this, "txtDisplay", QRect(112, 120, 181, 21))),
      m_lblCost(place<QLabel>(this, "lblCost", QRect(), 7061)),
      m_txtCost(place<QLineEdit>(this, "txtCost", QRect())), m_checks(new Panels::LeaveChecks(this))
{
    setObjectName(QStringLiteral("frmServings"));
    VbControls::setTag(this, QStringLiteral("9189"));
    m_lblTitle->setWordWrap(true);
    m_lblTitle->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_cboItems->setListSource([this]() -> TW3Lib::Results* {
        TW3Lib::Application* application = library().application();
        return application ? application->Ingredients() : nullptr;
    });
    m_txtServes->setMaxLength(5);
    m_cboUnits->hide();
    m_txtDisplay->setMaxLength(100);
    m_txtDisplay->setDragEnabled(true);
    m_txtCost->setMaxLength(10);
    okButton()->setEnabledProperty(false);
    layOut(kHeight);
    connect(m_cboItems, &TypeAheadCombo::textTyped, this, &frmServings::updateOkButton);
    connect(m_cboItems, &QComboBox::activated, this, &frmServings::updateOkButton);
    // activated reports only a user's choice, so fillUnits and loadStoredValues can set the index
    // without rebuilding the display text.
    connect(m_cboUnits, &QComboBox::activated, this, &frmServings::buildDisplayText);
    // textChanged also fires for setText, so filling the quantity box from code runs
    // quantityChanged as typing does; loadStoredValues and buildDisplayText count on that.
    connect(m_txtServes, &QLineEdit::textChanged, this, &frmServings::quantityChanged);
    for (QWidget* box : {static_cast<QWidget*>(m_txtServes), static_cast<QWidget*>(m_txtDisplay),
                         static_cast<QWidget*>(m_txtCost)})
        box->installEventFilter(this);
    // Cancel and Help are exempt from the leave checks, so an unfinished name or cost does not
    // stand in their way.
    m_checks->skipFor(cancelButton());
    m_checks->skipFor(helpButton());
    m_checks->add(m_cboItems, [this] { return checkItem(); });
    m_checks->add(m_txtCost, [this] { return checkCost(); });
}

frmServings::~frmServings() = default;

// The bottom band (cost and buttons) stays on the window's lower edge.
void frmServings::layOut(int height)
{
    // For a height of 208 the band starts at 147 and the buttons at 179; they end at 200, 8 pixels
    // above the edge.
    const int band = height - kBottomHeight;
    m_lblCost->setGeometry(8, band + 4, 97, 13);
    m_txtCost->setGeometry(112, band, 61, 21);
    helpButton()->setGeometry(8, band + 32, 77, 21);
    okButton()->setGeometry(132, band + 32, 77, 21);
    cancelButton()->setGeometry(216, band + 32, 77, 21);
    fixSize(kWidth, height);
}

TW3Lib::Ingredient* frmServings::chosenIngredient() const
{
    // Null while nothing is chosen. The dialog keeps ownership until storeValues lets go of the
    // object.
    return qobject_cast<TW3Lib::Ingredient*>(m_chosen.data());
}

bool frmServings::isItemBox(QObject* object) const
{
    return object == m_cboItems || object == m_cboItems->lineEdit();
}

bool frmServings::isIngredient() const
{
    return m_kind == QLatin1String("Ingredient");
}

// A bag that does not start with "For", or a kind the mode does not take, ends the show
// unseen, as cancelled.
void frmServings::readInputs()
{
    attachFlatLook();
    ::Parameters* bag = parameters();
    if (!bag || bag->Count() == 0 || bag->Item(1).Name() != QLatin1String("For"))
        throw std::runtime_error("the servings dialog needs \"For\" first");
    // Must be set before showKind, which asks isIngredient.
    m_kind = Vb::CStr(bag->Item(1).Value());
    showKind(m_kind);
    const bool hasDisplay = isIngredient() || m_kind == QLatin1String("Recipe");
    m_lblDisplay->setVisible(hasDisplay);
    m_txtDisplay->setVisible(hasDisplay);
    m_cboUnits->setVisible(isIngredient());
    // Comes after the unit list's visibility is set, because filling the quantity runs
    // quantityChanged, which refills the units only when that list is visible.
    if (RecordMode() == Panels::RecordEdit)
        loadStoredValues();
    // With an item already selected, a quantity that reads as 0 becomes 1.
    if (m_cboItems->currentIndex() >= 0 && leadingNumber(m_txtServes->text()) == 0)
        m_txtServes->setText(QStringLiteral("1"));
    Platform::guardLoadStep("show the cost", "the cost box stays empty", [&] {
        const QVariant cost = bag->valueOr(QStringLiteral("Cost"));
        if (cost.isValid())
            m_txtCost->setText(Vb::CStr(cost));
    });
    updateOkButton();
}

void frmServings::showKind(const QString& kind)
{
    ::Parameters& bag = *parameters();
    // Adding returns before showEntry, so the item box stays enabled for typing.
    if (RecordMode() == Panels::RecordAdd) {
        if (!isIngredient())
            throw std::runtime_error("only ingredients are added here");
        setWindowTitle(services().text(kAddCaption));
        okButton()->setCaption(services().text(kAddOk));
        m_lblTitle->setText(services().text(kAddIngredientTitle));
        return;
    }
    const KindTexts* texts = kindTexts(kind);
    if (!texts)
        throw std::runtime_error("an entry of an unknown kind");
    setWindowTitle(services().text(kEditCaption));
    okButton()->setCaption(services().text(kEditOk));
    m_lblTitle->setText(services().text(texts->title));
    if (texts->itemLabel)
        m_lblItem->setText(services().text(texts->itemLabel));
    if (kind == QLatin1String("Wine"))
        layOut(kWineHeight);
    // An ingredient also needs its id, so that the record can be loaded and its units listed.
    showEntry(Vb::CStr(bag.Item(kind).Value()),
              isIngredient() ? bag.Item(QStringLiteral("IngredientID")).Value() : QVariant());
}

// The entry is shown as the box's only item and cannot be changed.
void frmServings::showEntry(const QString& name, const QVariant& ingredientId)
{
    const qint32 id = ingredientId.isValid() ? Vb::CLng(ingredientId) : 0;
    m_cboItems->showOnly(name, id);
    // Loaded here because the box is disabled next and loadStoredValues needs m_chosen to fill the
    // units.
    if (isIngredient())
        chooseIngredient(id);
    m_cboItems->setEnabled(false);
}

// Each stored value on its own: one that cannot be read leaves its box as it is.
void frmServings::loadStoredValues()
{
    ::Parameters& bag = *parameters();
    Platform::guardLoadStep("show the stored amount", "the quantity box stays empty", [&] {
        const double amount = leadingNumber(Vb::CStr(bag.Item(QStringLiteral("Serves")).Value()));
        m_txtServes->setText(LocaleAmounts::plain(amount));
    });
    if (isIngredient()) {
        Platform::guardLoadStep("choose the stored unit", "no unit is chosen", [&] {
            // Filled here as well, so the stored unit can be found even when the amount step
            // failed and quantityChanged never ran.
            fillUnits();
            const QVariant unit = bag.Item(QStringLiteral("Unit")).Value();
            m_cboUnits->setCurrentIndex(Panels::basCombos::FindComboItem(m_cboUnits, unit));
        });
    }
    // Has to come last: setting the quantity has already written a built text, which the stored
    // one replaces.
    Platform::guardLoadStep("show the stored display text", "the built text stays", [&] {
        m_txtDisplay->setText(Vb::CStr(bag.Item(QStringLiteral("Display")).Value()));
    });
}

void frmServings::attachFlatLook()
{
    TW3Lib::Application* application = library().application();
    if (!application || !application->Options()->PerformanceFlatCombos())
        return;
    const bool tips = application->Options()->DropDownTips();
    // Kept in m_flatLook so that it lives as long as the dialog.
    auto items = std::make_unique<kvcmctl1::FlatControl>();
    items->Attach(m_cboItems, tips, tips, services().text(9288), services().text(9289));
    m_flatLook.push_back(std::move(items));
    flattenCombos({m_cboUnits});
}

void frmServings::activated()
{
    // When editing, the item box is disabled and cannot take the focus, so the quantity box comes
    // first.
    QWidget* first = m_cboItems->isEnabled() ? static_cast<QWidget*>(m_cboItems) : m_txtServes;
    // A box the user is already in keeps the focus when the window is activated again.
    if (!focusWidget() || focusWidget() == okButton())
        first->setFocus();
    if (TW3Lib::Application* application = library().application())
        m_cboItems->setDropDownWhenFilled(application->Options()->DropDown());
}

void frmServings::chooseIngredient(qint32 id)
{
    // The parent marks ownership: a previous ingredient is deleted only while it still belongs to
    // the dialog. The QPointer then turns null by itself.
    if (m_chosen && m_chosen->parent() == this)
        delete m_chosen;
    TW3Lib::Application* application = library().application();
    m_chosen = application ? application->GetItem(TW3Lib::twItemType::Ingredient, id) : nullptr;
    if (m_chosen)
        m_chosen->setParent(this);
}

// Leaving the item box confirms the ingredient named there; a name that is not in the list
// keeps the focus, without a message.
bool frmServings::checkItem()
{
    if (!isIngredient())
        return true;
    const QString typed = m_cboItems->currentText().trimmed();
    bool passed = true;
    if (!typed.isEmpty() && m_cboItems->shownIndex() < 0) {
        // Qt::MatchFixedString ignores case, so "butter" picks an entry "Butter".
        const int exact = m_cboItems->findText(typed, Qt::MatchFixedString);
        if (exact >= 0)
            m_cboItems->setCurrentIndex(exact);
        passed = exact >= 0;
    }
    // An empty box passes the check but has no shown entry, so nothing is loaded for it.
    if (passed && m_cboItems->shownIndex() >= 0) {
        chooseIngredient(m_cboItems->currentData().toInt());
        fillUnits();
    }
    updateOkButton();
    return passed;
}

bool frmServings::checkCost()
{
    const QString typed = m_txtCost->text().trimmed();
    // An empty cost is allowed; storeValues hands it back as 0.
    return typed.isEmpty() || LocaleAmounts::isNumeric(typed);
}

// "g." or "ml." first, then the ingredient's own units: plurals from a quantity above 1.
void frmServings::fillUnits()
{
    TW3Lib::Ingredient* ingredient = chosenIngredient();
    // Without an ingredient the list stays as it was.
    if (!ingredient)
        return;
    const QSignalBlocker quiet(m_cboUnits);
    m_cboUnits->setUpdatesEnabled(false);
    m_cboUnits->clear();
    if (ingredient->IsFluid())
        m_cboUnits->addItem(QStringLiteral("ml."), kMillilitres);
    else
        m_cboUnits->addItem(QStringLiteral("g."), kGrams);
    // A quantity of 2 lists the plurals; 1 and 0.5 list the abbreviations.
    const bool plural = leadingNumber(m_txtServes->text()) > 1;
    TW3Lib::IngredientMeasures* measures = ingredient->Measures();
    // The collection counts from 1.
    for (int i = 1; measures && i <= measures->Count(); ++i) {
        auto* measure = qobject_cast<TW3Lib::IngredientMeasure*>(measures->Item(i));
        TW3Lib::Conversion* unit = measure ? measure->Unit() : nullptr;
        if (unit)
            m_cboUnits->addItem(plural ? unit->Plural() : unit->Abbr(), unit->ID());
    }
    // No unit is chosen after a refill. A caller that wants to keep one must remember its id and
    // select it again.
    m_cboUnits->setCurrentIndex(-1);
    m_cboUnits->setUpdatesEnabled(true);
}

void frmServings::quantityChanged()
{
    // isVisibleTo answers as if the dialog were shown, so this also works while readInputs runs
    // before the window appears.
    if (m_cboUnits->isVisibleTo(this)) {
        const bool hasQuantity = !m_txtServes->text().trimmed().isEmpty();
        // Remembered by id, because the label may change between abbreviation and plural when 1
        // becomes 2.
        const QVariant unit =
            m_cboUnits->currentIndex() >= 0 ? m_cboUnits->currentData() : QVariant(0);
        fillUnits();
        // An emptied quantity leaves the unit unchosen. Otherwise buildDisplayText would find a
        // unit and write "1" back while the user is still deleting.
        if (hasQuantity)
            m_cboUnits->setCurrentIndex(Panels::basCombos::FindComboItem(m_cboUnits, unit));
    }
    buildDisplayText();
    updateOkButton();
}

void frmServings::buildDisplayText()
{
    const bool hasUnit = m_cboUnits->currentIndex() >= 0;
    if (m_txtServes->text().trimmed().isEmpty()) {
        if (!hasUnit) {
            m_txtDisplay->clear();
            return;
        }
        // Reached when a unit is picked with no quantity. setText runs quantityChanged, which
        // calls this method again with "1", so the outer call must stop here.
        m_txtServes->setText(QStringLiteral("1")); // builds the text again
        return;
    }
    // "2" with the unit "g." gives "2 g."; without a unit, "1" takes the singular serving text and
    // other numbers the plural one. Text that is not a number gets no word after it.
    const QString quantity = m_txtServes->text();
    QString display = quantity + QLatin1Char(' ');
    if (hasUnit)
        display += m_cboUnits->currentText();
    else if (LocaleAmounts::isNumeric(quantity))
        display += services().text(leadingNumber(quantity) == 1 ? kOneServing : kServings);
    m_txtDisplay->setText(display);
}

void frmServings::updateOkButton()
{
    // The quantity must lie above 0 and below kMostServings. Whether the ingredient is loaded is
    // left to readyToConfirm, so OK can be enabled for a name not confirmed yet.
    double quantity = 0;
    const bool readable = !m_txtServes->text().trimmed().isEmpty() &&
                          LocaleAmounts::readNumber(m_txtServes->text(), quantity);
    okButton()->setEnabledProperty(m_cboItems->shownIndex() >= 0 && readable && quantity > 0 &&
                                   quantity < kMostServings);
}

// The plain number to edit, the currency form to read.
void frmServings::costFocused(bool in)
{
    double cost = 0;
    // Text that is no number stays as typed, so that checkCost can judge it and the user can
    // correct it.
    if (!LocaleAmounts::readNumber(m_txtCost->text(), cost))
        return;
    m_txtCost->setText(in ? LocaleAmounts::plain(cost) : LocaleAmounts::currency(cost));
}

bool frmServings::eventFilter(QObject* watched, QEvent* event)
{
    // While OK is disabled, Enter in the item box confirms the typed ingredient and goes no
    // further; once OK is enabled, the key takes its normal way.
    if (event->type() == QEvent::KeyPress && isItemBox(watched) && !okButton()->Enabled()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            m_checks->check(m_cboItems); // confirms the ingredient typed; OK is not ready
            return true;
        }
    }
    const bool in = event->type() == QEvent::FocusIn;
    if (in || event->type() == QEvent::FocusOut) {
        // The cost is rewritten before the text is selected, because setText would drop the
        // selection.
        if (watched == m_txtCost)
            costFocused(in);
        if (in)
            Panels::basPanels::SelectText(watched);
    }
    return Panels::DialogFrame::eventFilter(watched, event);
}

// The focused box is checked first. An ingredient being added that the item box names but
// that was not confirmed yet is confirmed now, so that what the box shows is what goes back.
bool frmServings::readyToConfirm()
{
    if (m_txtServes->text().trimmed().isEmpty()) {
        services().titled(windowTitle()).tell(kNoQuantity, MessageRequest::Icon::Information);
        return false;
    }
    const bool inItemBox = focusWidget() && isItemBox(focusWidget());
    // An ingredient already confirmed skips the check, since checkItem would load it again and
    // leave no unit chosen.
    if (!(inItemBox && ingredientConfirmed()) && !m_checks->checkFocused())
        return false;
    if (!addingIngredient())
        return true;
    if (!ingredientConfirmed() && !m_checks->check(m_cboItems))
        return false;
    // Asked again because checkItem also passes for an empty box and when the record could not be
    // loaded.
    return ingredientConfirmed();
}

bool frmServings::addingIngredient() const
{
    return RecordMode() == Panels::RecordAdd && isIngredient();
}

bool frmServings::ingredientConfirmed() const
{
    const TW3Lib::Ingredient* chosen = chosenIngredient();
    // Comparing ids catches a change of the shown entry after the last confirmation: the
    // ingredient loaded earlier no longer counts.
    return chosen && m_cboItems->shownIndex() >= 0 &&
           chosen->ID() == m_cboItems->currentData().toInt();
}

void frmServings::storeValues()
{
    ::Parameters* bag = parameters();
    if (!bag)
        throw std::runtime_error("no bag for the answer");
    // A display text the user blanked is built again from the quantity and unit.
    if (m_txtDisplay->text().trimmed().isEmpty())
        buildDisplayText();
    double cost = 0;
    // An empty or unreadable cost goes back as 0.
    if (!LocaleAmounts::readNumber(m_txtCost->text(), cost))
        cost = 0;
    QObject* ingredient = m_chosen.data();
    // Without this the dialog would delete the ingredient along with its other children. For a
    // kind other than an ingredient the pointer is null.
    if (ingredient && ingredient->parent() == this)
        ingredient->setParent(nullptr); // the caller takes it over
    // The caller's inputs are gone from here on, so anything still needed from the bag must be
    // read earlier. "Serves" goes back as typed text, "Cost" as a number and "Unit" as an id, 0
    // for none.
    bag->Clear();
    bag->Add(QStringLiteral("Ingredient"), QVariant::fromValue(ingredient));
    bag->Add(QStringLiteral("Serves"), m_txtServes->text());
    bag->Add(QStringLiteral("Display"), m_txtDisplay->text());
    bag->Add(QStringLiteral("Cost"), cost);
    bag->Add(QStringLiteral("Unit"),
             m_cboUnits->currentIndex() >= 0 ? m_cboUnits->currentData().toInt() : 0);
}

} // namespace pnlMealPlans
