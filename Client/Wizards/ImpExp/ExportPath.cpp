#include "ExportPath.h"

#include "ExportEnums.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace ImpExp {

QString ExportPath::extension(qint32 exportFile, const QString& fileName)
{
    QString wanted;
    switch (exportFile) {
    case twExportFileSFX:
        wanted = QStringLiteral(".SFX");
        break;
    case twExportFileXML:
    case twExportFileDramtide:
        wanted = QStringLiteral(".XML");
        break;
    case twExportFileTextCommon:
        wanted = QStringLiteral(".CEF");
        break;
    case twExportFileWebPage:
        wanted = QStringLiteral(".HTM");
        break;
    case twExportFileTextMSDOS:
        wanted = QStringLiteral(".TXT");
        break;
    case twExportFileOutlookContact:
        wanted = QStringLiteral(".vcf");
        break;
    case twExportFileOutlookCalendar:
    case twExportFileOutlookTask:
        wanted = QStringLiteral(".ics");
        break;
    // The spreadsheet files get the ending that spreadsheet programs give their formats.
    case twExportFileExcel:
        wanted = QStringLiteral(".xlsx");
        break;
    case twExportFileWebArchive:
        wanted = QStringLiteral(".mht");
        break;
    case twExportFileDIF:
        wanted = QStringLiteral(".dif");
        break;
    case twExportFileCSV:
        wanted = QStringLiteral(".csv");
        break;
    case twExportFileSYLK:
        wanted = QStringLiteral(".slk");
        break;
    default:
        return {};
    }
    return fileName.right(wanted.size()).compare(wanted, Qt::CaseInsensitive) == 0 ? QString()
                                                                                   : wanted;
}

QString ExportPath::cleanFileName(const QString& name)
{
    QString cleaned = name;
    for (const QChar forbidden : QStringLiteral("\\/:*?\"<>|[]"))
        cleaned.remove(forbidden);
    cleaned.remove(QChar(0));
    // "." and ".." name the folder itself or its parent, never a file in it.
    if (cleaned.trimmed().count(QLatin1Char('.')) == cleaned.trimmed().size())
        return {};
    return cleaned;
}

void ExportPath::prepare(qint32 exportFile, QString& folder, QString& fileName)
{
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    fileName = cleanFileName(fileName);
    if (fileName.trimmed().isEmpty())
        fileName = QStringLiteral("Export") +
                   QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss"));
    fileName += extension(exportFile, fileName);
}

QString ExportPath::unusedPath(const QString& folder, const QString& fileName,
                               const QSet<QString>& reserved)
{
    const QDir directory(folder);
    const auto free = [&reserved](const QString& path) {
        return !reserved.contains(path) && !QFileInfo::exists(path);
    };
    if (free(directory.filePath(fileName)))
        return directory.filePath(fileName);
    const QFileInfo info(fileName);
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    const QString base = fileName.left(fileName.size() - suffix.size());
    for (int number = 2;; ++number) {
        const QString candidate =
            directory.filePath(base + QStringLiteral(" (%1)").arg(number) + suffix);
        if (free(candidate))
            return candidate;
    }
}

bool ExportPath::writeTextFile(qint32 exportFile, const QString& folder, const QString& fileName,
                               const QString& text, bool uniqueName, QString* error)
{
    if (text.trimmed().isEmpty() || cleanFileName(fileName).trimmed().isEmpty())
        return false;
    QString targetFolder = folder;
    QString name = fileName;
    prepare(exportFile, targetFolder, name);
    const QString path =
        uniqueName ? unusedPath(targetFolder, name) : QDir(targetFolder).filePath(name);
    QSaveFile file(path);
    const QByteArray bytes = textFileBytes(exportFile, text);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

QByteArray ExportPath::textFileBytes(qint32 exportFile, const QString& text)
{
    QByteArray bytes = (text + QStringLiteral("\r\n")).toUtf8();
    // Text files are read back as Windows-1252 unless they say they are UTF-8.
    if (exportFile == twExportFileTextCommon)
        bytes.prepend("\xEF\xBB\xBF");
    return bytes;
}

} // namespace ImpExp
