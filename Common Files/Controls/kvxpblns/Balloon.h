#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include "TipWindow.h"

// The balloon tip and cue banner of one text box, or of the edit field of one combo box.
class Balloon : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qint32 Notify READ Notify WRITE setNotify)
    Q_PROPERTY(QObject* Control READ Control WRITE setControl)
    Q_PROPERTY(QWidget* hWnd READ hWnd)
    Q_PROPERTY(QString CueBanner READ CueBanner WRITE setCueBanner)
    Q_PROPERTY(QString BalloonTipTitle READ BalloonTipTitle WRITE setBalloonTipTitle)
    Q_PROPERTY(QString BalloonTipText READ BalloonTipText WRITE setBalloonTipText)
    Q_PROPERTY(int BalloonTipIcon READ BalloonTipIcon WRITE setBalloonTipIcon)

public:
    enum BalloonTipIconConstants { TTI_NONE = 0, TTI_INFO = 1, TTI_WARNING = 2, TTI_ERROR = 3 };
    Q_ENUM(BalloonTipIconConstants)

    explicit Balloon(QObject* parent = nullptr);
    ~Balloon() override;

    qint32 Notify() const { return m_notify; }
    void setNotify(qint32 notify) { m_notify = notify; }
    QObject* Control() const { return m_control; }
    // A QLineEdit, or a QComboBox whose edit field (or, without one, the box itself) takes the
    // tips; anything else shows the error box and keeps the window as it was.
    void setControl(QObject* control);
    QWidget* hWnd() const { return m_edit; }
    QString CueBanner() const { return m_cueBanner; }
    void setCueBanner(const QString& text);
    QString BalloonTipTitle() const { return m_title; }
    void setBalloonTipTitle(const QString& title) { m_title = title; }
    QString BalloonTipText() const { return m_text; }
    void setBalloonTipText(const QString& text) { m_text = text; }
    int BalloonTipIcon() const { return m_icon; }
    void setBalloonTipIcon(int icon) { m_icon = icon; }

    Q_INVOKABLE void ShowBalloonTip();
    Q_INVOKABLE void HideBalloonTip();

    // The balloon window while one was shown, for hosts that place or inspect it.
    TipWindow* balloonWindow() const { return m_window; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showCue(bool visible);

    QPointer<QObject> m_control;
    QPointer<QWidget> m_edit;
    QPointer<TipWindow> m_window;
    QString m_cueBanner;
    QString m_title;
    QString m_text;
    int m_icon = TTI_NONE;
    qint32 m_notify = 0;
};
