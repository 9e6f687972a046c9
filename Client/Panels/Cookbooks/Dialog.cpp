/*
 * Registers the library's dialog opener under its component name and gives it a table from three
 * form names to functions that each build a new window.
 */
#include "Dialog.h"

#include "Component.h"
#include "basCookbooks.h"
#include "frmAddChapter.h"
#include "frmMoveCookbookItem.h"
#include "frmSelectMealPlan.h"

PANTRIO_COMPONENT("pnlCookbooks.Dialog", pnlCookbooks::Dialog);

namespace {

// The context goes unused; it is there to fit the table's function signature.
template <typename Window> Panels::DialogWindow* make(Panels::LibraryContext&)
{
    return new Window;
}

} // namespace

pnlCookbooks::Dialog::Dialog(QObject* parent)
    : Panels::PanelDialog(basCookbooks::Library(),
                          {{QStringLiteral("AddChapter"), make<frmAddChapter>},
                           {QStringLiteral("MoveCookbookItem"), make<frmMoveCookbookItem>},
                           {QStringLiteral("SelectMealPlan"), make<frmSelectMealPlan>}},
                          parent)
{
}
