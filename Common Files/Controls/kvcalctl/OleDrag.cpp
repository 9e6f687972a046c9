/*
 * Translates between Qt's drop actions and numeric drag effects, for a view as target and as
 * source. As target, oleDragArgs reads the event for the host and answerDrag applies the effect it
 * left; as source, runOleDrag does the whole drag in one blocking call.
 */
#include "OleDrag.h"

#include "InputCodes.h"
#include "LifeGuard.h"

#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

namespace kvcalctl {

namespace {

qint32 effectOf(Qt::DropAction action)
{
    if (action == Qt::CopyAction)
        return 1;
    if (action == Qt::MoveAction)
        return 2;
    return 0;
}

// Effects are bits: 3 gives both copy and move, and other bits are ignored.
Qt::DropActions actionsOf(qint32 effects)
{
    Qt::DropActions actions;
    if (effects & 1)
        actions |= Qt::CopyAction;
    if (effects & 2)
        actions |= Qt::MoveAction;
    return actions;
}

} // namespace

OleDragArgs oleDragArgs(const QDropEvent* event)
{
    OleDragArgs args;
    args.effect = effectOf(event->dropAction());
    args.button = Vb::mouseButtons(event->buttons());
    args.shift = Vb::shiftState(event->modifiers());
    args.x = float(event->position().x());
    args.y = float(event->position().y());
    return args;
}

void answerDrag(QDropEvent* event, qint32 effect)
{
    const Qt::DropActions actions = actionsOf(effect);
    if (!actions) {
        event->ignore();
        return;
    }
    // Qt takes a single action, so move wins when both bits are set.
    event->setDropAction(actions & Qt::MoveAction ? Qt::MoveAction : Qt::CopyAction);
    event->accept();
}

std::optional<qint32> runOleDrag(QWidget* view,
                                 const std::function<void(QMimeData*, qint32*)>& start,
                                 const std::function<void(qint32*, bool*)>& feedback)
{
    auto* data = new QMimeData;
    qint32 allowed = 3; // copy and move
    start(data, &allowed);
    auto* drag = new QDrag(view);
    drag->setMimeData(data);
    // With the view as context, the connection ends if the view is destroyed during the drag.
    QObject::connect(drag, &QDrag::actionChanged, view, [feedback](Qt::DropAction action) {
        qint32 effect = effectOf(action);
        bool defaultCursors = true;
        feedback(&effect, &defaultCursors);
    });
    const Qt::DropActions actions = actionsOf(allowed);
    const Platform::LifeGuard guard(view);
    // If start leaves neither effect allowed, the drag still runs, offering copy.
    const Qt::DropAction done = drag->exec(actions ? actions : Qt::CopyAction);
    // The drag serves the event loop: the host may have closed the view meanwhile.
    if (!guard.alive())
        return std::nullopt;
    return effectOf(done);
}

} // namespace kvcalctl
