/*
 * Exports calendar entries, tasks or both to .ics files through a component created by name, for
 * one record or for a range of dates. The caller named in the parameter bag decides between the
 * two, and the setup supplies the texts, caller names and data kind. The inputs are read and the
 * type step shown first; OK then asks for the file paths, runs the exports, opens the files and
 * closes the window. Dialogs and exports can let the window be destroyed meanwhile, so a life
 * guard is checked after them before members are touched again.
 */
#include "CalendarExportWizard.h"

#include "Application.h"
#include "Component.h"
#include "DateBox.h"
#include "DesignedControls.h"
#include "Dialogs.h"
#include "FlatButton.h"
#include "Helper.h"
#include "KvError.h"
#include "LibraryContext.h"
#include "LifeGuard.h"
#include "Options.h"
#include "PanelServices.h"
#include "Parameters.h"
#include "PopupKeys.h"
#include "Swallowed.h"
#include "Variant.h"
#include "basPanels.h"

#include <QButtonGroup>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QUrl>
#include <memory>
#include <stdexcept>

using Panels::DesignedControls::place;

namespace {

constexpr QSize kCalendarExportSize{420, 300};
constexpr int kCalendarExportIcon = 48157;
// Each file has its own target, so exporting both kinds calls the component twice.
constexpr qint32 kCalendarEntriesTarget = 97;
constexpr qint32 kCalendarTasksTarget = 99;
// By ID the component gets only CriteriaFrom, the record's ID; by dates it gets CriteriaFrom and
// CriteriaTo.
constexpr int kCalendarExportByID = 1;
constexpr int kCalendarExportByDates = 3;
constexpr int kCalendarExportFolder = 901;
// "The calendar file was written:" and its path.
constexpr int kCalendarWrittenText = 47654;
// The export's own error after this text.
constexpr int kCalendarExportErrorText = 9254;
// The save dialog's title and the name of its filter.
constexpr int kCalendarSaveTitle = 47656;
constexpr int kCalendarFilesFilter = 47657;

} // namespace

