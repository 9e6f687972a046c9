// How the ingredient line dialog opens from the caller's bag and what its OK hands back.
#include "frmAddIngredient.h"

#include "Application.h"
#include "Conversion.h"
#include "DialogBag.h"
#include "FlatButton.h"
#include "Ingredient.h"
#include "LibraryContext.h"
#include "LineDialogLayout.h"
#include "Parameters.h"
#include "Results.h"
#include "TypeAheadCombo.h"
#include "Variant.h"
#include "twEnums.h"

#include <QColor>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <Swallowed.h>
#include <stdexcept>

namespace {

// These four are text numbers for the title line and the OK button. The window captions use other
// numbers, which the class itself declares, so a change of wording has to look in both places.
constexpr qint32 kAddTitle = 7172;
constexpr qint32 kEditTitle = 7566;
constexpr qint32 kAddButton = 1029;
constexpr qint32 kSaveButton = 1037;
constexpr qint32 kIngredientFluidCaption = 20010;
constexpr int kUnitOfQuantity = 0; // the unit entry's list of quantity units

} // namespace

// Runs first in readInputs, before the bag is looked at, so the window has its pages even when a
// later fill step fails.
void frmAddIngredient::loadIngredientWindow()
{
    loadWindow(
        {{"Ingredient", 1016, m_cboIngredients->parentWidget(), kIngredientHelp, m_cboIngredients},
         {"Notes", 11040, m_txtNotes->parentWidget(), kIngredientHelp, m_txtNotes}},
        {m_cboIngredients, preparationBox()});
    // An OLE colour: red in the low byte.
    const QColor page(LineDialogLayout::kPageColour);
    // The bytes run the other way round from the usual RRGGBB notation. A colour written #102030
    // has red 0x10, green 0x20 and blue 0x30, and becomes 0x302010.
    setUnitValue("BackColor", QVariant::fromValue<quint32>(
                                  quint32(page.red() | page.green() << 8 | page.blue() << 16)));
}

// Mode 0 adds a line and any other mode edits one. The unit entry is prepared first, then the
// opening method checks the bag, and only an edited line has stored values filled in.
void frmAddIngredient::readInputs()
{
    loadIngredientWindow();
    Parameters* bag = parameters();
    if (bag)
        setParentPanel(bag->valueOr(QStringLiteral("Parent")).value<QObject*>());
    // A return inside the lambda leaves only the lambda, so this flag carries the refusal out to
    // readInputs.
    bool cancelled = false;
    Platform::guardLoadStep("fill the dialog", "what was filled so far is shown", [&] {
        prepareUnitEntry();
        const bool opened = RecordMode() == 0 ? openAdding() : openEditing();
        if (!opened) {
            // The bag held no usable entry to open with. The cancelled mark goes into the shared
            // library context, and the window is not shown.
            library().dialogCancelled = true;
            skipShowing();
            cancelled = true;
            return;
        }
        if (RecordMode() != 0)
            fillEditedLine();
    });
    if (cancelled)
        return;
    // prepareUnitEntry switched IsLoading on. It goes off only here, after the fill, and also when
    // the fill broke off halfway, because the dialog is then still shown.
    Platform::guardCommand("readInputs", "the command ends where it failed",
                           [&] { setUnitValue("IsLoading", false); });
}

void frmAddIngredient::prepareUnitEntry()
{
    setUnitValue("Server", QVariant::fromValue<QObject*>(application()));
    setUnitValue("ResourceFile", library().resourceFile);
    setUnitValue("LanguageFile", library().languageFile);
    if (Parameters* bag = parameters())
        setUnitValue("MeasureSystem", Vb::CLng(bag->valueOr(QStringLiteral("MeasureSystem"), 0)));
    setUnitValue("ShowAbstractUnits", true);
    setUnitValue("KitchenQuantities", true); // checked here, with a word when unreadable
    setUnitValue("AllowLocking", true);
    setUnitValue("IsLoading", true);
    callUnits("ShowInput", {true});
    callUnits("Create");
}

// Returns false when the bag has no result list under "Ingredients", which makes readInputs cancel
// the dialog. The list is kept in a guarded pointer and stays the caller's.
bool frmAddIngredient::openAdding()
{
    m_ingredients = qobject_cast<TW3Lib::Results*>(
        Panels::DialogBag::openingEntry(parameters(), "Ingredients"));
    if (!m_ingredients)
        return false;
    setWindowTitle(services().text(kAddCaption));
    titleLine()->setText(services().text(kAddTitle));
    okButton()->setCaption(services().text(kAddButton));
    calendarPage()->fillShowInPlanner(*parameters());
    return true;
}

