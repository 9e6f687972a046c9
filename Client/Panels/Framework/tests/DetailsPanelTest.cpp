/*
 * Drives a details panel from a small in-memory record and checks when its edits are stored,
 * dropped or asked about. Refresh copies the record into the controls, the tests type, click or
 * press Escape, and saveRecord checks the fields before it writes them back. Leaving puts a
 * question that the message recorder answers, so a test sets the answer before it leaves. The
 * fixture's panel has a hand-written save; the last two tests use a subclass that hands the same
 * fields to the base class's saveEdits as separate steps.
 */
#include "DetailsPanel.h"
#include "DetailsFields.h"
#include "LibraryContext.h"
#include "PanelTestHost.h"
#include "TestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

Panels::LibraryContext& detailsLibrary()
{
    static Panels::LibraryContext context(QStringLiteral("pnlTest"), QStringLiteral("Test"));
    return context;
}

// The record the test panel edits.
struct Note
{
    QString title;
    bool pinned = false;
    qint32 kindId = 0;
    int saves = 0;

    QString Title() const { return title; }
    void setTitle(const QString& text) { title = text; }
};

constexpr qint32 kNoTitle = 901;

// A details panel of three declared fields: a title that must not be blank, a flag and a kind
// chosen from a list; two sections.
class NotePanel : public Panels::DetailsPanel
{
public:
    explicit NotePanel(QWidget* parent)
        : DetailsPanel(detailsLibrary(), parent), title(new QLineEdit(this)),
          pinned(new QCheckBox(this)), kind(new QComboBox(this)), first(new QWidget(this)),
          second(new QWidget(this))
    {
        setObjectName(QStringLiteral("pnlTest_NoteDetails"));
        title->setObjectName(QStringLiteral("txtTitle"));
        // The item data holds the kind's id and the field matches on that, not on the row: kindId
        // 7 shows row 1, and choosing row 0 writes back 3.
        kind->addItem(QStringLiteral("Memo"), 3);
        kind->addItem(QStringLiteral("Task"), 7);
        // Reads the control, not the record, as it runs before anything is written. Three spaces
        // trim to nothing and give 901; 0 accepts the title.
        fields.text(title, &Note::Title, &Note::setTitle).check = [this] {
            return title->text().trimmed().isEmpty() ? kNoTitle : 0;
        };
        fields.flag(
            pinned, [](Note& note) { return note.pinned; },
            [](Note& note, bool on) { note.pinned = on; });
        fields.choice(
            kind, [](Note& note) { return note.kindId; },
            [](Note& note, qint32 id) { note.kindId = id; });
        addSection(QStringLiteral("General"), first, 0, title);
        addSection(QStringLiteral("More"), second, 0, nullptr);
        setCompanionPanels({QStringLiteral("pnlTest_Links")});
    }

    void Refresh(Parameters* = nullptr) override
    {
        // Ends a release of the controls before they are filled again. The marks are reset last,
        // so the panel starts out unchanged from the values just shown.
        keepControls();
        fields.fill(note);
        resetChanged();
    }

    using DetailsPanel::showSection;

    Note note;
    Panels::DetailsFields<Note> fields;
    QLineEdit* title;
    QCheckBox* pinned;
    QComboBox* kind;
    QWidget* first;
    QWidget* second;

protected:
    // Returns 0 when the record is stored or there was nothing to store, otherwise the code of the
    // refusal. An unchanged panel returns before Done is reached.
    qint32 saveRecord(bool stay) override
    {
        if (!hasChanged())
            return 0;
        // The checks run before the first write, so a refusal leaves the whole record untouched
        // and the marks in place for another try.
        if (const qint32 refusal = fields.check()) {
            services().tell(refusal);
            return refusal;
        }
        fields.write(note);
        ++note.saves;
        // Comes before Done, since a directly connected slot runs inside the emit and would
        // otherwise still find unsaved changes.
        resetChanged();
        if (!stay)
            emit Done();
        return 0;
    }
    QWidget* firstControl() const override { return title; }
};

class DetailsPanelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The host's content widget owns the panel, so the fixture does not delete it. The braces
        // below fill title, flag and kind in order and leave saves at 0; the refresh must follow
        // to bring them into the controls.
        panel = new NotePanel(host.content);
        panel->note = {QStringLiteral("Shopping"), true, 7};
        panel->Refresh();
        host.show();
        panel->show();
    }

    PanelTestHost host;
    NotePanel* panel = nullptr;
    TestSupport::MessageRecorder answers{Platform::MessageAnswer::Cancel};
};

} // namespace

