/*
 * Runs the shared course of a dialog that edits one ingredient line, from opening to the answer. A
 * derived dialog calls attach first, since the other methods use the controls and helper objects
 * stored there; it then fills the window with the opening methods. After that m_choice tracks the
 * chosen ingredient, the unit entry follows it, and updateButtons of the derived dialog decides
 * about OK. Confirming passes through readyToConfirm, handOverAnswer writes the result into the
 * bag, and done clears the filter of the application's ingredient list.
 */
#include "IngredientLineDialog.h"

#include "DialogBag.h"
#include "IngredientBoxChoice.h"
#include "LeaveChecks.h"
#include "LibraryContext.h"
#include "SortedComboBox.h"
#include "TypeAheadCombo.h"
#include "basCombos.h"

#include <Application.h>
#include <FlatButton.h>
#include <FlatControl.h>
#include <Ingredient.h>
#include <Options.h>
#include <Parameters.h>
#include <Results.h>
#include <Swallowed.h>
#include <UnitsForm.h>
#include <Variant.h>

#include <QLabel>
#include <QPointer>
#include <QSignalBlocker>
#include <stdexcept>

namespace {

constexpr qint32 kFluidWeightCaption = 20010;
constexpr qint32 kSolidWeightCaption = 12062;
constexpr qint32 kIngredientTipTitle = 9288;
constexpr qint32 kIngredientTipText = 9289;

} // namespace

