/*
 * Drives the message box with a check box through pnlCommon::Dialog, the way a caller does: fill a
 * bag, call Show, then look at the result and at what is left in the bag. Show returns true for
 * cancelled. Since the call blocks while the window is up, each test hands over its clicks and
 * keys beforehand as a function that runs on the open window. Most checks count the bag's entries,
 * because a finished dialog replaces the five inputs with a single result.
 */
#include "Application.h"
#include "Dialog.h"
#include "FlatButton.h"
#include "LibraryContext.h"
#include "Parameters.h"
#include "basCommon.h"
#include "frmMsgBoxCheck.h"

#include <Component.h>
#include <ModalDialogs.h>
#include <TestSupport.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The language file the build lays out beside the programs.
QString languageFile()
{
    // The path is taken from the registration file, so it does not depend on the working
    // directory.
    return QFileInfo(Platform::Component::registrationFile()).path() +
           QStringLiteral("/PantrioUS.dll");
}

// A warning as the panels ask it: question icon, box ticked at the start.
void fillWarning(Parameters& bag)
{
    bag.Add(QStringLiteral("Caption"), QStringLiteral("Nutrients"));
    bag.Add(QStringLiteral("Title"),
            QStringLiteral("The nutrients of this recipe were entered by hand. Calculate them "
                           "from its ingredients anyway?"));
    bag.Add(QStringLiteral("Return"), QStringLiteral("Do not ask me again"));
    bag.Add(QStringLiteral("Value"), 1);
    bag.Add(QStringLiteral("Icon"), static_cast<int>(basCommon::IDI_QUESTION));
}

struct CommonDialog : ::testing::Test
{
    CommonDialog() { dialog.setLanguageFile(languageFile()); }

    // Shows the message with the bag; `act` runs on the window once it is up.
    bool show(const std::function<void(frmMsgBoxCheck*)>& act, const QString& form = "MsgBoxCheck")
    {
        // Must be set up before Show, which returns only once the window has closed; `act`
        // therefore has to end the window itself.
        TestSupport::whenModalShown<frmMsgBoxCheck>(act);
        return dialog.Show(form, &bag);
    }

    // Declared before the dialog, so the temporary registry exists first and is destroyed after
    // it.
    TestSupport::TempRegistry registry;
    pnlCommon::Dialog dialog;
    Parameters bag;
};

} // namespace

TEST_F(CommonDialog, okLeavesOnlyTheBoxStateInTheBag)
{
    fillWarning(bag);
    EXPECT_FALSE(show([](frmMsgBoxCheck* window) { window->okButton()->Click(); }));
    // Five entries went in; the four that only described the message are gone.
    ASSERT_EQ(bag.Count(), 1);
    EXPECT_EQ(bag.Item(1).Name(), QStringLiteral("Value"));
    // The bag was filled with an int, so the short shows that the dialog wrote the value anew.
    EXPECT_EQ(bag.Item(1).Value().typeId(), QMetaType::Short);
    EXPECT_EQ(bag.Item(1).Value().toInt(), 1);
}

// The help pane calls by name and hands its bag as a plain object.
TEST_F(CommonDialog, aCallByNameWithTheBagAsAnObject)
{
    fillWarning(bag);
    // The helper show() calls Dialog directly, so this test prepares the window action itself and
    // goes through the component call instead.
    TestSupport::whenModalShown<frmMsgBoxCheck>(
        [](frmMsgBoxCheck* window) { window->okButton()->Click(); });
    const QVariant cancelled = Platform::Component::call(
        &dialog, QStringLiteral("Show"),
        {QStringLiteral("MsgBoxCheck"), QVariant::fromValue<QObject*>(&bag)});
    EXPECT_FALSE(cancelled.toBool());
    EXPECT_EQ(bag.Count(), 1);
}

TEST_F(CommonDialog, cancelAndEscapeReportCancelledWithTheBoxState)
{
    // Both endings untick the box first, so the 0 expected below can't be the 1 from fillWarning.
    const std::vector<std::function<void(frmMsgBoxCheck*)>> endings = {
        [](frmMsgBoxCheck* window) {
            window->returnBox()->setChecked(false);
            window->cancelButton()->Click();
        },
        [](frmMsgBoxCheck* window) {
            window->returnBox()->setChecked(false);
            QTest::keyClick(window->returnBox(), Qt::Key_Escape);
        }};
    for (const auto& ending : endings) {
        // The previous round left its result entry in the bag.
        bag.Clear();
        fillWarning(bag);
        EXPECT_TRUE(show(ending));
        ASSERT_EQ(bag.Count(), 1);
        // Looked up in lower case although the entry is named "Value": the bag's names ignore
        // letter case.
        EXPECT_EQ(bag.Item(QStringLiteral("value")).Value().toInt(), 0);
    }
}

