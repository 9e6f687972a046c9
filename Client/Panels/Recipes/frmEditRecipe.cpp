/*
 * Edits one sub-recipe line: readInputs copies the caller's bag into the controls, and storeValues
 * collects them into a new bag that handBack returns. The unit list depends on the quantity, so
 * each change of the quantity rebuilds it through quantityChanged and fillUnits while keeping the
 * chosen unit. That dependence also fixes the filling order: quantity first, unit after it.
 */
#include "frmEditRecipe.h"

#include "Application.h"
#include "Conversion.h"
#include "FlatButton.h"
#include "LeaveChecks.h"
#include "LibraryContext.h"
#include "LineDialogLayout.h"
#include "Options.h"
#include "Parameters.h"
#include "ResultRow.h"
#include "Results.h"
#include "TypeAheadCombo.h"
#include "Variant.h"
#include "basCombos.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <Swallowed.h>
#include <stdexcept>

namespace {

constexpr QSize kEditRecipeWindow(576, 310);
// Shared by fillUnits and quantityAccepted, so that the choice of unit names and the check of the
// box work from the same number.
constexpr int kQuantityDecimals = 2;

// Runs one filling step; a missing or unreadable value skips it.
template <typename Step> void subRecipeStep(Parameters& bag, const char* name, Step step)
{
    // Each value has a guard of its own, so that one unreadable entry does not keep the later ones
    // from being filled in.
    const QVariant value = bag.valueOr(QString::fromLatin1(name));
    if (!value.isValid())
        return;
    Platform::guardLoadStep(name, "a value that cannot be read skips its step",
                            [&] { step(value); });
}

} // namespace

frmEditRecipe::frmEditRecipe(QWidget* parent)
    : RecipeLineDialog(kRecipeHelp, RecipeLineCalendarPage::Kind::SubRecipeLine, parent)
{
    setObjectName(QStringLiteral("frmEditRecipe"));
    VbControls::setTag(this, QStringLiteral("5050"));
    VbControls::setTag(titleLine(), QStringLiteral("7175"));
    VbControls::setTag(okButton(), QStringLiteral("1037"));
    buildRecipePage(LineDialogLayout::page(this, "pbxRecipe"));
    layoutFrame(kEditRecipeWindow);
    // The quantity box is created by buildRecipePage, so its check can only be added after that
    // call.
    checks().add(m_txtQuantity, [this] { return quantityAccepted(); });
}

void frmEditRecipe::buildRecipePage(QWidget* page)
{
    LineDialogLayout::place<QLabel>(page, "lblPreparation", QRect(8, 8, 260, 16), 7022);
    placePreparationBox(page, QRect(8, 26, 260, 22));
    LineDialogLayout::place<QLabel>(page, "lblQuantity", QRect(280, 8, 264, 16), 9166);
    m_txtQuantity = LineDialogLayout::place<QLineEdit>(page, "txtQuantity", QRect(280, 26, 80, 22));
    m_cboUnits = LineDialogLayout::place<QComboBox>(page, "cboUnits", QRect(366, 26, 178, 22));
    LineDialogLayout::place<QLabel>(page, "Label4", QRect(8, 56, 260, 16), 15261);
    m_txtNotes = LineDialogLayout::place<QPlainTextEdit>(page, "txtNotes", QRect(8, 74, 536, 94));
    m_txtNotes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    LineDialogLayout::pageTitle(page, "lblFormTitle", 4046);
    connect(m_txtQuantity, &QLineEdit::textChanged, this, &frmEditRecipe::quantityChanged);
}

void frmEditRecipe::readInputs()
{
    loadWindow({{"Recipe", 4046, m_txtQuantity->parentWidget(), kRecipeHelp, preparationBox()}},
               {m_cboUnits, preparationBox()});
    Parameters* bag = parameters();
    if (bag)
        setParentPanel(bag->valueOr(QStringLiteral("Parent")).value<QObject*>());
    // The line can be edited only when the lowest bit of RecordMode is set: 1 and 3 pass, 0 and 2
    // do not. Otherwise the window counts as cancelled and is not shown.
    if (!bag || (RecordMode() & 1) == 0) {
        library().dialogCancelled = true;
        skipShowing();
        return;
    }
    setWindowTitle(windowTitle() + QStringLiteral(" - ") +
                   Vb::CStr(bag->valueOr(QStringLiteral("Name"), QString())));
    fillFromBag(*bag);
}

