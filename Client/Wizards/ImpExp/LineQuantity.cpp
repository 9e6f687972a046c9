/*
 * Screens a recipe line's quantity before it is stored. A cheap scan accepts the common shapes,
 * and other texts go on to the numeric test and the full parser. What they all refuse moves to the
 * notes and the report.
 */
#include "LineQuantity.h"

#include "ImportReport.h"
#include "ImportState.h"
#include "Quantities.h"
#include "Recipe.h"
#include "Variant.h"

namespace ImpExp {

namespace {

// "2", "2.5", ".5", "1/2", "1 1/2": the shapes nearly every line writes, known to read without
// parsing them.
bool plainQuantity(QStringView text)
{
    qsizetype index = 0;
    const auto digits = [&] {
        const qsizetype start = index;
        while (index < text.size() && text.at(index).isDigit())
            ++index;
        return index > start;
    };
    const bool whole = digits();
    if (index == text.size())
        return whole;
    if (text.at(index) == u'.') {
        ++index;
        // digits() must run first to move past the decimals: were `whole` tested first, "2.5"
        // would stop before the 5 and fail.
        return (digits() || whole) && index == text.size();
    }
    if (whole && text.at(index) == u' ') {
        ++index;
        if (!digits())
            return false;
    }
    if (index == text.size() || text.at(index) != u'/' || !whole)
        return false;
    ++index;
    // A denominator ending in 0 is left to the later checks, so "1/0" never passes here; "1/10"
    // just takes the longer way.
    return digits() && index == text.size() && text.back() != u'0';
}

} // namespace

QString LineQuantity::kept(const QString& quantity, QString& notes, const TW3Lib::Recipe& recipe)
{
    // Blank text comes back unchanged, without a notice.
    if (plainQuantity(quantity) || quantity.trimmed().isEmpty() || Vb::isNumeric(quantity) ||
        TW3Lib::basServer::ParseQuantity(quantity, 2) != -1.0)
        return quantity;
    notes = notes.isEmpty() ? quantity : quantity + QStringLiteral("\r\n") + notes;
    ImportReport::recipeNotice(state().CurrentFile, recipe.Name(), ImportReport::QuantityUnread,
                               {quantity});
    return QString();
}

} // namespace ImpExp
