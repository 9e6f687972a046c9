/*
 * Reads texts, pictures and other resources from library files by number and puts them on the
 * controls of windows, toolbars and reports. The number comes from the tag of a control: the
 * Translate methods turn it into a text through LoadStringFromDLL, and LoadPictures turns it into
 * a picture through LoadPictureFromDLL. Texts, JPEGs and GIFs come from the language library;
 * icons, bitmaps, cursors and custom resources come from the picture library. The library names
 * have to be set before anything is read. While TranslateForm runs, one open language library is
 * shared by its text reads. Custom resources become temporary files that this object removes.
 */
#include "Helper.h"

#include "Component.h"
#include "KvError.h"
#include "Paths.h"
#include "ResourceLibrary.h"
#include "Swallowed.h"
#include "Variant.h"
#include "VbControls.h"

#include <QBuffer>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QLocale>
#include <QPixmap>
#include <QRandomGenerator>
#include <cerrno>
#include <limits>

PANTRIO_COMPONENT("Resource.Helper", Resource::Helper);

namespace Resource {

namespace {

// Errors of the file checks name the library file; the others name the library's title.
const QString kSource = QStringLiteral("Resource.Helper");
const QString kTitleSource = QStringLiteral("Resource Library.Helper");

const QString kPlaceholder = QStringLiteral("Placeholder");
// A text read takes at most this many characters; callers rely on the cut.
constexpr int kMaximumTextLength = 63999;

// Code 0 means that no system error was noted and gives an empty text, so an error thrown with it
// carries a number but no message.
QString systemMessage(int code)
{
    return code == 0 ? QString() : qt_error_string(code);
}

// "texts" becomes "texts.dll", while "Texts.DLL" stays as it is because the comparison ignores
// case. An empty name becomes ".dll", so the library checks then see a path that does not exist
// rather than a missing name.
QString withLibraryExtension(const QString& path)
{
    if (path.right(4).toLower() == QLatin1String(".dll"))
        return path;
    return path + QStringLiteral(".dll");
}

QString cutAtNull(const QString& text)
{
    const qsizetype end = text.indexOf(QChar(u'\0'));
    return end < 0 ? text : text.left(end);
}

// Removes only the space character, unlike QString::trimmed, so tabs and line breaks at the ends
// of a text survive. For a text of nothing but spaces, begin meets end and the result is empty.
QString trimSpaces(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == QLatin1Char(' '))
        ++begin;
    while (end > begin && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.sliced(begin, end - begin);
}

// A placeholder value as text in the user's regional format; false for Null and for values
// that have no text (objects).
bool valueText(const QVariant& value, QString& text)
{
    if (Vb::isNull(value))
        return false;
    // Empty counts as a text without characters, so its marker vanishes, whereas Null leaves the
    // marker standing.
    if (Vb::isEmpty(value)) {
        text.clear();
        return true;
    }
    QLocale locale;
    // Without this, 1234567 could appear with separators between the thousands.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    switch (value.typeId()) {
    case QMetaType::Bool:
        text = value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        return true;
    case QMetaType::Double:
    case QMetaType::Float:
        // Fifteen significant digits hide the rounding noise of binary fractions: the sum of 0.1
        // and 0.2 comes out as 0.3.
        text = locale.toString(value.toDouble(), 'g', 15);
        return true;
    case QMetaType::QDate:
        text = locale.toString(value.toDate(), QLocale::ShortFormat);
        return true;
    case QMetaType::QDateTime: {
        const QDateTime stamp = value.toDateTime();
        // A time of exactly midnight is taken as a date without a time, so only the date is shown.
        text = stamp.time() == QTime(0, 0) ? locale.toString(stamp.date(), QLocale::ShortFormat)
                                           : locale.toString(stamp, QLocale::ShortFormat);
        return true;
    }
    case QMetaType::QString:
        text = value.toString();
        return true;
    // Integers and other simple types land here and use the general conversion below.
    default:
        break;
    }
    if (!value.canConvert<QString>())
        return false;
    text = value.toString();
    return true;
}

// The tag of a control as a text id when it is a number above 0.
bool positiveTagId(const QObject* control, qint32& id)
{
    const QString tag = VbControls::tag(control);
    if (tag.trimmed().isEmpty() || !Vb::isNumeric(tag))
        return false;
    // The id is written even when the result is false, as with a tag of "0" or "-3", so callers
    // may use it only after true.
    id = Vb::CLng(tag);
    return id > 0;
}

// Describes a control type whose present text Translate can fall back on.
struct Kind
{
    const char* typeName;
    // Decides whether Translate also looks for a tool tip, whose text has the number after that of
    // the caption.
    bool hasToolTip;
};

// The kinds whose current text (Caption, or Text for toolbar drop-down entries) stands in
// for a text that cannot be read.
constexpr Kind kTextKinds[] = {
    {"Label", true},         {"Frame", true}, {"OptionButton", true}, {"CheckBox", true},
    {"CommandButton", true}, {"Menu", false}, {"IButton", true},      {"IButtonMenu", false},
};

// Compares the type name exactly, including case. The pointer leads into the constant table, so it
// stays valid and must not be deleted; null means that the type has no fallback text.
const Kind* kindOf(const QObject* control)
{
    const QString name = VbControls::typeName(control);
    for (const Kind& kind : kTextKinds) {
        if (name == QLatin1String(kind.typeName))
            return &kind;
    }
    return nullptr;
}

// Collects each image in the file, so the icon holds the different sizes stored there. An
// unreadable image ends the loop but keeps those already read. If there is none, the invalid
// result makes LoadPictureFromDLL throw.
QVariant iconFrom(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    QIcon icon;
    do {
        const QImage image = reader.read();
        if (image.isNull())
            break;
        icon.addPixmap(QPixmap::fromImage(image));
    } while (reader.jumpToNextImage());
    return icon.isNull() ? QVariant() : QVariant::fromValue(icon);
}

QVariant pixmapFrom(const QByteArray& bytes)
{
    const QImage image = QImage::fromData(bytes);
    return image.isNull() ? QVariant() : QVariant::fromValue(QPixmap::fromImage(image));
}

// Keeps the language file open from the start to the end of one window walk.
class WalkScope
{
public:
    // Remembers whether the flag was still off before switching it on. A walk started inside
    // another one is therefore not the outermost and leaves the library to the outer one.
    WalkScope(bool& translating, std::unique_ptr<ResourceLibrary>& library)
        : m_translating(translating), m_library(library), m_outermost(!translating)
    {
        m_translating = true;
    }
    // Runs on an exception too, so the flag cannot stay on and the file cannot stay open after a
    // broken walk.
    ~WalkScope()
    {
        if (!m_outermost)
            return;
        m_translating = false;
        m_library.reset();
    }
    // A copy of an outermost scope would end the walk a second time, so copying is ruled out.
    WalkScope(const WalkScope&) = delete;
    WalkScope& operator=(const WalkScope&) = delete;

private:
    bool& m_translating;
    std::unique_ptr<ResourceLibrary>& m_library;
    bool m_outermost;
};

} // namespace

