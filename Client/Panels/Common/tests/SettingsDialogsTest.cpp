/*
 * Drives the settings dialogs through their real windows and checks what they show and what ends
 * up in the stored options. Each test sets options first, opens a dialog by its form name, acts on
 * the window inside a callback while it is open, then compares the options afterwards. The result
 * of show is true when a dialog ends cancelled or failed and false when OK stored its settings;
 * for the database dialog, false means the database was rebuilt. Pickers opened on the way are
 * answered by callbacks set up beforehand, and disc recording is played by a fake component
 * switched through static state.
 */
#include "Application.h"
#include "Database.h"
#include "Dialog.h"
#include "FindPanelsPage.h"
#include "FlatButton.h"
#include "KvError.h"
#include "LibraryContext.h"
#include "Namespace.h"
#include "Options.h"
#include "OptionsDialogFixture.h"
#include "SessionFixture.h"
#include "TabControl.h"
#include "basCommon.h"
#include "frmOptionsBackup.h"
#include "frmOptionsDatabase.h"
#include "frmOptionsIngredients.h"
#include "frmOptionsProgram.h"
#include "frmOptionsTemplates.h"
#include "frmOptionsWines.h"
#include "vbalGrid.h"

#include <Component.h>
#include <ModalDialogs.h>
#include <SaveDialogAnswerer.h>

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// The settings dialogs of this file, on the shared settings dialog fixture.
struct SettingsDialogs : OptionsDialogTest
{
    // True when the form ends as a failure without showing its window.
    bool failsUnseen(const QString& form)
    {
        // Written by the timer's lambda through a reference, so it and the timer must both outlive
        // the Show call below.
        bool seen = false;
        QTimer guard; // ends a window that shows after all, so the test fails instead of hanging
        // The timer repeats every 20 ms and fires inside the modal window's own event loop, which
        // is the only place code can run while Show is blocked. The cast gives null while no modal
        // dialog is active, so early ticks do nothing.
        QObject::connect(&guard, &QTimer::timeout, [&] {
            if (auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                seen = true;
                window->reject();
            }
        });
        guard.start(20);
        // Show has to run before seen is read, and the left-to-right order of && ensures that. A
        // window that appears is rejected, which also makes Show return true; seen is what tells
        // that case from a failure before the window.
        return dialog.Show(form, nullptr) && !seen;
    }
};

// Answers the next colour picker with a colour, or cancels it when the colour is invalid.
void answerColorPicker(const QColor& colour)
{
    // Only sets up the answer, so it must be called before the click that opens the picker: that
    // click does not return until the picker closes. The colour is captured by value because the
    // lambda runs after this function has returned.
    TestSupport::whenModalShown<QColorDialog>([colour](QColorDialog* picker) {
        if (!colour.isValid()) {
            picker->reject();
            return;
        }
        // The colour must be set before accept, since accepting takes whatever colour is current
        // at that moment as the selected one.
        picker->setCurrentColor(colour);
        picker->accept();
    });
}

// Answers the next open-file dialog with the path of an existing file, or cancels it.
void answerFileDialog(const QString& path)
{
    // Like answerColorPicker, this must come before the action that opens the dialog. An empty
    // path stands for the user cancelling.
    TestSupport::whenModalShown<QFileDialog>([path](QFileDialog* picker) {
        if (path.isEmpty())
            picker->reject();
        else
            TestSupport::acceptFileDialog(picker, path);
    });
}

// A disc recorder of the fake disc-recording component.
class FakeRecorder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Vendor MEMBER vendor)
    Q_PROPERTY(QString Product MEMBER product)

public:
    // Both are exposed as properties through the meta-object, so they can be read by name without
    // knowing this class. The recorder list is expected to join them with a space, as in "Acme
    // DVD-RW 1".
    QString vendor;
    QString product;
};

// A collection in the style of the component, reached through its property and invokable names.
// The meta-object code for the Q_OBJECT classes here comes from the .moc include, which must stay
// below their definitions.
class FakeRecorders : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int Count READ Count)

public:
    int Count() const { return static_cast<int>(items.size()); }
    // Numbers start at 1, so Item(1) is items[0] and Item(Count()) is the last. Anything outside
    // that range makes at() throw std::out_of_range; 0 becomes -1, which wraps to a huge index.
    Q_INVOKABLE QObject* Item(int number) { return items.at(number - 1); }
    // Plain pointers without ownership; the recorders belong to the FakeDiscBurner that created
    // them.
    std::vector<FakeRecorder*> items;
};

// The single writer offered when the IMAPI option is off. Its name is the whole text of the list
// entry, with no vendor and product to join.
class FakeWriter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool IsPresent MEMBER present)
    Q_PROPERTY(QString Name MEMBER name)

public:
    bool present = true;
    QString name = QStringLiteral("Default writer");
};

// The disc-recording component as the backup settings use it; it opens only on machines the
// test says have disc recording, with two recorders.
class FakeDiscBurner : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* Recorders READ Recorders)
    Q_PROPERTY(QObject* DefaultWriter READ DefaultWriter)

