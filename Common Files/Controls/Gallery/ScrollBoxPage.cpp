#include "ControlGallery.h"
#include "GalleryPages.h"
#include "GallerySamples.h"
#include "ScrollBox.h"

namespace GalleryPages {

void addScrollBox(ControlGallery& gallery)
{
    QWidget* section = gallery.addSection(QStringLiteral("kvsclpbx"));
    // The bars are worked out when the picture comes, so the hosts size the box first.
    auto* scrolling = new ScrollBox(section);
    gallery.place(section, QStringLiteral("ScrollBox, larger picture"), scrolling,
                  QRect(10, 40, 220, 150));
    scrolling->setPicture(QVariant::fromValue(GallerySamples::largePicture(QSize(480, 320))));
    auto* fitting = new ScrollBox(section);
    fitting->setDrawBorder(false);
    gallery.place(section, QStringLiteral("picture that fits, no border"), fitting,
                  QRect(250, 40, 220, 150));
    fitting->setPicture(QVariant::fromValue(GallerySamples::largePicture(QSize(180, 120))));
}

} // namespace GalleryPages
