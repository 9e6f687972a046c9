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
    department_id LONG REFERENCES departments (id),
    daily_value LONG DEFAULT 2000,
    location_id LONG REFERENCES locations (id),
    perish_yn YESNO DEFAULT 0,
    perish_life LONG DEFAULT 0,        -- shelf life in days
    reorder_qty TEXT COLLATE JET,      -- pantry levels, as entered
    reorder_unit_id LONG REFERENCES units (id),
    minimum_qty TEXT COLLATE JET,
    minimum_unit_id LONG REFERENCES units (id),
    glossary_id LONG DEFAULT 0,        -- an entry of the glossary database (another file)
    plural TEXT COLLATE JET,
    purchase_as TEXT COLLATE JET,
    notes MEMO COLLATE JET,
    tag TEXT COLLATE JET,
    upc_code TEXT COLLATE JET,
    categories TEXT COLLATE JET,       -- further category ids joined with ","
    asked_yn YESNO DEFAULT 0,
    alcohol_yn YESNO DEFAULT 0,
    favorite_yn YESNO DEFAULT 0,
    fluid_yn YESNO DEFAULT 0,
    healthy_yn YESNO DEFAULT 0,
    ndb_origin LONG DEFAULT 0,         -- where the nutrient values come from (twNutrientOrigin)
    ndb_no TEXT COLLATE JET,           -- the USDA number or the recipe id of that source
    serving_qty TEXT COLLATE JET,
    serving_unit_id LONG DEFAULT 0 REFERENCES units (id),
    calories DOUBLE DEFAULT 0,         -- the summary of the nutrient values, kept on save
    fat DOUBLE DEFAULT 0,
    carbs DOUBLE DEFAULT 0,
    proteins DOUBLE DEFAULT 0,
    gl_index DOUBLE DEFAULT 0,
    gl_load DOUBLE DEFAULT 0,
    allergy_type LONG DEFAULT 0,
    exchanges_starch DOUBLE DEFAULT 0,
    exchanges_leanmeat DOUBLE DEFAULT 0,
    exchanges_vegetable DOUBLE DEFAULT 0,
    exchanges_fruit DOUBLE DEFAULT 0,
    exchanges_nonfatmilk DOUBLE DEFAULT 0,
    exchanges_fat DOUBLE DEFAULT 0,
    exchanges_othercarbs DOUBLE DEFAULT 0,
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
CREATE INDEX ingredients_category ON ingredients (category_id);
CREATE INDEX ingredients_department ON ingredients (department_id);
CREATE INDEX ingredients_reorder_unit ON ingredients (reorder_unit_id);
CREATE INDEX ingredients_minimum_unit ON ingredients (minimum_unit_id);

-- The wines and grape varietals suggested for an ingredient.
CREATE TABLE ingredients_pairings (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    ingredient_id LONG REFERENCES ingredients (id) ON DELETE CASCADE,
    "type" LONG DEFAULT 0,
    varietal_id LONG DEFAULT 0 REFERENCES varietals (id),
    wine_id LONG DEFAULT 0 REFERENCES wines (id)
);
CREATE INDEX ingredients_pairings_ingredient ON ingredients_pairings (ingredient_id);

CREATE TABLE units (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT COLLATE JET,
    system_yn YESNO DEFAULT 0,
    create_date DATETIME,
    modify_date DATETIME,
    abbr TEXT COLLATE JET,
    plural TEXT COLLATE JET,
    "type" LONG DEFAULT 0,             -- the measure system: custom 0, metric 1, imperial 2, US 3
    measure LONG DEFAULT 0,            -- none 0, volume 1, mass 2, length 3
    convert_yn YESNO DEFAULT 0,
    fluid_yn YESNO DEFAULT 0,
    abstract_yn YESNO DEFAULT 0,
    filter_yn YESNO DEFAULT 0,         -- left out of the filtered unit lists
    include_yn YESNO DEFAULT 0,        -- offered for fluid and solid ingredients alike
    metric_id LONG DEFAULT 0,          -- the same unit in the other systems
    imperial_id LONG DEFAULT 0,
    us_id LONG DEFAULT 0,
    "decimal" LONG DEFAULT 0,
    -- How each import format writes the unit (Meal-Master: its codes, separated by commas).
    mealmaster TEXT COLLATE JET,
    brindlecef TEXT COLLATE JET,
    mastercook TEXT COLLATE JET,
    nowyourecooking TEXT COLLATE JET,
    accuchef TEXT COLLATE JET,
    microkitchen TEXT COLLATE JET,
    bigoven TEXT COLLATE JET
);
CREATE INDEX units_metric ON units (metric_id);
CREATE INDEX units_imperial ON units (imperial_id);
CREATE INDEX units_us ON units (us_id);

