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
    if (m_bar != nullptr || key.isEmpty())
        throw KvError::invalidProcedureCall(source);
    if (Exists(key))
        throw KvError::duplicateKey(source);
    auto* button = new CommandBarButton(m_control, key, iconIndex, caption, style);
    button->setToolTip(toolTip);
    m_buttons.append(button);
    m_control->adopt(button);
    return button;
}

CommandBarButton* CommandBarButtons::Add(CommandBarButton* button)
{
    const QString source = QStringLiteral("CommandBar.Buttons");
    if (m_bar == nullptr || button == nullptr || button->parent() != m_control)
        throw KvError::invalidProcedureCall(source);
    if (live().contains(button))
        throw KvError::duplicateKey(source);
    m_buttons.append(button);
    m_bar->menu()->addAction(button);
    m_control->barChanged(m_bar);
    return button;
}

CommandBarButton* CommandBarButtons::Item(const QString& key) const
{
    for (CommandBarButton* button : live()) {
        if (button->Key().compare(key, Qt::CaseInsensitive) == 0)
            return button;
    }
    return nullptr;
}

CommandBarButton* CommandBarButtons::Item(int position) const
{
    const QList<CommandBarButton*> buttons = live();
    return position >= 1 && position <= buttons.size() ? buttons[position - 1] : nullptr;
}

int CommandBarButtons::Count() const
{
    return live().size();
}

bool CommandBarButtons::Remove(const QString& key)
{
    CommandBarButton* button = Item(key);
    if (button == nullptr)
        return false;
    m_buttons.removeAll(button);
    if (m_bar != nullptr) {
        m_bar->menu()->removeAction(button);
        m_control->barChanged(m_bar);
    } else {
        delete button; // leaves every menu it was on
    }
    return true;
}

QList<CommandBarButton*> CommandBarButtons::live() const
{
    m_buttons.removeAll(nullptr);
    QList<CommandBarButton*> buttons;
    for (const auto& button : m_buttons)
        buttons.append(button.data());
    return buttons;
}
