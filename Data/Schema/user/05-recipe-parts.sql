-- Cuisines, equipment and techniques; the procedure steps, techniques and equipment of
-- recipes; the purchase measures of ingredients.

-- A cuisine may be grouped under a parent cuisine (parent_id 0 for none).
CREATE TABLE cuisine (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT COLLATE JET,
    system_yn YESNO DEFAULT 0,
    create_date DATETIME,
    modify_date DATETIME,
    parent_id LONG DEFAULT 0 REFERENCES cuisine (id)
);

CREATE TABLE equipment (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT COLLATE JET,
    system_yn YESNO DEFAULT 0,
    create_date DATETIME,
    modify_date DATETIME,
    exercise_yn YESNO DEFAULT 0,
    location_id LONG REFERENCES locations (id),
    notes MEMO COLLATE JET,
    resource_yn YESNO DEFAULT 0
);
CREATE INDEX equipment_location ON equipment (location_id);

-- Exercises that use a piece of equipment.
CREATE TABLE exercises (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT COLLATE JET,
    system_yn YESNO DEFAULT 0,
    create_date DATETIME,
    modify_date DATETIME,
    equipment_id LONG REFERENCES equipment (id)
);
CREATE INDEX exercises_equipment ON exercises (equipment_id);

-- The lines of a recipe: ingredients (type 1), sub-recipes (2), headers (3) and texts (4).
CREATE TABLE recipes_items (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    recipe_id LONG REFERENCES recipes (id),
    counter LONG DEFAULT 0,
    "type" LONG DEFAULT 1,
    ing_id LONG REFERENCES ingredients (id),
    rcp_id LONG REFERENCES recipes (id),
    qty TEXT COLLATE JET,
    qty_dec DOUBLE DEFAULT 0,
    unit_id LONG REFERENCES units (id),
    prep_id LONG REFERENCES preparation (id),
    cost DOUBLE DEFAULT 0,
    scale_to DOUBLE DEFAULT 0,
    header TEXT COLLATE JET,
    notes MEMO COLLATE JET,
    main_yn YESNO DEFAULT 0,
    ndb_no TEXT COLLATE JET,
    ndb_origin LONG DEFAULT 0,
    prep_days LONG DEFAULT 0,
    prep_time LONG DEFAULT 0,
    ready_time LONG DEFAULT 0,
    start_time_type LONG DEFAULT 0,
    start_time TEXT COLLATE JET,
    reminder_yn YESNO DEFAULT 0,
    reminder_time LONG DEFAULT 0,
    calendar_color LONG DEFAULT 0,
    show_planner_yn YESNO DEFAULT 0
);
CREATE INDEX recipes_items_recipe ON recipes_items (recipe_id);
-- The nutrient-source spread update of a save finds its lines by item, kind and origin.
CREATE INDEX recipes_items_ingredient ON recipes_items (ing_id, "type", ndb_origin);
CREATE INDEX recipes_items_subrecipe ON recipes_items (rcp_id, "type", ndb_origin);
CREATE INDEX recipes_items_unit ON recipes_items (unit_id);
CREATE INDEX recipes_items_prep ON recipes_items (prep_id);

-- Further preparations of a recipe line.
CREATE TABLE recipes_items_preparation (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    recipes_items_id LONG REFERENCES recipes_items (id),
    preparation_id LONG REFERENCES preparation (id),
    counter LONG DEFAULT 0
);
CREATE INDEX recipes_items_preparation_prep ON recipes_items_preparation (preparation_id);

-- The procedure steps of a recipe: headers (type 3) and text steps (4), with a media path.
CREATE TABLE recipes_procedures (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    recipe_id LONG REFERENCES recipes (id),
    counter LONG DEFAULT 0,
    "type" LONG DEFAULT 4,
    "text" MEMO COLLATE JET,
    path TEXT COLLATE JET
);
CREATE INDEX recipes_procedures_recipe ON recipes_procedures (recipe_id);

CREATE TABLE recipes_techniques (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    recipe_id LONG REFERENCES recipes (id),
    counter LONG DEFAULT 0,
    technique_id LONG REFERENCES techniques (id),
    notes MEMO COLLATE JET
);
CREATE INDEX recipes_techniques_recipe ON recipes_techniques (recipe_id);
CREATE INDEX recipes_techniques_technique ON recipes_techniques (technique_id);

CREATE TABLE recipes_equipment (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    recipe_id LONG REFERENCES recipes (id),
    counter LONG DEFAULT 0,
    equipment_id LONG REFERENCES equipment (id),
    notes MEMO COLLATE JET
);
CREATE INDEX recipes_equipment_recipe ON recipes_equipment (recipe_id);
CREATE INDEX recipes_equipment_equipment ON recipes_equipment (equipment_id);

-- One unit of an ingredient (unit_id) holds `weight` of the actual unit and costs `cost`.
CREATE TABLE ingredients_measures (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    ingredient_id LONG REFERENCES ingredients (id),
    unit_id LONG REFERENCES units (id),
    actualunit_id LONG REFERENCES units (id),
    weight DOUBLE DEFAULT 0,
    cost DOUBLE DEFAULT 0,
    default_yn YESNO DEFAULT 0
);
CREATE INDEX ingredients_measures_ingredient ON ingredients_measures (ingredient_id);
CREATE INDEX ingredients_measures_unit ON ingredients_measures (unit_id);
CREATE INDEX ingredients_measures_actualunit ON ingredients_measures (actualunit_id);

