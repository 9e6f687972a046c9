/*
 * Stores a link's value and the kind worked out from its text alone, without opening the file or
 * address. setValue writes both columns in one go, so the stored kind follows each new value.
 */
#include "Link.h"

namespace TW3Lib {

Link::Link(QObject* parent) : AttachedRow(parent) {}

twLinkType Link::typeOf(const QString& value)
{
    if (value.left(4).toLower() == QLatin1String("http"))
        return twLinkURL;
    const int dot = value.lastIndexOf(QLatin1Char('.'));
    // Keeps the full stop, as the lists below do: "Song.MP3" gives ".mp3". No full stop gives an
    // empty text, which no list holds.
    const QString extension = dot < 0 ? QString() : value.mid(dot).toLower();
    static const QList<QPair<twLinkType, QStringList>> kinds{
        {twLinkPicture, {".jpg", ".gif", ".bmp", ".dif", ".wmf", ".emf"}},
        {twLinkVideo, {".avi", ".mpg", ".mpeg", ".m1v", ".mp2", ".mpa", ".mpe", ".wmv"}},
        {twLinkAudio, {".wav", ".mp3", ".snd", ".aif", ".au", ".aifc", ".aiff", ".wma"}},
        {twLinkMIDI, {".mid", ".rmi", ".midi"}},
        {twLinkMedia, {".asf", ".wm", ".wmd"}},
    };
    for (const auto& [type, extensions] : kinds) {
        if (extensions.contains(extension))
            return type;
    }
    return twLinkOther;
}

void Link::setValue(const QString& value)
{
    try {
        write(column("Value"), value);
        write(column("LinkType"), static_cast<qint32>(typeOf(value)));
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Value_Let"), error);
    }
}

} // namespace TW3Lib
