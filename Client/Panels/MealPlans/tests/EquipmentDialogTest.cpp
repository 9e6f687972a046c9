#include "TechniquePanelFixture.h"
#include "frmAddEquipment.h"

#include <Equipment.h>
#include <FlatButton.h>
#include <Location.h>
#include <TypeAheadCombo.h>

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

namespace {

// The panel that opened the dialog: it shows the add-location dialog by answering EventRaise.
class EquipmentDialogParent : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE void EventRaise(const QString& FormName, ::Parameters* Parameters, bool* Cancel,
                                QVariant*)
    {
        requests << FormName;
        if (showsWindow) {
            // A window of its own in front, as the add-location dialog or a message is.
            QDialog inFront;
            QTimer::singleShot(50, &inFront, &QDialog::reject);
            inFront.exec();
        }
        auto* location = qobject_cast<TW3Lib::Location*>(
            Parameters->Item(QStringLiteral("Location")).Value().value<QObject*>());
        *Cancel = newLocation.isEmpty() || !location;
        if (!*Cancel)
            location->setName(newLocation);
    }

    QStringList requests;
    QString newLocation;
    bool showsWindow = false;
};

class EquipmentDialogTest : public TechniquePanelTest
{
protected:
    void SetUp() override
    {
        TechniquePanelTest::SetUp();
        execute(QStringLiteral("INSERT INTO locations (name) VALUES ('Pantry'), ('Cellar')"));
        equipment.reset(qobject_cast<TW3Lib::Equipment*>(
            application().CreateItem(TW3Lib::twItemType::EquipmentResource)));
        bag.Add(QStringLiteral("Equipment"), QVariant::fromValue<QObject*>(equipment.get()));
        bag.Add(QStringLiteral("Parent"), QVariant::fromValue<QObject*>(&parent));
    }
    static void leaveLocationBox(frmAddEquipment* window, const QString& typed)
    {
        window->locationBox()->setFocus();
        QTest::keyClicks(window->locationBox(), typed);
        QTest::keyClick(window->locationBox(), Qt::Key_Tab);
    }

    std::unique_ptr<TW3Lib::Equipment> equipment;
    EquipmentDialogParent parent;
};

// An exact name in another case picks that place without asking; OK writes every value.
TEST_F(EquipmentDialogTest, AddModeWritesTheValuesIntoTheEquipment)
{
    bool okWhileBlank = true;
    EXPECT_FALSE(show<frmAddEquipment>("AddEquipment", 0, [&](frmAddEquipment* window) {
        okWhileBlank = window->okButton()->Enabled();
        QTest::keyClicks(window->nameBox(), QStringLiteral("  Mandoline "));
        leaveLocationBox(window, QStringLiteral("pantry"));
        window->resourceBox()->setChecked(true);
        window->notesBox()->setPlainText(QStringLiteral("Mind the blade."));
        TestSupport::savePicture(*window, QStringLiteral("equipment_dialog.png"));
        window->okButton()->Click();
    }));
    EXPECT_FALSE(okWhileBlank);
    EXPECT_TRUE(parent.requests.isEmpty());
    EXPECT_EQ(equipment->Name(), QStringLiteral("Mandoline"));
    EXPECT_EQ(equipment->Location()->Name(), QStringLiteral("Pantry"));
    EXPECT_TRUE(equipment->IsResource());
    EXPECT_EQ(equipment->Notes(), QStringLiteral("Mind the blade."));
    ASSERT_EQ(bag.Count(), 1);
    EXPECT_EQ(bag.Item(1).Name(), QStringLiteral("Equipment"));
}

// A new place is asked for through the parent: cancelled, the focus stays in the box; confirmed,
// the place is saved, listed and chosen. OK with a new name typed offers it first.
TEST_F(EquipmentDialogTest, ANewPlaceIsMadeThroughTheAddLocationDialog)
{
    bool focusKept = false;
    bool chosen = false;
    EXPECT_FALSE(show<frmAddEquipment>("AddEquipment", 0, [&](frmAddEquipment* window) {
        QTest::keyClicks(window->nameBox(), QStringLiteral("Stock pot"));
        leaveLocationBox(window, QStringLiteral("Garage"));
        focusKept = QTest::qWaitFor([window] { return window->locationBox()->hasFocus(); });
        parent.newLocation = QStringLiteral("Garage");
        window->okButton()->Click();
        chosen = true;
    }));
    EXPECT_TRUE(focusKept);
    EXPECT_TRUE(chosen);
    EXPECT_EQ(parent.requests,
              (QStringList{QStringLiteral("FormAddLocation"), QStringLiteral("FormAddLocation")}));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM locations WHERE name = 'Garage'")), 1);
    EXPECT_EQ(equipment->Location()->Name(), QStringLiteral("Garage"));
}

// A place the add-location dialog was not given for keeps the focus in the box after that
// dialog's window closed: the name typed before is neither selected nor replaced.
TEST_F(EquipmentDialogTest, AWindowInFrontLeavesTheFocusWhereTheCheckPutIt)
{
    parent.showsWindow = true;
    bool focusKept = false;
    QString name;
    EXPECT_TRUE(show<frmAddEquipment>("AddEquipment", 0, [&](frmAddEquipment* window) {
        QTest::keyClicks(window->nameBox(), QStringLiteral("Mortar"));
        leaveLocationBox(window, QStringLiteral("Top drawer"));
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        // The focus the window gives back once it is in front again.
        const auto focusedIn = [window](QWidget* box) {
            QWidget* focused = window->focusWidget();
            return focused && (focused == box || box->isAncestorOf(focused));
        };
        focusKept = QTest::qWaitFor([&] { return focusedIn(window->locationBox()); }) &&
                    !QTest::qWaitFor([&] { return focusedIn(window->nameBox()); }, 300);
        QTest::keyClicks(window->focusWidget(), QStringLiteral("!"));
        name = window->nameBox()->text();
        window->cancelButton()->Click();
    }));
    EXPECT_TRUE(focusKept);
    EXPECT_EQ(name, QStringLiteral("Mortar"));
    EXPECT_EQ(parent.requests, QStringList{QStringLiteral("FormAddLocation")});
}

// A stored equipment shows its values; a first entry of another name never shows the window.
TEST_F(EquipmentDialogTest, EditShowsTheStoredValuesAndAMisnamedBagIsRefused)
{
    equipment->setName(QStringLiteral("Blender"));
    equipment->setNotes(QStringLiteral("Old"));
    ASSERT_EQ(equipment->Save(), TW3Lib::twRecordSuccess);
    QString name;
    QString notes;
    bool removeEnabled = true;
    EXPECT_TRUE(show<frmAddEquipment>("AddEquipment", 1, [&](frmAddEquipment* window) {
        name = window->nameBox()->text();
        notes = window->notesBox()->toPlainText();
        removeEnabled = window->removeLocationButton()->Enabled();
        window->cancelButton()->Click();
    }));
    EXPECT_EQ(name, QStringLiteral("Blender"));
    EXPECT_EQ(notes, QStringLiteral("Old"));
    EXPECT_FALSE(removeEnabled);

    bag.Clear();
    bag.Add(QStringLiteral("Thing"), QVariant::fromValue<QObject*>(equipment.get()));
    EXPECT_TRUE(dialog.Show(QStringLiteral("AddEquipment"), &bag));
}

} // namespace

#include "EquipmentDialogTest.moc"
