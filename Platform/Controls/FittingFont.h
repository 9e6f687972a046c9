#pragma once

#include <QFont>
#include <QString>

// Controls keep their designed widths, and this desktop's fonts run wider than the ones they
// were designed for: a caption that does not fit is drawn a little smaller, down to three
// quarters of the font's size, before it is cut short.
QFont fittingFont(const QFont& font, const QString& text, int width);
