/*
 * Shows the same date, 24 December 2026, in three MonthView controls, so that the differences
 * between them come from the week start, the weekday style and the colours alone. The controls are
 * children of one new section, and the gallery then positions, captions and records them.
 */
#include "ControlGallery.h"
#include "GalleryPages.h"
#include "MonthView.h"

#include <QDateTime>

namespace GalleryPages {

void addCalendarControls(ControlGallery& gallery)
{
    QWidget* section = gallery.addSection(QStringLiteral("kvcalctl"));
    const QDateTime christmasEve(QDate(2026, 12, 24), QTime());

    auto* month = new MonthView(section);
    month->setValue(christmasEve);
    // The gallery puts the caption in the 16 pixels above the rectangle, here from 24 to 40, so
    // that strip must stay free.
    gallery.place(section, QStringLiteral("MonthView"), month, QRect(10, 40, 220, 160));

    auto* coloured = new MonthView(section);
    coloured->setValue(christmasEve);
    coloured->setFirstDayOfWeek(MonthView::FirstDaySunday);
    coloured->setWeekdayStyle(MonthView::StyleFull);
    coloured->setTitleBackColor(0x804020);
    coloured->setTitleForeColor(0xFFFFFF);
    coloured->setWeekdayBackColor(0xF0E0D0);
    coloured->setDayBackColor(0xFFFFFF);
    gallery.place(section, QStringLiteral("Sunday first, full day names, colours"), coloured,
                  QRect(250, 40, 400, 160));

    auto* letters = new MonthView(section);
    letters->setValue(christmasEve);
    letters->setWeekdayStyle(MonthView::StyleLetter);
    gallery.place(section, QStringLiteral("one-letter day names"), letters,
                  QRect(10, 230, 190, 140));
}

} // namespace GalleryPages
