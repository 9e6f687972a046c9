/*
 * Finds scanners through SANE and scans one page into a bitmap file, or answers that nothing is
 * available when built without SANE. The first question about devices starts a background probe;
 * until it has stored its list, each function behaves as if there were no scanner. The device list
 * and the user's choice sit in one shared state behind a mutex, which is held only for short reads
 * and writes. A scan opens the device, adjusts its resolution, reads one frame, closes the device
 * and then saves the picture.
 */
#include "Twain.h"

#include <QImage>
#include <QInputDialog>
#include <QStringList>

#ifdef PANTRIO_HAVE_SANE
#include <sane/sane.h>
#include <sane/saneopts.h>

#include <cstring>
#include <mutex>
#include <thread>
#include <vector>
#endif

namespace Twain {

namespace {

constexpr int kNotAcquired = -1;

} // namespace

#ifdef PANTRIO_HAVE_SANE

namespace {

// SANE starts once per program run, on a thread of its own: asking the backends for their
// devices takes seconds, and the window must not wait for it. The session stays open after
// that, so a scan opens its device at once. The state is never destroyed, as the probe may
// still run while the program ends.
struct SaneState
{
    // Guards the four members below, which the probe's thread and the callers share.
    std::mutex lock;
    bool probing = false;
    bool ready = false;
    QStringList devices;
    QString chosen;
};

SaneState& sane()
{
    static auto* state = new SaneState;
    return *state;
}

void probeDevices()
{
    SaneState& state = sane();
    // Gathered in a local list without the lock, so that a caller asking meanwhile gets an empty
    // list at once instead of waiting for the backends.
    QStringList found;
    const SANE_Device** list = nullptr;
    if (sane_init(nullptr, nullptr) == SANE_STATUS_GOOD &&
        sane_get_devices(&list, SANE_TRUE) == SANE_STATUS_GOOD && list)
        for (int index = 0; list[index]; ++index)
            found << QString::fromLocal8Bit(list[index]->name);
    const std::lock_guard<std::mutex> hold(state.lock);
    state.devices = found;
    state.ready = true;
}

// The devices found; none while the probe still runs, which it starts on first asking.
QStringList knownDevices()
{
    SaneState& state = sane();
    const std::lock_guard<std::mutex> hold(state.lock);
    // The flag is set under the lock and never cleared, so two early callers cannot start two
    // probes, and the first result stands for the whole run.
    if (!state.probing) {
        state.probing = true;
        std::thread(probeDevices).detach();
    }
    return state.ready ? state.devices : QStringList();
}

// A device that starts at no sensible resolution (SANE's test device) scans at 100 dpi; any
// other keeps its own.
void ensureResolution(SANE_Handle handle)
{
    constexpr double kLowestSensible = 50;
    constexpr int kFallbackDpi = 100;
    // Option 0 holds the number of options, so the search starts at 1; a null descriptor marks the
    // end of the list.
    for (SANE_Int option = 1;; ++option) {
        const SANE_Option_Descriptor* described = sane_get_option_descriptor(handle, option);
        if (!described)
            return;
        if (!described->name || std::strcmp(described->name, SANE_NAME_SCAN_RESOLUTION) != 0 ||
            !SANE_OPTION_IS_SETTABLE(described->cap) ||
            described->size < SANE_Int(sizeof(SANE_Word)))
            continue;
        // SANE gives a resolution either as a whole number or as 16.16 fixed point, where 100 dpi
        // is stored as 6553600. Both the reading and the writing below must convert accordingly.
        const bool fixed = described->type == SANE_TYPE_FIXED;
        if (!fixed && described->type != SANE_TYPE_INT)
            return;
        SANE_Word value = 0;
        if (sane_control_option(handle, option, SANE_ACTION_GET_VALUE, &value, nullptr) !=
            SANE_STATUS_GOOD)
            return;
        const double dpi = fixed ? SANE_UNFIX(value) : double(value);
        if (dpi >= kLowestSensible)
            return;
        SANE_Word wanted = fixed ? SANE_FIX(kFallbackDpi) : kFallbackDpi;
        sane_control_option(handle, option, SANE_ACTION_SET_VALUE, &wanted, nullptr);
        return;
    }
}

// One frame of 8-bit grey or colour samples, read whole.
QImage readFrame(SANE_Handle handle)
{
    SANE_Parameters frame{};
    if (sane_start(handle) != SANE_STATUS_GOOD)
        return {};
    // Any other depth or format would not fit the two image formats used below. The line count can
    // be -1 when the device does not know the length beforehand; such a frame is refused too.
    if (sane_get_parameters(handle, &frame) != SANE_STATUS_GOOD || frame.depth != 8 ||
        (frame.format != SANE_FRAME_GRAY && frame.format != SANE_FRAME_RGB) ||
        frame.pixels_per_line <= 0 || frame.lines <= 0) {
        sane_cancel(handle);
        return {};
    }
    // Lines may be padded, so the size comes from bytes_per_line and not from the width: 2552
    // bytes by 1100 lines make 2807200 bytes.
    const size_t expected = size_t(frame.bytes_per_line) * size_t(frame.lines);
    std::vector<SANE_Byte> samples;
    samples.reserve(expected);
    std::vector<SANE_Byte> buffer(32768);
    SANE_Int read = 0;
    SANE_Status status = SANE_STATUS_GOOD;
    // A good status can bring fewer bytes than the buffer holds, so just the first "read" bytes
    // are added. The loop ends on end of frame or on an error, told apart below.
    while ((status = sane_read(handle, buffer.data(), SANE_Int(buffer.size()), &read)) ==
           SANE_STATUS_GOOD)
        samples.insert(samples.end(), buffer.begin(), buffer.begin() + read);
    // SANE wants sane_cancel after a started scan even when the frame was read to its end.
    sane_cancel(handle);
    if (status != SANE_STATUS_EOF || samples.size() < expected)
        return {};
    const QImage::Format format =
        frame.format == SANE_FRAME_RGB ? QImage::Format_RGB888 : QImage::Format_Grayscale8;
    // This image only points into samples, which go when the function returns; the copy gives the
    // caller pixels of its own.
    const QImage view(samples.data(), frame.pixels_per_line, frame.lines, frame.bytes_per_line,
                      format);
    return view.copy();
}

} // namespace

int IsAvailable()
{
    return knownDevices().isEmpty() ? 0 : 1;
}

bool SelectImageSource(QWidget* owner)
{
    const QStringList devices = knownDevices();
    if (devices.isEmpty())
        return false;
    QString chosen;
    {
        // The lock is let go before the dialog opens; knownDevices takes the same mutex, which
        // cannot be locked twice by one thread.
        const std::lock_guard<std::mutex> hold(sane().lock);
        chosen = sane().chosen;
    }
    if (devices.size() > 1 && !devices.contains(chosen)) {
        bool answered = false;
        chosen = QInputDialog::getItem(owner, QString(), QString(), devices, 0, false, &answered);
        if (!answered)
            chosen.clear();
    }
    if (!devices.contains(chosen))
        chosen = devices.first();
    const std::lock_guard<std::mutex> hold(sane().lock);
    sane().chosen = chosen;
    return true;
}

int AcquireToFilename(QWidget*, const QString& path)
{
    const QStringList devices = knownDevices();
    QString device;
    {
        const std::lock_guard<std::mutex> hold(sane().lock);
        // A choice that is no longer among the devices is ignored, and the first device is used
        // for this scan without being remembered.
        device = devices.contains(sane().chosen) ? sane().chosen : QString();
    }
    if (device.isEmpty() && !devices.isEmpty())
        device = devices.first();
    SANE_Handle handle = nullptr;
    if (device.isEmpty() ||
        sane_open(device.toLocal8Bit().constData(), &handle) != SANE_STATUS_GOOD)
        return kNotAcquired;
    ensureResolution(handle);
    const QImage page = readFrame(handle);
    sane_close(handle);
    // The picture owns its pixels, so it can be saved after the device is closed. A failed save
    // counts as not acquired.
    return !page.isNull() && page.save(path, "BMP") ? 0 : kNotAcquired;
}

#else

int IsAvailable()
{
    return 0;
}

bool SelectImageSource(QWidget*)
{
    return false;
}

int AcquireToFilename(QWidget*, const QString&)
{
    return kNotAcquired;
}

#endif

} // namespace Twain