Helper::Helper(QObject* parent) : QObject(parent) {}

// Paths returned by LoadCustomFromDLL are good only as long as this object lives.
Helper::~Helper()
{
    deleteTempFiles();
}

QString Helper::Version() const
{
    return QStringLiteral(PANTRIO_LIBRARY_VERSION);
}

void Helper::setDLLName(const QString& vData)
{
    m_dllName = withLibraryExtension(vData);
}

void Helper::setPicDLLName(const QString& vData)
{
    m_picDllName = withLibraryExtension(vData);
}

// Done before each read, so a file that disappears after the name was set is still noticed. The
// numbers tell the cases apart: 27000 for no name, 27005 for a path that is not a file, which
// includes a folder.
void Helper::checkLanguageLibrary() const
{
    if (m_dllName.isEmpty())
        throw KvError(27000, kSource, QStringLiteral("No resource DLL supplied."));
    if (!QFileInfo(Platform::Paths::toInternal(m_dllName)).isFile())
        throw KvError(27005, kSource, QStringLiteral("Path to the resource DLL does not exist."));
}

void Helper::checkPictureLibrary() const
{
    if (m_picDllName.isEmpty())
        throw KvError(27000, kSource, QStringLiteral("No resource DLL supplied."));
    if (!QFileInfo(Platform::Paths::toInternal(m_picDllName)).isFile())
        throw KvError(27005, kSource, QStringLiteral("Path to the resource DLL does not exist."));
}

