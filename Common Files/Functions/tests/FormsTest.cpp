/*
 * Checks how Cmn treats the controls of a form: clearing, enabling and disabling them by tag,
 * finding a list entry by its id, limiting a text box to digits, and changing a window's system
 * menu and frame. Each test builds its own widgets and its own Cmn, so the tests do not depend on
 * one another. Tags go in through VbControls::setTag, and the outcome is read back from the
 * widgets. In the SeekIDInList and SetNumber tests a MessageRecorder counts the messages that a
 * wrong control brings up.
 */
#include "Cmn.h"
#include "Component.h"
#include "TestSupport.h"
#include "Variant.h"
#include "VbControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFrame>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using kvcmnfnc::Cmn;

namespace {

// The form becomes the parent and deletes the control, so the tests hold plain pointers and free
// nothing.
template <typename Control> Control* addControl(QWidget& form, const QString& tag)
{
    auto* control = new Control(&form);
    VbControls::setTag(control, tag);
    return control;
}

// A list control of our own, reached by its member names.
class OwnList : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int ListIndex MEMBER listIndex)
    Q_PROPERTY(int ListCount READ listCount)

public:
    // The vbType property makes a plain QWidget subclass pass as a ListBox.
    OwnList() { setProperty("vbType", "ListBox"); }
    int listCount() const { return static_cast<int>(data.size()); }
    Q_INVOKABLE int ItemData(int index) const { return data.at(index); }
    Q_INVOKABLE void Clear() { data.clear(); }

    QList<int> data{4, 8, 15};
    // Starts on an entry, so that the -1 expected after a search proves that the selection was
    // taken away.
    int listIndex = 2;
};

} // namespace

TEST(CmnForms, OwnControlsAnswerByMemberNames)
{
    QWidget form;
    auto* list = new OwnList;
    list->setParent(&form);
    VbControls::setTag(list, "CC");
    Cmn cmn;
    // The id 8 is the second value in data, so its position counted from 0 is 1.
    EXPECT_EQ(cmn.SeekIDInList(8, list), 1);
    EXPECT_EQ(list->listIndex, -1);
    cmn.ClearControls(&form);
    EXPECT_EQ(list->listCount(), 0);
}

TEST(CmnForms, DisableAndEnableActOnTheDMark)
{
    QWidget form;
    // The mark is a lower-case d at the start of the tag or of its third field between semicolons.
    // A capital D, or a d in the second field as in "5;d", does not count.
    const struct
    {
        QString tag;
        bool marked;
    } cases[] = {
        {"5;ab;d", true}, {"dx", true}, {"d", true},     {"5;ab;D", false},
        {"5;d", false},   {"", false},  {"1;2;", false}, {";;d;", true},
    };
    // Filled in the order of the cases, so boxes[i] belongs to cases[i].
    QList<QLineEdit*> boxes;
    for (const auto& test : cases)
        boxes.append(addControl<QLineEdit>(form, test.tag));
    Cmn cmn;
    cmn.DisableControls(&form);
    for (int i = 0; i < boxes.size(); ++i)
        EXPECT_EQ(boxes[i]->isEnabled(), !cases[i].marked) << cases[i].tag.toStdString();
    cmn.EnableControls(&form);
    for (QLineEdit* box : boxes)
        EXPECT_TRUE(box->isEnabled());
    // An object without controls is left as it is.
    QObject plain;
    EXPECT_NO_THROW(cmn.DisableControls(&plain));
    EXPECT_NO_THROW(cmn.DisableControls(nullptr));
}

TEST(CmnForms, ClearControlsEmptiesMarkedControlsByType)
{
    QWidget form;
    // The CC mark is case-sensitive but may stand anywhere in the tag: "cc" is passed over, "xCCx"
    // is taken.
    auto* lowerMark = addControl<QLineEdit>(form, "cc");
    lowerMark->setText("kept");
    auto* text = addControl<QLineEdit>(form, "xCCx");
    text->setText("gone");
    auto* combo = addControl<QComboBox>(form, "CC");
    combo->addItems({"a", "b"});
    auto* list = addControl<QListWidget>(form, "CC");
    list->addItems({"a", "b"});
    auto* check = addControl<QCheckBox>(form, "CC");
    check->setChecked(true);
    auto* tree = addControl<QTreeWidget>(form, "CC");
    new QTreeWidgetItem(tree, QStringList{"node"});
    auto* table = addControl<QTableWidget>(form, "CC");
    table->setColumnCount(2);
    table->setRowCount(3);
    auto* picker = addControl<QDateTimeEdit>(form, "CC");
    picker->setDateTime(QDateTime(QDate(2001, 5, 6), QTime(7, 8)));
    // A label carries the mark too, yet it keeps its text, because clearing depends on the type of
    // the control as well.
    auto* label = addControl<QLabel>(form, "CC");
    label->setText("caption");

    Cmn cmn;
    // Forms reach it late-bound as widgets.
    Platform::Component::call(&cmn, "ClearControls", {QVariant::fromValue<QWidget*>(&form)});
    EXPECT_EQ(lowerMark->text(), "kept");
    EXPECT_EQ(text->text(), "");
    EXPECT_EQ(combo->count(), 0);
    EXPECT_EQ(list->count(), 0);
    EXPECT_FALSE(check->isChecked());
    EXPECT_EQ(tree->topLevelItemCount(), 0);
    EXPECT_EQ(table->rowCount(), 0);
    // Only the rows go; the column layout of the table survives.
    EXPECT_EQ(table->columnCount(), 2);
    // A date field has no empty state here, so clearing sets it to the start of the current day.
    EXPECT_EQ(picker->dateTime(), QDate::currentDate().startOfDay());
    EXPECT_EQ(label->text(), "caption");
}