public:
    // Static because the tests never hold the component object, so they can only reach it through
    // the class. Normally false, which makes Open fail; change it through DiscRecording so that it
    // is put back.
    static inline bool machineRecords = false;
    // Counts closes over the whole test run and is not reset, so a test must compare it with a
    // value taken beforehand.
    static inline int closed = 0;

    explicit FakeDiscBurner(QObject* parent = nullptr) : QObject(parent)
    {
        // The order matters: an unknown stored recorder name is expected to select the first
        // entry, and a known one is tested with the second.
        const char* names[][2] = {{"Acme", "DVD-RW 1"}, {"Zenith", "CD-R 52x"}};
        for (const auto& name : names) {
            auto* recorder = new FakeRecorder;
            // The parent owns the heap recorder, so it is deleted together with this component
            // while m_recorders keeps just a pointer.
            recorder->setParent(this);
            recorder->vendor = QString::fromLatin1(name[0]);
            recorder->product = QString::fromLatin1(name[1]);
            m_recorders.items.push_back(recorder);
        }
        // The two members are also children, yet are not deleted twice: members are destroyed
        // before the QObject base, and each takes itself off the parent's child list as it goes.
        m_writer.setParent(this);
        m_recorders.setParent(this);
    }
    QObject* Recorders() { return &m_recorders; }
    QObject* DefaultWriter() { return &m_writer; }
    Q_INVOKABLE void Open()
    {
        // Failure is reported by an exception, not by a return value. The backup dialog is
        // expected to survive it and open with its disc controls disabled.
        if (!machineRecords)
            throw KvError(5, QStringLiteral("DiscBurner"), QStringLiteral("No disc recording"));
    }
    Q_INVOKABLE void Close() { ++closed; }

private:
    FakeRecorders m_recorders;
    FakeWriter m_writer;
};

// Makes the fake available under the component's name, so a dialog that asks for that name gets
// this class. The tests themselves never construct it.
PANTRIO_COMPONENT("kvimapi.DiscBurner", FakeDiscBurner);

// While it lives, the machine has disc recording.
struct DiscRecording
{
    // Must be created before the backup window is opened and live until the last one in the test
    // has closed. The destructor sets false instead of restoring an earlier value, so two of these
    // must not overlap.
    DiscRecording() { FakeDiscBurner::machineRecords = true; }
    ~DiscRecording() { FakeDiscBurner::machineRecords = false; }
};

using ProgramWindow = frmOptionsProgram;
using BackupWindow = frmOptionsBackup;
using DatabaseWindow = frmOptionsDatabase;
using IngredientsWindow = frmOptionsIngredients;
using WinesWindow = frmOptionsWines;

// The database maintenance on a logged-on copy of the shipped databases, with a locale list
// of its own in a private user-interface folder.
// The nutrient groups' colours before any were chosen.
const QMap<int, qint32> kNutrientDefaults{{0, 0xFF8080}, {1, 0x8080FF}, {2, 0xFF8080},
                                          {3, 0xFF8080}, {4, 0x80FF80}, {5, 0x80FF80},
                                          {6, 0x8080FF}, {9, 0xFF8080}};

// Each test gets its own session, folder and message recorder, because the test framework builds a
// new fixture per test. One test may therefore compact or re-sort the database without affecting
// the next.
struct DatabaseMaintenance : SettingsDialogs
{
    DatabaseMaintenance()
    {
        // EXPECT is used because the ASSERT macros return from the function and cannot be used in
        // a constructor.
        EXPECT_TRUE(loggedOn);
        options().setPath(5, interfaceFolder.path() + QLatin1Char('/'));
        // Covers the line forms the reader must cope with. Blank lines, lines of spaces and lines
        // without an equals sign are skipped, and text after a second equals sign is dropped, so
        // three entries remain: General=1033, Czech=1029 and Greek=1032.
        writeLocales("General=1033\n\n   \nThe sort orders we offer\nCzech=1029\n"
                     "Greek=1032=old entry\n");
    }

