/*
 * Describes the course list as data and leaves its behaviour to MealCatalogueList, which receives
 * the declaration, a function that fetches the application's courses, and the names and text ids
 * for the list and its entry form.
 */
#include "CourseList.h"

#include <Application.h>
#include <Component.h>
#include <twEnums.h>

PANTRIO_COMPONENT("pnlMealPlans.CourseList", CourseList);

namespace {

Panels::ListPanel::Declaration courseListDeclaration()
{
    Panels::ListPanel::Declaration declaration;
    declaration.name = QStringLiteral("CourseList");
    // "Course" is the column's key and "Name" the field it shows; the default sort refers to the
    // key, so renaming one means renaming the other.
    declaration.columns = {Panels::ListColumns::text("Course", "Name", 9140)};
    declaration.defaultSortBy = QStringLiteral("Course");
    declaration.emptyTextId = 2426;
    declaration.rowMenu = QStringLiteral("popCourse");
    declaration.commandSound = 6;
    declaration.itemType = TW3Lib::twItemType::Course;
    declaration.titleId = 4343;
    declaration.titleMenu = QStringLiteral("popCourseListTitle");
    declaration.helpContext = 2004;
    declaration.quickFindHelpContext = 1011;
    declaration.menuFile = true;
    return declaration;
}

} // namespace

CourseList::CourseList(QWidget* parent)
    : MealCatalogueList(courseListDeclaration(),
                        {[](TW3Lib::Application& application) { return application.Courses(); },
                         QStringLiteral("pnlMealPlans.CourseList"),
                         {9127, 9130, 9128, 9129, 9126}},
                        {QStringLiteral("Course"), TW3Lib::twItemType::Course,
                         QStringLiteral("FormAddCourse"), 1, true},
                        parent)
{
}
