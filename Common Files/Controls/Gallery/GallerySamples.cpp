/*
 * Draws the icons and the large picture that the gallery pages show, and imitates the pointer for
 * their staging steps. iconList builds a list by calling icon for each index, which combines a
 * shape from glyph with a colour from colourFor. The index links the two, so a shape keeps its
 * base colour in all looks and sizes.
 */
#include "GallerySamples.h"

#include "vbalImageList.h"

#include <QCoreApplication>
#include <QCursor>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

namespace GallerySamples {

namespace {

// Indexed like the shapes in glyph. If IconCount grows without new colours here, the added entries
// are invalid colours.
const QColor glyphColours[IconCount] = {
    QColor(200, 60, 40),  QColor(40, 130, 60),  QColor(40, 90, 190), QColor(220, 160, 20),
    QColor(140, 60, 160), QColor(20, 150, 160), QColor(120, 90, 50), QColor(200, 80, 140)};

// Returns the outline of one shape fitted to the box. Indexes 0 to 6 have their own case, and any
// other gives the triangle.
QPainterPath glyph(int index, const QRectF& box)
{
    QPainterPath path;
    const QPointF centre = box.center();
    switch (index) {
    case 0: // arrow left
        path.moveTo(box.left(), centre.y());
        path.lineTo(centre.x(), box.top());
        path.lineTo(centre.x(), box.bottom());
        path.closeSubpath();
        // The shaft starts where the head ends and takes the middle third of the height.
        path.addRect(centre.x(), box.top() + box.height() / 3, box.width() / 2, box.height() / 3);
        break;
    case 1: // arrow right
        path.moveTo(box.right(), centre.y());
        path.lineTo(centre.x(), box.top());
        path.lineTo(centre.x(), box.bottom());
        path.closeSubpath();
        path.addRect(box.left(), box.top() + box.height() / 3, box.width() / 2, box.height() / 3);
        break;
    case 2: // house
        path.moveTo(box.left(), centre.y());
        path.lineTo(centre.x(), box.top());
        path.lineTo(box.right(), centre.y());
        path.closeSubpath();
        path.addRect(box.left() + box.width() / 6, centre.y(), box.width() * 2 / 3,
                     box.height() / 2);
        break;
    case 3:
        path.addEllipse(box);
        break;
    case 4:
        path.addRect(box);
        break;
    case 5: // diamond
        path.moveTo(centre.x(), box.top());
        path.lineTo(box.right(), centre.y());
        path.lineTo(centre.x(), box.bottom());
        path.lineTo(box.left(), centre.y());
        path.closeSubpath();
        break;
    case 6: // plus
        path.addRect(box.left(), centre.y() - box.height() / 6, box.width(), box.height() / 3);
        path.addRect(centre.x() - box.width() / 6, box.top(), box.width() / 3, box.height());
        // The two bars overlap in the middle. Under the default odd-even rule that square would
        // count as outside and stay empty.
        path.setFillRule(Qt::WindingFill);
        break;
    default: // triangle
        path.moveTo(centre.x(), box.top());
        path.lineTo(box.right(), box.bottom());
        path.lineTo(box.left(), box.bottom());
        path.closeSubpath();
        break;
    }
    return path;
}

QColor colourFor(int index, Look look)
{
    const QColor colour = glyphColours[index];
    switch (look) {
    case Look::Hot:
        return colour.lighter(140);
    case Look::Disabled: {
        // Halving the brightness and adding 100 keeps the result between 100 and 227, so disabled
        // icons are pale and low in contrast. The first colour (200, 60, 40) has grey value 105,
        // which gives 52 + 100 = 152.
        const int grey = qGray(colour.rgb()) / 2 + 100;
        return QColor(grey, grey, grey);
    }
    case Look::Normal:
        break;
    }
    return colour;
}

QPixmap icon(int index, int size, Look look)
{
    QPixmap picture(size, size);
    // A new pixmap has undefined content, so it must be cleared before the antialiased edges are
    // blended onto it.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colour = colourFor(index, look);
    painter.setPen(QPen(look == Look::Hot ? QColor(250, 200, 40) : colour.darker(150), 1));
    painter.setBrush(colour);
    // Leaves a margin for the outline: size 16 gives an inset of 2 and a shape box of 12 by 12.
    // The division is in floating point, so size 30 gives 3.75.
    const qreal inset = size / 8.0;
    painter.drawPath(glyph(index, QRectF(inset, inset, size - 2 * inset, size - 2 * inset)));
    return picture;
}

} // namespace

vbalImageList* iconList(QObject* owner, int size, Look look)
{
    auto* list = new vbalImageList(owner);
    list->setImageWidth(size);
    list->setImageHeight(size);
    // Positions start at 0 but keys at 1, so the first shape has the key "icon1".
    for (int index = 0; index < IconCount; ++index)
        list->AddPixmap(icon(index, size, look), QStringLiteral("icon%1").arg(index + 1));
    return list;
}

QPixmap largePicture(const QSize& size)
{
    QPixmap picture(size);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, QColor(250, 230, 190));
    gradient.setColorAt(1, QColor(150, 190, 230));
    // Covers the whole pixmap, whose content is undefined until then.
    painter.fillRect(picture.rect(), gradient);
    painter.setPen(QColor(90, 90, 90));
    for (int x = 0; x < size.width(); x += 40)
        painter.drawLine(x, 0, x, size.height());
    for (int y = 0; y < size.height(); y += 40)
        painter.drawLine(0, y, size.width(), y);
    QFont font = painter.font();
    font.setPointSize(18);
    painter.setFont(font);
    painter.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("Sample picture"));
    return picture;
}

void pointAt(QWidget* control, const QPoint& point)
{
    const QPointF local(point);
    const QPointF global(control->mapToGlobal(point));
    // Some controls ask where the pointer is rather than reading the event.
    QCursor::setPos(global.toPoint());
    // Enter comes before move, as with a real pointer. sendEvent delivers at once, so the control
    // has handled both on return and the events can live on the stack.
    QEnterEvent enter(local, local, global);
    QCoreApplication::sendEvent(control, &enter);
    QMouseEvent move(QEvent::MouseMove, local, local, global, Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(control, &move);
}

QString sourceFile(const QString& relative)
{
    // GALLERY_SOURCE_DIR must be a string literal, since it is joined to the slash at compile
    // time.
    return QStringLiteral(GALLERY_SOURCE_DIR "/") + relative;
}

} // namespace GallerySamples
