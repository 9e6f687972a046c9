#pragma once

#include "ExportSelection.h"

#include <QList>

namespace ImpExp {

class PackageDocument;
class PackageExporter;

// The shopping lists of an export. Lists named by id are those not deleted; a date range
// names the lists with an occurrence on the calendar in it.
class ShoppingExport
{
public:
    static QList<ExportItem> selectedLists();
    // Places the list's node, with its lines and recipes, in the package's "MyShopping"
    // section, followed by the rows it refers to: its category, the lines' ingredients,
    // suppliers, units and aisles, its recipes and its calendar entries. Nothing when the
    // package holds it already.
    static void writeList(PackageDocument& package, PackageExporter& exporter,
                          const ExportItem& list);
};

} // namespace ImpExp