ResourceLibrary* Helper::openLanguageLibrary(std::unique_ptr<ResourceLibrary>& opened)
{
    // During a walk the library is kept in the member and used again for the next text. Otherwise
    // it goes into the caller's own variable and closes when the caller returns.
    std::unique_ptr<ResourceLibrary>& holder = m_translating ? m_walkLibrary : opened;
    if (holder && holder->isOpen())
        return holder.get();
    holder = std::make_unique<ResourceLibrary>();
    if (!holder->open(Platform::Paths::toInternal(m_dllName))) {
        // The code has to be read before the reset destroys the object that holds it. Emptying the
        // holder lets the next call try again with a new library.
        const int code = holder->errorCode();
        holder.reset();
        throw KvError(27001, kTitleSource, systemMessage(code));
    }
    return holder.get();
}

QString Helper::LoadStringFromDLL(qint32 lngID)
{
    checkLanguageLibrary();
    std::unique_ptr<ResourceLibrary> opened;
    // The pointer is borrowed from opened or from the walk, so it must not outlive this call.
    const ResourceLibrary* library = openLanguageLibrary(opened);
    const QString text = library->text(lngID).left(kMaximumTextLength);
    // The cut at the null character comes first, so spaces standing before it are trimmed as well.
    return trimSpaces(cutAtNull(text));
}

// Writes a resource to a temporary file and returns its path. Failures, including a missing
// library, give an empty path instead of an exception, so callers have to test for that.
QString Helper::LoadCustomFromDLL(const QString& sResourceID, int eCustomType)
{
    static const QStringList kTypes = {QStringLiteral("AVI"), QStringLiteral("MENU"),
                                       QStringLiteral("MHT")};
    try {
        checkPictureLibrary();
        ResourceLibrary library;
        if (!library.open(Platform::Paths::toInternal(m_picDllName)))
            return QString();
        if (eCustomType < resAVI || eCustomType > resMHT)
            return QString();
        // Only the digits 0 to 9 are allowed, so "-5", "12a" and an empty id are turned down. A
        // number too large for an int, such as "3000000000", passes the loop, but toInt then sets
        // isNumber to false.
        bool isNumber = !sResourceID.isEmpty();
        for (const QChar c : sResourceID)
            isNumber = isNumber && c >= QLatin1Char('0') && c <= QLatin1Char('9');
        const qint32 id = isNumber ? sResourceID.toInt(&isNumber) : -1;
        if (!isNumber)
            return QString();
        // Taking 1 off relies on resAVI being 1 and on the list having the same order as the
        // enumeration.
        const QString type = kTypes.at(eCustomType - 1);
        const QByteArray bytes = library.resource(type, id);
        library.close();
        if (bytes.isEmpty())
            return QString();
        return makeTempFile(QLatin1Char('.') + type, bytes);
    } catch (const KvError&) {
        return QString();
    }
}

