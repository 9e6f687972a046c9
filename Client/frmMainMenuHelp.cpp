// The Help menu's commands, the tutorial clip player and the business library's reminders.
#include "frmMainMenu.h"

#include "Application.h"
#include "Cmn.h"
#include "Component.h"
#include "HelpViewer.h"
#include "Options.h"
#include "PanelContract.h"
#include "Parameters.h"
#include "Splitter.h"
#include "Swallowed.h"
#include "basMain.h"
#include "twEnums.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>
#include <exception>

namespace {

// Carries out help commands: opens help topics, web and local pages and the guided tour, plays
// clips and shows reminders. A help request reaches showHelpTopic through the handler that
// installHelpViewer registers, and goes on to the help pane by member name. PlayClip and
// moPlayer_Quit share one player object, created on first use and dropped when it quits. Reminders
// use the window's shared parameter bag, with a busy flag keeping a second dialog from opening
// over the first.
const QString kClipPlayer = QStringLiteral("kvavplay.Application");
const QString kGuideProgram = QStringLiteral("demo32");
const QString kGuideData = QStringLiteral("tw3gsg.dbd");

// Asks the common library when it is loaded and falls back to Qt when its global is null, so the
// check works either way.
bool helpFileExists(const QString& path)
{
    if (auto* cmn = basMain::Globals().Cmn.data())
        return cmn->FileExist(path);
    return QFileInfo(path).isFile();
}

// Clears a flag on every way out of a scope.
class ClearOnExit
{
public:
    // Holds a reference, so the flag must outlive the guard. Copying is deleted because a copy's
    // destructor would clear the flag early.
    explicit ClearOnExit(bool& flag) : m_flag(flag) {}
    ~ClearOnExit() { m_flag = false; }
    ClearOnExit(const ClearOnExit&) = delete;
    ClearOnExit& operator=(const ClearOnExit&) = delete;

private:
    bool& m_flag;
};

} // namespace

QString frmMainMenu::programHelpFile()
{
    return QStringLiteral("PT20US.CHM");
}

void frmMainMenu::ShowHelpContents()
{
    auto* cmn = basMain::Globals().Cmn.data();
    TW3Lib::Options* settings = basMain::ProgramOptions();
    if (!cmn || !settings)
        return;
    // Context 1 stands for the contents; showHelpTopic turns that number into the home topic.
    cmn->HTMLHelp(QVariant::fromValue<QObject*>(this),
                  settings->Path(TW3Lib::twPathHelp) + programHelpFile(),
                  kvcmnfnc::Cmn::HH_HELP_CONTEXT, 1);
}

void frmMainMenu::installHelpViewer()
{
    QPointer<frmMainMenu> window(this);
    // The handler is registered outside the window and can outlast it. The QPointer turns null
    // when the window is destroyed, and the request is then answered with false.
    kvcmnfnc::HelpViewer::setHandler([window](const kvcmnfnc::HelpRequest& request) {
        return window && window->showHelpTopic(request.file, request.command, request.data);
    });
}

// Returns false when there is no help object or its ShowHelp call fails. The object is checked
// first, so an empty pane is never opened.
bool frmMainMenu::showHelpTopic(const QString& helpFile, int command, qint64 contextId)
{
    if (!m_oHelp)
        return false;
    // Context 1 asks for the contents, which this help keeps as its home topic.
    constexpr int kContentsContext = 1;
    constexpr int kContentsTopic = 1000;
    const bool byContext = command == kvcmnfnc::Cmn::HH_HELP_CONTEXT && contextId > 0;
    // Context 250 opens topic 250, while context 1, zero, a negative number or any other command
    // opens topic 1000.
    const qint64 topic = byContext && contextId != kContentsContext ? contextId : kContentsTopic;
    // ToggleHelpPane switches the pane both ways, so it may run only while the pane is closed;
    // otherwise the request would hide the help.
    if (m_vbuMain->Style() != Splitter::vbuDoublePane)
        ToggleHelpPane();
    return PanelContract::tryCall(
        m_oHelp.data(), QStringLiteral("ShowHelp"),
        {QFileInfo(helpFile).fileName(), static_cast<int>(topic), QVariant()});
}

