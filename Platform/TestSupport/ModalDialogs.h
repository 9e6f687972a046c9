#pragma once

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>

namespace TestSupport {

// Acts on the modal dialog of type T as soon as it shows, from the event loop the dialog runs.
// A test never hangs on a dialog: whatever is modal after five seconds without a T is
// rejected, and so is a T that an answer left open for five seconds.
template <typename T> void whenModalShown(std::function<void(T*)> action)
{
    auto* timer = new QTimer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, tries, action] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<T*>(modal)) {
            timer->stop();
            timer->deleteLater();
            action(dialog);
            QTimer::singleShot(5000, [open = QPointer<T>(dialog)] {
                if (open && open->isVisible())
                    open->reject();
            });
        } else if (++*tries > 500) {
            timer->stop();
            timer->deleteLater();
            if (auto* stuck = qobject_cast<QDialog*>(modal))
                stuck->reject();
        }
    });
    timer->start(10);
}

} // namespace TestSupport
