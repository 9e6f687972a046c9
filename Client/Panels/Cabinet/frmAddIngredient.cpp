/*
 * Takes the details of one stock item from the user and passes them back through the parameter
 * bag. readInputs fixes the mode and fills the shared lists, then goes either to openAdding, where
 * the user types the ingredient, or to openEditing, where the bag supplies it. Both modes use
 * choose, which fits the unit entry to the ingredient, and updateButtons, which keeps OK off until
 * the entry is complete. On confirming, readyToConfirm checks the ingredient and the dates, and
 * storeValues swaps the bag's inputs for the answer. The strip layout only moves the same
 * controls, so it shares all of this logic.
 */
#include "frmAddIngredient.h"

#include "DesignedControls.h"
#include "FlatButton.h"
#include "LibraryContext.h"
#include "Parameters.h"
#include "RecordMode.h"
#include "SortedComboBox.h"
#include "StripRows.h"
#include "TypeAheadCombo.h"
#include "UnitsForm.h"
#include "Variant.h"
#include "VbControls.h"
#include "basCabinet.h"
#include "basCombos.h"

#include <Application.h>
#include <DateBox.h>
#include <Ingredient.h>
#include <Options.h>
#include <Swallowed.h>
#include <twEnums.h>

#include <QDateTime>
#include <QLabel>
#include <QSignalBlocker>
#include <stdexcept>

using Panels::DesignedControls::place;

