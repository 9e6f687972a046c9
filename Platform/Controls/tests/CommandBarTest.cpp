/*
 * Drives a command bar control through its model, its signals and real mouse clicks. Buttons are
 * created once in the control's own collection, and bars then take them in by pointer, so a button
 * must exist before a bar can hold it. A bar linked to a button through setBar opens as that
 * button's submenu or drop-down. The same fixture serves the plain control and its popup form,
 * while the menu bar case builds its own small tree. Key clashes raise errors with a number, and
 * failed lookups give nullptr.
 */
#include "CommandBar.h"
#include "CommandBarButton.h"
#include "CommandBarButtons.h"
#include "CommandBars.h"
#include "KvError.h"
#include "MainMenu.h"
#include "PopupMenu.h"
#include "vbalCommandBar.h"

#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Gives the number of the KvError that the call raises, or 0 when it raises nothing, so a missing
// error shows up as 0 against the expected number. Exceptions of other types pass through to the
// test framework.
long errorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const KvError& error) {
        return error.number();
    }
    return 0;
}

// The bars a menu file builds: "popList" with two entries and a separator, and the sub-bar
// "popList_Sort" under its second entry.
struct MenuFixture
{
    // The order matters: buttons first, then the bars that take their pointers, and last the link
    // from "Sort" to its sub-bar, which needs both to exist.
    explicit MenuFixture(vbalCommandBar& control) : control(control)
    {
        CommandBarButtons* buttons = control.Buttons();
        // Picture index 0 is the first entry of the image list that a later test attaches. The
        // other buttons pass -1 and stay without a picture.
        open = buttons->Add(QStringLiteral("popList_Open"), 0, QStringLiteral("Open"), 0);
        sort = buttons->Add(QStringLiteral("popList_Sort"), -1, QStringLiteral("Sort"), 0);
        // The trailing 1 makes this a separator, where the ordinary entries pass 0.
        separator = buttons->Add(QStringLiteral("popList_Sep1"), -1, QString(), 1);
        byName = buttons->Add(QStringLiteral("popList_Sort_Name"), -1, QStringLiteral("Name"), 0,
                              QString(), 0, 2);
        list = control.CommandBars()->Add(QStringLiteral("popList"), QStringLiteral("popList"));
        list->Buttons()->Add(open);
        list->Buttons()->Add(sort);
        list->Buttons()->Add(separator);
        sortBar = control.CommandBars()->Add(QStringLiteral("popList_Sort"));
        sortBar->Buttons()->Add(byName);
        // From here on the entry hands out the sub-bar's own QMenu as its menu.
        sort->setBar(sortBar);
    }

    // The fixture refers to the control without owning it, so the control has to be declared first
    // and outlive the fixture.
    vbalCommandBar& control;
    CommandBarButton* open;
    CommandBarButton* sort;
    CommandBarButton* separator;
    CommandBarButton* byName;
    CommandBar* list;
    CommandBar* sortBar;
};

} // namespace

