#include "frmMealPlanExport.h"

#include "Application.h"
#include "Component.h"
#include "DateBox.h"
#include "DesignedControls.h"
#include "FlatButton.h"
#include "Helper.h"
#include "KvError.h"
#include "LibraryContext.h"
#include "LifeGuard.h"
#include "Options.h"
#include "PanelServices.h"
#include "Parameters.h"
#include "Swallowed.h"
#include "Variant.h"
#include "VbControls.h"
#include "basMealPlans.h"
#include "basPanels.h"

#include <QButtonGroup>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <memory>
#include <stdexcept>

using Panels::DesignedControls::place;

namespace {

constexpr QSize kExportSize{420, 300};
constexpr qint32 kExportHelp = 2088;
constexpr int kExportIcon = 48157;
constexpr qint32 kExportMealPlans = 2048;
constexpr qint32 kExportCalendar = 97;
constexpr qint32 kExportTasks = 99;
constexpr int kExportByID = 1;
constexpr int kExportByDates = 3;
constexpr int kExportPathType = 901;
// "The calendar file was written:" and its path.
constexpr int kExportWrittenText = 47654;

} // namespace

namespace pnlMealPlans {

frmMealPlanExport::frmMealPlanExport(QWidget* parent)
    : Panels::WizardFrame(basMealPlans::Library(), 3, kExportSize, parent),
      m_cmdHelp(addButton("cmdHelp", 4078, 0)), m_cmdPrevious(addButton("cmdPrevious", 30012, -4)),
      m_cmdNext(addButton("cmdNext", 30013, -3)), m_cmdOK(addButton("cmdOK", 30230, -2)),
      m_cmdCancel(addButton("cmdCancel", 5005, -1))
{
    setObjectName(QStringLiteral("frmMealPlanExport"));
    setCancelButton(m_cmdCancel);
    buildTypeStep();
    buildRangeStep();
    m_lblProgress = place<QLabel>(stepPanel(ProgressStep), "lblProgress",
                                  QRect(16, 40, kExportSize.width() - 32, 40));
    m_lblProgress->setWordWrap(true);
    m_cmdPrevious->setVisible(false);
    m_cmdPrevious->setEnabledProperty(false);
    m_cmdNext->setVisible(false);
    connect(m_cmdHelp, &kvcmctl1::FlatButton::Click, this, [this] { showHelp(kExportHelp); });
    connect(m_cmdNext, &kvcmctl1::FlatButton::Click, this, &frmMealPlanExport::goNext);
    connect(m_cmdPrevious, &kvcmctl1::FlatButton::Click, this, &frmMealPlanExport::goBack);
    connect(m_cmdOK, &kvcmctl1::FlatButton::Click, this, &frmMealPlanExport::exportPlans);
    connect(m_cmdCancel, &kvcmctl1::FlatButton::Click, this, [this] { reject(); });
}

void frmMealPlanExport::buildTypeStep()
{
    QWidget* step = stepPanel(TypeStep);
    auto* group = new QButtonGroup(this);
    const int options[3][2] = {{9247, 9248}, {9249, 9250}, {9251, 9252}};
    for (int kind = 0; kind < 3; ++kind) {
        const int top = 12 + kind * 60;
        QRadioButton* option =
            place<QRadioButton>(step, "optType", QRect(16, top, 380, 20), options[kind][0]);
        option->setObjectName(QStringLiteral("optType%1").arg(kind));
        QFont bold = option->font();
        bold.setBold(true);
        option->setFont(bold);
        group->addButton(option);
        m_optType.at(kind) = option;
        auto* note = place<QLabel>(step, "lblType", QRect(36, top + 20, 360, 34), options[kind][1]);
        note->setObjectName(QStringLiteral("lblType%1").arg(kind));
        note->setWordWrap(true);
        note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    m_optType[CalendarEntries]->setChecked(true);
}

void frmMealPlanExport::buildRangeStep()
{
    QWidget* step = stepPanel(RangeStep);
    auto* from = place<QLabel>(step, "lblFrom", QRect(16, 24, 80, 16), 16005);
    m_dbxFrom = place<kvcmctl1::DateBox>(step, "dbxFrom", QRect(100, 21, 140, 22));
    auto* to = place<QLabel>(step, "lblTo", QRect(16, 56, 80, 16), 7201);
    m_dbxTo = place<kvcmctl1::DateBox>(step, "dbxTo", QRect(100, 53, 140, 22));
    from->setBuddy(m_dbxFrom);
    to->setBuddy(m_dbxTo);
    for (kvcmctl1::DateBox* box : {m_dbxFrom, m_dbxTo})
        connect(box, &kvcmctl1::DateBox::InvalidInput, this, [this](const QString& typed) {
            services()
                .titled(windowTitle())
                .tellText(text(17103).replace(QStringLiteral("%1"), typed) +
                              QStringLiteral("\r\n\r\n") + text(17104),
                          Panels::PanelServices::Icon::Information);
        });
}

QString frmMealPlanExport::caller() const
{
    ::Parameters* bag = parameters();
    return bag ? Vb::CStr(bag->valueOr(QStringLiteral("Caller"), QString())) : QString();
}

bool frmMealPlanExport::oneMealPlan() const
{
    return caller() == QLatin1String("MealPlanDetails");
}

void frmMealPlanExport::readInputs()
{
    Platform::guardLoadStep("prepare the export window", "the window opens as it is", [&] {
        TW3Lib::Application* application = library().application();
        if (application)
            m_dbxFrom->setFirstDayOfWeek(application->Options()->CalendarFirstDayofWeek());
        m_dbxTo->setFirstDayOfWeek(m_dbxFrom->FirstDayOfWeek());
        showIcon(kExportIcon);
    });
    Platform::guardLoadStep("show what is exported", "the window opens as it is", [&] {
        if (oneMealPlan()) {
            setWindowTitle(text(9243));
            m_lblProgress->setText(text(9258));
        } else {
            setWindowTitle(text(9244));
            m_lblProgress->setText(text(9259));
            if (::Parameters* bag = parameters()) {
                m_dbxFrom->setValue(bag->valueOr(QStringLiteral("From"), QVariant()));
                m_dbxTo->setValue(bag->valueOr(QStringLiteral("To"), QVariant()));
            }
        }
    });
    showStep(TypeStep);
}

void frmMealPlanExport::showEvent(QShowEvent* event)
{
    WizardFrame::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    centreAndWatchKeys();
    // The date step is reached only from the list.
    const bool fromList = caller() == QLatin1String("MealPlanList");
    m_cmdPrevious->setVisible(fromList);
    m_cmdNext->setVisible(fromList);
}

void frmMealPlanExport::showStep(Step step)
{
    if (step == TypeStep)
        setTitles(9245, 9246);
    else if (step == RangeStep)
        setTitles(9255, 9256);
    showStepPanel(step);
}

void frmMealPlanExport::goNext()
{
    showStep(RangeStep);
    m_cmdPrevious->setEnabledProperty(true);
    m_cmdNext->setEnabledProperty(false);
    m_dbxFrom->setFocus();
}

void frmMealPlanExport::goBack()
{
    showStep(TypeStep);
    m_cmdPrevious->setEnabledProperty(false);
    m_cmdNext->setEnabledProperty(true);
}

// The export runs inside the click; the window then closes not cancelled, and says what was
// written or why nothing was.
void frmMealPlanExport::exportPlans()
{
    if (m_exporting)
        return;
    m_exporting = true;
    showStepPanel(ProgressStep);
    const Platform::LifeGuard guard(this);
    QString message;
    Panels::PanelServices::Icon icon = Panels::PanelServices::Icon::Information;
    try {
        const Panels::basPanels::BusyPointer busy;
        const QStringList written = runExports();
        if (!guard.alive())
            return;
        if (!written.isEmpty())
            message = services().text(kExportWrittenText,
                                      QDir::toNativeSeparators(written.join(QLatin1Char('\n'))));
    } catch (const KvError& error) {
        message = text(9254) + QStringLiteral("\r\n\r\n") + error.description();
        icon = Panels::PanelServices::Icon::Warning;
    } catch (const std::exception&) {
        message = text(9253);
        icon = Panels::PanelServices::Icon::Warning;
    }
    if (!guard.alive())
        return;
    if (!message.isEmpty())
        services().titled(windowTitle()).tellText(message, icon);
    if (guard.alive())
        accept();
}

QStringList frmMealPlanExport::runExports()
{
    std::unique_ptr<QObject> exporter(
        Platform::Component::create(QStringLiteral("kvtwwiex.Export")));
    if (!exporter)
        throw std::runtime_error("the export library is not installed");
    TW3Lib::Application* application = library().application();
    const auto set = [&exporter](const char* name, const QVariant& value) {
        Platform::Component::setProperty(exporter.get(), QString::fromLatin1(name), value);
    };
    set("Application", QVariant::fromValue<QObject*>(application));
    set("Language", QVariant::fromValue<QObject*>(library().helper()));
    QString folder = application ? application->Options()->Path(kExportPathType) : QString();
    if (!folder.isEmpty())
        QDir().mkpath(folder);
    set("Folder", folder);
    ::Parameters* bag = parameters();
    if (oneMealPlan()) {
        QObject* plan =
            bag ? bag->valueOr(QStringLiteral("MealPlan"), QVariant()).value<QObject*>() : nullptr;
        if (!plan)
            throw std::runtime_error("no meal plan to export");
        set("CriteriaType", kExportByID);
        set("CriteriaFrom", plan->property("ID"));
    } else {
        set("CriteriaType", kExportByDates);
        set("CriteriaFrom", m_dbxFrom->Value());
        set("CriteriaTo", m_dbxTo->Value());
    }
    const bool entries = !m_optType[Tasks]->isChecked();
    const bool tasks = !m_optType[CalendarEntries]->isChecked();
    QStringList written;
    QString error;
    const auto run = [&](qint32 target, const char* name) {
        set("FileName", QString::fromLatin1(name));
        const bool done = Platform::Component::call(exporter.get(), QStringLiteral("Export"),
                                                    {kExportMealPlans, target})
                              .toBool();
        error = Platform::Component::property(exporter.get(), QStringLiteral("Error")).toString();
        const QString file =
            QDir(Platform::Component::property(exporter.get(), QStringLiteral("Folder")).toString())
                .filePath(Platform::Component::property(exporter.get(), QStringLiteral("FileName"))
                              .toString());
        if (done && error.isEmpty() && QFile::exists(file))
            written << file;
    };
    if (entries)
        run(kExportCalendar, "MealPlans");
    if (tasks)
        run(kExportTasks, "MealPlanTasks");
    if (!error.isEmpty())
        throw KvError(0, QStringLiteral("frmMealPlanExport"), error);
    return written;
}

// Enter runs OK; Escape is Cancel.
bool frmMealPlanExport::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && !m_exporting) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape) {
            reject();
            return true;
        }
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && m_cmdOK->Enabled()) {
            exportPlans();
            return true;
        }
    }
    return WizardFrame::eventFilter(watched, event);
}

} // namespace pnlMealPlans
