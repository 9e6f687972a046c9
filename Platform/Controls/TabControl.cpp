#include "TabControl.h"

#include "TabControlTab.h"
#include "TabControlTabs.h"

#include <QIcon>
#include <QPainter>
#include <QTabBar>

TabControl::TabControl(QWidget* parent)
    : QWidget(parent), m_tabs(new TabControlTabs(this)), m_bar(new QTabBar(this))
{
    m_bar->setDrawBase(false);
    m_bar->setExpanding(false);
    connect(m_bar, &QTabBar::currentChanged, this, &TabControl::selectionChanged);
}

TabControlTab* TabControl::SelectedTab() const
{
    return m_tabs->Item(m_bar->currentIndex() + 1);
}

void TabControl::setSelectedTab(TabControlTab* tab)
{
    const int position = m_tabs->IndexOf(tab);
    if (position > 0)
        m_bar->setCurrentIndex(position - 1);
}

void TabControl::setSelectedTab(const QString& key)
{
    setSelectedTab(m_tabs->Item(key));
}

void TabControl::setImageList(vbalImageList* images)
{
    m_images = images;
    for (int i = 1; i <= m_tabs->Count(); ++i)
        showTab(m_tabs->Item(i));
}

void TabControl::setShowTabs(bool show)
{
    m_showTabs = show;
    m_bar->setVisible(show);
    placePages();
    update();
}

void TabControl::setShowBorder(bool show)
{
    m_showBorder = show;
    placePages();
    update();
}

void TabControl::setShowFocusRect(bool show)
{
    m_showFocusRect = show;
    m_bar->setFocusPolicy(show ? Qt::TabFocus : Qt::NoFocus);
}

QRect TabControl::pageRect() const
{
    QRect area = rect();
    if (m_showTabs)
        area.setTop(m_bar->sizeHint().height());
    if (m_showBorder)
        area.adjust(1, 1, -1, -1);
    return area;
}

void TabControl::tabAdded(TabControlTab* tab)
{
    // Adding is not a choice of the user: the first tab becomes selected without an event.
    m_quiet = true;
    const int index = m_bar->addTab(tab->Caption());
    m_quiet = false;
    showTab(tab);
    if (QWidget* page = tab->Page())
        page->setVisible(index == m_bar->currentIndex());
    placePages();
}

void TabControl::tabRemoved(int position, TabControlTab* tab)
{
    if (QWidget* page = tab->Page())
        page->hide();
    // Removing is not a choice of the user either: the neighbour it selects raises nothing.
    m_quiet = true;
    m_bar->removeTab(position - 1);
    m_quiet = false;
}

void TabControl::showTab(TabControlTab* tab)
{
    const int index = m_tabs->IndexOf(tab) - 1;
    if (index < 0 || index >= m_bar->count())
        return;
    m_bar->setTabText(index, tab->Caption());
    const QPixmap icon = m_images ? m_images->Pixmap(tab->IconIndex()) : QPixmap();
    m_bar->setTabIcon(index, icon.isNull() ? QIcon() : QIcon(icon));
}

void TabControl::selectionChanged(int index)
{
    placePages();
    TabControlTab* tab = m_tabs->Item(index + 1);
    if (!m_quiet && tab != nullptr)
        Q_EMIT TabSelected(tab);
}

void TabControl::placePages()
{
    const QRect area = pageRect();
    TabControlTab* selected = SelectedTab();
    for (int i = 1; i <= m_tabs->Count(); ++i) {
        TabControlTab* tab = m_tabs->Item(i);
        QWidget* page = tab->Page();
        if (page == nullptr)
            continue;
        QWidget* holder = page->parentWidget();
        QRect target = area;
        if (holder != this && holder != nullptr)
            target.moveTopLeft(holder->mapFromGlobal(mapToGlobal(area.topLeft())));
        page->setGeometry(target);
        page->setVisible(tab == selected);
        if (tab == selected && holder != this)
            page->raise();
    }
    m_bar->resize(width(), m_bar->sizeHint().height());
}

void TabControl::paintEvent(QPaintEvent*)
{
    if (!m_showBorder)
        return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(pageRect().adjusted(-1, -1, 0, 0));
}

void TabControl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placePages();
}

void TabControl::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    placePages();
}

void TabControl::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    placePages();
}
