/*
 * Adds a gallery section for a cue banner, a balloon tip on an edit field and a tracking tooltip
 * on a button. The controls are placed and their tips set up at once, but the balloon tip and the
 * tooltip are shown in a staging callback, because they need screen positions. Each of the two
 * windows that exists by then is handed to the gallery as a floating item.
 */
#include "Balloon.h"
#include "Balloons.h"
#include "ControlGallery.h"
#include "GalleryPages.h"
#include "Tooltip.h"

#include <QLineEdit>
#include <QPushButton>

namespace GalleryPages {

void addTips(ControlGallery& gallery)
{
    QWidget* section = gallery.addSection(QStringLiteral("kvxpblns"));
    auto* balloons = new Balloons(section);

    auto* cue = new QLineEdit(section);
    balloons->Add(cue, Balloon::TTI_NONE, QString(), QString(),
                  QStringLiteral("Type a recipe name"));
    gallery.place(section, QStringLiteral("Balloon: cue banner"), cue, QRect(10, 40, 170, 22));

    auto* amount = new QLineEdit(QStringLiteral("12x"), section);
    Balloon* warning = balloons->Add(amount, Balloon::TTI_WARNING, QStringLiteral("Not a number"),
                                     QStringLiteral("Type the amount in digits only."));
    gallery.place(section, QStringLiteral("Balloon tip"), amount, QRect(200, 40, 170, 22));

    auto* target = new QPushButton(QStringLiteral("Ingredients"), section);
    gallery.place(section, QStringLiteral("Tooltip, tracking balloon"), target,
                  QRect(10, 190, 170, 24));
    auto* tip = new Tooltip(section);
    tip->Create(target, Tooltip::ttfAlwaysTip | Tooltip::ttfBalloon);
    tip->setTitle(QStringLiteral("Nothing to show"));
    tip->setIcon(Tooltip::itInfoIcon);
    tip->setMaxTipWidth(200);
    tip->AddToolOnUserControl(target, nullptr, Tooltip::tfTrack | Tooltip::tfAbsolute,
                              QStringLiteral("The list is empty."));

    // Tips are windows of their own placed on the screen: they are shown once the sheet is.
    gallery.addStaging([&gallery, warning, tip, target]() {
        warning->ShowBalloonTip();
        if (warning->balloonWindow())
            gallery.addFloating(QStringLiteral("Balloon tip window"), warning->balloonWindow());
        // The point is 20 pixels in from the button's left edge and level with its bottom, in
        // screen coordinates; it is set before tracking is turned on.
        const QPoint below = target->mapToGlobal(QPoint(20, target->height()));
        tip->SetTrackPosition(target, below.x(), below.y());
        tip->SetTracking(target, true);
        if (tip->tipWindow())
            gallery.addFloating(QStringLiteral("Tooltip window"), tip->tipWindow());
    });
    // The button ends at y 214, which leaves 86 pixels of the section below it.
    section->setMinimumHeight(300);
}

} // namespace GalleryPages
