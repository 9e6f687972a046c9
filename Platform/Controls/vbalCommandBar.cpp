/*
 * Holds the lists of command bars and buttons and shows one bar, the toolbar, as a menu bar inside
 * the widget, while any bar of this control can open as a popup menu. A button passed to adopt has
 * its trigger turned into ButtonClick, and a menu passed to watchMenu is reported before it opens
 * and again once it shows. Setting the toolbar, switching the main menu and a change to the
 * toolbar's bar all end in showMenuBar, which rebuilds the menu bar.
 */
#include "vbalCommandBar.h"

#include "CommandBar.h"
#include "CommandBarButton.h"
#include "CommandBarButtons.h"
#include "CommandBars.h"

#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

vbalCommandBar::vbalCommandBar(QWidget* parent)
    : QWidget(parent), m_bars(new ::CommandBars(this)), m_buttons(new CommandBarButtons(this)),
      m_menuBar(new QMenuBar(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_menuBar);
    // A native menu bar would leave the widget on some platforms, and sizeHint counts on it being
    // inside.
    m_menuBar->setNativeMenuBar(false);
    m_menuBar->hide();
}

vbalCommandBar::~vbalCommandBar() = default;

void vbalCommandBar::setMenuImageList(vbalImageList* images)
{
    m_images = images;
    // Buttons count from 1. Buttons adopted later get the list in adopt, so either order of setup
    // works.
    for (int i = 1; i <= m_buttons->Count(); ++i)
        m_buttons->Item(i)->showImageFrom(images);
}

CommandBar* vbalCommandBar::Toolbar() const
{
    return m_toolbar;
}

void vbalCommandBar::setToolbar(CommandBar* bar)
{
    m_toolbar = bar;
    showMenuBar();
}

void vbalCommandBar::setMainMenu(bool mainMenu)
{
    m_mainMenu = mainMenu;
    showMenuBar();
}

void vbalCommandBar::setRedraw(bool redraw)
{
    m_redraw = redraw;
    setUpdatesEnabled(redraw);
}

void vbalCommandBar::ClientCoordinatesToScreen(int& x, int& y, QWidget* window) const
{
    if (window == nullptr)
        return;
    const QPoint screen = window->mapToGlobal(QPoint(x, y));
    x = screen.x();
    y = screen.y();
}

void vbalCommandBar::ShowPopupMenu(int x, int y, CommandBar* bar)
{
    if (bar == nullptr || bar->Control() != this)
        return;
    bar->menu()->popup(QPoint(x, y));
}

QSize vbalCommandBar::sizeHint() const
{
    return m_menuBar->isVisibleTo(this) ? m_menuBar->sizeHint() : QSize(0, 0);
}

void vbalCommandBar::adopt(CommandBarButton* button)
{
    button->showImageFrom(m_images);
    connect(button, &QAction::triggered, this, [this, button]() { Q_EMIT ButtonClick(button); });
}

void vbalCommandBar::watchMenu(CommandBar* bar)
{
    QMenu* menu = bar->menu();
    connect(menu, &QMenu::aboutToShow, this, [this, bar]() { Q_EMIT BeforeMenuOpen(bar); });
    menu->installEventFilter(this);
}

void vbalCommandBar::barChanged(CommandBar* bar)
{
    if (bar != nullptr && bar == m_toolbar)
        showMenuBar();
}

bool vbalCommandBar::eventFilter(QObject* watched, QEvent* event)
{
    // Show comes after aboutToShow, so MenuOpened follows BeforeMenuOpen. The bar is found by the
    // menu's object name, and the pointer test rejects another menu of the same name.
    if (event->type() == QEvent::Show) {
        auto* menu = qobject_cast<QMenu*>(watched);
        if (menu != nullptr) {
            if (auto* bar = m_bars->Item(menu->objectName()); bar && bar->menu() == menu)
                Q_EMIT MenuOpened(bar);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void vbalCommandBar::showMenuBar()
{
    m_menuBar->clear();
    const bool shown = m_mainMenu && m_toolbar;
    if (shown) {
        CommandBarButtons* buttons = m_toolbar->Buttons();
        for (int i = 1; i <= buttons->Count(); ++i)
            m_menuBar->addAction(buttons->Item(i));
    }
    m_menuBar->setVisible(shown);
    updateGeometry();
}
