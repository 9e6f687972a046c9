#pragma once

#include "KeyedObjectList.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class CommandBar;
class vbalCommandBar;

// The command bars of a control in the order they were added, counted from 1, keyed without
// regard to case.
class CommandBars : public QObject
{
    Q_OBJECT

public:
    explicit CommandBars(vbalCommandBar* control);

    bool Exists(const QString& key) const { return Item(key) != nullptr; }
    // A new, empty bar. Raises KvError 457 for a key already present, 5 for an empty key.
    CommandBar* Add(const QString& key, const QString& title = QString());
    // nullptr for an unknown key or a position out of range.
    CommandBar* Item(const QString& key) const;
    CommandBar* Item(int position) const;
    int Count() const;

private:
    vbalCommandBar* m_control;
    KeyedObjectList<CommandBar> m_bars;
};
