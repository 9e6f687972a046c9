#pragma once

class QWidget;

// Windows whose opacity the program changes (the splash window's fade-in).
namespace basTransparent {

// Lets `window` take an opacity of its own (setWindowOpacity). Only a top-level window can be
// made so; anything else, and nullptr, is left unchanged. Reports nothing.
void MakeLayered(QWidget* window);

// True once MakeLayered made `window` layered.
bool IsLayered(const QWidget* window);

} // namespace basTransparent
