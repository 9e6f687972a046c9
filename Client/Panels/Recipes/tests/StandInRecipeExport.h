#pragma once

#include "ExportStandIn.h"

// Takes the place of the import and export library's recipe export in these tests: it writes
// one small file per export into the folder it is given, as the real one names them.
class StandInRecipeExport : public ExportStandIn
{
    Q_OBJECT
    Q_PROPERTY(int Criteria MEMBER criteria)

public:
    // What the last export was given; an error text for the next export to report.
    static StandInRecipeExport last;
    static QString nextError;

    Q_INVOKABLE bool Export(int dataKind, int exportKind);

    int criteria = 0;
    int dataKind = 0;
    int exportKind = -1;
};
