-- The rows of other records that use a recipe, counted before a recipe is deleted. Until the
-- records that own them keep them in their own schema files, they are made here, empty; a
-- table made earlier by its owner is left as it is.

CREATE TABLE IF NOT EXISTS barmenus_items (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    recipe_id LONG REFERENCES recipes (id)
);
CREATE INDEX IF NOT EXISTS barmenus_items_recipe ON barmenus_items (recipe_id);

CREATE TABLE IF NOT EXISTS daybook_recipes (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    recipe_id LONG REFERENCES recipes (id)
);
CREATE INDEX IF NOT EXISTS daybook_recipes_recipe ON daybook_recipes (recipe_id);

CREATE TABLE IF NOT EXISTS shopping_recipes (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    recipe_id LONG REFERENCES recipes (id)
);
CREATE INDEX IF NOT EXISTS shopping_recipes_recipe ON shopping_recipes (recipe_id);

CREATE TABLE IF NOT EXISTS tasks_recipes (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    recipe_id LONG REFERENCES recipes (id)
);
CREATE INDEX IF NOT EXISTS tasks_recipes_recipe ON tasks_recipes (recipe_id);

CREATE TABLE IF NOT EXISTS tests_results (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    test_id LONG REFERENCES tests (id),
    recipe_id LONG REFERENCES recipes (id),
    answer_user TEXT COLLATE JET,
    answer_correct TEXT COLLATE JET,
    correct_yn YESNO DEFAULT 0
);
