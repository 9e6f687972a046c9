#include "VbControls.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

TEST(VbControls, MapsQtWidgetsToTheirTypeNamesAndCaptions)
{
    QWidget form;
    auto* frame = new QGroupBox(QStringLiteral("Frame"), &form);
    auto* label = new QLabel(QStringLiteral("Name"), frame);
    auto* edit = new QLineEdit(QStringLiteral("typed"), &form);
    auto* check = new QCheckBox(&form);
    auto* button = new QPushButton(&form);
    auto* menu = new QMenu(&form);
    auto* action = menu->addAction(QStringLiteral("Open"));
    auto* popup = new QWidget(&form, Qt::Window); // a window of its own is not a control
    new QLineEdit(popup);

    const QList<QObject*> all = VbControls::controls(&form);
    EXPECT_EQ(all, (QList<QObject*>{frame, label, edit, check, button, action}));
    EXPECT_EQ(VbControls::typeName(&form), QStringLiteral("Form"));
    EXPECT_EQ(VbControls::typeName(frame), QStringLiteral("Frame"));
    EXPECT_EQ(VbControls::typeName(label), QStringLiteral("Label"));
    EXPECT_EQ(VbControls::typeName(edit), QStringLiteral("TextBox"));
    EXPECT_EQ(VbControls::typeName(check), QStringLiteral("CheckBox"));
    EXPECT_EQ(VbControls::typeName(button), QStringLiteral("CommandButton"));
    EXPECT_EQ(VbControls::typeName(action), QStringLiteral("Menu"));
    label->setProperty("vbType", QStringLiteral("Hyperlink"));
    EXPECT_EQ(VbControls::typeName(label), QStringLiteral("Hyperlink"));

    EXPECT_EQ(VbControls::caption(frame), QStringLiteral("Frame"));
    EXPECT_TRUE(VbControls::setCaption(button, QStringLiteral("OK")));
    EXPECT_EQ(button->text(), QStringLiteral("OK"));
    EXPECT_TRUE(VbControls::setCaption(&form, QStringLiteral("Title")));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Title"));
    EXPECT_EQ(VbControls::toolTip(action), QString());
    VbControls::setToolTip(action, QStringLiteral("Opens"));
    EXPECT_EQ(VbControls::toolTip(action), QStringLiteral("Opens"));
    VbControls::setTag(edit, QStringLiteral("xCCx"));
    EXPECT_EQ(VbControls::tag(edit), QStringLiteral("xCCx"));
}
