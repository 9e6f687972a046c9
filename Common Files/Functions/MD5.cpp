/*
 * Computes MD5 digests of texts and files and writes both through one hex formatter, so they can
 * be compared directly. Files are read in blocks, so a large one is never held in memory whole.
 */
#include "MD5.h"

#include "Ansi.h"
#include "Component.h"
#include "Paths.h"

#include <QCryptographicHash>
#include <QFile>

PANTRIO_COMPONENT("kvcmnfnc.MD5", kvcmnfnc::MD5);

namespace kvcmnfnc {

namespace {

constexpr qint64 kReadSize = 64 * 1024;

QString hexText(const QByteArray& digest)
{
    return QString::fromLatin1(digest.toHex()).toUpper();
}

} // namespace

MD5::MD5(QObject* parent) : QObject(parent) {}

QString MD5::DigestStrToHexStr(const QString& SourceString)
{
    return hexText(
        QCryptographicHash::hash(Ansi::fromUnicode(SourceString), QCryptographicHash::Md5));
}

QString MD5::DigestFileToHexStr(const QString& InFile)
{
    QFile file(Platform::Paths::toInternal(InFile));
    if (InFile.isEmpty() || !file.open(QIODevice::ReadOnly))
        return QString();
    QCryptographicHash hash(QCryptographicHash::Md5);
    while (!file.atEnd()) {
        const QByteArray block = file.read(kReadSize);
        // Checked before the block is added, so a failed read gives an empty text and not the
        // digest of a part. An empty file still gives 32 digits.
        if (file.error() != QFileDevice::NoError)
            return QString();
        hash.addData(block);
    }
    if (file.error() != QFileDevice::NoError)
        return QString();
    return hexText(hash.result());
}

} // namespace kvcmnfnc
