#include "Application.h"
#include "CommandBar.h"
#include "CommandBars.h"
#include "MenuTestSupport.h"
#include "Neobar.h"
#include "Options.h"

#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <array>
#include <cstdio>

namespace {

// offer() walks this list, so a member left out of it would be neither set nor removed between
// cases. ActiveControl is not here because the panel holds it as a plain field and not as a
// dynamic property.
const QStringList kPanelMembers{QStringLiteral("IsPrintable"),  QStringLiteral("IsSendable"),
                                QStringLiteral("IsPreview"),    QStringLiteral("HasQuickFind"),
                                QStringLiteral("ActiveObject"), QStringLiteral("ActiveListItem")};

} // namespace

class MenuStateTest : public MenuWindowFixture
{
protected:
    void SetUp() override
    {
        MenuWindowFixture::SetUp();
        m_panel = show<MenuTest::Panel>(QStringLiteral("pnlCalendar.CalendarList"));
        ASSERT_TRUE(m_panel);
        focus(m_panel);
    }

    // Gives the shown panel exactly these optional members, and the control it names as
    // focused ("ActiveControl").
    void offer(const QVariantMap& members)
    {
        // A name missing from the map yields an invalid QVariant, and setting a dynamic property
        // to that removes it. A case that omits IsPreview therefore also drops the one an earlier
        // case gave.
        for (const QString& name : kPanelMembers)
            m_panel->setProperty(name.toLatin1().constData(), members.value(name));
        // Without an ActiveControl entry the conversion gives null, which clears the control of
        // the case before.
        m_panel->activeControl = members.value(QStringLiteral("ActiveControl")).value<QObject*>();
    }
    // The menu drops down: its buttons are prepared.
    void open(const char* barKey)
    {
        CommandBar* bar = m_window->mainMenu()->CommandBars()->Item(QLatin1String(barKey));
        ASSERT_TRUE(bar) << barKey;
        // Emitting the signal runs the preparation without putting a popup on the screen, so the
        // focus stays where the test set it.
        Q_EMIT bar->menu()->aboutToShow();
    }
    void setEnabled(std::initializer_list<const char*> keys, bool enabled)
    {
        for (const char* key : keys)
            button(key)->setEnabled(enabled);
    }
    // "1" for every enabled button, "0" for every disabled one.
    std::string enabled(std::initializer_list<const char*> keys) const
    {
        std::string states;
        for (const char* key : keys)
            states += button(key)->isEnabled() ? '1' : '0';
        return states;
    }

    MenuTest::Panel* m_panel = nullptr;
};

TEST_F(MenuStateTest, PrintPreviewAndSendFollowWhatTheFocusedPanelOffers)
{
    const struct
    {
        QVariantMap members;
        // The digits stand for print, preview and send, in that order. The third and fifth cases
        // differ only in IsPreview, which turns preview off and leaves the other two on.
        const char* printPreviewSend;
    } cases[] = {
        {{}, "000"},
        // The failed print read closes the send menu too.
        {{{QStringLiteral("IsSendable"), true}}, "000"},
        {{{QStringLiteral("IsPrintable"), true},
          {QStringLiteral("IsSendable"), true},
          {QStringLiteral("IsPreview"), true}},
         "101"},
        {{{QStringLiteral("IsPrintable"), true}, {QStringLiteral("IsSendable"), false}}, "110"},
        {{{QStringLiteral("IsPrintable"), true}, {QStringLiteral("IsSendable"), true}}, "111"},
    };
    int row = 0;
    for (const auto& item : cases) {
        offer(item.members);
        const std::string before = item.printPreviewSend;
        // Each button starts in the opposite of its expected state. For "101" print and send start
        // disabled and preview enabled, so opening the menu has to change all three.
        for (int i = 0; i < 3; ++i)
            button(std::array{"mnuFile_PrintTo", "mnuFile_Preview", "mnuFile_SendTo"}[i])
                ->setEnabled(before[i] == '0');
        open("mnuFile");
        EXPECT_EQ(enabled({"mnuFile_PrintTo", "mnuFile_Preview", "mnuFile_SendTo"}),
                  item.printPreviewSend)
            << "case " << row++;
        EXPECT_FALSE(button("mnuFileSendTo_Fax")->isEnabled()) << "no fax service here";
    }
}

