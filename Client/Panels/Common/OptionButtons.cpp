#include "OptionButtons.h"

#include <QRadioButton>

namespace OptionButtons {

void choose(const QList<QRadioButton*>& buttons, int position)
{
    for (int i = 0; i < buttons.size(); ++i) {
        QRadioButton* button = buttons.at(i);
        // Exclusive buttons cannot all be switched off, so the rule is lifted for the change.
        const bool exclusive = button->autoExclusive();
        button->setAutoExclusive(false);
        button->setChecked(i == position);
        button->setAutoExclusive(exclusive);
    }
}

int chosen(const QList<QRadioButton*>& buttons)
{
    for (int i = 0; i < buttons.size(); ++i) {
        if (buttons.at(i)->isChecked())
            return i;
    }
    return -1;
}

} // namespace OptionButtons
