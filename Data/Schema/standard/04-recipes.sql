-- The print sections of recipes, techniques and cookbooks: the template section filled for each
-- and the print view whose rows fill it (none for a section that is only text).
INSERT INTO template_views (id, section, "view") VALUES
    (50, 'RecipeHeader', 'template_recipes'),
    (51, 'RecipeIngredients', 'template_recipe_items'),
    (52, 'RecipeIngredientsTitle', ''),
    (53, 'RecipeProcedureTitle', ''),
    (54, 'RecipeProcedure', 'template_recipe_procedures'),
    (55, 'RecipeTechniquesTitle', ''),
    (56, 'RecipeTechniques', 'template_recipe_techniques'),
    (57, 'RecipeEquipmentTitle', ''),
    (58, 'RecipeEquipment', 'template_recipe_equipment'),
    (59, 'RecipeNotesTitle', ''),
    (60, 'RecipeNotes', 'template_recipes'),
    (61, 'RecipeDetailsTitle', ''),
    (62, 'RecipeDetails', 'template_recipes'),
    (64, 'TechniqueHeader', 'template_techniques'),
    (65, 'TechniqueStep', 'template_technique_steps'),
    (66, 'CookbookHeader', 'template_cookbooks'),
    (67, 'CookbookContents', ''),
    (68, 'CookbookIntroduction', 'template_cookbooks'),
    (69, 'CookbookHeading', 'template_cookbook_items'),
    (70, 'CookbookText', 'template_cookbook_items'),
    (71, 'CookbookChapter', 'template_cookbook_chapters');