TEST(CommandBar, ButtonsAndBarsByKeyAndPosition)
{
    vbalCommandBar control;
    MenuFixture menu(control);
    CommandBarButtons* buttons = control.Buttons();

    // Separators and entries of the sub-bar count too: three buttons of "popList" plus one of
    // "popList_Sort".
    EXPECT_EQ(buttons->Count(), 4);
    // Keys are compared without regard to case. Positions count from 1, so 2 is the second button
    // added, and 5 lies just past the four that exist. Both kinds of failed lookup return nullptr
    // instead of raising.
    EXPECT_EQ(buttons->Item(QStringLiteral("POPLIST_OPEN")), menu.open);
    EXPECT_EQ(buttons->Item(2), menu.sort);
    EXPECT_EQ(buttons->Item(QStringLiteral("popList_Missing")), nullptr);
    EXPECT_EQ(buttons->Item(5), nullptr);
    EXPECT_TRUE(buttons->Exists(QStringLiteral("popList_Sep1")));
    EXPECT_TRUE(menu.separator->isSeparator());
    // A menu file writes "-" as a separator's caption; the menu must not print it.
    CommandBarButton* dash =
        buttons->Add(QStringLiteral("popList_Sep2"), -1, QStringLiteral("-"), 1);
    EXPECT_EQ(dash->Caption(), QStringLiteral("-"));
    EXPECT_TRUE(dash->text().isEmpty());
    buttons->Remove(QStringLiteral("popList_Sep2"));
    // A key that differs only in case counts as a duplicate and raises 457. Putting a button on a
    // bar that already holds it gives the same number, while a null button gives 5.
    EXPECT_EQ(errorOf([&] { buttons->Add(QStringLiteral("poplist_open")); }), 457);
    EXPECT_EQ(errorOf([&] { menu.list->Buttons()->Add(menu.open); }), 457);
    EXPECT_EQ(errorOf([&] { menu.list->Buttons()->Add(nullptr); }), 5);

    ::CommandBars* bars = control.CommandBars();
    EXPECT_EQ(bars->Count(), 2);
    EXPECT_TRUE(bars->Exists(QStringLiteral("POPLIST")));
    // Since positions start at 1, Count() is itself the position of the bar added last.
    EXPECT_EQ(bars->Item(bars->Count())->Key(), QStringLiteral("popList_Sort"));
    EXPECT_EQ(bars->Item(QStringLiteral("nothing")), nullptr);
    EXPECT_EQ(errorOf([&] { bars->Add(QStringLiteral("popList")); }), 457);
    EXPECT_EQ(menu.sort->bar(), menu.sortBar);
    EXPECT_EQ(menu.sort->menu<QMenu*>(), menu.sortBar->menu());

    // Leaving a bar keeps the button; removing it from the control takes it off every bar.
    EXPECT_TRUE(menu.list->Buttons()->Remove(QStringLiteral("popList_Open")));
    EXPECT_FALSE(menu.list->Buttons()->Remove(QStringLiteral("popList_Open")));
    EXPECT_EQ(buttons->Item(QStringLiteral("popList_Open")), menu.open);
    // The button goes back on the bar so that removing it from the control has a bar to take it
    // off. After that removal the test uses its key and no longer its pointer.
    menu.list->Buttons()->Add(menu.open);
    EXPECT_TRUE(buttons->Remove(QStringLiteral("popList_Open")));
    EXPECT_FALSE(buttons->Remove(QStringLiteral("popList_Open")));
    // Three entries less "Open" leave "Sort" and the separator, and the bar's QMenu must have
    // dropped the action as well.
    EXPECT_EQ(menu.list->Buttons()->Count(), 2);
    EXPECT_EQ(menu.list->menu()->actions().size(), 2);
}

TEST(CommandBar, ButtonStateShortcutsAndImages)
{
    vbalCommandBar control;
    MenuFixture menu(control);
    menu.open->setTag(QStringLiteral("14"));
    menu.open->setItemData(-7);
    menu.open->setEnabled(false);
    menu.open->setVisible(false);
    menu.open->setChecked(true);
    EXPECT_EQ(menu.open->Tag(), QStringLiteral("14"));
    EXPECT_EQ(menu.open->ItemData(), -7);
    EXPECT_FALSE(menu.open->isEnabled());
    EXPECT_TRUE(menu.open->Checked());

    // The modifiers add up: 1 for Shift, 2 for Ctrl, 4 for Alt, so 3 is Ctrl+Shift. The key is a
    // Windows virtual-key code, such as 0x74 for F5; 0xFF has no Qt key and gives an empty
    // shortcut.
    struct Case
    {
        int modifiers;
        int key;
        QKeySequence expected;
    };
    const Case cases[] = {
        {2, 65, QKeySequence(Qt::CTRL | Qt::Key_A)},
        {3, 0x74, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F5)},
        {4, 0x2E, QKeySequence(Qt::ALT | Qt::Key_Delete)},
        {2, 0, QKeySequence()}, // modifiers without a key make no shortcut
        {0, 0xFF, QKeySequence()},
    };
    for (const Case& one : cases) {
        // Clearing the key first keeps the previous case's key from pairing with the new
        // modifiers. The key is then set last, so its setter has to pick up modifiers stored
        // earlier.
        menu.sort->setShortcutKey(0);
        menu.sort->setShortcutModifiers(one.modifiers);
        menu.sort->setShortcutKey(one.key);
        EXPECT_EQ(menu.sort->shortcut(), one.expected) << one.modifiers << "+" << one.key;
    }

    vbalImageList images;
    QPixmap red(16, 16);
    red.fill(Qt::red);
    images.AddPixmap(red, QStringLiteral("open"));
    // The button has index 0 from the start, but without an image list there is nothing to show.
    // Attaching the list must refresh buttons that already exist.
    EXPECT_TRUE(menu.open->icon().isNull());
    control.setMenuImageList(&images);
    EXPECT_FALSE(menu.open->icon().isNull());
    EXPECT_TRUE(menu.sort->icon().isNull()); // -1: no picture
    menu.sort->setIconIndex(5);              // not in the list
    EXPECT_TRUE(menu.sort->icon().isNull());

    // Colours are kept by number as plain text and come back unchanged; a number that was not set
    // gives an empty string.
    control.setCustomColor(1, QStringLiteral("&H00FFFFFF&"));
    EXPECT_EQ(control.CustomColor(1), QStringLiteral("&H00FFFFFF&"));
    EXPECT_TRUE(control.CustomColor(2).isEmpty());
}

