#pragma once

#include "kvcalctlHelpers.h"

#include <QByteArray>
#include <QFont>
#include <array>
#include <memory>

class QPaintDevice;

// A logical-font record: what the system's user-interface fonts are described by.
struct LogFontRecord
{
    qint32 Height = 0; // negative: the character height in pixels; positive: taken as points
    qint32 Weight = 0; // 400 normal, 700 bold
    quint8 Italic = 0;
    quint8 Underline = 0;
    quint8 StrikeOut = 0;
    quint8 CharSet = 0;
    QByteArray FaceName; // up to 32 bytes in the system's 8-bit code page
};

// The system's window metrics and user-interface fonts, read once by GetMetrics, and the fonts
// made from them: cached fonts per font number, bold variants, and font objects for a device.
// Each calendar view owns one and hands it to its entry lists and entries.
class pcMetrics
{
public:
    // The font numbers (eFontNum).
    enum FontNumber : qint32 {
        IconTitleFont = 1,
        CaptionFont = 2,
        SmallCaptionFont = 3,
        MenuFont = 4,
        StatusFont = 5,
        MessageFont = 6,
    };

    pcMetrics() = default;
    ~pcMetrics();
    pcMetrics(const pcMetrics&) = delete;
    pcMetrics& operator=(const pcMetrics&) = delete;

    // Drops the cached fonts and reads the metrics and fonts again; false when there is no
    // graphical session to read them from (the records then stay as they were).
    bool GetMetrics();

    // The cached font of a number, made on first use; the object keeps it until ClearUp.
    // Null for a number outside 1 to 6.
    const QFont* FontHandle(qint32 eFontNum);
    // A new font of the number made bolder (700, or 900 when it is bold already); the caller
    // owns it. A number outside 1 to 6 gives a bold font of an all-zero record.
    std::unique_ptr<QFont> BoldenedFontHandle(qint32 eFontNum) const;
    // A new font object of the number, sized for the device (null: the screen); a number
    // outside 1 to 6 gives a new font with its own defaults.
    FontRef Font(const QPaintDevice* lhDC, qint32 eFontNum) const;

    qint32 CaptionHeight() const { return m_captionHeight; }
    qint32 CaptionWidth() const { return m_captionWidth; }
    qint32 MenuHeight() const { return m_menuHeight; }
    qint32 MenuWidth() const { return m_menuWidth; }
    qint32 ScrollHeight() const { return m_scrollHeight; }
    qint32 ScrollWidth() const { return m_scrollWidth; }
    qint32 SMCaptionHeight() const { return m_smCaptionHeight; }
    qint32 SMCaptionWIdth() const { return m_smCaptionWidth; }
    qint32 BorderWidth() const { return m_borderWidth; }

    // Deletes the cached fonts.
    void ClearUp();

    // Library use: the record of a font number (1 to 6), and the filling of a font object
    // from a record for a device of the given vertical resolution.
    LogFontRecord& FontRecord(qint32 eFontNum);
    static void FillFontObject(const LogFontRecord& record, int pixelsPerInchY, QFont& font);
    static QFont MakeFont(const LogFontRecord& record);

private:
    static bool validNumber(qint32 eFontNum) { return eFontNum >= 1 && eFontNum <= 6; }
    const QFont* MakeCachedFont(qint32 eFontNum, const LogFontRecord& record);

    std::array<LogFontRecord, 6> m_records; // icon title, caption, small caption, menu, ...
    std::array<std::unique_ptr<QFont>, 6> m_handles;
    qint32 m_borderWidth = 0;
    qint32 m_scrollWidth = 0;
    qint32 m_scrollHeight = 0;
    qint32 m_captionWidth = 0;
    qint32 m_captionHeight = 0;
    qint32 m_smCaptionWidth = 0;
    qint32 m_smCaptionHeight = 0;
    qint32 m_menuWidth = 0;
    qint32 m_menuHeight = 0;
};
