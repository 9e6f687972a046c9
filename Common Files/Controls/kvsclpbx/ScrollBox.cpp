/*
 * Shows a picture at natural size through a back buffer and scrolls it when it overflows the box.
 * An assignment goes from setPicture to showPicture, which loads the bitmap into m_creator, sets
 * the scroll bars and calls paintRoutine to fill the buffer; paintEvent then copies the buffer and
 * adds the frame. Scroll bar signals lead back to paintRoutine. A null m_creator means that no
 * picture is shown and the buffer is white. Key, mouse and drag events become signals, and for
 * drags the host's answer is read back from the effect it was handed.
 */
#include "ScrollBox.h"

#include "Component.h"
#include "ErrorBox.h"
#include "InputCodes.h"
#include "PropertyBag.h"
#include "basAPI.h"
#include "clsAlphaImageCreator.h"
#include "clsScrollbars.h"

#include <QIcon>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <cmath>

PANTRIO_COMPONENT("kvsclpbx.ScrollBox", ScrollBox);

namespace {

const char* const kClass = "ScrollBox";

// With the default rounding mode, halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int roundToInt(double value)
{
    return int(std::nearbyint(value));
}

bool isPictureObject(const QVariant& value)
{
    const QMetaType type = value.metaType();
    return type == QMetaType::fromType<QPixmap>() || type == QMetaType::fromType<QImage>() ||
           type == QMetaType::fromType<QIcon>();
}

// An object value: a picture or a QObject (possibly none).
bool isObject(const QVariant& value)
{
    // Types are compared exactly, so a variant holding a pointer to a QObject subclass does not
    // count as an object here.
    return isPictureObject(value) || value.metaType() == QMetaType::fromType<QObject*>() ||
           value.metaType() == QMetaType::fromType<std::nullptr_t>();
}

// Covers a null pointer variant and a null QObject pointer; an invalid variant is not counted.
bool isNothing(const QVariant& value)
{
    if (value.metaType() == QMetaType::fromType<std::nullptr_t>())
        return true;
    return value.metaType() == QMetaType::fromType<QObject*>() && !value.value<QObject*>();
}

// Only pictures that hold a bitmap are shown; an icon holds none.
QPixmap bitmapOf(const QVariant& picture)
{
    if (picture.metaType() == QMetaType::fromType<QPixmap>())
        return picture.value<QPixmap>();
    if (picture.metaType() == QMetaType::fromType<QImage>())
        return QPixmap::fromImage(picture.value<QImage>());
    return {};
}

// The bits add up: a source offering copy and link gives 1 + 4 = 5.
qint32 effectsOf(Qt::DropActions actions)
{
    qint32 effects = 0;
    if (actions & Qt::CopyAction)
        effects |= 1;
    if (actions & Qt::MoveAction)
        effects |= 2;
    if (actions & Qt::LinkAction)
        effects |= 4;
    return effects;
}

// Accepts the drag with the effect the host chose, or refuses it.
void applyEffect(QDropEvent* event, qint32 effect)
{
    Qt::DropAction action = Qt::IgnoreAction;
    // With several bits set the first match wins, so 3 (copy and move) becomes a copy.
    if (effect & 1)
        action = Qt::CopyAction;
    else if (effect & 2)
        action = Qt::MoveAction;
    else if (effect & 4)
        action = Qt::LinkAction;
    // The host may name an effect that the source does not offer; such a drag is refused, as is an
    // effect of 0.
    if (action == Qt::IgnoreAction || !(event->possibleActions() & action)) {
        event->ignore();
        return;
    }
    event->setDropAction(action);
    event->accept();
}

} // namespace

ScrollBox::ScrollBox(QWidget* parent) : QAbstractScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    // The viewport covers the inside of the box, so it is the widget that has to accept drops;
    // QAbstractScrollArea hands its drag events to the handlers below.
    viewport()->setAcceptDrops(true);
    // Both bars start switched off, and scaleSize reads these policies to decide whether a bar
    // takes up room.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_picture = QVariant::fromValue(QPixmap());
    // Creates the scroll bars and the buffer, so it has to come before the erase.
    initialise();
    eraseBackBuffer();
    InitProperties();
}

// Defined here because the unique_ptr members need the complete types, which the header only
// declares.
ScrollBox::~ScrollBox() = default;

// Like the ItemData and Info setters, reports on each call, even when the value stays the same.
void ScrollBox::setTag(const QString& tag)
{
    m_tag = tag;
    Q_EMIT propertyChanged(QStringLiteral("Tag"));
    Q_EMIT Change();
}

void ScrollBox::setItemData(qint32 itemData)
{
    m_itemData = itemData;
    Q_EMIT propertyChanged(QStringLiteral("ItemData"));
    Q_EMIT Change();
}

