#pragma once

#include "DialogFrame.h"

#include <QPointer>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
namespace kvcmctl1 {
class DateBox;
}
namespace TW3Lib {
class Calendar;
}

namespace pnlCalendar {

// Names, dates and notes one calendar entry. Unlike the other dialogs it saves the entry
// itself, so the caller is handed back a stored entry as "Calendar"; a completed entry shows
// locked.
class frmAddCalendar : public Panels::DialogFrame
{
    Q_OBJECT

public:
    explicit frmAddCalendar(QWidget* parent = nullptr);

    QLineEdit* nameBox() const { return m_txtName; }
    kvcmctl1::DateBox* dateBox() const { return m_dbxDate; }
    QPlainTextEdit* notesBox() const { return m_txtNotes; }

protected:
    void readInputs() override;
    bool readyToConfirm() override;
    void storeValues() override;
    void activated() override;
    // Enter confirms even while OK is disabled, so the cook is told what is missing.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layOut();
    void showEntry();
    void lock();
    bool hasDate() const;
    void updateOkButton();

    QLabel* m_lblTitle;
    QLineEdit* m_txtName;
    kvcmctl1::DateBox* m_dbxDate;
    QPlainTextEdit* m_txtNotes;
    QPointer<TW3Lib::Calendar> m_entry;
    bool m_locked = false;
};

} // namespace pnlCalendar
