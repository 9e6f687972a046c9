#include "VbControls.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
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

TEST(VbControls, OnlyCaptionKindsHaveACaptionProperty)
{
    QWidget form;
    auto* label = new QLabel(QStringLiteral("Name"), &form);
    auto* edit = new QLineEdit(&form);
    auto* image = new QLabel(&form);
    QPixmap picture(2, 2);
    picture.fill(Qt::black);
    image->setPixmap(picture);
    auto* button = new QPushButton(&form);
    EXPECT_TRUE(VbControls::hasCaptionProperty(&form));
    EXPECT_TRUE(VbControls::hasCaptionProperty(label));
    EXPECT_TRUE(VbControls::hasCaptionProperty(button));
    EXPECT_FALSE(VbControls::hasCaptionProperty(edit));
    EXPECT_FALSE(VbControls::hasCaptionProperty(image));
}

TEST(VbControls, SetsAndClearsThePictureOfAnImage)
{
    QLabel image;
    QImage square(3, 3, QImage::Format_RGB32);
    square.fill(Qt::red);
    EXPECT_TRUE(VbControls::setPicture(&image, QVariant::fromValue(square)));
    EXPECT_EQ(image.pixmap().size(), QSize(3, 3));
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(square.scaled(2, 2)));
    icon.addPixmap(QPixmap::fromImage(square.scaled(5, 5)));
    EXPECT_TRUE(VbControls::setPicture(&image, QVariant::fromValue(icon)));
    EXPECT_EQ(image.pixmap().size(), QSize(5, 5));
    EXPECT_TRUE(VbControls::setPicture(&image, QVariant()));
    EXPECT_TRUE(image.pixmap().isNull());
    QWidget plain;
    EXPECT_FALSE(VbControls::setPicture(&plain, QVariant::fromValue(square)));
}

TEST(VbControls, FindsTheItemsOfANamedCollection)
{
    QObject byProperty;
    QObject first;
    QObject second;
    byProperty.setProperty("Buttons", QVariant::fromValue(QObjectList{&first, &second}));
    EXPECT_EQ(VbControls::collection(&byProperty, "Buttons"), (QObjectList{&first, &second}));

    QObject byChild;
    auto* other = new QObject(&byChild);
    auto* menus = new QObject(&byChild);
    menus->setObjectName(QStringLiteral("ButtonMenus"));
    auto* entry = new QObject(menus);
    EXPECT_EQ(VbControls::collection(&byChild, "ButtonMenus"), QObjectList{entry});
    // Without either, the owner's own children are the items.
    EXPECT_EQ(VbControls::collection(&byChild, "Sections"), (QObjectList{other, menus}));
}

TEST(VbControls, AMenuInAMenuBarCountsThroughItsTitle)
{
    QWidget form;
    auto* bar = new QMenuBar(&form);
    QMenu* file = bar->addMenu(QStringLiteral("File"));
    QAction* open = file->addAction(QStringLiteral("Open"));
    const QList<QObject*> all = VbControls::controls(&form);
    ASSERT_TRUE(all.contains(file->menuAction()));
    EXPECT_LT(all.indexOf(file->menuAction()), all.indexOf(open));
    EXPECT_EQ(all.count(file->menuAction()), 1);
    EXPECT_EQ(VbControls::typeName(file->menuAction()), QStringLiteral("Menu"));
}
