/*
 * Shows the pages of a report on a scrolling canvas below a toolbar, with zoom, page navigation,
 * printing and copying. A new report is run if it has no pages yet, then its pages go into
 * m_pages, whose changed signal leads to pagesChanged(). The current page counts from 1 and is 0
 * without pages; setCurrentPage(), scrolled() and pagesChanged() set it and then call
 * updateNavigation(), which brings the tools into line and emits PageChanged.
 */
#include "ReportViewer.h"
#include "ActiveReport.h"
#include "Component.h"
#include "PageCanvas.h"
#include "PagePrinter.h"
#include "PageRenderer.h"
#include "PrintDialog.h"
#include "ReportPages.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

PANTRIO_COMPONENT("DDActiveReportsViewer2Ctl.ARViewer2", Reports::ReportViewer);

namespace Reports {

ReportViewer::ReportViewer(QWidget* parent)
    : QWidget(parent), m_pages(std::make_unique<ReportPages>())
{
    setFocusPolicy(Qt::StrongFocus);
    m_canvas = new PageCanvas(*m_pages);
    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setWidget(m_canvas);
    m_scrollArea->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_scrollArea->setBackgroundRole(QPalette::Dark);
    m_toolbar = new QToolBar(this);
    // Has to come before updateNavigation(), which uses the tools and the page number box made
    // here.
    buildToolbar();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_toolbar);
    layout->addWidget(m_scrollArea);
    connect(m_pages.get(), &ReportPages::changed, this, &ReportViewer::pagesChanged);
    connect(m_scrollArea->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &ReportViewer::scrolled);
    updateNavigation();
}

// Child widgets would otherwise be deleted by the QWidget destructor, which runs after m_pages is
// already gone.
ReportViewer::~ReportViewer()
{
    delete m_scrollArea; // the canvas draws from the pages; let it go first
}

QAction* ReportViewer::addTool(QStyle::StandardPixmap icon, const std::function<void()>& action)
{
    QAction* added = m_toolbar->addAction(style()->standardIcon(icon), QString());
    connect(added, &QAction::triggered, this, action);
    m_tools.append(added);
    return added;
}

// The order of the calls fixes each tool's index in m_tools, which EnableTool(), IsToolEnabled()
// and updateNavigation() use. The buttons take 0 to 7 and the page number box 8, so a tool put in
// between shifts those after it.
void ReportViewer::buildToolbar()
{
    addTool(QStyle::SP_ArrowDown, [this] { zoomBy(4, 5); });
    addTool(QStyle::SP_DialogSaveButton, [this] { printPages(); });
    addTool(QStyle::SP_FileDialogContentsView, [this] { copyPage(); });
    addTool(QStyle::SP_ArrowUp, [this] { zoomBy(5, 4); });
    addTool(QStyle::SP_MediaSkipBackward, [this] { setCurrentPage(1); });
    addTool(QStyle::SP_MediaSeekBackward, [this] { setCurrentPage(currentPage() - 1); });
    addTool(QStyle::SP_MediaSeekForward, [this] { setCurrentPage(currentPage() + 1); });
    addTool(QStyle::SP_MediaSkipForward, [this] { setCurrentPage(m_pages->Count()); });
    m_pageNumber = new QSpinBox(m_toolbar);
    // Without keyboard tracking the value is reported when the entry is finished, so typing 12
    // does not go to page 1 first.
    m_pageNumber->setKeyboardTracking(false);
    connect(m_pageNumber, &QSpinBox::valueChanged, this, [this](int page) {
        if (page != currentPage())
            setCurrentPage(page);
    });
    m_tools.append(m_toolbar->addWidget(m_pageNumber));
}

QAction* ReportViewer::tool(int index) const
{
    return index >= 0 && index < m_tools.size() ? m_tools.at(index) : nullptr;
}

void ReportViewer::EnableTool(int index, bool enabled)
{
    // Shows or hides the tool. Greying out is separate and belongs to updateNavigation(), so a
    // greyed tool still counts as enabled in IsToolEnabled().
    if (QAction* action = tool(index))
        action->setVisible(enabled);
}

bool ReportViewer::IsToolEnabled(int index) const
{
    const QAction* action = tool(index);
    return action && action->isVisible();
}

void ReportViewer::Move(int left, int top, int width, int height)
{
    setGeometry(left, top, std::max(0, width), std::max(0, height));
}

QObject* ReportViewer::pagesObject() const
{
    return m_pages.get();
}

QObject* ReportViewer::reportSource() const
{
    return m_report.data();
}

void ReportViewer::setReportSource(QObject* report)
{
    // The cast gives null for an object of another type; the pages shown so far then stay.
    m_report = qobject_cast<ActiveReport*>(report);
    if (!m_report)
        return;
    if (m_report->pages()->Count() == 0)
        m_report->Run(false);
    m_pages->setPages(m_report->pages()->pages());
    m_pages->Commit();
}

