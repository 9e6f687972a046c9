/*
 * Describes the wine picker in one constant table and leaves all behaviour to RecordPicker.
 */
#include "frmSelectWine.h"

#include <ListStatements.h>
#include <twEnums.h>

namespace {

// The entries are positional and must keep the order of RecordPicker::Twin, the list statement and
// record kind included.
const RecordPicker::Twin kWines{"frmSelectWine",
                                45020,
                                45021,
                                "grdWines",
                                "Wine",
                                45003,
                                &TW3Lib::ListStatements::wines,
                                TW3Lib::twItemType::Wine,
                                "Wine",
                                0};

} // namespace

frmSelectWine::frmSelectWine(QWidget* parent) : RecordPicker(kWines, parent) {}
