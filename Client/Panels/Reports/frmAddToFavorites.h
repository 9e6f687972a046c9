#pragma once

#include "DialogFrame.h"

class QLineEdit;
class QPlainTextEdit;

namespace pnlReports {

// The name and description under which a report is kept among the favourites. It touches no
// record: OK hands back "Name" and "Description", trimmed, and the caller stores them.
class frmAddToFavorites : public Panels::DialogFrame
{
    Q_OBJECT
    Q_PROPERTY(bool IsCacheable READ IsCacheable)
    Q_PROPERTY(bool Canceled READ Canceled)

public:
    explicit frmAddToFavorites(QWidget* parent = nullptr);

    bool IsCacheable() const { return false; }
    // In step with the library's cancel flag.
    bool Canceled() const { return m_canceled; }

    QLineEdit* nameBox() const { return m_txtName; }
    QPlainTextEdit* descriptionBox() const { return m_txtDescription; }

protected:
    void readInputs() override;
    void storeValues() override;
    void activated() override;
    void done(int result) override;
    // A box takes a whole new text when it is entered.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layOut();
    void updateOkButton();

    QLineEdit* m_txtName;
    QPlainTextEdit* m_txtDescription;
    bool m_canceled = true;
};

} // namespace pnlReports
