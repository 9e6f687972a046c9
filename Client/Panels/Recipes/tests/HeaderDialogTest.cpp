/*
 * Opens the header and text line dialog with a bag of named values, acts on the live window in a
 * callback, and then reads what the dialog left in the bag. The tests go through show, which
 * returns false when the dialog was confirmed and true when it was cancelled. On confirming, the
 * inputs in the bag give way to the answers; on cancelling, the bag stays as the caller filled it.
 * The callbacks end by confirming or closing the window, and results needed afterwards are carried
 * out of them in captured locals.
 */
#include "FlatButton.h"
#include "LineDialogFixture.h"
#include "MessageSink.h"
#include "OwnerDrawComboList.h"
#include "RecipeDetails.h"
#include "RecipeLineCalendarPage.h"
#include "TabControl.h"
#include "TabControlTabs.h"
#include "TestSupport.h"
#include "TypeAheadCombo.h"
#include "frmHeader.h"

#include <Database.h>
#include <Namespace.h>
#include <Options.h>
#include <Results.h>
#include <Variant.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

using HeaderDialog = LineDialogTest;
const QString kHeaderForm = QStringLiteral("HeaderText");

// The value comes back as a QVariant so that the caller picks the conversion: the days are
// compared as doubles, the ids and colours as integers. The name is read as Latin-1, which suits
// the plain ASCII entry names.
QVariant answerOf(Parameters& bag, const char* name)
{
    return bag.Item(QString::fromLatin1(name)).Value();
}

} // namespace

// The bag goes in with two entries and comes back with one, because Header only chooses the kind
// of line and is not part of the answer.
TEST_F(HeaderDialog, aHeaderHasOnlyItsTextAndAnswersOnlyText)
{
    Parameters bag;
    bag.Add(QStringLiteral("Header"), true);
    bag.Add(QStringLiteral("Text"), QStringLiteral("For the sauce"));
    // These start at values the checks below would reject, so the test also fails if the callback
    // never runs.
    int tabs = 0, height = 0;
    bool preparationShown = true;
    EXPECT_FALSE(show<frmHeader>(kHeaderForm, bag, 1, [&](frmHeader* window) {
        tabs = window->tabs()->Tabs()->Count();
        height = window->height();
        preparationShown = window->preparationBox()->isVisible();
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Header"));
        EXPECT_EQ(window->heading()->text(), QStringLiteral("Change the header of these lines."));
        savePicture(*window, QStringLiteral("frmHeader-header.png"));
        QTest::keyClick(window->textBox(), Qt::Key_End); // the text starts selected
        // The two spaces show that the answer is trimmed: the box ends as the text plus two
        // blanks, and the bag must still hold "For the sauce".
        QTest::keyClicks(window->textBox(), QStringLiteral("  "));
        window->okButton()->Click();
    }));
    EXPECT_EQ(tabs, 1);
    // This is an integer division: 3565 / 15 gives 237 and the remainder of 10 is dropped.
    EXPECT_EQ(height, 3565 / 15) << "the design height of a header";
    EXPECT_FALSE(preparationShown);
    // An assertion rather than an expectation, so Text is not looked up in a bag of the wrong
    // size.
    ASSERT_EQ(bag.Count(), 1);
    EXPECT_EQ(answerOf(bag, "Text").toString(), QStringLiteral("For the sauce"));
}

