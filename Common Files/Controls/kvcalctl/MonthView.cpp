#include "MonthView.h"

#include "Component.h"
#include "OleColour.h"

#include <QLocale>
#include <QMouseEvent>
#include <QPainter>

PANTRIO_COMPONENT("kvcalctl.MonthView", MonthView);

namespace {

constexpr int kColumns = 7;
constexpr int kWeekRows = 6;
constexpr int kTitleRows = 1; // the weekday titles

// The one-letter name of a weekday. Some locales (the C locale among them) give digits as
// narrow names, so fall back to the short name's first letter, then to the English name's.
QString weekdayLetter(const QLocale& locale, Qt::DayOfWeek day)
{
    for (const QString& name :
         {locale.dayName(day, QLocale::NarrowFormat), locale.dayName(day, QLocale::ShortFormat)}) {
        if (!name.isEmpty() && name.front().isLetter())
            return name.left(1);
    }
    return QLocale(QLocale::English).dayName(day, QLocale::NarrowFormat).left(1);
}

QColor colourOf(quint32 colour)
{
    return OleColour::toColor(qint64(colour));
}

// DrawText-style alignment bits: 1 centre, 2 right; 4 middle, 8 bottom.
Qt::Alignment alignmentOf(int align)
{
    Qt::Alignment alignment = (align & 2)   ? Qt::AlignRight
                              : (align & 1) ? Qt::AlignHCenter
                                            : Qt::AlignLeft;
    alignment |= (align & 8) ? Qt::AlignBottom : (align & 4) ? Qt::AlignVCenter : Qt::AlignTop;
    return alignment;
}

} // namespace

MonthView::MonthView(QWidget* parent) : QWidget(parent), m_value(QDateTime::currentDateTime())
{
    rebuildWeeks();
}

void MonthView::changed(const char* name)
{
    Q_EMIT propertyChanged(QLatin1String(name));
    update();
}

void MonthView::setValue(const QDateTime& value)
{
    m_value = value;
    rebuildWeeks();
    changed("Value");
    Q_EMIT Changed();
}

void MonthView::setFirstDayOfWeek(int day)
{
    m_firstDayOfWeek = day;
    rebuildWeeks();
    changed("FirstDayOfWeek");
}

#define MONTHVIEW_SETTER(Setter, Type, member, Name)                                               \
    void MonthView::Setter(Type value)                                                             \
    {                                                                                              \
        member = value;                                                                            \
        changed(Name);                                                                             \
    }

MONTHVIEW_SETTER(setDrawBorder, bool, m_drawBorder, "DrawBorder")
MONTHVIEW_SETTER(setBackColor, quint32, m_backColor, "BackColor")
MONTHVIEW_SETTER(setDisabledColor, quint32, m_disabledColor, "DisabledColor")
MONTHVIEW_SETTER(setTitleBackColor, quint32, m_titleBackColor, "TitleBackColor")
MONTHVIEW_SETTER(setWeekdayBackColor, quint32, m_weekdayBackColor, "WeekdayBackColor")
MONTHVIEW_SETTER(setWeekBackColor, quint32, m_weekBackColor, "WeekBackColor")
MONTHVIEW_SETTER(setDayBackColor, quint32, m_dayBackColor, "DayBackColor")
MONTHVIEW_SETTER(setTitleForeColor, quint32, m_titleForeColor, "TitleForeColor")
MONTHVIEW_SETTER(setWeekdayForeColor, quint32, m_weekdayForeColor, "WeekdayForeColor")
MONTHVIEW_SETTER(setDayForeColor, quint32, m_dayForeColor, "DayForeColor")
MONTHVIEW_SETTER(setTitleFont, const QFont&, m_titleFont, "TitleFont")
MONTHVIEW_SETTER(setWeekdayFont, const QFont&, m_weekdayFont, "WeekdayFont")
MONTHVIEW_SETTER(setWeekFont, const QFont&, m_weekFont, "WeekFont")
MONTHVIEW_SETTER(setDayFont, const QFont&, m_dayFont, "DayFont")
MONTHVIEW_SETTER(setDayUnderline, bool, m_dayUnderline, "DayUnderline")
MONTHVIEW_SETTER(setDayBorder, bool, m_dayBorder, "DayBorder")
MONTHVIEW_SETTER(setWeekBorder, bool, m_weekBorder, "WeekBorder")
MONTHVIEW_SETTER(setWeekdayBorder, bool, m_weekdayBorder, "WeekdayBorder")
MONTHVIEW_SETTER(setDayAlign, int, m_dayAlign, "DayAlign")
MONTHVIEW_SETTER(setWeekAlign, int, m_weekAlign, "WeekAlign")
MONTHVIEW_SETTER(setWeekdayAlign, int, m_weekdayAlign, "WeekdayAlign")
MONTHVIEW_SETTER(setWeekdayStyle, int, m_weekdayStyle, "WeekdayStyle")

