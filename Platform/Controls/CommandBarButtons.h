#pragma once

#include "KeyedObjectList.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class CommandBar;
class CommandBarButton;
class vbalCommandBar;

// Buttons in order, counted from 1, keyed without regard to case. The control's own list
// makes and owns every button; a bar's list holds some of them, so that one button can sit
// on several bars and survives its removal from a bar.
class CommandBarButtons : public QObject
{
    Q_OBJECT

public:
    // The control's list when `bar` is nullptr, else that bar's.
    CommandBarButtons(vbalCommandBar* control, CommandBar* bar = nullptr);

    // Control's list: makes a button (icon index 0-based, -1 for none; style 0 normal, 1
    // separator). The three trailing values some callers pass ("", 0, 2) are accepted and
    // ignored. Raises KvError 457 for a key already present, 5 for an empty key.
    CommandBarButton* Add(const QString& key, int iconIndex = -1,
                          const QString& caption = QString(), int style = 0,
                          const QString& toolTip = QString(), int reserved1 = 0, int reserved2 = 2);
    // Bar's list: puts an existing button of the control at the end. Raises KvError 457 when
    // the bar holds it already, 5 for a button of another control.
    CommandBarButton* Add(CommandBarButton* button);

    // nullptr for an unknown key or a position out of range.
    CommandBarButton* Item(const QString& key) const;
    CommandBarButton* Item(int position) const;
    bool Exists(const QString& key) const { return Item(key) != nullptr; }
    int Count() const;
    // Control's list: the button goes from every bar and is destroyed. Bar's list: the
    // button leaves this bar only. False for an unknown key.
    bool Remove(const QString& key);

private:
    vbalCommandBar* m_control;
    CommandBar* m_bar;
    KeyedObjectList<CommandBarButton> m_buttons;
};