namespace Panels {

CalendarExportWizard::CalendarExportWizard(LibraryContext& library, const Setup& setup,
                                           QWidget* parent)
    : WizardFrame(library, 3, kCalendarExportSize, parent), m_setup(setup),
      m_cmdHelp(addButton("cmdHelp", 4078, 0)), m_cmdPrevious(addButton("cmdPrevious", 30012, -4)),
      m_cmdNext(addButton("cmdNext", 30013, -3)), m_cmdOK(addButton("cmdOK", 30230, -2)),
      m_cmdCancel(addButton("cmdCancel", 5005, -1))
{
    setCancelButton(m_cmdCancel);
    buildTypeStep();
    buildRangeStep();
    // A margin of 16 on each side leaves 420 - 32 = 388 for the text, which wraps because it later
    // holds file paths or an error.
    m_lblProgress = place<QLabel>(stepPanel(ProgressStep), "lblProgress",
                                  QRect(16, 40, kCalendarExportSize.width() - 32, 80));
    m_lblProgress->setWordWrap(true);
    m_lblProgress->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Both stay hidden until showEvent knows the caller. Previous also starts disabled because the
    // type step comes first.
    m_cmdPrevious->setVisible(false);
    m_cmdPrevious->setEnabledProperty(false);
    m_cmdNext->setVisible(false);
    connect(m_cmdHelp, &kvcmctl1::FlatButton::Click, this,
            [this] { showHelp(m_setup.helpContext); });
    connect(m_cmdNext, &kvcmctl1::FlatButton::Click, this, &CalendarExportWizard::goNext);
    connect(m_cmdPrevious, &kvcmctl1::FlatButton::Click, this, &CalendarExportWizard::goBack);
    connect(m_cmdOK, &kvcmctl1::FlatButton::Click, this, &CalendarExportWizard::exportRecords);
    connect(m_cmdCancel, &kvcmctl1::FlatButton::Click, this, [this] { reject(); });
}

// The loop index picks the caption, the note and the slot in m_optType, so the setup's arrays must
// keep the order of the enum that indexes m_optType. Each kind takes 60 pixels: kind 1 has its
// option at 72 and its note at 92.
void CalendarExportWizard::buildTypeStep()
{
    QWidget* step = stepPanel(TypeStep);
    // The group keeps the options exclusive, which chooseFiles relies on: with neither entries nor
    // tasks checked, it writes both.
    auto* group = new QButtonGroup(this);
    for (int kind = 0; kind < 3; ++kind) {
        const int top = 12 + kind * 60;
        QRadioButton* option = place<QRadioButton>(step, "optType", QRect(16, top, 380, 20),
                                                   m_setup.kindCaptions.at(kind));
        // All three are placed under the same name, so the index is added to tell them apart:
        // optType0 to optType2.
        option->setObjectName(QStringLiteral("optType%1").arg(kind));
        QFont bold = option->font();
        bold.setBold(true);
        option->setFont(bold);
        group->addButton(option);
        m_optType.at(kind) = option;
        auto* note = place<QLabel>(step, "lblType", QRect(36, top + 20, 360, 34),
                                   m_setup.kindNotes.at(kind));
        note->setObjectName(QStringLiteral("lblType%1").arg(kind));
        note->setWordWrap(true);
        note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    // One option must be checked from the start, since no choice at all would be taken as both
    // kinds.
    m_optType[CalendarEntries]->setChecked(true);
}

void CalendarExportWizard::buildRangeStep()
{
    QWidget* step = stepPanel(RangeStep);
    auto* from = place<QLabel>(step, "lblFrom", QRect(16, 24, 80, 16), 16005);
    m_dbxFrom = place<kvcmctl1::DateBox>(step, "dbxFrom", QRect(100, 21, 140, 22));
    auto* to = place<QLabel>(step, "lblTo", QRect(16, 56, 80, 16), 7201);
    m_dbxTo = place<kvcmctl1::DateBox>(step, "dbxTo", QRect(100, 53, 140, 22));
    from->setBuddy(m_dbxFrom);
    to->setBuddy(m_dbxTo);
    // Both boxes share one handler, which puts the rejected text in place of %1 in the message.
    for (kvcmctl1::DateBox* box : {m_dbxFrom, m_dbxTo})
        connect(box, &kvcmctl1::DateBox::InvalidInput, this, [this](const QString& typed) {
            services()
                .titled(windowTitle())
                .tellText(text(17103).replace(QStringLiteral("%1"), typed) +
                              QStringLiteral("\r\n\r\n") + text(17104),
                          Panels::PanelServices::Icon::Information);
        });
}

QString CalendarExportWizard::caller() const
{
    ::Parameters* bag = parameters();
    return bag ? Vb::CStr(bag->valueOr(QStringLiteral("Caller"), QString())) : QString();
}

// Any other caller counts as a range, even one that is not the setup's rangeCaller. Such a caller
// never sees Next, so its dates are those that readInputs took from the bag.
bool CalendarExportWizard::oneRecord() const
{
    return caller() == QLatin1String(m_setup.oneCaller);
}

void CalendarExportWizard::readInputs()
{
    // The two guarded steps are kept apart so that trouble with the icon or the first day of the
    // week does not keep the captions and dates from being set.
    Platform::guardLoadStep("prepare the export window", "the window opens as it is", [&] {
        TW3Lib::Application* application = library().application();
        if (application)
            m_dbxFrom->setFirstDayOfWeek(application->Options()->CalendarFirstDayofWeek());
        // Copied from the first box, so the two calendars agree even when there is no application
        // to ask.
        m_dbxTo->setFirstDayOfWeek(m_dbxFrom->FirstDayOfWeek());
        showIcon(kCalendarExportIcon);
    });
    Platform::guardLoadStep("show what is exported", "the window opens as it is", [&] {
        if (oneRecord()) {
            setWindowTitle(text(m_setup.oneCaption));
            m_lblProgress->setText(text(m_setup.oneProgress));
        } else {
            setWindowTitle(text(m_setup.rangeCaption));
            m_lblProgress->setText(text(m_setup.rangeProgress));
            if (::Parameters* bag = parameters()) {
                // A date missing from the bag is passed on as an invalid variant.
                m_dbxFrom->setValue(bag->valueOr(QStringLiteral("From"), QVariant()));
                m_dbxTo->setValue(bag->valueOr(QStringLiteral("To"), QVariant()));
            }
        }
    });
    showStep(TypeStep);
}

void CalendarExportWizard::showEvent(QShowEvent* event)
{
    WizardFrame::showEvent(event);
    // The base class sees every show, but the placing and the choice of buttons happen only at the
    // first, so showing the window again does not move it.
    if (m_shown)
        return;
    m_shown = true;
    centreAndWatchKeys();
    // The date step is reached only from the list.
    const bool fromList = caller() == QLatin1String(m_setup.rangeCaller);
    m_cmdPrevious->setVisible(fromList);
    m_cmdNext->setVisible(fromList);
}

// The progress step gets no titles here; exportRecords shows that panel directly, and the titles
// of the step before it remain.
void CalendarExportWizard::showStep(Step step)
{
    if (step == TypeStep)
        setTitles(m_setup.typeTitle, m_setup.typeDescription);
    else if (step == RangeStep)
        setTitles(m_setup.rangeTitle, m_setup.rangeDescription);
    showStepPanel(step);
}

// Next and Previous move between just two steps, so each simply swaps which of them is enabled.
// The dates are not checked or stored here: runExports reads the boxes, whether or not this step
// was visited.
void CalendarExportWizard::goNext()
{
    showStep(RangeStep);
    m_cmdPrevious->setEnabledProperty(true);
    m_cmdNext->setEnabledProperty(false);
    m_dbxFrom->setFocus();
}

void CalendarExportWizard::goBack()
{
    showStep(TypeStep);
    m_cmdPrevious->setEnabledProperty(false);
    m_cmdNext->setEnabledProperty(true);
}

// The export runs inside the click; the window then closes not cancelled, and says what was
// written or why nothing was. An export that could not run at all ends cancelled where the
// library's export says so.
void CalendarExportWizard::exportRecords()
{
    // A second click or Enter can arrive while a file dialog or the export is still handling
    // events; it must not start another export.
    if (m_exporting)
        return;
    const Platform::LifeGuard guard(this);
    m_exporting = true;
    const bool chosen = chooseFiles();
    // If the window is gone, even resetting m_exporting would write to freed memory, so nothing
    // more is done.
    if (!guard.alive())
        return;
    m_exporting = false;
    // Cancelled: nothing is written and the window stays for another choice.
    if (!chosen)
        return;
    // Stays set until the window closes, which keeps a second export out and the window's own
    // Enter and Escape handling off while the result is being told.
    m_exporting = true;
    showStepPanel(ProgressStep);
    QString message;
    Panels::PanelServices::Icon icon = Panels::PanelServices::Icon::Information;
    bool cancelled = false;
    try {
        // Lives only inside the try block, so the busy pointer has ended before the message box
        // appears.
        const Panels::basPanels::BusyPointer busy;
        const QStringList written = runExports();
        if (!guard.alive())
            return;
        // With no file and no error there is no message, and the window just closes. Two files are
        // listed one to a line.
        if (!written.isEmpty())
            message = services().text(kCalendarWrittenText,
                                      QDir::toNativeSeparators(written.join(QLatin1Char('\n'))));
        // The desktop's calendar takes the files it knows: the entries or tasks go into it.
        for (const QString& file : written)
            QDesktopServices::openUrl(QUrl::fromLocalFile(file));
    } catch (const KvError& error) {
        // The component reported this error itself, so its description is shown. The window still
        // closes as not cancelled, since only the handler below can change that.
        message = text(kCalendarExportErrorText) + QStringLiteral("\r\n\r\n") + error.description();
        icon = Panels::PanelServices::Icon::Warning;
    } catch (const std::exception&) {
        // Reached when the export could not start, for example with no component or no record. The
        // setup gives the text and decides whether this counts as cancelled.
        message = text(m_setup.failedText);
        icon = Panels::PanelServices::Icon::Warning;
        cancelled = m_setup.failureCancels;
    }
    if (!guard.alive())
        return;
    if (!message.isEmpty()) {
        m_lblProgress->setText(message);
        services().titled(windowTitle()).tellText(message, icon);
    }
    if (!guard.alive())
        return;
    if (cancelled)
        reject();
    else
        accept();
}

// Leaves a path only for each kind to be written, and runExports takes a non-empty path as the
// order to export that kind. Entries asks once, Tasks asks once, and the third option asks twice.
bool CalendarExportWizard::chooseFiles()
{
    TW3Lib::Application* application = library().application();
    const QString folder =
        application ? application->Options()->Path(kCalendarExportFolder) : QString();
    // Created beforehand so that the save dialog has a folder to open in.
    if (!folder.isEmpty())
        QDir().mkpath(folder);
    const Platform::LifeGuard guard(this);
    // Paths from an earlier attempt must go: after picking an entries file and cancelling the
    // tasks one, a second try with tasks alone would otherwise export the entries too.
    m_entriesPath.clear();
    m_tasksPath.clear();
    if (!m_optType[Tasks]->isChecked()) {
        m_entriesPath = chooseFile(folder, m_setup.entriesFile);
        if (!guard.alive() || m_entriesPath.isEmpty())
            return false;
    }
    if (!m_optType[CalendarEntries]->isChecked()) {
        // Beside the entries when both are written.
        const QString start = m_entriesPath.isEmpty() ? folder : QFileInfo(m_entriesPath).path();
        m_tasksPath = chooseFile(start, m_setup.tasksFile);
        // Cancelling the second dialog gives up the first choice as well, since no export runs
        // until every path is known.
        if (!guard.alive() || m_tasksPath.isEmpty())
            return false;
    }
    return true;
}

QString CalendarExportWizard::chooseFile(const QString& folder, const char* defaultName)
{
    kvcmnfnc::Dialogs dialogs;
    dialogs.setTitle(text(kCalendarSaveTitle));
    dialogs.setInitialDir(folder);
    dialogs.setFileName(QString::fromLatin1(defaultName) + QStringLiteral(".ics"));
    // The filter is a label and a pattern, each ended by a null character: "name (*.ics)", null,
    // "*.ics", null. The null is added as a QChar because it has to be part of the string.
    const QChar nul(0);
    dialogs.setFilter(text(kCalendarFilesFilter) + QStringLiteral(" (*.ics)") + nul +
                      QStringLiteral("*.ics") + nul);
    return dialogs.ShowSave(QVariant::fromValue<QObject*>(this));
}

// The application, language and criteria are set once and serve both runs; only the folder and
// file name change between them. The exporter is owned here and is released on a throw too.
QStringList CalendarExportWizard::runExports()
{
    std::unique_ptr<QObject> exporter(
        Platform::Component::create(QStringLiteral("kvtwwiex.Export")));
    // A plain runtime_error, here and for a missing record, leads exportRecords to the setup's
    // failure text instead of the component's own error.
    if (!exporter)
        throw std::runtime_error("the export library is not installed");
    TW3Lib::Application* application = library().application();
    const auto set = [&exporter](const char* name, const QVariant& value) {
        Platform::Component::setProperty(exporter.get(), QString::fromLatin1(name), value);
    };
    set("Application", QVariant::fromValue<QObject*>(application));
    set("Language", QVariant::fromValue<QObject*>(library().helper()));
    ::Parameters* bag = parameters();
    if (oneRecord()) {
        QObject* record =
            bag ? bag->valueOr(QLatin1String(m_setup.recordParameter), QVariant()).value<QObject*>()
                : nullptr;
        if (!record)
            throw std::runtime_error("no record to export");
        set("CriteriaType", kCalendarExportByID);
        set("CriteriaFrom", record->property("ID"));
    } else {
        set("CriteriaType", kCalendarExportByDates);
        set("CriteriaFrom", m_dbxFrom->Value());
        set("CriteriaTo", m_dbxTo->Value());
    }
    QStringList written;
    QString error;
    // Splits the chosen path for the component: "C:/Plans/week.ics" becomes the folder "C:/Plans"
    // and the file name "week.ics".
    const auto run = [&](qint32 target, const QString& path) {
        const QFileInfo chosen(path);
        set("Folder", chosen.path());
        set("FileName", chosen.fileName());
        const bool done = Platform::Component::call(exporter.get(), QStringLiteral("Export"),
                                                    {m_setup.dataKind, target})
                              .toBool();
        // The first failure is the one told: a later export that works does not hide it.
        const QString failure =
            Platform::Component::property(exporter.get(), QStringLiteral("Error")).toString();
        if (error.isEmpty())
            error = failure;
        // Read back from the component after the export instead of reusing the chosen path, so the
        // file reported is the one the component names.
        const QString file =
            QDir(Platform::Component::property(exporter.get(), QStringLiteral("Folder")).toString())
                .filePath(Platform::Component::property(exporter.get(), QStringLiteral("FileName"))
                              .toString());
        // A file is listed only if the call returned true, no error was set and the file exists on
        // disk.
        if (done && failure.isEmpty() && QFile::exists(file))
            written << file;
    };
    if (!m_entriesPath.isEmpty())
        run(kCalendarEntriesTarget, m_entriesPath);
    if (!m_tasksPath.isEmpty())
        run(kCalendarTasksTarget, m_tasksPath);
    // Checked after both runs, so a failed entries export does not stop the tasks. The throw means
    // no list is returned, even if one of the two files was written.
    if (!error.isEmpty())
        throw KvError(0, objectName(), error);
    return written;
}

// Enter runs OK; Escape is Cancel.
bool CalendarExportWizard::eventFilter(QObject* watched, QEvent* event)
{
    // Keys meant for an open popup are left to it, and during an export both keys go to the base
    // class.
    if (event->type() == QEvent::KeyPress && !PopupKeys::isForPopup(watched) && !m_exporting) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape) {
            reject();
            return true;
        }
        // Enter exports from either step without passing through Next. Returning true consumes the
        // key, so the focused control does not act on it as well.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && m_cmdOK->Enabled()) {
            exportRecords();
            return true;
        }
    }
    return WizardFrame::eventFilter(watched, event);
}

} // namespace Panels
