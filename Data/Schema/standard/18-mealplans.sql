-- The print sections of meal plans: the template section filled for each and the print view
-- whose rows fill it (none for a section that is only text).
INSERT INTO template_views (id, section, "view") VALUES
    (72, 'MealPlanHeader', 'template_mealplans'),
    (73, 'MealPlanDetails', 'template_mealplans'),
    (74, 'MealPlanContents', ''),
    (75, 'MealPlanHeading', 'template_mealplans_items'),
    (76, 'MealPlanText', 'template_mealplans_items'),
    (77, 'MealPlanMealType', 'template_mealplans_items'),
    (78, 'MealPlanCourse', 'template_mealplans_items'),
    (79, 'MealPlanRecipe', 'template_mealplans_items'),
    (80, 'MealPlanWine', 'template_mealplans_items'),
    (81, 'MealPlanIngredient', 'template_mealplans_items');