namespace Panels {

IngredientLineDialog::IngredientLineDialog(LibraryContext& library, qint32 helpContext,
                                           int editMode, QWidget* parent)
    : DialogFrame(library, helpContext, parent), m_editMode(editMode)
{
}

IngredientLineDialog::~IngredientLineDialog()
{
    // The unit entry lets go of the ingredient before the record goes.
    if (m_untInfo)
        m_untInfo->setIngredient(nullptr);
}

void IngredientLineDialog::attach(QLabel* title, TypeAheadCombo* ingredients,
                                  SortedComboBox* aisles, UnitsForm* units,
                                  std::function<void(bool changed)> follow)
{
    m_lblTitle = title;
    m_cboIngredients = ingredients;
    m_cboAisles = aisles;
    m_untInfo = units;
    m_checks = new LeaveChecks(this);
    // The choice gets three callbacks: one detaches the ingredient from the unit entry, one is the
    // dialog's own follow-up and one refreshes the buttons. They use the members set above, so
    // those assignments come first.
    m_choice = new IngredientBoxChoice(*this, m_cboIngredients,
                                       {[this] { m_untInfo->setIngredient(nullptr); },
                                        std::move(follow), [this] { updateButtons(); }});
    m_lblTitle->setWordWrap(true);
    m_lblTitle->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The box narrows its own copy of the shared list, never the list itself.
    m_cboIngredients->setListSource([this]() -> TW3Lib::Results* {
        TW3Lib::Application* application = this->library().application();
        return application ? application->Ingredients() : nullptr;
    });
    m_cboAisles->setSorted(true);
    // OK starts disabled and is left to updateButtons, which is virtual: the connections below
    // name the base method but reach the derived dialog's version.
    okButton()->setEnabledProperty(false);
    connect(m_cboIngredients, &TypeAheadCombo::textTyped, this,
            &IngredientLineDialog::updateButtons);
    connect(m_cboIngredients, &QComboBox::activated, this, &IngredientLineDialog::updateButtons);
    connect(m_untInfo, &UnitsForm::SetButtons, this, &IngredientLineDialog::updateButtons);
    // Cancel and Help are exempt from the leave check, so a half-typed name need not be settled
    // just to give up or read the help.
    m_checks->skipFor(cancelButton());
    m_checks->skipFor(helpButton());
    m_checks->add(m_cboIngredients, [this] { return m_choice->leave(); });
}

TW3Lib::Ingredient* IngredientLineDialog::chosenIngredient() const
{
    return m_choice->chosen();
}

bool IngredientLineDialog::reselectPending() const
{
    return m_choice->reselectPending();
}

// ---- Opening ---------------------------------------------------------------------------------

void IngredientLineDialog::attachFlatLooks(std::initializer_list<SortedComboBox*> lists)
{
    TW3Lib::Application* application = library().application();
    if (!application || !application->Options()->PerformanceFlatCombos())
        return;
    // The one option drives both tip arguments. The ingredient box gets its own FlatControl
    // because it has a tip title and text; the plain lists go through flattenCombos.
    const bool tips = application->Options()->DropDownTips();
    auto ingredients = std::make_unique<kvcmctl1::FlatControl>();
    ingredients->Attach(m_cboIngredients, tips, tips, services().text(kIngredientTipTitle),
                        services().text(kIngredientTipText));
    // Keeping the object in the member lets it live as long as the dialog; a local one would be
    // destroyed on return.
    m_flatLooks.push_back(std::move(ingredients));
    QList<QComboBox*> flat;
    for (SortedComboBox* list : lists)
        flat << list;
    flattenCombos(flat);
}

// Passes the unit entry its server, files and measure system before Create is called. A bag
// without MeasureSystem means system 1. The entry is still in its loading state when this method
// returns.
void IngredientLineDialog::prepareUnitEntry()
{
    m_choice->setParentPanel(parameters()->valueOr(QStringLiteral("ParentCtl")).value<QObject*>());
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

void IngredientLineDialog::fillAisles()
{
    TW3Lib::Application* application = library().application();
    // Signals are blocked until return, so filling the list is not taken for a choice by the user.
    // The index is set to -1 afterwards because a combo box selects its first entry when items are
    // added to an empty list.
    const QSignalBlocker quiet(m_cboAisles);
    basCombos::FillCombo(m_cboAisles, application ? application->Aisles() : nullptr);
    m_cboAisles->setCurrentIndex(-1);
}

void IngredientLineDialog::showCaptions(const Captions& captions)
{
    setWindowTitle(services().text(captions.window));
    m_lblTitle->setText(services().text(captions.title));
    okButton()->setCaption(services().text(captions.ok));
}

TW3Lib::Ingredient* IngredientLineDialog::openEdited(bool fluid)
{
    auto* edited =
        qobject_cast<TW3Lib::Ingredient*>(DialogBag::openingEntry(parameters(), "Ingredient"));
    // Editing makes no sense without a record, so this throws, and the opening code that calls it
    // has to expect that.
    if (!edited)
        throw std::runtime_error("the line dialog edits no ingredient");
    m_choice->choose(edited, nullptr); // the caller's record, handed back as it came
    // Only the fluid caption is set here; for a solid ingredient the entry keeps the caption it
    // already has. The ingredient itself is not given to the unit entry in this method.
    if (fluid)
        m_untInfo->setWeightCaption(services().text(kFluidWeightCaption));
    m_untInfo->FilterActualUnits(fluid);
    m_cboIngredients->setUpdatesEnabled(false);
    m_cboIngredients->showOnly(edited->Name(), edited->ID());
    m_cboIngredients->setUpdatesEnabled(true);
    return edited;
}

// Each value on its own: one that is missing or cannot be read is not restored.
void IngredientLineDialog::restoreAmount()
{
    ::Parameters& bag = *parameters();
    using DialogBag::NullValue;
    DialogBag::fillStep(bag, "Quantity", NullValue::Skipped,
                        [this](const QVariant& quantity) { m_untInfo->setQuantity(quantity); });
    DialogBag::fillStep(bag, "Cost", NullValue::Skipped,
                        [this](const QVariant& cost) { m_untInfo->setCost(cost); });
    // The unit is looked up last, after the list has been filtered, so that the selection is made
    // in the list the user will see.
    Platform::guardLoadStep("the units of the line", "the unit list stays whole",
                            [this] { m_untInfo->FilterUnits(true); });
    DialogBag::fillStep(bag, "UnitID", NullValue::Skipped, [this](const QVariant& unit) {
        m_untInfo->FindUnit(UnitsForm::Unit, Vb::CLng(unit));
    });
}

void IngredientLineDialog::activated()
{
    if (TW3Lib::Application* application = library().application())
        m_cboIngredients->setDropDownWhenFilled(application->Options()->DropDown());
    // The window can be activated many times, for instance on return from another one. The focus
    // is set only the first time, so later activations do not pull the user out of a field; the
    // drop-down option above is read again each time.
    if (m_focusGiven)
        return;
    m_focusGiven = true;
    if (editing())
        m_untInfo->setFocus();
    else
        m_cboIngredients->setFocus();
}

// ---- The ingredient --------------------------------------------------------------------------

void IngredientLineDialog::showIngredientUnits(TW3Lib::Ingredient* ingredient)
{
    // Null detaches the old ingredient and stops there, leaving the caption and the unit filter as
    // they are.
    m_untInfo->setIngredient(ingredient);
    if (!ingredient)
        return;
    Platform::guardLoadStep("the ingredient's units", "the units stay as they were", [&] {
        // Read before anything is changed, so a failure here leaves both the caption and the
        // filter untouched.
        const bool fluid = ingredient->IsFluid();
        m_untInfo->setWeightCaption(
            services().text(fluid ? kFluidWeightCaption : kSolidWeightCaption));
        m_untInfo->FilterActualUnits(fluid);
    });
}

// ---- The answer ------------------------------------------------------------------------------

// The box in front is checked first, Enter included, so that the ingredient the box shows is
// the one that goes back.
bool IngredientLineDialog::readyToConfirm()
{
    // The check may run the box's leave step, which can hand control to other code and cost the
    // dialog its life. The pointer is therefore tested first, and OK's state is read last, when
    // the check may already have changed it.
    const QPointer<IngredientLineDialog> alive(this);
    const bool passed = m_checks->checkFocused();
    return alive && passed && okButton()->Enabled();
}

// Needs a bag that is not null. The weight and its unit are guarded separately, so failing to read
// one does not lose the other. Both are read while the unit entry still has its ingredient.
void IngredientLineDialog::handOverAnswer(::Parameters* bag)
{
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
void IngredientLineDialog::done(int result)
{
    // The choice is stopped before the filter is cleared, and the base class closes the window
    // last, so the list is already whole when the caller carries on. A failure in between is
    // guarded and does not keep the window open.
    m_choice->stop();
    Platform::guardCommand("clearing the ingredient filter", "the list keeps its filter", [this] {
        TW3Lib::Application* application = library().application();
        if (TW3Lib::Results* ingredients = application ? application->Ingredients() : nullptr)
            ingredients->setFilter(QString());
    });
    DialogFrame::done(result);
}

} // namespace Panels
