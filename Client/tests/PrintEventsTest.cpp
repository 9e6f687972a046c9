#include "Application.h"
#include "Component.h"
#include "ModalDialogs.h"
#include "Neobar.h"
#include "NeobarItem.h"
#include "NeobarItems.h"
#include "Parameters.h"
#include "StandInDialog.h"
#include "StandInPanel.h"
#include "StartedWindow.h"
#include "TestSupport.h"
#include "basMain.h"
#include "frmMainMenu.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>
#include <cstdio>

namespace {

// A printable record or report: prints itself to the targets it is given.
class PrintItem : public QObject
{
    Q_OBJECT

public:
    QList<int> targets;
    Q_INVOKABLE qint32 PrintTo(int ToWhere)
    {
        targets << ToWhere;
        return 0;
    }
};

// A record whose print stops after BeforePrint without AfterPrint, as a failure on the way can.
class BrokenPrintItem : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE qint32 PrintTo(int ToWhere)
    {
        QString name;
        bool cancel = false;
        // Raised from inside PrintTo, so the window opens its progress window while
        // PrintActivePanel is still running. No AfterPrint follows, so the clean-up has to come
        // from the window itself once PrintTo has returned.
        Q_EMIT basMain::Globals().Application->BeforePrint(ToWhere, &name, 5, &cancel);
        return -999901;
    }
};

// Adds a Name property that can be read by name at run time. A plain PrintItem has none, which is
// how the tests reach the fallback names: "ItemList.doc" for a file and "Report" as a mail
// subject.
class NamedItem : public PrintItem
{
    Q_OBJECT
    Q_PROPERTY(QString Name MEMBER m_name)

public:
    explicit NamedItem(const QString& name) : m_name(name) {}
    QString m_name;
};

// A list panel or one of the two preview panels of the reports library.
class PrintPanel : public StandInPanel
{
    Q_OBJECT
    Q_PROPERTY(QObject* ActiveObject MEMBER m_activeObject)
    Q_PROPERTY(bool IsPreview MEMBER m_isPreview)
    Q_PROPERTY(int ReportExportType MEMBER m_reportExportType)

public:
    // Static because the window creates the panels: a test can read the last bag without knowing
    // which panel received it. It is a clone, so it stays readable after Refresh has returned.
    static inline std::unique_ptr<Parameters> lastRefresh;

    void Refresh(Parameters* bag) override
    {
        // A refresh without a bag leaves the earlier record in place, so a test that looks for a
        // new one resets it first.
        if (bag)
            lastRefresh = bag->Clone();
    }
    // Hands out what the panel prints.
    Q_INVOKABLE QObject* PrintTo(const QVariant&)
    {
        // The count shows whether the window asked the panel for its print object or went straight
        // to ActiveObject.
        ++printRequests;
        return m_handOut;
    }

    QObject* m_activeObject = nullptr;
    // Null stands for a panel with nothing to print. The panel does not own this object or the
    // active one; the tests keep both on their stack.
    QObject* m_handOut = nullptr;
    bool m_isPreview = false;
    int m_reportExportType = 0;
    int printRequests = 0;
};

// The print progress window: registers itself with the main window, as the real one does.
class ProgressWindow : public QWidget
{
    Q_OBJECT

public:
    QList<int> steps;
    Q_INVOKABLE void Progress(int value) { steps << value; }
};

// The reports library's dialogs: the e-mail and fax dialogs answer with recipients.
class ReportsDialog : public StandInDialog
{
    Q_OBJECT

public:
    struct Shown
    {
        QString form;
        QString subject;
        QObject* parent;
        // The number of steps announced for the run. The tests send 5 with BeforePrint and expect
        // to find it here.
        QVariant max;
    };
    static inline QList<Shown> shown;
    static inline bool answerCancel = false;
    // Turns null by itself when the window is deleted, which is how the tests see that it has
    // closed.
    static inline QPointer<ProgressWindow> progress;

