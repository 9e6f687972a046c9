/*
 * Tells whether an object is a widget inside a popup window; null and non-widgets give false.
 */
#include "PopupKeys.h"

#include <QWidget>

namespace PopupKeys {

bool isForPopup(const QObject* watched)
{
    const auto* widget = qobject_cast<const QWidget*>(watched);
    return widget && widget->window()->windowType() == Qt::Popup;
}

} // namespace PopupKeys
