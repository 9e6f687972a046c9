/*
 * Sends rendered pages to a printer through one painter that stays open for the whole job. The
 * page layout is set before the painter begins, then PageRenderer draws each page at the printer's
 * resolution.
 */
#include "PagePrinter.h"
#include "PageRenderer.h"
#include "ReportPages.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

namespace Reports {

namespace {

QPageLayout layoutFor(const ReportPage& page)
{
    // A point is 20 twips: 12240 by 15840 twips becomes 612 by 792 points, which is portrait.
    const QSizeF points = QSizeF(page.size()) / 20.0;
    const bool landscape = points.width() > points.height();
    // A page size is given upright; the orientation turns it.
    return QPageLayout(QPageSize(landscape ? points.transposed() : points, QPageSize::Point),
                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
}

} // namespace

bool PagePrinter::print(const ReportPages& pages, QPrinter& printer, const QString& documentName,
                        QString& error)
{
    if (pages.Count() == 0) {
        error = QStringLiteral("There are no pages to print.");
        return false;
    }
    printer.setDocName(documentName);
    // Puts the painter's origin at the paper's corner instead of the printable area's, matching
    // item coordinates.
    printer.setFullPage(true);
    printer.setPageLayout(layoutFor(pages.page(0)));
    QPainter painter;
    if (!painter.begin(&printer)) {
        error = QStringLiteral("The printer cannot be opened.");
        return false;
    }
    for (int index = 0; index < pages.Count(); ++index) {
        // Beginning the painter already started the first page, so a new one is asked for only
        // from the second on.
        if (index > 0 && !printer.newPage()) {
            error = QStringLiteral("The printer stopped.");
            return false;
        }
        PageRenderer::paint(painter, pages.page(index), printer.resolution());
    }
    if (!painter.end()) {
        error = QStringLiteral("The printer stopped.");
        return false;
    }
    return true;
}

} // namespace Reports
