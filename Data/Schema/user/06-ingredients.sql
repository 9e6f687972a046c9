-- Ingredients, units, nutrients, storage locations and the pantry.

CREATE TABLE ingredients (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT COLLATE JET,
    system_yn YESNO DEFAULT 0,
    deleted_yn YESNO DEFAULT 0,
    deleted_date DATETIME,
    create_date DATETIME,
    modify_date DATETIME,
    "type" LONG DEFAULT 1,
    soundex TEXT COLLATE JET,
    category_id LONG REFERENCES categories (id),
    freq_setup_yn YESNO DEFAULT 0,
    freq_pattern LONG DEFAULT -1,
    freq_interval LONG DEFAULT 0,
    freq_weekdays LONG DEFAULT 0,
    freq_instance LONG DEFAULT 0,
    freq_month LONG DEFAULT 0,
    freq_month_day LONG DEFAULT 0,
    freq_range_start DATETIME,
    freq_range_endby_date DATETIME,
    freq_range_endafter_no LONG DEFAULT 0,
    freq_range_noend_yn YESNO DEFAULT 0
);

CREATE TABLE units (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT COLLATE JET,
    system_yn YESNO DEFAULT 0,
    create_date DATETIME,
    modify_date DATETIME,
    abbr TEXT COLLATE JET,
    plural TEXT COLLATE JET
);

CREATE TABLE nutrients (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT COLLATE JET,
    system_yn YESNO DEFAULT 0,
    create_date DATETIME,
    modify_date DATETIME
);

CREATE TABLE locations (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT COLLATE JET,
    system_yn YESNO DEFAULT 0,
    create_date DATETIME,
    modify_date DATETIME,
    exercise_yn YESNO DEFAULT 0
);

CREATE TABLE cabinet (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    ingredient_id LONG REFERENCES ingredients (id),
    location_id LONG REFERENCES locations (id),
    quantity DOUBLE DEFAULT 0,
    unit_id LONG REFERENCES units (id),
    create_date DATETIME,
    modify_date DATETIME
);

CREATE VIEW search_ingredients AS SELECT id, name, "type", soundex, category_id FROM ingredients WHERE deleted_yn = 0;

CREATE VIEW search_units AS SELECT id, name, abbr, plural, system_yn FROM units;

CREATE VIEW search_nutrients AS SELECT id, name, system_yn FROM nutrients;

CREATE VIEW search_locations AS SELECT id, name, exercise_yn, system_yn FROM locations;

CREATE VIEW search_cabinet AS SELECT cabinet.id AS id, ingredients.name AS name, cabinet.ingredient_id AS ingredient_id, cabinet.location_id AS location_id, cabinet.quantity AS quantity, cabinet.unit_id AS unit_id FROM cabinet LEFT JOIN ingredients ON ingredients.id = cabinet.ingredient_id ORDER BY ingredients.name;
