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
CREATE INDEX categories_parent ON categories (parent_id);
-- The category of the shopping lists made from a cookbook.
INSERT INTO categories (id, name, system_yn, "type") VALUES (125, 'Cookbooks', 1, 7);
-- A few recipe categories to start with (meal 11, drink 1): a recipe is saved only with one.
INSERT INTO categories (name, "type") VALUES
    ('Breakfast', 11), ('Main Dishes', 11), ('Side Dishes', 11), ('Soups', 11), ('Desserts', 11),
    ('Hot Drinks', 1), ('Cold Drinks', 1);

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
    skip_yn YESNO DEFAULT 0,          -- not looked for inside imported ingredient names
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
CREATE INDEX recipes_category ON recipes (category_id);
CREATE INDEX recipes_glass ON recipes (glass_id);
CREATE INDEX recipes_cuisine ON recipes (cuisine_id);
CREATE INDEX recipes_course ON recipes (course_id);
CREATE INDEX recipes_mealtype ON recipes (mealtype_id);
-- Recipes are found by name (an import's duplicate test, a name already taken): without it
-- each lookup reads every recipe.
CREATE INDEX recipes_name ON recipes (name);

-- A recipe quiz taken by one user, and its answers.
CREATE TABLE tests (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    test_name TEXT COLLATE JET,
    test_type LONG DEFAULT 0,
    test_date DATETIME,
    test_result BYTE DEFAULT 0,
    user_id LONG DEFAULT 0 REFERENCES users (id),
    deleted_yn YESNO DEFAULT 0,
    deleted_date DATETIME,
    create_date DATETIME,
    modify_date DATETIME
);

CREATE TABLE tests_results (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    test_id LONG REFERENCES tests (id),
    recipe_id LONG DEFAULT 0 REFERENCES recipes (id),
    answer_user TEXT COLLATE JET,
    answer_correct TEXT COLLATE JET,
    correct_yn YESNO DEFAULT 0
);
CREATE INDEX tests_results_test ON tests_results (test_id);
CREATE INDEX tests_results_recipe ON tests_results (recipe_id);

CREATE TABLE cookbooks (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT COLLATE JET,
    "template" TEXT COLLATE JET,
    author TEXT COLLATE JET,
    publisher TEXT COLLATE JET,
    publish_date DATETIME,
    isbn TEXT COLLATE JET,
    source TEXT COLLATE JET,
    web_site TEXT COLLATE JET,
    picture TEXT COLLATE JET,         -- the cover picture's file name
    rating BYTE DEFAULT 0,
    notes MEMO COLLATE JET,
    favorite_yn YESNO DEFAULT 0,
    system_yn YESNO DEFAULT 0,
    deleted_yn YESNO DEFAULT 0,
    deleted_date DATETIME,
    create_date DATETIME,
    modify_date DATETIME
);

CREATE TABLE cookbooks_nutrients (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    cookbook_id LONG REFERENCES cookbooks (id) ON DELETE CASCADE,
    nutrient_id LONG REFERENCES nutrients (id),
    value DOUBLE DEFAULT 0,
    value_per DOUBLE DEFAULT 0
);
CREATE INDEX cookbooks_nutrients_owner ON cookbooks_nutrients (cookbook_id);

-- The chapters of a cookbook form a tree: a top chapter has parent_chapter 0 and level 1.
CREATE TABLE cookbooks_chapters (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    cookbook_id LONG REFERENCES cookbooks (id),
    parent_chapter LONG DEFAULT 0,
    name TEXT COLLATE JET,
    level BYTE DEFAULT 1
);
CREATE INDEX cookbooks_chapters_owner ON cookbooks_chapters (cookbook_id);
-- A removal finds every chapter below a removed one through it, however deep.
CREATE INDEX cookbooks_chapters_parent ON cookbooks_chapters (parent_chapter);

-- What a cookbook chapter holds: recipes, meal plans, wines, headings and texts.
CREATE TABLE cookbooks_items (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    chapter_id LONG REFERENCES cookbooks_chapters (id),
    "type" LONG DEFAULT 0,            -- 1 recipe, 2 meal plan, 3 header, 4 text, 5 wine
    recipe_id LONG DEFAULT 0 REFERENCES recipes (id),
    mealplan_id LONG DEFAULT 0 REFERENCES mealplans (id),
    wine_id LONG DEFAULT 0 REFERENCES wines (id),
    header MEMO COLLATE JET,
    counter SMALLINT DEFAULT 0
);
CREATE INDEX cookbooks_items_chapter ON cookbooks_items (chapter_id);
CREATE INDEX cookbooks_items_recipe ON cookbooks_items (recipe_id);
CREATE INDEX cookbooks_items_mealplan ON cookbooks_items (mealplan_id);

CREATE VIEW search_categories AS
    SELECT id, name, "type", parent_id, system_yn FROM categories;

CREATE VIEW search_glasses AS SELECT id, name, filename, system_yn FROM glasses;

CREATE VIEW search_preparation AS
    SELECT id, name, prep_time, system_yn FROM preparation;

CREATE VIEW search_courses AS SELECT id, name, counter, system_yn FROM courses;

CREATE VIEW search_mealtypes AS
    SELECT id, name, default_yn, counter, time_from, time_to, system_yn FROM meal_types;

-- The recipe list: the columns its grid shows first (id, flags, names and totals), then the
-- columns the find statements test. Deleted recipes are left out. The calories are the energy
-- value of the recipe's nutrients (nutrient 4, as its Nutrition Facts show it), else the total
-- kept in the row; none for a recipe whose nutrients were never calculated.
CREATE VIEW search_recipes AS
    SELECT r.id AS "ID", r.flag AS flag, r.alcohol_yn AS alcohol_yn, r.printed_yn AS printed_yn,
        r.name AS "Name", c.name AS "Category", r.category_id AS "Category_ID",
        g.name AS "Glass", r.glass_id AS "Glass_ID", cu.name AS "Cuisine",
        r.cuisine_id AS "Cuisine_ID", r.rating AS "Rating",
        COALESCE((SELECT e.value FROM recipes_nutrients e
                  WHERE e.recipe_id = r.id AND e.nutrient_id = 4), NULLIF(r.calories, 0))
            AS "Calories",
        r.fat AS "Fat", r.carbs AS "Carbs", r.proteins AS "Proteins",
        r.create_date AS "Create_Date", r.modify_date AS modify_date, r.deleted_yn AS deleted_yn,
        r."type" AS "type", r.favorite_yn AS favorite_yn, r.healthy_yn AS healthy_yn,
        r.explicit_yn AS explicit_yn, mt.name AS mealtype, r.mealtype_id AS mealtype_id,
        co.name AS course, r.course_id AS course_id, r.effort AS effort,
        r.flexpoints AS flexpoints, r.contrib_by AS author, r.source AS source,
        r.serves AS serves, r.season AS season, r.temperature AS temperature,
        r.occasion AS occasion, r.notes AS notes
    FROM recipes r
        LEFT JOIN categories c ON c.id = r.category_id
        LEFT JOIN glasses g ON g.id = r.glass_id
        LEFT JOIN cuisine cu ON cu.id = r.cuisine_id
        LEFT JOIN meal_types mt ON mt.id = r.mealtype_id
        LEFT JOIN courses co ON co.id = r.course_id
    WHERE r.deleted_yn = 0;

-- The healthy filters of the recipe list: saved recipe searches that return recipe ids.
-- System rows, so that neither the saved-search menu nor the find dialog lists or deletes them.
INSERT INTO queries (name, "sql", itemtype, published_yn, system_yn) VALUES
    ('LowCal', 'SELECT id FROM search_recipes WHERE calories > 0 AND calories <= 300', 3, 0, 1),
    ('LowCarb', 'SELECT id FROM search_recipes WHERE carbs > 0 AND carbs <= 20', 3, 0, 1),
    ('LowFat', 'SELECT id FROM search_recipes WHERE fat > 0 AND fat <= 20', 3, 0, 1),
    ('LowSodium', 'SELECT id FROM search_recipes WHERE id IN (SELECT recipe_id FROM recipes_nutrients WHERE nutrient_id = 25 AND value <= 140)', 3, 0, 1);

CREATE VIEW search_tests AS
    SELECT id, test_name AS name, test_type, test_date, test_result, user_id
    FROM tests WHERE deleted_yn = 0;

-- The quiz report: one row per answer; the report's statement is filtered by TestID.
CREATE VIEW template_tests AS
    SELECT t.id AS "TestID", t.test_name AS "TestName", t.test_type AS "TestType",
           t.test_date AS "TestDate", t.test_result AS "TestResult", u.name AS "UserName",
           r.id AS "ID", r.recipe_id AS "RecipeID", p.name AS "RecipeName",
           r.answer_user AS "UserAnswer", r.answer_correct AS "CorrectAnswer",
           r.correct_yn AS "IsCorrect"
    FROM tests t
    LEFT JOIN users u ON u.id = t.user_id
    LEFT JOIN tests_results r ON r.test_id = t.id
    LEFT JOIN recipes p ON p.id = r.recipe_id;
INSERT INTO reports (id, name, description, filename, "sql", system_yn, "type", category_type)
    VALUES (23, 'Recipe Quiz', 'The answers of a recipe quiz', 'rptTest.xml',
            'SELECT * FROM template_tests', 1, 1, 0);

-- Items counts every line of every chapter in one pass over the lines.
CREATE VIEW search_cookbooks AS
    SELECT c.id, c.name, c.author, c.publisher, COALESCE(n.items, 0) AS items, c.rating,
           c.favorite_yn, c.deleted_yn
    FROM cookbooks c
    LEFT JOIN (SELECT h.cookbook_id, COUNT(*) AS items FROM cookbooks_items i
               JOIN cookbooks_chapters h ON h.id = i.chapter_id GROUP BY h.cookbook_id) n
        ON n.cookbook_id = c.id
    WHERE c.deleted_yn = 0;

-- Parents before their children: a loaded chapter finds its parent already listed.
CREATE VIEW search_cookbook_chapters AS
    SELECT id, name, parent_chapter, cookbook_id, level FROM cookbooks_chapters
    ORDER BY level, id;

CREATE VIEW search_cookbook_items AS
    SELECT id, chapter_id, "type", recipe_id, mealplan_id, wine_id, header, counter
    FROM cookbooks_items ORDER BY counter, id;