void ReportViewer::setZoom(int percent)
{
    // A zoom set from outside or by the tools ends the fitting to the width, while fitWidth()
    // calls applyZoom() directly and so keeps it on.
    m_fitting = false;
    applyZoom(percent);
}

void ReportViewer::applyZoom(int percent)
{
    m_zoomPercent = std::clamp(percent, 10, 800);
    // Taken before the zoom changes: the new canvas size can move the scroll bar, and scrolled()
    // would then overwrite the current page.
    const int page = currentPage();
    m_canvas->setZoom(m_zoomPercent / 100.0);
    setCurrentPage(page);
}

void ReportViewer::zoomBy(int numerator, int denominator)
{
    // Whole numbers, rounded down: 100 goes to 80 and back to 100, but 33 goes to 26 and then to
    // 32.
    setZoom(m_zoomPercent * numerator / denominator);
}

void ReportViewer::fitWidth()
{
    if (!m_fitting || m_pages->Count() == 0)
        return;
    // Room for the vertical scroll bar is kept whether or not it shows yet.
    const int room = m_scrollArea->contentsRect().width() -
                     style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 2 * PageCanvas::kGap;
    const int pages = m_canvas->width() - 2 * PageCanvas::kGap;
    if (room <= 0 || pages <= 0)
        return;
    // Page width grows in proportion to the zoom: at 100 percent, pages 800 wide in a room of 600
    // give 75. Rounding down keeps them inside the room, and the limit of 100 means that fitting
    // never enlarges beyond real size.
    const int fitting = std::min(100, m_zoomPercent * room / pages);
    if (fitting != m_zoomPercent)
        applyZoom(fitting);
}

void ReportViewer::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitWidth();
}

int ReportViewer::currentPage() const
{
    return m_currentPage;
}

void ReportViewer::setCurrentPage(int page)
{
    if (m_pages->Count() == 0)
        return;
    // The clamp lets the back and forward tools ask for page 0 or one past the last without
    // checking.
    m_currentPage = std::clamp(page, 1, int(m_pages->Count()));
    scrollTo(m_canvas->pageRect(m_currentPage - 1).top() - PageCanvas::kGap);
    updateNavigation();
}

void ReportViewer::scrollTo(int y)
{
    const QSignalBlocker blocker(m_scrollArea->verticalScrollBar());
    m_scrollArea->verticalScrollBar()->setValue(y);
}

void ReportViewer::scrolled(int y)
{
    // Without pages pageAt() gives -1, which makes the current page 0.
    m_currentPage = m_canvas->pageAt(y) + 1;
    updateNavigation();
}

// The order matters: fitWidth() measures the canvas, so the layout must be new, and applyZoom()
// reads the current page, so that must be set too.
void ReportViewer::pagesChanged()
{
    m_canvas->relayout();
    m_currentPage = m_pages->Count() > 0 ? 1 : 0;
    fitWidth();
    scrollTo(0);
    // No page has this number, so PageChanged is emitted even when the new pages start at the same
    // number as the old ones.
    m_shownPage = -1;
    updateNavigation();
}

void ReportViewer::updateNavigation()
{
    const int count = int(m_pages->Count());
    const int page = currentPage();
    // Setting range and value would otherwise emit valueChanged and call setCurrentPage() from
    // here. The range goes first, because the box would cut the value to its old range.
    const QSignalBlocker blocker(m_pageNumber);
    m_pageNumber->setRange(count > 0 ? 1 : 0, count);
    m_pageNumber->setValue(page);
    for (const int index : {int(FirstPageTool), int(PreviousPageTool)})
        m_tools.at(index)->setEnabled(page > 1);
    for (const int index : {int(NextPageTool), int(LastPageTool)})
        m_tools.at(index)->setEnabled(page < count);
    for (const int index : {int(PrintTool), int(CopyTool)})
        m_tools.at(index)->setEnabled(count > 0);
    if (page != m_shownPage) {
        m_shownPage = page;
        emit PageChanged(page);
    }
}

void ReportViewer::printPages()
{
    QPrinter printer(QPrinter::HighResolution);
    if (!PrintDialog::ask(printer, this))
        return;
    QString error;
    // Prints what the viewer holds, so it works without a report too; the document name is then
    // empty.
    PagePrinter::print(*m_pages, printer, m_report ? m_report->documentName() : QString(), error);
}

void ReportViewer::copyPage()
{
    const int page = currentPage();
    if (page > 0)
        QGuiApplication::clipboard()->setImage(
            PageRenderer::toImage(m_pages->page(page - 1), logicalDpiX()));
}

void ReportViewer::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    emit GotFocus();
}

} // namespace Reports
