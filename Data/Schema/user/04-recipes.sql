-- Recipes and their lookup records, tests and cookbooks.

-- One list of categories of every kind ("type": drinks, ingredients, shopping lists, …).
CREATE TABLE categories (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT COLLATE JET,
    system_yn YESNO DEFAULT 0,
    create_date DATETIME,
    modify_date DATETIME,
    "type" LONG DEFAULT 0,
    parent_id LONG DEFAULT 0 REFERENCES categories (id)
);
-- The category of the shopping lists made from a cookbook.
INSERT INTO categories (id, name, system_yn, "type") VALUES (125, 'Cookbooks', 1, 7);

-- The wines and grape varietals suggested for a category of food.
CREATE TABLE categories_pairings (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    category_id LONG REFERENCES categories (id),
    "type" LONG DEFAULT 0,
    varietal_id LONG DEFAULT 0 REFERENCES varietals (id),
    wine_id LONG DEFAULT 0 REFERENCES wines (id)
);
CREATE INDEX categories_pairings_category ON categories_pairings (category_id);

CREATE TABLE glasses (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT COLLATE JET,
    notes MEMO COLLATE JET,
    filename TEXT COLLATE JET,        -- the picture, inside the glasses picture folder
    system_yn YESNO DEFAULT 0,
    create_date DATETIME,
    modify_date DATETIME
);

CREATE TABLE preparation (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT COLLATE JET,
    notes MEMO COLLATE JET,
    prep_time INTEGER DEFAULT 0,      -- whole minutes
    system_yn YESNO DEFAULT 0,
    create_date DATETIME,
    modify_date DATETIME
);

CREATE TABLE courses (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT COLLATE JET,
    notes MEMO COLLATE JET,
    counter INTEGER DEFAULT 0,        -- the order of the course in a meal
    system_yn YESNO DEFAULT 0,
    create_date DATETIME,
    modify_date DATETIME
);

CREATE TABLE meal_types (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT COLLATE JET,
    notes MEMO COLLATE JET,
    default_yn YESNO DEFAULT 0,
    counter INTEGER DEFAULT 0,        -- the order of the meal in a day
    time_from TEXT COLLATE JET,       -- "HH:MM:SS", kept as the caller gives it
    time_to TEXT COLLATE JET,
    system_yn YESNO DEFAULT 0,
    create_date DATETIME,
    modify_date DATETIME
);

