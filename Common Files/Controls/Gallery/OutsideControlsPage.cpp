/*
 * Builds the section of the outside controls: grids, a task pane, menus, tabs, a combo list, an
 * animation and up-down arrows. The helpers create and fill the larger samples, while
 * addOutsideControls places them and registers the one staging step, which hovers a task pane
 * item. One icon list, owned by the section, serves the controls that show icons. The popup menu
 * is filled like the main menu but appears as a picture, so its control is never placed itself.
 */
#include "Animation.h"
#include "CommandBar.h"
#include "CommandBarButton.h"
#include "CommandBarButtons.h"
#include "CommandBars.h"
#include "ControlGallery.h"
#include "EmptyGrid.h"
#include "ExplorerBar.h"
#include "ExplorerBarItem.h"
#include "ExplorerBarItems.h"
#include "ExplorerBars.h"
#include "GalleryPages.h"
#include "GallerySamples.h"
#include "MainMenu.h"
#include "OwnerDrawComboList.h"
#include "PopupMenu.h"
#include "TabControl.h"
#include "TabControlTabs.h"
#include "UpDown.h"
#include "vbalExplorerBarCtl.h"
#include "vbalGrid.h"
#include "vbalImageList.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>

namespace {

constexpr int SingleLineEllipsis = 0x8024;
constexpr int SingleLineEllipsisRight = 0x8026;

// The cells are addressed by column key, so the columns have to be added before the rows and their
// keys must match those passed to CellDetails.
vbalGrid* sampleGrid(QWidget* section, vbalImageList* icons)
{
    auto* grid = new vbalGrid(section);
    grid->setImageList(icons);
    grid->setRowMode(true);
    grid->setGridLines(true);
    grid->setAlternateRowBackColor(0xF5EFE8);
    grid->AddColumn(QStringLiteral("Name"), QStringLiteral("Name"), 0, -1, 150);
    grid->AddColumn(QStringLiteral("Category"), QStringLiteral("Category"), 0, -1, 90);
    grid->AddColumn(QStringLiteral("Cost"), QStringLiteral("Cost"), 2, -1, 60);
    grid->AddColumn(QStringLiteral("Date"), QStringLiteral("Date"), 0, -1, 80);
    const struct
    {
        const char* name;
        const char* category;
        const char* cost;
        const char* date;
    } rows[] = {
        {"Apple pie with a very long name that ends in an ellipsis", "Desserts", "4.20",
         "12/03/2026"},
        {"Beef stew", "Main dishes", "11.50", "01/04/2026"},
        {"Carrot soup", "Soups", "2.75", "15/04/2026"},
        {"Dill sauce", "Sauces", "1.10", "20/05/2026"},
        {"Egg salad", "Salads", "3.05", "02/06/2026"},
        {"Fig tart", "Desserts", "5.60", "30/06/2026"},
    };
    for (const auto& row : rows) {
        const int index = grid->AddRow();
        // Row numbers are taken to start at 1 and icons at 0, so row 1 shows icon 0 and row 6 icon
        // 5. The remainder keeps the icon number within the list if more rows are added.
        grid->CellDetails(index, QStringLiteral("Name"), QString::fromUtf8(row.name),
                          SingleLineEllipsis, (index - 1) % GallerySamples::IconCount);
        grid->CellDetails(index, QStringLiteral("Category"), QString::fromUtf8(row.category),
                          SingleLineEllipsis);
        // The fourth row, Dill sauce, passes a colour of its own for its cost, and the other rows
        // pass -1.
        grid->CellDetails(index, QStringLiteral("Cost"), QString::fromUtf8(row.cost),
                          SingleLineEllipsisRight, -1, -1, index == 4 ? 0x0000C0 : -1);
        grid->CellDetails(index, QStringLiteral("Date"), QString::fromUtf8(row.date),
                          SingleLineEllipsis);
    }
    grid->setSelectedRow(2);
    return grid;
}

vbalExplorerBarCtl* sampleTaskPane(QWidget* section, vbalImageList* icons)
{
    auto* pane = new vbalExplorerBarCtl(section);
    pane->setImageList(icons);
    // The hover step in addOutsideControls finds this bar by the key "Tasks" and takes its first
    // item, so a change of key or order here must be made there too.
    ExplorerBar* tasks = pane->Bars()->Add(QStringLiteral("Tasks"), QStringLiteral("Recipe tasks"));
    tasks->setIsSpecial(true);
    tasks->Items()->Add(QStringLiteral("New"), QStringLiteral("New recipe"), 3);
    ExplorerBarItem* print =
        tasks->Items()->Add(QStringLiteral("Print"), QStringLiteral("Print"), 4);
    print->setIsPopup(true);
    ExplorerBarItem* remove =
        tasks->Items()->Add(QStringLiteral("Delete"), QStringLiteral("Delete (disabled)"), 6);
    remove->setEnabled(false);
    ExplorerBar* views = pane->Bars()->Add(QStringLiteral("Views"), QStringLiteral("Views"));
    views->Items()->Add(QStringLiteral("List"), QStringLiteral("List"), 5, QString(), 0, 0xB56129);
    views->Items()->Add(QStringLiteral("Cards"), QStringLiteral("Cards"), 7);
    return pane;
}

// The bars of a menu file: a main menu of three entries and the "File" popup under the first.
void fillMenus(vbalCommandBar& control)
{
    // A button is created once in the control's own collection and then added to a bar, so it can
    // be found by key whichever bar shows it. Bars and buttons are kept in separate collections,
    // which is why "mnuFile" can name one of each.
    CommandBarButtons* buttons = control.Buttons();
    CommandBar* main = control.CommandBars()->Add(QStringLiteral("mnuMain"));
    CommandBar* file = control.CommandBars()->Add(QStringLiteral("mnuFile"));
    for (const char* caption : {"&File", "&Edit", "&Help"}) {
        const QString text = QString::fromUtf8(caption);
        // The key is built from the caption without its first character: "&File" gives "mnuFile".
        // A caption that did not begin with the ampersand would lose a letter in its key.
        main->Buttons()->Add(buttons->Add(QStringLiteral("mnu") + text.mid(1), -1, text));
    }
    // This link makes the File button open the file bar. It needs the button that the loop above
    // has just created, and the bar may still be empty at this point.
    buttons->Item(QStringLiteral("mnuFile"))->setBar(file);
    file->Buttons()->Add(
        buttons->Add(QStringLiteral("mnuFile_Open"), 0, QStringLiteral("&Open...")));
    CommandBarButton* save =
        buttons->Add(QStringLiteral("mnuFile_Save"), 1, QStringLiteral("&Save"));
    save->setEnabled(false);
    file->Buttons()->Add(save);
    CommandBarButton* checked =
        buttons->Add(QStringLiteral("mnuFile_Preview"), -1, QStringLiteral("Pre&view"));
    checked->setChecked(true);
    file->Buttons()->Add(checked);
    file->Buttons()->Add(buttons->Add(QStringLiteral("mnuFile_Sep"), -1, QString(), 1));
    file->Buttons()->Add(buttons->Add(QStringLiteral("mnuFile_Exit"), -1, QStringLiteral("E&xit")));
    // Both callers get the main bar as their toolbar, though for the PopupMenu just the file bar
    // is pictured.
    control.setToolbar(main);
}

// A popup menu opened once and pictured, since a popup closes when anything else opens.
QLabel* popupPicture(QWidget* section, PopupMenu& menus)
{
    auto* picture = new QLabel(section);
    // The menu is looked up by key, so fillMenus must have run on this control before.
    QMenu* menu = menus.CommandBars()->Item(QStringLiteral("mnuFile"))->menu();
    // popup() returns at once, while exec() would wait for a choice and stop the gallery from
    // being built.
    menu->popup(QPoint(0, 0));
    picture->setPixmap(menu->grab());
    menu->hide();
    return picture;
}

} // namespace

