/*
 * Keeps the library context and the icon size that the rest of the library shares, each in a
 * static created on first use, and answers small questions about paths and object types.
 */
#include "basCommon.h"

#include "LibraryContext.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMetaClassInfo>
#include <QObject>
#include <QStyle>

namespace basCommon {

namespace {

QSize& iconSize()
{
    static QSize size(32, 32);
    return size;
}

} // namespace

Panels::LibraryContext& Library()
{
    static Panels::LibraryContext library(QStringLiteral("pnlCommon"), QStringLiteral("Common"));
    return library;
}

void ReadIconMetrics()
{
    const int extent = QApplication::style()->pixelMetric(QStyle::PM_LargeIconSize);
    // A style that reports no positive size leaves the last good one in place.
    if (extent > 0)
        iconSize() = QSize(extent, extent);
}

QSize IconSize()
{
    return iconSize();
}

bool FileExists(const QString& path)
{
    const QString name = QDir::fromNativeSeparators(path.trimmed());
    if (name.isEmpty())
        return false;
    const QFileInfo info(name);
    const QStringList found = info.dir().entryList(
        {info.fileName()}, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    return !found.isEmpty();
}

QString TypeName(const QObject* object)
{
    if (!object)
        return QStringLiteral("Nothing");
    const QMetaObject* meta = object->metaObject();
    const int info = meta->indexOfClassInfo("TypeName");
    if (info >= 0)
        return QString::fromLatin1(meta->classInfo(info).value());
    // A class such as "TW3Lib::Options" yields "Options".
    return QString::fromLatin1(meta->className()).section(QLatin1String("::"), -1);
}

} // namespace basCommon