    // Replaces the whole list rather than adding to it, so a test can call it again before opening
    // the dialog. The data reaches the disk when the local QFile is destroyed at the end.
    void writeLocales(const QByteArray& lines)
    {
        QFile file(interfaceFolder.file(QStringLiteral("locales.dat")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(lines);
    }

    // Looked up afresh on each call, because compacting replaces the session. A pointer kept from
    // before a compaction would be stale.
    KvADO::Database* database() { return session.application().Session()->Database(); }

    TestSupport::TempFolder interfaceFolder;
    TestSupport::MessageRecorder messages;
};
using TemplatesWindow = frmOptionsTemplates;

} // namespace

TEST_F(SettingsDialogs, theProgramSettingsOpenWithTheirDefaults)
{
    // The window's state is copied into these locals while it is open, and the checks follow once
    // show has returned.
    bool ticked = false, borderOpen = false, schemeDefault = false, rowsGrey = false;
    qint32 colours[3] = {};
    EXPECT_TRUE(show<ProgramWindow>("OptionsProgram", [&](ProgramWindow* window) {
        ticked = window->showToolbarBox()->isChecked() &&
                 window->showNavigationBox()->isChecked() && window->dropDownBox()->isChecked() &&
                 window->flatDropDownBox()->isChecked() && window->dropDownTipsBox()->isChecked() &&
                 window->soundsBox()->isChecked();
        borderOpen =
            !window->toolbarBorderBox()->isChecked() && window->toolbarBorderBox()->isEnabled();
        schemeDefault = window->schemeOption(0)->isChecked();
        rowsGrey = !window->colorSwatch(0)->isEnabled() && !window->colorButton(2)->isEnabled();
        for (int i = 0; i < 3; ++i)
            colours[i] = window->swatchColor(i);
        // The tips box is ticked but hidden: its setting is loaded although the user cannot see
        // the control.
        EXPECT_FALSE(window->dropDownTipsBox()->isVisible());
        savePicture(window, QStringLiteral("frmOptionsProgram"));
        window->cancelButton()->Click();
    }));
    EXPECT_TRUE(ticked);
    EXPECT_TRUE(borderOpen);
    EXPECT_TRUE(schemeDefault);
    EXPECT_TRUE(rowsGrey);
    // Colours hold red in the lowest byte and blue in the highest. 0xCEA694 is thus red 0x94
    // (148), green 0xA6 (166) and blue 0xCE (206), not the usual web order.
    EXPECT_EQ(colours[0], 0xCEA694);
    EXPECT_EQ(colours[1], 0xEEE3DF);
    EXPECT_EQ(colours[2], 0x975126);
}

TEST_F(SettingsDialogs, theToolbarBoxSwitchesTheBorderBox)
{
    options().setShowToolbar(false);
    bool greyAtFirst = false, enabledAfter = false;
    EXPECT_FALSE(show<ProgramWindow>("OptionsProgram", [&](ProgramWindow* window) {
        greyAtFirst = !window->toolbarBorderBox()->isEnabled();
        // click() acts like the user: it toggles the box and emits clicked. setChecked would not
        // emit clicked, so a window that listens for that signal would leave the border box
        // unchanged.
        window->showToolbarBox()->click();
        enabledAfter = window->toolbarBorderBox()->isEnabled();
        window->okButton()->Click();
    }));
    EXPECT_TRUE(greyAtFirst);
    EXPECT_TRUE(enabledAfter);
    EXPECT_TRUE(options().ShowToolbar());
}

// Custom colours survive a return to the default scheme, and show again under custom.
TEST_F(SettingsDialogs, customColoursStayStoredUnderTheDefaultScheme)
{
    EXPECT_FALSE(show<ProgramWindow>("OptionsProgram", [&](ProgramWindow* window) {
        // The custom scheme has to be chosen first, because the colour buttons are disabled under
        // the default scheme.
        window->schemeOption(1)->click();
        answerColorPicker(QColor(10, 20, 30));
        qobject_cast<kvcmctl1::FlatButton*>(window->colorButton(1))->Click();
        answerColorPicker(QColor()); // cancelled: the swatch keeps its colour
        qobject_cast<kvcmctl1::FlatButton*>(window->colorButton(2))->Click();
        // Going back to the default scheme before OK is the point of the test: the colour picked
        // for row 1 must still be written.
        window->schemeOption(0)->click();
        window->soundsBox()->setChecked(false);
        window->okButton()->Click();
    }));
    EXPECT_EQ(options().ColorSchemeType(), TW3Lib::twSchemeDefault);
    // QColor(10, 20, 30) is packed with red lowest: 10 + 20 * 256 + 30 * 65536 = 1971210, or
    // 0x1E140A. Row 2, whose picker was cancelled, still has its default.
    EXPECT_EQ(options().ColorSchemeColor(1), 10 | 20 << 8 | 30 << 16);
    EXPECT_EQ(options().ColorSchemeColor(2), 0x975126);
    EXPECT_FALSE(options().PlaySounds());

    // Switches the scheme in the options, not in the dialog, so the second window has to load the
    // stored colour and enable the rows by itself.
    options().setColorSchemeType(TW3Lib::twSchemeCustom);
    qint32 shown = 0;
    bool rowsOpen = false;
    show<ProgramWindow>("OptionsProgram", [&](ProgramWindow* window) {
        shown = window->swatchColor(1);
        rowsOpen = window->colorButton(1)->isEnabled();
        window->cancelButton()->Click();
    });
    EXPECT_EQ(shown, 10 | 20 << 8 | 30 << 16);
    EXPECT_TRUE(rowsOpen);
}

// Changes a tick box, the scheme and a second tick box, so that a window writing any of them
// before OK would be noticed.
TEST_F(SettingsDialogs, cancellingTheProgramSettingsStoresNothing)
{
    EXPECT_TRUE(show<ProgramWindow>("OptionsProgram", [&](ProgramWindow* window) {
        window->showNavigationBox()->setChecked(false);
        window->schemeOption(1)->click();
        window->dropDownBox()->setChecked(false);
        window->cancelButton()->Click();
    }));
    EXPECT_TRUE(options().ShowNavigationbar());
    EXPECT_EQ(options().ColorSchemeType(), TW3Lib::twSchemeDefault);
    EXPECT_TRUE(options().DropDown());
}

// A scheme type the dialog does not know ends it unseen, and the caller learns it failed.
TEST_F(SettingsDialogs, anUnknownSchemeTypeFailsTheShow)
{
    // Unlike this dialog, the ingredient settings accept an unknown scheme type and open with the
    // standard scheme selected; see storedColoursShowOnlyUnderTheCustomScheme.
    options().setColorSchemeType(5);
    EXPECT_TRUE(failsUnseen(QStringLiteral("OptionsProgram")));
}

// Three numberings meet here. templateOf and kindOf count rows from 0, the grid counts from 1, and
// the options use kind numbers. Suppliers are templateOf(2), grid row 3 and kind 5; recipes are
// grid row 1 and kind 3.
TEST_F(SettingsDialogs, theTemplateSettingsStoreEveryKindOnOk)
{
    TestSupport::TempFolder folder;
    const QString mine = folder.file(QStringLiteral("Mine.dot"));
    // Opening for writing creates an empty file, and the temporary QFile closes it at once. The
    // file has to exist because a chosen template that is missing empties its row.
    QFile(mine).open(QIODevice::WriteOnly);
    // Clears every kind first, so that the only template shown is the one set for suppliers below.
    for (int row = 0; row < frmOptionsTemplates::kRows; ++row)
        options().setDefaultTemplate(frmOptionsTemplates::kindOf(row), QString());
    options().setDefaultTemplate(5, mine);

    bool disabledAtFirst = false, enabledOnSelection = false;
    QString shownForSuppliers;
    EXPECT_FALSE(show<TemplatesWindow>("OptionsTemplates", [&](TemplatesWindow* window) {
        // Read before any row is clicked: with no selection there is nothing for the buttons to
        // act on.
        disabledAtFirst = !window->addButton()->isEnabled() &&
                          !window->removeButton()->isEnabled() &&
                          !window->removeAllButton()->isEnabled();
        shownForSuppliers = window->templateOf(2);
        savePicture(window, QStringLiteral("frmOptionsTemplates"));
        clickRow(window->grid(), 3);
        enabledOnSelection =
            window->addButton()->isEnabled() && window->removeAllButton()->isEnabled();
        window->removeButton()->Click(); // suppliers lose theirs
        clickRow(window->grid(), 1);
        answerFileDialog(mine);
        window->addButton()->Click(); // recipes take it
        answerFileDialog(QString());  // cancelled: the wine row keeps its empty cell
        // Emits the grid's signal directly, as a double click on row 9 would. It opens the file
        // dialog just as the Add button does, which is why the cancelling answer is set up first.
        emit window->grid()->DblClick(9, 2);
        window->okButton()->Click();
    }));
    EXPECT_TRUE(disabledAtFirst);
    EXPECT_TRUE(enabledOnSelection);
    EXPECT_EQ(shownForSuppliers, mine);
    EXPECT_EQ(options().DefaultTemplate(3), mine);
    EXPECT_EQ(options().DefaultTemplate(5), QString());
    EXPECT_EQ(options().DefaultTemplate(33), QString());
}

// The row starts with a valid template, so an empty result shows that the failed choice clears the
// old one instead of keeping it, and that OK then stores the empty value.
TEST_F(SettingsDialogs, aTemplateGoneSinceItWasChosenEmptiesTheRow)
{
    TestSupport::TempFolder folder;
    const QString mine = folder.file(QStringLiteral("Mine.dot"));
    QFile(mine).open(QIODevice::WriteOnly);
    // The file dialog hands over a name that no longer exists, as when the file was removed
    // after the user chose it: the dialog is closed without its own existence check.
    const QString gone = folder.file(QStringLiteral("Gone.dot"));
    options().setDefaultTemplate(28, mine);
    // Starts with a text that can't be the result. An empty start value would let the check pass
    // even if the callback had never run.
    QString afterwards = QStringLiteral("unchanged");
    EXPECT_FALSE(show<TemplatesWindow>("OptionsTemplates", [&](TemplatesWindow* window) {
        clickRow(window->grid(), 7);
        TestSupport::whenModalShown<QFileDialog>(
            [gone](QFileDialog* picker) { TestSupport::acceptFileDialog(picker, gone); });
        window->addButton()->Click();
        afterwards = window->templateOf(6);
        window->okButton()->Click();
    }));
    EXPECT_EQ(afterwards, QString());
    EXPECT_EQ(options().DefaultTemplate(28), QString());
}

// Remove All empties the cells at once but only in the window; the options change on OK, so Cancel
// brings everything back.
TEST_F(SettingsDialogs, removeAllThenCancelChangesNoTemplate)
{
    TestSupport::TempFolder folder;
    const QString mine = folder.file(QStringLiteral("Mine.dot"));
    options().setDefaultTemplate(1, mine);
    EXPECT_TRUE(show<TemplatesWindow>("OptionsTemplates", [&](TemplatesWindow* window) {
        clickRow(window->grid(), 2);
        window->removeAllButton()->Click();
        EXPECT_EQ(window->templateOf(1), QString());
        window->cancelButton()->Click();
    }));
    EXPECT_EQ(options().DefaultTemplate(1), mine);
}

TEST_F(SettingsDialogs, withoutDiscRecordingOnlyTheHardDiskIsStored)
{
    // 7 differs from the default of 21, so the last check can tell an untouched value from one
    // rewritten with the default.
    options().setBackupDays(TW3Lib::twBackupCD, 7);
    bool defaults = false, discOff = false, greyed = false;
    QString folder;
    EXPECT_FALSE(show<BackupWindow>("OptionsBackup", [&](BackupWindow* window) {
        defaults = window->hardDiskBox()->isChecked() && window->hardDiskPromptBox()->isChecked() &&
                   window->hardDiskCompressBox()->isChecked() &&
                   window->hardDiskPathBox()->isEnabled();
        folder = window->hardDiskPathBox()->text();
        discOff = !window->discBox()->isChecked() && !window->discBox()->isEnabled() &&
                  !window->recorderList()->isEnabled();
        savePicture(window, QStringLiteral("frmOptionsBackup"));
        // The box was ticked, so this click unticks it and greys the controls that depend on it.
        window->hardDiskBox()->click();
        greyed = !window->hardDiskPathBox()->isEnabled() && !window->browseButton()->isEnabled() &&
                 !window->hardDiskPromptBox()->isEnabled();
        // setText also works on a disabled box. The path is expected to be stored all the same, so
        // switching the backup off does not lose its other settings.
        window->hardDiskPathBox()->setText(QStringLiteral("/media/backups/"));
        // Not a number on purpose. With disc recording this would make OK fail, but without it the
        // CD settings are not read, so OK succeeds.
        window->discDaysBox()->setText(QStringLiteral("none"));
        window->okButton()->Click();
    }));
    EXPECT_TRUE(defaults);
    // The separator at the end depends on the platform, so both forms are accepted.
    EXPECT_TRUE(folder.endsWith(QStringLiteral("Backup/")) || folder.endsWith("Backup\\"))
        << folder.toStdString();
    EXPECT_TRUE(discOff);
    EXPECT_TRUE(greyed);
    EXPECT_FALSE(options().BackupEnabled(TW3Lib::twBackupHD));
    EXPECT_EQ(options().BackupPath(TW3Lib::twBackupHD), QStringLiteral("/media/backups/"));
    EXPECT_TRUE(options().BackupPrompt(TW3Lib::twBackupHD)) << "stored though greyed";
    EXPECT_EQ(options().BackupDays(TW3Lib::twBackupCD), 7) << "the CD settings stay untouched";
}

// With the IMAPI option on, the list holds each recorder as vendor and product; with it off, only
// the default writer. A stored name is matched without regard to case, and the list's own spelling
// is written back on OK: "zenith cd-r 52X" becomes "Zenith CD-R 52x".
TEST_F(SettingsDialogs, theRecorderListFollowsTheStoredNameAndTheListKind)
{
    DiscRecording recording;
    options().setIsIMAPIBurn(true);
    const struct
    {
        QString stored;
        QString chosen;
    } cases[] = {{QStringLiteral("zenith cd-r 52X"), QStringLiteral("Zenith CD-R 52x")},
                 {QStringLiteral("Gone writer"), QStringLiteral("Acme DVD-RW 1")}};
    for (const auto& example : cases) {
        options().setBackupPath(TW3Lib::twBackupCD, example.stored);
        QString chosen;
        bool defaults = false;
        EXPECT_FALSE(show<BackupWindow>("OptionsBackup", [&](BackupWindow* window) {
            chosen = window->recorderList()->currentText();
            defaults = window->discBox()->isEnabled() && !window->discBox()->isChecked() &&
                       window->discDaysBox()->text() == QStringLiteral("21") &&
                       window->discCompressBox()->isChecked();
            window->discBox()->click();
            // A fraction is rounded to whole days, not cut off: 12.6 is stored as 13.
            window->discDaysBox()->setText(QStringLiteral("12.6"));
            window->okButton()->Click();
        }));
        EXPECT_EQ(chosen, example.chosen);
        EXPECT_TRUE(defaults);
        EXPECT_EQ(options().BackupPath(TW3Lib::twBackupCD), example.chosen);
        EXPECT_EQ(options().BackupDays(TW3Lib::twBackupCD), 13) << "rounded";
        EXPECT_TRUE(options().BackupEnabled(TW3Lib::twBackupCD));
        // Puts the switch and the days back to their defaults, which the next pass of the loop
        // expects to find when its window opens.
        options().setBackupEnabled(TW3Lib::twBackupCD, false);
        options().setBackupDays(TW3Lib::twBackupCD, 21);
    }

    options().setIsIMAPIBurn(false);
    QStringList offered;
    // Taken right before the window opens, so that the earlier windows of this test do not count.
    const int closedBefore = FakeDiscBurner::closed;
    show<BackupWindow>("OptionsBackup", [&](BackupWindow* window) {
        for (int i = 0; i < window->recorderList()->count(); ++i)
            offered << window->recorderList()->itemText(i);
        window->cancelButton()->Click();
    });
    EXPECT_EQ(offered, QStringList{QStringLiteral("Default writer")});
    EXPECT_EQ(FakeDiscBurner::closed, closedBefore + 1) << "the component is closed at the end";
}

// Days that are no 16-bit number end OK as cancelled once the hard disk and the CD switch
// are stored; the other CD settings keep their values.
TEST_F(SettingsDialogs, unreadableDaysFailOkAfterTheSwitches)
{
    DiscRecording recording;
    // This name belongs to neither fake recorder, so the list shows something else; if OK went on
    // to store the selected recorder, the change would be visible.
    options().setBackupPath(TW3Lib::twBackupCD, QStringLiteral("Earlier writer"));
    for (const QString& days :
         {QStringLiteral(""), QStringLiteral("ten"), QStringLiteral("40000")}) {
        // Switched off before each pass, so the later check shows that this pass stored the switch
        // before it stopped at the days. "40000" is a number, but above 32767, the largest 16-bit
        // signed value.
        options().setBackupEnabled(TW3Lib::twBackupCD, false);
        EXPECT_TRUE(show<BackupWindow>("OptionsBackup", [&](BackupWindow* window) {
            window->hardDiskPromptBox()->setChecked(false);
            window->discBox()->setChecked(true);
            window->discDaysBox()->setText(days);
            window->okButton()->Click();
        })) << days.toStdString();
        EXPECT_FALSE(options().BackupPrompt(TW3Lib::twBackupHD));
        EXPECT_TRUE(options().BackupEnabled(TW3Lib::twBackupCD));
        EXPECT_EQ(options().BackupDays(TW3Lib::twBackupCD), 21);
        EXPECT_EQ(options().BackupPath(TW3Lib::twBackupCD), QStringLiteral("Earlier writer"));
    }
}

TEST_F(SettingsDialogs, theIngredientSettingsOpenWithTheirDefaults)
{
    QString dailyValue;
    bool perishable = false, standard = false, rowsGrey = true;
    QMap<int, qint32> colours;
    EXPECT_TRUE(show<IngredientsWindow>("OptionsIngredients", [&](IngredientsWindow* window) {
        dailyValue = window->dailyValueBox()->text();
        perishable = window->perishableBox()->isChecked();
        standard = window->schemeOption(0)->isChecked();
        savePicture(window, QStringLiteral("frmOptionsIngredients"));
        // The nutrient rows are on another page. Changing the tab also changes the help topic:
        // 2391 for this page, 2392 for the find sections.
        window->tabs()->setSelectedTab(QStringLiteral("itmNutrients"));
        EXPECT_EQ(window->helpContextId(), 2391);
        // The groups come from the table's keys, since the numbers have gaps: 7 and 8 do not
        // exist. rowsGrey starts true and turns false at the first enabled button.
        for (int group : kNutrientDefaults.keys()) {
            colours[group] = window->swatchColor(group);
            rowsGrey = rowsGrey && !window->colorButton(group)->isEnabled();
        }
        savePicture(window, QStringLiteral("frmOptionsIngredientsNutrients"));
        window->cancelButton()->Click();
    }));
    EXPECT_EQ(dailyValue, QStringLiteral("2000"));
    EXPECT_TRUE(perishable);
    EXPECT_TRUE(standard);
    EXPECT_TRUE(rowsGrey);
    EXPECT_EQ(colours, kNutrientDefaults);
}

// The box accepts 1 to 9999. Numbers outside that range and texts that are no number are replaced
// by 2000 when the focus leaves it; both limits are tried here.
TEST_F(SettingsDialogs, leavingTheDailyValueBoxPutsBackTheUsualValue)
{
    const struct
    {
        const char* typed;
        const char* kept;
    } cases[] = {{"0", "2000"},    {"-5", "2000"},   {"10000", "2000"},
                 {"many", "2000"}, {"9999", "9999"}, {"1", "1"}};
    show<IngredientsWindow>("OptionsIngredients", [&](IngredientsWindow* window) {
        for (const auto& example : cases) {
            window->dailyValueBox()->setFocus();
            window->dailyValueBox()->setText(QLatin1String(example.typed));
            // Moving the focus to another control is what triggers the correction; setText alone
            // would leave the typed text in place.
            window->perishableBox()->setFocus();
            EXPECT_EQ(window->dailyValueBox()->text(), QLatin1String(example.kept))
                << example.typed;
        }
        window->cancelButton()->Click();
    });
    EXPECT_EQ(options().DailyValue(), 2000) << "cancelled";
}

// OK writes every swatch whichever scheme is chosen; a daily value that is no number stops
// OK before anything is stored.
TEST_F(SettingsDialogs, theIngredientSettingsStoreEverySwatch)
{
    EXPECT_FALSE(show<IngredientsWindow>("OptionsIngredients", [&](IngredientsWindow* window) {
        window->schemeOption(1)->click();
        EXPECT_TRUE(window->colorButton(9)->isEnabled());
        answerColorPicker(QColor(1, 2, 3));
        qobject_cast<kvcmctl1::FlatButton*>(window->colorButton(3))->Click();
        window->schemeOption(0)->click();
        // Greys the swatch for group 3, whose new colour is nevertheless stored on OK.
        EXPECT_FALSE(window->colorSwatch(3)->isEnabled());
        window->dailyValueBox()->setText(QStringLiteral("1800"));
        window->perishableBox()->setChecked(false);
        window->okButton()->Click();
    }));
    EXPECT_EQ(options().DailyValue(), 1800);
    EXPECT_EQ(options().NutrientSchemeType(), TW3Lib::twSchemeDefault);
    EXPECT_FALSE(options().PerishableCalendar());
    // The default scheme has been checked by now. Custom is set for the colour checks and as the
    // starting point of the second window, where OK must fail and leave it in place.
    options().setNutrientSchemeType(TW3Lib::twSchemeCustom);
    // QColor(1, 2, 3) is stored as 1 + 2 * 256 + 3 * 65536, or 0x030201. Group 9 was not touched
    // and holds its default colour.
    EXPECT_EQ(options().NutrientSchemeColor(3), 1 | 2 << 8 | 3 << 16);
    EXPECT_EQ(options().NutrientSchemeColor(9), 0xFF8080);

    EXPECT_TRUE(show<IngredientsWindow>("OptionsIngredients", [&](IngredientsWindow* window) {
        EXPECT_TRUE(window->schemeOption(1)->isChecked());
        window->schemeOption(0)->click();
        // The text is set without moving the focus away, so the correction to 2000 does not happen
        // and OK meets "lots" itself.
        window->dailyValueBox()->setText(QStringLiteral("lots"));
        window->okButton()->Click();
    }));
    EXPECT_EQ(options().NutrientSchemeType(), TW3Lib::twSchemeCustom) << "nothing stored";
}

// Under the standard scheme the swatches show the default colours whatever colours are stored;
// under it and under a scheme type the dialog does not know, the rows stay disabled.
TEST_F(SettingsDialogs, storedColoursShowOnlyUnderTheCustomScheme)
{
    options().setNutrientSchemeType(TW3Lib::twSchemeCustom);
    // Differs from group 1's default of 0x8080FF, so a swatch showing the stored colour would be
    // noticed.
    options().setNutrientSchemeColor(1, 0x123456);
    for (const qint32 scheme : {0, 7}) {
        options().setNutrientSchemeType(scheme);
        show<IngredientsWindow>("OptionsIngredients", [&](IngredientsWindow* window) {
            EXPECT_TRUE(window->schemeOption(0)->isChecked()) << scheme;
            EXPECT_FALSE(window->colorButton(1)->isEnabled()) << scheme;
            if (scheme == TW3Lib::twSchemeDefault) {
                EXPECT_EQ(window->swatchColor(1), kNutrientDefaults.value(1));
            }
            window->cancelButton()->Click();
        });
    }
}

// Amounts in US dollars, so that the money texts are known.
struct WineSettings : SettingsDialogs
{
    // The default locale applies to the whole process, so it has to be set before the window
    // formats its first amount. The destructor puts back the C locale for the tests that follow.
    WineSettings() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    ~WineSettings() override { QLocale::setDefault(QLocale::c()); }
};

TEST_F(WineSettings, thePriceBoxesShowMoneyAndAreEditedAsNumbers)
{
    QString cheap, moderate, focused, selected, left;
    EXPECT_FALSE(show<WinesWindow>("OptionsWines", [&](WinesWindow* window) {
        cheap = window->priceBox(0)->text();
        moderate = window->priceBox(1)->text();
        savePicture(window, QStringLiteral("frmOptionsWines"));
        window->priceBox(0)->setFocus();
        window->priceBox(0)->setText(QStringLiteral("12.5"));
        // Leaving the first box turns its number into money: "12.5" becomes "$12.50". Coming back
        // shows the plain number again with all of it selected, ready to be overtyped.
        window->priceBox(1)->setFocus();
        left = window->priceBox(0)->text();
        window->priceBox(0)->setFocus();
        focused = window->priceBox(0)->text();
        selected = window->priceBox(0)->selectedText();
        // The focus stays in the first box, so this text is not reformatted and OK reads "cheap"
        // as it stands. The first box still shows the bare "12.5" at that moment.
        window->priceBox(1)->setText(QStringLiteral("cheap"));
        window->priceBox(0)->setFocus();
        window->okButton()->Click();
    }));
    EXPECT_EQ(cheap, QStringLiteral("$9.99"));
    EXPECT_EQ(moderate, QStringLiteral("$19.99"));
    EXPECT_EQ(left, QStringLiteral("$12.50"));
    EXPECT_EQ(focused, QStringLiteral("12.5"));
    EXPECT_EQ(selected, QStringLiteral("12.5"));
    EXPECT_DOUBLE_EQ(options().WinePriceUpTo(0), 12.5);
    EXPECT_DOUBLE_EQ(options().WinePriceUpTo(1), 19.99) << "no number: the fallback";
}

// Each band is stored by itself; what is not above 0 stores the fallback.
TEST_F(WineSettings, eachBandStoresItsAmountOrItsFallback)
{
    // In the first case the cheap limit is above the moderate one, and both are kept: the bands
    // are not compared with each other. The last case shows that an amount with currency sign and
    // thousands separator is read as well, "$1,250.00" giving 1250.
    const struct
    {
        const char* cheap;
        const char* moderate;
        double storedCheap;
        double storedModerate;
    } cases[] = {{"30", "20", 30, 20}, {"0", "-4", 9.99, 19.99}, {"0.5", "$1,250.00", 0.5, 1250}};
    for (const auto& example : cases) {
        show<WinesWindow>("OptionsWines", [&](WinesWindow* window) {
            window->priceBox(0)->setText(QLatin1String(example.cheap));
            window->priceBox(1)->setText(QLatin1String(example.moderate));
            window->okButton()->Click();
        });
        TW3Lib::Options& stored = options();
        // An amount below 1 is stored but reads as the default.
        const double readBack = example.storedCheap >= 1 ? example.storedCheap : 9.99;
        EXPECT_DOUBLE_EQ(stored.WinePriceUpTo(0), readBack) << example.cheap;
        EXPECT_DOUBLE_EQ(stored.WinePriceUpTo(1), example.storedModerate) << example.moderate;
    }
}

// The last page of the ingredient and wine settings stores the sections of their find dialogs.
TEST_F(WineSettings, theFindSectionsOfIngredientsAndWinesAreStoredOnOk)
{
    // The page lists the sections in the order of rows(), so index 1 here and item(1) in the list
    // below are the same section. The wine test does the same with index 2.
    const int ingredientSection =
        FindPanelsPage::rows(FindPanelsPage::Kind::Ingredients)[1].section;
    const int wineSection = FindPanelsPage::rows(FindPanelsPage::Kind::Wines)[2].section;
    EXPECT_FALSE(show<IngredientsWindow>("OptionsIngredients", [&](IngredientsWindow* window) {
        window->tabs()->setSelectedTab(QStringLiteral("itmPanels"));
        EXPECT_EQ(window->helpContextId(), 2392);
        EXPECT_EQ(window->panelsPage()->panelList()->count(), 5);
        savePicture(window, QStringLiteral("frmOptionsIngredientsPanels"));
        window->panelsPage()->panelList()->item(1)->setCheckState(Qt::Unchecked);
        window->okButton()->Click();
    }));
    EXPECT_FALSE(options().FindIngredientsPanel(ingredientSection));
    // The wine section must still be on, which shows that the ingredient window does not write the
    // wine sections.
    EXPECT_TRUE(options().FindWinesPanel(wineSection));

    EXPECT_FALSE(show<WinesWindow>("OptionsWines", [&](WinesWindow* window) {
        window->tabs()->setSelectedTab(QStringLiteral("itmPanels"));
        EXPECT_EQ(window->helpContextId(), 2375);
        savePicture(window, QStringLiteral("frmOptionsWinesPanels"));
        window->panelsPage()->panelList()->item(2)->setCheckState(Qt::Unchecked);
        window->okButton()->Click();
    }));
    EXPECT_FALSE(options().FindWinesPanel(wineSection));
    EXPECT_FALSE(options().FindIngredientsPanel(ingredientSection)) << "left as it was";
}

#include "SettingsDialogsTest.moc"

// The entries are compared as name=number, in the order of the file. General is selected because
// its number, 1033, is the database's own locale.
TEST_F(DatabaseMaintenance, opensWithTheListedLocalesAndTheDatabasesOwnChosen)
{
    QStringList listed;
    QString chosen, info;
    bool backupOff = false;
    EXPECT_TRUE(show<DatabaseWindow>("OptionsDatabase", [&](DatabaseWindow* window) {
        for (int i = 0; i < window->localeList()->count(); ++i)
            listed << window->localeList()->itemText(i) + "=" +
                          window->localeList()->itemData(i).toString();
        chosen = window->localeList()->currentText();
        info = window->localeInfo()->text();
        backupOff = !window->backupButton()->isEnabled();
        EXPECT_FALSE(window->cancelButton()->isVisible());
        savePicture(window, QStringLiteral("frmOptionsDatabase"));
        // This dialog has no visible Cancel button, and OK does not by itself mean success: show
        // returns true here because nothing was compacted.
        window->okButton()->Click();
    })) << "nothing rebuilt";
    EXPECT_EQ(listed, (QStringList{"General=1033", "Czech=1029", "Greek=1032"}));
    EXPECT_EQ(chosen, QStringLiteral("General"));
    EXPECT_TRUE(info.contains(frmOptionsDatabase::countryName(QLocale::system())));
    EXPECT_TRUE(backupOff) << "no backup wizard is installed here";
    EXPECT_TRUE(messages.messages().isEmpty()) << messages.messages().value(0).text.toStdString();
}

TEST_F(DatabaseMaintenance, anUnreadableLocaleListFailsTheShow)
{
    // An empty array stands for a missing file. A line whose number can't be read is treated just
    // as strictly, unlike a line with no equals sign, which is skipped.
    for (const QByteArray& lines : {QByteArray("General=1033\nBroken=abc\n"), QByteArray()}) {
        if (lines.isEmpty())
            QFile::remove(interfaceFolder.file(QStringLiteral("locales.dat")));
        else
            writeLocales(lines);
        EXPECT_TRUE(failsUnseen(QStringLiteral("OptionsDatabase")));
    }
}

// Compacting keeps the order of text, opens the database again in a new session and leaves
// no file in the program's folder; Escape then reports the rebuild.
TEST_F(DatabaseMaintenance, compactingReopensTheDatabaseInANewSession)
{
    const QDir programFolder(QFileInfo(Platform::Component::registrationFile()).path());
    const QStringList before = programFolder.entryList(QDir::Files);
    TW3Lib::Namespace* first = session.application().Session();
    // A QPointer becomes null when its object is destroyed. Comparing addresses would not be
    // reliable, since the new session could be created at the address of the old one.
    const QPointer<TW3Lib::Namespace> old(first);
    EXPECT_FALSE(show<DatabaseWindow>("OptionsDatabase", [&](DatabaseWindow* window) {
        window->compactButton()->Click();
        QTest::keyClick(window, Qt::Key_Escape);
    }));
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages().first().text, QStringLiteral("The database was compacted."));
    EXPECT_TRUE(old.isNull()) << "the session was replaced";
    // Stops the test if no database is open, before the pointer is used below. A server state of 1
    // is what these tests take as open.
    ASSERT_TRUE(database());
    EXPECT_EQ(database()->ServerState(), 1);
    EXPECT_EQ(database()->Locale(), 1033);
    // Compares names with the list taken before the dialog opened, so files that were already
    // there don't count; new .png files are ignored.
    for (const QString& name : programFolder.entryList(QDir::Files)) {
        if (!before.contains(name) && !name.endsWith(QLatin1String(".png")))
            ADD_FAILURE() << "new in the program folder: " << name.toStdString();
    }
}