#undef MONTHVIEW_SETTER

Qt::DayOfWeek MonthView::firstDay() const
{
    if (m_firstDayOfWeek < FirstDaySunday || m_firstDayOfWeek > FirstDaySaturday)
        return QLocale().firstDayOfWeek();
    // Sunday is 1 here and 7 in Qt.
    return Qt::DayOfWeek(m_firstDayOfWeek == FirstDaySunday ? 7 : m_firstDayOfWeek - 1);
}

void MonthView::rebuildWeeks()
{
    const QDate first(m_value.date().year(), m_value.date().month(), 1);
    m_leadingBlanks = first.isValid() ? (first.dayOfWeek() - firstDay() + kColumns) % kColumns : 0;
}

QString MonthView::weekdayTitle(Qt::DayOfWeek day) const
{
    const QLocale locale;
    switch (m_weekdayStyle) {
    case StyleFull:
        return locale.dayName(day, QLocale::LongFormat);
    case StyleLetter:
        return weekdayLetter(locale, day);
    default:
        return locale.dayName(day, QLocale::ShortFormat);
    }
}

QRect MonthView::cell(int row, int column) const
{
    const int rows = kTitleRows + kWeekRows;
    const int left = column * width() / kColumns;
    const int right = (column + 1) * width() / kColumns;
    const int top = row * height() / rows;
    const int bottom = (row + 1) * height() / rows;
    return QRect(left, top, right - left, bottom - top);
}

QRect MonthView::dayRect(int day) const
{
    if (day < 1 || day > m_value.date().daysInMonth())
        return {};
    const int index = m_leadingBlanks + day - 1;
    return cell(kTitleRows + index / kColumns, index % kColumns);
}

int MonthView::dayAt(const QPoint& point) const
{
    for (int day = 1; day <= m_value.date().daysInMonth(); ++day) {
        if (dayRect(day).contains(point))
            return day;
    }
    return 0;
}

void MonthView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), colourOf(isEnabled() ? m_backColor : m_disabledColor));
    painter.setFont(m_weekdayFont);
    for (int column = 0; column < kColumns; ++column) {
        const QRect title = cell(0, column);
        painter.fillRect(title, colourOf(m_weekdayBackColor));
        painter.setPen(colourOf(m_weekdayForeColor));
        const auto day = Qt::DayOfWeek((firstDay() - 1 + column) % kColumns + 1);
        painter.drawText(title, alignmentOf(m_weekdayAlign), weekdayTitle(day));
        if (m_weekdayBorder)
            painter.drawRect(title.adjusted(0, 0, -1, -1));
    }
    QFont dayFont = m_dayFont;
    dayFont.setUnderline(m_dayUnderline);
    painter.setFont(dayFont);
    const QDate shown = m_value.date();
    for (int day = 1; day <= shown.daysInMonth(); ++day) {
        const QRect box = dayRect(day);
        const bool selected = day == shown.day();
        painter.fillRect(box, selected ? palette().color(QPalette::Highlight)
                                       : colourOf(m_dayBackColor));
        painter.setPen(selected ? palette().color(QPalette::HighlightedText)
                                : colourOf(m_dayForeColor));
        painter.drawText(box, alignmentOf(m_dayAlign), QString::number(day));
        if (m_dayBorder)
            painter.drawRect(box.adjusted(0, 0, -1, -1));
    }
    if (m_drawBorder) {
        painter.setPen(palette().color(QPalette::Shadow));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void MonthView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const int day = dayAt(event->position().toPoint());
    if (day == 0)
        return;
    const QDate date(m_value.date().year(), m_value.date().month(), day);
    setValue(QDateTime(date, m_value.time()));
    Q_EMIT DayClicked(qint16(day));
}
