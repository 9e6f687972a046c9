#include "frmAddIngredient.h"

#include "basSuppliers.h"

#include <Aisle.h>
#include <Application.h>
#include <DesignedControls.h>
#include <DialogBag.h>
#include <FlatButton.h>
#include <FlatControl.h>
#include <Ingredient.h>
#include <IngredientBoxChoice.h>
#include <LeaveChecks.h>
#include <LibraryContext.h>
#include <Options.h>
#include <Parameters.h>
#include <RecordMode.h>
#include <Results.h>
#include <SortedComboBox.h>
#include <Swallowed.h>
#include <TypeAheadCombo.h>
#include <UnitsForm.h>
#include <Variant.h>
#include <VbControls.h>
#include <basCombos.h>
#include <twEnums.h>

#include <QLabel>
#include <QPointer>
#include <QSignalBlocker>
#include <stdexcept>

using Panels::DesignedControls::place;

namespace {

constexpr qint32 kLineHelp = 1267;
constexpr qint32 kLineFluidWeight = 20010;
constexpr qint32 kLineSolidWeight = 12062;
constexpr qint32 kLineTipTitle = 9288;
constexpr qint32 kLineTipText = 9289;

// The captions by mode and caller: window, title, OK.
struct LineCaptions
{
    qint32 window;
    qint32 title;
    qint32 ok;
};

} // namespace

