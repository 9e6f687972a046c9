#include "CabinetEntryStrip.h"

#include "DesignedControls.h"
#include "LibraryContext.h"
#include "PanelServices.h"
#include "Parameters.h"
#include "StripRows.h"
#include "UnitsForm.h"
#include "frmAddIngredient.h"

#include <Application.h>
#include <CabinetItem.h>
#include <Ingredient.h>
#include <IngredientMeasure.h>
#include <IngredientMeasures.h>
#include <Location.h>
#include <Options.h>
#include <Variant.h>

#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <algorithm>

namespace {

using Panels::DesignedControls::place;

constexpr int kStockStripHeight = 160;
constexpr int kShownUnitsTop = 30;
const QSize kShownUnitsSize(309, 101);
constexpr qint32 kShownFluidWeight = 20010;
constexpr qint32 kShownWeight = 12062;

QString shortDate(const QVariant& value)
{
    const QDateTime date = value.toDateTime();
    return date.isValid() ? QLocale::system().toString(date.date(), QLocale::ShortFormat)
                          : QString();
}

} // namespace

namespace pnlCabinet {

CabinetEntryStrip::CabinetEntryStrip(Panels::LibraryContext& library, QWidget* parent)
    : EntryStrip(library, 4168, kStockStripHeight, parent),
      m_lnkIngredient(place<QLabel>(display(), "lnkIngredient", QRect())),
      m_lblLocation(place<QLabel>(display(), "lblLocation", QRect())),
      m_lblPurDate(place<QLabel>(display(), "lblPurDate", QRect())),
      m_lblExpDate(place<QLabel>(display(), "lblExpDate", QRect())),
      m_untInfo(place<UnitsForm>(display(), "untInfo", QRect(QPoint(), kShownUnitsSize)))
{
    const Panels::PanelServices services(library, this);
    const std::pair<const char*, qint32> captions[] = {
        {"lblIngredient", 1040}, {"Label1", 1213}, {"lblPurchased", 1043}, {"lblExpires", 1045}};
    for (const auto& [name, textId] : captions) {
        auto* caption = place<QLabel>(display(), name, QRect(), textId);
        caption->setText(services.text(textId));
        m_captions << caption;
    }
    m_lnkIngredient->setTextFormat(Qt::RichText);
    connect(m_lnkIngredient, &QLabel::linkActivated, this, &CabinetEntryStrip::goToClicked);
}

CabinetEntryStrip::~CabinetEntryStrip() = default;

frmAddIngredient* CabinetEntryStrip::form() const
{
    return qobject_cast<frmAddIngredient*>(shownForm());
}

void CabinetEntryStrip::open(Parameters* bag, int recordMode)
{
    auto* form = new frmAddIngredient(this);
    form->setRecordMode(recordMode);
    form->setParameters(bag);
    showForm(form);
}

// Each value stands where the stock dialog along the strip has its field.
void CabinetEntryStrip::layOutDisplay(const QSize& room)
{
    const int right = frmAddIngredient::fieldsRightAlong(room);
    const QList<QLabel*> values = {m_lnkIngredient, m_lblLocation, m_lblPurDate, m_lblExpDate};
    for (int row = 0; row < values.size(); ++row) {
        m_captions[row]->setGeometry(StripRows::caption(row));
        values[row]->setGeometry(StripRows::field(row, right).adjusted(0, 3, 0, -3));
    }
    m_untInfo->move(room.width() - StripRows::kEdge - kShownUnitsSize.width(), kShownUnitsTop);
}

void CabinetEntryStrip::prepareUnits()
{
    TW3Lib::Application* application = library().application();
    if (m_unitsReady || !application)
        return;
    m_untInfo->setApplicationServer(application);
    m_untInfo->setResourceFile(library().resourceFile);
    m_untInfo->setLanguageFile(library().languageFile);
    m_untInfo->setMeasureSystem(application->Options()->MeasureSystem());
    m_untInfo->setAllowLocking(false);
    m_untInfo->setIsLoading(true);
    m_untInfo->ShowInput(false);
    m_untInfo->setEnabledControls(false);
    m_untInfo->Create();
    m_untInfo->setIsLoading(false);
    m_unitsReady = true;
}

// The amount in its unit, the weight of one unit where the ingredient has a measure for it,
// and the cost of one unit (the item holds the whole quantity's).
void CabinetEntryStrip::showUnits(TW3Lib::CabinetItem* item)
{
    prepareUnits();
    TW3Lib::Application* application = library().application();
    TW3Lib::Ingredient* ingredient = item ? item->Ingredient() : nullptr;
    if (!m_unitsReady || !ingredient) {
        for (auto set : {&UnitsForm::setQuantity, &UnitsForm::setWeight, &UnitsForm::setCost})
            (m_untInfo->*set)(QString());
        return;
    }
    m_untInfo->setIngredient(ingredient);
    m_untInfo->setWeightCaption(
        Panels::PanelServices(library(), this)
            .text(ingredient->IsFluid() ? kShownFluidWeight : kShownWeight));
    m_untInfo->FilterUnits(true);
    const qint32 unit = std::max(0, item->UnitID());
    m_untInfo->FindUnit(UnitsForm::Unit, unit);
    TW3Lib::IngredientMeasure* measure =
        unit > 0 ? ingredient->Measures()->ItemByUnitID(unit) : nullptr;
    m_untInfo->setActualUnitID(measure ? measure->ActualUnitID() : 0);
    m_untInfo->setWeight(measure ? QVariant(measure->Weight()) : QVariant(QString()));
    m_untInfo->setQuantity(item->Quantity());
    const double quantity = application->ConvertToDecimal(item->Quantity(), 2);
    m_untInfo->setCost(
        QLocale::system().toString(quantity > 0 ? item->Cost() / quantity : 0.0, 'f', 2));
}

void CabinetEntryStrip::showItem(TW3Lib::CabinetItem* item)
{
    TW3Lib::Ingredient* ingredient = item ? item->Ingredient() : nullptr;
    TW3Lib::Location* location = item ? item->Location() : nullptr;
    m_lnkIngredient->setText(ingredient ? QStringLiteral("<a href=\"goto\">%1</a>")
                                              .arg(ingredient->PurchaseAs().toHtmlEscaped())
                                        : QString());
    m_lblLocation->setText(location ? location->Name() : QString());
    m_lblPurDate->setText(item ? shortDate(item->DatePurchased()) : QString());
    m_lblExpDate->setText(item ? shortDate(item->DateExpires()) : QString());
    showUnits(item);
    setRowShown(item != nullptr);
}

} // namespace pnlCabinet
