-- The cooking planner's report: the planned lines of a recipe with their timing, in the recipe's
-- order. The planner filters it by the recipe it shows.
CREATE VIEW template_cooking_plan AS
    SELECT l.id AS "ID", l.recipe_id AS "RecipeID", r.name AS "RecipeName",
           l.counter AS "ItemOrder", COALESCE(i.name, s.name, l.header, '') AS "Item",
           l.prep_days AS "PreparationDays", l.prep_time AS "PreparationTime",
           l.ready_time AS "ReadyInTime", COALESCE(l.start_time, '') AS "StartTime",
           l.notes AS "Notes"
    FROM recipes_items l
    JOIN recipes r ON r.id = l.recipe_id
    LEFT JOIN ingredients i ON i.id = l.ing_id AND l."type" = 1
    LEFT JOIN recipes s ON s.id = l.rcp_id AND l."type" = 2
    WHERE l.show_planner_yn <> 0 AND (l.prep_time > 0 OR l.ready_time > 0);
INSERT INTO reports (id, name, description, filename, "sql", orderby, system_yn, "type",
                     category_type)
    VALUES (82, 'Cooking Plan', 'The planned lines of a recipe with their timing',
            'rptCookingPlan.xml', 'SELECT * FROM template_cooking_plan', 'ItemOrder', 1, 1, 0);
