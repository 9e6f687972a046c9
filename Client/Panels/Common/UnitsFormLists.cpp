// The unit list and the actual unit list of UnitsForm: which units they offer, and what
// choosing a unit takes over from the ingredient's own measures.
#include "UnitsForm.h"

#include "Application.h"
#include "Conversion.h"
#include "Ingredient.h"
#include "IngredientMeasures.h"
#include "LibraryContext.h"
#include "ResultRow.h"
#include "Results.h"
#include "Swallowed.h"
#include "Variant.h"
#include "basCombos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <exception>

namespace {

constexpr qint32 kVolume = 1;
constexpr int kConversionItem = 9;

// Fills a list without running its selection handling and leaves it without a selection.
class ListRefill
{
public:
    // The blocker is built before the body runs, so emptying the list already raises no selection
    // signal.
    explicit ListRefill(QComboBox* list) : m_list(list), m_blocker(list)
    {
        m_list->setUpdatesEnabled(false);
        m_list->clear();
    }
    // An empty combo box selects the first item added to it by itself, so the selection is taken
    // back here. The blocker is destroyed only after this body, which keeps that step silent as
    // well.
    ~ListRefill()
    {
        m_list->setCurrentIndex(-1);
        m_list->setUpdatesEnabled(true);
    }
    ListRefill(const ListRefill&) = delete;
    ListRefill& operator=(const ListRefill&) = delete;

private:
    QComboBox* m_list;
    QSignalBlocker m_blocker;
};

// Restores the change-events switch when a handling ends.
class EventsPaused
{
public:
    // Remembers the previous state instead of simply switching events on at the end, because
    // pauses nest: onUnitSelected selects an actual unit, which runs onActualUnitSelected with a
    // pause of its own. When the inner one ends, events stay off for the outer one.
    explicit EventsPaused(bool& enabled) : m_enabled(enabled), m_previous(enabled)
    {
        m_enabled = false;
    }
    ~EventsPaused() { m_enabled = m_previous; }
    EventsPaused(const EventsPaused&) = delete;
    EventsPaused& operator=(const EventsPaused&) = delete;

private:
    bool& m_enabled;
    bool m_previous;
};

} // namespace

// The units table keeps the measure system in "type" and the physical kind in "measure".
std::vector<UnitsForm::UnitRow> UnitsForm::readUnitRows(TW3Lib::Results* results)
{
    std::vector<UnitRow> rows;
    if (!results)
        return rows;
    // The rows are gathered in a vector outside the guarded step, so a failure halfway still
    // returns those already read.
    const auto readRows = [&] {
        rows.reserve(static_cast<size_t>(qMax(0, results->Count())));
        for (auto row = TW3Lib::ResultRow::first(results); row;
             row = TW3Lib::ResultRow::next(results)) {
            UnitRow unit;
            unit.id = row.number(QStringLiteral("id"));
            unit.abbr = Vb::CStr(row.valueOrNull(QStringLiteral("abbr")));
            unit.plural = Vb::CStr(row.valueOrNull(QStringLiteral("plural")));
            unit.system = row.number(QStringLiteral("type"));
            unit.kind = row.number(QStringLiteral("measure"));
            unit.filtered = row.flag(QStringLiteral("filter_yn"));
            unit.included = row.flag(QStringLiteral("include_yn"));
            unit.fluid = row.flag(QStringLiteral("fluid_yn"));
            unit.abstract = row.flag(QStringLiteral("abstract_yn"));
            rows.push_back(unit);
        }
    };
    Platform::guardLoadStep("read the unit rows", "the rows read so far stay", readRows);
    return rows;
}

const std::vector<UnitsForm::UnitRow>& UnitsForm::unitRows()
{
    // The rows count as loaded only once an application was there to ask, so an early call without
    // one is tried again later. FilterActualUnits replaces the contents of this same vector, so a
    // caller should not hold on to the reference.
    if (!m_rowsLoaded) {
        if (TW3Lib::Application* application = library().application()) {
            m_rows = readUnitRows(application->Conversions());
            m_rowsLoaded = true;
        }
    }
    return m_rows;
}

// Without an ingredient, or when reading it fails, the ingredient counts as not fluid.
bool UnitsForm::ingredientIsFluid() const
{
    try {
        return m_ingredient && m_ingredient->IsFluid();
    } catch (const std::exception&) {
        return false;
    }
}

// Needs m_ingredient to be set; listsUnit tests that before it calls here.
bool UnitsForm::isMeasureUnit(qint32 unitId) const
{
    TW3Lib::IngredientMeasures* measures = m_ingredient->Measures();
    if (!measures)
        return false;
    for (TW3Lib::IngredientMeasure* measure : *measures) {
        if (measure && measure->UnitID() == unitId)
            return true;
    }
    return false;
}

