/*
 * Drives the main window's commands for making, opening, copying, importing and exporting
 * databases, with substitute panels and a substitute wizard that record how they are called. The
 * fixture registers these components, starts the window and then empties their static records, so
 * a test counts from zero. The file commands wait in a modal dialog, so a test has to queue its
 * answer before it calls the command. The outcome is read back from the shown messages, the
 * session's open path, the status bar caption and the files on disk.
 */
#include "Application.h"
#include "Component.h"
#include "Database.h"
#include "DatabaseCopy.h"
#include "Helper.h"
#include "ModalDialogs.h"
#include "Namespace.h"
#include "Neobar.h"
#include "NeobarItem.h"
#include "NeobarItems.h"
#include "Options.h"
#include "Parameters.h"
#include "StandInPanel.h"
#include "StartedWindow.h"
#include "TestSupport.h"
#include "basMain.h"
#include "frmMainMenu.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

using TestSupport::writeFile;

namespace {

// A list or details panel as the export and open commands see it.
class FilePanel : public StandInPanel
{
    Q_OBJECT
    Q_PROPERTY(QObject* ActiveObject MEMBER m_activeObject)
    Q_PROPERTY(int DataType MEMBER m_dataType)
    Q_PROPERTY(bool IsExportable MEMBER m_exportable)

public:
    // Static, because the component factory makes the panels and the record has to be readable
    // without holding one of them.
    static inline QList<QVariant> refreshes; // "ForceRefresh" of every Refresh
    static inline int mealPlanExports = 0;

    void Refresh(Parameters* bag) override
    {
        // A call without a bag still adds an entry, an invalid QVariant, so the size of the list
        // is the number of calls.
        refreshes << (bag ? bag->valueOr(QStringLiteral("ForceRefresh")) : QVariant());
    }
    // Q_INVOKABLE puts the method into the meta-object, so code that has the panel as a plain
    // QObject can call it by name.
    Q_INVOKABLE void ExportMealPlans() { ++mealPlanExports; }

    // The tests set these members directly, while the MEMBER properties above offer the same
    // values by name to code that knows just a QObject.
    QObject* m_activeObject = nullptr;
    int m_dataType = 0;
    bool m_exportable = true;
};

// A selected object with a number of its own: the export test expects criteria type 1 and this ID
// as CriteriaFrom.
class Record : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qint32 ID MEMBER m_id)

public:
    // Fixed, so that the export test can expect 42 in its table.
    qint32 m_id = 42;
};

// A selected object without an ID, known by its class info instead. The export test expects
// criteria type 6 and the grid itself as CriteriaFrom.
class ListGrid : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("TypeName", "vbalGrid")
};

// The import and export wizard: keeps what it was given when it starts.
class ExchangeWizard : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* Application MEMBER m_application)
    Q_PROPERTY(QObject* Language MEMBER m_language)
    Q_PROPERTY(int Action MEMBER m_action)
    Q_PROPERTY(QVariant DataType MEMBER m_dataType)
    Q_PROPERTY(QVariant CriteriaType MEMBER m_criteriaType)
    Q_PROPERTY(QVariant CriteriaFrom MEMBER m_criteriaFrom)

public:
    // The wizard's properties as they stood at one LoadMe call. The pointers are borrowed, for
    // comparing addresses.
    struct Start
    {
        QObject* application;
        QObject* language;
        int action;
        QVariant dataType;
        QVariant criteriaType;
        QVariant criteriaFrom;
    };
    // Kept outside the wizard object, so a test needs no pointer to the wizard that the command
    // created.
    static inline QList<Start> starts;

    Q_INVOKABLE void LoadMe()
    {
        // The values are matched to the fields of Start by position, so both orders have to change
        // together.
        starts.append(
            {m_application, m_language, m_action, m_dataType, m_criteriaType, m_criteriaFrom});
    }

private:
    // These defaults show up in the record when the command leaves a property alone: an unset
    // variant compares equal to QVariant(), which the tests look for.
    QObject* m_application = nullptr;
    QObject* m_language = nullptr;
    int m_action = 0;
    QVariant m_dataType;
    QVariant m_criteriaType;
    QVariant m_criteriaFrom;
};

