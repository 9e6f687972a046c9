// Showing a meal plan: Refresh, the fields of both sections and the lines of the grid.
#include "MealPlanDetails.h"

#include "LibraryContext.h"
#include "MealPlanStrip.h"
#include "Parameters.h"
#include "basCombos.h"
#include "basPanels.h"

#include <Application.h>
#include <DateBox.h>
#include <Hyperlink.h>
#include <LifeGuard.h>
#include <MealPlan.h>
#include <Results.h>
#include <Swallowed.h>
#include <Variant.h>
#include <VbControls.h>
#include <twEnums.h>
#include <vbalGrid.h>

#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <TypeAheadCombo.h>

using TW3Lib::MealPlan;

// The file's own helpers (a named namespace keeps them apart in a unity build).
namespace MealPlanDetailsLoadParts {

// Used both as the prefix of the list tool's routing name and as the library argument of the Help
// signal.
const QString kLoadLibrary = QStringLiteral("pnlMealPlans");
// Goes into the category filter, which reads "type = 8".
constexpr qint32 kMealPlanCategories = 8;
// The calendar box is a setting of the editor, not a value of the plan: a new plan keeps it.
const QStringList kKeptControls{QStringLiteral("chkCalendar")};

// A step that fails leaves its controls as they were; the next step still runs.
template <typename Step> void showStep(const char* what, Step&& step)
{
    // The guard wraps one step at a time, so a failure in the categories, say, does not keep the
    // plan's lines from showing.
    Platform::guardLoadStep(what, "its controls keep what they showed", std::forward<Step>(step));
}

} // namespace MealPlanDetailsLoadParts

using namespace MealPlanDetailsLoadParts;

// Binds the plan in the bag, or a new one, and then brings the parts that depend on the bound plan
// up to date. The emits and ShowSection can run other code that destroys the panel, which is why
// the guard is asked before members are used again.
void MealPlanDetails::Refresh(Parameters* parameters)
{
    // A release decided after this point would empty the plan about to be shown.
    keepControls();
    const Platform::LifeGuard guard(this);
    showStep("list tool", [this] { emit Tool(kLoadLibrary + QStringLiteral(".MealPlanList")); });
    if (section() != QLatin1String("General"))
        ShowSection(QStringLiteral("General"));
    else if (!guard.yield())
        return;
    const Panels::basPanels::BusyPointer busy;
    emit Stat(services().text(4306), -1);
    LoadSettings();
    fillCategories();
    // Just the first entry of the bag is looked at (Item counts from 1). A plan under another name
    // or position, or a value of another class, leaves this null and a new plan is begun.
    MealPlan* passed = nullptr;
    if (parameters && parameters->Count() > 0 &&
        parameters->Item(1).Name() == QLatin1String("MealPlan"))
        passed = qobject_cast<MealPlan*>(parameters->Item(1).Value().value<QObject*>());
    if (passed)
        bindPassed(passed, *parameters);
    else
        bindNew(parameters ? parameters->valueOr(QStringLiteral("Date")) : QVariant());
    // Needs the plan bound above, because the results are handed to plan() as well.
    takePassedResults(parameters);
    UpdateCommands();
    m_items.regroupItems(true);
    m_form.lnkMealDate->setText(QLocale().toString(QDate::currentDate(), QLocale::ShortFormat) +
                                QStringLiteral(" - ") + services().text(4346));
    m_strip->refresh();
    // Comes after the binding, so the calculation signals are taken from the plan now shown and no
    // longer from the former one.
    followCalculation();
    if (!guard.yield())
        return;
    // Stands after all the filling, so that a change mark set by filling the controls does not
    // pass for an edit of the user.
    resetChanged();
    showStep("nutrition help",
             [this] { emit Help(QStringLiteral("NutritionInfo"), -1, plan(), kLoadLibrary); });
    emit Stat(QString(), -1);
}