TEST(CmnForms, SeekIDInListFindsItemDataAndSelectsNothing)
{
    TestSupport::MessageRecorder boxes;
    QComboBox combo;
    QListWidget list;
    for (int id : {3, 7, 9}) {
        combo.addItem(QString::number(id), id);
        auto* item = new QListWidgetItem(QString::number(id), &list);
        item->setData(Qt::UserRole, id);
    }
    // Both lists begin on their last entry, so the later -1 cannot be a leftover of the initial
    // state.
    combo.setCurrentIndex(2);
    list.setCurrentRow(2);
    Cmn cmn;
    EXPECT_EQ(cmn.SeekIDInList(7, &combo), 1);
    EXPECT_EQ(combo.currentIndex(), -1);
    // An id that is not in the list answers 0, not -1, and brings up no message.
    EXPECT_EQ(cmn.SeekIDInList(42, &combo), 0);
    EXPECT_EQ(cmn.SeekIDInList(9, &list), 2);
    EXPECT_EQ(list.currentRow(), -1);
    EXPECT_TRUE(list.selectedItems().isEmpty());
    EXPECT_TRUE(boxes.messages().isEmpty());

    QLineEdit notAList;
    EXPECT_EQ(cmn.SeekIDInList(7, &notAList), 0);
    EXPECT_EQ(cmn.SeekIDInList(7, nullptr), 0);
    // One message each for the text box and for the null pointer. The assertion stops the test
    // before first() could run on an empty list.
    ASSERT_EQ(boxes.messages().size(), 2);
    EXPECT_EQ(boxes.messages().first().text, "Object doesn't support this property or method");
}

TEST(CmnForms, SetNumberTakesDigitsOnlyAndGivesTheOldValidatorBack)
{
    QLineEdit box;
    auto* previous = new QIntValidator(0, 5000, &box);
    box.setValidator(previous);
    Cmn cmn;
    cmn.SetNumber(&box, true);
    // Switching on twice must not record the digits validator as the previous one, or switching
    // off could not bring back the validator with the range 0 to 5000.
    cmn.SetNumber(&box, true);
    EXPECT_NE(box.validator(), previous);
    // The letters and the minus sign are refused key by key, which leaves 123.
    QTest::keyClicks(&box, "12a-b3");
    EXPECT_EQ(box.text(), "123");
    cmn.SetNumber(&box, false);
    EXPECT_EQ(box.validator(), previous);
    cmn.SetNumber(&box, false);
    EXPECT_EQ(box.validator(), previous);

    QLineEdit free;
    cmn.SetNumber(&free, true);
    cmn.SetNumber(&free, false);
    // A box that had no validator goes back to none and takes letters again.
    EXPECT_EQ(free.validator(), nullptr);
    QTest::keyClicks(&free, "a1");
    EXPECT_EQ(free.text(), "a1");

    TestSupport::MessageRecorder boxes;
    QComboBox notATextBox;
    cmn.SetNumber(&notATextBox, true);
    EXPECT_EQ(boxes.messages().size(), 1);
}

TEST(CmnWindows, SystemMenuHandlesAndBorders)
{
    QWidget window;
    Cmn cmn;
    const qint64 menu = cmn.GetSysMenu(QVariant::fromValue(&window), 0);
    ASSERT_NE(menu, 0);
    EXPECT_EQ(cmn.GetSysMenu(menu, 0), menu); // the window's id names it too
    EXPECT_EQ(cmn.RemoveSysMenu(menu), 1);
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    // A second argument of 1 restores the close button and answers 0 instead of a handle.
    EXPECT_EQ(cmn.GetSysMenu(QVariant::fromValue(&window), 1), 0);
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(cmn.RemoveSysMenu(0), 0);
    EXPECT_EQ(cmn.GetSysMenu(-1, 0), 0);

    QFrame frame;
    EXPECT_TRUE(Vb::isEmpty(cmn.AddOfficeBorder(QVariant::fromValue(&frame))));
    EXPECT_EQ(frame.frameShadow(), QFrame::Sunken);
    // A shadow shows only with a frame shape, and a new QFrame has none, so both are checked.
    EXPECT_NE(frame.frameShape(), QFrame::NoFrame);
    EXPECT_NO_THROW(cmn.RedrawForm(QVariant::fromValue(&frame)));
    EXPECT_NO_THROW(cmn.InValidate(12345));
}

#include "FormsTest.moc"