TEST_F(DetailsPanelTest, FieldsFillFromTheRecordAndMarkOnlyTheUsersChanges)
{
    EXPECT_EQ(panel->title->text(), QStringLiteral("Shopping"));
    EXPECT_TRUE(panel->pinned->isChecked());
    EXPECT_EQ(panel->kind->currentText(), QStringLiteral("Task"));
    EXPECT_FALSE(panel->hasChanged());

    // An id the list lacks, or none, chooses nothing.
    for (const qint32 id : {0, 5}) {
        // The list knows 3 and 7, so 0 and 5 must clear the row that SetUp's refresh chose instead
        // of keeping it.
        panel->note.kindId = id;
        panel->Refresh();
        EXPECT_EQ(panel->kind->currentIndex(), -1) << id;
    }

    panel->pinned->click();
    EXPECT_TRUE(panel->hasChanged());
    EXPECT_TRUE(panel->fields.changed());
}

TEST_F(DetailsPanelTest, SaveWritesEveryFieldBackAndAFailedCheckWritesNothing)
{
    panel->title->setText(QStringLiteral("  Errands "));
    panel->kind->setCurrentIndex(0);
    EXPECT_FALSE(panel->QueryLeave()); // Cancel keeps the panel
    answers.setAnswer(Platform::MessageAnswer::Yes);
    EXPECT_TRUE(panel->QueryLeave());
    // setTitle stores its argument as it stands, so the blanks around the typed text were taken
    // off before the setter was called.
    EXPECT_EQ(panel->note.title, QStringLiteral("Errands"));
    EXPECT_EQ(panel->note.kindId, 3);
    EXPECT_TRUE(panel->note.pinned);
    EXPECT_FALSE(panel->hasChanged());

    // A blank title is refused before anything is written: the leave is refused as well.
    panel->title->setText(QStringLiteral("   "));
    panel->pinned->setChecked(false);
    // Drops the recorded messages but has to leave the answer at Yes: with Cancel the save would
    // not run and the refusal would be missing from the two messages.
    answers.clear();
    EXPECT_FALSE(panel->QueryLeave());
    ASSERT_EQ(answers.messages().size(), 2); // the question, then the refusal
    EXPECT_EQ(panel->note.saves, 1);
    EXPECT_TRUE(panel->note.pinned);
    EXPECT_TRUE(panel->hasChanged());
}

TEST_F(DetailsPanelTest, EscapeLeavesAtOnceWithoutChangesAndAsksWithThem)
{
    QSignalSpy done(panel, &Panels::PanelControl::Done);
    host.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    panel->title->setFocus();
    // Done is only counted and nothing here hides the panel, so the same one can be escaped four
    // times: the count goes 1, 1, 2, 3.
    QTest::keyClick(panel->title, Qt::Key_Escape);
    EXPECT_EQ(done.count(), 1);
    EXPECT_TRUE(answers.messages().isEmpty());

    // Cancel stays with the changes; No leaves and the record keeps its values.
    QTest::keyClicks(panel->title, QStringLiteral(" list"));
    panel->pinned->setFocus();
    QTest::keyClick(panel->pinned, Qt::Key_Escape);
    EXPECT_EQ(done.count(), 1);
    EXPECT_TRUE(panel->title->hasFocus());
    answers.setAnswer(Platform::MessageAnswer::No);
    QTest::keyClick(panel->title, Qt::Key_Escape);
    EXPECT_EQ(done.count(), 2);
    EXPECT_EQ(panel->note.title, QStringLiteral("Shopping"));

    // Yes saves and leaves.
    answers.setAnswer(Platform::MessageAnswer::Yes);
    // The No before left the typed text and its mark in the controls, so this Escape asks about
    // the same edit and now stores it.
    QTest::keyClick(panel->title, Qt::Key_Escape);
    EXPECT_EQ(done.count(), 3);
    EXPECT_EQ(panel->note.title, QStringLiteral("Shopping list"));
}

TEST_F(DetailsPanelTest, LeavingWithoutChangesOrWhileHiddenAsksNothing)
{
    EXPECT_TRUE(panel->QueryLeave());
    panel->title->setText(QStringLiteral("Other"));
    // The edit is still unsaved. The recorder would answer Cancel, so a true result also shows
    // that no question was put.
    panel->hide();
    EXPECT_TRUE(panel->QueryLeave());
    EXPECT_TRUE(answers.messages().isEmpty());
    EXPECT_EQ(panel->note.saves, 0);
}

TEST_F(DetailsPanelTest, SectionsShowOneBoxAndIgnoreUnknownNames)
{
    EXPECT_EQ(panel->section(), QStringLiteral("General"));
    EXPECT_TRUE(panel->showSection(QStringLiteral("More")));
    EXPECT_TRUE(panel->second->isVisible());
    EXPECT_FALSE(panel->first->isVisible());
    EXPECT_FALSE(panel->showSection(QStringLiteral("more")));
    EXPECT_EQ(panel->section(), QStringLiteral("More"));
}

