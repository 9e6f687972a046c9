#pragma once

#include "PanelServices.h"

namespace Panels {
class LibraryContext;
}

namespace basShopping {

// The record modes of the library's dialogs.
constexpr int kRecordAdd = 1;
constexpr int kRecordEdit = 2;

// The values every panel, dialog and Dialog object of the shopping panel library shares.
Panels::LibraryContext& Library();

// Texts and messages of the library, for its dialogs and helpers without a host.
Panels::PanelServices Services();

} // namespace basShopping
