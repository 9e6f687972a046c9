#include "PageRenderer.h"

#include "PictureStore.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>

namespace Documents {

namespace {

QFont headerFont(const PageHeader& header, QPaintDevice& device)
{
    QFont font(header.fontFamily);
    font.setPointSizeF(header.pointSize > 0 ? header.pointSize : 8);
    return QFont(font, &device);
}

} // namespace

PageRenderer::PageRenderer(const QString& html, const PictureStore& pictures,
                           const PageHeader& header)
    : m_html(html), m_pictures(pictures), m_header(header)
{
}

PageRenderer::~PageRenderer() = default;

std::unique_ptr<QTextDocument> PageRenderer::layout(QPagedPaintDevice& device) const
{
    auto document = std::make_unique<QTextDocument>();
    document->documentLayout()->setPaintDevice(&device);
    for (const PictureStore::Picture& picture : m_pictures.pictures()) {
        document->addResource(QTextDocument::ImageResource, QUrl(picture.name),
                              QImage::fromData(picture.data));
    }
    document->setHtml(m_html);
    const QRectF paper = device.pageLayout().paintRectPixels(device.logicalDpiX());
    const qreal header = headerHeight(device);
    document->setPageSize(QSizeF(paper.width(), paper.height() - header));
    return document;
}

QHash<QString, int> PageRenderer::anchorPages(QPagedPaintDevice& device) const
{
    QHash<QString, int> pages;
    const std::unique_ptr<QTextDocument> document = layout(device);
    const qreal height = document->pageSize().height();
    if (height <= 0)
        return pages;
    // Blocks that do not fit are moved to the next page whole, so a block's top tells its page.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const qreal top = document->documentLayout()->blockBoundingRect(block).top();
        const int page = static_cast<int>(top / height) + 1;
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            for (const QString& name : fragment.fragment().charFormat().anchorNames()) {
                if (!pages.contains(name))
                    pages.insert(name, page);
            }
        }
    }
    return pages;
}

bool PageRenderer::render(QPagedPaintDevice& device)
{
    m_pageCount = 0;
    const std::unique_ptr<QTextDocument> document = layout(device);
    const qreal header = headerHeight(device);
    const QSizeF page = document->pageSize();
    QPainter painter;
    if (page.height() <= 0 || !painter.begin(&device))
        return false;
    const int pages = std::max(1, document->pageCount());
    for (int index = 0; index < pages; ++index) {
        if (index > 0 && !device.newPage())
            break;
        if (header > 0) {
            painter.setFont(headerFont(m_header, device));
            painter.setPen(Qt::black);
            painter.drawText(QRectF(0, 0, page.width(), header),
                             Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, m_header.text);
        }
        painter.save();
        painter.translate(0, header - index * page.height());
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = QRectF(0, index * page.height(), page.width(), page.height());
        context.palette.setColor(QPalette::Text, Qt::black);
        painter.setClipRect(context.clip);
        document->documentLayout()->draw(&painter, context);
        painter.restore();
        ++m_pageCount;
    }
    return painter.end() && m_pageCount > 0;
}

qreal PageRenderer::headerHeight(QPagedPaintDevice& device) const
{
    if (m_header.text.isEmpty())
        return 0;
    // One line of the header font and half a line of space below it.
    return QFontMetricsF(headerFont(m_header, device)).height() * 1.5;
}

} // namespace Documents
