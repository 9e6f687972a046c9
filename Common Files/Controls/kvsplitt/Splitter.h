#pragma once

#include "basAPI.h"

#include <QPointer>
#include <QWidget>

class QFrame;
class QMouseEvent;

namespace kvcmctl1 {
class PropertyBag;
}

// A container that lays out up to two of its child controls as panes on either side of a bar
// the user drags. In the double-pane style the bar moves the boundary between the panes; in
// the single-pane styles the bar sits on one edge and moves that edge of the control itself
// inside its parent. The panes move when the drag ends; a solid bar follows the pointer
// meanwhile. Every length is in twips, the control's own unit.
class Splitter : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString Version READ Version)
    Q_PROPERTY(quint32 BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabledProperty)
    Q_PROPERTY(qint16 BorderStyle READ BorderStyle WRITE setBorderStyle)
    Q_PROPERTY(qint32 Style READ Style WRITE setStyle)
    Q_PROPERTY(qint16 MinHorizontalSize READ MinHorizontalSize WRITE setMinHorizontalSize)
    Q_PROPERTY(qint16 MinVerticalSize READ MinVerticalSize WRITE setMinVerticalSize)
    Q_PROPERTY(qint16 SplitterHeight READ SplitterHeight WRITE setSplitterHeight)
    Q_PROPERTY(qint16 SplitterWidth READ SplitterWidth WRITE setSplitterWidth)
    Q_PROPERTY(qint16 SplitterTop READ SplitterTop WRITE setSplitterTop)
    Q_PROPERTY(qint16 SplitterLeft READ SplitterLeft WRITE setSplitterLeft)
    Q_PROPERTY(qint16 SplitterOrientation READ SplitterOrientation WRITE setSplitterOrientation)

public:
    enum vbuSplitterOrientation { vbuHorizontal = 0, vbuVertical = 1 };
    Q_ENUM(vbuSplitterOrientation)
    enum vbuSplitterStyle {
        vbuDoublePane = 0,
        vbuSinglePaneLeft = 1,
        vbuSinglePaneTop = 2,
        vbuSinglePaneRight = 3,
        vbuSinglePaneBottom = 4
    };
    Q_ENUM(vbuSplitterStyle)
    enum vbuBorderStyle { None = 0, FixedSingle = 1 };
    Q_ENUM(vbuBorderStyle)

    explicit Splitter(QWidget* parent = nullptr);

    QString Version() const;
    kvcmctl1::OleColor BackColor() const { return m_backColor; }
    void setBackColor(kvcmctl1::OleColor colour);
    bool Enabled() const { return isEnabled(); }
    void setEnabledProperty(bool enabled);
    qint16 BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(qint16 style);
    Q_INVOKABLE void Refresh();
    // Resizes the control to a size in twips.
    Q_INVOKABLE void Size(float Width, float Height);
    qint32 Style() const { return m_style; }
    void setStyle(qint32 style);
    qint16 MinHorizontalSize() const { return m_minHorizontalSize; }
    void setMinHorizontalSize(qint16 twips);
    qint16 MinVerticalSize() const { return m_minVerticalSize; }
    void setMinVerticalSize(qint16 twips);
    qint16 SplitterHeight() const { return m_splitterHeight; }
    void setSplitterHeight(qint16 twips);
    qint16 SplitterWidth() const { return m_splitterWidth; }
    void setSplitterWidth(qint16 twips);
    qint16 SplitterTop() const { return m_splitterTop; }
    void setSplitterTop(qint16 twips);
    qint16 SplitterLeft() const { return m_splitterLeft; }
    void setSplitterLeft(qint16 twips);
    qint16 SplitterOrientation() const { return m_orientation; }
    // Refuses, with a message box, an orientation that contradicts a single-pane style.
    void setSplitterOrientation(qint16 orientation);

    // The host's property store: restore and save, defaults left out.
    void ReadProperties(const kvcmctl1::PropertyBag& bag);
    void WriteProperties(kvcmctl1::PropertyBag& bag) const;

    // Twips per pixel of the screen the control is on.
    double twipsPerPixelX() const;
    double twipsPerPixelY() const;

    // The drag band and the feedback bar, for hosts and tests that look at them.
    QWidget* hitBand() const { return m_hitBand; }
    QWidget* feedbackBar() const { return m_feedbackBar; }

Q_SIGNALS:
    void Click();
    void DblClick();
    void MouseDown(qint16* Button, qint16* Shift, float* X, float* Y);
    void MouseMove(qint16* Button, qint16* Shift, float* X, float* Y);
    void MouseUp(qint16* Button, qint16* Shift, float* X, float* Y);
    void Resize();
    // A saved property changed, so that the host saves its window.
    void propertyChanged(const QString& name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    struct DragRange
    {
        double start;
        double lower;
        double upper;
    };

    void layoutPanes();
    QList<QWidget*> containedControls() const;
    void choosePanes(QWidget** pane0, QWidget** pane1) const;
    void showSecondPane(QWidget* pane1, bool shown);
    void setPaneGeometry(QWidget* pane, double left, double top, double width, double height);
    void placeBarElements(double left, double top, double width, double height);
    void updateHitBandCursor();
    void applyBackColor();

    bool dragsVertically() const;
    // The control's outer width and height, and its left and top in its parent, in twips.
    double widthTwips() const;
    double heightTwips() const;
    // The width and height inside the border, where the panes and the bar are laid out.
    int borderPixels() const;
    double clientWidthTwips() const;
    double clientHeightTwips() const;
    double leftInParentTwips() const;
    double topInParentTwips() const;
    DragRange dragRange() const;

    void bandPressed(QMouseEvent* event);
    void bandMoved(QMouseEvent* event);
    void bandReleased(QMouseEvent* event);
    void applyDrag();
    void moveFeedbackBarTo(double leadingEdge);
    void raiseMouseEvent(void (Splitter::*signal)(qint16*, qint16*, float*, float*),
                         QMouseEvent* event, const QPoint& position);

    QWidget* m_hitBand;
    QPointer<QWidget> m_feedbackBar;
    // Pane 1 while a single-pane style hides it; shown again when both panes are.
    QPointer<QWidget> m_hiddenPane;

    kvcmctl1::OleColor m_backColor = kvcmctl1::COLOR_BTNFACE;
    qint16 m_borderStyle = None;
    qint32 m_style = vbuDoublePane;
    qint16 m_minHorizontalSize = 300;
    qint16 m_minVerticalSize = 300;
    qint16 m_splitterHeight = 60;
    qint16 m_splitterWidth = 60;
    qint16 m_splitterTop = 0;
    qint16 m_splitterLeft = 0;
    qint16 m_orientation = vbuHorizontal;

    qint16 m_defaultTop = 0;
    qint16 m_defaultLeft = 0;
    int m_childCountAtLastPaint = 0;

    bool m_dragging = false;
    qint16 m_pressX = 0;
    qint16 m_pressY = 0;
    DragRange m_dragRange{};
    double m_prospective = 0;
    bool m_surfacePressed = false;
};
