#include "WidgetWindowServices.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace Platform {

QImage WidgetWindowServices::captureWindow(qint64 windowHandle)
{
    QWidget* window = windowHandle ? QWidget::find(static_cast<WId>(windowHandle)) : nullptr;
    return window ? window->grab(window->rect()).toImage() : QImage();
}

void WidgetWindowServices::beep()
{
    QApplication::beep();
}

} // namespace Platform
