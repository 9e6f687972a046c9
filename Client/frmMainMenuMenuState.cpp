// The state of the main menu's buttons, brought up to date just before one of its menus drops
// down, from the shown panel, the focused control and the business library.
#include "frmMainMenu.h"

#include "Application.h"
#include "CommandBar.h"
#include "CommandBarButton.h"
#include "CommandBarButtons.h"
#include "KeyedActions.h"
#include "MainMenu.h"
#include "Neobar.h"
#include "PanelContract.h"
#include "PanelControl.h"
#include "Toolbar.h"
#include "basMain.h"
#include "twEnums.h"

#include <QMetaClassInfo>

namespace {

// A member offered as a property or as a call without arguments; false when the object
// lacks it or reading it raised.
bool readMember(QObject* object, const QString& name, QVariant* value)
{
    return PanelContract::tryGet(object, name, value) ||
           PanelContract::tryCall(object, name, {}, value);
}

QString typeNameOf(const QObject* object)
{
    if (!object)
        return QStringLiteral("Nothing");
    const QMetaObject* meta = object->metaObject();
    const int info = meta->indexOfClassInfo("TypeName");
    if (info >= 0)
        return QString::fromLatin1(meta->classInfo(info).value());
    return QString::fromLatin1(meta->className()).section(QLatin1String("::"), -1);
}

// Reads that share one failure flag: once a read failed, the flag stays set.
class SharedReads
{
public:
    bool read(QObject* object, const QString& name)
    {
        QVariant value;
        if (!readMember(object, name, &value)) {
            m_failed = true;
            return false;
        }
        return value.toBool();
    }
    bool failed() const { return m_failed; }

private:
    bool m_failed = false;
};

} // namespace

void frmMainMenu::mnuMain_BeforeMenuOpen(CommandBar* bar)
{
    if (!bar)
        return;
    QVariant preview;
    const bool isPreview =
        readMember(m_oPanel.data(), QStringLiteral("IsPreview"), &preview) && preview.toBool();
    Panels::runKeyed(bar->Key(), {{"mnuFile", [&] { prepareFileMenu(isPreview); }},
                                  {"mnuEdit", [this] { prepareEditMenu(); }},
                                  {"mnuView", [this] { prepareViewMenu(); }},
                                  {"mnuFavorites", [this] { prepareFavoritesMenu(); }},
                                  {"mnuToolsFind", [this] { prepareFindMenu(); }}});
}

void frmMainMenu::setButtonEnabled(const QString& key, bool enabled)
{
    if (CommandBarButton* button = m_mnuMain->Buttons()->Item(key))
        button->setEnabled(enabled);
}

void frmMainMenu::prepareFileMenu(bool IsPreview)
{
    Panels::PanelControl* active = focusedPanel();
    SharedReads reads;
    const bool printable = reads.read(active, QStringLiteral("IsPrintable"));
    setButtonEnabled(QStringLiteral("mnuFile_PrintTo"), printable);
    setButtonEnabled(QStringLiteral("mnuFile_Preview"), !IsPreview && printable);
    // A failed print read also closes the send menu: both depend on the same panel.
    const bool sendable = reads.read(active, QStringLiteral("IsSendable")) && !reads.failed();
    setButtonEnabled(QStringLiteral("mnuFile_SendTo"), sendable);
    auto* app = basMain::Globals().Application.data();
    if (sendable) {
        const bool mail = app && app->HasMailSystem();
        setButtonEnabled(QStringLiteral("mnuFileSendTo_Recipient"), mail);
        // A list grid cannot go out as text; an unreadable active object leaves the button.
        QVariant shown;
        if (readMember(m_oPanel.data(), QStringLiteral("ActiveObject"), &shown))
            setButtonEnabled(QStringLiteral("mnuFileSendTo_Text"),
                             mail &&
                                 typeNameOf(shown.value<QObject*>()) != QLatin1String("vbalGrid"));
    }
    // The printing service has no fax target here, so sending a fax is never offered.
    setButtonEnabled(QStringLiteral("mnuFileSendTo_Fax"), false);
    if (!app || !app->HasWizard(TW3Lib::twWizardBackupRestore))
        for (const char* key : {"mnuFile_Backup", "mnuFile_Restore", "mnuFile_Archive"})
            setButtonEnabled(QLatin1String(key), false);
}

void frmMainMenu::prepareEditMenu()
{
    Panels::PanelControl* panel = focusedPanel();
    QObject* focused = panel ? panel->ActiveControl() : nullptr;
    static const char* const keys[] = {"mnuEdit_Undo", "mnuEdit_Cut", "mnuEdit_Copy",
                                       "mnuEdit_Paste"};
    static const char* const members[] = {"IsUndoEnabled", "IsCutEnabled", "IsCopyEnabled",
                                          "IsPasteEnabled"};
    QVariant probe;
    if (!readMember(focused, QStringLiteral("IsUndoEnabled"), &probe)) {
        for (const char* key : keys)
            setButtonEnabled(QLatin1String(key), false);
        return;
    }
    for (int i = 0; i < 4; ++i) {
        QVariant value;
        if (readMember(focused, QLatin1String(members[i]), &value))
            setButtonEnabled(QLatin1String(keys[i]), value.toBool());
    }
}

void frmMainMenu::prepareViewMenu()
{
    if (CommandBarButton* button = m_mnuMain->Buttons()->Item(QStringLiteral("mnuView_Toolbar")))
        button->setChecked(!m_barMain->isHidden());
    if (CommandBarButton* button = m_mnuMain->Buttons()->Item(QStringLiteral("mnuView_Navbar")))
        button->setChecked(!m_tlbMain->isHidden());
}

void frmMainMenu::prepareFavoritesMenu()
{
    QObject* item =
        PanelContract::objectProperty(m_oPanel.data(), QStringLiteral("ActiveListItem"));
    QVariant favorite;
    setButtonEnabled(QStringLiteral("mnuFavorites_Add"),
                     readMember(item, QStringLiteral("IsFavorite"), &favorite) &&
                         !favorite.toBool());
}

void frmMainMenu::prepareFindMenu()
{
    QVariant quickFind;
    setButtonEnabled(QStringLiteral("mnuToolsFind_Quickfind"),
                     readMember(commandPanel(), QStringLiteral("HasQuickFind"), &quickFind) &&
                         quickFind.toBool());
}
