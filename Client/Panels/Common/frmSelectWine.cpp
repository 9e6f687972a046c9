#include "frmSelectWine.h"

#include <twEnums.h>

namespace {

const RecordPicker::Twin kWines{"frmSelectWine",
                                45020,
                                45021,
                                "grdWines",
                                "Wine",
                                45003,
                                "SELECT id, name FROM search_wines WHERE deleted_yn = FALSE "
                                "ORDER BY name",
                                TW3Lib::twItemType::Wine,
                                "Wine",
                                0};

} // namespace

frmSelectWine::frmSelectWine(QWidget* parent) : RecordPicker(kWines, parent) {}
