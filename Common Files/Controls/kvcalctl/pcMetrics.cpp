/*
 * Reads the desktop's user-interface fonts and style measurements into records and numbers, and
 * builds fonts from those records on request. GetMetrics has to succeed first; until then the
 * records are blank and the measurements 0. FontHandle hands out cached fonts that live until
 * ClearUp, while BoldenedFontHandle and Font build a new one per call. MakeFont sizes a font in
 * pixels, FillFontObject in points for a given resolution.
 */
#include "pcMetrics.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QScreen>
#include <QStyle>
#include <cmath>

namespace {

constexpr int kFaceNameBytes = 32;
constexpr int kShownNameBytes = 29; // the font object takes no more of the face name

int screenPixelsPerInch()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? qRound(screen->logicalDotsPerInchY()) : 96;
}

// The record the system would give for a font: its pixel height as a negative height.
LogFontRecord recordOf(const QFont& font)
{
    LogFontRecord record;
    // pixelSize() is -1 for a font set in points, so its size is converted: 9 points at 96 dots
    // per inch give 9 * 96 / 72 = 12 pixels.
    const int pixels = font.pixelSize() > 0
                           ? font.pixelSize()
                           : kvcalctl::Nearest(font.pointSizeF() * screenPixelsPerInch() / 72.0);
    // The minus sign marks the height as pixels, which is what FillFontObject goes by when it
    // converts to points.
    record.Height = -pixels;
    record.Weight = font.weight();
    record.Italic = font.italic() ? 1 : 0;
    record.Underline = font.underline() ? 1 : 0;
    record.StrikeOut = font.strikeOut() ? 1 : 0;
    record.CharSet = 1; // the default character set
    record.FaceName = font.family().toLocal8Bit().left(kFaceNameBytes - 1);
    return record;
}

QFont menuFont()
{
    return QApplication::font("QMenu");
}

} // namespace

pcMetrics::~pcMetrics()
{
    ClearUp();
}

bool pcMetrics::GetMetrics()
{
    // This runs before the check below, so pointers from FontHandle become invalid even when the
    // call returns false.
    ClearUp();
    // The cast also gives null for a plain QCoreApplication, which has no widget style to measure.
    auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (application == nullptr)
        return false;
    // The system's user-interface fonts stand in for the window-title and icon-title fonts.
    const QFont general = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    m_records[IconTitleFont - 1] = recordOf(general);
    m_records[CaptionFont - 1] = recordOf(QFontDatabase::systemFont(QFontDatabase::TitleFont));
    m_records[SmallCaptionFont - 1] =
        recordOf(QFontDatabase::systemFont(QFontDatabase::SmallestReadableFont));
    m_records[MenuFont - 1] = recordOf(menuFont());
    m_records[StatusFont - 1] = recordOf(general);
    m_records[MessageFont - 1] = recordOf(general);

    const QStyle* style = QApplication::style();
    m_borderWidth = style->pixelMetric(QStyle::PM_DefaultFrameWidth);
    m_scrollWidth = style->pixelMetric(QStyle::PM_ScrollBarExtent);
    m_scrollHeight = m_scrollWidth;
    m_captionHeight = style->pixelMetric(QStyle::PM_TitleBarHeight);
    m_captionWidth = m_captionHeight;
    // Three quarters in whole numbers, at least 1: a title bar of 30 gives 90 / 4 = 22.
    m_smCaptionHeight = qMax(1, m_captionHeight * 3 / 4);
    m_smCaptionWidth = m_smCaptionHeight;
    m_menuHeight = QFontMetrics(menuFont()).height() +
                   2 * style->pixelMetric(QStyle::PM_MenuBarVMargin) +
                   2 * style->pixelMetric(QStyle::PM_MenuBarItemSpacing);
    m_menuWidth = m_menuHeight;
    return true;
}

