/*
 * Builds the path of an exported file and writes text files. A name is cleaned, given its target's
 * ending and shortened to fit, in that order, and on request numbered until no file has it. The
 * text is then filtered, encoded as UTF-8 and written through a temporary file. Folder and name
 * are changed in place by the preparing step, so callers that still need the originals pass
 * copies.
 */
#include "ExportPath.h"

#include "ExportCharacters.h"
#include "ExportEnums.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextBoundaryFinder>

namespace ImpExp {

// Returns what is still to be appended, not the ending as such: for the XML target "menu" gives
// ".XML", while "menu.xml" gives nothing, as case is ignored. Targets without a case here also
// give nothing.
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

namespace {

// Linux takes names of up to 255 bytes.
constexpr qsizetype kMostNameBytes = 255;

// What a name keeps of a character: printable ones, blanks for any other white space, nothing
// for control and format characters, surrogates left alone and non-characters.
bool keptInFileName(char32_t c)
{
    if (QChar::isNonCharacter(c) || c == 0x7F)
        return false;
    // Private use and unassigned code points are dropped too; letters, accents, digits,
    // punctuation and symbols reach the default.
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
        return false;
    default:
        return true;
    }
}

} // namespace

// An empty result means that no usable name was left. That covers blanks alone as well: trimmed,
// they have 0 dots in 0 characters, so the two counts are equal.
QString ExportPath::cleanFileName(const QString& name)
{
    QString cleaned;
    cleaned.reserve(name.size());
    for (const char32_t c : name.toUcs4()) {
        if (QStringView(u"\\/:*?\"<>|[]").contains(QChar(c)))
            continue;
        // White space is handled before the category test, which would drop a tab as a control
        // character and join the words around it: "Soup", a tab and "Hot" become "Soup Hot".
        if (c == u'\t' || c == u'\n' || c == u'\r' || c == 0x2028 || c == 0x2029 ||
            (c != u' ' && QChar::category(c) == QChar::Separator_Space))
            cleaned += QLatin1Char(' ');
        else if (keptInFileName(c))
            cleaned += QString::fromUcs4(&c, 1);
    }
    // "." and ".." name the folder itself or its parent, never a file in it.
    if (cleaned.trimmed().count(QLatin1Char('.')) == cleaned.trimmed().size())
        return {};
    return cleaned;
}

void ExportPath::prepare(qint32 exportFile, QString& folder, QString& fileName)
{
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Backslashes are turned first, so that a folder ending in one does not get a second
    // separator.
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    fileName = cleanFileName(fileName);
    if (fileName.trimmed().isEmpty())
        fileName = QStringLiteral("Export") +
                   QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss"));
    // The ending is chosen from the cleaned name: "Menu.xml?" has become "Menu.xml" by now and
    // gets no second ".XML".
    const QString ending = extension(exportFile, fileName);
    fileName = fittedName(fileName, ending) + ending;
}

// Measures the tail but does not append it; that is left to the caller. The limit counts UTF-8
// bytes, not characters: with ".xlsx" 250 bytes are left, so of 200 letters "é" at 2 bytes each
// the first 125 are kept.
QString ExportPath::fittedName(const QString& name, const QString& tail)
{
    const qsizetype room = kMostNameBytes - tail.toUtf8().size();
    if (name.toUtf8().size() <= room)
        return name;
    // Cut between whole characters, a letter never parted from its accents.
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, name);
    // The last boundary that still fits; the loop ends when the next character would exceed the
    // room or the finder returns -1 at the end of the name.
    qsizetype end = 0;
    qsizetype bytes = 0;
    for (qsizetype next = characters.toNextBoundary(); next > 0;
         next = characters.toNextBoundary()) {
        bytes += QStringView(name).mid(end, next - end).toUtf8().size();
        if (bytes > room)
            break;
        end = next;
    }
    return name.left(end).trimmed();
}

// Looks for a free path but creates no file, so a caller that plans several files before writing
// them has to pass the earlier paths as reserved.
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
        // Number and suffix together are the tail, so a long name is shortened in its base and
        // keeps both. "Menu.xml" is tried as "Menu (2).xml", then "Menu (3).xml", from the same
        // base each time.
        const QString numbered = QStringLiteral(" (%1)").arg(number) + suffix;
        const QString candidate = directory.filePath(fittedName(base, numbered) + numbered);
        if (free(candidate))
            return candidate;
    }
}

bool ExportPath::writeTextFile(qint32 exportFile, const QString& folder, const QString& fileName,
                               const QString& text, bool uniqueName, QString* error)
{
    // A name that cleaning leaves empty is refused here, so the "Export" name with its time stamp
    // is not used on this way. The error text is not set in this case.
    if (text.trimmed().isEmpty() || cleanFileName(fileName).trimmed().isEmpty())
        return false;
    QString targetFolder = folder;
    QString name = fileName;
    prepare(exportFile, targetFolder, name);
    const QString path =
        uniqueName ? unusedPath(targetFolder, name) : QDir(targetFolder).filePath(name);
    // The bytes go to a temporary file that takes the target's place at commit. If opening or
    // writing fails, a file already there stays as it was. The folder must exist, as it is not
    // created here.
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
    // Characters are filtered before the line break is added. "Soup" becomes 6 bytes, or 9 for the
    // text exchange format with its mark in front.
    QByteArray bytes = (ExportCharacters::printable(text) + QStringLiteral("\r\n")).toUtf8();
    // Text files are read back as Windows-1252 unless they say they are UTF-8.
    if (exportFile == twExportFileTextCommon)
        bytes.prepend("\xEF\xBB\xBF");
    return bytes;
}

} // namespace ImpExp
