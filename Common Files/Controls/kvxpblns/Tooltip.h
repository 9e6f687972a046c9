#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include "TipWindow.h"

// A tool tip window with tools registered by their own widget: tips shown on hover, tracking
// tips placed and shown by the host, a title with an icon and a maximum width. Without a tip
// window (before Create) every member but Version, Create and the Enabled write does nothing.
class Tooltip : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Version READ Version)
    Q_PROPERTY(int ToolCount READ ToolCount)
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabled)
    Q_PROPERTY(int Icon READ Icon WRITE setIcon)
    Q_PROPERTY(QString Title READ Title WRITE setTitle)
    Q_PROPERTY(int MaxTipWidth READ MaxTipWidth WRITE setMaxTipWidth)

public:
    // Styles of the tip window.
    enum TooltipFlagConstants {
        ttfAlwaysTip = 1,
        ttfNoPrefix = 2,
        ttfNoAnimate = 16,
        ttfNoFade = 32,
        ttfBalloon = 64
    };
    Q_ENUM(TooltipFlagConstants)
    // Flags of one tool.
    enum ToolFlagConstants {
        tfCenterTip = 2,
        tfRtlReading = 4,
        tfTrack = 32,
        tfAbsolute = 128,
        tfTransparent = 256
    };
    Q_ENUM(ToolFlagConstants)
    enum InfoTitleConstants { itNoIcon = 0, itInfoIcon = 1, itWarningIcon = 2, itErrorIcon = 3 };
    Q_ENUM(InfoTitleConstants)

    explicit Tooltip(QObject* parent = nullptr);
    ~Tooltip() override;

    QString Version() const;

    Q_INVOKABLE void AddToolOnForm(QWidget* Ctl, int Flags, const QString& Text = QString());
    Q_INVOKABLE void AddToolOnUserControl(QWidget* hWnd, QWidget* ContainerhWnd, int Flags,
                                          const QString& Text = QString());
    Q_INVOKABLE void Create(QWidget* hWnd, int Flags);
    Q_INVOKABLE void DeleteTool(QWidget* hWnd);
    int ToolCount() const;
    bool Enabled() const;
    void setEnabled(bool enabled);
    Q_INVOKABLE void SetTracking(QWidget* hWnd, bool Tracking);
    Q_INVOKABLE void SetTrackPosition(QWidget* hWnd, int X, int Y);
    QString Title() const;
    int Icon() const { return m_icon; }
    void setIcon(int icon);
    void setTitle(const QString& title);
    Q_INVOKABLE void HideTips();
    Q_INVOKABLE void SetTipText(QWidget* hWnd, const QString& NewText);
    int MaxTipWidth() const { return m_maxTipWidth; }
    void setMaxTipWidth(int pixels);
    Q_INVOKABLE bool HitTest(QWidget* hWnd, int X, int Y);

    // The tip window, or null before Create.
    TipWindow* tipWindow() const { return m_window; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Tool
    {
        QPointer<QWidget> tool;
        QPointer<QWidget> container;
        int flags = 0;
        QString text;
    };

    void destroyWindow();
    void addTool(QWidget* tool, QWidget* container, int flags, const QString& text);
    // Index of the first tool registered for a widget, -1 when there is none.
    int findTool(const QWidget* tool) const;
    void showTip(const Tool& tool, const QPoint& screenPoint);
    void hideTip();
    bool toolShown(const QWidget* tool) const { return m_shownTool && m_shownTool == tool; }

    QPointer<TipWindow> m_window;
    QList<Tool> m_tools;
    int m_windowFlags = 0;
    bool m_enabled = false;
    int m_icon = itNoIcon;
    QString m_title;
    int m_maxTipWidth = -1;
    QPointer<QWidget> m_trackedTool;
    QPoint m_trackPosition;
    QPointer<QWidget> m_shownTool;
};