void frmMainMenu::openWebAddress(const QString& address)
{
    // The addresses are settings: only web pages open, never a program or a local file.
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // A host name typed without a scheme parses as a plain path with an empty host, so it is
    // ignored too.
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return;
    QDesktopServices::openUrl(url);
}

void frmMainMenu::ShowPrivacyStatement()
{
    TW3Lib::Options* settings = basMain::ProgramOptions();
    if (!settings)
        return;
    QString page = settings->Path(TW3Lib::twPathUI) + settings->ClientLanguage() +
                   QStringLiteral("\\privacypolicy.htm");
    // Qt paths use forward slashes; outside Windows a backslash would count as part of a file
    // name.
    page.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (QFileInfo(page).isFile())
        QDesktopServices::openUrl(QUrl::fromLocalFile(page));
}

void frmMainMenu::StartGuide()
{
    TW3Lib::Options* settings = basMain::ProgramOptions();
    const QString folder = settings ? settings->Path(TW3Lib::twPathDemo) : QString();
    // The names are joined without adding a separator, so the demo path must end in one.
    const QString program = folder + kGuideProgram;
    if (!folder.isEmpty() && helpFileExists(program) && helpFileExists(folder + kGuideData)) {
        // Started directly, never through a shell; the data file is named from its folder.
        QProcess::startDetached(program, {kGuideData}, folder);
        return;
    }
    showIntranetPage(QStringLiteral("_itemnotfound.htm"));
}

// ---- Tutorial clips ------------------------------------------------------------------------

void frmMainMenu::PlayClip(const QString& Movie)
{
    const auto playClip = [&] {
        if (!m_moPlayer) {
            // A player library that is not installed leaves the clip buttons without effect.
            QObject* player = Platform::Component::create(kClipPlayer, this);
            if (!player)
                return;
            m_moPlayer = player;
            // Connected only when a player is created; connecting on each clip would run
            // moPlayer_Quit several times for one Quit.
            Platform::Component::connectEvent(player, QStringLiteral("Quit"), this,
                                              [this](const QVariantList&) { moPlayer_Quit(); });
        }
        QObject* player = m_moPlayer.data();
        if (auto* app = basMain::Globals().Application.data()) {
            PanelContract::trySet(player, QStringLiteral("Version"), app->Version());
            PanelContract::trySet(player, QStringLiteral("Edition"), app->Edition());
        }
        // The clip is set before Show, and on a reused player it replaces the previous one.
        PanelContract::trySet(player, QStringLiteral("Movie"), Movie);
        PanelContract::tryCall(player, QStringLiteral("Show"));
    };
    Platform::guardCommand("play a tutorial clip",
                           "a player that cannot be created or shown leaves the clip unplayed",
                           playClip);
}

void frmMainMenu::moPlayer_Quit()
{
    if (!m_moPlayer)
        return;
    // The next clip creates a player anew.
    m_moPlayer->deleteLater();
    m_moPlayer = nullptr;
}

// ---- Reminders -----------------------------------------------------------------------------

void frmMainMenu::moEvents_Reminder(QObject* Reminders)
{
    // The reminder timer runs on while the dialog is open: its events then are dropped.
    if (m_reminderBusy)
        return;
    m_reminderBusy = true;
    // Must come after the busy check: a guard built earlier would clear the flag when a dropped
    // event returns, letting the next one open a second dialog.
    const ClearOnExit clearBusy(m_reminderBusy);
    const auto showReminders = [&] {
        // Other commands fill the same bag, so their leftover entries go before the reminders are
        // added.
        m_moParameters->Clear();
        m_moParameters->Add(QStringLiteral("Reminders"), QVariant::fromValue(Reminders));
        bool cancel = false;
        const QVariant emptyRecordMode;
        openDialog(QStringLiteral("pnlCalendar.Dialog.ViewReminder"), cancel, m_moParameters.get(),
                   &emptyRecordMode);
    };
    Platform::guardCommand("show the reminders",
                           "the reminders come again at the next tick of their timer",
                           showReminders);
}
