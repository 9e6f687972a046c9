/*
 * Builds a small settings dialog that edits one stored choice, BrowseWithin, and offers a button
 * that launches the desktop's network settings. The constructor makes the widgets and ties each to
 * a text number through its tag. readInputs then turns the stored flag into a checked option
 * button, and storeValues turns the button back into the flag. The settings button takes a
 * separate path: it tries a fixed list of programs through startProgram, which hands over to a
 * replaceable starter when one is set.
 */
#include "frmOptionsBrowser.h"

#include "FlatButton.h"
#include "LibraryContext.h"
#include "OptionButtons.h"
#include "Options.h"
#include "VbControls.h"
#include "basSettings.h"

#include <QGroupBox>
#include <QLabel>
#include <QProcess>
#include <QRadioButton>
#include <QStandardPaths>
#include <utility>

namespace {

constexpr int kBrowserHelpContext = 1228;
constexpr int kBrowserCaption = 14032;
constexpr QSize kBrowserWindow(451, 203);
constexpr QRect kConnectionGroup(8, 8, 435, 76);
constexpr QRect kBrowseGroup(8, 90, 435, 76);
constexpr int kBrowserButtonTop = 174;

const QString kBrowserSource = QStringLiteral("frmOptionsBrowser");

struct SettingsProgram
{
    const char* program;
    QStringList arguments;
};

// The connection settings of the desktops, the first one installed is started.
const QList<SettingsProgram>& connectionSettingsPrograms()
{
    static const QList<SettingsProgram> programs{
        {"gnome-control-center", {QStringLiteral("network")}},
        {"systemsettings", {QStringLiteral("kcm_proxy")}},
        {"nm-connection-editor", {}},
    };
    return programs;
}

// The starter is one static shared by every dialog in the process. It is returned by reference so
// that setProgramStarter can assign to the same object that startProgram reads.
frmOptionsBrowser::ProgramStarter& programStarter()
{
    static frmOptionsBrowser::ProgramStarter starter;
    return starter;
}

bool startProgram(const QString& program, const QStringList& arguments)
{
    // An empty std::function tests false and would throw if called, so this test also selects the
    // real start below.
    if (programStarter())
        return programStarter()(program, arguments);
    // findExecutable searches the PATH and gives an empty string for a program that is not
    // installed, which lets the caller try the next one. A true result means only that the process
    // started, not that its window did anything.
    const QString path = QStandardPaths::findExecutable(program);
    return !path.isEmpty() && QProcess::startDetached(path, arguments);
}

} // namespace

frmOptionsBrowser::frmOptionsBrowser(QWidget* parent)
    : CommonDialogFrame(kBrowserHelpContext, parent)
{
    setObjectName(QStringLiteral("frmOptionsBrowser"));
    VbControls::setTag(this, QString::number(kBrowserCaption));
    makeConnectionGroup();
    makeBrowseGroup();
    okButton()->setGeometry(200, kBrowserButtonTop, 77, 21);
    cancelButton()->setGeometry(283, kBrowserButtonTop, 77, 21);
    helpButton()->setGeometry(366, kBrowserButtonTop, 77, 21);
    // The sizes leave an 8 pixel margin: the help button ends at 366 + 77 = 443 of 451 across and
    // at 174 + 21 = 195 of 203 down.
    fixSize(kBrowserWindow.width(), kBrowserWindow.height());
}

void frmOptionsBrowser::setProgramStarter(ProgramStarter starter)
{
    programStarter() = std::move(starter);
}

void frmOptionsBrowser::makeConnectionGroup()
{
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("frmBackup"));
    VbControls::setTag(frame, QStringLiteral("14033"));
    frame->setGeometry(kConnectionGroup);
    auto* label = new QLabel(frame);
    label->setObjectName(QStringLiteral("lblTitle"));
    VbControls::setTag(label, QStringLiteral("14036"));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(12, 24, 300, 40);
    m_cmdSettings = new kvcmctl1::FlatButton(frame);
    m_cmdSettings->setObjectName(QStringLiteral("cmdSettings"));
    VbControls::setTag(m_cmdSettings, QStringLiteral("14035"));
    m_cmdSettings->setGeometry(322, 30, 101, 23);
    connect(m_cmdSettings, &kvcmctl1::FlatButton::Click, this,
            &frmOptionsBrowser::openConnectionSettings);
}

void frmOptionsBrowser::makeBrowseGroup()
{
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    VbControls::setTag(frame, QStringLiteral("14034"));
    frame->setGeometry(kBrowseGroup);
    const QStringList designCaptions{QStringLiteral("optWithin"), QStringLiteral("optWithout")};
    // The position in the list carries the meaning: 0 is within the program, 1 is without. Button
    // 1 gets text 14038 and stands at 22 + 24 = 46. readInputs and storeValues rely on this order.
    for (int i = 0; i < designCaptions.size(); ++i) {
        auto* button = new QRadioButton(designCaptions.at(i), frame);
        button->setObjectName(QStringLiteral("optBrowse_%1").arg(i));
        VbControls::setTag(button, QString::number(14037 + i));
        button->setGeometry(24, 22 + i * 24, 390, 20);
        m_optBrowse.append(button);
    }
}

void frmOptionsBrowser::openConnectionSettings()
{
    // The desktop's own settings window; the dialog neither waits for it nor changes a setting.
    for (const SettingsProgram& candidate : connectionSettingsPrograms()) {
        // The first program that starts ends the search. When none does, the loop runs out and the
        // click has no visible effect.
        if (startProgram(QString::fromLatin1(candidate.program), candidate.arguments))
            return;
    }
}

void frmOptionsBrowser::readInputs()
{
    const bool within = basSettings::ProgramOptions(library(), kBrowserSource).BrowseWithin();
    OptionButtons::choose(m_optBrowse, within ? 0 : 1);
}

void frmOptionsBrowser::storeValues()
{
    // Reading button 0 is enough, because radio buttons with the same parent exclude each other:
    // if it is not checked, false is stored.
    basSettings::ProgramOptions(library(), kBrowserSource)
        .setBrowseWithin(m_optBrowse.at(0)->isChecked());
}
