/*
 * Serves many registered widgets with a single tip window. Create must come first, since it makes
 * the window and drops earlier tools. Adding a tool installs this object as the widget's event
 * filter, which shows hover tips and hides them again, while tracking tips go through SetTracking
 * and SetTrackPosition. m_shownTool records whose tip is up, so that one tool's events or changes
 * do not disturb another's tip.
 */
#include "Tooltip.h"

#include "Component.h"
#include "ErrorBox.h"
#include "TipWindow.h"

#include <QEvent>
#include <QHelpEvent>

PANTRIO_COMPONENT("kvxpblns.Tooltip", Tooltip);

namespace {

const char* const kClass = "Tooltip";

KvError objectNotSet()
{
    return {91, QStringLiteral("kvxpblns"),
            QStringLiteral("Object variable or With block variable not set")};
}

} // namespace

Tooltip::Tooltip(QObject* parent) : QObject(parent) {}

Tooltip::~Tooltip()
{
    destroyWindow();
}

QString Tooltip::Version() const
{
    return kvxpblns::libraryVersion();
}

void Tooltip::AddToolOnForm(QWidget* Ctl, int Flags, const QString& Text)
{
    if (!m_window)
        return;
    kvxpblns::trapErrors(kClass, "AddToolOnForm", [&] {
        // Checked before Ctl->parentWidget() is called; the throw becomes an error box and nothing
        // is registered.
        if (!Ctl)
            throw objectNotSet();
        addTool(Ctl, Ctl->parentWidget(), Flags, Text);
    });
}

void Tooltip::AddToolOnUserControl(QWidget* hWnd, QWidget* ContainerhWnd, int Flags,
                                   const QString& Text)
{
    if (!m_window || !hWnd)
        return;
    addTool(hWnd, ContainerhWnd, Flags, Text);
}

void Tooltip::Create(QWidget* hWnd, int Flags)
{
    // A second Create starts afresh: old tools, filters and window go first, then the settings
    // return to their defaults.
    destroyWindow();
    m_enabled = true;
    m_icon = itNoIcon;
    m_title.clear();
    m_maxTipWidth = -1;
    // The owner only places the tip; the tip window is a top-level window of its own that
    // this object owns, so an owner closing first cannot leave it dangling.
    Q_UNUSED(hWnd);
    // Read by addTool, so the flags affect tools registered from now on.
    m_windowFlags = Flags;
    m_window = new TipWindow;
}

void Tooltip::DeleteTool(QWidget* hWnd)
{
    if (!m_window)
        return;
    const int index = findTool(hWnd);
    if (index < 0)
        return;
    if (toolShown(hWnd))
        hideTip();
    if (m_trackedTool == hWnd)
        m_trackedTool.clear();
    // Copied before removeAt, which destroys the entry holding the pointer.
    QWidget* tool = m_tools.at(index).tool;
    m_tools.removeAt(index);
    // A widget can be registered more than once, and its filter must stay until the last entry is
    // gone. With two entries, the first DeleteTool keeps it and the second removes it.
    if (tool && findTool(tool) < 0)
        tool->removeEventFilter(this);
}

int Tooltip::ToolCount() const
{
    return m_window ? int(m_tools.size()) : 0;
}

bool Tooltip::Enabled() const
{
    return m_window ? m_enabled : false;
}

void Tooltip::setEnabled(bool enabled)
{
    // Kept even without a window, but Create sets it back to true.
    m_enabled = enabled;
    if (m_window && !enabled)
        hideTip();
}

void Tooltip::SetTracking(QWidget* hWnd, bool Tracking)
{
    if (!m_window)
        return;
    const int index = findTool(hWnd);
    if (index < 0)
        return;
    if (Tracking) {
        // Only one tool is tracked at a time; a later call replaces the earlier one.
        m_trackedTool = hWnd;
        // While disabled the tool is only remembered. Enabling again does not show its tip; that
        // takes another SetTracking.
        if (m_enabled)
            showTip(m_tools.at(index), m_trackPosition);
        return;
    }
    if (m_trackedTool == hWnd)
        m_trackedTool.clear();
    if (toolShown(hWnd))
        hideTip();
}

void Tooltip::SetTrackPosition(QWidget* hWnd, int X, int Y)
{
    if (!m_window || findTool(hWnd) < 0)
        return;
    // The position travels packed into 16-bit halves, so only their low 16 bits count.
    m_trackPosition = QPoint(qint16(X & 0xFFFF), qint16(Y & 0xFFFF));
    // The position is stored even when no tip is up, for the next SetTracking to use, and is
    // shared by all tools. An X of 70000 becomes 4464, while -5 stays -5.
    if (m_trackedTool == hWnd && toolShown(hWnd))
        m_window->move(m_trackPosition);
}