bool UnitsForm::listsUnit(const UnitRow& row, bool useFilter, bool ingredientMeasures) const
{
    // With the ingredient's own measures asked for, only those units are listed; measure system,
    // filter and fluid tests do not apply. Without an ingredient the request is ignored and the
    // ordinary rules below decide.
    if (m_ingredient && ingredientMeasures)
        return isMeasureUnit(row.id);
    const bool fluid = ingredientIsFluid();
    const bool candidate = TW3Lib::Conversion::IsOfferedIn(row.id, row.system, m_measureSystem) &&
                           !(useFilter && row.filtered);
    // Volumes suit fluids and other kinds suit the rest. A volume row is thus left out for a solid
    // ingredient unless it is marked included, or has no measure system and is marked fluid.
    const bool fitsFluid = row.included || (row.kind == kVolume && fluid) ||
                           (row.kind != kVolume && !fluid) || (row.system == 0 && row.fluid);
    // Abstract units bypass the system, filter and fluid tests once the host has asked for them.
    const bool abstractShown = row.abstract && m_showAbstractUnits;
    return (candidate && fitsFluid) || abstractShown;
}

// The 0 stands for no unit to keep, as in UnitID. The list is left without a selection, so a
// caller that wants one has to select again.
void UnitsForm::FilterUnits(bool UseFilter, bool IngredientMeasures)
{
    fillUnitList(UseFilter, IngredientMeasures, 0);
}

void UnitsForm::fillUnitList(bool useFilter, bool ingredientMeasures, qint32 kept)
{
    const auto fill = [&] {
        const std::vector<UnitRow>& rows = unitRows();
        // Plural names are used above 1 only: "1/2" and "1" list the abbreviation, "2" the plural.
        // The id is stored as the item's data, so finding a unit does not depend on which name is
        // shown.
        const bool plural = quantityValue() > 1;
        ListRefill refill(m_cboUnits);
        for (const UnitRow& row : rows) {
            if (row.id == kept || listsUnit(row, useFilter, ingredientMeasures))
                m_cboUnits->addItem(plural ? row.plural : row.abbr, row.id);
        }
    };
    Platform::guardLoadStep("fill the unit list", "the entries added so far stay", fill);
}

// The application's list is shared by every window: it is read here, never filtered.
void UnitsForm::FilterActualUnits(bool bFluid)
{
    // The rows are read again at each call and replace the cached ones for both lists; without an
    // application the rows read earlier are used.
    const auto fill = [&] {
        if (TW3Lib::Application* application = library().application()) {
            m_rows = readUnitRows(application->Conversions());
            m_rowsLoaded = true;
        }
        ListRefill refill(m_cboActual);
        for (const UnitRow& row : m_rows) {
            // Stricter than listsUnit: the row's system has to equal the form's, so units without
            // a system drop out unless the form has none either, and the filter and abstract flags
            // play no part.
            const bool fits =
                row.included || (row.kind == kVolume && bFluid) || (row.kind != kVolume && !bFluid);
            if (row.system == m_measureSystem && fits)
                m_cboActual->addItem(row.abbr, row.id);
        }
    };
    Platform::guardLoadStep("fill the actual unit list", "the entries added so far stay", fill);
}

// Anything but Actual addresses the unit list. Changing the selection runs the selection handling
// unless the caller has blocked the list's signals.
bool UnitsForm::FindUnit(int eUnit, qint32 UnitID)
{
    QComboBox* list = eUnit == Actual ? m_cboActual : m_cboUnits;
    list->setCurrentIndex(Panels::basCombos::FindComboItem(list, UnitID));
    return list->currentIndex() >= 0;
}

qint32 UnitsForm::UnitID() const
{
    return m_cboUnits->currentIndex() < 0 ? 0 : m_cboUnits->currentData().toInt();
}

void UnitsForm::setUnitID(qint32 id)
{
    const auto select = [&] {
        if (id == 0) {
            m_cboUnits->setCurrentIndex(-1);
        } else if (m_doFilter) {
            // The list is refilled without the filter so that a stored unit can be found even if
            // the filter would hide it. As the refill leaves no selection, FindUnit then makes a
            // real change and the handling runs even for the unit that was chosen before.
            FilterUnits(false, false);
            FindUnit(Unit, id);
        }
    };
    Platform::guardLoadStep("select a unit", "the unit list keeps its selection", select);
}

qint32 UnitsForm::ActualUnitID() const
{
    return m_cboActual->currentIndex() < 0 ? 0 : m_cboActual->currentData().toInt();
}

void UnitsForm::setActualUnitID(qint32 id)
{
    const auto select = [&] {
        if (id == 0) {
            m_cboActual->setCurrentIndex(-1);
        } else if (m_doFilter && m_ingredient) {
            // The actual list depends on whether the ingredient is fluid, so a non-zero id has no
            // effect until an ingredient is set.
            FilterActualUnits(m_ingredient->IsFluid());
            FindUnit(Actual, id);
        }
    };
    Platform::guardLoadStep("select an actual unit", "the actual unit list keeps its selection",
                            select);
}

