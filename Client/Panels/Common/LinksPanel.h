#pragma once

#include "UserEntriesPanel.h"

// The user links of a recipe (the business library has Links.h): names with a file or an internet
// address, and notes.
class Links : public UserEntriesPanel
{
    Q_OBJECT

public:
    explicit Links(QWidget* parent = nullptr);
};