QVariant Helper::LoadPictureFromDLL(qint32 intID, int pic)
{
    checkPictureLibrary();
    int lastError = 0;
    // Refers to lastError instead of copying it, so each throw carries the code noted most
    // recently.
    const auto fail = [&lastError]() {
        return KvError(27999, kTitleSource, systemMessage(lastError));
    };
    ResourceLibrary pictures;
    if (!pictures.open(Platform::Paths::toInternal(m_picDllName))) {
        lastError = pictures.errorCode();
        throw fail();
    }
    // An unknown kind gives an invalid value and no error, but only after the library could be
    // opened.
    if (pic < resIcon || pic > resGIF)
        return QVariant();
    // Pictures need the window system: without it there is nothing to make them with.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        throw fail();

    QVariant picture;
    switch (pic) {
    case resIcon:
    case resBitmap:
    case resCursor: {
        static const QString kTypes[] = {QStringLiteral("ICON"), QStringLiteral("BITMAP"),
                                         QStringLiteral("CURSOR")};
        // The kinds icon, bitmap and cursor have to be numbered from 1 in this order to match the
        // array.
        const QByteArray bytes = pictures.resource(kTypes[pic - 1], intID);
        if (bytes.isEmpty()) {
            lastError = ENOENT;
            throw fail();
        }
        picture = pic == resBitmap ? pixmapFrom(bytes) : iconFrom(bytes);
        break;
    }
    case resJPEG:
    case resGIF: {
        // JPEG and GIF are read by extractResource from the language library, so the picture
        // library is no longer needed.
        pictures.close();
        QByteArray bytes;
        try {
            bytes = extractResource(intID, pic == resJPEG ? QStringLiteral("JPEG")
                                                          : QStringLiteral("GIF"));
        } catch (const KvError& error) {
            // Errors from extractResource are turned into 27999 like the others. Only a missing
            // library file gets a system code; for the rest lastError is still 0 and the message
            // stays empty.
            lastError = error.number() == 27005 ? ENOENT : lastError;
            throw fail();
        }
        picture = pixmapFrom(bytes);
        break;
    }
    }
    // Reached with bytes that exist but cannot be decoded, which is reported differently from a
    // missing resource.
    if (!picture.isValid()) {
        lastError = EINVAL;
        throw fail();
    }
    return picture;
}

QByteArray Helper::extractResource(qint32 id, const QString& type)
{
    checkLanguageLibrary();
    // Opens a library of its own even during a walk, so the shared one is left alone.
    ResourceLibrary library;
    if (!library.open(Platform::Paths::toInternal(m_dllName)))
        throw KvError(27006, kSource, systemMessage(library.errorCode()));
    const QByteArray bytes = library.resource(type, id);
    if (bytes.isEmpty())
        throw KvError(27001, kSource, QStringLiteral("The specified resource could not be found."));
    return bytes;
}

// Returns the path of the new file, or an empty text when there is no folder, no free name or no
// room to write. The path is remembered so that deleteTempFiles can remove the file later.
QString Helper::makeTempFile(const QString& extension, const QByteArray& content)
{
    const QString folder = Platform::Paths::privateTempFolder();
    if (folder.isEmpty())
        return QString();
    // "&kv" and four hexadecimal digits; the file is created exclusively, so a name that is
    // taken (by this or another program) is never reused.
    const quint32 start = QRandomGenerator::global()->bounded(0x10000u);
    // Tries each of the 65536 numbers once from a random start and wraps round: after FFFF comes
    // 0000. The number 0x1A2 gives the name "&kv01A2" plus the extension.
    for (quint32 step = 0; step < 0x10000u; ++step) {
        const quint32 number = (start + step) & 0xFFFFu;
        const QString path = folder + QStringLiteral("/&kv") +
                             QStringLiteral("%1").arg(number, 4, 16, QLatin1Char('0')).toUpper() +
                             extension;
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            // If the path exists, the name was merely taken and the next one is tried. Otherwise
            // the folder itself cannot be written to, and further names would fail as well.
            if (QFileInfo::exists(path))
                continue;
            return QString();
        }
        m_tempFiles.append(path);
        // Flushing brings a full disk to light here, while the half-written file can still be
        // removed and taken off the list.
        if (file.write(content) != content.size() || !file.flush()) {
            file.close();
            QFile::remove(path);
            m_tempFiles.removeLast();
            return QString();
        }
        return path;
    }
    return QString();
}

