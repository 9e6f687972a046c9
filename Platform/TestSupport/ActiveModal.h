#pragma once

#include "ModalDialogs.h"

#include <QTest>
#include <gtest/gtest.h>

namespace TestSupport {

// As whenModalShown, once the dialog is also the active window, as a user's is: focus moves and
// the checks on leaving a box need it. The activation is asked for again while it waits, since
// a window that closed just before (a file dialog) can hand the activation back to its parent
// after the dialog asked for it, more so on a busy machine.
template <typename T> void whenModalShownActive(std::function<void(T*)> action)
{
    whenModalShown<T>([action](T* dialog) {
        const bool active = QTest::qWaitFor(
            [dialog] {
                if (!dialog->isActiveWindow())
                    dialog->activateWindow();
                return dialog->isActiveWindow();
            },
            10000);
        if (!active)
            ADD_FAILURE() << "the window did not become active";
        action(dialog);
    });
}

} // namespace TestSupport