    Q_INVOKABLE bool Show(const QString& form, QObject* parameters)
    {
        auto* bag = qobject_cast<Parameters*>(parameters);
        // Recorded before any answer is written into the bag, so the subject kept here is the one
        // the main window proposed and not "Tonight" from below.
        shown.append({form, bag->valueOr(QStringLiteral("Subject")).toString(),
                      bag->valueOr(QStringLiteral("Parent")).value<QObject*>(),
                      bag->valueOr(QStringLiteral("Max"))});
        if (form == QLatin1String("PrintProgress")) {
            // One progress window at a time, as the real dialog keeps.
            delete progress.data();
            progress = new ProgressWindow;
            // Closing such a window deletes it through a deferred delete event. The tests
            // therefore send those events themselves before they check that the window is gone.
            progress->setAttribute(Qt::WA_DeleteOnClose);
            progress->show();
            // The main window finds its progress window through this property, and PrintProgress
            // steps reach it that way.
            Platform::Component::setProperty(shown.last().parent, QStringLiteral("Callback"),
                                             QVariant::fromValue<QObject*>(progress.data()));
            // The main window stays disabled until the progress window closes.
            if (auto* parent = qobject_cast<QWidget*>(shown.last().parent)) {
                // This has to come after the previous progress window was deleted, since that
                // deletion enables the parent again.
                parent->setEnabled(false);
                // The parent is also the context object of the connection, so the handler is
                // dropped if the main window is destroyed first.
                QObject::connect(progress.data(), &QObject::destroyed, parent,
                                 [parent] { parent->setEnabled(true); });
            }
            return false;
        }
        bag->Add(QStringLiteral("SendTo"), QStringLiteral("cook@example.org"));
        // The subject came in with the bag, so its item is changed in place, while SendTo and
        // Message are added as new entries.
        bag->Item(QStringLiteral("Subject")).setValue(QStringLiteral("Tonight"));
        bag->Add(QStringLiteral("Message"), QStringLiteral("Enjoy"));
        // True means cancelled. The bag is filled in either case, so a test can prove that the
        // window ignores the answers of a cancelled dialog.
        return answerCancel;
    }
};

} // namespace

class PrintEventsTest : public StartedWindow
{
protected:
    void SetUp() override
    {
        StartedWindow::SetUp();
        for (const char* name :
             {"pnlPrint.ItemList", "pnlReports.ReportPreview", "pnlReports.TemplatePreview"})
            useComponent(QLatin1String(name), []() -> QObject* { return new PrintPanel(); });
        useComponent(QStringLiteral("pnlReports.Dialog"),
                     []() -> QObject* { return new ReportsDialog(); });
        ASSERT_TRUE(start());
        m_app = basMain::Globals().Application.data();
        // These records are static and outlive a test. Clearing them after the start also drops
        // whatever the start itself left in them.
        ReportsDialog::shown.clear();
        ReportsDialog::answerCancel = false;
        PrintPanel::lastRefresh.reset();
    }
    void TearDown() override
    {
        // The progress window has no parent widget that would delete it. It goes before the base
        // class tears down, while the main window its destroyed handler enables still exists.
        delete ReportsDialog::progress.data();
        StartedWindow::TearDown();
    }

    // Shows a panel with the keyboard focus in it, as after the user worked in it.
    PrintPanel* showWithFocus(const QString& name, QObject* handOut)
    {
        // Null means the panel did not open; callers assert on the result before they use it.
        auto* panel = show<PrintPanel>(name);
        if (!panel)
            return nullptr;
        panel->m_handOut = handOut;
        focus(panel);
        return panel;
    }
    // Makes `item` the print object of the last print command.
    void printFrom(const QString& panelName, QObject* item, int target = 1)
    {
        // The print command works on the panel the user is in, so the panel needs the focus before
        // the command is given.
        ASSERT_TRUE(showWithFocus(panelName, item));
        m_window->PrintActivePanel(target);
    }
    QString beforePrintName(int target, bool* cancel)
    {
        QString name;
        *cancel = false;
        // The window's answer is written through the two pointers before the emit returns. The
        // flag starts as false, so a true afterwards comes from the window.
        Q_EMIT m_app->BeforePrint(target, &name, 5, cancel);
        return name;
    }
    QString statusText() const
    {
        return m_window->statusBar()->Items().Item(QStringLiteral("itmStatus"))->Caption();
    }