void Helper::deleteTempFiles()
{
    // The outcome of the removal is not checked; a file that could not be deleted is forgotten
    // along with the rest.
    for (const QString& path : std::as_const(m_tempFiles))
        QFile::remove(path);
    m_tempFiles.clear();
}

// The result starts as the control's present caption, or as s when no control is given, and is
// replaced by the library text if that can be read. A control of a type outside kTextKinds starts
// with an empty text, and s is then ignored. Last, "Page %1 of %2" with 3 and 10 becomes "Page 3
// of 10".
QString Helper::Translate(qint32 id, QObject* obj, const QString& s, bool bCheckLen,
                          const QVariant& Param1, const QVariant& Param2, const QVariant& Param3,
                          const QVariant& Param4)
{
    QString text;
    if (obj) {
        if (const Kind* kind = kindOf(obj)) {
            text = VbControls::caption(obj);
            // A tool tip is replaced only where one exists already. The limit keeps id + 1 from
            // overflowing.
            if (kind->hasToolTip && !VbControls::toolTip(obj).isEmpty() &&
                id < std::numeric_limits<qint32>::max()) {
                Platform::guardLoadStep("translate a tool tip", "the tool tip stays as it is", [&] {
                    VbControls::setToolTip(obj, LoadStringFromDLL(id + 1));
                });
            }
        }
    } else if (!s.isEmpty()) {
        text = s;
    }

    // A single character (a sign or one letter) is no text to translate when lengths count.
    if (id > 0 && (!bCheckLen || text.size() != 1)) {
        // The text is assigned only after the read has succeeded, so a failure leaves the earlier
        // one in place.
        Platform::guardLoadStep("translate a text", "the current text stays",
                                [&] { text = LoadStringFromDLL(id); });
    }

    // Also applies when the library holds an empty text for the id, even if the control had a
    // caption.
    if (text.isEmpty())
        return kPlaceholder;
    const QVariant* parameters[] = {&Param1, &Param2, &Param3, &Param4};
    // The markers are filled one after the other, so a "%2" inside the first value is replaced in
    // the next round.
    for (int index = 0; index < 4; ++index) {
        QString value;
        if (valueText(*parameters[index], value))
            text.replace(QLatin1Char('%') + QString::number(index + 1), value);
    }
    return text;
}

void Helper::TranslateForm(QObject* frm, bool bCheckLen)
{
    if (!frm)
        return;
    // Has to stand before the first text is read; it lives to the end of the method, so the window
    // caption uses the same open library.
    const WalkScope walk(m_translating, m_walkLibrary);
    translateControls(VbControls::controls(frm), bCheckLen);
    // A collection of controls (a panel) has no caption of its own to translate.
    if (VbControls::typeName(frm) != QLatin1String("Form"))
        return;
    const auto translateCaption = [&] {
        const qint32 id = Vb::CLng(VbControls::tag(frm));
        // The caption is passed as text and not through the window, because Form is not among
        // kTextKinds and its present caption would be lost as a fallback.
        VbControls::setCaption(frm, Translate(id, nullptr, VbControls::caption(frm), bCheckLen));
    };
    Platform::guardLoadStep("translate a window caption",
                            "a window without a numeric tag keeps its caption", translateCaption);
}

void Helper::TranslateForm(const QList<QObject*>& controls, bool bCheckLen)
{
    const WalkScope walk(m_translating, m_walkLibrary);
    translateControls(controls, bCheckLen);
}