void MealPlanDetails::fillCategories()
{
    // The application is checked before the combo is cleared: without one, the combo keeps its
    // entries.
    showStep("meal plan categories", [this] {
        TW3Lib::Application* application = library().application();
        if (!application)
            return;
        m_form.cboCategories->clear();
        fillLookup(m_form.cboCategories, application->Categories(),
                   QStringLiteral("type = ") + QString::number(kMealPlanCategories));
    });
}

void MealPlanDetails::bindNew(const QVariant& date)
{
    // The calendar box is spared here too, since it belongs to the editor and not to the plan.
    Panels::basPanels::ClearPanelControls(VbControls::controls(this), true, kKeptControls);
    TW3Lib::Application* application = library().application();
    auto* made =
        application ? qobject_cast<MealPlan*>(application->CreateItem(TW3Lib::twItemType::MealPlan))
                    : nullptr;
    bind(made, true);
    m_items.setPlan(made);
    // These are placeholder rows of the grid alone; the new plan itself gets no lines from them.
    m_items.addDefaultMealTypes();
    m_items.regroupItems(true);
    m_form.lnkTitle->setText(services().text(9152));
    // A missing, empty or unconvertible date ends as today, and the time of day is dropped.
    const QDateTime planned =
        date.isValid() && !Vb::isEmpty(date) ? date.toDateTime() : QDateTime::currentDateTime();
    m_form.dbxDate->setValue(planned.isValid() ? QVariant(planned.date())
                                               : QVariant(QDate::currentDate()));
    m_form.txtServings->setText(QStringLiteral("1"));
    m_form.cboRating->setCurrentIndex(-1);
    UpdateTotalCost();
    if (isVisible())
        m_form.txtName->setFocus();
}

void MealPlanDetails::bindPassed(MealPlan* passed, Parameters& parameters)
{
    // Another plan than the one shown starts from empty controls, but for those named.
    if (plan() && plan()->ID() != passed->ID()) {
        // Stays empty when the bag names no controls or reading them fails; the calendar box is
        // kept in either case.
        QStringList skip;
        showStep("controls to keep", [&] {
            if (parameters.contains(QStringLiteral("SkipClear")))
                skip = parameters.Item(QStringLiteral("SkipClear")).Value().toStringList();
        });
        Panels::basPanels::ClearPanelControls(VbControls::controls(this), true,
                                              skip + kKeptControls);
    }
    // Bound as not owned: whoever passed the plan keeps it. showLoadedPlan() binds it again as
    // owned.
    bind(passed, false);
    m_items.setPlan(passed);
    m_fields.fill(*passed);
    showStep("meal plan lines", [&] { m_items.showLines(*passed); });
    UpdateTotalCost();
    m_items.regroupItems(true);
}

bool MealPlanDetails::showLoadedPlan(std::unique_ptr<MealPlan> loaded)
{
    // Expects the bag to hold the plan as its first entry already. If Refresh ends with another
    // plan bound, `loaded` is deleted on return.
    const Platform::LifeGuard guard(this);
    Refresh(OwnParameters());
    if (!guard.alive())
        return false;
    // The plan shown becomes the panel's own.
    if (loaded && plan() == loaded.get())
        bind(loaded.release(), true);
    return true;
}

void MealPlanDetails::takePassedResults(Parameters* parameters)
{
    // Without results in the bag the plan's results are set to null, while the panel's own list
    // results stay as they were.
    showStep("list results", [&] {
        QPointer<TW3Lib::Results> passed;
        if (parameters && parameters->contains(QStringLiteral("Results")))
            passed = qobject_cast<TW3Lib::Results*>(
                parameters->Item(QStringLiteral("Results")).Value().value<QObject*>());
        if (passed)
            setListResults(passed);
        if (plan())
            plan()->setResults(passed.data());
    });
}

void MealPlanDetails::UpdateTotalCost()
{
    // Sums the grid's cost cells, so it has to be called again after rows change.
    m_form.lblTotal->setText(services().text(31210) + QStringLiteral("   ") +
                             QLocale().toCurrencyString(m_items.totalCost()));
}
