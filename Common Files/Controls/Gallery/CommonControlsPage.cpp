/*
 * Builds the section of the common controls from top to bottom, at fixed coordinates within one
 * frame. addCommonControls makes the section and the button icons, then runs the helpers, which
 * create their controls as children of the section and hand them to the gallery. Looks that need
 * the pointer or the focus are not set while building: they are registered as staging steps, which
 * the gallery runs later in the order of registration. Those steps hold plain pointers, so the
 * controls must still exist when they run.
 */
#include "ControlGallery.h"
#include "DateBox.h"
#include "FlatButton.h"
#include "FlatControl.h"
#include "GalleryPages.h"
#include "GallerySamples.h"
#include "Hyperlink.h"
#include "Neobar.h"
#include "NeobarItem.h"
#include "NeobarItems.h"
#include "ProgressPie.h"
#include "QuickFind.h"
#include "Toolbar.h"
#include "ToolbarItem.h"
#include "ToolbarItems.h"
#include "ToolbarTab.h"
#include "ToolbarTabs.h"
#include "vbalImageList.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

using namespace kvcmctl1;

namespace {

constexpr int NeobarIconSize = 30;

void addLinks(ControlGallery& gallery, QWidget* section)
{
    const struct
    {
        const char* caption;
        bool button;
        bool separator;
        int underline;
        bool hovered;
    } links[] = {
        {"Hyperlink", false, false, Hyperlink::ShowNever, false},
        {"Hyperlink, hovered", false, false, Hyperlink::ShowOnHover, true},
        {"with button and separator", true, true, Hyperlink::ShowAlways, false},
    };
    int left = 10;
    for (const auto& sample : links) {
        auto* link = new Hyperlink(section);
        link->setText(QStringLiteral("Show &more recipes"));
        link->setShowButton(sample.button);
        link->setShowSeparator(sample.separator);
        link->setShowUnderline(sample.underline);
        // The link is placed at the size it reports itself, so the text, button and separator,
        // which may change that size, are set before it is read.
        gallery.place(section, QString::fromUtf8(sample.caption), link,
                      QRect(QPoint(left, 40), link->size()));
        // The step aims 5 pixels in from the left edge at half the height, and reads the height
        // when it runs, not now.
        if (sample.hovered)
            gallery.addStaging(
                [link]() { GallerySamples::pointAt(link, QPoint(5, link->height() / 2)); });
        // The links start at 10, 200 and 390, so a link wider than 190 pixels would run into the
        // next one.
        left += 190;
    }
}

void addButtons(ControlGallery& gallery, QWidget* section, vbalImageList* icons)
{
    enum Look { Plain, Default, Hovered, Focused, Disabled, Arrow, Coloured };
    const struct
    {
        const char* caption;
        const char* text;
        Look look;
    } buttons[] = {
        {"FlatButton", "&Search", Plain},
        {"default button", "OK", Default},
        {"hovered", "&Print", Hovered},
        {"with the focus", "&Close", Focused},
        {"disabled", "&Delete", Disabled},
        {"drop-down arrow", "&View", Arrow},
        {"BackColor, no icon", "Plain", Coloured},
    };
    int index = 0;
    for (const auto& sample : buttons) {
        auto* button = new FlatButton(section);
        button->setCaption(QString::fromUtf8(sample.text));
        button->setImageList(icons);
        // The index serves both as icon number and as grid position. Seven buttons use 0 to 6,
        // which fits the eight icons of the list; beyond eight buttons the icon number would run
        // past its end.
        button->setIconIndex(index);
        switch (sample.look) {
        case Default:
            button->setDefaultButton(true);
            break;
        case Hovered:
            gallery.addStaging([button]() { GallerySamples::pointAt(button, QPoint(10, 10)); });
            break;
        case Focused:
            // A widget has the keyboard focus only while its window is active, so the window is
            // activated first. The tab reason makes the focus arrive as it would from the
            // keyboard, which some controls draw differently from a click.
            gallery.addStaging([button]() {
                QApplication::setActiveWindow(button->window());
                button->setFocus(Qt::TabFocusReason);
            });
            break;
        case Disabled:
            button->setEnabledProperty(false);
            break;
        case Arrow:
            button->setArrowDirection(FlatButton::DirectionDown);
            break;
        case Coloured:
            // Takes back the icon number that was set for all buttons before the switch.
            button->setIconIndex(-1);
            button->setBackColor(0xC0E0FF);
            break;
        case Plain:
            break;
        }
        // Four buttons go in a row. The sixth has index 5, so column 1 and row 1, which puts it at
        // left 160 and top 145.
        const int column = index % 4;
        const int row = index / 4;
        gallery.place(section, QString::fromUtf8(sample.caption), button,
                      QRect(10 + column * 150, 95 + row * 50, 110, 26));
        ++index;
    }
}

void addFlatBoxes(ControlGallery& gallery, QWidget* section)
{
    const int top = 215;
    auto* combo = new QComboBox(section);
    combo->setEditable(true);
    combo->addItems({QStringLiteral("Butter"), QStringLiteral("Flour"), QStringLiteral("Sugar")});
    gallery.place(section, QStringLiteral("FlatControl on a combo"), combo,
                  QRect(10, top, 130, 22));
    auto* hovered = new QComboBox(section);
    hovered->addItems({QStringLiteral("All columns"), QStringLiteral("Name")});
    gallery.place(section, QStringLiteral("combo, hovered"), hovered, QRect(160, top, 130, 22));
    auto* text = new QLineEdit(QStringLiteral("Text box"), section);
    gallery.place(section, QStringLiteral("FlatControl on a text box"), text,
                  QRect(310, top, 134, 26));
    // The casts give the braced list one element type; with combo boxes and a line edit mixed, the
    // loop could not deduce it. Each control gets a FlatControl of its own, attached after the
    // control has its parent and geometry.
    for (QWidget* control : {static_cast<QWidget*>(combo), static_cast<QWidget*>(hovered),
                             static_cast<QWidget*>(text)}) {
        auto* flat = new FlatControl(section);
        flat->Attach(control);
    }
    // Pointing at the combo waits for staging, while its FlatControl is already attached here.
    gallery.addStaging([hovered]() { GallerySamples::pointAt(hovered, QPoint(20, 10)); });
}

void addDateBoxes(ControlGallery& gallery, QWidget* section)
{
    const int top = 270;
    auto* date = new DateBox(section);
    date->setValue(QDateTime(QDate(2026, 12, 24), QTime()));
    gallery.place(section, QStringLiteral("DateBox"), date, QRect(10, top, 120, 22));
    auto* disabled = new DateBox(section);
    disabled->setValue(QDateTime(QDate(2026, 12, 24), QTime()));
    disabled->setEnabledProperty(false);
    gallery.place(section, QStringLiteral("DateBox, disabled"), disabled, QRect(160, top, 120, 22));

    // The drop-down panel is a popup, which closes as soon as anything else opens: it is
    // opened once and pictured.
    auto* picture = new QLabel(section);
    // The panel has to be opened and grabbed within this function, before later controls are
    // built. If no visible panel results, the label keeps no picture but is still placed, so the
    // page layout stays the same.
    date->dropDownButton()->Click();
    QFrame* panel = date->panel();
    if (panel && panel->isVisible()) {
        // The grab copies the panel's look into a pixmap, so hiding the panel afterwards does not
        // affect the label.
        picture->setPixmap(panel->grab());
        panel->hide();
    }
    gallery.place(section, QStringLiteral("DateBox panel (opened)"), picture,
                  QRect(310, top, 193, 160));

    auto* pie = new ProgressPie(section);
    pie->setMax(50);
    // The maximum is set first, so that 20 is given against 50, two fifths of it, and not against
    // the control's initial maximum.
    pie->setValue(20);
    gallery.place(section, QStringLiteral("ProgressPie"), pie, QRect(530, top, 40, 40));
}

void addQuickFind(ControlGallery& gallery, QWidget* section)
{
    auto* find = new QuickFind(section);
    find->FillWith({QStringLiteral("apple"), QStringLiteral("butter"), QStringLiteral("cream")});
    // The search fields are cleared before the two samples are added, so that entries the control
    // may already hold do not stand beside them.
    find->SearchInClear();
    find->SearchInAdd(QStringLiteral("Name"), 1);
    find->SearchInAdd(QStringLiteral("Category"), 2);
    gallery.place(section, QStringLiteral("QuickFind"), find, QRect(10, 460, 651, 31));
}

void addNeobars(ControlGallery& gallery, QWidget* section)
{
    auto* bar = new Neobar(section);
    // Redrawing is switched off while the image lists and items change and on again before the bar
    // is placed. The two calls must stay paired on every path through this function.
    bar->setRedraw(false);
    // The three lists hold the same glyphs in the same order, so one icon number means the same
    // picture in the normal, disabled and hot looks. The bar owns them, and they are passed in a
    // variant as plain QObject pointers.
    bar->setImageList(QVariant::fromValue<QObject*>(
        GallerySamples::iconList(bar, NeobarIconSize, GallerySamples::Look::Normal)));
    bar->setImageListDisabled(QVariant::fromValue<QObject*>(
        GallerySamples::iconList(bar, NeobarIconSize, GallerySamples::Look::Disabled)));
    bar->setImageListHot(QVariant::fromValue<QObject*>(
        GallerySamples::iconList(bar, NeobarIconSize, GallerySamples::Look::Hot)));
    bar->Clear();
    bar->ReadXML(GallerySamples::sourceFile(QStringLiteral("Data/UI/EN_US/neobar.xml")));
    // Items can be looked up by key only after the layout is read. The key comes from the XML
    // file, so if it is changed there the lookup finds nothing and the bar is shown without its
    // disabled item.
    if (NeobarItem* forward = bar->Items().Item("itmForward"))
        forward->setEnabled(false);
    bar->setRedraw(true);
    gallery.place(section, QStringLiteral("Neobar (Forward disabled, Home hovered)"), bar,
                  QRect(10, 530, 651, 53));
    // The item is looked up and its position read when the step runs, since placing the bar may
    // still move its items. The events go to the bar, so the point is in bar coordinates: an item
    // at left 100 and top 4 would be pointed at in (108, 9).
    gallery.addStaging([bar]() {
        if (NeobarItem* home = bar->Items().Item("itmHome"))
            GallerySamples::pointAt(bar, QPoint(home->Left() + 8, home->Top() + 5));
    });

    auto* status = new Neobar(section);
    status->setRedraw(false);
    status->setImageList(QVariant::fromValue<QObject*>(GallerySamples::iconList(status, 16)));
    status->Clear();
    status->Items().Add(QStringLiteral("Ready"), 4, -1, QStringLiteral("itmStatus"));
    status->Items().Add(QStringLiteral("Recipes.box"), 300, -1, QStringLiteral("itmBox"));
    status->setRedraw(true);
    gallery.place(section, QStringLiteral("Neobar as a status bar"), status,
                  QRect(10, 605, 651, 22));
}

void addToolbar(ControlGallery& gallery, QWidget* section)
{
    auto* toolbar = new Toolbar(section);
    toolbar->ReadXML(GallerySamples::sourceFile(QStringLiteral("Data/UI/EN_US/toolbar_pt.xml")));
    // A layout may leave no tab selected, or a tab with few items. Items are numbered from 1 here,
    // so Item(3) is the third and needs a count of at least 3.
    if (ToolbarTab* tab = toolbar->Tabs().SelectedTab()) {
        if (tab->Items().Count() >= 3)
            tab->Items().Item(3)->setEnabled(false);
    }
    toolbar->Refresh();
    gallery.place(section, QStringLiteral("Toolbar (third item disabled, second hovered)"), toolbar,
                  QRect(10, 650, 651, 47));
    // The tab is asked for again instead of being captured, because the selection and the item
    // bounds may differ by the time the step runs. With no tab or fewer than two items the step
    // does nothing, and the toolbar stays as it is.
    gallery.addStaging([toolbar]() {
        ToolbarTab* tab = toolbar->Tabs().SelectedTab();
        if (!tab || tab->Items().Count() < 2)
            return;
        GallerySamples::pointAt(toolbar, tab->Items().Item(2)->bounds().center());
    });
}

} // namespace

namespace GalleryPages {

void addCommonControls(ControlGallery& gallery)
{
    QWidget* section = gallery.addSection(QStringLiteral("kvcmctl1"));
    // The section owns the list, so the icons live as long as the buttons that use them.
    vbalImageList* icons = GallerySamples::iconList(section, 16);
    addLinks(gallery, section);
    addButtons(gallery, section, icons);
    addFlatBoxes(gallery, section);
    addDateBoxes(gallery, section);
    addQuickFind(gallery, section);
    addNeobars(gallery, section);
    addToolbar(gallery, section);
}

} // namespace GalleryPages
