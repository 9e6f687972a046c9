#pragma once

#include "ChapterTreeDialog.h"

namespace pnlCookbooks {

// The chapter a cookbook item moves to. The root (the cookbook itself) cannot be chosen. OK
// hands back "Parent", the chosen chapter node's key.
class frmMoveCookbookItem : public ChapterTreeDialog
{
    Q_OBJECT

public:
    explicit frmMoveCookbookItem(QWidget* parent = nullptr);

protected:
    void readInputs() override;
    bool readyToConfirm() override;
    void storeValues() override;
    bool okAllowed() const override;
};

} // namespace pnlCookbooks
