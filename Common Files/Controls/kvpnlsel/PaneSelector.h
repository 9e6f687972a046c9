#pragma once

#include "basAPI.h"

#include <QPixmap>
#include <QRect>
#include <QWidget>

class QPainter;
class Ticker;

namespace kvcmctl1 {
class PropertyBag;
}

// A one-pixel frame laid over a row of a list, with a small drop-down button part inside its
// right edge. Everything else inside the frame is cut out of the widget, so what lies beneath
// shows through and takes the mouse. The button part lights up under the pointer, darkens while
// pressed, and raises Click at once on the press.
class PaneSelector : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(quint32 BorderColor READ BorderColor WRITE setBorderColor)
    Q_PROPERTY(quint32 BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(quint32 ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(QWidget* hWnd READ hWnd)
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabledProperty)
    Q_PROPERTY(QString Version READ Version)

public:
    explicit PaneSelector(QWidget* parent = nullptr);
    ~PaneSelector() override;

    kvcmctl1::OleColor BorderColor() const { return m_borderColor; }
    void setBorderColor(kvcmctl1::OleColor colour);
    // The widget's own background and text colours; writing them does not redraw.
    kvcmctl1::OleColor BackColor() const { return m_backColor; }
    void setBackColor(kvcmctl1::OleColor colour);
    kvcmctl1::OleColor ForeColor() const { return m_foreColor; }
    void setForeColor(kvcmctl1::OleColor colour);
    QWidget* hWnd() { return this; }
    bool Enabled() const { return isEnabled(); }
    void setEnabledProperty(bool enabled);
    Q_INVOKABLE void Refresh() { Draw(); }
    QString Version() const;

    // The values of a control placed for the first time; restored controls take the saved
    // values (or their defaults) through ReadProperties instead.
    void InitProperties();
    void ReadProperties(const kvcmctl1::PropertyBag& bag);
    void WriteProperties(kvcmctl1::PropertyBag& bag) const;

    // The button part in client pixels (right and bottom exclusive).
    QRect buttonRect() const { return m_buttonRect; }
    bool isHot() const { return m_hot; }
    bool isPressed() const { return m_pressed; }
    bool isTracking() const { return m_tracking; }

Q_SIGNALS:
    void Click();
    // A saved property changed, so that the host saves its window.
    void propertyChanged(const QString& name);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void SetRegion();
    void Draw();
    void DrawDropDownArrow(QPainter& painter, const QRect& area, const QColor& colour);
    void trackingTick();
    void applyColours();

    kvcmctl1::OleColor m_borderColor = kvcmctl1::COLOR_HIGHLIGHT;
    kvcmctl1::OleColor m_backColor = kvcmctl1::COLOR_WINDOW;
    kvcmctl1::OleColor m_foreColor = kvcmctl1::COLOR_WINDOWTEXT;
    int m_buttonWidth = 18;
    QRect m_buttonRect;
    bool m_tracking = false;
    bool m_hot = false;
    bool m_pressed = false;
    Ticker* m_tmrMouseTrack;
    // The persistent image: every drawing pass goes here and paint events only copy it.
    QPixmap m_image;
};