-- Quantity in to_id = quantity in from_id x factor.
CREATE TABLE units_conversions (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    from_id LONG REFERENCES units (id),
    to_id LONG REFERENCES units (id),
    factor DOUBLE DEFAULT 1,
    inverse DOUBLE DEFAULT 1
);
CREATE INDEX units_conversions_from ON units_conversions (from_id);
CREATE INDEX units_conversions_to ON units_conversions (to_id);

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

-- The nutrient values of each owner; a value of 0 is never stored.
CREATE TABLE ingredients_nutrients (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    ingredient_id LONG REFERENCES ingredients (id) ON DELETE CASCADE,
    nutrient_id LONG REFERENCES nutrients (id),
    value DOUBLE DEFAULT 0,
    value_per DOUBLE DEFAULT 0          -- the value as a share of the reference intake
);
CREATE INDEX ingredients_nutrients_owner ON ingredients_nutrients (ingredient_id, nutrient_id);

CREATE TABLE recipes_nutrients (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    recipe_id LONG REFERENCES recipes (id) ON DELETE CASCADE,
    nutrient_id LONG REFERENCES nutrients (id),
    value DOUBLE DEFAULT 0,
    value_per DOUBLE DEFAULT 0
);
CREATE INDEX recipes_nutrients_owner ON recipes_nutrients (recipe_id, nutrient_id);

CREATE TABLE mealplans_nutrients (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    mealplan_id LONG REFERENCES mealplans (id) ON DELETE CASCADE,
    nutrient_id LONG REFERENCES nutrients (id),
    value DOUBLE DEFAULT 0,
    value_per DOUBLE DEFAULT 0
);
CREATE INDEX mealplans_nutrients_owner ON mealplans_nutrients (mealplan_id);

CREATE TABLE shopping_nutrients (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    shop_id LONG REFERENCES shopping (id) ON DELETE CASCADE,
    nutrient_id LONG REFERENCES nutrients (id),
    value DOUBLE DEFAULT 0,
    value_per DOUBLE DEFAULT 0
);
CREATE INDEX shopping_nutrients_owner ON shopping_nutrients (shop_id);

CREATE TABLE locations (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT COLLATE JET,
    system_yn YESNO DEFAULT 0,
    create_date DATETIME,
    modify_date DATETIME,
    exercise_yn YESNO DEFAULT 0,
    notes MEMO COLLATE JET
);

-- The pantry: one item per ingredient, its stock in the unit it was bought in (qty, unit_id)
-- and as a running quantity in a measuring unit (run_qty, run_unit_id).
CREATE TABLE cabinet (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    ing_id LONG REFERENCES ingredients (id),
    qty TEXT COLLATE JET,
    qty_dec DOUBLE DEFAULT 0,
    unit_id LONG REFERENCES units (id),
    cost DOUBLE DEFAULT 0,
    date_purchased DATETIME,
    date_expires DATETIME,
    run_unit_id LONG REFERENCES units (id),
    run_qty DOUBLE DEFAULT 0,
    location_id LONG REFERENCES locations (id),
    shop_id LONG REFERENCES shopping (id)
);
CREATE INDEX cabinet_location ON cabinet (location_id);
CREATE INDEX cabinet_unit ON cabinet (unit_id);
CREATE INDEX cabinet_run_unit ON cabinet (run_unit_id);
-- A shopping list finds and frees its pantry items by it.
CREATE INDEX cabinet_shopping ON cabinet (shop_id);
-- One item per ingredient.
CREATE UNIQUE INDEX cabinet_ingredient ON cabinet (ing_id);
-- The category of the shopping lists made from the pantry.
INSERT INTO categories (id, name, system_yn, "type") VALUES (177, 'Pantry', 1, 7);

-- One row per saved change of a pantry item; status: A added, C changed, D removed, M used by
-- a meal plan, R restocked.
CREATE TABLE cabinet_history (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    ing_id LONG REFERENCES ingredients (id),
    qty TEXT COLLATE JET,
    qty_dec DOUBLE DEFAULT 0,
    unit_id LONG REFERENCES units (id),
    cost DOUBLE DEFAULT 0,
    date_purchased DATETIME,
    date_expires DATETIME,
    run_unit_id LONG REFERENCES units (id),
    run_qty DOUBLE DEFAULT 0,
    status TEXT COLLATE JET
);
CREATE INDEX cabinet_history_ingredient ON cabinet_history (ing_id);
CREATE INDEX cabinet_history_unit ON cabinet_history (unit_id);
CREATE INDEX cabinet_history_run_unit ON cabinet_history (run_unit_id);

