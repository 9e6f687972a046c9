#pragma once

#include <QString>

class QWidget;

// The scanning functions the picture menus call, over SANE where the program was built with it.
// Without SANE, or without a scanner, nothing is available and every call fails.
namespace Twain {

// Non-zero when a scanner can be offered: SANE started and listed at least one device. The
// first call starts looking for scanners in the background and answers 0 until that ends.
int IsAvailable();
// Lets the user choose the scanner when there are several; the choice is kept while the
// program runs. False when no scanner can be reached.
bool SelectImageSource(QWidget* owner);
// Scans one page into a bitmap file: 0 when a picture was written, another value when not.
int AcquireToFilename(QWidget* owner, const QString& path);

} // namespace Twain
