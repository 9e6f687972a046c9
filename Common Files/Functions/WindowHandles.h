#pragma once

#include <QVariant>

class QWidget;

namespace kvcmnfnc {

// The widget behind a window argument: a QObject pointer to a widget, or a native window id
// (QWidget::winId()) given as a number. Null for 0, -1 and ids that name no widget here.
QWidget* windowOf(const QVariant& handle);
// The native window id that stands for a widget's handle; creates the native window.
qint64 handleOf(QWidget* window);

} // namespace kvcmnfnc