QString Tooltip::Title() const
{
    return m_window ? m_title : QString();
}

void Tooltip::setIcon(int icon)
{
    if (!m_window)
        return;
    m_icon = icon;
    // The window takes title and icon together, so each of the two setters passes the stored value
    // of the other.
    m_window->setTitle(m_title, m_icon);
}

void Tooltip::setTitle(const QString& title)
{
    if (!m_window)
        return;
    m_title = title;
    m_window->setTitle(m_title, m_icon);
}

void Tooltip::HideTips()
{
    if (m_window)
        hideTip();
}

void Tooltip::SetTipText(QWidget* hWnd, const QString& NewText)
{
    if (!m_window)
        return;
    const int index = findTool(hWnd);
    if (index < 0)
        return;
    m_tools[index].text = NewText;
    if (toolShown(hWnd))
        m_window->setText(NewText);
}

void Tooltip::setMaxTipWidth(int pixels)
{
    if (!m_window)
        return;
    m_maxTipWidth = pixels;
    m_window->setMaxTipWidth(pixels);
}

bool Tooltip::HitTest(QWidget* hWnd, int X, int Y)
{
    if (!m_window || !hWnd)
        return false;
    const QPoint point(X, Y);
    for (const Tool& tool : std::as_const(m_tools)) {
        if (!tool.tool)
            continue;
        // Here the point is in the tool's own coordinates; below it is in the container's.
        if (tool.tool == hWnd && tool.tool->rect().contains(point))
            return true;
        if (tool.container == hWnd && tool.tool->isVisible()) {
            // mapTo requires the container to be an ancestor of the tool. A 30 by 10 tool at (10,
            // 20) is hit at (39, 29) but not at (40, 29).
            const QRect area(tool.tool->mapTo(hWnd, QPoint(0, 0)), tool.tool->size());
            if (area.contains(point))
                return true;
        }
    }
    return false;
}

bool Tooltip::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    // For a widget registered twice the first entry supplies flags and text.
    const int index = widget ? findTool(widget) : -1;
    if (index < 0)
        return QObject::eventFilter(watched, event);
    const Tool& tool = m_tools.at(index);
    switch (event->type()) {
    case QEvent::ToolTip:
        // Hover tips: tracking tools are shown only by the host.
        if (tool.flags & tfTrack)
            return QObject::eventFilter(watched, event);
        // The tip opens 20 pixels below the pointer, so the cursor does not cover its start.
        if (m_enabled && !tool.text.isEmpty())
            showTip(tool, static_cast<QHelpEvent*>(event)->globalPos() + QPoint(0, 20));
        // Consumed even when nothing was shown, so the widget's own tool tip does not appear
        // instead.
        return true;
    case QEvent::Leave:
    case QEvent::MouseButtonPress:
    case QEvent::Hide:
        if (!(tool.flags & tfTrack) && toolShown(widget))
            hideTip();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void Tooltip::destroyWindow()
{
    // Surviving widgets must lose the filter before the list is cleared, as the list is the only
    // record of them. Entries of destroyed widgets are null and skipped.
    for (const Tool& tool : std::as_const(m_tools)) {
        if (tool.tool)
            tool.tool->removeEventFilter(this);
    }
    m_tools.clear();
    m_trackedTool.clear();
    m_shownTool.clear();
    delete m_window.data();
    m_window.clear();
}

void Tooltip::addTool(QWidget* tool, QWidget* container, int flags, const QString& text)
{
    // Tested before the append, so a repeated registration finds the earlier entry and installs no
    // second filter.
    if (findTool(tool) < 0)
        tool->installEventFilter(this);
    // Tips show even while the tool's window is not the active one.
    if (m_windowFlags & ttfAlwaysTip)
        tool->setAttribute(Qt::WA_AlwaysShowToolTips);
    m_tools.append(Tool{tool, container, flags, text});
}

int Tooltip::findTool(const QWidget* tool) const
{
    // Entries of destroyed widgets hold null, so a null argument would otherwise match one of
    // them.
    if (!tool)
        return -1;
    for (int i = 0; i < m_tools.size(); ++i) {
        if (m_tools.at(i).tool == tool)
            return i;
    }
    return -1;
}

void Tooltip::showTip(const Tool& tool, const QPoint& screenPoint)
{
    // A tip without text is never shown, title or not.
    if (tool.text.isEmpty()) {
        // The window is shared, so this also takes down a tip that another tool had up.
        hideTip();
        return;
    }
    m_shownTool = tool.tool;
    m_window->setText(tool.text);
    m_window->showAt(screenPoint);
}

void Tooltip::hideTip()
{
    // Cleared together with hiding, since toolShown relies on this pointer and not on the window's
    // visibility.
    m_shownTool.clear();
    if (m_window)
        m_window->hide();
}
