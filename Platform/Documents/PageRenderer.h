#pragma once

#include "PageHeader.h"

#include <QHash>
#include <QString>
#include <memory>

class QPagedPaintDevice;
class QTextDocument;

namespace Documents {

class PictureStore;

// Lays a page out on paper (a printer or a PDF writer) with the running header on top of
// every page.
class PageRenderer
{
public:
    PageRenderer(const QString& html, const PictureStore& pictures, const PageHeader& header);
    ~PageRenderer();

    // False when nothing could be painted on the device.
    bool render(QPagedPaintDevice& device);
    int pageCount() const { return m_pageCount; }

    // The page as laid out for a device, with its pictures.
    std::unique_ptr<QTextDocument> layout(QPagedPaintDevice& device) const;
    // The page (from 1) on which each element with an id starts when laid out for a device.
    QHash<QString, int> anchorPages(QPagedPaintDevice& device) const;

private:
    qreal headerHeight(QPagedPaintDevice& device) const;

    QString m_html;
    const PictureStore& m_pictures;
    PageHeader m_header;
    int m_pageCount = 0;
};

} // namespace Documents
