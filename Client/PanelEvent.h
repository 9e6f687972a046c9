#pragma once

#include <QByteArrayList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

class Parameters;
class QObject;

// One event raised by a hosted panel or the help pane, as the main window's handlers see it:
// the event's name and its arguments by position from 0, each with the name its signal
// declares. By-reference arguments (bool*, QVariant*) are read through and written back.
class PanelEvent
{
public:
    using Handler = std::function<void(const PanelEvent& event)>;

    PanelEvent(QString name, QByteArrayList argumentNames, QVariantList values);

    // Connects every signal of `sender` whose name is among `events` to `handler`. The
    // connections live as long as `context`: deleting it ends them.
    static void connect(QObject* sender, const QStringList& events, QObject* context,
                        const Handler& handler);

    QString Name() const { return m_name; }
    int Count() const { return m_values.size(); }
    QString ArgumentName(int position) const;
    // The value at `position`, read through a by-reference argument; invalid when absent.
    QVariant Value(int position) const;
    // Writes through a by-reference argument; false for a by-value or absent one.
    bool SetValue(int position, const QVariant& value) const;

    // Argument 1 when there is more than one and it is named "Parameters"; otherwise none.
    Parameters* parameters() const;
    // Argument 3 when there are exactly four and it is named "RecordMode"; otherwise Empty.
    QVariant recordMode() const;

private:
    QString m_name;
    QByteArrayList m_argumentNames;
    QVariantList m_values;
};
