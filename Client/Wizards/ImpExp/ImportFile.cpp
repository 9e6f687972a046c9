#include "ImportFile.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace ImpExp {

void ImportFile::Delete(bool)
{
    if (!Path.isEmpty() && QFile::exists(Path))
        QFile::remove(Path);
}

QList<std::pair<QString, QString>> ImportFile::list(const QString& folder, const QString& pattern)
{
    QList<std::pair<QString, QString>> files;
    QString base = folder;
    base.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    const QString wildcard =
        pattern.isEmpty() || pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern;
    const QRegularExpression match(QRegularExpression::wildcardToRegularExpression(wildcard),
                                   QRegularExpression::CaseInsensitiveOption);
    QDirIterator entries(base, QDir::Files | QDir::NoDotAndDotDot);
    while (entries.hasNext()) {
        const QFileInfo info(entries.next());
        // An unreadable file is listed: its reader reports it instead of skipping it unseen.
        if (info.isHidden() || !info.isFile())
            continue;
        if (match.match(info.fileName()).hasMatch())
            files.append({info.fileName(), base + info.fileName()});
    }
    return files;
}

} // namespace ImpExp
