/*
 * Maps the export buttons to file formats and writes report pages through a filter component
 * created by class name. A caller finds the format with formatOf, completes the path with
 * withExtension, and passes both to write, which configures the filter, runs its Export method and
 * collects the error text. The formats sit in one constant table, so the pointers handed out stay
 * valid for the whole run.
 */
#include "ReportExport.h"

#include <Component.h>

#include <QObject>
#include <QVariant>
#include <iterator>
#include <memory>

namespace {

// The spreadsheet is Office Open XML, so it takes that format's extension.
constexpr ReportExport::Format kReportExportFormats[] = {
    {"popExportTo_Excel", 15019, ".xlsx", "ActiveReportsExcelExport.ARExportExcel"},
    {"popExportTo_PDF", 15021, ".pdf", "ActiveReportsPDFExport.ARExportPDF"},
    {"popExportTo_HTML", 15020, ".htm", "ActiveReportsHTMLExport.HTMLExport"},
    {"popExportTo_RTF", 15022, ".rtf", "ActiveReportsRTFExport.ARExportRTF"},
    {"popExportTo_Text", 15023, ".txt", "ActiveReportsTextExport.ARExportText"},
    {"popExportTo_TIFF", 15024, ".tif", "ActiveReportsTIFFExport.TIFFExport"},
};

// The filter's settings by the format: the HTML filter takes a file name prefix, the text
// filter writes Unicode with a byte order mark and delimiters.
void configure(QObject& filter, const ReportExport::Format& format, const QString& path)
{
    const QString key = QString::fromLatin1(format.buttonKey);
    if (key == QLatin1String("popExportTo_HTML")) {
        // This filter is given the path as a prefix and returns early, so FileName is not set for
        // it.
        filter.setProperty("FileNamePrefix", path);
        filter.setProperty("HTMLOutputPath", QString());
        return;
    }
    // The text format only adds settings; it goes on to take its path through FileName like the
    // remaining formats.
    if (key == QLatin1String("popExportTo_Text")) {
        filter.setProperty("ByteOrderMark", true);
        filter.setProperty("PageDelimiter", QStringLiteral(":"));
        filter.setProperty("TextDelimiter", QStringLiteral(";"));
        filter.setProperty("Unicode", true);
        filter.setProperty("SuppressEmptyLines", false);
    }
    filter.setProperty("FileName", path);
}

} // namespace

namespace ReportExport {

const Format* formatOf(const QString& buttonKey)
{
    // Keys are compared exactly, including case.
    for (const Format& format : kReportExportFormats) {
        if (buttonKey == QLatin1String(format.buttonKey))
            return &format;
    }
    return nullptr;
}

const Format* begin()
{
    return std::begin(kReportExportFormats);
}

const Format* end()
{
    // One past the last format, so it must not be dereferenced.
    return std::end(kReportExportFormats);
}

QString withExtension(const QString& path, const Format& format)
{
    const QString extension = QString::fromLatin1(format.extension);
    // For PDF, "Sales.PDF" stays as it is, "Sales" becomes "Sales.pdf", and "Sales.txt" becomes
    // "Sales.txt.pdf", since another extension is not replaced.
    return path.endsWith(extension, Qt::CaseInsensitive) ? path : path + extension;
}

bool write(const Format& format, QObject* pages, const QString& path, QString* error)
{
    // Owned here, so the filter is deleted on each return. The error pointer is written without a
    // check and must not be null.
    std::unique_ptr<QObject> filter(
        Platform::Component::create(QString::fromLatin1(format.filterClass)));
    if (!filter) {
        *error = QStringLiteral("The export filter %1 is not installed.")
                     .arg(QString::fromLatin1(format.filterClass));
        return false;
    }
    configure(*filter, format, path);
    // Stays false if Export cannot be invoked at all, so that counts as a failed write too.
    bool written = false;
    // The direct connection runs Export before the call returns, which the return argument needs.
    QMetaObject::invokeMethod(filter.get(), "Export", Qt::DirectConnection,
                              Q_RETURN_ARG(bool, written), Q_ARG(QObject*, pages));
    if (!written)
        *error = filter->property("LastError").toString();
    return written;
}

} // namespace ReportExport
