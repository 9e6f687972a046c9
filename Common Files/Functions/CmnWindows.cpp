// Window members of Cmn: the close command, repainting and borders.
#include "Cmn.h"

#include "Variant.h"
#include "WindowHandles.h"

#include <QFrame>
#include <QWidget>

namespace kvcmnfnc {

namespace {

// Changing window flags hides a shown window; it is shown again.
void setCloseButton(QWidget* window, bool shown)
{
    const bool visible = window->isVisible();
    window->setWindowFlag(Qt::CustomizeWindowHint, !shown);
    window->setWindowFlag(Qt::WindowCloseButtonHint, shown);
    if (visible)
        window->show();
}

} // namespace

// A window's system menu is known by the window's own id; reverting gives the window its
// close command back, as resetting the menu does, and answers 0.
qint64 Cmn::GetSysMenu(const QVariant& hWnd, int bRevert)
{
    QWidget* window = windowOf(hWnd);
    if (!window)
        return 0;
    window = window->window();
    if (bRevert != 0) {
        setCloseButton(window, true);
        return 0;
    }
    return handleOf(window);
}

int Cmn::RemoveSysMenu(qint64 hMenu)
{
    QWidget* window = windowOf(hMenu);
    if (!window)
        return 0;
    setCloseButton(window->window(), false);
    return 1;
}

void Cmn::RedrawForm(const QVariant& hWnd)
{
    if (QWidget* window = windowOf(hWnd))
        window->repaint();
}

void Cmn::InValidate(const QVariant& hWnd)
{
    if (QWidget* window = windowOf(hWnd))
        window->update();
}

QVariant Cmn::AddOfficeBorder(const QVariant& hWnd)
{
    // Only framed widgets draw an edge of their own.
    if (auto* frame = qobject_cast<QFrame*>(windowOf(hWnd))) {
        frame->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        frame->setLineWidth(1);
    }
    return Vb::empty();
}

} // namespace kvcmnfnc