-- What may be used in place of an ingredient: another ingredient (type 1, alternative_id) or a
-- named combination of ingredients (type 2) whose components are ingredients_multiples rows.
CREATE TABLE ingredients_alternatives (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    ingredient_id LONG REFERENCES ingredients (id) ON DELETE CASCADE,
    "type" LONG DEFAULT 1,
    alternative_id LONG DEFAULT 0 REFERENCES ingredients (id),
    counter LONG DEFAULT 0,
    name TEXT COLLATE JET,
    qty TEXT COLLATE JET,
    qty_dec DOUBLE DEFAULT 0,
    unit_id LONG DEFAULT 0 REFERENCES units (id),
    notes MEMO COLLATE JET
);
CREATE INDEX ingredients_alternatives_ingredient ON ingredients_alternatives (ingredient_id);
CREATE INDEX ingredients_alternatives_alternative ON ingredients_alternatives (alternative_id);

-- The components of a multiple alternative; alternative_id is the ingredients_alternatives row.
CREATE TABLE ingredients_multiples (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    alternative_id LONG REFERENCES ingredients_alternatives (id) ON DELETE CASCADE,
    ingredient_id LONG REFERENCES ingredients (id),
    qty TEXT COLLATE JET,
    qty_dec DOUBLE DEFAULT 0,
    unit_id LONG DEFAULT 0 REFERENCES units (id)
);
CREATE INDEX ingredients_multiples_alternative ON ingredients_multiples (alternative_id);
CREATE INDEX ingredients_multiples_ingredient ON ingredients_multiples (ingredient_id);

-- Techniques are deleted for good, with their steps and links, once no recipe lists them.
CREATE TABLE techniques (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT COLLATE JET,
    system_yn YESNO DEFAULT 0,
    deleted_yn YESNO DEFAULT 0,
    deleted_date DATETIME,
    create_date DATETIME,
    modify_date DATETIME,
    category_id LONG REFERENCES categories (id),
    "template" TEXT COLLATE JET,
    source TEXT COLLATE JET,
    website TEXT COLLATE JET,
    notes MEMO COLLATE JET,
    prep_time LONG DEFAULT 0,
    effort LONG DEFAULT 0,
    bullet_style LONG DEFAULT 0
);
CREATE INDEX techniques_category ON techniques (category_id);
-- A few technique categories (type 10) to start with.
INSERT INTO categories (name, "type") VALUES
    ('Knife Skills', 10), ('Cooking Methods', 10), ('Baking and Pastry', 10);

-- The steps of a technique, in their order.
CREATE TABLE techniques_text (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    technique_id LONG REFERENCES techniques (id),
    counter LONG DEFAULT 0,
    notes MEMO COLLATE JET
);
CREATE INDEX techniques_text_technique ON techniques_text (technique_id);

-- The media files that illustrate a step, in the order they were stored.
CREATE TABLE techniques_links (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    text_id LONG REFERENCES techniques_text (id),
    path TEXT COLLATE JET
);
CREATE INDEX techniques_links_text ON techniques_links (text_id);

-- The cuisine list names each cuisine's parent; parent_id 0 for none.
CREATE VIEW search_cuisines AS
    SELECT c.id AS id, c.name AS name, IFNULL(c.parent_id, 0) AS parent_id,
        p.name AS parent_name, c.system_yn AS system_yn
    FROM cuisine c LEFT JOIN cuisine p ON p.id = c.parent_id;

-- The cuisines others may be grouped under: the top-level ones, so no chain grows deeper.
CREATE VIEW search_parentcuisines AS
    SELECT id AS ID, name AS Name FROM cuisine WHERE IFNULL(parent_id, 0) = 0 ORDER BY name;

CREATE VIEW search_equipment AS
    SELECT id, name, location_id, resource_yn, exercise_yn, system_yn FROM equipment;

-- The technique list's columns beside the ids and names the other lists read.
CREATE VIEW search_techniques AS
    SELECT t.id AS id, t.name AS name, t.category_id AS category_id, c.name AS "Category",
           t.source AS "Source", t.effort AS "Effort", t.prep_time AS "Prep_Time"
    FROM techniques t LEFT JOIN categories c ON c.id = t.category_id
    WHERE t.deleted_yn = 0;

-- The print sections of a technique: its details once, then each step.
CREATE VIEW template_techniques AS
    SELECT t.id AS "TechniqueID", t.name AS "Name", c.name AS "Category", t.source AS "Source",
           t.website AS "WebSite", t.notes AS "Notes", t.prep_time AS "PreparationTime"
    FROM techniques t LEFT JOIN categories c ON c.id = t.category_id;

CREATE VIEW template_technique_steps AS
    SELECT s.id AS "TechniqueStepID", s.technique_id AS technique_id, s.counter AS "Order",
           s.notes AS "Text"
    FROM techniques_text s;
