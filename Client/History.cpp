#include "History.h"

#include "HistoryBag.h"
#include "Parameters.h"

void History::startOverWhenFull()
{
    if (m_names.size() > kResetAbove) {
        m_names.clear();
        m_parameters.clear();
        m_position = 0;
    }
}

void History::Add(const QString& PanelName, const Parameters* parameters)
{
    startOverWhenFull();
    // The current entry shown again (Back and Forward show theirs) stays where it is.
    if (hasEntry(m_position) && m_names.at(m_position - 1) == PanelName)
        return;
    AddPage(PanelName, parameters);
}

void History::AddPage(const QString& PanelName, const Parameters* parameters)
{
    startOverWhenFull();
    // A new way from an entry Back led to replaces the way forward from it, so Back leads to
    // where the user came from and Forward waits until Back was used.
    m_names.resize(m_position);
    m_parameters.resize(m_position);
    m_names.append(PanelName);
    m_parameters.append(parameters ? std::make_shared<HistoryBag>(*parameters) : nullptr);
    m_position = static_cast<qint16>(m_names.size());
}

QString History::entryAt(int index, std::shared_ptr<HistoryBag>& parameters) const
{
    if (!hasEntry(index))
        return QString();
    parameters = m_parameters.at(index - 1);
    return m_names.at(index - 1);
}

QString History::PrevPanel(std::shared_ptr<HistoryBag>& parameters)
{
    parameters.reset();
    // An empty history keeps its position at 0.
    if (m_position > 1 && hasEntry(m_position - 1))
        --m_position;
    return entryAt(m_position, parameters);
}

QString History::NextPanel(std::shared_ptr<HistoryBag>& parameters)
{
    parameters.reset();
    if (m_position < m_names.size() && hasEntry(m_position + 1))
        ++m_position;
    return entryAt(m_position, parameters);
}

void History::ClearParameters(qint16 Index)
{
    if (hasEntry(Index))
        m_parameters[Index - 1].reset();
}

void History::RecordSaved(qint16 Index, QObject& record)
{
    if (!hasEntry(Index))
        return;
    std::shared_ptr<HistoryBag>& bag = m_parameters[Index - 1];
    if (!bag)
        bag = std::make_shared<HistoryBag>(Parameters());
    bag->nameRecord(record);
}

bool History::Exists(const QString& PanelName) const
{
    return m_names.contains(PanelName);
}
