/*
 * Adds a gallery section with two sample splitters, one with panes side by side and one with
 * stacked panes. A shared helper fills the panes, sets orientation and border, and then gives size
 * and bar position in twips, while the gallery places the result in pixels. The orientation
 * decides whether the bar's left or top position is set.
 */
#include "ControlGallery.h"
#include "GalleryPages.h"
#include "Splitter.h"

#include <QListWidget>
#include <QTextEdit>

namespace {

constexpr double TwipsPerPixel = 15;

// A splitter of that size (in pixels) with a list in one pane and a text in the other.
Splitter* sampleSplitter(QWidget* section, const QSize& size, int orientation, bool border)
{
    auto* splitter = new Splitter(section);
    auto* list = new QListWidget(splitter);
    list->addItems(
        {QStringLiteral("Breakfast"), QStringLiteral("Lunch"), QStringLiteral("Dinner")});
    list->setProperty("tag", QStringLiteral("Pane0"));
    auto* text = new QTextEdit(QStringLiteral("The second pane"), splitter);
    text->setProperty("tag", QStringLiteral("Pane1"));
    splitter->setSplitterOrientation(qint16(orientation));
    splitter->setBorderStyle(border ? Splitter::FixedSingle : Splitter::None);
    // 300 by 150 pixels become 4500 by 2250 twips; the bar then goes to 4500 / 3 = 1500 (100
    // pixels) or 2250 / 2 = 1125 (75 pixels).
    splitter->Size(float(size.width() * TwipsPerPixel), float(size.height() * TwipsPerPixel));
    if (orientation == Splitter::vbuVertical)
        splitter->setSplitterLeft(qint16(size.width() * TwipsPerPixel / 3));
    else
        splitter->setSplitterTop(qint16(size.height() * TwipsPerPixel / 2));
    return splitter;
}

} // namespace

namespace GalleryPages {

void addSplitter(ControlGallery& gallery)
{
    QWidget* section = gallery.addSection(QStringLiteral("kvsplitt"));
    const QSize size(300, 150);
    Splitter* sideBySide = sampleSplitter(section, size, Splitter::vbuVertical, false);
    gallery.place(section, QStringLiteral("Splitter, panes side by side"), sideBySide,
                  QRect(QPoint(10, 40), sideBySide->size()));
    Splitter* stacked = sampleSplitter(section, size, Splitter::vbuHorizontal, true);
    gallery.place(section, QStringLiteral("Splitter, stacked panes with a border"), stacked,
                  QRect(QPoint(330, 40), stacked->size()));
}

} // namespace GalleryPages