LogFontRecord& pcMetrics::FontRecord(qint32 eFontNum)
{
    // The assertion is gone in release builds, so callers must check the number first, as
    // FontHandle does.
    Q_ASSERT(validNumber(eFontNum));
    return m_records[size_t(eFontNum - 1)];
}

const QFont* pcMetrics::FontHandle(qint32 eFontNum)
{
    if (!validNumber(eFontNum))
        return nullptr;
    return MakeCachedFont(eFontNum, FontRecord(eFontNum));
}

const QFont* pcMetrics::MakeCachedFont(qint32 eFontNum, const LogFontRecord& record)
{
    // The record counts only while the slot is empty. A change made through FontRecord after that
    // shows up only once ClearUp has emptied the slot.
    std::unique_ptr<QFont>& slot = m_handles[size_t(eFontNum - 1)];
    if (!slot)
        slot = std::make_unique<QFont>(MakeFont(record));
    return slot.get();
}

std::unique_ptr<QFont> pcMetrics::BoldenedFontHandle(qint32 eFontNum) const
{
    // A copy, so the stored record keeps its own weight.
    LogFontRecord record =
        validNumber(eFontNum) ? m_records[size_t(eFontNum - 1)] : LogFontRecord();
    record.Weight = record.Weight >= 700 ? 900 : 700;
    return std::make_unique<QFont>(MakeFont(record));
}

FontRef pcMetrics::Font(const QPaintDevice* lhDC, qint32 eFontNum) const
{
    auto font = std::make_shared<QFont>();
    if (!validNumber(eFontNum))
        return font;
    const int pixelsPerInch = lhDC != nullptr ? lhDC->logicalDpiY() : screenPixelsPerInch();
    FillFontObject(m_records[size_t(eFontNum - 1)], pixelsPerInch, *font);
    return font;
}

void pcMetrics::FillFontObject(const LogFontRecord& record, int pixelsPerInchY, QFont& font)
{
    QByteArray name = record.FaceName.left(kShownNameBytes);
    const int end = name.indexOf('\0');
    if (end >= 0)
        name.truncate(end);
    font.setFamily(QString::fromLocal8Bit(name));
    // At 96 dots per inch a height of -12 becomes 72 / 96 * 12 = 9 points. A positive height is
    // used as it stands, and qMax prevents a division by zero.
    const double size = record.Height >= 1
                            ? double(record.Height)
                            : std::abs(72.0 / qMax(1, pixelsPerInchY) * record.Height);
    // A font object cannot hold size 0 (a record of height 0): it keeps its default size.
    if (size > 0)
        font.setPointSizeF(size);
    font.setItalic(record.Italic != 0);
    font.setUnderline(record.Underline != 0);
    font.setStrikeOut(record.StrikeOut != 0);
    // Coarser than MakeFont: a weight of 500 already turns bold on here, whereas MakeFont passes
    // it through as 500.
    font.setBold(record.Weight > 400);
}

QFont pcMetrics::MakeFont(const LogFontRecord& record)
{
    QFont font;
    QByteArray name = record.FaceName.left(kFaceNameBytes);
    const int end = name.indexOf('\0');
    if (end >= 0)
        name.truncate(end);
    // An empty name, a height of 0 or a weight of 0 leaves the default of the new font in place.
    if (!name.isEmpty())
        font.setFamily(QString::fromLocal8Bit(name));
    if (record.Height < 0)
        font.setPixelSize(-record.Height);
    else if (record.Height > 0)
        font.setPixelSize(record.Height);
    if (record.Weight > 0)
        font.setWeight(QFont::Weight(qBound(1, int(record.Weight), 1000)));
    font.setItalic(record.Italic != 0);
    font.setUnderline(record.Underline != 0);
    font.setStrikeOut(record.StrikeOut != 0);
    return font;
}

void pcMetrics::ClearUp()
{
    // Fonts given out by FontHandle die here; those from BoldenedFontHandle and Font belong to
    // their callers and survive.
    for (std::unique_ptr<QFont>& slot : m_handles)
        slot.reset();
}