// With Header false the line has a preparation and timing as well. Twelve entries go in and eleven
// come back, Header being the one dropped.
TEST_F(HeaderDialog, aTextLineShowsItsTimingAndAnswersItInOrder)
{
    const qint32 chopped = newPreparation(QStringLiteral("chopped"));
    Parameters bag;
    bag.Add(QStringLiteral("Header"), false);
    bag.Add(QStringLiteral("Text"), QStringLiteral("Marinate the meat"));
    bag.Add(QStringLiteral("PreparationID"), chopped);
    bag.Add(QStringLiteral("Days"), QVariant::fromValue<qint32>(2));
    bag.Add(QStringLiteral("Time"), QVariant::fromValue<qint32>(0));
    bag.Add(QStringLiteral("Ready"), QVariant::fromValue<qint32>(45));
    bag.Add(QStringLiteral("StartType"), 2);
    bag.Add(QStringLiteral("StartTime"), QStringLiteral("09:30"));
    bag.Add(QStringLiteral("HasReminder"), true);
    bag.Add(QStringLiteral("Reminder"), 45); // not listed: the 10-minute entry
    bag.Add(QStringLiteral("Color"), 14067076);
    bag.Add(QStringLiteral("ShowInCookingPlanner"), true);
    EXPECT_FALSE(show<frmHeader>(kHeaderForm, bag, 1, [&](frmHeader* window) {
        RecipeLineCalendarPage* timing = window->calendarPage();
        EXPECT_EQ(window->preparationBox()->count(), 1) << "only the line's preparation";
        EXPECT_EQ(window->preparationBox()->currentText(), QStringLiteral("chopped"));
        EXPECT_EQ(timing->daysBox()->text(), QStringLiteral("2"));
        EXPECT_TRUE(timing->timeBox()->text().isEmpty()) << "0 shows an empty box";
        // isVisibleTo asks about the box relative to its page. A plain isVisible would also depend
        // on whether the Calendar tab is selected, which happens only further down.
        EXPECT_FALSE(timing->startBox()->isVisibleTo(timing));
        EXPECT_EQ(timing->timeList()->currentText(), QStringLiteral("09:30"));
        EXPECT_TRUE(timing->reminderList()->isEnabled());
        EXPECT_EQ(timing->reminderList()->currentData().toInt(), 10);
        EXPECT_EQ(timing->colourList()->currentText(), QStringLiteral("Light Blue"));
        savePicture(*window, QStringLiteral("frmHeader-text.png"));
        // The help id follows the selected tab, so the tab has to change before the id is read.
        window->tabs()->setSelectedTab(QStringLiteral("Calendar"));
        EXPECT_EQ(window->helpContextId(), frmHeader::kCalendarHelp);
        savePicture(*window, QStringLiteral("frmHeader-calendar.png"));
        window->okButton()->Click();
    }));
    // Lists compare element by element, so this checks the order of the answer and not just which
    // names it has.
    EXPECT_EQ(names(bag), QStringList({"Text", "PreparationID", "Days", "Time", "Ready",
                                       "StartType", "StartTime", "HasReminder", "Reminder", "Color",
                                       "ShowInCookingPlanner"}));
    EXPECT_EQ(answerOf(bag, "PreparationID").toInt(), chopped);
    EXPECT_EQ(answerOf(bag, "Days").toDouble(), 2.0);
    EXPECT_EQ(answerOf(bag, "Time").toDouble(), 0.0);
    EXPECT_EQ(answerOf(bag, "StartType").toInt(), 2);
    EXPECT_EQ(answerOf(bag, "StartTime").toString(), QStringLiteral("09:30"));
    // The bag came with 45, the list fell back to its 10-minute entry, and the answer is what the
    // list shows, not what was given.
    EXPECT_EQ(answerOf(bag, "Reminder").toInt(), 10);
    EXPECT_EQ(answerOf(bag, "Color").toInt(), 14067076);
    EXPECT_TRUE(answerOf(bag, "ShowInCookingPlanner").toBool());
}

// Neither bag has a Header entry, yet both are answered with timing and a preparation, so a
// missing Header means a text line.
TEST_F(HeaderDialog, listDefaultsForValuesThatAreMissingOrUnlisted)
{
    // An invalid startTime or colour means the entry is left out of the bag. The last two fields
    // are the StartTime and Color expected back.
    const struct
    {
        QVariant startTime, colour;
        QString clock;
        qint32 answeredColour;
    } cases[] = {
        {QStringLiteral("09:45"), 123, QString(), 8447227}, // off the half-hour list
        {QVariant(), QVariant(), QStringLiteral("09:30"), 8447227},
    };
    for (const auto& c : cases) {
        Parameters bag;
        bag.Add(QStringLiteral("Text"), QStringLiteral("Set the table"));
        bag.Add(QStringLiteral("StartType"), 2);
        if (c.startTime.isValid())
            bag.Add(QStringLiteral("StartTime"), c.startTime);
        if (c.colour.isValid())
            bag.Add(QStringLiteral("Color"), c.colour);
        // The answer is taken while the window is open, and -1 is no choice of the list, so an
        // unrun callback cannot pass as 15.
        int reminder = -1;
        EXPECT_FALSE(show<frmHeader>(kHeaderForm, bag, 0, [&](frmHeader* window) {
            reminder = window->calendarPage()->reminderList()->currentData().toInt();
            window->okButton()->Click();
        }));
        EXPECT_EQ(reminder, 15) << "no reminder given: the load default";
        // A listed time is needed for an answer: "09:45" selects nothing and comes back empty,
        // while a missing time falls back to "09:30". A null and an empty QString compare equal,
        // so QString() serves as the expected text.
        EXPECT_EQ(answerOf(bag, "StartTime").toString(), c.clock);
        EXPECT_EQ(answerOf(bag, "Color").toInt(), c.answeredColour);
        EXPECT_EQ(answerOf(bag, "PreparationID").toInt(), 0);
    }
}