    TW3Lib::Application* m_app = nullptr;
};

TEST_F(PrintEventsTest, APreviewPrintsWhatItShowsAndKeepsThePrintObject)
{
    NamedItem recipe(QStringLiteral("Apple Pie"));
    printFrom(QStringLiteral("pnlPrint.ItemList"), &recipe);
    EXPECT_EQ(recipe.targets, QList<int>{1});

    NamedItem report(QStringLiteral("Weekly Report"));
    NamedItem handedOut(QStringLiteral("Handed Out"));
    PrintPanel* preview = showWithFocus(QStringLiteral("pnlReports.ReportPreview"), &handedOut);
    ASSERT_TRUE(preview);
    preview->m_isPreview = true;
    preview->m_activeObject = &report;
    m_window->PrintActivePanel(1);
    // A preview prints its ActiveObject directly for target 1 and is not asked through PrintTo,
    // hence no print request.
    EXPECT_EQ(report.targets, QList<int>{1});
    EXPECT_EQ(preview->printRequests, 0);
    bool cancel = false;
    // Printing the report did not replace the print object: the name is still that of the recipe
    // printed from the list before.
    EXPECT_EQ(beforePrintName(64, &cancel), QStringLiteral("Apple Pie"));
    EXPECT_FALSE(cancel);

    // The preview command itself asks the panel for its print object.
    m_window->PrintActivePanel(4);
    EXPECT_EQ(preview->printRequests, 1);
    EXPECT_EQ(handedOut.targets, QList<int>{4});
    EXPECT_EQ(beforePrintName(64, &cancel), QStringLiteral("Handed Out"));

    // A panel with nothing to print: no print object, and the library's events are refused.
    printFrom(QStringLiteral("pnlPrint.ItemList"), nullptr);
    EXPECT_EQ(beforePrintName(64, &cancel), QString());
    EXPECT_TRUE(cancel);
    // A marker value: if it is still there after the event, the refused request wrote nothing.
    QString sendTo = QStringLiteral("unchanged");
    QString subject, message;
    cancel = false;
    Q_EMIT m_app->AskRecipient(8, &sendTo, &subject, &message, &cancel);
    EXPECT_TRUE(cancel);
    EXPECT_EQ(sendTo, QStringLiteral("unchanged"));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // With the focus in the address box the command has no panel to print from.
    ASSERT_TRUE(showWithFocus(QStringLiteral("pnlPrint.ItemList"), &recipe));
    m_window->addressBox()->setFocus();
    recipe.targets.clear();
    m_window->PrintActivePanel(1);
    EXPECT_TRUE(recipe.targets.isEmpty());
}

