#pragma once

#include "DialogFrame.h"

#include <QDateTime>
#include <memory>

class QComboBox;
class QLabel;
class vbalGrid;
namespace kvcmctl1 {
class FlatButton;
}
namespace TW3Lib {
class Calendar;
}

namespace pnlCalendar {

// The reminders that fell due ("Reminders", as the reminder timer found them). Each can be
// opened, dismissed or snoozed; whatever is still listed when the window closes is snoozed for
// the chosen time, so no reminder is lost by closing.
class frmViewReminder : public Panels::DialogFrame
{
    Q_OBJECT

public:
    explicit frmViewReminder(QWidget* parent = nullptr);
    ~frmViewReminder() override;

    // How the due moment reads from `now`: "Due in 1 hour", "2 hours overdue", "Due now".
    static QString dueText(const Panels::PanelServices& services, const QDateTime& due,
                           const QDateTime& now);
    // The minutes of each entry of the snooze list.
    static int snoozeMinutes(int entry);

    vbalGrid* grid() const { return m_grdList; }
    QComboBox* snoozeBox() const { return m_cboTime; }

protected:
    void readInputs() override;
    void activated() override;
    void done(int result) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void fillSnoozeList();
    void FillReminderList(QObject* reminders);
    void ShowReminderDetails(int row);
    std::unique_ptr<TW3Lib::Calendar> entryOfRow(int row) const;
    void openItem();
    // Dismisses or snoozes the selected reminder; its row goes on success.
    void endSelected(bool snooze);
    void dismissAll();
    void removeRow(int row);
    void snoozeListed();

    vbalGrid* m_grdList;
    QLabel* m_lblTitle;
    QLabel* m_lblDetails;
    QComboBox* m_cboTime;
    std::unique_ptr<TW3Lib::Calendar> m_current;
    bool m_closedByBox = false;
    bool m_closing = false;
};

} // namespace pnlCalendar
