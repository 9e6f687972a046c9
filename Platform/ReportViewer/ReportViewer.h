#pragma once

#include <QPointer>
#include <QStyle>
#include <QWidget>
#include <functional>
#include <memory>

class QAction;
class QScrollArea;
class QSpinBox;
class QToolBar;

namespace Reports {

class ActiveReport;
class PageCanvas;
class ReportPages;

// The print-preview viewer of report pages: the pages one below the other with zoom, page
// navigation, printing and copying a page. Its page collection is loaded from a report
// document or taken from a report (ReportSource). Tools are addressed by index and can be
// switched off, which hides them.
class ReportViewer : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QObject* Pages READ pagesObject)
    Q_PROPERTY(QObject* ReportSource READ reportSource WRITE setReportSource)
    Q_PROPERTY(int Zoom READ zoom WRITE setZoom)
    Q_PROPERTY(int CurrentPage READ currentPage WRITE setCurrentPage)

public:
    enum Tool {
        ZoomOutTool = 0,
        PrintTool = 1,
        CopyTool = 2,
        ZoomInTool = 3,
        FirstPageTool = 4,
        PreviousPageTool = 5,
        NextPageTool = 6,
        LastPageTool = 7,
        PageNumberTool = 8
    };
    Q_ENUM(Tool)

    explicit ReportViewer(QWidget* parent = nullptr);
    ~ReportViewer() override;

    ReportPages* pages() const { return m_pages.get(); }
    QObject* pagesObject() const;
    QObject* reportSource() const;
    // Shows the report's pages, running it first when it has none; nullptr drops the report
    // and keeps the pages shown.
    void setReportSource(QObject* report);
    // Percent of the real size, from 10 to 800.
    int zoom() const { return m_zoomPercent; }
    void setZoom(int percent);
    // From 1; 0 without pages.
    int currentPage() const;
    void setCurrentPage(int page);

    Q_INVOKABLE void EnableTool(int index, bool enabled);
    Q_INVOKABLE bool IsToolEnabled(int index) const;
    Q_INVOKABLE void Move(int left, int top, int width, int height);
    QAction* tool(int index) const;

signals:
    void GotFocus();
    void PageChanged(int page);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildToolbar();
    QAction* addTool(QStyle::StandardPixmap icon, const std::function<void()>& action);
    void pagesChanged();
    // Until the user zooms, a page wider than the view is shown at the zoom that fits its
    // width, so that no column is cut; narrower pages keep their own size.
    void fitWidth();
    void zoomBy(int numerator, int denominator);
    void applyZoom(int percent);
    // Scrolling by the user makes the page at the top the current one.
    void scrolled(int y);
    void scrollTo(int y);
    void updateNavigation();
    void printPages();
    void copyPage();

    std::unique_ptr<ReportPages> m_pages;
    QPointer<ActiveReport> m_report;
    QToolBar* m_toolbar = nullptr;
    QScrollArea* m_scrollArea = nullptr;
    PageCanvas* m_canvas = nullptr;
    QSpinBox* m_pageNumber = nullptr;
    QList<QAction*> m_tools;
    int m_zoomPercent = 100;
    bool m_fitting = true;
    int m_currentPage = 0;
    int m_shownPage = 0;
};

} // namespace Reports
