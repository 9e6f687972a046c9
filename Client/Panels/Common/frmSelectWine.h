#pragma once

#include "RecordPicker.h"

// "SelectWine": every wine of the cellar that is not deleted, by name; each chosen one goes
// back as a "Wine" entry holding the wine.
class frmSelectWine : public RecordPicker
{
    Q_OBJECT

public:
    explicit frmSelectWine(QWidget* parent = nullptr);
};
