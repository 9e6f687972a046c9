/*
 * Keeps two kinds of button list in one class, told apart by whether a bar was given. The
 * control's list creates buttons and deletes them on removal; a bar's list only refers to them and
 * mirrors its content in the bar's menu. A button therefore has to be added to the control's list
 * before it can be put on a bar.
 */
#include "CommandBarButtons.h"

#include "CommandBar.h"
#include "CommandBarButton.h"
#include "KvError.h"
#include "vbalCommandBar.h"

#include <QMenu>

CommandBarButtons::CommandBarButtons(vbalCommandBar* control, CommandBar* bar)
    : QObject(bar ? static_cast<QObject*>(bar) : control), m_control(control), m_bar(bar)
{
}

CommandBarButton* CommandBarButtons::Add(const QString& key, int iconIndex, const QString& caption,
                                         int style, const QString& toolTip, int reserved1,
                                         int reserved2)
{
    Q_UNUSED(reserved1);
    Q_UNUSED(reserved2);
    const QString source = QStringLiteral("vbalCommandBar.Buttons");
    // A bar's list cannot create buttons, so this form of Add is refused there with the same error
    // as an empty key.
    if (m_bar != nullptr || key.isEmpty())
        throw KvError::invalidProcedureCall(source);
    if (Exists(key))
        throw KvError::duplicateKey(source);
    auto* button = new CommandBarButton(m_control, key, iconIndex, caption, style);
    button->setToolTip(toolTip);
    m_buttons.append(button, key);
    m_control->adopt(button);
    return button;
}

CommandBarButton* CommandBarButtons::Add(CommandBarButton* button)
{
    const QString source = QStringLiteral("CommandBar.Buttons");
    // Buttons are created with the control as parent, so the parent tells whether this one belongs
    // to the same control.
    if (m_bar == nullptr || button == nullptr || button->parent() != m_control)
        throw KvError::invalidProcedureCall(source);
    if (m_buttons.byKey(button->Key()) == button)
        throw KvError::duplicateKey(source);
    m_buttons.append(button, button->Key());
    m_bar->menu()->addAction(button);
    // Sent after both list and menu hold the button, so the control sees the finished state.
    m_control->barChanged(m_bar);
    return button;
}

CommandBarButton* CommandBarButtons::Item(const QString& key) const
{
    return m_buttons.byKey(key);
}

CommandBarButton* CommandBarButtons::Item(int position) const
{
    return m_buttons.at(position);
}

int CommandBarButtons::Count() const
{
    return m_buttons.size();
}

bool CommandBarButtons::Remove(const QString& key)
{
    CommandBarButton* button = Item(key);
    if (button == nullptr)
        return false;
    // Taken off the list first, while its key can still be read from the living button.
    m_buttons.remove(button, button->Key());
    if (m_bar != nullptr) {
        m_bar->menu()->removeAction(button);
        m_control->barChanged(m_bar);
    } else {
        delete button; // leaves every menu it was on
    }
    return true;
}
