/*
 * Draws a small tip window from three labels: an icon and a bold title in a row, and the text
 * below. Each setter changes its labels and then resizes the window, so content may change while
 * the tip is visible. Placing, showing and hiding are left to the owner.
 */
#include "TipWindow.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

QStyle::StandardPixmap iconPixmap(int icon)
{
    switch (icon) {
    case 2:
        return QStyle::SP_MessageBoxWarning;
    case 3:
        return QStyle::SP_MessageBoxCritical;
    // Takes 1 and unknown numbers; 0 never gets here, as updateTitleRow asks for a pixmap only
    // above 0.
    default:
        return QStyle::SP_MessageBoxInformation;
    }
}

} // namespace

TipWindow::TipWindow(QWidget* owner)
    : QWidget(owner, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_iconLabel(new QLabel(this)), m_titleLabel(new QLabel(this)), m_textLabel(new QLabel(this))
{
    // Showing the tip must not activate it, or the field being typed in would lose the focus.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setPalette(QToolTip::palette());
    setForegroundRole(QPalette::ToolTipText);

    QFont bold = m_titleLabel->font();
    bold.setBold(true);
    m_titleLabel->setFont(bold);
    // Plain text keeps QLabel from detecting and rendering markup in the caller's strings.
    m_textLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setTextFormat(Qt::PlainText);

    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(4);
    titleRow->addWidget(m_iconLabel);
    titleRow->addWidget(m_titleLabel, 1);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 4, 6, 4);
    column->setSpacing(2);
    column->addLayout(titleRow);
    column->addWidget(m_textLabel);
    // Ties the window size to the layout's size hint, so it also shrinks when a label is hidden or
    // shortened.
    column->setSizeConstraint(QLayout::SetFixedSize);
    updateTitleRow();
}

void TipWindow::setTitle(const QString& title, int icon)
{
    m_titleLabel->setText(title);
    m_icon = icon;
    updateTitleRow();
}

void TipWindow::setText(const QString& text)
{
    m_textLabel->setText(text);
    adjustSize();
}

void TipWindow::setMaxTipWidth(int pixels)
{
    m_textLabel->setWordWrap(pixels > 0);
    // Zero or a negative width lifts an earlier limit again.
    m_textLabel->setMaximumWidth(pixels > 0 ? pixels : QWIDGETSIZE_MAX);
    adjustSize();
}

QString TipWindow::title() const
{
    return m_titleLabel->text();
}

QString TipWindow::text() const
{
    return m_textLabel->text();
}

void TipWindow::showAt(const QPoint& screenPoint)
{
    adjustSize();
    move(screenPoint);
    show();
}

void TipWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::ToolTipBase));
    painter.setPen(palette().color(QPalette::ToolTipText));
    // A one-pixel pen draws its right and bottom edges just past the rectangle: for a 100 by 20
    // window, 99 by 19 puts them on the last visible column and row.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TipWindow::updateTitleRow()
{
    // A title line shows only with a title; its icon only with an icon number.
    const bool hasTitle = !m_titleLabel->text().isEmpty();
    m_titleLabel->setVisible(hasTitle);
    // Icon 3 with an empty title shows neither label; the pixmap is still set and appears once a
    // title arrives.
    m_iconLabel->setVisible(hasTitle && m_icon > 0);
    if (m_icon > 0) {
        const QIcon icon = style()->standardIcon(iconPixmap(m_icon));
        m_iconLabel->setPixmap(icon.pixmap(16, 16));
    }
    adjustSize();
}
