/*
 * Holds rendered pages and stores them as a document: marker, format version, page count, then
 * each page's size, item count and items. Save() and Load() must agree on this order. Load() emits
 * changed() itself, while after setPages() or RemoveAll() listeners hear nothing until Commit().
 */
#include "ReportPages.h"
#include "Paths.h"

#include <QDataStream>
#include <QFile>
#include <QSaveFile>

namespace Reports {

namespace {

const QByteArray kMagic = QByteArrayLiteral("PANTRIO-REPORT-DOCUMENT");
constexpr quint32 kFormatVersion = 1;
// Limits on the counts read from a file, so a damaged number cannot start a huge loop.
constexpr qint32 kMostPages = 100000;
constexpr qint32 kMostItemsPerPage = 1000000;

} // namespace

ReportPages::ReportPages(QObject* parent) : QObject(parent) {}

void ReportPages::setPages(const QList<ReportPage>& pages)
{
    m_pages = pages;
}

bool ReportPages::Save(const QString& path) const
{
    // Written aside and moved into place by commit(), so a failed save leaves the old document.
    QSaveFile file(Platform::Paths::toInternal(path));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    // Pins how Qt types such as QColor and QImage are encoded; Load() must set the same version.
    out.setVersion(QDataStream::Qt_6_4);
    // Raw bytes without a length prefix, so Load() can compare them directly.
    out.writeRawData(kMagic.constData(), int(kMagic.size()));
    out << kFormatVersion << qint32(m_pages.size());
    for (const ReportPage& page : m_pages) {
        out << page.size() << qint32(page.items().size());
        for (const PageItem& item : page.items())
            out << item;
    }
    if (out.status() != QDataStream::Ok) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool ReportPages::Load(const QString& path)
{
    QFile file(Platform::Paths::toInternal(path));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    if (file.read(kMagic.size()) != kMagic)
        return false;
    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_6_4);
    quint32 version = 0;
    qint32 count = 0;
    in >> version >> count;
    if (version != kFormatVersion || count < 0 || count > kMostPages)
        return false;
    // Filled aside and assigned only after the last check, so a failed load leaves m_pages alone.
    QList<ReportPage> pages;
    for (qint32 index = 0; index < count && in.status() == QDataStream::Ok; ++index) {
        QSize size;
        qint32 itemCount = 0;
        in >> size >> itemCount;
        // A valid size has no negative side; 0 is accepted.
        if (itemCount < 0 || itemCount > kMostItemsPerPage || !size.isValid())
            return false;
        ReportPage page(size);
        for (qint32 item = 0; item < itemCount && in.status() == QDataStream::Ok; ++item) {
            PageItem read;
            in >> read;
            page.addItem(read);
        }
        pages.append(page);
    }
    // Catches both a file cut short and bytes left over after the last page.
    if (in.status() != QDataStream::Ok || !in.atEnd())
        return false;
    m_pages = pages;
    emit changed();
    return true;
}

} // namespace Reports
