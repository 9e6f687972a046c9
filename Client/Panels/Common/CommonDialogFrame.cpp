/*
 * Gives the dialog frame base the library that basCommon supplies.
 */
#include "CommonDialogFrame.h"

#include "basCommon.h"

CommonDialogFrame::CommonDialogFrame(qint32 helpContextId, QWidget* parent)
    : Panels::DialogFrame(basCommon::Library(), helpContextId, parent)
{
}
