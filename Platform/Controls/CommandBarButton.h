#pragma once

#include <QAction>
#include <QPointer>
#include <QString>

class CommandBar;
class vbalImageList;

// A button of a command bar control: one menu entry that can sit on several bars at once.
// Caption, Visible, Enabled and Checked show on every bar that holds it; `bar` is the
// sub-menu it opens. The shortcut comes as a modifier mask (1 Shift, 2 Ctrl, 4 Alt) and a
// Windows virtual-key code.
class CommandBarButton : public QAction
{
    Q_OBJECT
    Q_PROPERTY(QString Key READ Key CONSTANT)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(QString Tag READ Tag WRITE setTag)
    Q_PROPERTY(qint32 ItemData READ ItemData WRITE setItemData)
    Q_PROPERTY(bool Checked READ Checked WRITE setChecked)
    Q_PROPERTY(int IconIndex READ IconIndex WRITE setIconIndex)
    Q_PROPERTY(int Style READ Style)
    Q_PROPERTY(bool ShowCaptionInToolbar READ ShowCaptionInToolbar WRITE setShowCaptionInToolbar)
    Q_PROPERTY(int ShortcutModifiers READ ShortcutModifiers WRITE setShortcutModifiers)
    Q_PROPERTY(int ShortcutKey READ ShortcutKey WRITE setShortcutKey)

public:
    enum ButtonStyle { Normal = 0, Separator = 1 };

    CommandBarButton(QObject* owner, const QString& key, int iconIndex, const QString& caption,
                     int style);

    QString Key() const { return m_key; }
    // A separator keeps its caption without drawing it: menus would print it beside the line.
    QString Caption() const { return isSeparator() ? m_separatorCaption : text(); }
    void setCaption(const QString& caption);
    QString Tag() const { return m_tag; }
    void setTag(const QString& tag) { m_tag = tag; }
    qint32 ItemData() const { return m_itemData; }
    void setItemData(qint32 value) { m_itemData = value; }
    bool Checked() const { return isChecked(); }
    // A check mark shows from the first time it is set.
    void setChecked(bool checked);
    // 0-based index into the control's menu image list, -1 for none.
    int IconIndex() const { return m_iconIndex; }
    void setIconIndex(int index);
    int Style() const { return m_style; }
    bool ShowCaptionInToolbar() const { return m_showCaption; }
    void setShowCaptionInToolbar(bool show) { m_showCaption = show; }
    int ShortcutModifiers() const { return m_shortcutModifiers; }
    void setShortcutModifiers(int modifiers);
    int ShortcutKey() const { return m_shortcutKey; }
    void setShortcutKey(int virtualKey);

    CommandBar* bar() const;
    void setBar(CommandBar* bar);

    void showImageFrom(vbalImageList* images);

    // A Windows virtual-key code as a Qt key, 0 when there is no such key.
    static int qtKey(int virtualKey);

private:
    void updateShortcut();

    QString m_key;
    QString m_tag;
    qint32 m_itemData = 0;
    int m_iconIndex = -1;
    int m_style = Normal;
    bool m_showCaption = false;
    QString m_separatorCaption;
    int m_shortcutModifiers = 0;
    int m_shortcutKey = 0;
    QPointer<CommandBar> m_bar;
    QPointer<vbalImageList> m_images;
};
