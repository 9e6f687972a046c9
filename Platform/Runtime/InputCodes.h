#pragma once

#include <Qt>
#include <QtGlobal>

// The codes the controls' mouse and key events carry, as their hosts compare them: a button
// (1 left, 2 right, 4 middle), a shift state (1 Shift, 2 Ctrl, 4 Alt) and a virtual-key code.
namespace Vb {

qint16 mouseButton(Qt::MouseButton button);
qint16 mouseButtons(Qt::MouseButtons buttons);
qint16 shiftState(Qt::KeyboardModifiers modifiers);
// Letters and digits keep Qt's codes; 0 for a key that has no virtual-key code.
qint16 virtualKey(int qtKey);

} // namespace Vb