TEST_F(CommonDialog, enterConfirmsAndTheCloseBoxCancelsWithoutTouchingTheBag)
{
    fillWarning(bag);
    EXPECT_FALSE(
        show([](frmMsgBoxCheck* window) { QTest::keyClick(window->returnBox(), Qt::Key_Return); }));
    EXPECT_EQ(bag.Count(), 1);

    bag.Clear();
    fillWarning(bag);
    EXPECT_TRUE(show([](frmMsgBoxCheck* window) { window->close(); }));
    // All five inputs are still there, unlike after the Cancel button, which leaves one entry.
    EXPECT_EQ(bag.Count(), 5);
    EXPECT_EQ(bag.Item(QStringLiteral("Caption")).Value().toString(), QStringLiteral("Nutrients"));

    bool stayed = false;
    EXPECT_FALSE(show([&](frmMsgBoxCheck* window) {
        // With Cancel disabled, close() must leave the window up. The state is recorded at once,
        // and OK then ends the dialog, as otherwise Show would not return.
        window->cancelButton()->setEnabledProperty(false);
        window->close();
        stayed = window->isVisible();
        window->okButton()->Click();
    }));
    EXPECT_TRUE(stayed) << "without Cancel the close box does nothing";
}

TEST_F(CommonDialog, hiddenCancelLeavesOkAtTheRightAndEscapeStillCancels)
{
    fillWarning(bag);
    bag.Add(QStringLiteral("HideCancel"), true);
    int okLeft = 0;
    bool cancelShown = true;
    // Positions and visibility are read while the window is up and checked after it has closed.
    EXPECT_TRUE(show([&](frmMsgBoxCheck* window) {
        okLeft = window->okButton()->x();
        cancelShown = window->cancelButton()->isVisible();
        QTest::keyClick(window, Qt::Key_Escape);
    }));
    EXPECT_EQ(okLeft, 280);
    EXPECT_FALSE(cancelShown);
    // HideCancel was a sixth input and is removed along with the others.
    EXPECT_EQ(bag.Count(), 1);
}

TEST_F(CommonDialog, theTextStartsTenPixelsRightOfTheIcon)
{
    fillWarning(bag);
    QRect icon;
    int textLeft = 0;
    show([&](frmMsgBoxCheck* window) {
        icon = window->iconBox()->geometry();
        textLeft = window->textBox()->x();
        window->okButton()->Click();
    });
    EXPECT_EQ(icon.size(), basCommon::IconSize());
    EXPECT_EQ(textLeft, icon.x() + icon.width() + 10);
}

TEST_F(CommonDialog, missingTextsShowNothingAndMissingIconsCancel)
{
    bag.Add(QStringLiteral("Caption"), QStringLiteral("Nutrients"));
    bag.Add(QStringLiteral("Icon"), 32514);
    // The bag has a caption and an icon but no Title or Return. Show reports not cancelled and
    // leaves both entries, and no window action is prepared because no window is expected.
    EXPECT_FALSE(dialog.Show(QStringLiteral("MsgBoxCheck"), &bag));
    EXPECT_EQ(bag.Count(), 2);
    EXPECT_FALSE(dialog.Show(QStringLiteral("MsgBoxCheck")));

    bag.Clear();
    fillWarning(bag);
    bag.Remove(QStringLiteral("Icon"));
    // Here the texts are complete and only the icon is missing, which counts as cancelled; the
    // remaining four of the five entries stay.
    EXPECT_TRUE(dialog.Show(QStringLiteral("MsgBoxCheck"), &bag));
    EXPECT_EQ(bag.Count(), 4);
}

TEST_F(CommonDialog, unknownNamesAndOtherLetterCaseAreCancelled)
{
    fillWarning(bag);
    // Form names are matched with their letter case, unlike the names of bag entries.
    for (const char* name : {"msgboxcheck", "NoSuchForm", ""})
        EXPECT_TRUE(dialog.Show(QString::fromLatin1(name), &bag)) << name;
    EXPECT_EQ(bag.Count(), 5);
    EXPECT_EQ(pnlCommon::Dialog::formNames().size(), 18);
    // Positions count from 0, so this is the sixteenth name; adding or moving a form changes both
    // numbers.
    EXPECT_EQ(pnlCommon::Dialog::formNames().indexOf(QStringLiteral("MsgBoxCheck")), 15);
}

TEST_F(CommonDialog, serverTakesOnlyTheBusinessApplication)
{
    // A plain QObject is no business application, so setting it must raise an error.
    QObject other;
    EXPECT_EQ(TestSupport::errorOf([&] {
                  Platform::Component::setProperty(&dialog, QStringLiteral("Server"),
                                                   QVariant::fromValue<QObject*>(&other));
              }),
              13);
    TW3Lib::Application application;
    Platform::Component::setProperty(&dialog, QStringLiteral("Server"),
                                     QVariant::fromValue<QObject*>(&application));
    // The property of the dialog ends up in the library shared through basCommon.
    EXPECT_EQ(basCommon::Library().application(), &application);
    // The application is a local of this test, so the shared library must drop its pointer before
    // it is destroyed.
    basCommon::Library().setApplication(nullptr);
}

TEST_F(CommonDialog, thePictureOfTheMessage)
{
    fillWarning(bag);
    QImage picture;
    show([&](frmMsgBoxCheck* window) {
        picture = window->grab().toImage();
        window->okButton()->Click();
    });
    // Checks only that a picture was taken and could be written beside the test program, not how
    // it looks.
    ASSERT_FALSE(picture.isNull());
    EXPECT_TRUE(picture.save(QCoreApplication::applicationDirPath() + "/frmMsgBoxCheck.png"));
}