bool frmAddIngredient::openEditing()
{
    auto* ingredient = qobject_cast<TW3Lib::Ingredient*>(
        Panels::DialogBag::openingEntry(parameters(), "Ingredient"));
    if (!ingredient)
        return false;
    // Only the guarded pointer is set and m_ownIngredient stays empty, so storeValues will not
    // give this record a new parent.
    m_ingredient = ingredient; // the caller's own object
    setWindowTitle(captionWith(ingredient->Name()));
    titleLine()->setText(services().text(kEditTitle));
    okButton()->setCaption(services().text(kSaveButton));
    m_cboIngredients->showOnly(ingredient->Name(), ingredient->ID());
    Parameters& bag = *parameters();
    setUnitValue("Ingredient", QVariant::fromValue<QObject*>(ingredient));
    const bool fluid = Vb::CBool(bag.valueOr(QStringLiteral("Fluid"), false));
    if (fluid)
        setUnitValue("WeightCaption", services().text(kIngredientFluidCaption));
    // The filter is called for solids as well as fluids; only the weight caption above depends on
    // the ingredient being fluid.
    callUnits("FilterActualUnits", {fluid});
    applyLinkRule(bag.valueOr(QStringLiteral("Item")).value<QObject*>());
    showPreparation(Vb::CLng(bag.valueOr(QStringLiteral("PreparationID"), 0)));
    return true;
}

// Needs a successful openEditing before it, since the bag is used without a null check and the
// unit entry must already know its ingredient.
void frmAddIngredient::fillEditedLine()
{
    Parameters& bag = *parameters();
    Panels::DialogBag::fillStep(bag, "Quantity", Panels::DialogBag::NullValue::Passed,
                                [this](const QVariant& v) { setUnitValue("Quantity", v); });
    Panels::DialogBag::fillStep(bag, "Cost", Panels::DialogBag::NullValue::Passed,
                                [this](const QVariant& v) { setUnitValue("Cost", Vb::CDbl(v)); });
    Panels::DialogBag::fillStep(
        bag, "UnitID", Panels::DialogBag::NullValue::Passed, [this](const QVariant& v) {
            // The unit list is filtered before FindUnit looks for the stored unit in it. The
            // conversion below is then read by the unit the entry reports, not by the number from
            // the bag.
            callUnits("FilterUnits", {true});
            callUnits("FindUnit", {kUnitOfQuantity, Vb::CLng(v)});
            // A unit with a fixed conversion needs no weight of its own.
            TW3Lib::Application* app = application();
            // The record fetched here belongs to this pointer and is deleted when the step ends.
            // With no application there is nothing to read, and the weight stays as it is.
            std::unique_ptr<QObject> read(
                app ? app->GetItem(TW3Lib::twItemType::Conversion, unitValue("UnitID").toInt())
                    : nullptr);
            auto* unit = qobject_cast<TW3Lib::Conversion*>(read.get());
            if (unit && unit->IsConvertable()) {
                setUnitValue("ActualUnitID", 0);
                setUnitValue("Weight", QString());
            }
        });
    Panels::DialogBag::fillStep(
        bag, "Notes", Panels::DialogBag::NullValue::Passed,
        [this](const QVariant& v) { m_txtNotes->setPlainText(Vb::CStr(v)); });
    calendarPage()->fill(bag);
    setButtons();
}

// Collects everything in a separate bag and passes it on in the last line, so an exception on the
// way leaves the caller without a half-built answer. A missing bag or ingredient throws before
// anything is collected.
void frmAddIngredient::storeValues()
{
    Parameters* caller = parameters();
    if (!caller || !chosenIngredient())
        throw std::runtime_error("no ingredient to hand back");
    Parameters answer;
    answer.Add(QStringLiteral("Ingredient"), QVariant::fromValue<QObject*>(m_ingredient.data()));
    answer.Add(QStringLiteral("CustomMeasures"), unitValue("CustomFilter").toBool());
    answer.Add(QStringLiteral("Quantity"), unitValue("Quantity"));
    answer.Add(QStringLiteral("UnitID"), QVariant::fromValue<qint32>(unitValue("UnitID").toInt()));
    // A weight of zero is answered as a 16-bit integer 0 instead of a double: 0.0 goes back as
    // this value, while 28.5 goes back as the double 28.5.
    const QVariant noValue = QVariant::fromValue<qint16>(0);
    answer.Add(QStringLiteral("Cost"), unitValue("Cost"));
    // Weight and actual unit each have their own guard, so a failure in one drops that entry alone
    // and the rest of the answer still goes out.
    Platform::guardCommand("answer the weight", "the answer goes without a weight", [&] {
        const double weight = Vb::CDbl(unitValue("Weight"));
        answer.Add(QStringLiteral("Weight"), weight != 0 ? QVariant(weight) : noValue);
    });
    Platform::guardCommand("answer the actual unit", "the answer goes without an actual unit", [&] {
        answer.Add(QStringLiteral("ActualUnitID"),
                   QVariant::fromValue<qint32>(unitValue("ActualUnitID").toInt()));
    });
    answer.Add(QStringLiteral("PreparationID"), preparationAnswer());
    calendarPage()->addAnswer(answer);
    answer.Add(QStringLiteral("NDBNo"), m_linkCode);
    answer.Add(QStringLiteral("Notes"), m_txtNotes->toPlainText().trimmed());

    // A record made here lives on with the bag that hands it over.
    if (m_ownIngredient && m_ownIngredient.get() == m_ingredient.data())
        m_ownIngredient.release()->setParent(caller);
    handBack(answer);
}
