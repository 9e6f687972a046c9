/*
 * Reads the platform's fonts through Qt into optional slots, indexed by kind minus one, and hands
 * out copies; a slot not yet filled gives a default-constructed font.
 */
#include "pcMetrics.h"

#include <QApplication>
#include <QFontDatabase>

namespace kvcmctl1 {

bool pcMetrics::GetMetrics()
{
    ClearUp();
    const QFont general = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    m_fonts[IconTitleFont - 1] = general;
    m_fonts[CaptionFont - 1] = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    m_fonts[SmallCaptionFont - 1] = QFontDatabase::systemFont(QFontDatabase::SmallestReadableFont);
    m_fonts[MenuFont - 1] = QApplication::font("QMenu");
    m_fonts[StatusFont - 1] = QApplication::font("QStatusBar");
    m_fonts[MessageFont - 1] = QApplication::font("QMessageBox");
    return true;
}

QFont pcMetrics::Font(int kind) const
{
    // The range test must come first: kind 0 would index slot -1 and kind 7 slot 6, past the end.
    if (kind < IconTitleFont || kind > MessageFont || !m_fonts[kind - 1])
        return QFont();
    return *m_fonts[kind - 1];
}

void pcMetrics::ClearUp()
{
    m_fonts.fill(std::nullopt);
}

} // namespace kvcmctl1