// The days, times and ready-in values are stored in bytes: a value above 255 is refused when
// the box is left, and also when Enter or OK come before the box was left.
TEST_F(HeaderDialog, timesAbove255AreRefusedHoweverTheDialogIsConfirmed)
{
    // Three ways to finish with the box: leaving it by Tab, Enter inside it, and OK. The last
    // calls Click directly, so no mouse press moves the focus out of the box beforehand.
    const std::function<void(frmHeader*, QLineEdit*)> confirms[] = {
        [](frmHeader*, QLineEdit* box) { QTest::keyClick(box, Qt::Key_Tab); },
        [](frmHeader*, QLineEdit* box) { QTest::keyClick(box, Qt::Key_Return); },
        [](frmHeader* window, QLineEdit*) { window->okButton()->Click(); },
    };
    for (const auto& confirm : confirms) {
        Parameters bag;
        bag.Add(QStringLiteral("Text"), QStringLiteral("Soak the beans"));
        EXPECT_FALSE(show<frmHeader>(kHeaderForm, bag, 0, [&](frmHeader* window) {
            window->tabs()->setSelectedTab(QStringLiteral("Calendar"));
            QLineEdit* days = window->calendarPage()->daysBox();
            // The box needs the focus first, otherwise Tab would not count as leaving it.
            days->setFocus();
            // 256 is the first whole number over the limit, and 255 below is the last one allowed,
            // so both sides of the boundary are covered.
            QTest::keyClicks(days, QStringLiteral("256"));
            confirm(window, days);
            EXPECT_TRUE(window->isVisible());
            // The focus may return only when the event loop runs, so this waits for up to a second
            // before typing again.
            EXPECT_TRUE(QTest::qWaitFor([days] { return days->hasFocus(); }, 1000));
            // Selecting the text makes 255 replace the refused 256 instead of being added to it.
            days->selectAll();
            QTest::keyClicks(days, QStringLiteral("255"));
            QTest::keyClick(days, Qt::Key_Return);
        }));
        EXPECT_EQ(answerOf(bag, "Days").toDouble(), 255.0);
    }
}

TEST_F(HeaderDialog, typingAPreparationListsThoseBeginningSoAndCompletesEachChange)
{
    newPreparation(QStringLiteral("sliced"));
    newPreparation(QStringLiteral("shredded"));
    newPreparation(QStringLiteral("diced"));
    // Turning this option on makes the list drop while typing. It is off here, so the keys are
    // checked on the box alone.
    application().Options()->setDropDown(false);
    Parameters bag;
    bag.Add(QStringLiteral("Text"), QStringLiteral("Cabbage"));
    EXPECT_FALSE(show<frmHeader>(kHeaderForm, bag, 0, [&](frmHeader* window) {
        TypeAheadCombo* box = window->preparationBox();
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("s"));
        QStringList listed;
        for (int position = 0; position < box->count(); ++position)
            listed << box->itemText(position);
        // "diced" is filtered out, and the two others come in alphabetical order although "sliced"
        // was created first.
        EXPECT_EQ(listed, QStringList({"shredded", "sliced"}));
        EXPECT_EQ(box->currentText(), QStringLiteral("shredded")) << "the first of them";
        // The completed tail is selected, so the "l" replaces "hredded", the box reads "sl", and
        // that completes to "sliced".
        QTest::keyClicks(box, QStringLiteral("l"));
        EXPECT_EQ(box->currentText(), QStringLiteral("sliced"));
        // The first Backspace removes the selected tail "iced" and leaves "sl"; the second leaves
        // "s". The "h" then makes "sh", which leads back to the first entry.
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, QStringLiteral("h"));
        EXPECT_EQ(box->currentText(), QStringLiteral("shredded")) << "the first entry last";
        QTest::keyClick(box, Qt::Key_Backspace);
        EXPECT_EQ(box->currentText(), QStringLiteral("sh")) << "Backspace is not completed";
        // With "sh" in the box no entry is chosen, although one begins with it. Only the next
        // typed character completes the name again.
        EXPECT_EQ(box->shownIndex(), -1);
        QTest::keyClicks(box, QStringLiteral("r"));
        EXPECT_EQ(box->currentText(), QStringLiteral("shredded"));
        window->okButton()->Click();
    }));
    EXPECT_EQ(Vb::CStr(application().Preparations()->Filter()), QStringLiteral("0"))
        << "the shared list is never filtered";
    EXPECT_GT(answerOf(bag, "PreparationID").toInt(), 0);
}

