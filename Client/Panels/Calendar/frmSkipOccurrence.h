#pragma once

#include "DialogFrame.h"

#include <QDate>
#include <QPointer>
#include <array>

class QLabel;
class QRadioButton;
namespace TW3Lib {
class Scheduler;
}

namespace pnlCalendar {

// Skips occurrences of a repeating item from one of its dates: the first open one, the one on
// the date, the overdue ones up to it, or every open one. The item's Scheduler does the
// skipping; the caller is handed the date back as "Date".
class frmSkipOccurrence : public Panels::DialogFrame
{
    Q_OBJECT

public:
    explicit frmSkipOccurrence(QWidget* parent = nullptr);

    // The option of that skip kind (twSkipType 0..3).
    QRadioButton* option(int skipType) const { return m_optAction.at(skipType); }

protected:
    void readInputs() override;
    bool readyToConfirm() override;
    void storeValues() override;

private:
    int chosenSkipType() const;

    QLabel* m_lblTitle;
    std::array<QRadioButton*, 4> m_optAction{};
    QPointer<TW3Lib::Scheduler> m_scheduler;
    QDate m_date;
};

} // namespace pnlCalendar