namespace {

constexpr qint32 kStockHelpContext = 1245;
constexpr qint32 kFluidWeight = 20010;
constexpr qint32 kWeight = 12062;
// Both layouts give the unit entry this size. In the dialog it starts at x 8 and ends at 317,
// level with the fields above it (116 + 201).
const QSize kUnitEntrySize(309, 101);

// Brings a box value or a bag value to one type. A plain date becomes the start of that day;
// anything else is read as text and must match the whole pattern, time included, so a text with
// only the day gives an invalid result. Callers test isValid() before they use it.
QDateTime dateOf(const QVariant& value)
{
    if (value.metaType().id() == QMetaType::QDateTime)
        return value.toDateTime();
    if (value.metaType().id() == QMetaType::QDate)
        return value.toDate().startOfDay();
    return QDateTime::fromString(Vb::CStr(value).trimmed(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

} // namespace

namespace pnlCabinet {

// The controls are created in the order the members are declared, and the captions follow in the
// body under names that layOutAlong looks up later.
frmAddIngredient::frmAddIngredient(QWidget* parent)
    : Panels::DialogFrame(basCabinet::Library(), kStockHelpContext, parent),
      m_lblTitle(place<QLabel>(this, "lblTitle", QRect(8, 8, 309, 40))),
      m_cboIngredients(place<TypeAheadCombo>(this, "cboIngredients", QRect(116, 52, 201, 21))),
      m_cboLocations(place<SortedComboBox>(this, "cboLocations", QRect(116, 80, 201, 21))),
      m_dbxPurchased(place<kvcmctl1::DateBox>(this, "dbxPurchased", QRect(116, 108, 201, 21))),
      m_dbxExpires(place<kvcmctl1::DateBox>(this, "dbxExpires", QRect(116, 136, 201, 21))),
      m_untInfo(place<UnitsForm>(this, "untInfo", QRect(QPoint(8, 168), kUnitEntrySize)))
{
    place<QLabel>(this, "lblIngredient", QRect(8, 56, 104, 13), 1040);
    place<QLabel>(this, "lblLocation", QRect(8, 84, 104, 13), 1213);
    place<QLabel>(this, "lblPurchased", QRect(8, 112, 104, 13), 1043);
    place<QLabel>(this, "lblExpires", QRect(8, 140, 104, 13), 1045);
    m_lblTitle->setWordWrap(true);
    m_lblTitle->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_cboLocations->setSorted(true);
    // The server is asked for when the list is wanted, not now, so the window can be built before
    // the library has one; without a server there is no list.
    m_cboIngredients->setListSource([this]() -> TW3Lib::Results* {
        TW3Lib::Application* application = library().application();
        return application ? application->Ingredients() : nullptr;
    });
    layOut();
    // Typing and picking from the list end in the same slot. QComboBox::activated comes only from
    // the user, so filling the box from code does not start a read.
    connect(m_cboIngredients, &TypeAheadCombo::textTyped, this,
            &frmAddIngredient::followTypedIngredient);
    connect(m_cboIngredients, &QComboBox::activated, this,
            &frmAddIngredient::followTypedIngredient);
    connect(m_untInfo, &UnitsForm::SetButtons, this, &frmAddIngredient::updateButtons);
    // Changing the purchase date moves the proposed expiry with it.
    connect(m_dbxPurchased, &kvcmctl1::DateBox::DateChange, this, [this] { proposeExpiry(); });
    for (kvcmctl1::DateBox* box : {m_dbxPurchased, m_dbxExpires})
        connect(box, &kvcmctl1::DateBox::InvalidInput, this, [this](const QString& typed) {
            services()
                .titled(windowTitle())
                .tellText(services().text(17103, typed) + QStringLiteral("\n\n") +
                          services().text(17104));
        });
}

// Defined here because the header only declares Ingredient, and the unique_ptr member needs the
// complete type to delete it.
frmAddIngredient::~frmAddIngredient() = default;

void frmAddIngredient::layOut()
{
    helpButton()->setGeometry(8, 280, 77, 21);
    okButton()->setGeometry(156, 280, 77, 21);
    cancelButton()->setGeometry(240, 280, 77, 21);
    // Nothing is chosen yet; updateButtons turns OK on once the entry is complete.
    okButton()->setEnabledProperty(false);
    fixSize(324, 307);
}

// The right edge left for the fields once the unit entry has its place: the entry sits one edge
// from the right, with a gap of two edges before it. A room 800 wide gives 491 less three edges.
int frmAddIngredient::fieldsRightAlong(const QSize& room)
{
    return room.width() - StripRows::kEdge - kUnitEntrySize.width() - 2 * StripRows::kEdge;
}

void frmAddIngredient::layOutAlong(const QSize& room)
{
    m_lblTitle->hide();
    helpButton()->hide();
    const int right = fieldsRightAlong(room);
    // The position in this table is the row number. The captions are found by the object names the
    // constructor gave them, and a name that matches nothing is skipped, so a renamed label would
    // stay where the dialog layout put it.
    const std::pair<const char*, QWidget*> rows[] = {{"lblIngredient", m_cboIngredients},
                                                     {"lblLocation", m_cboLocations},
                                                     {"lblPurchased", m_dbxPurchased},
                                                     {"lblExpires", m_dbxExpires}};
    int row = 0;
    for (const auto& [caption, field] : rows) {
        if (auto* label = findChild<QLabel*>(QLatin1String(caption)))
            label->setGeometry(StripRows::caption(row));
        field->setGeometry(StripRows::field(row, right));
        ++row;
    }
    // The same margin as in fieldsRightAlong; change both together, or the fields run into the
    // unit entry.
    m_untInfo->setGeometry(
        QRect(QPoint(room.width() - StripRows::kEdge - kUnitEntrySize.width(), StripRows::kEdge),
              kUnitEntrySize));
    okButton()->setGeometry(StripRows::okButton(room));
    cancelButton()->setGeometry(StripRows::cancelButton(room));
    setFixedSize(room);
}

TW3Lib::Ingredient* frmAddIngredient::chosenIngredient() const
{
    return m_ingredient.data();
}

// The pantry adds with a box to type in; any other caller, and every change, comes with the
// ingredient, which stays fixed.
void frmAddIngredient::readInputs()
{
    TW3Lib::Application* application = library().application();
    ::Parameters* bag = parameters();
    if (!application || !bag)
        throw std::runtime_error("the stock dialog has no server or no bag");
    // Must be set before anything below calls choose, which acts on it. An add asked for by
    // another caller counts as not adding and goes through openEditing, so its bag has to bring
    // the ingredient.
    m_adding = RecordMode() == Panels::RecordAdd &&
               Vb::CStr(bag->valueOr(QStringLiteral("Caller"))) == QLatin1String("Cabinet");
    m_untInfo->setApplicationServer(application);
    m_untInfo->setResourceFile(library().resourceFile);
    m_untInfo->setLanguageFile(library().languageFile);
    const QVariant system = bag->valueOr(QStringLiteral("MeasureSystem"));
    // A measure system given by the caller goes before the one in the user's options.
    m_untInfo->setMeasureSystem(system.isValid() ? Vb::CLng(system)
                                                 : application->Options()->MeasureSystem());
    m_untInfo->setAllowLocking(true);
    // Loading lasts until the flag is cleared near the end; a new step that fills the unit entry
    // belongs between the two.
    m_untInfo->setIsLoading(true);
    m_untInfo->ShowInput(true);
    m_untInfo->Create();
    // Each box has its own guard, so an unreadable option costs only the calendar's first day and
    // not the whole dialog.
    for (kvcmctl1::DateBox* box : {m_dbxPurchased, m_dbxExpires})
        Platform::guardLoadStep("first day of the week", "the box keeps its first day", [&] {
            box->setFirstDayOfWeek(application->Options()->CalendarFirstDayofWeek());
        });
    {
        // Filling the list is no choice by the user, so it stays silent, and it ends with no
        // location selected, which storeValues reports as 0.
        const QSignalBlocker quiet(m_cboLocations);
        Panels::basCombos::FillCombo(m_cboLocations, application->Locations());
        m_cboLocations->setCurrentIndex(-1);
    }
    if (m_adding)
        openAdding();
    else
        openEditing(*bag);
    // Comes after choose has set the entry's unit filters; without this value in the bag the entry
    // keeps its own setting.
    const QVariant custom = bag->valueOr(QStringLiteral("CustomMeasures"));
    if (custom.isValid())
        m_untInfo->setCustomFilter(Vb::CBool(custom));
    m_untInfo->setIsLoading(false);
    updateButtons();
}

void frmAddIngredient::openAdding()
{
    setWindowTitle(services().text(1036));
    m_lblTitle->setText(services().text(1035));
    okButton()->setCaption(services().text(1029));
    // An empty QTime with a valid date means midnight, so the purchase date carries no time of
    // day. No ingredient is chosen yet, so a change of date here proposes no expiry.
    m_dbxPurchased->setValue(QDateTime(QDate::currentDate(), QTime()));
}

void frmAddIngredient::openEditing(::Parameters& bag)
{
    setWindowTitle(services().text(1038));
    m_lblTitle->setText(services().text(1039));
    okButton()->setCaption(services().text(1037));
    // The ingredient is taken by position, not by name, and the bag counts from 1, so an empty bag
    // must be refused before Item(1).
    if (bag.Count() == 0)
        throw std::runtime_error("the stock dialog needs the ingredient first");
    // The object stays the caller's. The QPointer only watches it and turns null if it is deleted
    // while the window is open.
    m_ingredient = qobject_cast<TW3Lib::Ingredient*>(bag.Item(1).Value().value<QObject*>());
    if (!m_ingredient)
        throw std::runtime_error("the stock dialog needs the ingredient first");
    m_cboIngredients->showOnly(m_ingredient->PurchaseAs(), m_ingredient->ID());
    m_cboIngredients->setEnabled(false);
    // Outside adding the argument is ignored: the call only fits the unit entry to m_ingredient.
    // It runs before fillEdited, which then selects a unit for that ingredient.
    choose(nullptr);
    fillEdited(bag);
}

// Each value the caller gave, one by one; one that cannot be shown leaves its field as it is.
void frmAddIngredient::fillEdited(::Parameters& bag)
{
    // Missing and Null values are skipped. The steps run in the order written, and some build on
    // earlier ones.
    const auto step = [&](const char* name, auto&& show) {
        const QVariant value = bag.valueOr(QLatin1String(name));
        if (value.isValid() && !Vb::isNull(value))
            Platform::guardLoadStep("a value of the stock dialog", "the field keeps what it showed",
                                    [&] { show(value); });
    };
    step("LocationID", [this](const QVariant& id) {
        m_cboLocations->setCurrentIndex(Panels::basCombos::FindComboItem(m_cboLocations, id));
    });
    // Goes before the expiry: if setting it raises DateChange, proposeExpiry fills the expiry box,
    // and the stored date must come after to replace the proposal.
    step("DatePurchased", [this](const QVariant& date) { m_dbxPurchased->setValue(dateOf(date)); });
    step("DateExpires", [this](const QVariant& date) {
        if (dateOf(date).isValid())
            m_dbxExpires->setValue(dateOf(date));
    });
    // Read back from the entry rather than kept as given, so totalCost later compares two values
    // in the entry's own form.
    step("Quantity", [this](const QVariant& quantity) {
        m_untInfo->setQuantity(quantity);
        m_storedQuantity = m_untInfo->Quantity();
    });
    step("UnitID",
         [this](const QVariant& unit) { m_untInfo->FindUnit(UnitsForm::Unit, Vb::CLng(unit)); });
    // The box takes the cost of one unit; the item holds the whole quantity's.
    step("Cost", [this](const QVariant& cost) {
        m_storedCost = Vb::CDbl(cost);
        TW3Lib::Application* application = library().application();
        const double quantity = application->ConvertToDecimal(m_untInfo->Quantity(), 2);
        m_untInfo->setCost(quantity > 0 ? m_storedCost / quantity : 0.0);
        m_shownUnitCost = Vb::CStr(m_untInfo->Cost());
    });
}

void frmAddIngredient::followTypedIngredient()
{
    // No matching entry gives the ID 0, which drops the ingredient chosen before. The same ID as
    // before skips the read, so further typing that still matches does not fetch the item again or
    // overwrite the location and expiry.
    const int shown = m_cboIngredients->shownIndex();
    const qint32 id = shown >= 0 ? m_cboIngredients->ItemData(shown) : 0;
    if (m_ingredient && m_ingredient->ID() == id) {
        updateButtons();
        return;
    }
    TW3Lib::Application* application = library().application();
    // The item read belongs to this window until storeValues hands it over; an item of another
    // type becomes null and counts as no choice.
    std::unique_ptr<TW3Lib::Ingredient> read(
        id > 0 && application ? qobject_cast<TW3Lib::Ingredient*>(
                                    application->GetItem(TW3Lib::twItemType::Ingredient, id))
                              : nullptr);
    choose(std::move(read));
}

// The unit entry follows the ingredient's measures and fluid kind; a new choice proposes its
// storage location and, for a perishable one, its expiry.
void frmAddIngredient::choose(std::unique_ptr<TW3Lib::Ingredient> ingredient)
{
    // Only adding replaces the ingredient. The previous one read here is deleted by the
    // assignment, so m_ingredient is pointed at the new one straight away.
    if (m_adding) {
        m_ownIngredient = std::move(ingredient);
        m_ingredient = m_ownIngredient.get();
    }
    if (TW3Lib::Ingredient* chosen = m_ingredient.data()) {
        const bool fluid = chosen->IsFluid();
        m_untInfo->setIngredient(chosen);
        m_untInfo->setWeightCaption(services().text(fluid ? kFluidWeight : kWeight));
        m_untInfo->FilterActualUnits(fluid);
        m_untInfo->FilterUnits(true);
        // Proposals are for new stock only; a changed item keeps the location and dates the caller
        // gave.
        if (m_adding) {
            m_cboLocations->setCurrentIndex(
                Panels::basCombos::FindComboItem(m_cboLocations, chosen->LocationID()));
            proposeExpiry();
        }
    }
    updateButtons();
}

// Overwrites whatever the expiry box holds. Bought on 1 March with a shelf life of 10 days, the
// item is proposed to expire on 11 March. When a condition fails, the box is left as it is.
void frmAddIngredient::proposeExpiry()
{
    TW3Lib::Ingredient* chosen = m_ingredient.data();
    const QDateTime purchased = dateOf(m_dbxPurchased->Value());
    // A shelf life of no days says nothing of when it expires.
    if (chosen && chosen->IsPerishable() && chosen->Life() > 0 && purchased.isValid())
        m_dbxExpires->setValue(purchased.addDays(chosen->Life()));
}

// Focus goes to the first field the user has to fill; the ingredient box is disabled when the
// ingredient is fixed.
void frmAddIngredient::activated()
{
    (m_adding ? static_cast<QWidget*>(m_cboIngredients) : m_untInfo)->setFocus();
    updateButtons();
}

// An ingredient, a unit, a readable quantity, a cost, and a weight with its unit where the
// unit asks for one: a unit that converts by itself (a tablespoon) has the weight entry off,
// and its stock needs none.
void frmAddIngredient::updateButtons()
{
    // The weight box is found by its object name inside the unit entry. If it is absent or
    // disabled, no weight is asked for; if enabled, a weight of 0 or a missing weight unit keeps
    // OK off.
    const auto* weightBox = m_untInfo->findChild<QWidget*>(QStringLiteral("txtWeight"));
    const bool weighed = !(weightBox && weightBox->isEnabled()) ||
                         (Vb::CDbl(m_untInfo->Weight()) != 0 && m_untInfo->ActualUnitID() != 0);
    // A unit cost of 0 counts as not entered.
    const bool ready = m_ingredient && m_untInfo->UnitID() != 0 && m_untInfo->IsQuantityValid() &&
                       weighed && Vb::CDbl(m_untInfo->Cost()) != 0;
    okButton()->setEnabledProperty(ready);
}

bool frmAddIngredient::datesReadable()
{
    // An empty box passes, as does a real date value. Other content must be readable by dateOf;
    // the first that is not gets the message and keeps the window open.
    for (kvcmctl1::DateBox* box : {m_dbxPurchased, m_dbxExpires}) {
        const QVariant value = box->Value();
        if (!Vb::CStr(value).trimmed().isEmpty() && !dateOf(value).isValid() &&
            value.metaType().id() != QMetaType::QDateTime) {
            services()
                .titled(windowTitle())
                .tellText(services().text(17103, Vb::CStr(value)) + QStringLiteral("\n\n") +
                          services().text(17104));
            return false;
        }
    }
    return true;
}

// Checks only what the button state does not cover for certain: the ingredient may have been
// deleted by its owner, and a date may be unreadable. Unit, quantity, weight and cost are the
// conditions of updateButtons.
bool frmAddIngredient::readyToConfirm()
{
    return m_ingredient != nullptr && datesReadable();
}

// The whole quantity's cost: the stored total while neither the quantity nor the unit cost
// changed, so that an edit never loses the cents the unit cost was rounded by.
double frmAddIngredient::totalCost() const
{
    // A stored 5.00 for a quantity of 3 may show as 1.67, and 3 times 1.67 would give 5.01; with
    // both texts unchanged the stored 5.00 is returned. When adding, m_storedQuantity stays null
    // and the total is always worked out.
    if (!m_storedQuantity.isNull() &&
        Vb::CStr(m_untInfo->Quantity()) == Vb::CStr(m_storedQuantity) &&
        Vb::CStr(m_untInfo->Cost()) == m_shownUnitCost)
        return m_storedCost;
    TW3Lib::Application* application = library().application();
    const double quantity =
        application ? application->ConvertToDecimal(m_untInfo->Quantity(), 2) : 0;
    return quantity * Vb::CDbl(m_untInfo->Cost());
}

void frmAddIngredient::storeValues()
{
    ::Parameters* bag = parameters();
    if (!bag || !m_ingredient)
        throw std::runtime_error("no ingredient or no bag for the answer");
    // Everything that can still be worked out is read before the bag is cleared, since from there
    // on the caller's inputs are gone.
    const double cost = totalCost();
    const QVariant expires = m_dbxExpires->Value();
    const int location = m_cboLocations->currentIndex();
    bag->Clear();
    // An ingredient this window read goes to the caller as the bag's child.
    if (m_ownIngredient && m_ownIngredient.get() == m_ingredient)
        m_ownIngredient.release()->setParent(bag);
    // Added first, in the position where openEditing expects the ingredient.
    bag->Add(QStringLiteral("Ingredient"), QVariant::fromValue<QObject*>(m_ingredient.data()));
    bag->Add(QStringLiteral("CustomMeasures"), m_untInfo->CustomFilter());
    bag->Add(QStringLiteral("DatePurchased"), m_dbxPurchased->Value());
    // A blank expiry goes back as an empty string, so the caller gets one form for none.
    bag->Add(QStringLiteral("DateExpires"),
             Vb::CStr(expires).trimmed().isEmpty() ? QVariant(QString()) : expires);
    bag->Add(QStringLiteral("Quantity"), m_untInfo->Quantity());
    bag->Add(QStringLiteral("UnitID"), m_untInfo->UnitID());
    bag->Add(QStringLiteral("Cost"), cost);
    bag->Add(QStringLiteral("LocationID"),
             location >= 0 ? m_cboLocations->itemData(location).toInt() : 0);
    bag->Add(QStringLiteral("Weight"), m_untInfo->Weight());
    bag->Add(QStringLiteral("ActualUnitID"), m_untInfo->ActualUnitID());
}

} // namespace pnlCabinet
