#pragma once

#include <QFont>
#include <QVariantMap>

// What a month view looks like: its saved properties with the values a newly placed view has.
// Colours are OLE colours (0x00BBGGRR, or a system colour with the high bit set); alignments
// are TextAlignEnum values (text drawing flags).
struct MonthViewStyle
{
    bool ShowToolTips = true;
    bool ShowTitle = false;
    bool DrawBorder = true;
    bool ShowToday = true;
    bool ShowWeeks = true;
    quint32 TodayColor = 0x80C0FF;
    quint32 BackColor = 0xCEDBDE;
    quint32 DisabledColor = 0xEFEFEF;
    quint32 HoverColor = 0xFFC0C0;
    int Arrows = 0;         // ArrowNone
    int FirstDayOfWeek = 2; // FirstDayMonday
    int OLEDropMode = 0;    // none
    quint32 TitleBackColor = 0xCECFCE;
    quint32 TitleForeColor = 0x6B696B;
    int TitleAlign = 262181; // AlignMiddleCenter
    int TitleHeight = 20;
    QFont TitleFont;
    quint32 WeekdayBackColor = 0xCECFCE;
    quint32 WeekdayForeColor = 0x6B696B;
    int WeekdayAlign = 262181;
    int WeekdayStyle = 0; // StyleDefault
    bool WeekdayBorder = true;
    QFont WeekdayFont;
    quint32 WeekBackColor = 0xCECFCE;
    quint32 WeekForeColor = 0x6B696B;
    int WeekAlign = 262181;
    bool WeekBorder = true;
    QFont WeekFont;
    quint32 DayBackColor = 0xCECFCE;
    quint32 DayForeColor = 0x6B696B;
    int DayAlign = 262176; // AlignTopLeft
    bool DayBorder = true;
    bool DayUnderline = false;
    QFont DayFont;

    // Takes the saved entries; a missing entry gives its saved default, and for the fonts and
    // DisabledColor the value the view has now.
    void read(const QVariantMap& bag);
    // Every entry that differs from its saved default, and the fonts always.
    QVariantMap write() const;
};