TEST_F(DatabaseMaintenance, changingTheLocaleCompactsWithTheChosenOne)
{
    EXPECT_FALSE(show<DatabaseWindow>("OptionsDatabase", [&](DatabaseWindow* window) {
        // Index 1 is Czech=1029 in the fixture's list. The message is expected to end with that
        // name and the database to report 1029.
        window->localeList()->setCurrentIndex(1);
        window->changeLocaleButton()->Click();
        window->close(); // the close box acts as OK
    }));
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_TRUE(messages.messages().first().text.endsWith(QStringLiteral("\r\n\r\n\tCzech")));
    EXPECT_EQ(database()->Locale(), 1029);
}

TEST_F(DatabaseMaintenance, anUnlistedLocaleSelectsNothingAndCompactsNothing)
{
    // Replaces the fixture's list before the dialog opens, leaving out 1033, the database's own
    // locale. No entry can be preselected, so Change Locale has nothing to work with.
    writeLocales("Czech=1029\n");
    QString chosen = QStringLiteral("something");
    EXPECT_TRUE(show<DatabaseWindow>("OptionsDatabase", [&](DatabaseWindow* window) {
        chosen = window->localeList()->currentText();
        window->changeLocaleButton()->Click();
        window->okButton()->Click();
    }));
    EXPECT_EQ(chosen, QString());
    ASSERT_EQ(messages.messages().size(), 1);
    // The whole text is compared, which also shows that no copies are listed: the attempt ended
    // before any were made.
    EXPECT_EQ(messages.messages().first().text,
              QStringLiteral("The database could not be compacted.\r\n\r\nClose every other "
                             "program that uses the database and try again."));
    EXPECT_EQ(database()->ServerState(), 1) << "left open";
}

