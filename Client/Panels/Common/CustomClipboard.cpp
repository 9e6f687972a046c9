/*
 * Translates between the format numbers its callers use and the MIME types of Qt's clipboard, with
 * one registry for the process that numbers the names having no standard number. A caller opens
 * the clipboard with a window, reads or writes, and closes it; the guarded calls ask
 * clipboardNotOpen first, which leaves its verdict in m_lastError. Writes pass through setFormats
 * to replaceFormats, which rebuilds the whole contents. GetCurrentFormats takes a snapshot into
 * m_ids and m_names, on which the lookups by index and by name work.
 */
#include "CustomClipboard.h"

#include "Ansi.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QMimeData>
#include <QUrl>
#include <QtEndian>

namespace {

const QString kTextMime = QStringLiteral("text/plain");
const QString kImageMime = QStringLiteral("application/x-qt-image");
const QString kUriListMime = QStringLiteral("text/uri-list");
const QString kOwnPrefix = QStringLiteral("application/x-pantrio-");
const QString kStandardPrefix = QStringLiteral("application/x-pantrio-cf");
constexpr int kDropFilesHeader = 20;
constexpr int kLongestFileName = 259;

// The names of the standard formats; 16, 17 and unknown numbers have none.
QString standardName(qint32 id)
{
    static const QHash<qint32, QString> names{
        {1, QStringLiteral("Text")},
        {2, QStringLiteral("Bitmap Picture")},
        {3, QStringLiteral("Meta-File Picture")},
        {4, QStringLiteral("Microsoft Symbolic Link (SYLK) data.")},
        {5, QStringLiteral("Software Arts' Data Interchange information.")},
        {6, QStringLiteral("Tagged Image File Format (TIFF) Picture")},
        {7, QStringLiteral("Text (OEM)")},
        {8, QStringLiteral("DIB Bitmap Picture")},
        {9, QStringLiteral("Colour Palette")},
        {10, QStringLiteral("Pen Data")},
        {11, QStringLiteral("RIFF Audio data")},
        {12, QStringLiteral("Wave File")},
        {13, QStringLiteral("Text (Unicode)")},
        {14, QStringLiteral("Enhanced Meta-File Picture")},
        {15, QStringLiteral("File List")}};
    return names.value(id);
}

// The registered formats of the process: names to numbers from 49153 on, and back.
struct FormatRegistry
{
    QHash<QString, qint32> ids;
    QHash<qint32, QString> names;
    qint32 next = CustomClipboard::kFirstRegistered + 1;

    // A known name keeps its number and a new one takes the next: 49153, then 49154. The numbers
    // follow the order of asking and can differ from run to run, so the name is what may be
    // stored, not the number.
    qint32 idOf(const QString& name)
    {
        auto found = ids.constFind(name);
        if (found != ids.constEnd())
            return *found;
        const qint32 id = next++;
        ids.insert(name, id);
        names.insert(id, name);
        return id;
    }
};

FormatRegistry& registry()
{
    static FormatRegistry formats;
    return formats;
}

// Which object holds the clipboard open; one at a time, as the system allows.
const CustomClipboard*& holder()
{
    // The function returns a reference to this pointer, so that ClipboardOpen and ClipboardClose
    // can assign to it.
    static const CustomClipboard* current = nullptr;
    return current;
}

bool isText(qint32 id)
{
    return id == CustomClipboard::kText || id == CustomClipboard::kOemText ||
           id == CustomClipboard::kUnicodeText || id == CustomClipboard::kDisplayText;
}

bool isPicture(qint32 id)
{
    return id == CustomClipboard::kBitmap || id == CustomClipboard::kDib ||
           id == CustomClipboard::kDibV5;
}

// Where the bytes written under a number are kept, in the layout the writer gave them.
QString rawMime(qint32 id)
{
    // A registered format has one type for all uses. A standard number gets a private one: 8 is
    // kept under "application/x-pantrio-cf8", while mimeType(8) is Qt's image type. This lets
    // GetBinaryData tell bytes written here from a picture it must encode.
    if (id > CustomClipboard::kFirstRegistered)
        return CustomClipboard::mimeType(id);
    return kStandardPrefix + QString::number(id);
}

QByteArray pictureBytes(const QMimeData& data)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A null image cannot be saved and leaves the bytes empty, which GetBinaryData reports as
    // failure.
    qvariant_cast<QImage>(data.imageData()).save(&buffer, "BMP");
    return bytes;
}

