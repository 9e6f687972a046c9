#pragma once

#include "NeobarItems.h"
#include "PropertyBag.h"
#include "basAPI.h"
#include "pcMetrics.h"

#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

class QPainter;
class Ticker;
class vbalImageList;

// The owner-drawn navigation bar: a row of items (caption, optional icon above it, optional
// drop-down arrow) and separator lines over a grey template tinted to BackColor. It reports
// which part of which item the pointer is over or clicked. Every drawing pass renders into a
// persistent picture that the window shows; while Redraw is false that picture stays as it was.
class Neobar : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(quint32 BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(int BackStyle READ backStyle WRITE setBackStyle)
    Q_PROPERTY(quint32 BorderColor READ BorderColor WRITE setBorderColor)
    Q_PROPERTY(bool DrawBorderRectangle READ DrawBorderRectangle WRITE setDrawBorderRectangle)
    Q_PROPERTY(bool DrawFocusRectangle READ DrawFocusRectangle WRITE setDrawFocusRectangle)
    Q_PROPERTY(bool CenterIcon READ CenterIcon WRITE setCenterIcon)
    Q_PROPERTY(bool OwnerDraw READ isOwnerDraw WRITE setOwnerDraw)
    Q_PROPERTY(bool ShowCursor READ ShowCursor WRITE setShowCursor)
    Q_PROPERTY(bool Redraw READ Redraw WRITE setRedraw)
    Q_PROPERTY(int ScaleMode READ ScaleMode)

public:
    using OleColor = kvcmctl1::OleColor;

    enum BackStyle {
        TopBottom = 0,
        LeftRight = 1,
        RightLeft = 2,
        BottomTop = 3,
        SmoothAll = 4,
        SolidFull = 9,
    };
    Q_ENUM(BackStyle)

    enum HitTestItems {
        None = 0,
        Caption = 1,
        Icon = 2,
        Button = 3,
    };
    Q_ENUM(HitTestItems)

    explicit Neobar(QWidget* parent = nullptr);
    ~Neobar() override;

    // The layout file: true when it was written, or read through to its end.
    Q_INVOKABLE bool WriteXML(const QString& filePath) const;
    Q_INVOKABLE bool ReadXML(const QString& filePath);

    NeobarItems& Items() { return m_items; }

    bool CenterIcon() const { return m_centerIcon; }
    void setCenterIcon(bool value);
    bool isOwnerDraw() const { return m_ownerDraw; }
    void setOwnerDraw(bool value);
    OleColor BorderColor() const { return m_borderColor; }
    void setBorderColor(OleColor value);
    bool DrawBorderRectangle() const { return m_drawBorderRectangle; }
    void setDrawBorderRectangle(bool value);
    OleColor BackColor() const { return m_backColor; }
    void setBackColor(OleColor value);
    int backStyle() const { return m_backStyle; }
    void setBackStyle(int value);
    // Stored and saved only: nothing is drawn for it.
    bool DrawFocusRectangle() const { return m_drawFocusRectangle; }
    void setDrawFocusRectangle(bool value);
    bool ShowCursor() const { return m_showCursor; }
    void setShowCursor(bool value);
    bool Redraw() const { return m_redraw; }
    void setRedraw(bool value);

    int ScaleMode() const { return 3; }
    // The window's unit conversion between scale modes (kvcmctl1::ScaleModes).
    Q_INVOKABLE float ScaleX(float width, int fromScale, int toScale) const;
    Q_INVOKABLE float ScaleY(float height, int fromScale, int toScale) const;

    // The image lists of the icons: normal, hot and disabled. The icon size comes from the
    // list set last. A value that is no image list leaves the list empty.
    void setImageList(const QVariant& list);
    void setImageListHot(const QVariant& list);
    void setImageListDisabled(const QVariant& list);
    int iconSize() const { return m_iconSize; }
    // Where an item shows at the bar's present width: its caption, icon and drop-down arrow
    // together, or the line of a separator. Hosts place their own controls beside it.
    QRect itemArea(NeobarItem& item);

    Q_INVOKABLE void Draw();
    Q_INVOKABLE void Refresh() { Draw(); }
    // Removes every item without drawing.
    Q_INVOKABLE void Clear() { m_items.Clear(); }

    // The host's store of the saved properties.
    void ReadProperties(const kvcmctl1::PropertyBag& bag);
    void WriteProperties(kvcmctl1::PropertyBag& bag) const;

Q_SIGNALS:
    void MouseDown(qint16 Button, qint16 Shift, float x, float y);
    void MouseMove(qint16 Button, qint16 Shift, float x, float y);
    void MouseUp(qint16 Button, qint16 Shift, float x, float y);
    // HitTest is a HitTestItems value the handler may change; the bar does not read it back.
    void ItemOver(int* HitTest, NeobarItem* Item);
    void ItemClick(int* HitTest, NeobarItem* Item);
    void ItemRightClick(int* HitTest, NeobarItem* Item);
    // Raised at the end of every drawing pass while OwnerDraw is true, to paint over the bar.
    void OwnerDraw(QPainter* painter);
    // Declared for hosts; the bar never raises them.
    void Locked();
    void Unlocked();
    void propertyChanged(const QString& name);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    struct Box
    {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
        bool contains(const QPoint& point) const;
        QRect rect() const { return QRect(left, top, right - left, bottom - top); }
    };
    struct ItemLayout
    {
        Box caption;
        Box icon;
        Box arrow;
        bool centred = false;
    };

    ItemLayout layoutOf(NeobarItem& item);
    HitTestItems hitTest(NeobarItem& item, const QPoint& point);
    void buildBackground();
    void paintBackground(QPainter& painter, const QRect& area) const;
    void paintBorder(QPainter& painter) const;
    void paintItem(QPainter& painter, NeobarItem& item);
    void paintIcon(QPainter& painter, const NeobarItem& item, const Box& box) const;
    void raiseForHits(const QPoint& point, int vbButton, int wanted,
                      void (Neobar::*event)(int*, NeobarItem*));
    void hoverTick();
    void clearHover();
    bool isPointerInside() const;
    vbalImageList* imageListFrom(const QVariant& list);
    void changed(const char* name);

    NeobarItems m_items;
    kvcmctl1::pcMetrics m_metrics;
    Ticker* m_hoverTimer = nullptr;
    QPointer<vbalImageList> m_imageList;
    QPointer<vbalImageList> m_imageListHot;
    QPointer<vbalImageList> m_imageListDisabled;
    int m_iconSize = 0;
    QImage m_tinted;
    QPixmap m_image;

    OleColor m_backColor = 13543060;
    int m_backStyle = TopBottom;
    OleColor m_borderColor = 5921114;
    bool m_drawBorderRectangle = true;
    bool m_drawFocusRectangle = true;
    bool m_centerIcon = true;
    bool m_ownerDraw = false;
    bool m_showCursor = true;
    bool m_redraw = true;
};