// Chooses the file in the next file dialog. The dialog writes a chosen name into its name box
// only while the box has no focus; with the name left out, accepting opens the folder instead
// and the dialog stays.
void answerWith(const QString& path)
{
    // The path is captured by value because the callback runs later, when answerWith has already
    // returned.
    TestSupport::whenModalShown<QFileDialog>([path](QFileDialog* dialog) {
        if (QWidget* focused = dialog->focusWidget())
            focused->clearFocus();
        dialog->selectFile(path);
        // QFileDialog declares accept() protected and QDialog declares it public, hence the cast.
        // The call is virtual, so the file dialog's own accept() still runs.
        static_cast<QDialog*>(dialog)->accept();
    });
}

// A file that is missing or cannot be opened gives the same empty result as an empty file, so
// compare against bytes known not to be empty.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Starts the window with the substitute components in place and offers the tests short ways to the
// open database, its displayed name and the panels.
class DatabaseCommandsTest : public StartedWindow
{
protected:
    void SetUp() override
    {
        StartedWindow::SetUp();
        // Two names for one class: FileList serves as an ordinary panel, and OtherList is the one
        // that showMealPlanList renames.
        for (const char* name : {"pnlFiles.FileList", "pnlFiles.OtherList"})
            useComponent(QLatin1String(name), []() -> QObject* { return new FilePanel(); });
        useComponent(QStringLiteral("kvtwwiex.Wizard"),
                     []() -> QObject* { return new ExchangeWizard(); });
        // The components have to be registered by now, so that the window finds them from its
        // start on.
        ASSERT_TRUE(start());
        // Cleared after the start, since anything recorded while the window came up would spoil
        // the counts. The lists are static and would also carry over from an earlier test.
        FilePanel::refreshes.clear();
        FilePanel::mealPlanExports = 0;
        ExchangeWizard::starts.clear();
    }

    static KvADO::Database* openDatabase()
    {
        // Looked up on each call instead of being kept, because the commands under test change
        // which database is open.
        return basMain::Globals().Application->Session()->Database();
    }
    // Made absolute so that it can be compared with the paths the tests build, however the session
    // spells its own.
    static QString openPath() { return QFileInfo(openDatabase()->ServerDB()).absoluteFilePath(); }
    QString boxName() const
    {
        // The caption is empty after a failed open, so this also tells whether the window still
        // names a database.
        return m_window->statusBar()->Items().Item(QStringLiteral("itmBox"))->Caption();
    }
    // A new, empty user database made by the database library.
    static QString newDatabase(const QString& path)
    {
        TW3Lib::Namespace creator;
        // The call gets a variable of its own and the caller gets that variable back, so use the
        // result and not the path passed in.
        QString created = path;
        EXPECT_TRUE(creator.CreateDatabase(created));
        return created;
    }

    // This overload hides the base class template of the same name, which is why the call inside
    // is qualified.
    FilePanel* show(const QString& name) { return StartedWindow::show<FilePanel>(name); }
    // A panel under the meal plan list's name, without taking the place of that library's
    // panel for the other tests of the program.
    FilePanel* showMealPlanList()
    {
        FilePanel* panel = show(QStringLiteral("pnlFiles.OtherList"));
        // Renamed once it is shown; a null panel is passed on for the caller to check.
        if (panel)
            panel->setObjectName(QStringLiteral("pnlMealPlans_MealPlanList"));
        return panel;
    }

    // GoogleTest makes a new fixture object for each test, so the folder starts without files of
    // other tests. The tests that list the whole folder depend on that.
    TestSupport::TempFolder m_files;
};