// The caller owns the conversion. The result is null without an application or when the item is of
// another type, so it has to be tested before use.
std::unique_ptr<TW3Lib::Conversion> UnitsForm::readConversion(qint32 unitId) const
{
    TW3Lib::Application* application = library().application();
    if (!application)
        return nullptr;
    return std::unique_ptr<TW3Lib::Conversion>(
        qobject_cast<TW3Lib::Conversion*>(application->GetItem(kConversionItem, unitId)));
}

void UnitsForm::fillOrEmptyActualList()
{
    const bool measurable = !m_txtQuantity->text().trimmed().isEmpty() &&
                            !m_txtWeight->text().trimmed().isEmpty() &&
                            m_cboUnits->currentIndex() >= 0;
    if (measurable) {
        // A filled list is left as it is, because refilling would drop the chosen actual unit at
        // each digit typed into the weight box.
        if (m_cboActual->count() == 0)
            FilterActualUnits(ingredientIsFluid());
    } else {
        ListRefill empty(m_cboActual);
    }
}

void UnitsForm::onUnitSelected()
{
    // Weight, cost and actual unit may change below; pausing keeps their events back, so the host
    // hears of the pick through the SetButtons and UnitChanged raised directly at the end.
    EventsPaused paused(m_eventsEnabled);
    bool found = false;
    std::unique_ptr<TW3Lib::Conversion> unit;
    const auto readPicked = [&] {
        if (m_cboUnits->currentIndex() >= 0 && m_ingredient) {
            unit = readConversion(UnitID());
            // A convertible unit needs no weight, so the ingredient's measures are consulted only
            // for the others.
            if (unit && !unit->IsConvertable())
                found = takeIngredientMeasure(UnitID());
        }
    };
    Platform::guardLoadStep("read the picked unit",
                            "a unit that cannot be read counts as not found", readPicked);
    // Without a matching measure, the weight and actual unit of the previously chosen unit must
    // not stay behind.
    if (!found) {
        m_txtWeight->clear();
        m_cboActual->setCurrentIndex(-1);
    }
    // The weight fields are enabled for a unit without a fixed conversion, whether or not a
    // measure was found, and disabled for a convertible one. If no unit could be read, the label
    // keeps its state and the two boxes follow it.
    if (unit)
        m_lblWeight->setEnabled(!unit->IsConvertable() || found);
    m_txtWeight->setEnabled(m_lblWeight->isEnabled());
    m_cboActual->setEnabled(m_lblWeight->isEnabled());
    update();
    Q_EMIT SetButtons();
    Q_EMIT UnitChanged();
}

// The ingredient's measure of a unit without a fixed conversion gives its weight, actual unit
// and (unless a stored line is being loaded) cost.
bool UnitsForm::takeIngredientMeasure(qint32 unitId)
{
    TW3Lib::IngredientMeasures* measures = m_ingredient->Measures();
    if (!measures || measures->Count() == 0)
        return false;
    // The first measure of the unit wins; later ones for the same unit are not looked at.
    for (TW3Lib::IngredientMeasure* measure : *measures) {
        if (!measure || measure->UnitID() != unitId)
            continue;
        m_txtWeight->setText(Vb::numberText(measure->Weight()));
        if (!m_loading)
            m_txtCost->setText(Vb::numberText(measure->Cost()));
        formatCost();
        updateTotal();
        // The order matters: the actual list is filled only once the weight box holds a text, and
        // the actual unit can be selected only in a filled list.
        fillOrEmptyActualList();
        FindUnit(Actual, measure->ActualUnitID());
        return true;
    }
    return false;
}

void UnitsForm::onActualUnitSelected()
{
    EventsPaused paused(m_eventsEnabled);
    // Losing the actual unit also empties the weight, which means nothing without it. Refills do
    // not get here, as they block the list's signals.
    if (m_cboActual->currentIndex() < 0)
        m_txtWeight->clear();
    update();
    Q_EMIT SetButtons();
    Q_EMIT ActualUnitChanged();
}

void UnitsForm::onCustomClicked()
{
    // Read before the refill, which drops the selection.
    const qint32 remembered = UnitID();
    FilterUnits(true, m_chkCustom->isChecked());
    // Nothing was chosen before, so the first unit offered is selected; if the list came out
    // empty, only the actual unit is cleared.
    if (remembered <= 0) {
        if (m_cboUnits->currentIndex() < 0 && m_cboUnits->count() > 0)
            m_cboUnits->setCurrentIndex(0);
        else
            m_cboActual->setCurrentIndex(-1);
    } else if (!FindUnit(Unit, remembered)) {
        // The remembered unit is no longer offered. The refill dropped it silently, so no
        // selection handling has cleared the actual unit yet.
        m_cboActual->setCurrentIndex(-1);
    }
    Q_EMIT SetButtons();
}
