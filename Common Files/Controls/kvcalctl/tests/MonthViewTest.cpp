#include "MonthView.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

TEST(MonthView, ValueShowsItsMonthAndRaisesChanged)
{
    MonthView view;
    QSignalSpy changes(&view, &MonthView::Changed);
    QSignalSpy reports(&view, &MonthView::propertyChanged);
    view.setValue(QDateTime(QDate(2005, 3, 15), QTime(10, 0)));
    EXPECT_EQ(changes.count(), 1);
    ASSERT_EQ(reports.count(), 1);
    EXPECT_EQ(reports[0][0].toString(), "Value");
    EXPECT_TRUE(view.dayRect(31).isValid());
    EXPECT_FALSE(view.dayRect(32).isValid());
}

TEST(MonthView, FirstDayOfWeekPlacesDayOne)
{
    MonthView view;
    view.resize(7 * 20, 7 * 20);
    view.setValue(QDateTime(QDate(2005, 3, 1), QTime())); // a Tuesday
    view.setFirstDayOfWeek(MonthView::FirstDayMonday);
    EXPECT_EQ(view.dayRect(1).left(), 20);
    view.setFirstDayOfWeek(MonthView::FirstDaySunday);
    EXPECT_EQ(view.dayRect(1).left(), 40);
    view.setFirstDayOfWeek(MonthView::FirstDayTuesday);
    EXPECT_EQ(view.dayRect(1).left(), 0);
}

TEST(MonthView, ClickingADaySetsTheValueBeforeDayClicked)
{
    MonthView view;
    view.resize(140, 140);
    view.setValue(QDateTime(QDate(2005, 3, 15), QTime(9, 30)));
    QDate seen;
    QObject::connect(&view, &MonthView::DayClicked, [&](qint16 day) {
        EXPECT_EQ(day, 10);
        seen = view.Value().date();
    });
    QTest::mouseClick(&view, Qt::LeftButton, {}, view.dayRect(10).center());
    EXPECT_EQ(seen, QDate(2005, 3, 10));
    EXPECT_EQ(view.Value().time(), QTime(9, 30));
}

TEST(MonthView, LetterStyleShowsALetterForEveryWeekdayInEveryLocale)
{
    const QLocale saved;
    MonthView view;
    view.setWeekdayStyle(MonthView::StyleLetter);
    struct Case
    {
        QLocale locale;
        QString letters;
    };
    // The C locale gives digits as narrow day names; the titles must still be letters.
    for (const Case& c : {Case{QLocale::c(), "MTWTFSS"}, Case{QLocale(QLocale::English), "MTWTFSS"},
                          Case{QLocale(QLocale::German), "MDMDFSS"}}) {
        QLocale::setDefault(c.locale);
        QString shown;
        for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
            shown += view.weekdayTitle(Qt::DayOfWeek(day));
        EXPECT_EQ(shown.toStdString(), c.letters.toStdString()) << c.locale.name().toStdString();
    }
    QLocale::setDefault(saved);
}