// Runs NewDatabase against names it has to refuse or ask about, first answering No and then Yes,
// and finally with a free name. Bytes taken beforehand show that the files were left alone.
TEST_F(DatabaseCommandsTest, ANewDatabaseNeverReplacesTheDefaultOrTheOpenDatabase)
{
    const QString open = openPath();
    const QByteArray openBytes = contents(open);
    // With an empty starting value the later comparisons would also pass for a file that had
    // vanished.
    ASSERT_FALSE(openBytes.isEmpty());
    const QString otherDefault = m_files.file(QStringLiteral("RESOURCE.BOX"));
    writeFile(otherDefault, "kept");
    const QString alias = m_files.file(QStringLiteral("alias.box"));
    ASSERT_TRUE(QFile::link(open, alias));
    const QString other = m_files.file(QStringLiteral("dinner.box"));
    writeFile(other, "kept");

    const struct
    {
        QString chosen;
        // The number of the expected text: 4360 refuses the name, 4359 asks whether to replace the
        // file.
        int message;
    } cases[] = {
        {otherDefault, 4360}, // the default database's name in any case, in any folder
        {open, 4360},
        {alias, 4360},                                  // the open database under another name
        {other, 4359},                                  // answered No
        {m_files.file(QStringLiteral("dinner")), 4359}, // the extension is added before asking
    };
    // Answers the 4359 cases. In the last one "dinner" becomes dinner.box, which exists, so the
    // question has to come up for the completed name.
    m_messages.setAnswer(Platform::MessageAnswer::No);
    for (const auto& item : cases) {
        m_messages.clear();
        answerWith(item.chosen);
        m_window->NewDatabase();
        EXPECT_EQ(shownMessages(), text(item.message).toStdString()) << item.chosen.toStdString();
        // Checked in each round, so that a failure names the choice that switched the database.
        EXPECT_EQ(openPath().toStdString(), open.toStdString());
        EXPECT_EQ(boxName().toStdString(), "Resource.box");
    }
    EXPECT_EQ(contents(open), openBytes);
    EXPECT_EQ(contents(otherDefault), QByteArray("kept"));
    EXPECT_EQ(contents(other), QByteArray("kept"));
    // A null override cursor means that no command left its wait cursor behind, on the refused
    // paths too.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // Yes replaces the other file with a new database, which becomes the open one.
    m_messages.setAnswer(Platform::MessageAnswer::Yes);
    // Drops the text of the last round, so that the comparison sees this command's question alone.
    m_messages.clear();
    answerWith(other);
    m_window->NewDatabase();
    EXPECT_EQ(shownMessages(), text(4359).toStdString());
    EXPECT_EQ(openPath(), other);
    EXPECT_EQ(boxName(), QStringLiteral("dinner.box"));
    // SQLite database files begin with this header, so the earlier content "kept" has really been
    // replaced.
    EXPECT_TRUE(contents(other).startsWith("SQLite format 3"));
    EXPECT_EQ(contents(open), openBytes);

    // A new name without the extension gets it.
    m_messages.clear();
    // No kitchen.box exists yet, so no question is expected, unlike for "dinner" above.
    answerWith(m_files.file(QStringLiteral("kitchen")));
    m_window->NewDatabase();
    EXPECT_EQ(shownMessages(), "");
    EXPECT_EQ(openPath(), m_files.file(QStringLiteral("kitchen.box")));
    EXPECT_EQ(boxName(), QStringLiteral("kitchen.box"));
}

