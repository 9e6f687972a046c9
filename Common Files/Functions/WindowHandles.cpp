/*
 * Converts between widgets and the handles that stand for them in variants or numbers.
 */
#include "WindowHandles.h"

#include <QWidget>

namespace kvcmnfnc {

QWidget* windowOf(const QVariant& handle)
{
    if (!handle.isValid())
        return nullptr;
    if (handle.metaType().flags().testFlag(QMetaType::PointerToQObject))
        return qobject_cast<QWidget*>(handle.value<QObject*>());
    bool isNumber = false;
    const qint64 id = handle.toLongLong(&isNumber);
    if (!isNumber || id == 0 || id == -1)
        return nullptr;
    // Qt finds only widgets of this process, so another program's window id gives null.
    return QWidget::find(static_cast<WId>(id));
}

qint64 handleOf(QWidget* window)
{
    return window ? static_cast<qint64>(window->winId()) : 0;
}

} // namespace kvcmnfnc
