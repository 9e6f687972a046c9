/*
 * Plays an animated picture in a label, restarting it on its finished signal for as long as the
 * playing flag is set.
 */
#include "Animation.h"

#include <QMovie>

Animation::Animation(QWidget* parent) : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
}

bool Animation::Open(const QString& path)
{
    Stop();
    // The label lets go of the old movie before it is deleted.
    setMovie(nullptr);
    clear();
    delete m_clip;
    m_clip = nullptr;
    if (path.isEmpty())
        return false;
    auto* clip = new QMovie(path, QByteArray(), this);
    if (!clip->isValid() || clip->frameCount() == 0) {
        delete clip;
        return false;
    }
    m_clip = clip;
    connect(m_clip, &QMovie::finished, this, &Animation::clipFinished);
    setMovie(m_clip);
    m_clip->jumpToFrame(0);
    return true;
}

void Animation::Play()
{
    if (!m_clip)
        return;
    m_playing = true;
    // Starting a paused movie would only resume it; stopping first makes it begin again at the
    // first frame.
    m_clip->stop();
    m_clip->start();
}

void Animation::Stop()
{
    m_playing = false;
    if (m_clip)
        m_clip->setPaused(true);
}

void Animation::clipFinished()
{
    // A clip that does not loop by itself still plays until it is stopped.
    if (m_playing)
        m_clip->start();
}