-- The ingredient lists' rows: the record's own columns with the names of its aisle, category
-- and storage location. The calories are the energy value of its nutrients (nutrient 4, as its
-- Nutrition Facts show it), else the total kept in the row; none for an ingredient without.
CREATE VIEW search_ingredients AS
    SELECT i.id AS id, i.name AS name, i."type" AS "type", i.soundex AS soundex,
           i.category_id AS category_id, c.name AS "Category", i.department_id AS department_id,
           d.name AS "Aisle", i.alcohol_yn AS alcohol_yn, i.favorite_yn AS favorite_yn,
           i.healthy_yn AS healthy_yn,
           COALESCE((SELECT e.value FROM ingredients_nutrients e
                     WHERE e.ingredient_id = i.id AND e.nutrient_id = 4), NULLIF(i.calories, 0))
               AS "Calories", i.fat AS "Fat",
           i.carbs AS "Carbs", i.proteins AS "Proteins", i.create_date AS create_date,
           i.modify_date AS modify_date, i.location_id AS location_id, l.name AS "Location",
           i.fluid_yn AS fluid_yn, i.perish_yn AS perish_yn, i.allergy_type AS allergy_type,
           i.upc_code AS upc_code
    FROM ingredients i
    LEFT JOIN categories c ON c.id = i.category_id
    LEFT JOIN departments d ON d.id = i.department_id
    LEFT JOIN locations l ON l.id = i.location_id
    WHERE i.deleted_yn = 0;

CREATE VIEW search_units AS
    SELECT id, name, abbr, plural, "type", measure, convert_yn, fluid_yn, abstract_yn, filter_yn,
           include_yn, metric_id, imperial_id, us_id, "decimal", system_yn, mealmaster,
           brindlecef, mastercook, nowyourecooking, accuchef, microkitchen, bigoven
    FROM units;

CREATE VIEW search_nutrients AS
    SELECT id, name, nutr_no AS "Nutr_No", unit AS "Unit", decimals AS "Decimal",
           intake_m AS "Intake_M", intake_f AS "Intake_F", factor AS "Factor",
           coefficient AS "Coefficient", sort_order AS "Order", level AS "Level",
           default_yn AS "Default_yn", system_yn
    FROM nutrients;

CREATE VIEW search_locations AS SELECT id, name, exercise_yn, system_yn FROM locations;

-- The pantry list: one row per pantry item with what its grid shows and narrows by. An item is
-- below its minimum when its running stock, in the actual unit of the ingredient's measure of
-- the minimum unit, is not above the minimum's weight.
CREATE VIEW search_cabinet AS
    SELECT cabinet.id AS id, ingredients.name AS name, cabinet.ing_id AS ing_id,
           cabinet.qty AS qty, cabinet.qty_dec AS qty_dec, cabinet.unit_id AS unit_id,
           cabinet.cost AS cost, cabinet.date_purchased AS date_purchased,
           cabinet.date_expires AS date_expires, cabinet.location_id AS location_id,
           cabinet.shop_id AS shop_id,
           COALESCE(NULLIF(TRIM(ingredients.purchase_as), ''), ingredients.name) AS purchase_as,
           CASE WHEN units.abstract_yn <> 0 THEN units.name
                ELSE TRIM(COALESCE(cabinet.qty, '') || ' ' ||
                          CASE WHEN cabinet.qty_dec > 1 THEN COALESCE(units.plural, '')
                               ELSE COALESCE(units.abbr, '') END) END AS capacity,
           COALESCE(locations.name, '') AS location_name,
           ingredients."type" AS ingredient_type,
           CASE WHEN cabinet.shop_id > 0 THEN 1 ELSE 0 END AS on_list,
           CASE WHEN ingredients.minimum_unit_id > 0 AND cabinet.run_unit_id > 0
                     AND minimum.id IS NOT NULL
                     AND cabinet.run_qty * CASE WHEN minimum.actualunit_id = cabinet.run_unit_id
                                                THEN 1 ELSE factor.factor END
                         <= val(ingredients.minimum_qty) * minimum.weight
                THEN 1 ELSE 0 END AS below_minimum
    FROM cabinet
    LEFT JOIN ingredients ON ingredients.id = cabinet.ing_id
    LEFT JOIN units ON units.id = cabinet.unit_id
    LEFT JOIN locations ON locations.id = cabinet.location_id
    LEFT JOIN ingredients_measures AS minimum
           ON minimum.ingredient_id = cabinet.ing_id
          AND minimum.unit_id = ingredients.minimum_unit_id
    LEFT JOIN units_conversions AS factor
           ON factor.from_id = cabinet.run_unit_id AND factor.to_id = minimum.actualunit_id
    ORDER BY ingredients.name;

