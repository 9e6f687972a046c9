/*
 * Turns the button properties of a command bar into the state of a QAction, which menus then
 * display. Setters that affect the picture or shortcut store their value and rebuild the result,
 * so they can be called in either order. The image list is remembered without being owned, which
 * lets a later index change redraw the icon.
 */
#include "CommandBarButton.h"

#include "CommandBar.h"
#include "vbalImageList.h"

#include <QIcon>
#include <QKeySequence>
#include <QMenu>

CommandBarButton::CommandBarButton(QObject* owner, const QString& key, int iconIndex,
                                   const QString& caption, int style)
    : QAction(owner), m_key(key), m_iconIndex(iconIndex),
      m_style(style == Separator ? Separator : Normal)
{
    // Must precede setCaption, which decides by isSeparator where the text goes.
    setSeparator(m_style == Separator);
    setCaption(caption);
    setIconVisibleInMenu(true);
}

void CommandBarButton::setCaption(const QString& caption)
{
    if (isSeparator())
        m_separatorCaption = caption;
    else
        setText(caption);
}

void CommandBarButton::setChecked(bool checked)
{
    // QAction shows a check state only when checkable. Even setting false leaves the button
    // checkable from then on.
    setCheckable(true);
    QAction::setChecked(checked);
}

void CommandBarButton::setIconIndex(int index)
{
    m_iconIndex = index;
    showImageFrom(m_images);
}

void CommandBarButton::setShortcutModifiers(int modifiers)
{
    m_shortcutModifiers = modifiers;
    updateShortcut();
}

void CommandBarButton::setShortcutKey(int virtualKey)
{
    m_shortcutKey = virtualKey;
    updateShortcut();
}

CommandBar* CommandBarButton::bar() const
{
    return m_bar;
}

void CommandBarButton::setBar(CommandBar* bar)
{
    m_bar = bar;
    // A null bar takes the sub-menu away again.
    setMenu(bar ? bar->menu() : static_cast<QMenu*>(nullptr));
}

void CommandBarButton::showImageFrom(vbalImageList* images)
{
    m_images = images;
    // With no list, or no picture at the index, the icon is cleared so that an old one does not
    // linger.
    const QPixmap picture = images ? images->Pixmap(m_iconIndex) : QPixmap();
    setIcon(picture.isNull() ? QIcon() : QIcon(picture));
}

void CommandBarButton::updateShortcut()
{
    const int key = qtKey(m_shortcutKey);
    if (key == 0) {
        // An unknown or zero key removes the shortcut, whatever the modifiers are.
        setShortcut(QKeySequence());
        return;
    }
    // Modifiers 3 with key 0x74 give Ctrl+Shift+F5: bits 1 and 2 are set, and 0x74 is 4 past F1.
    // Bits above 4 are ignored.
    int modifiers = 0;
    if (m_shortcutModifiers & 1)
        modifiers |= Qt::SHIFT;
    if (m_shortcutModifiers & 2)
        modifiers |= Qt::CTRL;
    if (m_shortcutModifiers & 4)
        modifiers |= Qt::ALT;
    setShortcut(QKeySequence(modifiers | key));
}

int CommandBarButton::qtKey(int virtualKey)
{
    if ((virtualKey >= '0' && virtualKey <= '9') || (virtualKey >= 'A' && virtualKey <= 'Z'))
        return virtualKey; // the same codes in both
    // The range covers 24 keys, F1 to F24, which Qt also numbers in sequence.
    if (virtualKey >= 0x70 && virtualKey <= 0x87)
        return Qt::Key_F1 + (virtualKey - 0x70);
    if (virtualKey >= 0x60 && virtualKey <= 0x69)
        return Qt::Key_0 + (virtualKey - 0x60); // numeric keypad digits
    switch (virtualKey) {
    case 0x08:
        return Qt::Key_Backspace;
    case 0x09:
        return Qt::Key_Tab;
    case 0x0D:
        return Qt::Key_Return;
    case 0x1B:
        return Qt::Key_Escape;
    case 0x20:
        return Qt::Key_Space;
    case 0x21:
        return Qt::Key_PageUp;
    case 0x22:
        return Qt::Key_PageDown;
    case 0x23:
        return Qt::Key_End;
    case 0x24:
        return Qt::Key_Home;
    case 0x25:
        return Qt::Key_Left;
    case 0x26:
        return Qt::Key_Up;
    case 0x27:
        return Qt::Key_Right;
    case 0x28:
        return Qt::Key_Down;
    case 0x2D:
        return Qt::Key_Insert;
    case 0x2E:
        return Qt::Key_Delete;
    case 0x6A:
        return Qt::Key_Asterisk;
    case 0x6B:
        return Qt::Key_Plus;
    case 0x6D:
        return Qt::Key_Minus;
    case 0x6F:
        return Qt::Key_Slash;
    default:
        return 0;
    }
}