TEST(CommandBar, PopupMenusReportOpeningAndClicks)
{
    QWidget window;
    window.resize(300, 200);
    auto* control = new PopupMenu(&window);
    MenuFixture menu(*control);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QSignalSpy before(control, &vbalCommandBar::BeforeMenuOpen);
    QSignalSpy opened(control, &vbalCommandBar::MenuOpened);
    QSignalSpy clicks(control, &vbalCommandBar::ButtonClick);

    int x = 10;
    int y = 20;
    // The coordinates go in relative to the window and are overwritten with screen coordinates,
    // which ShowPopupMenu expects.
    control->ClientCoordinatesToScreen(x, y, &window);
    EXPECT_EQ(QPoint(x, y), window.mapToGlobal(QPoint(10, 20)));

    control->ShowPopupMenu(x, y, nullptr); // nothing to show
    control->ShowPopupMenu(x, y, menu.list);
    QMenu* shown = menu.list->menu();
    // ShowPopupMenu has to return while the menu is still open, because the click below is sent
    // afterwards from the same thread.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(shown));
    // Two calls but one signal: the call with a null bar reported nothing.
    ASSERT_EQ(before.size(), 1);
    EXPECT_EQ(before[0][0].value<CommandBar*>(), menu.list);
    ASSERT_EQ(opened.size(), 1);

    QTest::mouseClick(shown, Qt::LeftButton, {}, shown->actionGeometry(menu.open).center());
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(clicks[0][0].value<CommandBarButton*>(), menu.open);

    // A disabled button does not click.
    menu.open->setEnabled(false);
    control->ShowPopupMenu(x, y, menu.list);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(shown));
    QTest::mouseClick(shown, Qt::LeftButton, {}, shown->actionGeometry(menu.open).center());
    EXPECT_EQ(clicks.size(), 1);
    // A click that triggers nothing need not close the popup, so it is closed by hand.
    shown->close();
}

TEST(CommandBar, MainMenuShowsItsToolbarBarAsTheMenuBar)
{
    QWidget window;
    window.resize(300, 200);
    auto* control = new MainMenu(&window);
    CommandBarButtons* buttons = control->Buttons();
    CommandBarButton* file =
        buttons->Add(QStringLiteral("mnuMain_File"), -1, QStringLiteral("&File"));
    CommandBarButton* open =
        buttons->Add(QStringLiteral("mnuFile_Open"), -1, QStringLiteral("Open"));
    CommandBar* fileBar = control->CommandBars()->Add(QStringLiteral("mnuFile"));
    fileBar->Buttons()->Add(open);
    file->setBar(fileBar);
    CommandBar* mainBar = control->CommandBars()->Add(QStringLiteral("mnuMain"));
    mainBar->Buttons()->Add(file);

    control->setMainMenu(true);
    control->setStyle(2);
    control->setToolbar(control->CommandBars()->Item(QStringLiteral("mnuMain")));
    // No layout places the control, so it takes its height from the size hint, asked for after the
    // toolbar bar is set.
    control->resize(300, control->sizeHint().height());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(control->menuBar()->isVisible());
    // Only "File" stands in the menu bar; "Open" belongs to the drop-down bar.
    ASSERT_EQ(control->menuBar()->actions().size(), 1);

    QSignalSpy before(control, &vbalCommandBar::BeforeMenuOpen);
    QSignalSpy clicks(control, &vbalCommandBar::ButtonClick);
    QTest::mouseClick(control->menuBar(), Qt::LeftButton, {},
                      control->menuBar()->actionGeometry(file).center());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fileBar->menu()));
    ASSERT_EQ(before.size(), 1);
    EXPECT_EQ(before[0][0].value<CommandBar*>()->Key(), QStringLiteral("mnuFile"));
    QTest::mouseClick(fileBar->menu(), Qt::LeftButton, {},
                      fileBar->menu()->actionGeometry(open).center());
    // The click that opened the drop-down is not reported as a button click, so "Open" is the
    // first and only one.
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(clicks[0][0].value<CommandBarButton*>(), open);

    control->setMainMenu(false);
    EXPECT_FALSE(control->menuBar()->isVisible());
}