QString ansiText(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes)
        text.append(kvcmnfnc::Ansi::character(static_cast<unsigned char>(byte)));
    return text;
}

// The first four bytes give the offset of the names, each of which ends in a zero byte, with one
// more zero after the last. Splitting "a", 0, "b", 0, 0 also yields empty pieces, and these are
// dropped. A block shorter than the header gives no names.
QStringList dropFileNames(const QByteArray& block)
{
    QStringList names;
    if (block.size() < kDropFilesHeader)
        return names;
    const qint32 offset = qFromLittleEndian<qint32>(block.constData());
    const QList<QByteArray> written = block.mid(offset).split('\0');
    for (const QByteArray& name : written)
        if (!name.isEmpty())
            names << ansiText(name);
    return names;
}

QStringList uriListNames(const QMimeData& data)
{
    QStringList names;
    for (const QUrl& url : data.urls())
        names << (url.isLocalFile() ? url.toLocalFile() : url.toString());
    return names;
}

} // namespace

CustomClipboard::CustomClipboard(QObject* parent) : QObject(parent) {}

CustomClipboard::~CustomClipboard()
{
    // Without this, holder() would go on pointing at a destroyed object and no other object could
    // open the clipboard.
    ClipboardClose();
}

QString CustomClipboard::mimeType(qint32 formatId)
{
    if (isText(formatId))
        return kTextMime;
    if (isPicture(formatId))
        return kImageMime;
    if (formatId == kFileList)
        return kUriListMime;
    if (formatId > kFirstRegistered) {
        const QString name = registry().names.value(formatId);
        // A name with a slash is taken as a complete MIME type and used as it stands, while
        // "Recipe" becomes "application/x-pantrio-Recipe". A number that was never registered
        // gives an empty type.
        if (name.isEmpty() || name.contains(QLatin1Char('/')))
            return name;
        return kOwnPrefix + name;
    }
    return kStandardPrefix + QString::number(formatId);
}

QVector<qint32> CustomClipboard::formatIds(const QString& mimeType)
{
    if (mimeType == kTextMime)
        return {kUnicodeText, kText, kOemText};
    if (mimeType == kImageMime)
        return {kBitmap, kDib};
    if (mimeType == kUriListMime)
        return {kFileList};
    // This prefix begins with kOwnPrefix, so it must be tested first: "application/x-pantrio-cf3"
    // gives 3. If no number follows, as with the registered name "cfoo", the next test takes over.
    if (mimeType.startsWith(kStandardPrefix)) {
        bool number = false;
        const qint32 id = mimeType.mid(kStandardPrefix.size()).toInt(&number);
        if (number)
            return {id};
    }
    if (mimeType.startsWith(kOwnPrefix))
        return {registry().idOf(mimeType.mid(kOwnPrefix.size()))};
    // Any other type is registered under its full name, so merely listing the clipboard can add
    // numbers to the registry.
    return {registry().idOf(mimeType)};
}

// The data belongs to Qt's clipboard and may be gone once the contents change, so it is fetched
// anew for each use and not kept.
const QMimeData* CustomClipboard::contents() const
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard ? clipboard->mimeData() : nullptr;
}

qint32 CustomClipboard::AddFormat(const QString& sName)
{
    if (sName.isEmpty())
        return 0;
    const qint32 id = registry().idOf(sName);
    return id > kFirstRegistered ? id : 0;
}

qint16 CustomClipboard::FormatCount() const
{
    const QMimeData* data = contents();
    if (!data)
        return 0;
    // Several types can stand for one number. Text written here as format 1 lies under
    // "text/plain", which gives 13, 1 and 7, and under the private type for 1; the count is 3, not
    // 4.
    QVector<qint32> ids;
    for (const QString& mime : data->formats())
        for (qint32 id : formatIds(mime))
            if (!ids.contains(id))
                ids << id;
    return static_cast<qint16>(ids.size());
}

