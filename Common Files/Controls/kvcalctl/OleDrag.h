#pragma once

#include <QtGlobal>
#include <functional>
#include <optional>

class QDropEvent;
class QMimeData;
class QWidget;

namespace kvcalctl {

// The arguments of the views' OLE drag events, read from a Qt drag event: the effect is 1 for
// copy, 2 for move and 0 for none, as the hosts expect.
struct OleDragArgs
{
    qint32 effect = 0;
    qint16 button = 0;
    qint16 shift = 0;
    float x = 0;
    float y = 0;
};

OleDragArgs oleDragArgs(const QDropEvent* event);

// Accepts the drag with the effect the host left, or refuses it when the host left none.
void answerDrag(QDropEvent* event, qint32 effect);

// A drag with the view as its source. `start` fills the data and the allowed effects before it
// begins, `feedback` hears every change of the effect. Answers the effect the drag ended with,
// or nothing when the view was closed while the drag served the event loop.
std::optional<qint32> runOleDrag(QWidget* view,
                                 const std::function<void(QMimeData*, qint32*)>& start,
                                 const std::function<void(qint32*, bool*)>& feedback);

} // namespace kvcalctl
