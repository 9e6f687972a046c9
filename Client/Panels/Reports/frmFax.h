#pragma once

#include "DialogFrame.h"

class QLineEdit;
class QPlainTextEdit;

namespace pnlReports {

// The fax number and the note of a document to be faxed. OK hands back "SendTo" and "Subject"
// exactly as typed.
class frmFax : public Panels::DialogFrame
{
    Q_OBJECT
    Q_PROPERTY(bool IsCacheable READ IsCacheable)

public:
    explicit frmFax(QWidget* parent = nullptr);

    bool IsCacheable() const { return false; }
    QLineEdit* numberBox() const { return m_txtNumber; }
    QPlainTextEdit* noteBox() const { return m_txtSubject; }

protected:
    void readInputs() override;
    void storeValues() override;
    void activated() override;
    // OK follows the keys released in the number box; Enter in the note sends while OK is on.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layOut();

    QLineEdit* m_txtNumber;
    QPlainTextEdit* m_txtSubject;
};

} // namespace pnlReports
