#pragma once

#include "DialogFrame.h"

// The dialog frame for the windows of the common library.
class CommonDialogFrame : public Panels::DialogFrame
{
    Q_OBJECT

public:
    explicit CommonDialogFrame(qint32 helpContextId = 0, QWidget* parent = nullptr);
};
