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
    modify_date DATETIME,
    nutr_no TEXT COLLATE JET,          -- the nutrient's number in the USDA database
    unit TEXT COLLATE JET,
    decimals LONG DEFAULT 0,
    intake_m DOUBLE DEFAULT 0,         -- the reference intakes
    intake_f DOUBLE DEFAULT 0,
    factor LONG DEFAULT 9,             -- the group (twFactorType)
    coefficient LONG DEFAULT 0,        -- the points class
    sort_order LONG DEFAULT 0,
    level LONG DEFAULT 0,
    default_yn YESNO DEFAULT 0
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

CREATE VIEW search_nutrients AS
    SELECT id, name, nutr_no AS "Nutr_No", unit AS "Unit", decimals AS "Decimal",
           intake_m AS "Intake_M", intake_f AS "Intake_F", factor AS "Factor",
           coefficient AS "Coefficient", sort_order AS "Order", level AS "Level",
           default_yn AS "Default_yn", system_yn
    FROM nutrients;

CREATE VIEW search_locations AS SELECT id, name, exercise_yn, system_yn FROM locations;

CREATE VIEW search_cabinet AS SELECT cabinet.id AS id, ingredients.name AS name, cabinet.ingredient_id AS ingredient_id, cabinet.location_id AS location_id, cabinet.quantity AS quantity, cabinet.unit_id AS unit_id FROM cabinet LEFT JOIN ingredients ON ingredients.id = cabinet.ingredient_id ORDER BY ingredients.name;