namespace pnlSuppliers {

frmAddIngredient::frmAddIngredient(QWidget* parent)
    : Panels::DialogFrame(basSuppliers::Library(), kLineHelp, parent),
      m_lblTitle(place<QLabel>(this, "lblTitle", QRect(8, 8, 305, 37), 11053)),
      m_cboIngredients(place<TypeAheadCombo>(this, "cboIngredients", QRect(112, 52, 205, 21))),
      m_cboAisles(place<SortedComboBox>(this, "cboAisles", QRect(112, 80, 205, 21))),
      m_untInfo(place<UnitsForm>(this, "untInfo", QRect(8, 108, 309, 101))),
      m_checks(new Panels::LeaveChecks(this)),
      m_choice(new Panels::IngredientBoxChoice(*this, m_cboIngredients,
                                               {[this] { m_untInfo->setIngredient(nullptr); },
                                                [this](bool) { followChosenIngredient(); },
                                                [this] { updateButtons(); }}))
{
    setObjectName(QStringLiteral("frmAddIngredient"));
    VbControls::setTag(this, QStringLiteral("11015"));
    place<QLabel>(this, "lblIngredient", QRect(8, 56, 97, 13), 1040);
    place<QLabel>(this, "Label16", QRect(8, 84, 97, 17), 2614);
    m_lblTitle->setWordWrap(true);
    m_lblTitle->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The box narrows its own copy of the shared list, never the list itself.
    m_cboIngredients->setListSource([this]() -> TW3Lib::Results* {
        TW3Lib::Application* application = library().application();
        return application ? application->Ingredients() : nullptr;
    });
    m_cboAisles->setSorted(true);
    helpButton()->setGeometry(8, 216, 77, 21);
    okButton()->setGeometry(156, 216, 77, 21);
    cancelButton()->setGeometry(240, 216, 77, 21);
    okButton()->setEnabledProperty(false);
    fixSize(4860 / 15, 3645 / 15);
    connect(m_cboIngredients, &TypeAheadCombo::textTyped, this, &frmAddIngredient::updateButtons);
    connect(m_cboIngredients, &QComboBox::activated, this, &frmAddIngredient::updateButtons);
    connect(m_cboAisles, &QComboBox::activated, this, &frmAddIngredient::updateButtons);
    connect(m_untInfo, &UnitsForm::SetButtons, this, &frmAddIngredient::updateButtons);
    m_checks->skipFor(cancelButton());
    m_checks->skipFor(helpButton());
    m_checks->add(m_cboIngredients, [this] { return m_choice->leave(); });
}

frmAddIngredient::~frmAddIngredient()
{
    // The unit entry lets go of the ingredient before the record goes.
    m_untInfo->setIngredient(nullptr);
}

TW3Lib::Ingredient* frmAddIngredient::chosenIngredient() const
{
    return m_choice->chosen();
}

// ---- Opening ---------------------------------------------------------------------------------

void frmAddIngredient::readInputs()
{
    ::Parameters* bag = parameters();
    TW3Lib::Application* application = library().application();
    if (!bag || !application)
        throw std::runtime_error("the article dialog has no server or no bag");
    if (application->Options()->PerformanceFlatCombos()) {
        const bool tips = application->Options()->DropDownTips();
        auto ingredients = std::make_unique<kvcmctl1::FlatControl>();
        ingredients->Attach(m_cboIngredients, tips, tips, services().text(kLineTipTitle),
                            services().text(kLineTipText));
        m_flatLooks.push_back(std::move(ingredients));
        flattenCombos({m_cboAisles});
    }
    m_choice->setParentPanel(bag->valueOr(QStringLiteral("ParentCtl")).value<QObject*>());
    setUpUnitEntry();
    {
        const QSignalBlocker quiet(m_cboAisles);
        Panels::basCombos::FillCombo(m_cboAisles, application->Aisles());
        m_cboAisles->setCurrentIndex(-1);
    }
    // A bag that does not start with what the mode edits ends the show unseen, as cancelled.
    if (RecordMode() == Panels::RecordEdit)
        openEditing();
    else if (RecordMode() == Panels::RecordAdd)
        openAdding();
    Platform::guardLoadStep("the custom measures choice", "the unit entry keeps its own", [&] {
        const QVariant remembered = bag->valueOr(QStringLiteral("CustomMeasures"));
        if (remembered.isValid())
            m_untInfo->setCustomFilter(Vb::CBool(remembered));
    });
    m_untInfo->setIsLoading(false);
    updateButtons();
}

void frmAddIngredient::setUpUnitEntry()
{
    m_untInfo->setApplicationServer(library().application());
    m_untInfo->setResourceFile(library().resourceFile);
    m_untInfo->setLanguageFile(library().languageFile);
    m_untInfo->setMeasureSystem(
        Vb::CLng(parameters()->valueOr(QStringLiteral("MeasureSystem"), 1)));
    m_untInfo->setAllowLocking(true);
    m_untInfo->setIsLoading(true);
    m_untInfo->ShowInput(true);
    m_untInfo->Create();
}

// "Caller" chooses the texts, exactly as written; any other caller keeps the design's.
void frmAddIngredient::showCaptions(bool editing)
{
    const QString caller = Vb::CStr(parameters()->valueOr(QStringLiteral("Caller"), QString()));
    LineCaptions captions{11015, 11053, 1029};
    // The texts 11015 and 11053 are the shopping line's; a supplier's line has its own.
    if (caller == QLatin1String("Supplier"))
        captions = editing ? LineCaptions{11052, 11054, 1037} : LineCaptions{11115, 11116, 1029};
    else if (caller == QLatin1String("ShoppingList"))
        captions = editing ? LineCaptions{11052, 8020, 1037} : LineCaptions{8018, 8019, 1029};
    setWindowTitle(services().text(captions.window));
    m_lblTitle->setText(services().text(captions.title));
    okButton()->setCaption(services().text(captions.ok));
}

void frmAddIngredient::openAdding()
{
    if (!qobject_cast<TW3Lib::Results*>(
            Panels::DialogBag::openingEntry(parameters(), "Ingredients")))
        throw std::runtime_error("the article dialog adds from no list of ingredients");
    showCaptions(false);
}

void frmAddIngredient::openEditing()
{
    auto* edited = qobject_cast<TW3Lib::Ingredient*>(
        Panels::DialogBag::openingEntry(parameters(), "Ingredient"));
    if (!edited)
        throw std::runtime_error("the article dialog edits no ingredient");
    m_choice->choose(edited, nullptr); // the caller's record, handed back as it came
    showCaptions(true);
    const bool fluid = Vb::CBool(parameters()->valueOr(QStringLiteral("Fluid"), false));
    if (fluid)
        m_untInfo->setWeightCaption(services().text(kLineFluidWeight));
    m_untInfo->FilterActualUnits(fluid);
    m_cboIngredients->showOnly(edited->Name(), edited->ID());
    m_untInfo->setIngredient(edited);
    restoreEditedLine();
}

// Each value of the line on its own: one that is missing or cannot be read is not restored.
void frmAddIngredient::restoreEditedLine()
{
    ::Parameters& bag = *parameters();
    using Panels::DialogBag::NullValue;
    Panels::DialogBag::fillStep(bag, "AisleID", NullValue::Skipped, [this](const QVariant& id) {
        const QSignalBlocker quiet(m_cboAisles);
        m_cboAisles->setCurrentIndex(m_cboAisles->findData(Vb::CLng(id)));
    });
    Panels::DialogBag::fillStep(bag, "Quantity", NullValue::Skipped,
                                [this](const QVariant& q) { m_untInfo->setQuantity(q); });
    Panels::DialogBag::fillStep(bag, "Cost", NullValue::Skipped,
                                [this](const QVariant& cost) { m_untInfo->setCost(cost); });
    Platform::guardLoadStep("the units of the line", "the unit list stays whole",
                            [this] { m_untInfo->FilterUnits(true); });
    Panels::DialogBag::fillStep(bag, "UnitID", NullValue::Skipped, [this](const QVariant& unit) {
        m_untInfo->FindUnit(UnitsForm::Unit, Vb::CLng(unit));
    });
}

void frmAddIngredient::activated()
{
    if (TW3Lib::Application* application = library().application())
        m_cboIngredients->setDropDownWhenFilled(application->Options()->DropDown());
    if (m_focusGiven)
        return;
    m_focusGiven = true;
    if (RecordMode() == Panels::RecordEdit)
        m_untInfo->setFocus();
    else
        m_cboIngredients->setFocus();
}

// ---- The ingredient --------------------------------------------------------------------------

// The aisle follows the ingredient's own, when it has one; the units follow its kind.
void frmAddIngredient::followChosenIngredient()
{
    TW3Lib::Ingredient* ingredient = chosenIngredient();
    if (ingredient) {
        Platform::guardLoadStep("the ingredient's aisle", "the aisle stays as it was", [&] {
            TW3Lib::Aisle* aisle = ingredient->Aisle();
            if (aisle && aisle->ID() > 0) {
                const QSignalBlocker quiet(m_cboAisles);
                m_cboAisles->setCurrentIndex(m_cboAisles->findData(aisle->ID()));
            }
        });
    }
    m_untInfo->setIngredient(ingredient);
    if (ingredient) {
        Platform::guardLoadStep("the ingredient's units", "the units stay as they were", [&] {
            const bool fluid = ingredient->IsFluid();
            m_untInfo->setWeightCaption(
                services().text(fluid ? kLineFluidWeight : kLineSolidWeight));
            m_untInfo->FilterActualUnits(fluid);
        });
    }
    Platform::guardLoadStep("the custom measures", "the unit list stays",
                            [this] { m_untInfo->ClickCustom(); });
    updateButtons();
}

// A line needs an ingredient the dialog holds, an aisle, a unit, a valid quantity and a cost
// other than 0.
void frmAddIngredient::updateButtons()
{
    okButton()->setEnabledProperty(m_untInfo->Cost().toDouble() != 0 && m_untInfo->UnitID() != 0 &&
                                   m_cboIngredients->shownIndex() >= 0 && chosenIngredient() &&
                                   m_cboAisles->currentIndex() >= 0 &&
                                   m_untInfo->IsQuantityValid());
}

// ---- The answer ------------------------------------------------------------------------------

// The box in front is checked first, Enter included, so that the ingredient the box shows is
// the one that goes back.
bool frmAddIngredient::readyToConfirm()
{
    const QPointer<frmAddIngredient> alive(this);
    const bool passed = m_checks->checkFocused();
    return alive && passed && okButton()->Enabled();
}

// Without an ingredient the dialog ends cancelled: the caller never reads a name as a record.
// The answer is built whole before the bag is emptied, so a failure leaves the caller's values.
void frmAddIngredient::storeValues()
{
    ::Parameters* bag = parameters();
    if (!bag || m_cboIngredients->shownIndex() < 0 || !chosenIngredient())
        throw std::runtime_error("no ingredient chosen");
    const std::vector<std::pair<QString, QVariant>> answer = {
        {QStringLiteral("Ingredient"), QVariant::fromValue<QObject*>(chosenIngredient())},
        {QStringLiteral("CustomMeasures"), m_untInfo->CustomFilter()},
        {QStringLiteral("AisleID"), m_cboAisles->ItemData(m_cboAisles->currentIndex())},
        {QStringLiteral("Quantity"), m_untInfo->Quantity()},
        {QStringLiteral("UnitID"), m_untInfo->UnitID()},
        {QStringLiteral("Cost"), m_untInfo->Cost().toDouble()},
    };
    bag->Clear();
    for (const auto& [name, value] : answer)
        bag->Add(name, value);
    Platform::guardLoadStep("the weight", "the answer has no weight", [&] {
        bag->Add(QStringLiteral("Weight"), m_untInfo->Weight().toDouble());
    });
    Platform::guardLoadStep("the weight unit", "the answer has no weight unit", [&] {
        bag->Add(QStringLiteral("ActualUnitID"), m_untInfo->ActualUnitID());
    });
    // The record this window read lives on with the bag that hands it over; the caller's own
    // ingredient stays the caller's.
    m_untInfo->setIngredient(nullptr);
    m_choice->handOver(bag);
}

// However the window closes, the shared ingredient list is whole again for every other user.
void frmAddIngredient::done(int result)
{
    m_choice->stop();
    Platform::guardCommand("clearing the ingredient filter", "the list keeps its filter", [this] {
        TW3Lib::Application* application = library().application();
        if (TW3Lib::Results* ingredients = application ? application->Ingredients() : nullptr)
            ingredients->setFilter(QString());
    });
    Panels::DialogFrame::done(result);
}

} // namespace pnlSuppliers
