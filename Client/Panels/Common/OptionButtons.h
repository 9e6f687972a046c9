#pragma once

#include <QList>

class QRadioButton;

// A group of option buttons as the settings dialogs use them: a stored value that matches no
// button leaves every button off, and then nothing is stored for the group.
namespace OptionButtons {

// Switches on the button at `position` and every other one off; none for -1 or a position
// outside the group.
void choose(const QList<QRadioButton*>& buttons, int position);
// The position of the first button that is on; -1 when none is.
int chosen(const QList<QRadioButton*>& buttons);

} // namespace OptionButtons
