#pragma once

#include "UserEntriesPanel.h"

// The user properties of a recipe: names with a value.
class Properties : public UserEntriesPanel
{
    Q_OBJECT

public:
    explicit Properties(QWidget* parent = nullptr);
};
