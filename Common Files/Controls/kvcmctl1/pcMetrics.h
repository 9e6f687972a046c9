#pragma once

#include <QFont>
#include <array>
#include <optional>

namespace kvcmctl1 {

// The system fonts of the controls: read once with GetMetrics, then handed out as new font
// objects by kind.
class pcMetrics
{
public:
    enum FontKind {
        IconTitleFont = 1,
        CaptionFont = 2,
        SmallCaptionFont = 3,
        MenuFont = 4,
        StatusFont = 5,
        MessageFont = 6,
    };

    // Forgets what was read before, then reads the system fonts; true when all were read.
    bool GetMetrics();
    // A new font of the kind (the platform's default font for any other kind or before
    // GetMetrics).
    QFont Font(int kind) const;
    void ClearUp();

private:
    std::array<std::optional<QFont>, 6> m_fonts;
};

} // namespace kvcmctl1
