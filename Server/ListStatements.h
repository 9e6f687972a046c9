#pragma once

#include <QString>
#include <QStringList>

class QDate;
class QDateTime;

namespace TW3Lib {

// The statements the panels' own lists and pickers run through a custom Search, kept here so
// that no window writes SQL. Each reads one list view; values are dates and ids only.
namespace ListStatements {

// Calendar entries not deleted from the first day to the last, by date and time.
QString calendarPeriod(const QDateTime& firstDay, const QDateTime& lastDay);
// Calendar entries not deleted on one day, by date and time.
QString calendarDay(const QDate& day);
// A recipe's calendar entries not deleted and not completed, by date and time.
QString openRecipeEntries(qint32 recipeId);
// The conversions of a unit to units of the measure system given or of no system.
QString unitConversions(qint32 unitId, qint32 measureSystem);
// The distribution lists' id, name, category and member count, by name; only the ids given
// when there are any (whole numbers the caller parsed).
QString distributionLists(const QStringList& ids = {});
// Every column of the distribution lists not deleted, by name.
QString distributionListsForImport();
// The favourite recipes not deleted, id and name, by name.
QString favoriteRecipes();
// The wines not deleted, id and name, by name.
QString wines();
// The condition that narrows the coupon report's statement to one supplier's coupons.
QString supplierCouponsCondition(qint32 supplierId);
// A plain "SELECT …" that reads at most `count` rows ("SELECT TOP count …"); a statement that
// already limits its rows or selects distinct rows is handed back as it is.
QString firstRowsOf(const QString& statement, int count);

} // namespace ListStatements

} // namespace TW3Lib
