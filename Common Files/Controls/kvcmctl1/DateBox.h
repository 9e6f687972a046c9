#pragma once

#include "basAPI.h"

#include <QDateTime>
#include <QVariant>
#include <QWidget>
#include <array>

class MonthView;
class QFrame;
class QLabel;
class QLineEdit;

namespace kvcmctl1 {

class FlatButton;
class Hyperlink;
class PropertyBag;

// A one-line date box with a drop-down button that opens a small calendar panel: a month
// calendar, or a page of twelve month buttons. Typing is limited to what dates are written
// with (digits, letters, "." and "/", and the separators of the box's own form); "+" and "-"
// step one day, Ctrl+D puts in today. Leaving the box accepts a date between 1901 and 2199
// (DateChange) or rejects the text (InvalidInput, once for the same text) and keeps the focus.
//
// Value is empty (Vb::empty()), a text or a date. The panel is a pop-up window: a click outside
// closes it, as does Escape or the box losing the focus.
class DateBox : public QWidget
{
    Q_OBJECT
    Q_CLASSINFO("TypeName", "DateBox")
    Q_PROPERTY(int FirstDayOfWeek READ FirstDayOfWeek WRITE setFirstDayOfWeek)
    Q_PROPERTY(bool ShowMonths READ ShowMonths WRITE setShowMonths)
    Q_PROPERTY(bool Datachanged READ Datachanged WRITE setDatachanged)
    Q_PROPERTY(QString CustomDateFormat READ CustomDateFormat WRITE setCustomDateFormat)
    Q_PROPERTY(int DateFormat READ DateFormat WRITE setDateFormat)
    Q_PROPERTY(bool Locked READ Locked WRITE setLocked)
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabledProperty)
    Q_PROPERTY(quint32 TodayColor READ TodayColor WRITE setTodayColor)
    Q_PROPERTY(bool ShowToday READ ShowToday WRITE setShowToday)
    Q_PROPERTY(QDateTime Today READ Today)
    Q_PROPERTY(QVariant Value READ Value WRITE setValue)

public:
    enum DateFormats {
        GeneralDate = 0,
        LongDate = 1,
        MediumDate = 2,
        ShortDate = 3,
        Custom = 4,
    };
    Q_ENUM(DateFormats)
    enum DropDownEnum { Up = 0, Down = 1 };
    Q_ENUM(DropDownEnum)

    static constexpr OleColor kDefaultTodayColor = 8438015; // RGB(255, 192, 128)
    // The date a blank value reads as: 30 December 1899, midnight.
    static QDateTime zeroDate();

    explicit DateBox(QWidget* parent = nullptr);
    ~DateBox() override;

    int FirstDayOfWeek() const { return m_firstDayOfWeek; }
    void setFirstDayOfWeek(int day);
    // Gets/sets whether to show the months or not.
    bool ShowMonths() const { return m_showMonths; }
    void setShowMonths(bool show);
    // Gets/sets whether the date has been changed or not.
    bool Datachanged() const { return m_dataChanged; }
    void setDatachanged(bool changed) { m_dataChanged = changed; }
    // Gets/sets the custom date format.
    QString CustomDateFormat() const { return m_customDateFormat; }
    void setCustomDateFormat(const QString& format);
    // Gets/sets the current date format.
    int DateFormat() const { return m_dateFormat; }
    void setDateFormat(int format);
    bool Locked() const { return m_locked; }
    void setLocked(bool locked);
    bool Enabled() const { return m_enabled; }
    void setEnabledProperty(bool enabled);
    // Gets/sets the current date highlight color.
    OleColor TodayColor() const { return m_todayColor; }
    void setTodayColor(OleColor colour);
    // Gets/sets whether to highlight the current date or not.
    bool ShowToday() const { return m_showToday; }
    void setShowToday(bool show);
    QDateTime Today() const;

    // Reading first takes a valid date from the text box.
    QVariant Value();
    void setValue(const QVariant& value);

    Q_INVOKABLE void Hide();
    Q_INVOKABLE void SetCurrentMonth();

    // Reads the saved properties; the date format is always the short date afterwards.
    void ReadProperties(const PropertyBag& bag);
    void WriteProperties(PropertyBag& bag) const;

    // The parts, for hosts and tests.
    QLineEdit* textBox() const { return m_text; }
    FlatButton* dropDownButton() const { return m_dropDown; }
    QFrame* panel() const { return m_panel; }
    MonthView* calendar() const { return m_calendar; }
    Hyperlink* monthLink() const { return m_monthLink; }
    FlatButton* monthButton(int index) const { return m_monthButtons.at(index); }
    FlatButton* backButton() const { return m_back; }
    FlatButton* forwardButton() const { return m_forward; }
    QWidget* monthPage() const { return m_monthPage; }
    int displayedMonth() const { return m_month; }
    int displayedYear() const { return m_year; }

Q_SIGNALS:
    void DateChange(const QDateTime& NewDate);
    void DropDown(int DropDown);
    // The host may change the character or cancel it with 0.
    void KeyPress(qint16* KeyAscii);
    void InvalidDate();
    void InvalidInput(const QString& UserInput);
    void propertyChanged(const QString& name);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildPanel();
    void buildMonthPage();
    QString formatString() const;
    QString formatValue(const QVariant& value) const;
    void refreshDisplay();
    void layOut();
    bool filterKeyPress(QKeyEvent* event);
    void stepDay(int days);
    void validate();
    void onTextChanged(const QString& text);
    void insertToday();
    void openPanel();
    void closePanel();
    void onPanelHidden();
    void showCalendarPage(bool calendar);
    void onCalendarChanged();
    void onMonthLinkClick();
    void step(int direction);
    void onDayClicked(qint16 day);
    void onMonthClicked(int index);
    void raiseDateChange();
    void setCalendarValue(const QDateTime& value);

    QVariant m_value;
    int m_month = 1;
    int m_year = 2000;
    bool m_showToday = true;
    OleColor m_todayColor = kDefaultTodayColor;
    bool m_locked = false;
    bool m_enabled = true;
    bool m_showMonths = false;
    bool m_dataChanged = false;
    int m_dateFormat = ShortDate;
    QString m_customDateFormat;
    // The last text refused, so that its message shows only once.
    QString m_refusedText;
    int m_firstDayOfWeek = 2;
    bool m_closingByCode = false;

    QLineEdit* m_text;
    FlatButton* m_dropDown;
    QFrame* m_panel;
    Hyperlink* m_monthLink;
    FlatButton* m_back;
    FlatButton* m_forward;
    MonthView* m_calendar;
    QWidget* m_monthPage;
    QLabel* m_monthTitle;
    std::array<FlatButton*, 12> m_monthButtons{};
};

} // namespace kvcmctl1