-- The inventory levels: one row per ingredient that has a minimum or a reorder level, with
-- its aisle (none for an ingredient without one) and each level as the list shows it.
CREATE VIEW search_inventory AS
    SELECT ingredients.id AS id, ingredients.name AS name,
           COALESCE(NULLIF(TRIM(ingredients.purchase_as), ''), ingredients.name) AS purchase_as,
           COALESCE(departments.name, '') AS aisle_name,
           ingredients.minimum_qty AS minimum_qty, minimum.abbr AS minimum_abbr,
           minimum.plural AS minimum_plural, ingredients.reorder_qty AS reorder_qty,
           reorder.abbr AS reorder_abbr, reorder.plural AS reorder_plural,
           ingredients.minimum_unit_id AS minimum_unit_id,
           ingredients.reorder_unit_id AS reorder_unit_id,
           ingredients."type" AS ingredient_type,
           TRIM(COALESCE(ingredients.minimum_qty, '') || ' ' ||
                CASE WHEN val(ingredients.minimum_qty) > 1 THEN COALESCE(minimum.plural, '')
                     ELSE COALESCE(minimum.abbr, '') END) AS minimum_text,
           TRIM(COALESCE(ingredients.reorder_qty, '') || ' ' ||
                CASE WHEN val(ingredients.reorder_qty) > 1 THEN COALESCE(reorder.plural, '')
                     ELSE COALESCE(reorder.abbr, '') END) AS reorder_text
    FROM ingredients
    LEFT JOIN departments ON departments.id = ingredients.department_id
    LEFT JOIN units AS minimum ON minimum.id = ingredients.minimum_unit_id
    LEFT JOIN units AS reorder ON reorder.id = ingredients.reorder_unit_id
    WHERE (ingredients.minimum_unit_id > 0 OR ingredients.reorder_unit_id > 0)
      AND ingredients.deleted_yn = 0;

-- The pantry as its report prints it, and the report (id 1, the pantry report).
CREATE VIEW template_cabinet AS
    SELECT cabinet.id AS id, ingredients.name AS name, cabinet.qty AS qty,
           cabinet.qty_dec AS qty_dec, units.name AS unit_name, units.plural AS unit_plural,
           cabinet.run_qty AS run_qty, cabinet.cost AS cost,
           cabinet.date_purchased AS date_purchased, cabinet.date_expires AS date_expires,
           locations.name AS location_name
    FROM cabinet
    LEFT JOIN ingredients ON ingredients.id = cabinet.ing_id
    LEFT JOIN units ON units.id = cabinet.unit_id
    LEFT JOIN locations ON locations.id = cabinet.location_id;
INSERT INTO reports (id, name, description, filename, "sql", system_yn, "type", category_type)
    VALUES (1, 'Pantry', 'Every pantry item with its stock, dates and cost', 'rptCabinet.xml',
            'SELECT * FROM template_cabinet ORDER BY name', 1, 1, 1);

CREATE VIEW search_cabinet_history AS SELECT cabinet_history.*, units.name AS unit_name, units.plural AS unit_plural FROM cabinet_history LEFT JOIN units ON units.id = cabinet_history.unit_id;

-- The target unit's names, measure system ("type") and decimal places travel with each pair, for
-- the conversion list of a recipe line; its measure system is also read as to_measure.
CREATE VIEW search_units_conversions AS
    SELECT c.from_id AS from_id, c.to_id AS to_id, c.factor AS factor, c.inverse AS inverse,
           u.name AS To_Name, u.plural AS To_Plural, u."type" AS To_Measure,
           u."decimal" AS To_Decimal
    FROM units_conversions c LEFT JOIN units u ON u.id = c.to_id;

-- The values of an owner with their definitions, as value sets copy them; Origin names the
-- table a row came from, so that a copy saved for another owner becomes a row of its own.
CREATE VIEW search_ingredients_nutrients AS
    SELECT v.id AS "ID", v.ingredient_id AS ingredient_id, v.nutrient_id AS "Nutrient_ID",
           v.value AS "Value", n.name AS "Name", n.unit AS "Unit", n.decimals AS "Decimal",
           n.intake_m AS "Intake_M", n.intake_f AS "Intake_F", n.factor AS "Factor",
           n.coefficient AS "Coefficient", n.default_yn AS "Default_yn", n.level AS "Level",
           n.sort_order AS "Order", 'I' AS "Origin"
    FROM ingredients_nutrients v JOIN nutrients n ON n.id = v.nutrient_id;

