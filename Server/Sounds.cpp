/*
 * Plays numbered sounds from files in the sounds folder and tells whether an audio output exists.
 * A number becomes a file name, then a path, then a sound effect that outlives the call; an
 * unknown number, absent options or a missing file ends in silence.
 */
#include "LibraryState.h"
#include "Options.h"
#include "basServer.h"
#include "twEnums.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace TW3Lib::basServer {

namespace {

const char* soundFile(int sound)
{
    static const char* const files[] = {
        "error.wav",     "capture.wav", "menuopen.wav",  "moveback.wav",
        "moveforw.wav",  "done.wav",    "menuclick.wav", "barclick.wav",
        "taskclick.wav", "helpoff.wav", "helpon.wav",    "advisor.wav",
    };
    // The bound must match the table's length: 11 gives "advisor.wav", 12 gives null.
    return sound >= 0 && sound < 12 ? files[sound] : nullptr;
}

} // namespace

bool HasSoundDevice()
{
    try {
        return !QMediaDevices::audioOutputs().isEmpty();
    } catch (...) {
        return false;
    }
}

void PlaySystemSound(int sound)
{
    const char* name = soundFile(sound);
    TW3Lib::Options* options = library().options;
    if (!name || !options)
        return;
    const QString path = options->Path(twPathSounds) + QString::fromLatin1(name);
    if (!QFile::exists(path))
        return; // no default system sound instead
    auto* effect = new QSoundEffect();
    QObject::connect(effect, &QSoundEffect::playingChanged, effect, [effect] {
        // The signal also comes when playing starts, so only the stop may delete the effect.
        if (!effect->isPlaying())
            effect->deleteLater();
    });
    effect->setSource(QUrl::fromLocalFile(path));
    effect->play();
}

} // namespace TW3Lib::basServer