void ScrollBox::setInfo(const QString& info)
{
    m_info = info;
    Q_EMIT propertyChanged(QStringLiteral("Info"));
    Q_EMIT Change();
}

// While this is off, paintRoutine returns at once, so a host can change several things and have
// them drawn once by switching it on again.
void ScrollBox::setRedraw(bool redraw)
{
    m_redraw = redraw;
    Q_EMIT propertyChanged(QStringLiteral("Redraw"));
    paintRoutine();
}

void ScrollBox::setDrawBorder(bool drawBorder)
{
    m_drawBorder = drawBorder;
    Q_EMIT propertyChanged(QStringLiteral("DrawBorder"));
    // The frame is not part of the back buffer; this call matters for the viewport update it
    // requests, which is skipped while Redraw is off.
    paintRoutine();
}

QVariant ScrollBox::Picture() const
{
    return m_hasPicture ? m_picture : QVariant::fromValue(QPixmap());
}

void ScrollBox::setPicture(const QVariant& value)
{
    // Starting from a cleared box lets an empty path fall through the branches below and simply
    // show the empty pixmap. Clear also raises Change, so a host sees that signal once before the
    // new picture is in place and again after it.
    Clear();
    if (isNothing(value)) {
        // An invalid variant reaches showPicture, which then drops the creator and does not touch
        // the scroll bars.
        m_picture = QVariant();
        m_hasPicture = false;
    } else if (isPictureObject(value)) {
        // Must be tested before isObject, which is true for pictures too and would send them to
        // the failure branch. An icon is kept for Picture() although bitmapOf yields no bitmap for
        // it.
        m_picture = value;
    } else if (isObject(value) || !value.canConvert<QString>()) {
        failedAssignment(); // an object that is no picture, or a value that is no text
        return;
    } else if (const QString path = value.toString(); !path.isEmpty()) {
        // QImage reports an unreadable or missing file by being null, not by throwing.
        const QImage loaded(path);
        if (loaded.isNull()) {
            failedAssignment();
            return;
        }
        m_picture = QVariant::fromValue(QPixmap::fromImage(loaded));
    }
    showPicture(m_hasPicture ? m_picture : QVariant());
    Q_EMIT Change();
    Q_EMIT Click();
}

void ScrollBox::setPictureReference(const QVariant& value)
{
    if (isObject(value))
        setPicture(value);
}

void ScrollBox::Clear()
{
    kvsclpbx::trapErrors(kClass, "Clear", [&] {
        // Writes to the buffer directly, so the box turns white even while Redraw is off.
        eraseBackBuffer();
        viewport()->update();
        m_picture = QVariant::fromValue(QPixmap());
        // True together with an empty pixmap means an empty picture was assigned; only assigning
        // nothing sets it to false.
        m_hasPicture = true;
        m_creator.reset();
        Q_EMIT Change();
    });
}

void ScrollBox::Refresh()
{
    paintRoutine();
}

float ScrollBox::ScaleWidth() const
{
    return float(scaleSize().width());
}

float ScrollBox::ScaleHeight() const
{
    return float(scaleSize().height());
}

QString ScrollBox::Version() const
{
    return QStringLiteral(PANTRIO_LIBRARY_VERSION);
}

void ScrollBox::InitProperties()
{
    m_drawBorder = true;
}

// Sets the fields directly, without signals or a repaint. The defaults have to match those in
// WriteProperties, since a value equal to its default may be absent from the bag.
void ScrollBox::ReadProperties(const kvcmctl1::PropertyBag& bag)
{
    m_drawBorder = bag.ReadProperty(QStringLiteral("DrawBorder"), true).toBool();
    m_tag = bag.ReadProperty(QStringLiteral("Tag"), QString()).toString();
    m_info = bag.ReadProperty(QStringLiteral("Info"), QString()).toString();
    m_itemData = bag.ReadProperty(QStringLiteral("ItemData"), 0).toInt();
}

void ScrollBox::WriteProperties(kvcmctl1::PropertyBag& bag) const
{
    bag.WriteProperty(QStringLiteral("DrawBorder"), m_drawBorder, true);
    bag.WriteProperty(QStringLiteral("Tag"), m_tag, QString());
    bag.WriteProperty(QStringLiteral("Info"), m_info, QString());
    bag.WriteProperty(QStringLiteral("ItemData"), m_itemData, 0);
}

void ScrollBox::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // Order matters: initialise allocates a buffer with undefined pixels, the erase makes it
    // white, and only then is the picture drawn, which may cover just a part of it.
    initialise();
    eraseBackBuffer();
    Refresh();
}

