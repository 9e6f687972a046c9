#pragma once

#include "DialogFrame.h"

#include <QDate>
#include <QPointer>
#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;

namespace kvcmctl1 {
class DateBox;
}

namespace TW3Lib {
class Scheduler;
struct RecurrencePattern;
} // namespace TW3Lib

namespace pnlShopping {

// The recurrence of a shopping list or a meal plan: daily, weekly, monthly or yearly, from a
// start date with no end, a number of occurrences or an end date. It edits the "Scheduler" of
// the caller's bag in place and writes only on OK, every value read from the window before the
// first is written. OK stays disabled while a count is below 1, a day number is outside 1 to
// 31, a weekly pattern has no day ticked or an end date comes before the start, so no series
// without a step or without a day is ever stored.
class frmScheduler : public Panels::DialogFrame
{
    Q_OBJECT
    Q_PROPERTY(bool IsCacheable READ IsCacheable)

public:
    enum Pattern { Daily = 0, Weekly = 1, Monthly = 2, Yearly = 3 };

    explicit frmScheduler(QWidget* parent = nullptr);
    ~frmScheduler() override;

    bool IsCacheable() const { return false; }
    // Shows the pattern of the bag's Scheduler; always 0.
    Q_INVOKABLE int GetDetails();

    // The controls, for tests and journeys.
    QRadioButton* patternOption(int pattern) const { return m_optPattern.at(pattern); }
    QWidget* page(int pattern) const { return m_pages.at(pattern); }
    QRadioButton* everyDaysOption() const { return m_optEveryDays; }
    QRadioButton* everyWeekdayOption() const { return m_optEveryWeekday; }
    QLineEdit* dayCountBox() const { return m_txtDays; }
    QLineEdit* weekCountBox() const { return m_txtWeeks; }
    QCheckBox* weekDayBox(int index) const { return m_chkWeekDay.at(index); }
    QRadioButton* monthDayOption() const { return m_optMonthDay; }
    QRadioButton* monthTheOption() const { return m_optMonthThe; }
    QLineEdit* monthDayBox() const { return m_txtMonthDay; }
    QLineEdit* monthDayIntervalBox() const { return m_txtMonthDayInterval; }
    QComboBox* monthInstanceList() const { return m_cboMonthInstance; }
    QComboBox* monthDayKindList() const { return m_cboMonthDayKind; }
    QLineEdit* monthTheIntervalBox() const { return m_txtMonthTheInterval; }
    QRadioButton* yearEveryOption() const { return m_optYearEvery; }
    QRadioButton* yearTheOption() const { return m_optYearThe; }
    QComboBox* yearEveryMonthList() const { return m_cboYearEveryMonth; }
    QLineEdit* yearDayBox() const { return m_txtYearDay; }
    QComboBox* yearInstanceList() const { return m_cboYearInstance; }
    QComboBox* yearDayKindList() const { return m_cboYearDayKind; }
    QComboBox* yearMonthList() const { return m_cboYearMonth; }
    kvcmctl1::DateBox* startBox() const { return m_dbxStart; }
    kvcmctl1::DateBox* endByBox() const { return m_dbxEndBy; }
    QRadioButton* noEndOption() const { return m_optNoEnd; }
    QRadioButton* endAfterOption() const { return m_optEndAfter; }
    QRadioButton* endByOption() const { return m_optEndBy; }
    QLineEdit* occurrencesBox() const { return m_txtOccurrences; }

protected:
    void readInputs() override;
    bool readyToConfirm() override;
    void storeValues() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the window holds, read before anything is written.
    struct Choice
    {
        int type = 0;
        qint32 interval = 0;
        qint32 mask = 0;
        qint32 instance = 0;
        qint32 month = 0;
        qint32 dayOfMonth = 0;
        QDate start;
        QDate end;
        int range = 0; // 0 no end, 1 after a count, 2 by a date
        qint32 occurrences = 0;
    };

    void buildPatternFrame();
    void buildDayPage(QWidget* page);
    void buildWeekPage(QWidget* page);
    void buildMonthPage(QWidget* page);
    void buildYearPage(QWidget* page);
    void buildRangeFrame();
    void fillLists();
    void setDefaults();
    void connectRules();
    void showPattern(int pattern);
    void tickStartWeekday();
    void showStoredPattern(const TW3Lib::RecurrencePattern& stored);
    void showStoredRange(const TW3Lib::RecurrencePattern& stored);
    Choice readChoice() const;
    // False while a count, a day number, the weekly days or the end date cannot be stored.
    bool isComplete() const;
    void updateOkButton();

    std::array<QRadioButton*, 4> m_optPattern{};
    std::array<QWidget*, 4> m_pages{};
    QRadioButton* m_optEveryDays = nullptr;
    QRadioButton* m_optEveryWeekday = nullptr;
    QLineEdit* m_txtDays = nullptr;
    QLineEdit* m_txtWeeks = nullptr;
    std::array<QCheckBox*, 7> m_chkWeekDay{};
    QRadioButton* m_optMonthDay = nullptr;
    QRadioButton* m_optMonthThe = nullptr;
    QLineEdit* m_txtMonthDay = nullptr;
    QLineEdit* m_txtMonthDayInterval = nullptr;
    QComboBox* m_cboMonthInstance = nullptr;
    QComboBox* m_cboMonthDayKind = nullptr;
    QLineEdit* m_txtMonthTheInterval = nullptr;
    QRadioButton* m_optYearEvery = nullptr;
    QRadioButton* m_optYearThe = nullptr;
    QComboBox* m_cboYearEveryMonth = nullptr;
    QLineEdit* m_txtYearDay = nullptr;
    QComboBox* m_cboYearInstance = nullptr;
    QComboBox* m_cboYearDayKind = nullptr;
    QComboBox* m_cboYearMonth = nullptr;
    QGroupBox* m_frPattern = nullptr;
    QGroupBox* m_frRange = nullptr;
    kvcmctl1::DateBox* m_dbxStart = nullptr;
    kvcmctl1::DateBox* m_dbxEndBy = nullptr;
    QRadioButton* m_optNoEnd = nullptr;
    QRadioButton* m_optEndAfter = nullptr;
    QRadioButton* m_optEndBy = nullptr;
    QLineEdit* m_txtOccurrences = nullptr;
    QPointer<TW3Lib::Scheduler> m_scheduler;
    QDate m_callerDate;
};

} // namespace pnlShopping
