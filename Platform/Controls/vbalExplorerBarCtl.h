#pragma once

#include "ExplorerBar.h"
#include "ExplorerBarItem.h"
#include "vbalImageList.h"

#include <QPixmap>
#include <QPointer>
#include <QScrollArea>

class ExplorerBars;

// The task pane: titled bars of link items down the left of a panel, drawn on a background
// of BackColorStart (blending to BackColorEnd when GradientBack is on). With UseExplorerStyle
// on, the pane keeps its own blue look whatever the colours say. While Redraw is off the pane
// keeps showing what it showed, however much its bars change.
class vbalExplorerBarCtl : public QScrollArea
{
    Q_OBJECT
    Q_PROPERTY(bool Redraw READ Redraw WRITE setRedraw)
    Q_PROPERTY(qint32 BackColorStart READ BackColorStart WRITE setBackColorStart)
    Q_PROPERTY(qint32 BackColorEnd READ BackColorEnd WRITE setBackColorEnd)
    Q_PROPERTY(bool UseExplorerStyle READ UseExplorerStyle WRITE setUseExplorerStyle)
    Q_PROPERTY(bool GradientBack READ GradientBack WRITE setGradientBack)
    Q_PROPERTY(int LeftMargin READ LeftMargin WRITE setLeftMargin)

public:
    explicit vbalExplorerBarCtl(QWidget* parent = nullptr);
    ~vbalExplorerBarCtl() override;

    ExplorerBars* Bars() const { return m_bars; }

    bool Redraw() const { return m_redraw; }
    void setRedraw(bool redraw);
    qint32 BackColorStart() const { return m_backStart; }
    void setBackColorStart(qint32 colour);
    qint32 BackColorEnd() const { return m_backEnd; }
    void setBackColorEnd(qint32 colour);
    bool UseExplorerStyle() const { return m_explorerStyle; }
    void setUseExplorerStyle(bool explorerStyle);
    bool GradientBack() const { return m_gradient; }
    void setGradientBack(bool gradient);
    // Pixels between the pane's left edge and its bars.
    int LeftMargin() const { return m_leftMargin; }
    void setLeftMargin(int margin);

    vbalImageList* ImageList() const { return m_images; }
    void setImageList(vbalImageList* images);

    // The item under a point of the pane, nullptr when there is none.
    ExplorerBarItem* itemAt(const QPoint& point) const;
    int scrollOffset() const;

    // Lays out and draws the bars again (nothing while Redraw is off).
    void refresh();

Q_SIGNALS:
    void ItemClick(ExplorerBarItem* item);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Surface;

    int layoutBars();
    void render();
    void paintBackground(QPainter& painter, const QRect& area) const;
    void paintBar(QPainter& painter, ExplorerBar* bar) const;
    QRect itemRect(ExplorerBarItem* item) const;
    ExplorerBarItem* itemAtSurface(const QPoint& point) const;
    void setHot(ExplorerBarItem* item);

    ExplorerBars* m_bars;
    Surface* m_surface;
    QPointer<vbalImageList> m_images;
    QPointer<ExplorerBarItem> m_hot;
    QPixmap m_picture;
    bool m_redraw = true;
    qint32 m_backStart;
    qint32 m_backEnd;
    bool m_explorerStyle = true;
    bool m_gradient = true;
    int m_leftMargin = 12;
};
