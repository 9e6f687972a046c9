#pragma once

#include <QDateTime>
#include <QFont>
#include <QWidget>

// The month calendar: a row of weekday titles over six weeks of day cells of the shown month.
// Clicking a day makes it the Value and raises DayClicked. The look is set through the colour,
// font, border, alignment and weekday-style properties; colours are OLE colour values.
class MonthView : public QWidget
{
    Q_OBJECT
    Q_CLASSINFO("TypeName", "MonthView")
    Q_PROPERTY(QDateTime Value READ Value WRITE setValue)
    Q_PROPERTY(int FirstDayOfWeek READ FirstDayOfWeek WRITE setFirstDayOfWeek)
    Q_PROPERTY(bool DrawBorder MEMBER m_drawBorder WRITE setDrawBorder)
    Q_PROPERTY(quint32 BackColor MEMBER m_backColor WRITE setBackColor)
    Q_PROPERTY(quint32 DisabledColor MEMBER m_disabledColor WRITE setDisabledColor)
    Q_PROPERTY(quint32 TitleBackColor MEMBER m_titleBackColor WRITE setTitleBackColor)
    Q_PROPERTY(quint32 WeekdayBackColor MEMBER m_weekdayBackColor WRITE setWeekdayBackColor)
    Q_PROPERTY(quint32 WeekBackColor MEMBER m_weekBackColor WRITE setWeekBackColor)
    Q_PROPERTY(quint32 DayBackColor MEMBER m_dayBackColor WRITE setDayBackColor)
    Q_PROPERTY(quint32 TitleForeColor MEMBER m_titleForeColor WRITE setTitleForeColor)
    Q_PROPERTY(quint32 WeekdayForeColor MEMBER m_weekdayForeColor WRITE setWeekdayForeColor)
    Q_PROPERTY(quint32 DayForeColor MEMBER m_dayForeColor WRITE setDayForeColor)
    Q_PROPERTY(QFont TitleFont MEMBER m_titleFont WRITE setTitleFont)
    Q_PROPERTY(QFont WeekdayFont MEMBER m_weekdayFont WRITE setWeekdayFont)
    Q_PROPERTY(QFont WeekFont MEMBER m_weekFont WRITE setWeekFont)
    Q_PROPERTY(QFont DayFont MEMBER m_dayFont WRITE setDayFont)
    Q_PROPERTY(bool DayUnderline MEMBER m_dayUnderline WRITE setDayUnderline)
    Q_PROPERTY(bool DayBorder MEMBER m_dayBorder WRITE setDayBorder)
    Q_PROPERTY(bool WeekBorder MEMBER m_weekBorder WRITE setWeekBorder)
    Q_PROPERTY(bool WeekdayBorder MEMBER m_weekdayBorder WRITE setWeekdayBorder)
    Q_PROPERTY(int DayAlign MEMBER m_dayAlign WRITE setDayAlign)
    Q_PROPERTY(int WeekAlign MEMBER m_weekAlign WRITE setWeekAlign)
    Q_PROPERTY(int WeekdayAlign MEMBER m_weekdayAlign WRITE setWeekdayAlign)
    Q_PROPERTY(int WeekdayStyle MEMBER m_weekdayStyle WRITE setWeekdayStyle)

public:
    enum FirstDayofWeekEnum {
        FirstDayUseSystem = 0,
        FirstDaySunday = 1,
        FirstDayMonday = 2,
        FirstDayTuesday = 3,
        FirstDayWednesday = 4,
        FirstDayThursday = 5,
        FirstDayFriday = 6,
        FirstDaySaturday = 7,
    };
    Q_ENUM(FirstDayofWeekEnum)
    enum WeekdayStyleEnum {
        StyleDefault = 0,
        StyleFull = 1,
        StyleAbbreviation = 2,
        StyleLetter = 3
    };
    Q_ENUM(WeekdayStyleEnum)
    // Text alignment: the horizontal part in the low bits (0 left, 1 centre, 2 right).
    enum TextAlignEnum { AlignMiddleCenter = 262181 };
    Q_ENUM(TextAlignEnum)

    explicit MonthView(QWidget* parent = nullptr);

    QDateTime Value() const { return m_value; }
    // Stores the date, shows its month, reports the change, redraws and raises Changed.
    void setValue(const QDateTime& value);
    int FirstDayOfWeek() const { return m_firstDayOfWeek; }
    void setFirstDayOfWeek(int day);

    void setDrawBorder(bool on);
    void setBackColor(quint32 colour);
    void setDisabledColor(quint32 colour);
    void setTitleBackColor(quint32 colour);
    void setWeekdayBackColor(quint32 colour);
    void setWeekBackColor(quint32 colour);
    void setDayBackColor(quint32 colour);
    void setTitleForeColor(quint32 colour);
    void setWeekdayForeColor(quint32 colour);
    void setDayForeColor(quint32 colour);
    void setTitleFont(const QFont& font);
    void setWeekdayFont(const QFont& font);
    void setWeekFont(const QFont& font);
    void setDayFont(const QFont& font);
    void setDayUnderline(bool on);
    void setDayBorder(bool on);
    void setWeekBorder(bool on);
    void setWeekdayBorder(bool on);
    void setDayAlign(int align);
    void setWeekAlign(int align);
    void setWeekdayAlign(int align);
    void setWeekdayStyle(int style);

    // The cell of a day of the shown month, in widget coordinates; empty for other days.
    QRect dayRect(int day) const;
    // The day of the shown month under the point, 0 when there is none.
    int dayAt(const QPoint& point) const;
    // The title drawn over a weekday's column in the current weekday style.
    QString weekdayTitle(Qt::DayOfWeek day) const;

Q_SIGNALS:
    void DayClicked(qint16 day);
    void Changed();
    void propertyChanged(const QString& name);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void rebuildWeeks();
    Qt::DayOfWeek firstDay() const;
    QRect cell(int row, int column) const;
    void changed(const char* name);

    QDateTime m_value;
    int m_firstDayOfWeek = FirstDayUseSystem;
    int m_leadingBlanks = 0; // cells before day 1 in the first week row
    bool m_drawBorder = true;
    quint32 m_backColor = 0x8000000F;
    quint32 m_disabledColor = 0x8000000F;
    quint32 m_titleBackColor = 0x8000000F;
    quint32 m_weekdayBackColor = 0x8000000F;
    quint32 m_weekBackColor = 0x8000000F;
    quint32 m_dayBackColor = 0x80000005;
    quint32 m_titleForeColor = 0x80000012;
    quint32 m_weekdayForeColor = 0x80000012;
    quint32 m_dayForeColor = 0x80000008;
    QFont m_titleFont;
    QFont m_weekdayFont;
    QFont m_weekFont;
    QFont m_dayFont;
    bool m_dayUnderline = false;
    bool m_dayBorder = true;
    bool m_weekBorder = true;
    bool m_weekdayBorder = true;
    int m_dayAlign = AlignMiddleCenter;
    int m_weekAlign = AlignMiddleCenter;
    int m_weekdayAlign = AlignMiddleCenter;
    int m_weekdayStyle = StyleDefault;
};
