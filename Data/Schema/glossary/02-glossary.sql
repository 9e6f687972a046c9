-- The glossary reference database: descriptions of ingredients and products with their
-- strength, flavour, origin and picture. Its entries are reference data; this build ships the
-- tables without rows.

CREATE TABLE id (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    guid TEXT COLLATE JET,
    version TEXT COLLATE JET,
    standard TEXT COLLATE JET,
    common TEXT COLLATE JET,
    nutrient TEXT COLLATE JET,
    glossary TEXT COLLATE JET
);
INSERT INTO id (guid, version) VALUES ('{GUID}', '4.0');

-- cat_id names a category of the user database (not enforced across files).
CREATE TABLE glossary_ingredients (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    cat_id LONG DEFAULT 0,
    ing_desc TEXT COLLATE JET,
    percent TEXT COLLATE JET,
    us_proof TEXT COLLATE JET,
    uk_proof TEXT COLLATE JET,
    flavour TEXT COLLATE JET,
    country TEXT COLLATE JET,
    brand_yn YESNO DEFAULT 0,
    picture BLOB,
    "NDB_No" TEXT COLLATE JET,
    resize_yn YESNO DEFAULT 0,
    system_yn YESNO DEFAULT 1
);

-- The rows as the user database reads them (its "glossary_ingredients" and "search_glossary").
CREATE VIEW glossary_entries AS SELECT * FROM glossary_ingredients;
CREATE VIEW glossary_list AS
    SELECT id, ing_desc AS name, cat_id, flavour, country, brand_yn, "NDB_No", system_yn
    FROM glossary_ingredients;