void frmEditRecipe::fillFromBag(Parameters& bag)
{
    quantityChanged(); // the units list, also when the line has no quantity
    // Setting the text fires quantityChanged, which rebuilds the unit list. The unit must
    // therefore be selected afterwards; selected earlier, it would be looked up in a list built
    // for another quantity.
    subRecipeStep(bag, "Quantity",
                  [this](const QVariant& v) { m_txtQuantity->setText(Vb::CStr(v)); });
    subRecipeStep(bag, "UnitID", [this](const QVariant& v) {
        m_cboUnits->setCurrentIndex(Panels::basCombos::FindComboItem(m_cboUnits, Vb::CLng(v)));
    });
    subRecipeStep(bag, "Notes",
                  [this](const QVariant& v) { m_txtNotes->setPlainText(Vb::CStr(v)); });
    subRecipeStep(bag, "PreparationID",
                  [this](const QVariant& v) { showPreparation(Vb::CLng(v)); });
    calendarPage()->fill(bag);
    subRecipeStep(bag, "ShowInCookingPlanner",
                  [this](const QVariant& v) { m_showInPlanner = Vb::CBool(v); });
}

void frmEditRecipe::activated()
{
    // A window is activated again each time the user returns to it. The flag limits the focus
    // change to the first time, so that later returns leave the cursor where it was.
    if (m_focusGiven)
        return;
    m_focusGiven = true;
    m_txtQuantity->setFocus();
}

void frmEditRecipe::quantityChanged()
{
    // The unit is remembered by its id, since the rebuild clears the list and may change the
    // names. Going from 1 to 2 turns the abbreviations into plurals, yet the same unit stays
    // selected. An emptied quantity drops the unit, and an id the new list lacks leaves nothing
    // selected.
    const bool hasQuantity = !m_txtQuantity->text().trimmed().isEmpty();
    const qint32 unit =
        hasQuantity && m_cboUnits->currentIndex() >= 0 ? m_cboUnits->currentData().toInt() : 0;
    fillUnits();
    m_cboUnits->setCurrentIndex(unit == 0 ? -1 : m_cboUnits->findData(unit));
    okButton()->setEnabledProperty(hasQuantity);
}

void frmEditRecipe::fillUnits()
{
    TW3Lib::Application* app = application();
    if (!app)
        return;
    const qint32 system = app->Options()->MeasureSystem();
    // Only a quantity above 1 takes plural names: 0.5 and 1 show abbreviations, 2 shows plurals.
    const bool plural = app->ConvertToDecimal(m_txtQuantity->text(), kQuantityDecimals) > 1;
    // Clearing and adding items would otherwise emit index changes for a half-built list. The
    // blocker lasts until the method returns, while painting is switched on again by hand after
    // the guarded loop.
    const QSignalBlocker quiet(m_cboUnits);
    m_cboUnits->setUpdatesEnabled(false);
    m_cboUnits->clear();
    TW3Lib::Results* units = app->Conversions();
    Platform::guardLoadStep("fill the units", "the units read so far stay", [&] {
        for (auto row = TW3Lib::ResultRow::first(units); row;
             row = TW3Lib::ResultRow::next(units)) {
            // "type" holds a unit's measure system; 0 is a unit of every system.
            const qint32 unitSystem = row.value(QStringLiteral("type")).toInt();
            const qint32 unitId = row.value(QStringLiteral("id")).toInt();
            if (!TW3Lib::Conversion::IsOfferedIn(unitId, unitSystem, system))
                continue;
            const QString name = plural ? QStringLiteral("plural") : QStringLiteral("abbr");
            m_cboUnits->addItem(row.value(name).toString(),
                                row.value(QStringLiteral("id")).toInt());
        }
    });
    m_cboUnits->setUpdatesEnabled(true);
}

bool frmEditRecipe::quantityAccepted() const
{
    const QString quantity = m_txtQuantity->text().trimmed();
    TW3Lib::Application* app = application();
    // An empty box may be left, although OK is disabled then. Any other text must convert to more
    // than 0, so "0" is refused, and without an application there is nothing to convert with and
    // the text is refused too.
    return quantity.isEmpty() || (app && app->ConvertToDecimal(quantity, kQuantityDecimals) > 0);
}

void frmEditRecipe::storeValues()
{
    // A line without a unit takes kDefaultUnit. If the list does not offer it, the exception comes
    // before anything has been handed back.
    if (m_cboUnits->currentIndex() < 0) {
        const int fallback = m_cboUnits->findData(kDefaultUnit);
        if (fallback < 0)
            throw std::runtime_error("the default unit is missing");
        m_cboUnits->setCurrentIndex(fallback);
    }
    // The answers gather in a local bag, so the caller's bag is not touched by this method until
    // handBack, when all values have been read.
    Parameters answer;
    answer.Add(QStringLiteral("Quantity"), m_txtQuantity->text());
    answer.Add(QStringLiteral("UnitID"),
               QVariant::fromValue<qint32>(m_cboUnits->currentData().toInt()));
    answer.Add(QStringLiteral("Notes"), m_txtNotes->toPlainText().trimmed());
    answer.Add(QStringLiteral("PreparationID"), preparationAnswer());
    calendarPage()->addAnswer(answer);
    answer.Add(QStringLiteral("ShowInCookingPlanner"), m_showInPlanner);
    handBack(answer);
}