// Rejects the dialog of all three file commands and checks that each one opened in the last used
// folder and changed nothing.
TEST_F(DatabaseCommandsTest, CancelledFileDialogsChangeNothing)
{
    const QString open = openPath();
    const QString folder = basMain::Globals().Application->Options()->LastDatabasePath();
    for (auto command : {&frmMainMenu::NewDatabase, &frmMainMenu::OpenDatabaseFile,
                         &frmMainMenu::SaveDatabaseCopy}) {
        QString shownFolder;
        // Capturing the local by reference works because the command does not return before its
        // modal dialog has closed.
        TestSupport::whenModalShown<QFileDialog>([&shownFolder](QFileDialog* dialog) {
            shownFolder = dialog->directory().absolutePath();
            dialog->reject();
        });
        (m_window->*command)();
        // Compared as QDir, so that a different spelling of the same folder does not count as a
        // difference.
        EXPECT_EQ(QDir(shownFolder), QDir(folder));
    }
    EXPECT_EQ(shownMessages(), "");
    EXPECT_EQ(openPath().toStdString(), open.toStdString());
    EXPECT_EQ(boxName().toStdString(), "Resource.box");
    // An empty name that was given the extension all the same would have produced this file.
    EXPECT_FALSE(QFile::exists(QDir(folder).filePath(QStringLiteral(".box"))));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(DatabaseCommandsTest, ACopyIsAWholeDatabaseAndNeverReplacesAFile)
{
    const QString open = openPath();
    // The marker exists in this database alone, so finding it in the copy proves that the data was
    // copied and not just an empty database made.
    ASSERT_TRUE(openDatabase()->ExecuteSQL(QStringLiteral("UPDATE id SET guid = ?"),
                                           {QStringLiteral("copied-marker")}));

    answerWith(m_files.file(QStringLiteral("weekly")));
    m_window->SaveDatabaseCopy();
    EXPECT_EQ(shownMessages(), "");
    const QString copy = m_files.file(QStringLiteral("weekly.box"));
    ASSERT_TRUE(QFile::exists(copy));
    EXPECT_EQ(openPath(), open) << "the open database stays the current one";

    // The copy is read through a session of its own, which leaves the window's session untouched.
    TW3Lib::Namespace reader;
    ASSERT_TRUE(reader.GetDatabase(copy));
    ASSERT_TRUE(reader.Logon());
    EXPECT_EQ(reader.Database()->GetCount(QStringLiteral("id"), QStringLiteral("guid"),
                                          QStringLiteral("copied-marker")),
              1);
    reader.Logoff();

    const QString taken = m_files.file(QStringLiteral("taken.box"));
    writeFile(taken, "kept");
    answerWith(taken);
    m_window->SaveDatabaseCopy();
    // An existing file is refused outright with 4366; SaveDatabaseCopy does not offer to replace
    // it as NewDatabase does.
    EXPECT_EQ(shownMessages(), text(4366).toStdString());
    EXPECT_EQ(contents(taken), QByteArray("kept"));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(DatabaseCommandsTest, ACopyAppearsUnderItsNameOnlyWhenWholeAndLeftoversGoAtTheNextStart)
{
    answerWith(m_files.file(QStringLiteral("weekly")));
    m_window->SaveDatabaseCopy();
    // Hidden files are included because the names of unfinished copies begin with a dot.
    EXPECT_EQ(QDir(m_files.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("weekly.box")});
    // The journal lists copies in progress, so it has to be gone once the copy has its final name.
    EXPECT_FALSE(QFile::exists(DatabaseCopy::JournalPath()));

    // A copy that cannot be written leaves nothing, under any name.
    answerWith(m_files.file(QStringLiteral("missing/folder/copy")));
    m_window->SaveDatabaseCopy();
    EXPECT_EQ(shownMessages(), text(4358).toStdString());
    EXPECT_FALSE(QFile::exists(DatabaseCopy::JournalPath()));

    // A copy the program did not live to finish is listed; the next start removes it, and
    // nothing of the user's that looks like it.
    const QString unfinished = m_files.file(QStringLiteral(".weekly2.box-1.pantrio-copy"));
    // Of the three files, this one has the name pattern but no journal entry, and notes.txt has an
    // entry but not the pattern. Removal needs both.
    const QString unlisted = m_files.file(QStringLiteral(".mine.box-2.pantrio-copy"));
    const QString listedButTheUsers = m_files.file(QStringLiteral("notes.txt"));
    for (const QString& path : {unfinished, unlisted, listedButTheUsers})
        writeFile(path, "partial");
    // The journal holds one path per line in UTF-8.
    writeFile(DatabaseCopy::JournalPath(), (unfinished + "\n" + listedButTheUsers + "\n").toUtf8());
    DatabaseCopy::RemoveLeftovers();
    EXPECT_FALSE(QFile::exists(unfinished));
    EXPECT_TRUE(QFile::exists(unlisted));
    EXPECT_TRUE(QFile::exists(listedButTheUsers));
    EXPECT_FALSE(QFile::exists(DatabaseCopy::JournalPath()));
}

// Twenty copies killed mid-way: eight of them left the engine's journal beside them. The next
// start removes every listed copy with its journal, and no journal of a file it did not list.
TEST_F(DatabaseCommandsTest, LeftoverCopiesGoWithTheirJournals)
{
    QStringList listed;
    for (int i = 0; i < 20; ++i) {
        const QString copy = m_files.file(QStringLiteral(".weekly.box-%1.pantrio-copy").arg(i));
        writeFile(copy, "partial");
        // True for i = 0, 1, 5, 6, 10, 11, 15 and 16, which gives the eight journals.
        if (i % 5 < 2)
            writeFile(copy + QStringLiteral("-journal"), "journal");
        listed << copy;
    }
    const QString unlisted = QStringLiteral(".mine.box-2.pantrio-copy-journal");
    writeFile(m_files.file(unlisted), "journal");
    writeFile(DatabaseCopy::JournalPath(), (listed.join(QLatin1Char('\n')) + "\n").toUtf8());
    // 20 copies, 8 journals and the unlisted journal make 29. DatabaseCopy's own journal is not
    // among them, so it lies outside this folder.
    ASSERT_EQ(QDir(m_files.path()).entryList(QDir::Files | QDir::Hidden).size(), 29);

    DatabaseCopy::RemoveLeftovers();
    EXPECT_EQ(QDir(m_files.path()).entryList(QDir::Files | QDir::Hidden), QStringList{unlisted});
    EXPECT_FALSE(QFile::exists(DatabaseCopy::JournalPath()));
}

TEST_F(DatabaseCommandsTest, OpeningNamesTheDatabaseOrSaysItFailed)
{
    m_window->ShowPanel(QStringLiteral("pnlFiles.FileList"));
    // Showing the panel may have refreshed it, and the check below expects exactly one entry, from
    // the opening.
    FilePanel::refreshes.clear();
    const QString other = newDatabase(m_files.file(QStringLiteral("pantry.box")));
    answerWith(other);
    m_window->OpenDatabaseFile();
    EXPECT_EQ(shownMessages(), "");
    EXPECT_EQ(openPath(), other);
    EXPECT_EQ(boxName(), QStringLiteral("pantry.box"));
    EXPECT_EQ(FilePanel::refreshes, QList<QVariant>{true}) << "the shown panel reads again";

    // The session that was open is gone by the time the new file fails to open.
    const QString broken = m_files.file(QStringLiteral("broken.box"));
    writeFile(broken, "no database in here");
    answerWith(broken);
    m_window->OpenDatabaseFile();
    EXPECT_EQ(shownMessages(), text(4358).toStdString());
    // With no database open any more, the status bar must not go on naming pantry.box.
    EXPECT_EQ(boxName(), QString());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Walks through the kinds of selection a panel can report and compares what the wizard received. A
// grid gives type 6 with the grid, a record type 1 with its ID, no selection type 7 with no value,
// and a panel that is not exportable passes no data type or criteria at all.
TEST_F(DatabaseCommandsTest, TheExportWizardGetsTheShownPanelsSelection)
{
    Record record;
    ListGrid grid;
    const struct
    {
        const char* panel; // "meal plans": the meal plan list
        bool exportable;
        QObject* selected;
        QVariant criteriaType;
        QVariant criteriaFrom;
    } cases[] = {
        {"pnlFiles.FileList", true, &grid, 6, QVariant::fromValue<QObject*>(&grid)},
        {"pnlFiles.FileList", true, &record, 1, 42},
        {"pnlFiles.FileList", true, nullptr, 7, QVariant()},
        {"pnlFiles.FileList", false, &record, QVariant(), QVariant()},
        {"meal plans", true, &grid, 6, QVariant::fromValue<QObject*>(&grid)},
    };
    for (const auto& item : cases) {
        // The std::string makes this a comparison of text; two plain char pointers would compare
        // addresses.
        FilePanel* panel = item.panel == std::string("meal plans")
                               ? showMealPlanList()
                               : show(QLatin1String(item.panel));
        ASSERT_TRUE(panel);
        panel->m_exportable = item.exportable;
        panel->m_activeObject = item.selected;
        // Has to come back as the wizard's DataType, except from the panel that is not exportable.
        panel->m_dataType = 3;
        ExchangeWizard::starts.clear();
        m_window->RunExportWizard();
        ASSERT_EQ(ExchangeWizard::starts.size(), 1) << item.panel;
        const ExchangeWizard::Start& started = ExchangeWizard::starts.first();
        EXPECT_EQ(started.action, 1);
        EXPECT_EQ(started.application, basMain::Globals().Application.data());
        // The cast brings the helper to the type of the recorded pointer, so that the same object
        // is compared.
        EXPECT_EQ(started.language, static_cast<QObject*>(basMain::Globals().Helper.data()));
        EXPECT_EQ(started.dataType, item.exportable ? QVariant(3) : QVariant());
        EXPECT_EQ(started.criteriaType, item.criteriaType);
        EXPECT_EQ(started.criteriaFrom, item.criteriaFrom);
    }
    // The last case showed a grid in the meal plan list, so that list's own export is not used for
    // every selection there.
    EXPECT_EQ(FilePanel::mealPlanExports, 0);

    // A meal plan selected in the meal plan list exports by the list's own rules.
    showMealPlanList()->m_activeObject = &record;
    ExchangeWizard::starts.clear();
    m_window->RunExportWizard();
    EXPECT_EQ(FilePanel::mealPlanExports, 1);
    EXPECT_TRUE(ExchangeWizard::starts.isEmpty());

    m_window->RunImportWizard();
    ASSERT_EQ(ExchangeWizard::starts.size(), 1);
    // Action 2 is the import, 1 the export. The record is still selected, yet an import takes no
    // criteria from it.
    EXPECT_EQ(ExchangeWizard::starts.first().action, 2);
    EXPECT_EQ(ExchangeWizard::starts.first().criteriaType, QVariant());
}

#include "DatabaseCommandsTest.moc"
