#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class Ticker;

namespace Resource {
class Helper;
}

// The window shown while the program opens its database: the program's picture with the
// edition line and three lines of small print, fading in from transparent to opaque in steps
// of 3 every 10 ms. Nothing in it waits: the fade runs on timer ticks of the event loop.
class frmSplash : public QWidget
{
    Q_OBJECT

public:
    explicit frmSplash(Resource::Helper* helper, QWidget* parent = nullptr);
    ~frmSplash() override;

    int Opacity() const { return m_alpha; }
    bool IsFading() const;

    QLabel* lblEdition;
    QLabel* lblWarning;
    QLabel* lblCopyright;
    QLabel* Label1;
    QLabel* lblStatus;

    static constexpr int kFadeStep = 3;
    static constexpr int kFadeIntervalMilliseconds = 10;

public Q_SLOTS:
    // One tick of the fade; the tick after full opacity stops the timer.
    void Tick();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QLabel* addLabel(const QRect& twips, const QFont& font, Qt::Alignment alignment,
                     const QString& tag = QString());
    void load(Resource::Helper* helper);
    void startFade();

    QLabel* m_picture;
    QPointer<Ticker> m_timer;
    int m_alpha = 0;
    bool m_cursorSet = false;
};
