/*
 * Adds a gallery section with a filled list and two PaneSelector controls laid over its rows, one
 * hovered and one disabled. Both selector rectangles are worked out from the list's row height, so
 * the list gets its entries first. The hovered look is left to a staging callback, which the
 * gallery runs later.
 */
#include "ControlGallery.h"
#include "GalleryPages.h"
#include "GallerySamples.h"
#include "PaneSelector.h"

#include <QLabel>
#include <QListWidget>

namespace GalleryPages {

void addPaneSelector(ControlGallery& gallery)
{
    QWidget* section = gallery.addSection(QStringLiteral("kvpnlsel"));
    auto* list = new QListWidget(section);
    list->addItems({QStringLiteral("Favorites"), QStringLiteral("Recipe capture"),
                    QStringLiteral("Generic list"), QStringLiteral("Nutrition information"),
                    QStringLiteral("Cooking planner")});
    gallery.place(section, QStringLiteral("list under the pane selectors"), list,
                  QRect(10, 40, 260, 110));

    // The selectors frame a row of the list: the hot one over the second row, a disabled one
    // over the fourth.
    const int rowHeight = list->sizeHintForRow(0);
    auto* hot = new PaneSelector(section);
    hot->InitProperties();
    // A row height of 17 puts this one at y 59, 19 high, and the disabled one at 42 + 3 * 17 = 93.
    gallery.place(section, QString(), hot, QRect(12, 42 + rowHeight, 256, rowHeight + 2));
    gallery.addStaging([hot]() { GallerySamples::pointAt(hot, hot->buttonRect().center()); });
    auto* disabled = new PaneSelector(section);
    disabled->InitProperties();
    disabled->setEnabledProperty(false);
    gallery.place(section, QString(), disabled, QRect(12, 42 + 3 * rowHeight, 256, rowHeight + 2));
    auto* note = new QLabel(QStringLiteral("PaneSelector: hovered over the second row,\n"
                                           "disabled over the fourth"),
                            section);
    note->setGeometry(290, 40, 260, 40);
    section->setMinimumWidth(560);
}

} // namespace GalleryPages
