-- The print views of meal plans: each fills one template section (named in template_views),
-- once per row of its key. Column names are the bookmarks they fill.

CREATE VIEW template_mealplans AS
    SELECT id AS "MealPlanID", name AS "Name", plan_date AS "DatePlanned",
           servings AS "Servings", author AS "Author", source AS "Source", web_site AS "WebSite",
           notes AS "Notes", tips AS "Tips", cost AS "Cost", calories AS "Calories"
    FROM mealplans;

-- One row per line, in the order of its meal type, course and place; header and text lines
-- show their own text, the others the name of their item.
CREATE VIEW template_mealplans_items AS
    SELECT l.mealplan_id AS "MealPlanID", l.id AS "MealPlanItemID",
           l."type" AS "MealPlanItemType", l.mealtype_id AS "MealTypeID",
           l.course_id AS "CourseID", COALESCE(m.counter, 0) AS "MealTypeOrder",
           COALESCE(c.counter, 0) AS "CourseOrder", l.counter AS "MealPlanItemOrder",
           l.recipe_id AS "MealPlanItemRecipeID", l.wine_id AS "MealPlanItemWineID",
           m.name AS "MealType", c.name AS "Course",
           COALESCE(r.name, i.name, w.name, l.header, '') AS "Item", l.servings AS "Servings",
           l.display AS "DisplayAs"
    FROM mealplans_items l
    LEFT JOIN meal_types m ON m.id = l.mealtype_id
    LEFT JOIN courses c ON c.id = l.course_id
    LEFT JOIN recipes r ON r.id = l.recipe_id AND l."type" = 2
    LEFT JOIN ingredients i ON i.id = l.ingredient_id AND l."type" = 1
    LEFT JOIN wines w ON w.id = l.wine_id AND l."type" = 5;

-- The meal plan list's report: one row per planned day of a plan. The list prints the
-- favourite plans whatever it shows, so the report is named for them.
CREATE VIEW template_mealplans_calendar AS
    SELECT m.id AS "MealPlanID", m.name AS "MealPlanName", c."date" AS "ItemDate",
           m.servings AS "Servings", m.calories AS "Calories", m.author AS "Author",
           m.favorite_yn AS "MealPlanIsFavorite", m.deleted_yn AS deleted_yn
    FROM mealplans m
    JOIN calendar c ON c.parent_table = 'mealplans' AND c.parent_id = m.id AND c.deleted_yn = 0;
INSERT INTO reports (id, name, description, filename, "sql", system_yn, "type", category_type)
    VALUES (27, 'Favorite Meal Plans', 'The favorite meal plans with their planned days',
            'rptMealPlansList.xml',
            'SELECT * FROM template_mealplans_calendar ORDER BY ItemDate, MealPlanName', 1, 1, 0);

-- The calendars' reports: every calendar entry, deleted ones marked, filtered by the days the
-- month or the week shows. The meal plan list narrows them to its plans; the calendar prints
-- every entry, its notes under their own names. The filter follows the statement, so the order
-- has a column of its own.
CREATE VIEW template_calendar_mealplans AS
    SELECT c.id AS "CalendarID", c.parent_table AS "ParentTable", c.parent_id AS "MealPlanID",
           c."date" AS "ItemDate", c.completed_yn AS "IsCompleted",
           CASE WHEN c.deleted_yn <> 0 OR COALESCE(m.deleted_yn, 0) <> 0 THEN 1 ELSE 0 END
               AS "IsDeleted",
           COALESCE(m.name, c.name) AS "MealPlanName", m.servings AS "Servings",
           m.calories AS "Calories"
    FROM calendar c
    LEFT JOIN mealplans m ON c.parent_table = 'mealplans' AND m.id = c.parent_id;
INSERT INTO reports (id, name, description, filename, "sql", orderby, system_yn, "type",
                     category_type)
    VALUES (18, 'Calendar of the Month', 'The meal plans and notes of the month shown',
            'rptMealPlansMonth.xml', 'SELECT * FROM template_calendar_mealplans',
            'ItemDate, MealPlanName', 1, 1, 0);
INSERT INTO reports (id, name, description, filename, "sql", orderby, system_yn, "type",
                     category_type)
    VALUES (19, 'Calendar of the Week', 'The meal plans and notes of the week shown',
            'rptMealPlansWeek.xml', 'SELECT * FROM template_calendar_mealplans',
            'ItemDate, MealPlanName', 1, 1, 0);
