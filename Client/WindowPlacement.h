#pragma once

#include <QMargins>
#include <QRect>
#include <QString>

namespace kvcmnfnc {
class Cmn;
}
class QScreen;

// Where the main window opens: its normal (restored) geometry and, apart from it, whether it
// was maximised, as kept in the settings between runs. A window that opens maximised still
// restores to the normal geometry, and one a window manager never maximises opens at it.
class WindowPlacement
{
public:
    // The values under `key` of the current user's settings; what was never stored reads as a
    // first start: no normal geometry, maximised.
    static WindowPlacement read(kvcmnfnc::Cmn& cmn, const QString& key);
    void write(kvcmnfnc::Cmn& cmn, const QString& key) const;

    // Most of the screen's available area, centred on it. The window's minimum size, set once
    // its bars are loaded, may still make it larger on a small screen.
    static QRect centredDefault(const QScreen* screen);
    // The stored normal geometry while enough of it lies on a current screen to be reached,
    // fitted into the screen that shows most of it (a placement saved on a larger screen comes
    // back no larger than this one) with the window's frame around it; otherwise the centred
    // default on the primary screen.
    QRect normalGeometry(const QMargins& frame = QMargins()) const;

    QRect normal;
    bool maximized = true;
};