CREATE TABLE recipes (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT COLLATE JET,
    system_yn YESNO DEFAULT 0,
    deleted_yn YESNO DEFAULT 0,
    deleted_date DATETIME,
    create_date DATETIME,
    modify_date DATETIME,
    category_id LONG REFERENCES categories (id),
    glass_id LONG REFERENCES glasses (id),
    cuisine_id LONG REFERENCES cuisine (id),
    course_id LONG REFERENCES courses (id),
    mealtype_id LONG REFERENCES meal_types (id),
    calendar_yn YESNO DEFAULT 0,
    hash TEXT COLLATE JET,
    "template" TEXT COLLATE JET,
    "type" LONG DEFAULT 0,            -- 1 standard, 2 simple, 3 scanned
    alcohol_yn YESNO DEFAULT 0,
    comment_yn YESNO DEFAULT 0,
    published_yn YESNO DEFAULT 0,
    explicit_yn YESNO DEFAULT 0,
    favorite_yn YESNO DEFAULT 0,
    healthy_yn YESNO DEFAULT 0,
    printed_yn YESNO DEFAULT 0,
    tried_yn YESNO DEFAULT 0,
    drink_yn YESNO DEFAULT 0,
    incomplete_yn YESNO DEFAULT 0,    -- a line without nutrient values went into the totals
    pic_index LONG DEFAULT 0,         -- 0 a picture file, above 0 a picture library row, below 0 embedded
    recipe_pic TEXT COLLATE JET,
    picture BLOB,
    tag TEXT COLLATE JET,
    contrib_by TEXT COLLATE JET,
    contrib_url TEXT COLLATE JET,
    source TEXT COLLATE JET,
    aka TEXT COLLATE JET,
    occasion TEXT COLLATE JET,
    comments MEMO COLLATE JET,
    notes MEMO COLLATE JET,
    accompaniments MEMO COLLATE JET,
    flag LONG DEFAULT 0,
    flag_date DATETIME,
    cost DOUBLE DEFAULT 0,
    price DOUBLE DEFAULT 0,
    rating BYTE DEFAULT 0,
    total_rating SMALLINT DEFAULT 0,
    votes SMALLINT DEFAULT 0,
    temperature LONG DEFAULT 0,
    season LONG DEFAULT 0,            -- bits: 1 spring, 2 summer, 4 autumn, 8 winter
    effort LONG DEFAULT 0,
    serves DOUBLE DEFAULT 0,
    yield TEXT COLLATE JET,
    prep_time TEXT COLLATE JET,
    cook_time TEXT COLLATE JET,
    flexpoints DOUBLE DEFAULT 0,
    calories DOUBLE DEFAULT 0,
    fat DOUBLE DEFAULT 0,
    carbs DOUBLE DEFAULT 0,
    proteins DOUBLE DEFAULT 0,
    ndb_origin LONG DEFAULT 0,        -- where the nutrient values come from
    taste_sweet LONG DEFAULT 0,
    taste_salty LONG DEFAULT 0,
    taste_sour LONG DEFAULT 0,
    taste_bitter LONG DEFAULT 0,
    taste_umami LONG DEFAULT 0,
    gl_index DOUBLE DEFAULT 0,
    gl_load DOUBLE DEFAULT 0,
    wine_id LONG REFERENCES wines (id),
    categories TEXT COLLATE JET,      -- further category ids, "17,3"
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

CREATE TABLE tests (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT COLLATE JET,
    system_yn YESNO DEFAULT 0,
    deleted_yn YESNO DEFAULT 0,
    deleted_date DATETIME,
    create_date DATETIME,
    modify_date DATETIME
);

CREATE TABLE cookbooks (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT COLLATE JET,
    system_yn YESNO DEFAULT 0,
    deleted_yn YESNO DEFAULT 0,
    deleted_date DATETIME,
    create_date DATETIME,
    modify_date DATETIME
);

CREATE TABLE cookbooks_nutrients (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    cookbook_id LONG REFERENCES cookbooks (id),
    counter LONG DEFAULT 0
);

CREATE TABLE cookbook_chapters (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT COLLATE JET,
    cookbook_id LONG REFERENCES cookbooks (id),
    parent_chapter LONG DEFAULT 0,
    counter LONG DEFAULT 0
);

-- What a cookbook chapter holds: recipes, meal plans, headings and texts.
CREATE TABLE cookbooks_items (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    cookbook_id LONG REFERENCES cookbooks (id),
    chapter_id LONG REFERENCES cookbook_chapters (id),
    "type" LONG DEFAULT 0,
    recipe_id LONG REFERENCES recipes (id),
    mealplan_id LONG REFERENCES mealplans (id),
    counter LONG DEFAULT 0
);

CREATE VIEW search_categories AS
    SELECT id, name, "type", parent_id, system_yn FROM categories;

CREATE VIEW search_glasses AS SELECT id, name, filename, system_yn FROM glasses;

CREATE VIEW search_preparation AS
    SELECT id, name, prep_time, system_yn FROM preparation;

CREATE VIEW search_courses AS SELECT id, name, counter, system_yn FROM courses;

CREATE VIEW search_mealtypes AS
    SELECT id, name, default_yn, counter, time_from, time_to, system_yn FROM meal_types;

CREATE VIEW search_recipes AS SELECT id, name, category_id, glass_id, deleted_yn FROM recipes WHERE deleted_yn = 0;

CREATE VIEW search_tests AS SELECT id, name FROM tests WHERE deleted_yn = 0;

CREATE VIEW search_cookbooks AS SELECT id, name FROM cookbooks WHERE deleted_yn = 0;

CREATE VIEW search_cookbook_chapters AS SELECT id, name, parent_chapter, cookbook_id FROM cookbook_chapters ORDER BY counter;
