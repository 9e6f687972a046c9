#include "frmAddIngredient.h"

#include "basShopping.h"

#include <Application.h>
#include <DesignedControls.h>
#include <FlatButton.h>
#include <Ingredient.h>
#include <IngredientMeasures.h>
#include <LibraryContext.h>
#include <Parameters.h>
#include <Swallowed.h>
#include <TypeAheadCombo.h>
#include <UnitsForm.h>
#include <Variant.h>
#include <VbControls.h>

#include <QLabel>
#include <stdexcept>

using Panels::DesignedControls::place;

namespace {

constexpr qint32 kShopLineHelp = 1098;
constexpr qint32 kShopLineAddCaption = 47753;
constexpr qint32 kShopLineEditCaption = 47754;

} // namespace

namespace pnlShopping {

frmAddIngredient::frmAddIngredient(QWidget* parent)
    : Panels::DialogFrame(basShopping::Library(), kShopLineHelp, parent),
      m_lblTitle(place<QLabel>(this, "lblTitle", QRect(8, 8, 325, 17), kShopLineAddCaption)),
      m_cboIngredients(place<TypeAheadCombo>(this, "cboIngredients", QRect(112, 32, 221, 21))),
      m_untInfo(place<UnitsForm>(this, "untInfo", QRect(8, 64, 325, 101)))
{
    setObjectName(QStringLiteral("frmAddIngredient"));
    VbControls::setTag(this, QString::number(kShopLineAddCaption));
    place<QLabel>(this, "lblIngredient", QRect(8, 36, 97, 13), 47755);
    QFont bold = m_lblTitle->font();
    bold.setBold(true);
    m_lblTitle->setFont(bold);
    m_cboIngredients->setListSource([this]() -> TW3Lib::Results* {
        TW3Lib::Application* application = library().application();
        return application ? application->Ingredients() : nullptr;
    });
    helpButton()->setGeometry(8, 176, 77, 21);
    okButton()->setGeometry(172, 176, 77, 21);
    cancelButton()->setGeometry(256, 176, 77, 21);
    okButton()->setEnabledProperty(false);
    fixSize(341, 205);
    connect(m_cboIngredients, &TypeAheadCombo::textTyped, this,
            &frmAddIngredient::ingredientChosen);
    connect(m_cboIngredients, &QComboBox::activated, this, &frmAddIngredient::ingredientChosen);
    connect(m_untInfo, &UnitsForm::SetButtons, this, &frmAddIngredient::updateOkButton);
}

frmAddIngredient::~frmAddIngredient() = default;

void frmAddIngredient::readInputs()
{
    ::Parameters* bag = parameters();
    TW3Lib::Application* application = library().application();
    if (!bag || !application)
        throw std::runtime_error("the line dialog has no server or no bag");
    const bool editing = RecordMode() == basShopping::kRecordEdit;
    setWindowTitle(services()
                       .text(editing ? kShopLineEditCaption : kShopLineAddCaption)
                       .remove(QStringLiteral("...")));
    m_untInfo->setApplicationServer(application);
    m_untInfo->setResourceFile(library().resourceFile);
    m_untInfo->setLanguageFile(library().languageFile);
    m_untInfo->setMeasureSystem(Vb::CLng(bag->valueOr(QStringLiteral("MeasureSystem"), 1)));
    m_untInfo->setAllowLocking(true);
    m_untInfo->setIsLoading(true);
    m_untInfo->ShowInput(true);
    m_untInfo->Create();
    if (editing) {
        auto* given = qobject_cast<TW3Lib::Ingredient*>(
            bag->Item(QStringLiteral("Ingredient")).Value().value<QObject*>());
        if (!given)
            throw std::runtime_error("the line dialog edits no ingredient");
        m_cboIngredients->showOnly(given->Name(), given->ID());
        ingredientChosen();
        m_untInfo->setQuantity(bag->valueOr(QStringLiteral("Quantity")));
        m_untInfo->setUnitID(Vb::CLng(bag->valueOr(QStringLiteral("UnitID"), 0)));
        m_untInfo->setCost(bag->valueOr(QStringLiteral("Cost"), 0));
    }
    Platform::guardLoadStep("the custom measures choice", "the unit entry keeps its own", [&] {
        const QVariant remembered = bag->valueOr(QStringLiteral("CustomMeasures"));
        if (remembered.isValid())
            m_untInfo->setCustomFilter(Vb::CBool(remembered));
    });
    m_untInfo->setIsLoading(false);
    updateOkButton();
}

// The ingredient the box names is read, and the unit entry offers its measures.
void frmAddIngredient::ingredientChosen()
{
    const int shown = m_cboIngredients->shownIndex();
    const qint32 id = shown >= 0 ? m_cboIngredients->itemData(shown).toInt() : 0;
    if (m_ingredient && m_ingredient->ID() == id) {
        updateOkButton();
        return;
    }
    m_ingredient.reset();
    TW3Lib::Application* application = library().application();
    if (id > 0 && application)
        m_ingredient.reset(qobject_cast<TW3Lib::Ingredient*>(
            application->GetItem(TW3Lib::twItemType::Ingredient, id)));
    if (m_ingredient) {
        Platform::guardLoadStep("the ingredient's measures", "the units stay as they were", [&] {
            m_untInfo->setIngredient(m_ingredient.get());
            m_untInfo->FilterActualUnits(m_ingredient->IsFluid());
            // An ingredient without measures of its own is bought in any unit.
            TW3Lib::IngredientMeasures* measures = m_ingredient->Measures();
            if (!measures || measures->Count() == 0)
                m_untInfo->setCustomFilter(false);
        });
    }
    updateOkButton();
}

void frmAddIngredient::updateOkButton()
{
    okButton()->setEnabledProperty(m_ingredient && m_cboIngredients->shownIndex() >= 0 &&
                                   m_untInfo->UnitID() != 0 && m_untInfo->IsQuantityValid());
}

void frmAddIngredient::storeValues()
{
    ::Parameters* bag = parameters();
    if (!bag || !m_ingredient)
        throw std::runtime_error("no ingredient chosen");
    const bool overrideInventory =
        Vb::CBool(bag->valueOr(QStringLiteral("OverrideInventory"), false));
    bag->Clear();
    bag->Add(QStringLiteral("Quantity"), m_untInfo->Quantity());
    bag->Add(QStringLiteral("UnitID"), m_untInfo->UnitID());
    bag->Add(QStringLiteral("Cost"), m_untInfo->Cost().toDouble());
    Platform::guardLoadStep("the package", "the line has no package", [&] {
        bag->Add(QStringLiteral("Weight"), m_untInfo->Weight().toDouble());
        bag->Add(QStringLiteral("ActualUnitID"), m_untInfo->ActualUnitID());
    });
    bag->Add(QStringLiteral("CustomMeasures"), m_untInfo->CustomFilter());
    bag->Add(QStringLiteral("OverrideInventory"), overrideInventory);
    bag->Add(QStringLiteral("Supplier"), QVariant::fromValue<QObject*>(nullptr));
    bag->Add(QStringLiteral("Aisle"), QVariant::fromValue<QObject*>(nullptr));
    // The record lives on with the bag that hands it over.
    TW3Lib::Ingredient* chosen = m_ingredient.release();
    chosen->setParent(bag);
    bag->Add(QStringLiteral("Ingredient"), QVariant::fromValue<QObject*>(chosen));
}

void frmAddIngredient::activated()
{
    if (m_activatedOnce)
        return;
    m_activatedOnce = true;
    m_cboIngredients->setFocus();
}

} // namespace pnlShopping
