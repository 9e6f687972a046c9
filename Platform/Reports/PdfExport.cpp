/*
 * Writes rendered pages to a PDF through a save file, so an existing file at the path is replaced
 * only when commit() succeeds. PageRenderer draws each page at the fixed resolution that is also
 * given to the writer; the two must agree or the drawing no longer fits the paper.
 */
#include "PdfExport.h"
#include "Component.h"
#include "PageRenderer.h"
#include "ReportPages.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

PANTRIO_COMPONENT("ActiveReportsPDFExport.ARExportPDF", Reports::PdfExport);

namespace Reports {

namespace {

constexpr int kPdfResolution = 1200;

QPageLayout pdfLayoutFor(const ReportPage& page)
{
    // 15840 by 12240 twips are 792 by 612 points: landscape, so the size is passed as 612 by 792
    // and the orientation turns it back.
    const QSizeF points = QSizeF(page.size()) / 20.0;
    const bool landscape = points.width() > points.height();
    return QPageLayout(QPageSize(landscape ? points.transposed() : points, QPageSize::Point),
                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
}

} // namespace

PdfExport::PdfExport(QObject* parent) : ExportFilter(parent) {}

bool PdfExport::write(const ReportPages& pages, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("The file \"%1\" cannot be written.").arg(path));
    {
        // The scope makes painter and writer finish with the file before it is committed.
        QPdfWriter writer(&file);
        writer.setResolution(kPdfResolution);
        writer.setPageLayout(pdfLayoutFor(pages.page(0)));
        QPainter painter;
        if (!painter.begin(&writer)) {
            file.cancelWriting();
            return fail(QStringLiteral("The PDF file cannot be started."));
        }
        for (int index = 0; index < pages.Count(); ++index) {
            if (index > 0) {
                // A layout takes effect on the next page started, so it must be set before
                // newPage().
                writer.setPageLayout(pdfLayoutFor(pages.page(index)));
                writer.newPage();
            }
            PageRenderer::paint(painter, pages.page(index), kPdfResolution);
        }
        painter.end();
    }
    if (!file.commit())
        return fail(QStringLiteral("The file \"%1\" cannot be written.").arg(path));
    return true;
}

} // namespace Reports