TEST_F(PrintEventsTest, PrintingToAFileAsksForAPdfOrADocument)
{
    NamedItem recipe(QStringLiteral("Apple Pie"));
    PrintItem unnamed;
    // A documents folder of its own, so that the dialog can open in it.
    TestSupport::TempFolder home;
    const QByteArray previousHome = qgetenv("HOME");
    const QByteArray previousConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.file(QStringLiteral(".config")).toLocal8Bit());
    // A shared_ptr runs its deleter even for a null pointer, so both variables are restored
    // however the test ends, also when an ASSERT returns early. It is declared after the saved
    // values and so runs before they are destroyed.
    const std::shared_ptr<void> restore(nullptr, [&](void*) {
        qputenv("HOME", previousHome);
        qputenv("XDG_CONFIG_HOME", previousConfig);
    });
    // Asked only after HOME has changed, so the answer lies in the temporary home, where the
    // folder must still be created.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    ASSERT_TRUE(QDir().mkpath(documents));
    // The proposed name is the item's name plus an extension. The list gives .doc for export type
    // 0 and .pdf for 1, while the report preview gives .pdf even for 0. Without a name the last
    // part of the panel's name serves, so "pnlPrint.ItemList" becomes "ItemList.doc".
    const struct
    {
        const char* panel;
        int exportType;
        PrintItem* item;
        QString proposed;
        QString filter;
    } cases[] = {
        {"pnlPrint.ItemList", 0, &recipe, QStringLiteral("Apple Pie.doc"), text(4387)},
        {"pnlPrint.ItemList", 1, &recipe, QStringLiteral("Apple Pie.pdf"), text(4388)},
        {"pnlReports.ReportPreview", 0, &recipe, QStringLiteral("Apple Pie.pdf"), text(4388)},
        {"pnlPrint.ItemList", 0, &unnamed, QStringLiteral("ItemList.doc"), text(4387)},
    };
    bool pictureSaved = false;
    for (const auto& item : cases) {
        printFrom(QLatin1String(item.panel), item.item);
        // Set between the print command and the event: printFrom makes the panel active, and
        // BeforePrint then picks the file type from this value.
        qobject_cast<PrintPanel*>(m_window->ActivePanel())->m_reportExportType = item.exportType;
        QString proposed, title;
        QStringList filters;
        QDir folder;
        // Arranged before the event is raised, because the dialog is modal and the emit does not
        // return until it has been answered.
        TestSupport::whenModalShown<QFileDialog>([&](QFileDialog* dialog) {
            proposed = dialog->selectedFiles().value(0);
            title = dialog->windowTitle();
            filters = dialog->nameFilters();
            folder = dialog->directory();
            if (!pictureSaved) {
                const QString picture =
                    QCoreApplication::applicationDirPath() + QStringLiteral("/PrintToFile.png");
                pictureSaved = dialog->grab().save(picture, "PNG");
                std::printf("print-to-file dialog picture: %s\n", qPrintable(picture));
            }
            // QFileDialog declares accept() as protected, but it is public in QDialog. The call is
            // virtual, so the file dialog's own version still runs.
            static_cast<QDialog*>(dialog)->accept();
        });
        ReportsDialog::shown.clear();
        bool cancel = true;
        const QString chosen = beforePrintName(2, &cancel);
        EXPECT_EQ(QFileInfo(proposed).fileName(), item.proposed) << item.panel;
        EXPECT_EQ(folder.absolutePath().toStdString(),
                  QDir(documents).absolutePath().toStdString());
        EXPECT_EQ(title, text(8142));
        ASSERT_EQ(filters.size(), 1);
        EXPECT_TRUE(filters.first().startsWith(item.filter)) << filters.first().toStdString();
        EXPECT_EQ(chosen, proposed);
        EXPECT_FALSE(cancel);
        // The progress window opens for the run, and the status says the window prints.
        ASSERT_EQ(ReportsDialog::shown.size(), 1);
        EXPECT_EQ(ReportsDialog::shown.first().form, QStringLiteral("PrintProgress"));
        EXPECT_EQ(ReportsDialog::shown.first().parent, m_window.data());
        EXPECT_EQ(ReportsDialog::shown.first().max, QVariant(5));
        EXPECT_EQ(statusText(), text(7525));
        Q_EMIT m_app->AfterPrint(2, chosen, 0, 0);
    }
    EXPECT_TRUE(pictureSaved);

    // A cancelled file dialog cancels the run before any progress window.
    TestSupport::whenModalShown<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
    ReportsDialog::shown.clear();
    bool cancel = false;
    EXPECT_EQ(beforePrintName(2, &cancel), QString());
    EXPECT_TRUE(cancel);
    EXPECT_TRUE(ReportsDialog::shown.isEmpty());
}

