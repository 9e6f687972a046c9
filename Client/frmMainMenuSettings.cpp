// The window settings kept between runs and the backup reminder.
#include "frmMainMenu.h"

#include "Application.h"
#include "Cmn.h"
#include "Component.h"
#include "Helper.h"
#include "Options.h"
#include "PanelContract.h"
#include "Splitter.h"
#include "Swallowed.h"
#include "Variant.h"
#include "WindowPlacement.h"
#include "basMain.h"
#include "twEnums.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QWindow>
#include <cmath>
#include <memory>

namespace {

constexpr quint32 kSettingsUserHive = kvcmnfnc::Cmn::rrkHKeyCurrentUser;
constexpr int kBackupReminderDays = 21;
constexpr double kDefaultSplitterShare = 0.725;
// Stands for a first-start flag that was never stored.
const QString kFlagNotStored = QStringLiteral("-1");

QString settingsOptionsKey()
{
    return basMain::Globals().AppKey + QStringLiteral("\\Options");
}

QString firstStartKey()
{
    return basMain::Globals().AppKey + QStringLiteral("\\FirstStart");
}

// A stored date in the forms the settings hold (ISO, with or without the time, or the
// user's own short or long form); an invalid date when it is none of them.
QDate storedDate(const QString& text)
{
    const QString trimmed = text.trimmed();
    const QDateTime stamp = QDateTime::fromString(trimmed, Qt::ISODate);
    if (stamp.isValid())
        return stamp.date();
    for (const QString& format :
         {QStringLiteral("yyyy-MM-dd HH:mm:ss"), QStringLiteral("yyyy-MM-dd")}) {
        const QDateTime parsed = QDateTime::fromString(trimmed, format);
        if (parsed.isValid())
            return parsed.date();
    }
    const QLocale locale;
    for (const QLocale::FormatType form : {QLocale::ShortFormat, QLocale::LongFormat}) {
        const QDate parsed = locale.toDate(trimmed, form);
        if (parsed.isValid())
            return parsed;
    }
    return QDate();
}

} // namespace

// ---- Backup reminder -----------------------------------------------------------------------

int frmMainMenu::dueBackupDestination()
{
    TW3Lib::Options* settings = basMain::ProgramOptions();
    if (!settings)
        return -1;
    const QDate today = QDate::currentDate();
    const QString lastDisc = settings->BackupLastDate(TW3Lib::twBackupCD);
    bool discDue = lastDisc.isEmpty();
    if (!discDue) {
        // A date that cannot be read counts as today: no reminder for it.
        QDate last = storedDate(lastDisc);
        if (!last.isValid())
            last = today;
        discDue = std::abs(last.daysTo(today)) >= kBackupReminderDays;
    }
    if (discDue && settings->BackupEnabled(TW3Lib::twBackupCD))
        return TW3Lib::twBackupCD;
    if (settings->BackupPrompt(TW3Lib::twBackupHD) && settings->BackupEnabled(TW3Lib::twBackupHD))
        return TW3Lib::twBackupHD;
    return -1;
}

void frmMainMenu::PromptBackup()
{
    const auto offerBackup = [&] {
        auto& values = basMain::Globals();
        TW3Lib::Application* app = values.Application.data();
        if (!app || !app->HasWizard(TW3Lib::twWizardBackupRestore))
            return;
        const int destination = dueBackupDestination();
        if (destination < 0)
            return;
        std::unique_ptr<QObject> wizard(
            Platform::Component::create(QStringLiteral("kvbakres.Wizard")));
        if (!wizard)
            return;
        // The wizard asks the user whether to back up now; its answer is its own business.
        PanelContract::trySet(wizard.get(), QStringLiteral("Application"),
                              QVariant::fromValue<QObject*>(app));
        PanelContract::trySet(wizard.get(), QStringLiteral("Language"),
                              QVariant::fromValue<QObject*>(values.Helper.data()));
        PanelContract::trySet(wizard.get(), QStringLiteral("Destination"),
                              static_cast<qint16>(destination));
        PanelContract::tryCall(wizard.get(), QStringLiteral("Prompt"));
    };
    Platform::guardCommand("offer a backup",
                           "a backup that cannot be offered never keeps the user from going on",
                           offerBackup);
}

// ---- Window settings -----------------------------------------------------------------------

void frmMainMenu::LoadWindowSettings()
{
    auto* cmn = basMain::Globals().Cmn.data();
    if (!cmn)
        return;
    const QString flag =
        cmn->GetRegKeyValue(kSettingsUserHive, firstStartKey(), QStringLiteral("0"), kFlagNotStored)
            .toString();
    m_firstStart = Vb::Val(flag) != 0;

    const QString left = cmn->GetRegKeyValue(kSettingsUserHive, settingsOptionsKey(),
                                             QStringLiteral("SplitterLeft"), QString())
                             .toString();
    double twips = Vb::Val(left);
    const bool kept = twips > 0;
    if (!kept) {
        const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
        const double screenTwips =
            screen ? screen->geometry().width() * m_vbuMain->twipsPerPixelX() : 0;
        twips = kDefaultSplitterShare * screenTwips;
    }
    m_vbuMain->setSplitterLeft(static_cast<qint16>(std::nearbyint(qBound(0.0, twips, 32767.0))));
    // A place kept from a wider window shows so that the help pane here stays readable.
    if (kept)
        keepHelpPaneReadable();
}

void frmMainMenu::SaveWindowSettings()
{
    auto* cmn = basMain::Globals().Cmn.data();
    if (!cmn)
        return;
    const auto saveSettings = [&] {
        cmn->SetRegKeyValue(kSettingsUserHive, firstStartKey(), QStringLiteral("0"),
                            m_firstStart ? QStringLiteral("-1") : QStringLiteral("0"));
        cmn->SetRegKeyValue(
            kSettingsUserHive, settingsOptionsKey(), QStringLiteral("SplitterLeft"),
            QString::number(m_chosenSplit >= 0 ? m_chosenSplit : m_vbuMain->SplitterLeft()));
        saveWindowPlacement();
    };
    Platform::guardCommand("save the window settings",
                           "the next start uses the settings saved before", saveSettings);
}

void frmMainMenu::placeWindow()
{
    WindowPlacement placement;
    if (auto* cmn = basMain::Globals().Cmn.data()) {
        Platform::guardLoadStep(
            "read the window placement", "the window opens at its default place",
            [&] { placement = WindowPlacement::read(*cmn, settingsOptionsKey()); });
    }
    // The frame is known once the window exists on the screen, as it does while it shows.
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    setGeometry(placement.normalGeometry(frame));
    // Set after the geometry, which the window keeps as its normal one.
    if (placement.maximized)
        setWindowState(windowState() | Qt::WindowMaximized);
}

void frmMainMenu::saveWindowPlacement()
{
    auto* cmn = basMain::Globals().Cmn.data();
    if (!cmn)
        return;
    WindowPlacement placement;
    placement.normal = normalGeometry();
    placement.maximized = isMaximized();
    placement.write(*cmn, settingsOptionsKey());
}
