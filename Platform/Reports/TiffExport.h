#pragma once

#include "ExportFilter.h"

#include <QImage>

namespace Reports {

// Writes every page into one multi-page TIFF file: 8-bit grey pages at Resolution dots per
// inch (200 unless set), PackBits compressed, each page marked with its page number.
class TiffExport : public ExportFilter
{
    Q_OBJECT
    Q_PROPERTY(int Resolution MEMBER m_resolution)

public:
    explicit TiffExport(QObject* parent = nullptr);

protected:
    bool write(const ReportPages& pages, const QString& path) override;

private:
    static QByteArray packBits(const uchar* row, int length);
    static void appendPage(QByteArray& file, const QImage& page, int pageNumber, int pageCount,
                           int resolution);

    int m_resolution = 200;
};

} // namespace Reports
