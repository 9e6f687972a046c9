/*
 * Checks how a dialog component opens its windows by form name and what it answers. Show finds the
 * form's factory, creates the window and runs it; the window notes what it was given in the shared
 * seen, then closes itself with or without a new "Name" in the bag. The answer is true for
 * cancelled, and also for an unknown form or a window that fails. The last test takes the same
 * path through OpenDialog, which first finds the component by its registered name.
 */
#include "PanelDialog.h"
#include "Component.h"
#include "DialogLauncher.h"
#include "DialogWindow.h"
#include "Helper.h"
#include "LibraryContext.h"
#include "Parameters.h"

#include <QTimer>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace Panels;

namespace {

LibraryContext& dialogLibrary()
{
    static LibraryContext context(QStringLiteral("pnlTest"), QStringLiteral("Test"),
                                  QStringLiteral("3.00.0001"));
    return context;
}

// What the last window was given.
struct Seen
{
    int recordMode = -99;
    Parameters* bag = nullptr;
    int shown = 0;
};
// The window lives inside Show, so a test cannot ask it afterwards. Reset this before a Show whose
// count matters, as shown adds up.
Seen seen;

// A window that closes itself as soon as it runs: with OK it answers "Name" in the bag.
class RenameWindow : public DialogWindow
{
public:
    RenameWindow(LibraryContext& library, bool ok, bool fail = false)
        : DialogWindow(library), m_ok(ok), m_fail(fail)
    {
    }

protected:
    void readInputs() override
    {
        // Noted before the failure below, so a failing window still counts as shown.
        ++seen.shown;
        seen.recordMode = RecordMode();
        seen.bag = parameters();
        // Leaves before the timer is set, so m_ok is never used: the DateRange form is built with
        // ok true and must still come back as cancelled.
        if (m_fail)
            throw std::runtime_error("no record to show");
        // Waits for the event loop, so the window is closed while it runs; with this as context
        // the timer is dropped if the window goes first.
        QTimer::singleShot(0, this, [this]() {
            if (m_ok && parameters()) {
                parameters()->Clear();
                parameters()->Add(QStringLiteral("Name"), QStringLiteral("Beef stew"));
            }
            m_ok ? accept() : reject();
        });
    }

private:
    bool m_ok;
    bool m_fail;
};

class TestDialog : public PanelDialog
{
public:
    TestDialog()
        : PanelDialog(dialogLibrary(),
                      {{QStringLiteral("RenameItem"),
                        [](LibraryContext& lib) { return new RenameWindow(lib, true); }},
                       {QStringLiteral("SaveAsItem"),
                        [](LibraryContext& lib) { return new RenameWindow(lib, false); }},
                       {QStringLiteral("DateRange"),
                        [](LibraryContext& lib) { return new RenameWindow(lib, true, true); }}})
    {
    }
};

PANTRIO_COMPONENT("pnlTest.Dialog", TestDialog);

} // namespace

TEST(PanelDialog, ShowAnswersCancelledForEveryOutcomeButOk)
{
    TestDialog dialog;
    EXPECT_EQ(dialog.VERSION(), QStringLiteral("3.0.1"));
    const struct
    {
        const char* form;
        bool cancelled;
        bool shown;
    } cases[] = {
        {"RenameItem", false, true}, {"SaveAsItem", true, true}, {"DateRange", true, true},
        {"renameitem", true, false}, {"", true, false},
    };
    for (const auto& entry : cases) {
        Parameters bag;
        bag.Add(QStringLiteral("Name"), QStringLiteral("Stew"));
        seen = Seen();
        const bool cancelled = dialog.Show(QString::fromLatin1(entry.form), &bag);
        EXPECT_EQ(cancelled, entry.cancelled) << entry.form;
        EXPECT_EQ(seen.shown == 1, entry.shown) << entry.form;
        EXPECT_EQ(dialog.parameters(), &bag) << entry.form;
        // Only an OK replaces the name; a cancelled, failed or unknown form leaves the caller's
        // "Stew".
        EXPECT_EQ(bag.Item(QStringLiteral("Name")).Value().toString(),
                  QLatin1String(entry.cancelled ? "Stew" : "Beef stew"))
            << entry.form;
        EXPECT_EQ(dialogLibrary().dialogCancelled, entry.cancelled) << entry.form;
    }
}

TEST(PanelDialog, HandsItsRecordModeAndBagToTheWindowAndRenewsTheHelper)
{
    TestDialog dialog;
    seen = Seen();
    EXPECT_FALSE(dialog.Show(QStringLiteral("RenameItem")));
    EXPECT_EQ(seen.recordMode, RecordAdd);
    EXPECT_EQ(seen.bag, nullptr);
    Resource::Helper* firstHelper = dialogLibrary().helper();
    ASSERT_NE(firstHelper, nullptr);

    Platform::Component::setProperty(&dialog, QStringLiteral("RecordMode"), RecordReturnIDs);
    Parameters bag;
    dialog.Show(QStringLiteral("RenameItem"), &bag);
    EXPECT_EQ(seen.recordMode, RecordReturnIDs);
    EXPECT_EQ(seen.bag, &bag);
    EXPECT_EQ(dialog.parameters(), &bag);
    // Compares addresses alone; the second show gave the library another helper.
    EXPECT_NE(dialogLibrary().helper(), firstHelper);
}

TEST(DialogLauncher, OpensByFullNameAndAnswersNotInstalledForWhatCannotBeCreated)
{
    DialogBinding binding;
    binding.languageFile = QStringLiteral("lang.rcc");
    Parameters bag;
    // The first two parts name the registered component, the last the form.
    EXPECT_EQ(OpenDialog(QStringLiteral("pnlTest.Dialog.RenameItem"), &bag, binding),
              DialogOutcome::Completed);
    EXPECT_EQ(bag.Item(QStringLiteral("Name")).Value().toString(), QStringLiteral("Beef stew"));
    EXPECT_EQ(dialogLibrary().languageFile, QStringLiteral("lang.rcc"));

    // An empty record mode counts as none given: the window sees RecordAdd.
    const QVariant empty;
    seen = Seen();
    EXPECT_EQ(OpenDialog(QStringLiteral("pnlTest.Dialog.SaveAsItem"), &bag, binding, &empty),
              DialogOutcome::Cancelled);
    EXPECT_EQ(seen.recordMode, RecordAdd);

    // Five ways to miss: no such library, no form part, no such component, an empty name and one
    // part too many.
    for (const char* name : {"pnlAbsent.Dialog.Anything", "pnlTest.Dialog", "pnlTest.Window.X", "",
                             "pnlTest.Dialog.RenameItem.Extra"})
        EXPECT_EQ(OpenDialog(QString::fromLatin1(name), &bag, binding), DialogOutcome::NotInstalled)
            << name;
}
