-- The recipe import: import aliases, skip words, and the reference rows imports rely on.

-- Names as recipe files write them, tied to a record; "action" asks the import to use the text
-- another way (1 notes, 2 heading, 3 text, ...). Rows the learn mode writes are learned_yn = 1.
CREATE TABLE categories_importaliases (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    category_id LONG REFERENCES categories (id),
    import_aliases TEXT COLLATE JET,
    action LONG DEFAULT 0,
    learned_yn YESNO DEFAULT 0
);
CREATE TABLE cuisine_importaliases (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    cuisine_id LONG REFERENCES cuisine (id),
    import_aliases TEXT COLLATE JET,
    action LONG DEFAULT 0,
    learned_yn YESNO DEFAULT 0
);
CREATE TABLE preparation_importaliases (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    preparation_id LONG REFERENCES preparation (id),
    import_aliases TEXT COLLATE JET,
    action LONG DEFAULT 0,
    learned_yn YESNO DEFAULT 0
);
CREATE TABLE units_importaliases (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    unit_id LONG REFERENCES units (id),
    import_aliases TEXT COLLATE JET,
    action LONG DEFAULT 0,
    learned_yn YESNO DEFAULT 0
);
CREATE TABLE ingredients_importaliases (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    ing_id LONG REFERENCES ingredients (id),
    import_aliases TEXT COLLATE JET,
    action LONG DEFAULT 0,
    learned_yn YESNO DEFAULT 0
);
CREATE INDEX categories_importaliases_category ON categories_importaliases (category_id);
CREATE INDEX cuisine_importaliases_cuisine ON cuisine_importaliases (cuisine_id);
CREATE INDEX preparation_importaliases_preparation ON preparation_importaliases (preparation_id);
CREATE INDEX units_importaliases_unit ON units_importaliases (unit_id);
CREATE INDEX ingredients_importaliases_ingredient ON ingredients_importaliases (ing_id);

-- Whole words that never belong to an ingredient's name.
CREATE TABLE ingredients_skipwords (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    word TEXT COLLATE JET
);
INSERT INTO ingredients_skipwords (word)
VALUES ('a'), ('an'), ('the'), ('about'), ('approximately'), ('additional');

-- The category of imported recipes that name none, the supplier every imported or captured
-- wine gets (a wine needs one; it is never deleted), and the records learned aliases point at
-- until someone confirms them.
INSERT INTO categories (id, name, system_yn, "type") VALUES (601, 'Imported', 1, 11);
INSERT INTO suppliers (id, name, system_yn) VALUES (661, 'Unknown (imported)', 1);
INSERT INTO categories (id, name, system_yn, "type") VALUES (11, 'Unknown (imported)', 1, 11);
INSERT INTO cuisine (id, name, system_yn) VALUES (154, 'Unknown (imported)', 1);
INSERT INTO preparation (id, name, system_yn, skip_yn) VALUES (70, 'unknown (imported)', 1, 1);
INSERT INTO units (id, name, abbr, plural, "type", measure, system_yn)
VALUES (89, 'unknown (imported)', 'unknown', 'unknown (imported)', 0, 0, 1);

-- The Meal-Master unit codes; "t" and "T" differ by case alone.
UPDATE units SET mealmaster = 'x' WHERE id = 118;
UPDATE units SET mealmaster = 'sm' WHERE id = 136;
UPDATE units SET mealmaster = 'md' WHERE id = 137;
UPDATE units SET mealmaster = 'lg' WHERE id = 138;
UPDATE units SET mealmaster = 'ct' WHERE id = 139;
UPDATE units SET mealmaster = 'cn' WHERE id = 125;
UPDATE units SET mealmaster = 'pk' WHERE id = 126;
UPDATE units SET mealmaster = 'pn' WHERE id = 119;
UPDATE units SET mealmaster = 'dr' WHERE id = 135;
UPDATE units SET mealmaster = 'ds' WHERE id = 120;
UPDATE units SET mealmaster = 'bn' WHERE id = 131;
UPDATE units SET mealmaster = 'sl' WHERE id = 129;
UPDATE units SET mealmaster = 'ea' WHERE id = 124;
UPDATE units SET mealmaster = 't,ts' WHERE id = 10;
UPDATE units SET mealmaster = 'T,tb' WHERE id = 11;
UPDATE units SET mealmaster = 'fl' WHERE id = 12;
UPDATE units SET mealmaster = 'c' WHERE id = 13;
UPDATE units SET mealmaster = 'pt' WHERE id = 14;
UPDATE units SET mealmaster = 'qt' WHERE id = 15;
UPDATE units SET mealmaster = 'ga' WHERE id = 16;
UPDATE units SET mealmaster = 'oz' WHERE id = 17;
UPDATE units SET mealmaster = 'lb' WHERE id = 18;
UPDATE units SET mealmaster = 'ml' WHERE id = 52;
UPDATE units SET mealmaster = 'cl' WHERE id = 53;
UPDATE units SET mealmaster = 'dl' WHERE id = 54;
UPDATE units SET mealmaster = 'l' WHERE id = 55;
UPDATE units SET mealmaster = 'mg' WHERE id = 70;
UPDATE units SET mealmaster = 'g' WHERE id = 71;
UPDATE units SET mealmaster = 'kg' WHERE id = 72;
