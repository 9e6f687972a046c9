#pragma once

namespace Panels {

// The mode a panel passes with a dialog request and a Dialog hands to its window.
enum RecordModeEnum : int {
    RecordNone = -1,
    RecordAdd = 0,
    RecordEdit = 1,
    RecordListFind = 2,
    RecordReturnAll = 4,
    RecordReturnSubset = 8,
    RecordReturnIDs = 16,
    ListFindReturnAll = 6,    // RecordListFind | RecordReturnAll
    ListFindReturnSubset = 10 // RecordListFind | RecordReturnSubset
};

// What happened to the record a panel shows (its Info event).
enum twObjectActions : int { twSaved = 0, twDeleted = 1, twPrinted = 2, twEmailed = 3 };

} // namespace Panels