TEST_F(MenuStateTest, SendingAsTextNeedsMailAndNoListGridAndStaysAsItWasWhileSendingIsOff)
{
    // The mail server is set before the first opening, since the recipient command is expected to
    // be on in every step below.
    basMain::Globals().Application->Options()->setMailSMTPServer(QStringLiteral("mail.example"));
    // Grid carries the class info TypeName "vbalGrid" and the plain QObject does not. Swapping one
    // for the other as ActiveObject is what moves the text command from off to on.
    MenuTest::Grid grid;
    QObject recipe;
    offer({{QStringLiteral("IsPrintable"), true},
           {QStringLiteral("IsSendable"), true},
           {QStringLiteral("ActiveObject"), QVariant::fromValue<QObject*>(&grid)}});
    open("mnuFile");
    EXPECT_EQ(enabled({"mnuFileSendTo_Recipient", "mnuFileSendTo_Text"}), "10");

    m_panel->setProperty("ActiveObject", QVariant::fromValue<QObject*>(&recipe));
    open("mnuFile");
    EXPECT_EQ(enabled({"mnuFileSendTo_Recipient", "mnuFileSendTo_Text"}), "11");

    // With sending off the two keep the state they had.
    m_panel->setProperty("IsSendable", false);
    // The grid would turn the text command off if it were still evaluated. The expected "011"
    // shows that it kept the "1" of the previous opening.
    m_panel->setProperty("ActiveObject", QVariant::fromValue<QObject*>(&grid));
    open("mnuFile");
    EXPECT_EQ(enabled({"mnuFile_SendTo", "mnuFileSendTo_Recipient", "mnuFileSendTo_Text"}), "011");
}

TEST_F(MenuStateTest, EditCommandsProbeTheFocusedControlAndKeepWhatCannotBeRead)
{
    QObject field;
    field.setProperty("IsUndoEnabled", true);
    field.setProperty("IsCutEnabled", false);
    field.setProperty("IsCopyEnabled", true); // no IsPasteEnabled
    offer({{QStringLiteral("ActiveControl"), QVariant::fromValue<QObject*>(&field)}});
    // Undo and copy start off and must be switched on, while paste starts on and has no member to
    // read. The result "1011" thus mixes two changed states, cut read as off, and paste kept as it
    // was.
    setEnabled({"mnuEdit_Undo", "mnuEdit_Cut", "mnuEdit_Copy"}, false);
    setEnabled({"mnuEdit_Paste"}, true);
    open("mnuEdit");
    EXPECT_EQ(enabled({"mnuEdit_Undo", "mnuEdit_Cut", "mnuEdit_Copy", "mnuEdit_Paste"}), "1011");

    // Without the probe member every edit command goes off.
    field.setProperty("IsUndoEnabled", QVariant());
    // The field still answers for cut and copy here, yet both go off, and so does paste, which
    // kept its state before. IsUndoEnabled alone decides whether the control is asked at all.
    open("mnuEdit");
    EXPECT_EQ(enabled({"mnuEdit_Undo", "mnuEdit_Cut", "mnuEdit_Copy", "mnuEdit_Paste"}), "0000");
}