// A compaction that fails after the copies were made names them; after a success it leaves
// the dialog reporting nothing rebuilt.
TEST_F(DatabaseMaintenance, aFailedCompactionNamesTheCopiesAndEndsCancelled)
{
    // Taken before the dialog opens, because the first compaction replaces the session it is read
    // from.
    const QString path = session.application().Session()->DatabaseFile();
    sqlite3* other = nullptr;
    EXPECT_TRUE(show<DatabaseWindow>("OptionsDatabase", [&](DatabaseWindow* window) {
        // This first compaction succeeds. It shows that a later failure outweighs it: show must
        // return true although a rebuild took place earlier in the same window.
        window->compactButton()->Click();
        // Another program reads the file, so it cannot be compacted.
        ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &other), SQLITE_OK);
        // BEGIN alone takes no lock in SQLite. The SELECT takes a shared lock, and the open
        // transaction holds it after the query has finished.
        ASSERT_EQ(sqlite3_exec(other, "BEGIN; SELECT count(*) FROM sqlite_master;", nullptr,
                               nullptr, nullptr),
                  SQLITE_OK);
        window->compactButton()->Click();
        window->okButton()->Click();
    }));
    // Ends the read transaction and its lock, so that the UPDATE at the end of the test is not
    // held up by this second connection.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    ASSERT_EQ(messages.messages().size(), 2);
    // Message 0 reports the successful compaction, message 1 the failed one.
    const Platform::MessageRequest& failure = messages.messages().at(1);
    EXPECT_EQ(failure.icon, Platform::MessageRequest::Icon::Warning);
    EXPECT_TRUE(failure.text.contains(QStringLiteral("Copies of your databases were kept:")));
    EXPECT_TRUE(failure.text.contains(QStringLiteral("Resource.box.bak\r\n")))
        << failure.text.toStdString();
    // The blank line after this name marks the end of the list of copies; the resource copy above
    // is followed by a single line break.
    EXPECT_TRUE(failure.text.contains(QStringLiteral(".abz.bak\r\n\r\n")));
    // The database the user had is open again.
    ASSERT_NE(database(), nullptr);
    EXPECT_EQ(database()->ServerState(), 1) << "left open";
    // Sets each guid to itself, so no data changes, but it succeeds only if the database was
    // reopened for writing and not just for reading.
    EXPECT_TRUE(database()->ExecuteSQL(QStringLiteral("UPDATE id SET guid = guid")));
}
