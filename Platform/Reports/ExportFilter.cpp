/*
 * Carries out the steps shared by the export formats. Export finds the page collection, settles
 * the path through the virtual targetPath, checks the folder and then calls the subclass's write.
 * A failed check goes through fail, which keeps the message for LastError and returns false.
 */
#include "ExportFilter.h"
#include "ActiveReport.h"
#include "Paths.h"
#include "ReportPages.h"

#include <QFileInfo>
#include <QSaveFile>

namespace Reports {

ExportFilter::ExportFilter(QObject* parent) : QObject(parent) {}

QString ExportFilter::targetPath() const
{
    return Platform::Paths::toInternal(m_fileName.trimmed());
}

bool ExportFilter::fail(const QString& message)
{
    m_lastError = message;
    return false;
}

bool ExportFilter::Export(QObject* pages)
{
    m_lastError.clear();
    // A null or unrelated object leaves the collection null and ends in the same error as an empty
    // one.
    const ReportPages* collection = qobject_cast<ReportPages*>(pages);
    if (auto* report = qobject_cast<ActiveReport*>(pages))
        collection = report->pages();
    if (!collection || collection->Count() == 0)
        return fail(QStringLiteral("There are no pages to export."));
    const QString path = targetPath();
    if (path.isEmpty())
        return fail(QStringLiteral("No file name is set."));
    // Checked before the pages are rendered, which takes long for a big report.
    const QFileInfo target(path);
    const QFileInfo folder(target.absolutePath());
    if (!folder.isDir())
        return fail(QStringLiteral("The folder \"%1\" does not exist.").arg(folder.filePath()));
    if (target.isDir() || !folder.isWritable())
        return fail(QStringLiteral("The file \"%1\" cannot be written.").arg(path));
    return write(*collection, path);
}

bool ExportFilter::writeFile(const QString& path, const QByteArray& content)
{
    // QSaveFile fills a temporary file that replaces the target at commit, so a failed write
    // leaves an existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
        return fail(QStringLiteral("The file \"%1\" cannot be written.").arg(path));
    return true;
}

} // namespace Reports