TEST_F(MenuStateTest, WithTheFocusInTheAddressBoxThePanelCommandsAreOff)
{
    QObject field;
    for (const char* member : {"IsUndoEnabled", "IsCutEnabled", "IsCopyEnabled", "IsPasteEnabled"})
        field.setProperty(member, true);
    // Everything is offered first to get a baseline of ones. The second half leaves these members
    // alone and moves only the focus, so the zeros there come from the focus.
    offer({{QStringLiteral("IsPrintable"), true},
           {QStringLiteral("IsSendable"), true},
           {QStringLiteral("HasQuickFind"), true},
           {QStringLiteral("ActiveControl"), QVariant::fromValue<QObject*>(&field)}});
    for (const char* bar : {"mnuFile", "mnuEdit", "mnuToolsFind"})
        open(bar);
    EXPECT_EQ(enabled({"mnuFile_PrintTo", "mnuFile_Preview", "mnuFile_SendTo", "mnuEdit_Undo",
                       "mnuEdit_Paste", "mnuToolsFind_Quickfind"}),
              "111111");

    m_window->addressBox()->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), m_window->addressBox());
    for (const char* bar : {"mnuFile", "mnuEdit", "mnuToolsFind"})
        open(bar);
    EXPECT_EQ(enabled({"mnuFile_PrintTo", "mnuFile_Preview", "mnuFile_SendTo", "mnuEdit_Undo",
                       "mnuEdit_Cut", "mnuEdit_Copy", "mnuEdit_Paste", "mnuToolsFind_Quickfind"}),
              "00000000");
}

TEST_F(MenuStateTest, FavouritesQuickFindAndTheBarChecksFollowTheirState)
{
    MenuTest::ListItem item;
    const struct
    {
        QVariantMap members;
        const char* addQuickFind;
    } cases[] = {
        {{}, "00"}, // no selected record, no quick find
        {{{QStringLiteral("ActiveListItem"), QVariant::fromValue<QObject*>(&item)},
          {QStringLiteral("HasQuickFind"), false}},
         "10"},
        {{{QStringLiteral("HasQuickFind"), true}}, "01"},
    };
    for (const auto& entry : cases) {
        offer(entry.members);
        // Both buttons start enabled, so an expected "0" has to come from opening the menus.
        setEnabled({"mnuFavorites_Add", "mnuToolsFind_Quickfind"}, true);
        open("mnuFavorites");
        open("mnuToolsFind");
        EXPECT_EQ(enabled({"mnuFavorites_Add", "mnuToolsFind_Quickfind"}), entry.addQuickFind);
    }
    // The last case of the loop removed the selected record, so it is offered again.
    offer({{QStringLiteral("ActiveListItem"), QVariant::fromValue<QObject*>(&item)}});
    item.m_isFavorite = true;
    open("mnuFavorites");
    EXPECT_FALSE(button("mnuFavorites_Add")->isEnabled()) << "already a favourite";

    // Hiding navigationBar() clears the check of mnuView_Toolbar, while mnuView_Navbar stays
    // checked. The keys do not match the widget names, so take care when pairing them.
    m_window->navigationBar()->hide();
    open("mnuView");
    EXPECT_FALSE(button("mnuView_Toolbar")->isChecked());
    EXPECT_TRUE(button("mnuView_Navbar")->isChecked());
}

TEST_F(MenuStateTest, TheFileMenuOpensPreparedForAPrintablePanel)
{
    offer({{QStringLiteral("IsPrintable"), true}, {QStringLiteral("IsSendable"), true}});
    QMenuBar* bar = m_window->mainMenu()->menuBar();
    QMenu* file = m_window->mainMenu()->CommandBars()->Item(QStringLiteral("mnuFile"))->menu();
    const QRect title = bar->actionGeometry(button("mnuMain_File"));
    // Unlike open(), popup() really shows the menu and emits aboutToShow on the way. It takes
    // global coordinates, hence the mapping of the title's lower left corner.
    file->popup(bar->mapToGlobal(title.bottomLeft()));
    QCoreApplication::processEvents();
    ASSERT_TRUE(file->isVisible());
    EXPECT_TRUE(button("mnuFile_PrintTo")->isEnabled());
    EXPECT_TRUE(button("mnuFile_Preview")->isEnabled());

    QPixmap picture = m_window->grab();
    QPainter painter(&picture);
    // The popup is a window of its own and is missing from the main window's grab, so it is
    // painted in at its place relative to the window.
    painter.drawPixmap(m_window->mapFromGlobal(file->pos()), file->grab());
    painter.end();
    file->close();
    const QString path =
        QCoreApplication::applicationDirPath() + QStringLiteral("/frmMainMenu_FileMenu.png");
    ASSERT_TRUE(picture.save(path, "PNG"));
    std::printf("main window with the File menu open: %s\n", qPrintable(path));
}