void ScrollBox::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.drawImage(0, 0, m_backBuffer);
    if (!m_drawBorder)
        return;
    kvsclpbx::trapErrors(kClass, "pDrawBorder", [&] {
        painter.setPen(kvcmctl1::toQColor(0));
        painter.setBrush(Qt::NoBrush);
        // A one-pixel pen draws one pixel beyond the rectangle's width and height, so a viewport
        // of 100 by 50 needs 99 by 49 to keep the right and bottom lines visible.
        painter.drawRect(viewport()->rect().adjusted(0, 0, -1, -1));
    });
}

void ScrollBox::scrollContentsBy(int, int)
{
    // Scrolling repaints through the scroll bars' Change and Scroll events.
}

void ScrollBox::keyPressEvent(QKeyEvent* event)
{
    // No keyboard scrolling of its own: keys go to the host, those without a virtual-key code
    // with Qt's own code.
    qint16 keyCode = Vb::virtualKey(event->key());
    // Qt's codes for special keys do not fit 16 bits; the mask keeps the low 15, so 0x01000080
    // would become 0x80 and the result is never negative.
    if (keyCode == 0)
        keyCode = qint16(event->key() & 0x7FFF);
    qint16 shift = Vb::shiftState(event->modifiers());
    Q_EMIT KeyDown(&keyCode, &shift);
    // Accepted whatever the host does with the key, so it does not travel on to the parent widget.
    event->accept();
}

void ScrollBox::wheelEvent(QWheelEvent* event)
{
    // The wheel scrolls through the scroll bars' wheel handling, which has seen it already.
    event->accept();
}

// Gaining focus counts as a click, by keyboard too. A mouse click that brings the focus therefore
// raises Click here and again on the release.
void ScrollBox::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    Q_EMIT Click();
}

void ScrollBox::mouseReleaseEvent(QMouseEvent* event)
{
    // Releasing outside the box cancels the click. The button is not checked, and the release that
    // ends a double click raises Click as well.
    if (viewport()->rect().contains(event->position().toPoint()))
        Q_EMIT Click();
}

void ScrollBox::mouseDoubleClickEvent(QMouseEvent*)
{
    Q_EMIT DblClick();
}

void ScrollBox::dragEnterEvent(QDragEnterEvent* event)
{
    // The effect starts as everything the source offers, so a host that leaves it alone accepts
    // the drag. The host must be connected directly: the pointers refer to locals, and the effect
    // is read as soon as the signal returns.
    qint32 effect = effectsOf(event->possibleActions());
    qint16 button = Vb::mouseButtons(event->buttons());
    qint16 shift = Vb::shiftState(event->modifiers());
    float x = float(event->position().x());
    float y = float(event->position().y());
    qint16 state = 0;
    Q_EMIT OLEDragOver(event->mimeData(), &effect, &button, &shift, &x, &y, &state);
    applyEffect(event, effect);
}

// The host is asked again on each move, so it can accept the drag over one part of the box and
// refuse it over another.
void ScrollBox::dragMoveEvent(QDragMoveEvent* event)
{
    qint32 effect = effectsOf(event->possibleActions());
    qint16 button = Vb::mouseButtons(event->buttons());
    qint16 shift = Vb::shiftState(event->modifiers());
    float x = float(event->position().x());
    float y = float(event->position().y());
    qint16 state = 2;
    Q_EMIT OLEDragOver(event->mimeData(), &effect, &button, &shift, &x, &y, &state);
    applyEffect(event, effect);
}

void ScrollBox::dragLeaveEvent(QDragLeaveEvent*)
{
    // A leave event carries no data, buttons or position, hence the null pointer and zeros.
    // Nothing is read back, as there is no drag left to accept.
    qint32 effect = 0;
    qint16 button = 0;
    qint16 shift = 0;
    float x = 0;
    float y = 0;
    qint16 state = 1;
    Q_EMIT OLEDragOver(nullptr, &effect, &button, &shift, &x, &y, &state);
}

void ScrollBox::dropEvent(QDropEvent* event)
{
    qint32 effect = effectsOf(event->possibleActions());
    qint16 button = Vb::mouseButtons(event->buttons());
    qint16 shift = Vb::shiftState(event->modifiers());
    float x = float(event->position().x());
    float y = float(event->position().y());
    Q_EMIT OLEDragDrop(event->mimeData(), &effect, &button, &shift, &x, &y);
    // Comes after the host has handled the data, so that the drag source learns which action was
    // finally taken.
    applyEffect(event, effect);
}

// Runs from the constructor and on each resize: the scroll bars are made once, while the buffer is
// replaced to fit the new size.
void ScrollBox::initialise()
{
    kvsclpbx::trapErrors(kClass, "UserControl_Initialize", [&] {
        // Without this check a resize would throw away the bars along with their positions.
        if (!m_scroll) {
            m_scroll = std::make_unique<clsScrollbars>();
            m_scroll->Create(this);
            connect(m_scroll.get(), &clsScrollbars::Change, this, [this] { paintRoutine(); });
            connect(m_scroll.get(), &clsScrollbars::Scroll, this, [this] { paintRoutine(); });
        }
        // A box of no size keeps the buffer it has.
        const QSize size = scaleSize();
        if (!size.isEmpty())
            m_backBuffer = QImage(size, QImage::Format_RGB32);
        // A resize therefore also ends a Redraw that the host had switched off.
        m_redraw = true;
    });
}

