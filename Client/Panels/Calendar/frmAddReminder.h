#pragma once

#include "DialogFrame.h"

#include <QPointer>
#include <QTime>
#include <memory>
#include <vector>

class QComboBox;
namespace kvcmctl1 {
class DateBox;
}
namespace TW3Lib {
class Calendar;
class Recipe;
} // namespace TW3Lib

namespace pnlCalendar {

// Sets a reminder for an item ("Parent") on a day at a half hour. A recipe kept in the
// calendar also gets a reminder for each line whose preparation starts days ahead. All the
// entries are saved together or none; the main entry goes back as "Calendar".
class frmAddReminder : public Panels::DialogFrame
{
    Q_OBJECT

public:
    static constexpr int kHalfHours = 48;
    static constexpr int kDefaultHalfHour = 19;

    explicit frmAddReminder(QWidget* parent = nullptr);

    kvcmctl1::DateBox* dateBox() const { return m_dbxDate; }
    QComboBox* timeBox() const { return m_cboTime; }

protected:
    void readInputs() override;
    bool readyToConfirm() override;
    void storeValues() override;

private:
    void updateOkButton();
    // The main entry and the advance ones together; none is kept when one fails.
    bool saveReminders();
    TW3Lib::Calendar* newEntry(QObject* parent, const QString& name, const QDate& day,
                               const QTime& time, const QString& notes);
    std::vector<std::unique_ptr<TW3Lib::Calendar>>
    advanceEntries(TW3Lib::Recipe& recipe, const QDate& day, const QTime& time);

    kvcmctl1::DateBox* m_dbxDate;
    QComboBox* m_cboTime;
    QPointer<QObject> m_item;
    QPointer<TW3Lib::Calendar> m_saved;
};

} // namespace pnlCalendar
