-- The nutrient reference database: the foods of the USDA standard reference with their
-- nutrient values per 100 g of edible portion and their household measures. The build fills
-- the tables from the data files of Data/usda-sr21.

-- One row per food (FOOD_DES), keyed by its NDB number as text ('01001', leading zeros kept).
CREATE TABLE usda_ingredients (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    ndb_no TEXT COLLATE JET NOT NULL UNIQUE,
    food_group TEXT COLLATE JET,
    long_desc TEXT COLLATE JET,
    short_desc TEXT COLLATE JET,
    common_name TEXT COLLATE JET,
    manufacturer TEXT COLLATE JET,
    refuse_desc TEXT COLLATE JET,
    refuse DOUBLE DEFAULT 0,           -- per cent of the food as purchased that is not eaten
    scientific_name TEXT COLLATE JET,
    n_factor DOUBLE,                   -- nitrogen to protein
    pro_factor DOUBLE,                 -- energy per gram of protein, fat and carbohydrate
    fat_factor DOUBLE,
    cho_factor DOUBLE
);

-- One row per food and nutrient with a value other than 0; nutr_no is the standard reference's
-- nutrient number (208 energy, 203 protein, 204 fat, 205 carbohydrate, …).
CREATE TABLE usda_nutritiondata (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    ndb_no TEXT COLLATE JET NOT NULL,
    nutr_no TEXT COLLATE JET NOT NULL,
    value DOUBLE NOT NULL
);
CREATE INDEX usda_nutritiondata_food ON usda_nutritiondata (ndb_no);

-- Household measures of a food (WEIGHT): amount and description ("1", "cup") and grams.
CREATE TABLE usda_weights (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    ndb_no TEXT COLLATE JET NOT NULL,
    counter LONG DEFAULT 0,
    amount DOUBLE DEFAULT 1,
    description TEXT COLLATE JET,
    weight DOUBLE DEFAULT 0
);
CREATE INDEX usda_weights_food ON usda_weights (ndb_no);

-- The food list as the user database reads it (its "search_usda_ingredients").
CREATE VIEW usda_foods AS
    SELECT ndb_no AS id, long_desc AS name, pro_factor AS "Pro_Factor", fat_factor AS "Fat_Factor",
           cho_factor AS "CHO_Factor", food_group
    FROM usda_ingredients;