TEST_F(PrintEventsTest, RecipientsComeFromTheMailOrFaxDialog)
{
    NamedItem recipe(QStringLiteral("Apple Pie"));
    PrintItem unnamed;
    // Targets 8 and 16 open the mail dialog and 32 the fax dialog. The subject proposed is the
    // item's name, or "Report" for an item without one.
    const struct
    {
        PrintItem* item;
        int target;
        bool cancelled;
        QString form;
        QString subject;
    } cases[] = {
        {&recipe, 8, false, QStringLiteral("Email"), QStringLiteral("Apple Pie")},
        {&unnamed, 16, false, QStringLiteral("Email"), QStringLiteral("Report")},
        {&recipe, 32, false, QStringLiteral("Fax"), QStringLiteral("Apple Pie")},
        {&recipe, 8, true, QStringLiteral("Email"), QStringLiteral("Apple Pie")},
    };
    for (const auto& item : cases) {
        printFrom(QStringLiteral("pnlPrint.ItemList"), item.item);
        ReportsDialog::shown.clear();
        ReportsDialog::answerCancel = item.cancelled;
        // All three start as "before", so the cancelled case can show that they were left alone.
        QString sendTo = QStringLiteral("before"), subject = sendTo, message = sendTo;
        bool cancel = false;
        Q_EMIT m_app->AskRecipient(item.target, &sendTo, &subject, &message, &cancel);
        ASSERT_EQ(ReportsDialog::shown.size(), 1);
        EXPECT_EQ(ReportsDialog::shown.first().form, item.form);
        EXPECT_EQ(ReportsDialog::shown.first().subject, item.subject);
        EXPECT_EQ(cancel, item.cancelled);
        const QStringList expected =
            item.cancelled ? QStringList{QStringLiteral("before"), QStringLiteral("before"),
                                         QStringLiteral("before")}
                           : QStringList{QStringLiteral("cook@example.org"),
                                         QStringLiteral("Tonight"), QStringLiteral("Enjoy")};
        EXPECT_EQ((QStringList{sendTo, subject, message}), expected) << item.target;
        // The run ends with the pointer back, whatever set the hourglass on the way.
        Q_EMIT m_app->AfterPrint(item.target, QString(), 0, 0);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

TEST_F(PrintEventsTest, AFinishedPreviewOpensTheMatchingPreviewPanel)
{
    NamedItem recipe(QStringLiteral("Apple Pie"));
    // The last extension decides, whatever its case: "_kvtmp2.RdF" opens the report preview, while
    // "_kvtmp4.rdf.doc" counts as a document and opens the template preview.
    const struct
    {
        QString document;
        QString panel;
    } cases[] = {
        {QStringLiteral("/tmp/_kvtmp1.rdf"), QStringLiteral("pnlReports_ReportPreview")},
        {QStringLiteral("/tmp/_kvtmp2.RdF"), QStringLiteral("pnlReports_ReportPreview")},
        {QStringLiteral("/tmp/_kvtmp3.doc"), QStringLiteral("pnlReports_TemplatePreview")},
        {QStringLiteral("/tmp/_kvtmp4.rdf.doc"), QStringLiteral("pnlReports_TemplatePreview")},
    };
    for (const auto& item : cases) {
        printFrom(QStringLiteral("pnlPrint.ItemList"), &recipe, 4);
        // Reset after printFrom, so that a bag found below can only come from AfterPrint.
        PrintPanel::lastRefresh.reset();
        Q_EMIT m_app->AfterPrint(4, item.document, 7, 0);
        ASSERT_TRUE(m_window->ActivePanel());
        EXPECT_EQ(m_window->ActivePanel()->objectName(), item.panel);
        ASSERT_TRUE(PrintPanel::lastRefresh);
        const Parameters& bag = *PrintPanel::lastRefresh;
        EXPECT_EQ(bag.valueOr(QStringLiteral("Document")).toString(), item.document);
        EXPECT_EQ(bag.valueOr(QStringLiteral("Destination")).toInt(), 4);
        EXPECT_EQ(bag.valueOr(QStringLiteral("Object")).value<QObject*>(), &recipe);
        EXPECT_EQ(bag.valueOr(QStringLiteral("Previous")).toString(),
                  QStringLiteral("pnlPrint_ItemList"));
        EXPECT_EQ(bag.valueOr(QStringLiteral("ReportID")).toInt(), 7);
    }
    EXPECT_TRUE(m_messages.messages().isEmpty());
}

TEST_F(PrintEventsTest, TheEndOfARunClosesTheProgressWindowAndReportsFailures)
{
    NamedItem recipe(QStringLiteral("Apple Pie"));
    printFrom(QStringLiteral("pnlPrint.ItemList"), &recipe);

    // Progress reaches only a progress window that registered itself.
    bool cancel = false;
    // Sent before a progress window exists. Step 3 must get lost without harm, which is why only
    // step 4 is expected below.
    Q_EMIT m_app->PrintProgress(3, &cancel);
    beforePrintName(1, &cancel);
    ASSERT_TRUE(ReportsDialog::progress);
    ASSERT_EQ(m_window->Callback(), ReportsDialog::progress.data());
    Q_EMIT m_app->PrintProgress(4, &cancel);
    EXPECT_EQ(ReportsDialog::progress->steps, QList<int>{4});
    EXPECT_FALSE(cancel);
    Q_EMIT m_app->AfterPrint(1, QString(), 0, 0);
    EXPECT_EQ(m_window->Callback(), nullptr);
    // The callback is cleared at once, but the window itself goes only when its deferred delete is
    // carried out.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(ReportsDialog::progress) << "the progress window is closed";
    EXPECT_TRUE(m_messages.messages().isEmpty()) << "a run that went well says nothing";

    const QString n = QStringLiteral("\n");
    const QString indent = QStringLiteral("  ");
    const QString help = text(15040, basMain::ProgramTitle());
    const QString checks =
        indent + text(15037) + n + indent + text(15038) + n + indent + text(15039);
    const QString general = text(16013) + n + indent + text(16014) + n + checks + n + n + help;
    using Icon = Platform::MessageRequest::Icon;
    // The status picks the text and the icon. Without a print object even status 0, otherwise a
    // success, gives the general message.
    const struct
    {
        bool hasPrintObject;
        int status;
        QString text;
        Icon icon;
    } cases[] = {
        {true, -9999905, text(16010) + n + n + help, Icon::Warning},
        {true, -999902, text(15036), Icon::Warning},
        {true, -999900, text(15035) + n + n + checks + n + n + help, Icon::Information},
        {true, -999901, general, Icon::Information},
        {false, 0, general, Icon::Information},
    };
    // Makes sure the program's title really was put into the help text, since the expected
    // messages are built from the same text.
    EXPECT_TRUE(help.contains(basMain::ProgramTitle()));
    for (const auto& item : cases) {
        printFrom(QStringLiteral("pnlPrint.ItemList"), item.hasPrintObject ? &recipe : nullptr);
        // Cleared after the print command, so the single message expected below belongs to
        // AfterPrint.
        m_messages.clear();
        Q_EMIT m_app->AfterPrint(1, QString(), 0, item.status);
        ASSERT_EQ(m_messages.messages().size(), 1) << item.status;
        EXPECT_EQ(m_messages.messages().first().text, item.text) << item.status;
        EXPECT_EQ(m_messages.messages().first().icon, item.icon) << item.status;
        EXPECT_EQ(statusText(), QString());
    }
}

// However a print run ends, the progress window goes and the main window takes input again.
TEST_F(PrintEventsTest, APrintWithoutAfterPrintLeavesTheMainWindowEnabled)
{
    BrokenPrintItem broken;
    ASSERT_TRUE(showWithFocus(QStringLiteral("pnlPrint.ItemList"), &broken));
    m_window->PrintActivePanel(1);
    ASSERT_EQ(ReportsDialog::shown.size(), 1);
    EXPECT_EQ(ReportsDialog::shown.first().form, QStringLiteral("PrintProgress"));
    EXPECT_EQ(m_window->Callback(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(ReportsDialog::progress);
    // The main window is enabled by the destroyed handler of the progress window, so this holds
    // only once the deferred delete above has run.
    EXPECT_TRUE(m_window->isEnabled());
}

#include "PrintEventsTest.moc"
