-- Cuisines, equipment and techniques.

CREATE TABLE cuisine (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT COLLATE JET,
    system_yn YESNO DEFAULT 0,
    create_date DATETIME,
    modify_date DATETIME
);

CREATE TABLE equipment (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT COLLATE JET,
    system_yn YESNO DEFAULT 0,
    create_date DATETIME,
    modify_date DATETIME,
    exercise_yn YESNO DEFAULT 0,
    location_id LONG REFERENCES locations (id)
);

-- Exercises that use a piece of equipment.
CREATE TABLE exercises (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT COLLATE JET,
    system_yn YESNO DEFAULT 0,
    create_date DATETIME,
    modify_date DATETIME,
    equipment_id LONG REFERENCES equipment (id)
);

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

-- Further preparations of a recipe line.
CREATE TABLE recipes_items_preparation (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    recipes_items_id LONG REFERENCES recipes_items (id),
    preparation_id LONG REFERENCES preparation (id),
    counter LONG DEFAULT 0
);

CREATE TABLE techniques (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT COLLATE JET,
    system_yn YESNO DEFAULT 0,
    deleted_yn YESNO DEFAULT 0,
    deleted_date DATETIME,
    create_date DATETIME,
    modify_date DATETIME,
    category_id LONG REFERENCES categories (id)
);

CREATE VIEW search_cuisines AS SELECT id, name, system_yn FROM cuisine;

CREATE VIEW search_equipment AS SELECT id, name, exercise_yn, system_yn FROM equipment;

CREATE VIEW search_techniques AS SELECT id, name, category_id FROM techniques WHERE deleted_yn = 0;
