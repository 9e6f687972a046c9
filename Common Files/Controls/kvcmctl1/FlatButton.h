#pragma once

#include "basAPI.h"
#include "pcMetrics.h"

#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <array>

class QShortcut;
class Ticker;
class vbalImageList;

namespace kvcmctl1 {

class PropertyBag;

// The push button of the library, drawn flat: a face in one colour, a thin black border (a
// thicker one for the default button), a light face while the pointer is over it, a focus
// rectangle, an optional arrow at one end, an optional icon and a caption with an access key.
// A click, Enter while it has the focus, or Alt with the access key raise Click; the space
// bar does not.
class FlatButton : public QWidget
{
    Q_OBJECT
    Q_CLASSINFO("TypeName", "FlatButton")
    Q_PROPERTY(quint32 TextColor READ TextColor WRITE setTextColor)
    Q_PROPERTY(quint32 BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(bool AllowClick READ AllowClick WRITE setAllowClick)
    Q_PROPERTY(bool DrawBorder READ DrawBorder WRITE setDrawBorder)
    Q_PROPERTY(int ArrowDirection READ ArrowDirection WRITE setArrowDirection)
    Q_PROPERTY(int ArrowPosition READ ArrowPosition WRITE setArrowPosition)
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabledProperty)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(bool DefaultButton READ DefaultButton WRITE setDefaultButton)
    Q_PROPERTY(bool CancelButton READ CancelButton WRITE setCancelButton)
    Q_PROPERTY(qint32 IconIndex READ IconIndex WRITE setIconIndex)
    Q_PROPERTY(qint32 Width READ Width)
    Q_PROPERTY(qint32 Height READ Height)
    Q_PROPERTY(int ScaleMode READ ScaleMode)

public:
    enum ArrowDirectionsEnum {
        DirectionNone = 0,
        DirectionUp = 1,
        DirectionRight = 2,
        DirectionDown = 3,
        DirectionLeft = 4,
    };
    Q_ENUM(ArrowDirectionsEnum)
    enum ArrowPositionsEnum { PositionRight = 0, PositionLeft = 1 };
    Q_ENUM(ArrowPositionsEnum)

    // The face while the pointer is over a clickable button.
    static constexpr QRgb kHoverFace = 0xFFEFE7DE; // RGB(239, 231, 222)

    explicit FlatButton(QWidget* parent = nullptr);
    ~FlatButton() override;

    OleColor TextColor() const { return m_textColor; }
    void setTextColor(OleColor colour);
    OleColor BackColor() const { return m_backColor; }
    void setBackColor(OleColor colour);
    bool AllowClick() const { return m_allowClick; }
    void setAllowClick(bool allow);
    bool DrawBorder() const { return m_drawBorder; }
    void setDrawBorder(bool draw);
    int ArrowDirection() const { return m_arrowDirection; }
    void setArrowDirection(int direction);
    int ArrowPosition() const { return m_arrowPosition; }
    void setArrowPosition(int position);
    bool Enabled() const { return m_enabled; }
    void setEnabledProperty(bool enabled);
    QString Caption() const { return m_caption; }
    void setCaption(const QString& caption);
    bool DefaultButton() const { return m_defaultButton; }
    void setDefaultButton(bool isDefault);
    // Stored, saved and reported only.
    bool CancelButton() const { return m_cancelButton; }
    void setCancelButton(bool isCancel);
    // An image list object; anything else leaves the button without images. No redraw: the
    // host sets IconIndex next.
    void setImageList(QObject* imageList);
    // 0-based; negative for none. A restored button starts at 0.
    qint32 IconIndex() const { return m_iconIndex; }
    void setIconIndex(qint32 index) { m_iconIndex = index; }

    qint32 Width() const { return width(); }
    qint32 Height() const { return height(); }
    int ScaleMode() const { return vbPixels; }
    Q_INVOKABLE float ScaleX(float value, int fromScale, int toScale) const;
    Q_INVOKABLE float ScaleY(float value, int fromScale, int toScale) const;

    void ReadProperties(const PropertyBag& bag);
    void WriteProperties(PropertyBag& bag) const;

    // The character after the first single "&" of the caption, or a null character.
    QChar accessKey() const { return m_accessKey; }
    bool isHovered() const { return m_hover; }

Q_SIGNALS:
    void Click();
    void propertyChanged(const QString& name);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void changed(const char* name);
    void deriveAccessKey();
    void registerAccessKey();
    void layOut();
    void draw();
    void drawFace(QPainter& painter) const;
    QFont captionFont(int width) const;
    void drawIconAndCaption(QPainter& painter) const;
    void drawArrow(QPainter& painter) const;
    void clickNotification();
    void onAccessKey();
    void onTick();
    void setHover(bool hover);

    OleColor m_textColor = COLOR_BTNTEXT;
    OleColor m_backColor = COLOR_BTNFACE;
    bool m_allowClick = true;
    bool m_drawBorder = true;
    int m_arrowDirection = DirectionNone;
    int m_arrowPosition = PositionRight;
    bool m_enabled = true;
    QString m_caption = QStringLiteral("FlatButton");
    bool m_defaultButton = false;
    bool m_cancelButton = false;
    QPointer<vbalImageList> m_imageList;
    QSize m_iconSize;
    qint32 m_iconIndex = 0;

    bool m_hover = false;
    bool m_focus = false;
    QChar m_accessKey;
    QShortcut* m_shortcut = nullptr;
    pcMetrics m_metrics;
    QFont m_drawingFont;
    QPixmap m_surface;
    QRect m_textRect;
    std::array<QPoint, 3> m_arrow{};
    Ticker* m_timer;
};

} // namespace kvcmctl1
