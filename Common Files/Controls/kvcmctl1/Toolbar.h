#pragma once

#include "PropertyBag.h"
#include "ToolbarTabs.h"
#include "basAPI.h"
#include "pcMetrics.h"

#include <QImage>
#include <QWidget>
#include <array>
#include <memory>

class Ticker;

// The tabbed toolbar: a row of tabs and, below it, the items of the selected tab, over grey
// pictures tinted with BackColor. It highlights the tab or item under the pointer, keeps one
// selected tab and one selected item per tab, and reports mouse actions; selections made by
// a program raise no events. Hit tests use the pointer's current position. Everything is drawn
// into a buffer first; while Redraw is false the window keeps showing what it showed.
class Toolbar : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(quint32 BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(quint32 DefaultForeColor READ DefaultForeColor WRITE setDefaultForeColor)
    Q_PROPERTY(bool ShowCursor READ ShowCursor WRITE setShowCursor)
    Q_PROPERTY(bool Redraw READ Redraw WRITE setRedraw)
    Q_PROPERTY(int ScaleMode READ ScaleMode)

public:
    using OleColor = kvcmctl1::OleColor;

    explicit Toolbar(QWidget* parent = nullptr);
    ~Toolbar() override;

    // Key comparisons of the selections are exact (case-sensitive).
    Q_INVOKABLE void SelectItem(const QString& itemKey);
    Q_INVOKABLE void SelectTab(const QString& tabKey, const QString& itemKey = QString());
    Q_INVOKABLE bool WriteXML(const QString& filePath) const;
    // Adds the file's tabs and items to those present; true when the whole file was read.
    Q_INVOKABLE bool ReadXML(const QString& filePath);

    ToolbarTab* SelectedTab() const;
    ToolbarItem* SelectedItem() const;
    // Made on first use with the current DefaultForeColor as the tabs' text colour.
    ToolbarTabs& Tabs();
    bool hasTabs() const { return m_tabs != nullptr; }

    OleColor BackColor() const { return m_backColor; }
    void setBackColor(OleColor value);
    OleColor DefaultForeColor() const { return m_defaultForeColor; }
    void setDefaultForeColor(OleColor value);
    bool ShowCursor() const { return m_showCursor; }
    void setShowCursor(bool value);
    bool Redraw() const { return m_redraw; }
    void setRedraw(bool value);

    int ScaleMode() const { return 3; }
    // The window's unit conversion between scale modes (kvcmctl1::ScaleModes).
    Q_INVOKABLE float ScaleX(float width, int fromScale, int toScale) const;
    Q_INVOKABLE float ScaleY(float height, int fromScale, int toScale) const;

    Q_INVOKABLE void Refresh() { repaintBuffer(); }
    // Removes every tab; does not repaint.
    Q_INVOKABLE void Clear();
    // Clears the selected flag of every tab and item; does not repaint.
    Q_INVOKABLE void ClearSelection();

    void ReadProperties(const kvcmctl1::PropertyBag& bag);
    void WriteProperties(kvcmctl1::PropertyBag& bag) const;

    // The grey pictures: 0 the background, 1 the selected tab, 2 the hot item.
    static QImage backPicture(int index);

Q_SIGNALS:
    void MouseDown(qint16 Button, qint16 Shift, float x, float y);
    void MouseMove(qint16 Button, qint16 Shift, float x, float y);
    void MouseUp(qint16 Button, qint16 Shift, float x, float y);
    void TabOver(ToolbarTab* TheTab);
    void TabClick(ToolbarTab* TheTab);
    void TabRightClick(ToolbarTab* TheTab);
    void ItemOver(ToolbarItem* Item);
    void ItemClick(ToolbarItem* Item, ToolbarTab* TheTab);
    void ItemRightClick(ToolbarItem* Item);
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
    void tintPictures();
    void repaintBuffer();
    void drawPicture(QPainter& painter, int index, const QRect& target) const;
    void drawTab(QPainter& painter, ToolbarTab& tab) const;
    void drawItem(QPainter& painter, QImage& buffer, ToolbarItem& item) const;
    QPoint pointer() const;
    void hoverTick();
    void clearHover();
    void releaseButton(bool left);
    void changed(const char* name);

    kvcmctl1::pcMetrics m_metrics;
    std::unique_ptr<ToolbarTabs> m_tabs;
    std::array<QImage, 3> m_tinted;
    // What the window shows; replaced only by a whole repaint.
    QImage m_shown;
    Ticker* m_timer = nullptr;
    OleColor m_backColor = 13543060;
    OleColor m_defaultForeColor = 16643048;
    bool m_redraw = true;
    bool m_showCursor = true;
};
