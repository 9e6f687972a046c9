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
    auto* bar = new CommandBar(m_control, key, title.isEmpty() ? key : title);
    m_bars.append(bar);
    return bar;
}

CommandBar* CommandBars::Item(const QString& key) const
{
    for (CommandBar* bar : live()) {
        if (bar->Key().compare(key, Qt::CaseInsensitive) == 0)
            return bar;
    }
    return nullptr;
}

CommandBar* CommandBars::Item(int position) const
{
    const QList<CommandBar*> bars = live();
    return position >= 1 && position <= bars.size() ? bars[position - 1] : nullptr;
}

int CommandBars::Count() const
{
    return live().size();
}

QList<CommandBar*> CommandBars::live() const
{
    m_bars.removeAll(nullptr);
    QList<CommandBar*> bars;
    for (const auto& bar : m_bars)
        bars.append(bar.data());
    return bars;
}
