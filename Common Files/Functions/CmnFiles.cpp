// Files and paths of Cmn.
#include "Cmn.h"

#include "ErrorBox.h"
#include "FileOperations.h"
#include "KvError.h"
#include "Paths.h"
#include "Variant.h"
#include "WindowHandles.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QWidget>
#include <sys/stat.h>

namespace kvcmnfnc {

namespace {

const QString kFilesSource = QStringLiteral("kvcmnfnc");
constexpr int kPathBufferSize = 260;

bool hasWildcards(const QString& pattern)
{
    return pattern.contains(QLatin1Char('*')) || pattern.contains(QLatin1Char('?'));
}

// "*" and "?" as the shell reads them, every other character as itself, with regard to case.
QRegularExpression wildcardExpression(QString pattern)
{
    if (pattern == QLatin1String("*.*"))
        pattern = QStringLiteral("*");
    QString expression;
    for (const QChar c : pattern) {
        if (c == QLatin1Char('*'))
            expression += QStringLiteral(".*");
        else if (c == QLatin1Char('?'))
            expression += QLatin1Char('.');
        else
            expression += QRegularExpression::escape(QString(c));
    }
    return QRegularExpression(QRegularExpression::anchoredPattern(expression));
}

// The ordinary files a name or pattern matches: no folders, no hidden or special files.
QStringList matchingFiles(const QString& name)
{
    const int slash = name.lastIndexOf(QLatin1Char('/'));
    const QString pattern = name.mid(slash + 1);
    if (pattern.isEmpty())
        return {};
    if (!hasWildcards(pattern)) {
        const QFileInfo info(name);
        return info.isFile() && !info.isHidden() ? QStringList{name} : QStringList{};
    }
    const QString folder = slash < 0 ? QStringLiteral(".") : name.left(qMax(slash, 1));
    const QRegularExpression expression = wildcardExpression(pattern);
    QStringList files;
    const QDir directory(folder);
    for (const QString& entry : directory.entryList(QDir::Files)) {
        if (expression.match(entry).hasMatch())
            files.append(directory.filePath(entry));
    }
    return files;
}

bool folderHoldsFile(const QString& folder)
{
    return !QDir(folder).entryList(QDir::Files).isEmpty();
}

// Where the file name of a path starts: after the last separator that has more text after it.
int fileNameStart(const QString& path)
{
    int start = 0;
    for (int i = 0; i + 1 < path.size(); ++i) {
        const QChar next = path.at(i + 1);
        if (path.at(i) == QLatin1Char('/') && next != QLatin1Char('/'))
            start = i + 1;
    }
    return start;
}

QFontMetrics metricsFor(const QVariant& deviceContext)
{
    if (const QWidget* widget = windowOf(deviceContext))
        return widget->fontMetrics();
    return QFontMetrics(QApplication::font());
}

} // namespace

bool Cmn::FileExist(const QString& sFile)
{
    if (sFile.isEmpty())
        return false;
    const QString name = Platform::Paths::toInternal(sFile);
    if (name.endsWith(QLatin1Char('/')))
        return folderHoldsFile(name);
    return !matchingFiles(name).isEmpty();
}

QVariant Cmn::FileDelete(const QString& sFile)
{
    if (!FileExist(sFile))
        return Vb::empty();
    for (const QString& file : matchingFiles(Platform::Paths::toInternal(sFile))) {
        if (!QFile::remove(file))
            throw KvError(75, kFilesSource, QStringLiteral("Path/File access error"));
    }
    return Vb::empty();
}

QVariant Cmn::FileCopy(const QString& src, const QString& dst, bool failexists)
{
    const bool copied = FileOperations::copyFile(Platform::Paths::toInternal(src),
                                                 Platform::Paths::toInternal(dst), !failexists);
    return copied ? 1 : 0;
}

int Cmn::FileSize(int hfile)
{
    struct stat info
    {
    };
    if (::fstat(hfile, &info) != 0)
        return -1;
    return static_cast<int>(static_cast<quint32>(static_cast<quint64>(info.st_size)));
}

QString Cmn::StripFileName(const QString& rsFileName)
{
    const QString name = Platform::Paths::toInternal(rsFileName);
    const int slash = name.lastIndexOf(QLatin1Char('/'));
    if (slash < 0) {
        showErrorBox(KvError::invalidProcedureCall(kFilesSource).description());
        return QString();
    }
    return name.left(slash);
}

QString Cmn::StripPath(const QString& sPath)
{
    const QString path = Platform::Paths::toInternal(sPath);
    return path.mid(fileNameStart(path));
}

QString Cmn::CompactPath(const QString& sPath, const QVariant& lHDC, int lPixels)
{
    if (sPath.size() >= kPathBufferSize)
        throw KvError::invalidProcedureCall(kFilesSource);
    const QString path = Platform::Paths::toInternal(sPath);
    const QFontMetrics metrics = metricsFor(lHDC);
    const auto fits = [&](const QString& text) {
        return metrics.horizontalAdvance(text) <= lPixels;
    };
    if (fits(path))
        return path;
    const QString ellipsis = QStringLiteral("...");
    const int nameStart = fileNameStart(path);
    const QString name = path.mid(nameStart);
    // The file name stays whole when it can; the folders give way from their end.
    const QString tail = (nameStart > 0 ? QStringLiteral("/") : QString()) + name;
    if (fits(ellipsis + tail)) {
        QString head = path.left(qMax(nameStart - 1, 0));
        while (!head.isEmpty() && !fits(head + ellipsis + tail))
            head.chop(1);
        return head + ellipsis + tail;
    }
    QString shortened = name;
    while (!shortened.isEmpty() && !fits(shortened + ellipsis))
        shortened.chop(1);
    return shortened + ellipsis;
}

} // namespace kvcmnfnc
