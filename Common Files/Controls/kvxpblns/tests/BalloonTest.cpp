#include "Balloon.h"
#include "Balloons.h"
#include "TestSupport.h"
#include "TipWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class BalloonTest : public ::testing::Test
{
protected:
    BalloonTest()
    {
        host.resize(300, 200);
        edit = new QLineEdit(&host);
        edit->setGeometry(10, 20, 120, 24);
        combo = new QComboBox(&host);
        combo->setEditable(true);
        combo->setGeometry(10, 60, 120, 24);
        label = new QLabel(QStringLiteral("Name"), &host);
        host.show();
    }

    QWidget host;
    QLineEdit* edit;
    QComboBox* combo;
    QLabel* label;
    TestSupport::MessageRecorder messages;
};

TEST_F(BalloonTest, ControlTakesTextBoxesAndTheEditFieldOfComboBoxes)
{
    Balloon balloon;
    balloon.setControl(combo);
    EXPECT_EQ(balloon.hWnd(), combo->lineEdit());
    balloon.setCueBanner(QStringLiteral("Search"));
    EXPECT_EQ(combo->lineEdit()->placeholderText(), QStringLiteral("Search"));
    // The cue hides while the field has the focus.
    QFocusEvent focusIn(QEvent::FocusIn);
    QApplication::sendEvent(combo->lineEdit(), &focusIn);
    EXPECT_EQ(combo->lineEdit()->placeholderText(), QString());
    QFocusEvent focusOut(QEvent::FocusOut);
    QApplication::sendEvent(combo->lineEdit(), &focusOut);
    EXPECT_EQ(combo->lineEdit()->placeholderText(), QStringLiteral("Search"));

    balloon.setControl(label);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages().first().text,
              QStringLiteral("kvxpblns.Balloon.Control_Let():"
                             "Control must be a TextBox or a ComboBox"));
    EXPECT_EQ(balloon.hWnd(), combo->lineEdit()); // kept as it was

    QComboBox list(&host); // a list without an edit field takes the tips itself
    balloon.setControl(&list);
    EXPECT_EQ(balloon.hWnd(), &list);

    Balloon onLabel;
    onLabel.setControl(label);
    EXPECT_EQ(onLabel.hWnd(), nullptr);
    onLabel.ShowBalloonTip(); // quietly nothing
    EXPECT_EQ(onLabel.balloonWindow(), nullptr);
}

TEST_F(BalloonTest, BalloonShowsUnderTheFieldAndTypingHidesIt)
{
    Balloon balloon;
    balloon.setControl(edit);
    balloon.setBalloonTipTitle(QStringLiteral("Quantity"));
    balloon.setBalloonTipText(QStringLiteral("Numbers only"));
    balloon.setBalloonTipIcon(Balloon::TTI_WARNING);
    balloon.ShowBalloonTip();

    TipWindow* window = balloon.balloonWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->title(), QStringLiteral("Quantity"));
    EXPECT_EQ(window->text(), QStringLiteral("Numbers only"));
    EXPECT_EQ(window->icon(), Balloon::TTI_WARNING);
    EXPECT_EQ(window->pos(), edit->mapToGlobal(QPoint(0, edit->height())));

    QTest::keyClick(edit, Qt::Key_A);
    EXPECT_FALSE(window->isVisible());
    balloon.ShowBalloonTip();
    balloon.HideBalloonTip();
    EXPECT_FALSE(window->isVisible());
}

TEST_F(BalloonTest, BalloonsKeepOrderAndRefuseADuplicateKey)
{
    Balloons list;
    Balloon* first = list.Add(edit);
    Balloon* second = list.Add(combo);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(edit->placeholderText(), QString()); // an omitted cue is sent as empty

    Balloon* keyed = list.Add(edit, Balloon::TTI_INFO, QStringLiteral("T"), QStringLiteral("X"),
                              QStringLiteral("cue"), 7, QStringLiteral("Name"));
    ASSERT_NE(keyed, nullptr);
    EXPECT_EQ(keyed->BalloonTipTitle(), QStringLiteral("T"));
    EXPECT_EQ(keyed->Notify(), 7);
    EXPECT_EQ(edit->placeholderText(), QStringLiteral("cue"));

    EXPECT_EQ(list.Add(combo, 0, {}, {}, {}, 0, QStringLiteral("NAME")), nullptr);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_TRUE(messages.messages().first().text.startsWith(
        QStringLiteral("kvxpblns.Balloons.Add():This key is already associated")));
    EXPECT_EQ(list.Count(), 3);

    EXPECT_EQ(list.Item(QStringLiteral("name")), keyed);
    EXPECT_EQ(list.Item(2), second);
    EXPECT_EQ(list.Item(4), nullptr);
    EXPECT_EQ(list.Item(QStringLiteral("missing")), nullptr);

    list.Remove(QStringLiteral("missing"));
    list.Remove(9);
    EXPECT_EQ(list.Count(), 3);
    list.Remove(1);
    EXPECT_EQ(list.Item(1), second);
    QList<Balloon*> inOrder;
    for (Balloon* balloon : list)
        inOrder.append(balloon);
    EXPECT_EQ(inOrder, (QList<Balloon*>{second, keyed}));
}

} // namespace