namespace GalleryPages {

void addOutsideControls(ControlGallery& gallery)
{
    QWidget* section = gallery.addSection(QStringLiteral("Outside controls"));
    vbalImageList* icons = GallerySamples::iconList(section, 16);

    gallery.place(section, QStringLiteral("vbalGrid"), sampleGrid(section, icons),
                  QRect(10, 40, 400, 150));

    auto* emptyList = new vbalGrid(section);
    emptyList->AddColumn(QStringLiteral("Name"), QStringLiteral("Name"), 0, -1, 200);
    gallery.place(section, QStringLiteral("vbalGrid without rows, EmptyGrid over it"), emptyList,
                  QRect(10, 215, 400, 110));
    // The notice is created after the empty grid under the same parent, so it is stacked above it.
    // Creating it earlier would hide it behind the grid.
    auto* notice = new EmptyGrid(section);
    notice->label()->setText(QStringLiteral("<a href=\"help\">No recipes yet: how to add one</a>"));
    // An empty caption adds no label, which would otherwise be drawn over the grid; the notice is
    // recorded under its class name instead.
    gallery.place(section, QString(), notice, QRect(90, 255, 217, 45));

    vbalExplorerBarCtl* pane = sampleTaskPane(section, icons);
    gallery.place(section, QStringLiteral("vbalExplorerBarCtl, item hovered"), pane,
                  QRect(430, 40, 200, 285));
    // The item's place is found by trial: the step goes down the pane at x = 60, one pixel at a
    // time, until itemAt reports the wanted item. If no point matches, nothing is hovered.
    gallery.addStaging([pane]() {
        ExplorerBarItem* item = pane->Bars()->Item(QStringLiteral("Tasks"))->Items()->Item(1);
        for (int y = 0; y < pane->height(); ++y) {
            const QPoint point(60, y);
            if (pane->itemAt(point) == item) {
                // itemAt takes a point of the pane, but the events go to its inner widget, so the
                // point is mapped. If the inner widget were scrolled up by 30 pixels, y = 50 in
                // the pane would become 80.
                GallerySamples::pointAt(pane->widget(), pane->widget()->mapFrom(pane, point));
                return;
            }
        }
    });

    auto* mainMenu = new MainMenu(section);
    mainMenu->setMenuImageList(icons);
    // The menus are filled before the control is made the main menu, so the bar and its buttons
    // exist by then.
    fillMenus(*mainMenu);
    mainMenu->setMainMenu(true);
    gallery.place(section, QStringLiteral("MainMenu"), mainMenu, QRect(10, 350, 250, 24));

    auto* popups = new PopupMenu(section);
    popups->setMenuImageList(icons);
    fillMenus(*popups);
    // The section is the parent of the PopupMenu, which therefore stays alive after the picture is
    // taken.
    gallery.place(section, QStringLiteral("PopupMenu (opened)"), popupPicture(section, *popups),
                  QRect(280, 350, 150, 130));

    QWidget* pages[3];
    const char* pageTexts[3] = {"Ingredients page", "Notes page", "Calendar page"};
    for (int i = 0; i < 3; ++i) {
        // The pages are handed to the tabs and not to the gallery, so they get no caption or
        // geometry from it and are not in its list of placed controls.
        auto* page = new QLabel(QString::fromUtf8(pageTexts[i]), section);
        page->setAlignment(Qt::AlignCenter);
        pages[i] = page;
    }
    auto* tabs = new TabControl(section);
    tabs->setImageList(icons);
    tabs->Tabs()->Add(QStringLiteral("Ingredient"), QStringLiteral("Ingredient"), 0, pages[0]);
    tabs->Tabs()->Add(QStringLiteral("Notes"), QStringLiteral("Notes"), 1, pages[1]);
    tabs->Tabs()->Add(QStringLiteral("Calendar"), QStringLiteral("Calendar"), 2, pages[2]);
    gallery.place(section, QStringLiteral("TabControl"), tabs, QRect(430, 350, 220, 110));

    auto* colours = new OwnerDrawComboList(section);
    // The colour values have red in the lowest byte: 0x0000FF goes with "Red" and 0xFF0000 with
    // "Blue".
    colours->AddItem(QStringLiteral("Red"), -1, 0, -1, 0x0000FF, 1);
    colours->AddItem(QStringLiteral("Green"), -1, 0, -1, 0x00A000, 2);
    colours->AddItem(QStringLiteral("Blue"), -1, 0, -1, 0xFF0000, 3);
    colours->setListIndex(1);
    gallery.place(section, QStringLiteral("OwnerDrawComboList"), colours, QRect(10, 400, 150, 22));

    auto* animation = new Animation(section);
    // The path starts with a colon, so the picture is read from the resources built into the
    // program. It has to be opened before it can play.
    animation->Open(QStringLiteral(":/gallery/busy.gif"));
    animation->Play();
    gallery.place(section, QStringLiteral("Animation"), animation, QRect(180, 400, 60, 40));

    for (int i = 0; i < 2; ++i) {
        const bool enabled = i == 0;
        auto* box = new QLineEdit(QStringLiteral("12"), section);
        box->setAlignment(Qt::AlignRight);
        auto* arrows = new UpDown(section);
        arrows->setBuddy(box);
        // Just the box is disabled, after it has become the buddy; the arrows are not disabled
        // here, so a disabled look has to reach them through that link.
        box->setEnabled(enabled);
        const int top = 500;
        const int left = 10 + i * 150;
        gallery.place(section,
                      enabled ? QStringLiteral("UpDown") : QStringLiteral("UpDown, disabled"), box,
                      QRect(left, top, 45, 21));
        // The arrows start where the box ends: the first box covers 10 to 54 and its arrows begin
        // at 55. They get no caption, as the one above the box stands for the pair.
        gallery.place(section, QString(), arrows, QRect(left + 45, top, 17, 21));
    }
}

} // namespace GalleryPages
