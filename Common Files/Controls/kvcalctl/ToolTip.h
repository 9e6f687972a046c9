#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

// One tooltip window: tools are widgets that show a tip when the pointer rests on them, with
// a common title and icon; a tracking tool's tip is placed by its owner. Until Create every
// member is silent and reads give False, empty or 0.
class ToolTip : public QObject
{
    Q_OBJECT

public:
    // Tool flags of the tool record.
    enum ToolFlag : qint32 { IdIsWindow = 0x1, Track = 0x20, Subclass = 0x10 };

    explicit ToolTip(QObject* parent = nullptr);
    ~ToolTip() override;

    void AddToolOnForm(QWidget* Ctl, qint32 Flags, const QString& Text);
    void AddToolOnUserControl(QWidget* hWnd, QWidget* ContainerhWnd, qint32 Flags,
                              const QString& Text);
    // Starts a fresh tooltip window owned by hWnd, with no tools, enabled, no title or icon.
    void Create(QWidget* hWnd, qint32 Flags);
    void DeleteTool(QWidget* hWnd);
    qint32 ToolCount() const;
    bool Enabled() const;
    void setEnabled(bool NewState);
    void SetTracking(QWidget* hWnd, bool Tracking);
    void SetTrackPosition(QWidget* hWnd, qint32 X, qint32 Y);
    QString Title() const;
    void setTitle(const QString& NewTitle);
    void setIcon(qint32 NewIcon);
    qint32 Icon() const { return m_icon; }
    void HideTips();
    void SetTipText(QWidget* hWnd, const QString& NewText);

    // The flags and text a tool was registered with; 0 and empty for an unknown tool.
    qint32 toolFlags(QWidget* hWnd) const;
    QString toolText(QWidget* hWnd) const;
    // The tip's text as shown: the title line over the tool's text.
    QString shownText(QWidget* hWnd) const;

    // The low 16 bits of X and, above them, the low 16 bits of Y.
    static qint32 MakeLong(qint32 X, qint32 Y);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Tool
    {
        QPointer<QWidget> window;
        QPointer<QWidget> owner;
        qint32 flags = 0;
        QString text;
        bool tracking = false;
    };

    void addTool(QWidget* window, QWidget* owner, qint32 flags, const QString& text);
    Tool* find(QWidget* window);
    const Tool* find(QWidget* window) const;

    bool m_created = false;
    QPointer<QWidget> m_owner;
    qint32 m_styles = 0;
    bool m_enabled = false;
    qint32 m_icon = 0;
    QString m_title;
    QList<Tool> m_tools;
};
