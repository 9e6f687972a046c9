/*
 * Stores the window's placement as five text values and turns a stored rectangle into one that can
 * be reached on the current screens. read() takes the four geometry numbers together or not at
 * all, and write() leaves them alone when there is no valid geometry. normalGeometry() chooses a
 * screen with reachingScreen() and fits the framed rectangle with fittedInto(), or falls back to
 * centredDefault().
 */
#include "WindowPlacement.h"

#include "Cmn.h"
#include "Variant.h"

#include <QGuiApplication>
#include <QScreen>
#include <array>
#include <cmath>

namespace {

constexpr quint32 kPlacementHive = kvcmnfnc::Cmn::rrkHKeyCurrentUser;
constexpr double kDefaultShare = 0.9;
// A stored geometry counts as on a screen when at least this much of it shows there, enough
// to grab and move it.
constexpr int kReachableWidth = 100;
constexpr int kReachableHeight = 50;

// read() and write() rely on this order, which is also the order of QRect's constructor arguments.
const std::array<QString, 4> kGeometryNames = {
    QStringLiteral("WindowLeft"), QStringLiteral("WindowTop"), QStringLiteral("WindowWidth"),
    QStringLiteral("WindowHeight")};
const QString kMaximizedName = QStringLiteral("WindowMaximized");

// The screen that shows most of the geometry, while enough of it shows there to reach it.
const QScreen* reachingScreen(const QRect& geometry)
{
    const QScreen* best = nullptr;
    qint64 bestArea = 0;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect shown = screen->availableGeometry().intersected(geometry);
        const qint64 area = qint64(shown.width()) * shown.height();
        // Both limits must hold: a strip 99 pixels wide does not count, however tall it is.
        if (shown.width() >= kReachableWidth && shown.height() >= kReachableHeight &&
            area > bestArea) {
            best = screen;
            bestArea = area;
        }
    }
    return best;
}

// No larger than the area and moved into it, so that every edge of the window shows.
QRect fittedInto(const QRect& geometry, const QRect& area)
{
    // Shrinking comes first, or the upper bound of the clamps below could fall under the lower
    // one. In an area 1920 wide starting at 0, a window 800 wide gets a left edge of at most 1120.
    QRect fitted(geometry.topLeft(), geometry.size().boundedTo(area.size()));
    fitted.moveLeft(qBound(area.left(), fitted.left(), area.right() - fitted.width() + 1));
    fitted.moveTop(qBound(area.top(), fitted.top(), area.bottom() - fitted.height() + 1));
    return fitted;
}

} // namespace

WindowPlacement WindowPlacement::read(kvcmnfnc::Cmn& cmn, const QString& key)
{
    WindowPlacement placement;
    std::array<int, 4> numbers = {};
    bool whole = true;
    for (size_t index = 0; index < numbers.size() && whole; ++index) {
        const QString text =
            cmn.GetRegKeyValue(kPlacementHive, key, kGeometryNames[index], QString()).toString();
        // A missing value reads as empty text, which is no number, so it ends the loop and leaves
        // no normal geometry.
        numbers[index] = text.trimmed().toInt(&whole);
    }
    if (whole && numbers[2] > 0 && numbers[3] > 0)
        placement.normal = QRect(numbers[0], numbers[1], numbers[2], numbers[3]);
    const QString maximized =
        cmn.GetRegKeyValue(kPlacementHive, key, kMaximizedName, QStringLiteral("-1")).toString();
    placement.maximized = Vb::Val(maximized) != 0;
    return placement;
}

void WindowPlacement::write(kvcmnfnc::Cmn& cmn, const QString& key) const
{
    const std::array<int, 4> numbers = {normal.x(), normal.y(), normal.width(), normal.height()};
    // Without a valid geometry the numbers stored earlier stay as they are.
    if (normal.isValid())
        for (size_t index = 0; index < numbers.size(); ++index)
            cmn.SetRegKeyValue(kPlacementHive, key, kGeometryNames[index],
                               QString::number(numbers[index]));
    cmn.SetRegKeyValue(kPlacementHive, key, kMaximizedName,
                       maximized ? QStringLiteral("-1") : QStringLiteral("0"));
}

QRect WindowPlacement::centredDefault(const QScreen* screen)
{
    const QRect available = screen ? screen->availableGeometry() : QRect();
    // An available area of 1920 by 1080 gives 1728 by 972; without a screen the geometry is empty.
    QRect geometry(0, 0, static_cast<int>(std::lround(available.width() * kDefaultShare)),
                   static_cast<int>(std::lround(available.height() * kDefaultShare)));
    geometry.moveCenter(available.center());
    return geometry;
}

QRect WindowPlacement::normalGeometry(const QMargins& frame) const
{
    const QScreen* screen = normal.isValid() ? reachingScreen(normal) : nullptr;
    // The frame is added for the fitting and taken off again. With a 30 pixel title bar, a window
    // stored at the very top of the area comes back 30 pixels lower, so the bar shows.
    if (screen)
        return fittedInto(normal + frame, screen->availableGeometry()) - frame;
    return centredDefault(QGuiApplication::primaryScreen());
}
