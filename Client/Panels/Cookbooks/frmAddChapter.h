#pragma once

#include "ChapterTreeDialog.h"

class QLineEdit;

namespace pnlCookbooks {

// The name and parent of a chapter being added (mode 0) or edited (mode 1). OK hands back
// "Chapter" (the name, trimmed) and "Parent" (the chosen node's key). A bag whose first entry
// is not "Chapter" ends the dialog unseen as cancelled.
class frmAddChapter : public ChapterTreeDialog
{
    Q_OBJECT

public:
    explicit frmAddChapter(QWidget* parent = nullptr);

    QLineEdit* nameBox() const { return m_txtName; }

protected:
    void readInputs() override;
    bool readyToConfirm() override;
    void storeValues() override;
    void activated() override;
    bool okAllowed() const override;

private:
    QLineEdit* m_txtName;
};

} // namespace pnlCookbooks
