/*
 * Creates command bars and finds them by key or position. The list stores the bars for lookup,
 * while the control is their QObject parent.
 */
#include "CommandBars.h"

#include "CommandBar.h"
#include "KvError.h"
#include "vbalCommandBar.h"

CommandBars::CommandBars(vbalCommandBar* control) : QObject(control), m_control(control) {}

CommandBar* CommandBars::Add(const QString& key, const QString& title)
{
    const QString source = QStringLiteral("vbalCommandBar.CommandBars");
    if (key.isEmpty())
        throw KvError::invalidProcedureCall(source);
    if (Exists(key))
        throw KvError::duplicateKey(source);
    // An empty title falls back to the key. The constructor already announces the bar to the
    // control, before it can be found in this list.
    auto* bar = new CommandBar(m_control, key, title.isEmpty() ? key : title);
    m_bars.append(bar, key);
    return bar;
}

CommandBar* CommandBars::Item(const QString& key) const
{
    return m_bars.byKey(key);
}

CommandBar* CommandBars::Item(int position) const
{
    return m_bars.at(position);
}

int CommandBars::Count() const
{
    return m_bars.size();
}
