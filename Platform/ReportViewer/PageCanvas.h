#pragma once

#include <QList>
#include <QVariant>
#include <QWidget>

namespace Reports {

class ReportPages;

// The pages of a viewer, one below the other on a grey ground, drawn at the viewer's zoom.
class PageCanvas : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kGap = 12;

    explicit PageCanvas(const ReportPages& pages, QWidget* parent = nullptr);

    // 1.0 shows a page at its real size on this screen.
    void setZoom(double zoom);
    double zoom() const { return m_zoom; }
    // Recomputes the size after the pages changed.
    void relayout();
    // The area of page `index` (from 0) on the canvas.
    QRect pageRect(int index) const;
    // The page shown at a height of the canvas (the gap below a page counts to the next
    // page), from 0; -1 without pages.
    int pageAt(int y) const;
    // Each text drawn, as a map of its "area" on the canvas and its "text", so a reader of the
    // screen finds what the pages say.
    Q_INVOKABLE QVariantList shownTexts() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double dotsPerInch() const;

    const ReportPages& m_pages;
    QList<QRect> m_pageRects;
    double m_zoom = 1.0;
};

} // namespace Reports
