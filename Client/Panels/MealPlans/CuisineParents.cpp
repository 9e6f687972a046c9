/*
 * Runs the query for the parent cuisines and turns its result rows into plain id and name pairs,
 * the caller owning the search.
 */
#include "CuisineParents.h"

#include "basMealPlans.h"

#include <Application.h>
#include <ResultRow.h>
#include <Results.h>
#include <Search.h>
#include <Variant.h>
#include <twEnums.h>

namespace {

constexpr qint32 kParentCuisinesStatement = 40800;

} // namespace

namespace CuisineParents {

std::unique_ptr<TW3Lib::Search> search(TW3Lib::Application& application)
{
    std::unique_ptr<TW3Lib::Search> parents(application.NewSearch(
        TW3Lib::twSearchCustom, basMealPlans::Services().text(kParentCuisinesStatement)));
    if (parents)
        parents->StartSearch(true, false);
    return parents;
}

QList<Parent> rows(TW3Lib::Search* search)
{
    QList<Parent> found;
    // A null search or one without results gives an empty list, so callers need no check of their
    // own.
    TW3Lib::Results* results = search ? search->Results() : nullptr;
    if (!results)
        return found;
    for (auto row = TW3Lib::ResultRow::first(results); row;
         row = TW3Lib::ResultRow::next(results)) {
        const qint32 id = Vb::CLng(row.value(QStringLiteral("ID")));
        // Rows whose id is 0 or negative are dropped; CuisineList uses 0 for all cuisines.
        if (id > 0)
            found.push_back({id, Vb::CStr(row.value(QStringLiteral("Name")))});
    }
    return found;
}

} // namespace CuisineParents