TEST_F(DetailsPanelTest, TheHostsAnnouncementReleasesTheControlsOnlyForAnUnrelatedPanel)
{
    QWidget links;
    links.setObjectName(QStringLiteral("pnlTest_Links"));
    QWidget other;
    other.setObjectName(QStringLiteral("pnlTest_Other"));
    // Typed but never saved, so this text tells the cases apart: it stays while the controls are
    // kept, and a refresh would bring back "Shopping".
    panel->title->setText(QStringLiteral("Typed"));

    // The host names the new panel first, then hides this one: the release waits a turn.
    host.active = &links;
    panel->hide();
    EXPECT_TRUE(panel->releasePending());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !panel->releasePending(); }));
    EXPECT_EQ(panel->title->text(), QStringLiteral("Typed"));

    // Back before the turn: nothing is emptied.
    panel->show();
    // Hidden for an unrelated panel this time, which would empty the controls; showing the panel
    // again before events are processed must call that off.
    host.active = &other;
    panel->hide();
    panel->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(panel->title->text(), QStringLiteral("Typed"));

    // From a companion on to an unrelated panel while hidden: emptied, marks reset.
    host.active = &links;
    panel->hide();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !panel->releasePending(); }));
    host.active = &other;
    EXPECT_TRUE(panel->controlsReleased());
    EXPECT_TRUE(panel->title->text().isEmpty());
    EXPECT_FALSE(panel->pinned->isChecked());
    EXPECT_FALSE(panel->hasChanged());

    // A refresh shows the record and clears the release.
    panel->Refresh();
    EXPECT_FALSE(panel->controlsReleased());
    EXPECT_EQ(panel->title->text(), QStringLiteral("Shopping"));
}

namespace {

// The note panel saving through the kit's steps, its record answering `status`.
class KitSavedNotePanel : public NotePanel
{
public:
    using NotePanel::NotePanel;

    qint32 save(bool stay) { return saveRecord(stay); }
    void Refresh(Parameters* parameters = nullptr) override
    {
        if (refreshFails)
            throw std::runtime_error("the refresh failed");
        NotePanel::Refresh(parameters);
    }
    using DetailsPanel::startNewRecord;

    qint32 status = 0;
    QList<qint32> refusals;
    bool refreshFails = false;

protected:
    qint32 saveRecord(bool stay) override
    {
        SaveSteps steps;
        steps.bound = [] { return true; };
        steps.showAgain = [this] { fields.fill(note); };
        steps.check = [this] { return fields.check(); };
        // Writes and counts before it answers, so a refused store has already changed the note
        // here; the status alone tells saveEdits whether it succeeded.
        steps.store = [this] {
            fields.write(note);
            ++note.saves;
            return status;
        };
        steps.refused = [this](qint32 refused) { refusals << refused; };
        return saveEdits(stay, steps);
    }
};

} // namespace

// A check that fails stores nothing; a record that refuses is told once and keeps the marks;
// a stored save is announced once, resets the marks and leaves unless asked to stay.
TEST(DetailsPanelSaving, TheKitsSaveChecksStoresAndAnnouncesOnce)
{
    PanelTestHost host;
    TestSupport::MessageRecorder answers;
    auto* panel = new KitSavedNotePanel(host.content);
    panel->note = {QStringLiteral("Shopping"), true, 7};
    panel->Refresh();
    host.show();
    panel->show();
    QSignalSpy infos(panel, &Panels::PanelControl::Info);
    QSignalSpy done(panel, &Panels::PanelControl::Done);

    EXPECT_EQ(panel->save(false), 0); // nothing changed: nothing stored, yet it leaves
    EXPECT_EQ(panel->note.saves, 0);
    EXPECT_EQ(done.count(), 1);

    panel->title->setText(QStringLiteral(" "));
    EXPECT_EQ(panel->save(false), -100001);
    EXPECT_EQ(panel->note.saves, 0);
    ASSERT_EQ(answers.messages().size(), 1);

    panel->title->setText(QStringLiteral("Market"));
    panel->status = -5;
    EXPECT_EQ(panel->save(false), -5);
    // Holds just the store's refusal: the failed check before it was told through a message and
    // did not reach this callback.
    EXPECT_EQ(panel->refusals, QList<qint32>{-5});
    EXPECT_TRUE(panel->hasChanged());
    EXPECT_EQ(infos.count(), 0);

    panel->status = 0;
    // The marks survived the refusal, so this second try finds changes to store without a new
    // edit.
    EXPECT_EQ(panel->save(true), 0);
    EXPECT_EQ(panel->note.title, QStringLiteral("Market"));
    EXPECT_EQ(infos.count(), 1);
    EXPECT_FALSE(panel->hasChanged());
    EXPECT_EQ(done.count(), 1); // it stays
}

// A new record whose refresh fails leaves the panel painting.
TEST(DetailsPanelSaving, ANewRecordWhoseRefreshFailsStillPaints)
{
    PanelTestHost host;
    TestSupport::MessageRecorder answers;
    auto* panel = new KitSavedNotePanel(host.content);
    panel->Refresh();
    host.show();
    panel->show();
    // Set after the first refresh, which has to succeed; from here on Refresh throws.
    // startNewRecord must keep the exception in and leave updates enabled, or Qt would skip
    // painting the panel.
    panel->refreshFails = true;
    panel->startNewRecord(46624);
    EXPECT_TRUE(panel->updatesEnabled());
}