CREATE VIEW search_recipe_nutrients AS
    SELECT v.id AS "ID", v.recipe_id AS recipe_id, v.nutrient_id AS "Nutrient_ID",
           v.value AS "Value", n.name AS "Name", n.unit AS "Unit", n.decimals AS "Decimal",
           n.intake_m AS "Intake_M", n.intake_f AS "Intake_F", n.factor AS "Factor",
           n.coefficient AS "Coefficient", n.default_yn AS "Default_yn", n.level AS "Level",
           n.sort_order AS "Order", 'R' AS "Origin"
    FROM recipes_nutrients v JOIN nutrients n ON n.id = v.nutrient_id;

CREATE VIEW search_mealplans_nutrients AS
    SELECT v.id AS "ID", v.mealplan_id AS mealplan_id, v.nutrient_id AS "Nutrient_ID",
           v.value AS "Value", n.name AS "Name", n.unit AS "Unit", n.decimals AS "Decimal",
           n.intake_m AS "Intake_M", n.intake_f AS "Intake_F", n.factor AS "Factor",
           n.coefficient AS "Coefficient", n.default_yn AS "Default_yn", n.level AS "Level",
           n.sort_order AS "Order", 'M' AS "Origin"
    FROM mealplans_nutrients v JOIN nutrients n ON n.id = v.nutrient_id;

-- The USDA foods live in the nutrient reference database "Nutrient.abz", linked when it is
-- installed. The views below read its tables and so work only once it is linked (the session
-- makes them temporary views then); without it they fail and callers find no data.
INSERT INTO _links VALUES ('usda_ingredients', 'usda_ingredients', 'Nutrient.abz');
INSERT INTO _links VALUES ('usda_nutritiondata', 'usda_nutritiondata', 'Nutrient.abz');
INSERT INTO _links VALUES ('usda_weights', 'usda_weights', 'Nutrient.abz');

-- The food list: empty here, and replaced by the food list of "Nutrient.abz" (a temporary view
-- of the same name, which comes first) while that file is linked.
CREATE VIEW search_usda_ingredients AS
    SELECT '' AS id, '' AS name, 0 AS "Pro_Factor", 0 AS "Fat_Factor", 0 AS "CHO_Factor" WHERE 0;
INSERT INTO _links VALUES ('search_usda_ingredients', 'usda_foods', 'Nutrient.abz');

-- The values of a food per 100 g, by its number (ndb_no), as value sets copy them.
CREATE VIEW search_usda_nutritiondata AS
    SELECT d.id AS "ID", d.ndb_no AS ndb_no, n.id AS "Nutrient_ID", d.value AS "Value",
           n.name AS "Name", n.unit AS "Unit", n.decimals AS "Decimal", n.intake_m AS "Intake_M",
           n.intake_f AS "Intake_F", n.factor AS "Factor", n.coefficient AS "Coefficient",
           n.default_yn AS "Default_yn", n.level AS "Level", n.sort_order AS "Order",
           '' AS "Origin"
    FROM usda_nutritiondata d JOIN nutrients n ON n.nutr_no = d.nutr_no
    WHERE d.value <> 0;

-- The household measures of a food ("1 cup" weighs 227 g) with their gram weights.
CREATE VIEW search_usda_measures AS
    SELECT id, ndb_no, counter, amount, description, weight FROM usda_weights;

-- The glossary lives in the reference database "GlossUS.abz", linked when it is installed.
-- Without it these views stand in for its entries and list, with no rows; while it is linked
-- its own views (temporary views of the same names, which come first) are read instead.
CREATE VIEW glossary_ingredients AS
    SELECT 0 AS id, 0 AS cat_id, '' AS ing_desc, '' AS percent, '' AS us_proof, '' AS uk_proof,
           '' AS flavour, '' AS country, 0 AS brand_yn, NULL AS picture, '' AS "NDB_No",
           0 AS resize_yn, 0 AS system_yn
    WHERE 0;
INSERT INTO _links VALUES ('glossary_ingredients', 'glossary_entries', 'GlossUS.abz');
CREATE VIEW search_glossary AS
    SELECT 0 AS id, '' AS name, 0 AS cat_id, '' AS flavour, '' AS country, 0 AS brand_yn,
           '' AS "NDB_No", 0 AS system_yn
    WHERE 0;
INSERT INTO _links VALUES ('search_glossary', 'glossary_list', 'GlossUS.abz');
