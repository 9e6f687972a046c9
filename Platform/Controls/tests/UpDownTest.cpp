#include "UpDown.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A form with a count box and its arrows beside it, as the find dialogs place them.
struct CountFixture
{
    CountFixture()
    {
        form.resize(200, 60);
        box = new QLineEdit(QStringLiteral("1"), &form);
        box->setGeometry(10, 10, 40, 21);
        arrows = new UpDown(&form);
        arrows->setGeometry(50, 10, 17, 21);
        arrows->setBuddy(box);
        form.show();
    }
    void clickUp() { QTest::mouseClick(arrows, Qt::LeftButton, {}, QPoint(8, 3)); }
    void clickDown() { QTest::mouseClick(arrows, Qt::LeftButton, {}, QPoint(8, 17)); }

    QWidget form;
    QLineEdit* box;
    UpDown* arrows;
};

} // namespace

TEST(UpDown, CountsTheBoxWithinOneTo999ByOne)
{
    CountFixture fixture;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fixture.form));
    EXPECT_EQ(fixture.arrows->Min(), 1);
    EXPECT_EQ(fixture.arrows->Max(), 999);
    EXPECT_EQ(fixture.arrows->Increment(), 1);

    fixture.clickUp();
    fixture.clickUp();
    EXPECT_EQ(fixture.box->text(), QStringLiteral("3"));
    fixture.clickDown();
    EXPECT_EQ(fixture.box->text(), QStringLiteral("2"));

    struct Case
    {
        QString typed;
        bool up;
        QString shown;
    };
    const Case cases[] = {
        {QStringLiteral("1"), false, QStringLiteral("1")},      // no step below Min
        {QStringLiteral("999"), true, QStringLiteral("999")},   // no wrap past Max
        {QStringLiteral("5000"), false, QStringLiteral("998")}, // out of range counts from Max
        {QStringLiteral(" 12 "), true, QStringLiteral("13")},
        {QStringLiteral("0"), true, QStringLiteral("2")},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.typed.toStdString());
        fixture.box->setText(item.typed);
        item.up ? fixture.clickUp() : fixture.clickDown();
        EXPECT_EQ(fixture.box->text(), item.shown);
    }

    // A box without a number counts on from the value last shown.
    fixture.box->clear();
    fixture.clickUp();
    EXPECT_EQ(fixture.box->text(), QStringLiteral("3"));
    fixture.box->setText(QStringLiteral("many"));
    fixture.clickDown();
    EXPECT_EQ(fixture.box->text(), QStringLiteral("2"));
}

TEST(UpDown, IsEnabledAndDisabledTogetherWithItsBox)
{
    CountFixture fixture;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fixture.form));
    fixture.box->setEnabled(false);
    EXPECT_FALSE(fixture.arrows->isEnabled());
    fixture.clickUp();
    EXPECT_EQ(fixture.box->text(), QStringLiteral("1"));
    const QImage disabled = fixture.arrows->grab().toImage();

    fixture.box->setEnabled(true);
    EXPECT_TRUE(fixture.arrows->isEnabled());
    fixture.clickUp();
    EXPECT_EQ(fixture.box->text(), QStringLiteral("2"));
    // The disabled arrows are drawn differently from the enabled ones.
    EXPECT_NE(fixture.arrows->grab().toImage(), disabled);

    // A box that goes away leaves the arrows counting on their own, without a crash.
    delete fixture.box;
    fixture.arrows->setMax(10);
    fixture.arrows->setValue(9);
    fixture.clickUp();
    fixture.clickUp();
    EXPECT_EQ(fixture.arrows->Value(), 10);
}
