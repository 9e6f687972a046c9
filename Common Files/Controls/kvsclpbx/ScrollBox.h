#pragma once

#include <QAbstractScrollArea>
#include <QImage>
#include <QVariant>
#include <memory>

class QMimeData;
class clsAlphaDIBSection;
class clsAlphaImageCreator;
class clsScrollbars;

namespace kvcmctl1 {
class PropertyBag;
}

// A picture box that shows its picture at natural size, one picture pixel to one screen pixel,
// and scrolls it with its own scroll bars when the picture is larger than the box. It draws
// through a back buffer, with an optional one-pixel black frame, and hands its keyboard, mouse
// and drop events to the host.
class ScrollBox : public QAbstractScrollArea
{
    Q_OBJECT
    Q_PROPERTY(QString Tag READ Tag WRITE setTag)
    Q_PROPERTY(qint32 ItemData READ ItemData WRITE setItemData)
    Q_PROPERTY(bool Redraw READ Redraw WRITE setRedraw)
    Q_PROPERTY(bool DrawBorder READ DrawBorder WRITE setDrawBorder)
    Q_PROPERTY(QVariant Picture READ Picture WRITE setPicture)
    Q_PROPERTY(float ScaleWidth READ ScaleWidth)
    Q_PROPERTY(float ScaleHeight READ ScaleHeight)
    Q_PROPERTY(QString Info READ Info WRITE setInfo)
    Q_PROPERTY(QString Version READ Version)

public:
    explicit ScrollBox(QWidget* parent = nullptr);
    ~ScrollBox() override;

    QString Tag() const { return m_tag; }
    void setTag(const QString& tag);
    qint32 ItemData() const { return m_itemData; }
    void setItemData(qint32 itemData);
    bool Redraw() const { return m_redraw; }
    void setRedraw(bool redraw);
    bool DrawBorder() const { return m_drawBorder; }
    void setDrawBorder(bool drawBorder);
    // The back buffer the picture is drawn into.
    QImage* hdc() { return &m_backBuffer; }

    // The picture last assigned (a QPixmap, QImage or QIcon), or an empty picture.
    QVariant Picture() const;
    // A picture (QPixmap, QImage, QIcon), a file path, or "" to clear; anything else, or a file
    // that cannot be loaded, clears the box.
    void setPicture(const QVariant& value);
    // The by-reference assignment: only pictures, or a null object (nothing) which leaves the
    // box white and the scroll bars as they are; other values are ignored.
    void setPictureReference(const QVariant& value);
    Q_INVOKABLE void Clear();
    Q_INVOKABLE void Refresh();
    float ScaleWidth() const;
    float ScaleHeight() const;
    QString Info() const { return m_info; }
    void setInfo(const QString& info);
    QString Version() const;

    void InitProperties();
    void ReadProperties(const kvcmctl1::PropertyBag& bag);
    void WriteProperties(kvcmctl1::PropertyBag& bag) const;

    // The scroll bars of the box, for hosts and tests.
    clsScrollbars& scrollBars() { return *m_scroll; }
    bool showsPicture() const { return m_creator != nullptr; }

Q_SIGNALS:
    void KeyDown(qint16* KeyCode, qint16* Shift);
    void DblClick();
    void Click();
    void Change();
    // Drops arrive with their data; Effect (1 copy, 2 move, 4 link) is what the host accepts.
    void OLEDragDrop(const QMimeData* Data, qint32* Effect, qint16* Button, qint16* Shift, float* x,
                     float* y);
    // State: 0 entering, 1 leaving, 2 moving over.
    void OLEDragOver(const QMimeData* Data, qint32* Effect, qint16* Button, qint16* Shift, float* x,
                     float* y, qint16* State);
    // A saved property changed, so that the host saves its window.
    void propertyChanged(const QString& name);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void initialise();
    void eraseBackBuffer();
    void paintRoutine();
    void SetScrollBars(clsAlphaDIBSection& image);
    void pShowPic(QPainter& painter, clsAlphaDIBSection& image, bool alpha);
    void showPicture(const QVariant& picture);
    void failedAssignment();
    QSize scaleSize() const;

    std::unique_ptr<clsScrollbars> m_scroll;
    std::unique_ptr<clsAlphaImageCreator> m_creator;
    QVariant m_picture;
    bool m_hasPicture = false;
    QImage m_backBuffer;
    bool m_drawBorder = true;
    bool m_redraw = true;
    QString m_tag;
    QString m_info;
    qint32 m_itemData = 0;
};