void Helper::translateControls(const QList<QObject*>& controls, bool bCheckLen)
{
    // Each control has a guard of its own, so one that fails does not keep the following ones from
    // being translated.
    for (QObject* control : controls) {
        const QString type = VbControls::typeName(control);
        const auto translateControl = [&] {
            qint32 id = 0;
            if (type == QLatin1String("Toolbar")) {
                translateToolbar(control, bCheckLen);
            } else if (type == QLatin1String("IButton") || type == QLatin1String("IButtonMenu")) {
                // Leaves only the lambda, so the loop goes on with the next control.
                return; // translated through their toolbar
            } else if (type == QLatin1String("Hyperlink")) {
                if (positiveTagId(control, id))
                    VbControls::setCaption(control, Translate(id, control, QString(), bCheckLen));
            } else if (positiveTagId(control, id) && VbControls::hasCaptionProperty(control)) {
                VbControls::setCaption(control, Translate(id, control, QString(), bCheckLen));
            }
        };
        Platform::guardLoadStep("translate a control",
                                "a control that cannot be translated keeps its text",
                                translateControl);
    }
}

void Helper::translateToolbar(QObject* toolbar, bool bCheckLen)
{
    for (QObject* button : VbControls::collection(toolbar, "Buttons")) {
        const auto translateButton = [&] {
            const QString tag = VbControls::tag(button);
            // Here 0 and negative numbers pass as well, unlike in positiveTagId. Translate then
            // reads no new caption and hands back the present one, or the placeholder if it is
            // empty.
            if (!tag.isEmpty() && Vb::isNumeric(tag)) {
                VbControls::setCaption(button,
                                       Translate(Vb::CLng(tag), button, QString(), bCheckLen));
            }
        };
        Platform::guardLoadStep("translate a toolbar button", "the button keeps its caption",
                                translateButton);
        // The entries are visited whether or not the button itself was translated, each under its
        // own guard.
        for (QObject* entry : VbControls::collection(button, "ButtonMenus")) {
            Platform::guardLoadStep("translate a button menu entry",
                                    "an entry whose tag is no number keeps its text", [&] {
                                        const qint32 id = Vb::CLng(VbControls::tag(entry));
                                        VbControls::setCaption(
                                            entry, Translate(id, entry, QString(), bCheckLen));
                                    });
        }
    }
}

// Starts no walk, so outside of one the language library is opened anew for each text. Lengths are
// not checked, so a caption of a single character is translated too.
void Helper::TranslateReport(QObject* rpt)
{
    if (!rpt)
        return;
    for (QObject* section : VbControls::collection(rpt, "Sections")) {
        for (QObject* control : VbControls::collection(section, "Controls")) {
            const auto translateControl = [&] {
                qint32 id = 0;
                if (positiveTagId(control, id))
                    VbControls::setCaption(control, Translate(id, control, QString(), false));
            };
            Platform::guardLoadStep("translate a report control", "the control keeps its caption",
                                    translateControl);
        }
    }
}

void Helper::LoadPictures(QObject* oFrm)
{
    if (!oFrm)
        return;
    for (QObject* control : VbControls::controls(oFrm)) {
        const QString type = VbControls::typeName(control);
        if (type != QLatin1String("Image") && type != QLatin1String("PictureBox"))
            continue;
        const QString tag = VbControls::tag(control);
        // Pictures without a comma in their tag are passed over quietly, so untagged images do not
        // count as failures.
        if (!tag.contains(QLatin1Char(',')))
            continue;
        const auto loadPicture = [&] {
            // The kind is a single digit and the id starts after the comma: "2,105" asks for kind
            // 2 with id 105.
            const qint32 kind = Vb::CLng(tag.left(1));
            const qint32 id = Vb::CLng(tag.mid(2));
            VbControls::setPicture(control, LoadPictureFromDLL(id, kind));
        };
        Platform::guardLoadStep("load a tagged picture",
                                "a tag without both numbers, or a picture that cannot be read, "
                                "leaves the control as it is",
                                loadPicture);
    }
}

} // namespace Resource
