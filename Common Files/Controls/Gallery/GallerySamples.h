#pragma once

#include <QPixmap>
#include <QString>

class QObject;
class QPoint;
class QWidget;
class vbalImageList;

// Sample pictures for the gallery, drawn in code so that the gallery needs no files.
namespace GallerySamples {

enum class Look { Normal, Hot, Disabled };

constexpr int IconCount = 8;

// An image list of IconCount simple glyphs in one look; the list belongs to owner.
vbalImageList* iconList(QObject* owner, int size, Look look = Look::Normal);
// A picture larger than the boxes that show it, so that they scroll.
QPixmap largePicture(const QSize& size);
// Moves the pointer over a point of the control, as far as the control can tell: its hover
// look stays until the next poll finds the pointer elsewhere.
void pointAt(QWidget* control, const QPoint& point);
// A file of the source tree, such as a shipped layout.
QString sourceFile(const QString& relative);

} // namespace GallerySamples