// Opens the clipboard for itself and closes it at the end, even if the caller had it open, so a
// guarded call afterwards needs a new ClipboardOpen. If another object holds the clipboard, the
// lists stay empty and the result is 0.
qint32 CustomClipboard::GetCurrentFormats(qint64 hWndOwner)
{
    m_ids.clear();
    m_names.clear();
    if (ClipboardOpen(hWndOwner))
        if (const QMimeData* data = contents())
            for (const QString& mime : data->formats())
                for (qint32 id : formatIds(mime))
                    if (!m_ids.contains(id)) {
                        m_ids << id;
                        m_names << FormatName(id);
                    }
    ClipboardClose();
    return m_ids.size();
}

qint32 CustomClipboard::GetCurrentFormatID(qint32 lIndex) const
{
    // Indexes count from 1, and one outside the list gives 0.
    return lIndex >= 1 && lIndex <= m_ids.size() ? m_ids.at(lIndex - 1) : 0;
}

QString CustomClipboard::GetCurrentFormatName(qint32 lIndex) const
{
    return lIndex >= 1 && lIndex <= m_names.size() ? m_names.at(lIndex - 1) : QString();
}

bool CustomClipboard::HasCurrentFormat(qint32 lFormatId) const
{
    return m_ids.contains(lFormatId);
}

QString CustomClipboard::FormatName(qint32 lFormatId) const
{
    if (lFormatId > kFirstRegistered)
        return registry().names.value(lFormatId).left(254);
    return standardName(lFormatId);
}

qint32 CustomClipboard::FormatIDForName(qint64 hWndOwner, const QString& sName)
{
    // This renews both lists and ends with the clipboard closed. The lists are filled in step, so
    // a position in m_names is valid in m_ids; the name must match in case too.
    GetCurrentFormats(hWndOwner);
    const qsizetype at = m_names.indexOf(sName);
    return at < 0 ? 0 : m_ids.at(at);
}

bool CustomClipboard::IsDataAvailableForFormatName(qint64 hWndOwner, const QString& sFormatName)
{
    const qint32 id = FormatIDForName(hWndOwner, sFormatName);
    return id > 0 && IsDataAvailableForFormat(id);
}

bool CustomClipboard::IsDataAvailableForFormat(qint32 lFormatId) const
{
    const QMimeData* data = contents();
    if (!data)
        return false;
    // Looks for bytes written here, then for the type shared with other programs, then for an
    // image Qt can supply. The clipboard need not be open for this.
    return data->hasFormat(rawMime(lFormatId)) || data->hasFormat(mimeType(lFormatId)) ||
           (isPicture(lFormatId) && data->hasImage());
}

bool CustomClipboard::clipboardNotOpen()
{
    // A claim with window 0 counts as not open: ClipboardOpen(0) returns true, yet the guarded
    // calls still refuse.
    m_lastError = (!m_open || m_owner == 0) ? kNotOpenError : 0;
    return m_lastError != 0;
}

qint64 CustomClipboard::GetClipboardMemoryHandle(qint32 lFormatId)
{
    if (clipboardNotOpen())
        return 0;
    // The token is the format number itself, not an address, and serves only as a sign that data
    // is there.
    return IsDataAvailableForFormat(lFormatId) ? lFormatId : 0;
}

bool CustomClipboard::GetBinaryData(qint32 lFormatId, QByteArray& bData)
{
    bData.clear();
    // A token other than 0 also means that contents() has just delivered data, which is why the
    // pointer below is used without a test.
    if (GetClipboardMemoryHandle(lFormatId) == 0)
        return false;
    const QMimeData* data = contents();
    if (data->hasFormat(rawMime(lFormatId)))
        bData = data->data(rawMime(lFormatId));
    else if (isPicture(lFormatId))
        bData = pictureBytes(*data);
    else
        bData = data->data(mimeType(lFormatId));
    return !bData.isEmpty();
}

// setMimeData replaces everything, so the present contents are copied first and the new formats
// laid over them. Writing text and then a private format thus keeps both, and a type written twice
// keeps the later bytes.
void CustomClipboard::replaceFormats(const QList<QPair<QString, QByteArray>>& formats)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    auto* copy = new QMimeData;
    if (const QMimeData* data = clipboard->mimeData()) {
        // The image is left out of the byte copy and carried over as image data below.
        for (const QString& format : data->formats())
            if (format != kImageMime)
                copy->setData(format, data->data(format));
        if (data->hasImage())
            copy->setImageData(data->imageData());
    }
    for (const auto& [mime, bytes] : formats)
        copy->setData(mime, bytes);
    // The clipboard takes ownership of the copy, so it must not be deleted here.
    clipboard->setMimeData(copy);
}

