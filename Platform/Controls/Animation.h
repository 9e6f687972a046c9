#pragma once

#include <QLabel>

class QMovie;

// The busy clip that lists and search steps show while they work. Clips are animated pictures
// (GIF); the file may carry any extension, since the resource library writes its clips to
// temporary ".AVI" files and the content tells the format. Play loops the clip until Stop, which
// leaves the current frame standing. A file that is no readable clip leaves the control empty
// and still.
class Animation : public QLabel
{
    Q_OBJECT

public:
    explicit Animation(QWidget* parent = nullptr);

    // Loads a clip in place of the current one; false when the file is no readable clip.
    Q_INVOKABLE bool Open(const QString& path);
    Q_INVOKABLE void Play();
    Q_INVOKABLE void Stop();

    bool isOpen() const { return m_clip != nullptr; }
    bool isPlaying() const { return m_playing; }
    QMovie* clip() const { return m_clip; }

private:
    void clipFinished();

    QMovie* m_clip = nullptr;
    bool m_playing = false;
};
