#pragma once

#include "OnScreen.h"

#include <QDate>
#include <QString>

class DayItems;
class MonthView;
class WeekView;

// Steps that journeys through the meal plan list's calendars and the meal plan editor take.
namespace PlanSteps {

// The meal plan list's month and week calendars while they show (null otherwise).
MonthView* shownMonth();
WeekView* shownWeek();

// Where a calendar draws the entry of a plan on a day, as a person sees it there.
OnScreen::Spot entryOn(QWidget* view, DayItems* items, const QString& caption);
// The entry of a plan on a day of the month the month calendar shows.
OnScreen::Spot monthEntry(int day, const QString& caption);
// The entry of a plan on a day of the week the week calendar shows.
OnScreen::Spot weekEntry(const QDate& day, const QString& caption);

// Chooses a day in the drop-down calendar of the date box beside the label, as a person does
// who does not type the date.
void pickDay(const QString& label, const QDate& day);
// Adds the ingredient with its servings to the line selected in the meal plan editor, through
// Add... › Ingredient... and the Add Ingredient dialog.
void addPlanIngredient(const QString& ingredient, const QString& serves);
// Types a date into the date box beside the label and leaves it, as a cook does.
void typeDate(const QString& label, const QString& date);
// The short numeric form a cook types: the POSIX one under the C locale ("12/24/2026"), else
// the locale's own.
QString shortNumericDate(const QDate& day);

} // namespace PlanSteps
