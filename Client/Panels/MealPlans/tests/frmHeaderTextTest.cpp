#include "frmHeaderText.h"
#include "FlatButton.h"
#include "MealPlanDialogFixture.h"
#include "basMealPlans.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

using pnlMealPlans::frmHeaderText;

namespace {

// The header text dialog as the meal plan editor opens it for "FormHeaderText".
class HeaderTextDialog : public MealPlanDialogTest
{
protected:
    void ask(bool header, const QString& text)
    {
        bag.Clear();
        bag.Add(QStringLiteral("Header"), header);
        bag.Add(QStringLiteral("Text"), text);
    }

    static QString text(int id) { return basMealPlans::Services().text(id); }
};

} // namespace

// Blanks alone are no text; the text goes back exactly as typed, blanks included.
TEST_F(HeaderTextDialog, AddingAHeaderReturnsTheTextAsTyped)
{
    ask(true, QString());
    EXPECT_FALSE(show<frmHeaderText>("HeaderText", 0, [](frmHeaderText* window) {
        EXPECT_EQ(window->windowTitle(), text(5055));
        EXPECT_EQ(window->nameLabel()->text(), text(5058));
        EXPECT_EQ(window->titleLabel()->text(), text(5056));
        EXPECT_EQ(window->okButton()->Caption(), text(1029));
        EXPECT_TRUE(window->textBox()->hasFocus());
        QTest::keyClicks(window->textBox(), QStringLiteral("  "));
        EXPECT_FALSE(window->okButton()->Enabled());
        QTest::keyClicks(window->textBox(), QStringLiteral("Starters "));
        EXPECT_TRUE(window->okButton()->Enabled());
        QTest::keyClick(window->textBox(), Qt::Key_Return); // a line break in the box
        EXPECT_TRUE(window->isVisible());
        savePicture(*window, QStringLiteral("frmHeaderText.png"));
        window->okButton()->setFocus();
        QTest::keyClick(window->okButton(), Qt::Key_Return);
    }));
    ASSERT_EQ(bag.Count(), 1);
    EXPECT_EQ(bag.Item(1).Name(), QStringLiteral("Text"));
    EXPECT_EQ(bag.Item(1).Value().toString(), QStringLiteral("  Starters \n"));
}

// A given text offers OK at once; text put in without a key waits for the next key.
TEST_F(HeaderTextDialog, EditingATextLineOffersOkForItsText)
{
    ask(false, QStringLiteral("Buy bread"));
    EXPECT_TRUE(show<frmHeaderText>("HeaderText", 1, [](frmHeaderText* window) {
        EXPECT_EQ(window->windowTitle(), text(5061));
        EXPECT_EQ(window->nameLabel()->text(), text(5064));
        EXPECT_EQ(window->titleLabel()->text(), text(5063));
        EXPECT_EQ(window->okButton()->Caption(), text(1037));
        EXPECT_TRUE(window->okButton()->Enabled());
        window->textBox()->setPlainText(QStringLiteral("   ")); // as a drop puts it in
        EXPECT_TRUE(window->okButton()->Enabled());
        QTest::keyClick(window->textBox(), Qt::Key_End);
        EXPECT_FALSE(window->okButton()->Enabled());
        QTest::keyClick(window->textBox(), Qt::Key_Escape);
    }));
    EXPECT_EQ(bag.Item(QStringLiteral("Text")).Value().toString(), QStringLiteral("Buy bread"));
}

// OK reached without text ends cancelled and leaves the bag; other modes keep the tags' texts.
TEST_F(HeaderTextDialog, OkWithoutTextCancelsAndOtherModesKeepTheDesignedTexts)
{
    ask(false, QStringLiteral("   "));
    EXPECT_TRUE(show<frmHeaderText>("HeaderText", 2, [](frmHeaderText* window) {
        EXPECT_FALSE(window->okButton()->Enabled());
        EXPECT_EQ(window->titleLabel()->text(), text(8120));
        EXPECT_EQ(window->okButton()->Caption(), text(14006));
        EXPECT_FALSE(window->IsCacheable());
        window->confirm();
    }));
    EXPECT_EQ(bag.Count(), 2);
    bag.Clear();
    EXPECT_TRUE(show<frmHeaderText>("HeaderText", 0, [](frmHeaderText* window) {
        EXPECT_EQ(window->windowTitle(), text(5061)) << "no bag entries: a text line";
        window->close();
    }));
}
