#pragma once

#include <QList>
#include <QString>
#include <memory>

class QObject;

class HistoryBag;
class Parameters;

// The main window's back and forward list: every panel shown, with the parameters it was shown
// with, kept as a HistoryBag. Positions count from 1; 0 while the list is empty. Names compare with
// letter case. The list holds at most 101 entries: an Add that finds more than 100 starts over.
class History
{
public:
    // Records a panel after the current entry, unless it is the current entry itself, which
    // then keeps its parameters. The entries after the current one (those Back went past) give
    // way to it, as in a web browser.
    void Add(const QString& PanelName, const Parameters* parameters);
    // Records a page as an entry of its own, even where its panel is the current entry (a page
    // of the intranet panel that is not the page the entry stands for).
    void AddPage(const QString& PanelName, const Parameters* parameters);
    // The entry before (after) the current one, which becomes current; at the first (last)
    // entry that entry again. `parameters` receives the stored bag itself (shared), or
    // nothing; empty text when there is no entry.
    QString PrevPanel(std::shared_ptr<HistoryBag>& parameters);
    QString NextPanel(std::shared_ptr<HistoryBag>& parameters);
    // Forgets the parameters of an entry (its record was deleted); other indexes change
    // nothing.
    void ClearParameters(qint16 Index);
    // The entry's editor saved `record`: Back and Forward show that record again, a new one
    // too. Other indexes change nothing.
    void RecordSaved(qint16 Index, QObject& record);
    bool Exists(const QString& PanelName) const;
    // The panel of an entry; empty text for an index without one.
    QString NameAt(qint16 Index) const
    {
        return hasEntry(Index) ? m_names.at(Index - 1) : QString();
    }

    qint16 Count() const { return static_cast<qint16>(m_names.size()); }
    qint16 Position() const { return m_position; }

    static constexpr int kResetAbove = 100;

private:
    // An Add that finds more than kResetAbove entries starts the list over.
    void startOverWhenFull();
    bool hasEntry(int index) const { return index >= 1 && index <= m_names.size(); }
    QString entryAt(int index, std::shared_ptr<HistoryBag>& parameters) const;

    QList<QString> m_names;
    QList<std::shared_ptr<HistoryBag>> m_parameters;
    qint16 m_position = 0;
};