void ScrollBox::eraseBackBuffer()
{
    kvsclpbx::trapErrors(kClass, "Refresh", [&] {
        if (!m_backBuffer.isNull())
            m_backBuffer.fill(Qt::white);
    });
}

// Draws over the buffer without erasing it when there is a picture. Code that changes the picture
// or the buffer's size has to erase first, as setPicture does through Clear and as resizeEvent
// does.
void ScrollBox::paintRoutine()
{
    if (!m_redraw)
        return;
    if (!m_creator) {
        eraseBackBuffer();
    } else if (!m_backBuffer.isNull()) {
        QPainter painter(&m_backBuffer);
        pShowPic(painter, m_creator->Image(), false);
    }
    viewport()->update();
}

// For a box of 200 by 100 and a picture of 300 by 80 the overflows are 100 and -20: the horizontal
// bar appears with a maximum of 100 and a page of 50, and the vertical bar is reset and hidden.
void ScrollBox::SetScrollBars(clsAlphaDIBSection& image)
{
    kvsclpbx::trapErrors(kClass, "SetScrollBars", [&] {
        // Both overflows first: showing one bar must not change the other's.
        const int overflow[2] = {roundToInt(image.Width() - ScaleWidth()),
                                 roundToInt(image.Height() - ScaleHeight())};
        // Half the inner height pages either bar.
        const int page = roundToInt(ScaleHeight()) / 2;
        for (int bar = 0; bar < 2; ++bar) {
            if (overflow[bar] <= 0) {
                m_scroll->setValue(bar, 0);
                m_scroll->setVisible(bar, false);
                continue;
            }
            m_scroll->setSmallChange(bar, 8);
            m_scroll->setLargeChange(bar, page);
            // The overflow is the largest useful offset: at 100 in a box 200 wide, columns 100 to
            // 299 of a 300-pixel picture are shown.
            m_scroll->setMax(bar, overflow[bar]);
            m_scroll->setVisible(bar, true);
        }
    });
}

void ScrollBox::pShowPic(QPainter& painter, clsAlphaDIBSection& image, bool alpha)
{
    kvsclpbx::trapErrors(kClass, "pShowPic", [&] {
        if (image.Width() < 1)
            return;
        // A hidden bar counts as offset 0, whatever value it holds.
        const int left = m_scroll->Visible(0) ? m_scroll->Value(0) : 0;
        const int top = m_scroll->Visible(1) ? m_scroll->Value(1) : 0;
        // Only the part of the picture inside the box is copied; beyond the picture's edge the
        // buffer keeps its white.
        const QSize size = scaleSize();
        // A 150-pixel picture in a 200-pixel box copies 150 columns. An offset past the picture's
        // edge makes the result negative, which the next check turns into drawing nothing.
        const int width = std::min(size.width(), image.Width() - left);
        const int height = std::min(size.height(), image.Height() - top);
        if (width <= 0 || height <= 0)
            return;
        if (alpha)
            image.AlphaPaintPicture(painter, 0, 0, width, height, left, top, 255);
        else
            image.PaintPicture(painter, 0, 0, width, height, left, top);
    });
}

// An invalid variant means no picture. Otherwise the bars are set before paintRoutine, because
// pShowPic takes its offsets from them and its size from the room they leave.
void ScrollBox::showPicture(const QVariant& picture)
{
    if (picture.isValid()) {
        m_creator = std::make_unique<clsAlphaImageCreator>();
        m_creator->Image().CreateFromPicture(bitmapOf(picture));
        SetScrollBars(m_creator->Image());
    } else {
        m_creator.reset();
    }
    paintRoutine();
}

// Raises Click as a successful assignment does, so the host is told that the attempt has ended
// either way.
void ScrollBox::failedAssignment()
{
    Clear();
    Q_EMIT Click();
}

QSize ScrollBox::scaleSize() const
{
    // Worked out from the box's own size and bars: the viewport is only laid out once the box
    // is shown, and a box is often sized and given its picture before that.
    QSize size = contentsRect().size().shrunkBy(viewportMargins());
    // The vertical bar costs width and the horizontal one height.
    if (verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn)
        size.rwidth() -= verticalScrollBar()->sizeHint().width();
    if (horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn)
        size.rheight() -= horizontalScrollBar()->sizeHint().height();
    // A box smaller than its bars would give a negative size; clamped to 0 it counts as empty, and
    // initialise keeps the old buffer.
    return size.expandedTo(QSize(0, 0));
}