TEST_F(HeaderDialog, anUnlistedPreparationIsAddedThroughTheOpeningPanel)
{
    LineDialogTestParent panel;
    QString firstName;
    // This plays the panel's add form. Returning false means the form was confirmed. The name is
    // not set here, so the "torn" found in the database must have been put on the preparation by
    // the dialog.
    panel.answer = [&firstName](const QString&, Parameters& request) {
        firstName = request.Item(1).Name();
        return false;
    };
    Parameters bag;
    bag.Add(QStringLiteral("Parent"), QVariant::fromValue<QObject*>(&panel));
    bag.Add(QStringLiteral("Text"), QStringLiteral("Herbs"));
    EXPECT_FALSE(show<frmHeader>(kHeaderForm, bag, 0, [&](frmHeader* window) {
        window->preparationBox()->setFocus();
        QTest::keyClicks(window->preparationBox(), QStringLiteral("torn"));
        QTest::keyClick(window->preparationBox(),
                        Qt::Key_Return); // checks the typed name before confirming
    }));
    EXPECT_EQ(panel.requests, QStringList{QStringLiteral("FormAddPreparation")});
    EXPECT_EQ(firstName, QStringLiteral("Preparation"));
    const qint32 added = answerOf(bag, "PreparationID").toInt();
    EXPECT_GT(added, 0);
    // Reading the row by the answered id proves that the preparation was stored, not merely shown
    // in the box.
    EXPECT_EQ(scalar(application().Session()->Database(),
                     QStringLiteral("SELECT name FROM preparation WHERE id = %1").arg(added))
                  .toString(),
              QStringLiteral("torn"));
}

// Two rounds share one panel: first its form is cancelled, then it is confirmed with a preparation
// that cannot be saved. The lambda captures cancelAdding by reference, so the loop can switch its
// answer.
TEST_F(HeaderDialog, aCancelledOrFailedPreparationAddsNothing)
{
    TestSupport::MessageRecorder messages;
    LineDialogTestParent panel;
    bool cancelAdding = true;
    panel.answer = [&cancelAdding](const QString&, Parameters& request) {
        auto* preparation = request.Item(QStringLiteral("Preparation")).Value().value<QObject*>();
        preparation->setProperty("Name", QString()); // a preparation without a name is not saved
        return cancelAdding;
    };
    for (const bool cancelling : {true, false}) {
        cancelAdding = cancelling;
        Parameters bag;
        bag.Add(QStringLiteral("Parent"), QVariant::fromValue<QObject*>(&panel));
        bag.Add(QStringLiteral("Text"), QStringLiteral("Herbs"));
        bool focusKept = false;
        EXPECT_TRUE(show<frmHeader>(kHeaderForm, bag, 0, [&](frmHeader* window) {
            window->preparationBox()->setFocus();
            QTest::keyClicks(window->preparationBox(), QStringLiteral("torn"));
            window->textBox()->setFocus();
            // A cancelled form must bring the focus back, so up to 1000 ms are allowed. After the
            // failed save it is expected to stay away, and the wait runs to its end, so it is kept
            // to 100 ms.
            focusKept = QTest::qWaitFor([window] { return window->preparationBox()->hasFocus(); },
                                        cancelling ? 1000 : 100);
            window->cancelButton()->Click();
        }));
        EXPECT_EQ(focusKept, cancelling);
        EXPECT_EQ(bag.Count(), 2) << "the caller's bag is untouched";
    }
    // The recorder spans both rounds, so one message in total means that cancelling said nothing
    // and only the failed save was reported.
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages().first().text,
              QStringLiteral("The new preparation could not be saved."));
}

TEST_F(HeaderDialog, cancelAndTheCloseBoxLeaveTheBag)
{
    // Escape and closing the window must both count as cancelling. The typed text is dropped, and
    // the bag keeps its single Text entry with "Garnish".
    for (const bool closeBox : {false, true}) {
        Parameters bag;
        bag.Add(QStringLiteral("Text"), QStringLiteral("Garnish"));
        EXPECT_TRUE(show<frmHeader>(kHeaderForm, bag, 1, [&](frmHeader* window) {
            QTest::keyClicks(window->textBox(), QStringLiteral("changed"));
            if (closeBox)
                window->close();
            else
                QTest::keyClick(window->textBox(), Qt::Key_Escape);
        }));
        ASSERT_EQ(bag.Count(), 1);
        EXPECT_EQ(answerOf(bag, "Text").toString(), QStringLiteral("Garnish"));
    }
}
