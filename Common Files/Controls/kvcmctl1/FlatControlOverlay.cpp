/*
 * A transparent child widget that lends its painter to a stored callback on each paint; with no
 * callback it draws nothing of its own.
 */
#include "FlatControlOverlay.h"

#include <QPainter>

namespace kvcmctl1 {

FlatControlOverlay::FlatControlOverlay(QWidget* parent, Painter painter)
    : QWidget(parent), m_painter(std::move(painter))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void FlatControlOverlay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_painter)
        m_painter(painter);
}

} // namespace kvcmctl1