bool CustomClipboard::SetBinaryData(qint32 lFormatId, const QByteArray& bData)
{
    return setFormats(lFormatId, bData, {});
}

// The bytes in the writer's layout under the number's own type, and what other programs read
// beside them.
bool CustomClipboard::setFormats(qint32 formatId, const QByteArray& bytes,
                                 const QList<QPair<QString, QByteArray>>& readable)
{
    if (clipboardNotOpen() || formatId <= 0)
        return false;
    replaceFormats(QList<QPair<QString, QByteArray>>{{rawMime(formatId), bytes}} + readable);
    return true;
}

bool CustomClipboard::SetClipboardMemoryHandle(qint32, qint64)
{
    return false;
}

bool CustomClipboard::GetTextData(qint32 lFormatId, QString& sTextOut)
{
    // These two numbers use Qt's own text and succeed even if it is empty or the clipboard is not
    // open. Other numbers go through the guarded read and are decoded byte by byte.
    if (lFormatId == kText || lFormatId == kUnicodeText) {
        QClipboard* clipboard = QGuiApplication::clipboard();
        sTextOut = clipboard ? clipboard->text() : QString();
        return true;
    }
    QByteArray bytes;
    if (!GetBinaryData(lFormatId, bytes))
        return false;
    sTextOut = ansiText(bytes);
    return true;
}

bool CustomClipboard::SetTextData(qint32 lFormatId, const QString& sText)
{
    // Empty text is refused before the guard is asked, so m_lastError keeps its earlier value.
    if (sText.isEmpty())
        return false;
    QList<QPair<QString, QByteArray>> readable;
    if (isText(lFormatId))
        readable.append({kTextMime, sText.toUtf8()});
    // The private type holds single-byte text with a closing zero. For the text formats UTF-8 goes
    // beside it, and that is what GetTextData reads for 1 and 13.
    return setFormats(lFormatId, kvcmnfnc::Ansi::fromUnicode(sText) + '\0', readable);
}

bool CustomClipboard::GetFileList(QStringList& sFiles, qint32& iFileCount)
{
    if (GetClipboardMemoryHandle(kFileList) == 0)
        return false;
    const QMimeData* data = contents();
    // A block written by SetFileList is preferred; otherwise the list is taken from the URIs.
    QStringList names = data->hasFormat(rawMime(kFileList))
                            ? dropFileNames(data->data(rawMime(kFileList)))
                            : uriListNames(*data);
    iFileCount = names.size();
    // With no names the count is already set to 0, but sFiles keeps what the caller had in it.
    if (iFileCount <= 0)
        return false;
    for (QString& name : names)
        name.truncate(kLongestFileName);
    sFiles = names;
    return true;
}

bool CustomClipboard::SetFileList(const QStringList& sFiles)
{
    if (clipboardNotOpen())
        return false;
    QByteArray names;
    QByteArray uris;
    for (const QString& file : sFiles) {
        names += kvcmnfnc::Ansi::fromUnicode(file) + '\0';
        uris += QUrl::fromLocalFile(file).toEncoded() + "\r\n";
    }
    // The extra zero ends the list. The header in front is 20 bytes long and its first four bytes
    // hold 20, the offset at which dropFileNames starts to read.
    names += '\0';
    QByteArray block(kDropFilesHeader, '\0');
    qToLittleEndian<qint32>(kDropFilesHeader, block.data());
    return setFormats(kFileList, block + names, {{kUriListMime, uris}});
}

bool CustomClipboard::ClearClipboard()
{
    if (clipboardNotOpen())
        return false;
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->clear();
    return true;
}

void CustomClipboard::ClipboardClose()
{
    if (!m_open)
        return;
    if (holder() == this)
        holder() = nullptr;
    m_open = false;
    m_owner = 0;
}

bool CustomClipboard::ClipboardOpen(qint64 hWndOwner)
{
    // A second object is turned away until the holder closes. The holder itself may open again,
    // which just replaces its window.
    if (holder() && holder() != this) {
        m_open = false;
        m_owner = 0;
        return false;
    }
    holder() = this;
    m_open = true;
    m_owner = hWndOwner;
    return true;
}
