#pragma once

#include "CommandBar.h"
#include "CommandBarButton.h"
#include "vbalImageList.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

class CommandBarButtons;
class CommandBars;
class QMenuBar;

// The command bar control: a global list of buttons by key and command bars that each hold
// some of them, shown as popup menus or, with MainMenu on, the Toolbar bar as the window's
// menu bar. Clicks on any button arrive as ButtonClick.
class vbalCommandBar : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool MainMenu READ isMainMenu WRITE setMainMenu)
    Q_PROPERTY(int Style READ Style WRITE setStyle)
    Q_PROPERTY(bool Redraw READ Redraw WRITE setRedraw)

public:
    explicit vbalCommandBar(QWidget* parent = nullptr);
    ~vbalCommandBar() override;

    ::CommandBars* CommandBars() const { return m_bars; }
    CommandBarButtons* Buttons() const { return m_buttons; }

    // Colours by number, kept as the text they were given in.
    QString CustomColor(int index) const { return m_customColours.value(index); }
    void setCustomColor(int index, const QString& colour) { m_customColours.insert(index, colour); }
    vbalImageList* MenuImageList() const { return m_images; }
    void setMenuImageList(vbalImageList* images);
    // The bar shown as the menu bar while MainMenu is on.
    CommandBar* Toolbar() const;
    void setToolbar(CommandBar* bar);
    bool isMainMenu() const { return m_mainMenu; }
    void setMainMenu(bool mainMenu);
    int Style() const { return m_style; }
    void setStyle(int style) { m_style = style; }
    bool Redraw() const { return m_redraw; }
    void setRedraw(bool redraw);

    // Turns a point of `window` into screen coordinates, in place.
    void ClientCoordinatesToScreen(int& x, int& y, QWidget* window) const;
    // Shows the bar as a popup menu at a screen point; nothing for a missing bar.
    void ShowPopupMenu(int x, int y, CommandBar* bar);

    QMenuBar* menuBar() const { return m_menuBar; }
    QSize sizeHint() const override;

    // Used by the bars and button lists of this control.
    void adopt(CommandBarButton* button);
    void watchMenu(CommandBar* bar);
    void barChanged(CommandBar* bar);

Q_SIGNALS:
    void BeforeMenuOpen(CommandBar* bar);
    void MenuOpened(CommandBar* bar);
    void ButtonClick(CommandBarButton* button);
    // Asks the host for another control; never raised here, where one control shows any
    // number of menus.
    void NewInstance(vbalCommandBar** control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showMenuBar();

    ::CommandBars* m_bars;
    CommandBarButtons* m_buttons;
    QMenuBar* m_menuBar;
    QHash<int, QString> m_customColours;
    QPointer<vbalImageList> m_images;
    QPointer<CommandBar> m_toolbar;
    bool m_mainMenu = false;
    int m_style = 0;
    bool m_redraw = true;
};
