/*
 * Shows tips for registered widgets through Qt's shared QToolTip. Create has to come first,
 * because tools added before it are dropped. An ordinary tool gets this object as its event
 * filter, so the widget's tooltip request arrives in eventFilter, which finds the tool and shows
 * its text. A tracking tool gets no filter; its tip appears when SetTrackPosition is called with
 * tracking switched on.
 */
#include "ToolTip.h"

#include <QEvent>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

ToolTip::ToolTip(QObject* parent) : QObject(parent) {}

ToolTip::~ToolTip()
{
    for (const Tool& tool : m_tools) {
        // The pointer is null when the widget was destroyed before this object.
        if (tool.window)
            tool.window->removeEventFilter(this);
    }
}

void ToolTip::addTool(QWidget* window, QWidget* owner, qint32 flags, const QString& text)
{
    if (!m_created || !window)
        return;
    Tool tool;
    tool.window = window;
    tool.owner = owner;
    // A tracking tool is placed by its owner, so the tip does not follow the window itself.
    tool.flags = flags | ((flags & Track) ? 0 : Subclass) | IdIsWindow;
    tool.text = text;
    m_tools.append(tool);
    if (!(flags & Track))
        window->installEventFilter(this);
}

void ToolTip::AddToolOnForm(QWidget* Ctl, qint32 Flags, const QString& Text)
{
    addTool(Ctl, Ctl ? Ctl->parentWidget() : nullptr, Flags, Text);
}

void ToolTip::AddToolOnUserControl(QWidget* hWnd, QWidget* ContainerhWnd, qint32 Flags,
                                   const QString& Text)
{
    addTool(hWnd, ContainerhWnd, Flags, Text);
}

void ToolTip::Create(QWidget* hWnd, qint32 Flags)
{
    // The filters come off before the records are dropped, since the records are the only list of
    // the widgets being watched.
    for (const Tool& tool : m_tools) {
        if (tool.window)
            tool.window->removeEventFilter(this);
    }
    m_tools.clear();
    m_created = true;
    m_owner = hWnd;
    m_styles = Flags;
    m_enabled = true;
    m_icon = 0;
    m_title.clear();
}

ToolTip::Tool* ToolTip::find(QWidget* window)
{
    for (Tool& tool : m_tools) {
        if (tool.window == window)
            return &tool;
    }
    return nullptr;
}

const ToolTip::Tool* ToolTip::find(QWidget* window) const
{
    // Reuses the search above; the cast changes nothing, as the result is handed out as const
    // again.
    return const_cast<ToolTip*>(this)->find(window);
}

void ToolTip::DeleteTool(QWidget* hWnd)
{
    if (!m_created || !hWnd)
        return;
    for (qsizetype i = 0; i < m_tools.size(); ++i) {
        if (m_tools.at(i).window == hWnd) {
            hWnd->removeEventFilter(this);
            m_tools.removeAt(i);
            return;
        }
    }
}

qint32 ToolTip::ToolCount() const
{
    return m_created ? qint32(m_tools.size()) : 0;
}

bool ToolTip::Enabled() const
{
    return m_created && m_enabled;
}

void ToolTip::setEnabled(bool NewState)
{
    // The state is stored even before Create, but Create sets it back to enabled.
    m_enabled = NewState;
    if (m_created && !NewState)
        QToolTip::hideText();
}

void ToolTip::SetTracking(QWidget* hWnd, bool Tracking)
{
    if (!m_created)
        return;
    if (Tool* tool = find(hWnd)) {
        tool->tracking = Tracking;
        if (!Tracking)
            QToolTip::hideText();
    }
}

void ToolTip::SetTrackPosition(QWidget* hWnd, qint32 X, qint32 Y)
{
    if (!m_created)
        return;
    const Tool* tool = find(hWnd);
    // The position is in screen coordinates, as QToolTip expects. Without an earlier
    // SetTracking(true) for this window the call shows nothing.
    if (tool && tool->tracking && m_enabled)
        QToolTip::showText(QPoint(X, Y), shownText(hWnd), hWnd);
}

QString ToolTip::Title() const
{
    return m_created ? m_title : QString();
}

void ToolTip::setTitle(const QString& NewTitle)
{
    if (m_created)
        m_title = NewTitle;
}

void ToolTip::setIcon(qint32 NewIcon)
{
    if (m_created)
        m_icon = NewIcon;
}

void ToolTip::HideTips()
{
    if (m_created)
        QToolTip::hideText();
}

void ToolTip::SetTipText(QWidget* hWnd, const QString& NewText)
{
    if (!m_created)
        return;
    if (Tool* tool = find(hWnd))
        tool->text = NewText;
}

qint32 ToolTip::toolFlags(QWidget* hWnd) const
{
    const Tool* tool = find(hWnd);
    return tool ? tool->flags : 0;
}

QString ToolTip::toolText(QWidget* hWnd) const
{
    const Tool* tool = find(hWnd);
    return tool ? tool->text : QString();
}

QString ToolTip::shownText(QWidget* hWnd) const
{
    const QString text = toolText(hWnd);
    if (m_title.isEmpty())
        return text;
    // The bold title makes the whole tip rich text, so both parts are escaped to keep characters
    // such as < visible. Without a title the text is passed on as it was given.
    return QStringLiteral("<b>") + m_title.toHtmlEscaped() + QStringLiteral("</b><br>") +
           text.toHtmlEscaped();
}

qint32 ToolTip::MakeLong(qint32 X, qint32 Y)
{
    // X = 5 and Y = 2 give 2 * 65536 + 5 = 131077. The masks cut negative values to their low 16
    // bits, so X = -1 and Y = 0 give 65535, and shifting as unsigned keeps a large Y clear of the
    // sign bit.
    return qint32((quint32(Y & 0xFFFF) << 16) | quint32(X & 0xFFFF));
}

bool ToolTip::eventFilter(QObject* watched, QEvent* event)
{
    // Returning false passes the event on to the widget, which can then answer it in its own way.
    if (event->type() != QEvent::ToolTip || !m_enabled)
        return false;
    auto* window = qobject_cast<QWidget*>(watched);
    const Tool* tool = find(window);
    if (!tool || tool->text.isEmpty())
        return false;
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), shownText(window), window);
    // The event ends here, so the widget does not handle the same request a second time.
    return true;
}
