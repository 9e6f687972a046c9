-- Meal plans, events, attendees, cooking plans, distribution lists, users and tasks.

CREATE TABLE users (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT COLLATE JET,
    system_yn YESNO DEFAULT 0,
    deleted_yn YESNO DEFAULT 0,
    deleted_date DATETIME,
    create_date DATETIME,
    modify_date DATETIME,
    category_id LONG REFERENCES categories (id)
);
CREATE INDEX users_category ON users (category_id);

CREATE TABLE mealplans (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT COLLATE JET,
    system_yn YESNO DEFAULT 0,
    deleted_yn YESNO DEFAULT 0,
    deleted_date DATETIME,
    create_date DATETIME,
    modify_date DATETIME,
    category_id LONG REFERENCES categories (id),
    plan_date DATETIME,
    servings SHORT DEFAULT 1,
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
CREATE INDEX mealplans_category ON mealplans (category_id);
ALTER TABLE mealplans ADD COLUMN original_date DATETIME;
ALTER TABLE mealplans ADD COLUMN "template" TEXT COLLATE JET;
ALTER TABLE mealplans ADD COLUMN author TEXT COLLATE JET;
ALTER TABLE mealplans ADD COLUMN "source" TEXT COLLATE JET;
ALTER TABLE mealplans ADD COLUMN web_site TEXT COLLATE JET;
ALTER TABLE mealplans ADD COLUMN notes MEMO COLLATE JET;
ALTER TABLE mealplans ADD COLUMN tips MEMO COLLATE JET;
ALTER TABLE mealplans ADD COLUMN rating BYTE DEFAULT 0;
ALTER TABLE mealplans ADD COLUMN cost DOUBLE DEFAULT 0;
ALTER TABLE mealplans ADD COLUMN calories DOUBLE DEFAULT 0;
ALTER TABLE mealplans ADD COLUMN fat DOUBLE DEFAULT 0;
ALTER TABLE mealplans ADD COLUMN carbs DOUBLE DEFAULT 0;
ALTER TABLE mealplans ADD COLUMN proteins DOUBLE DEFAULT 0;
ALTER TABLE mealplans ADD COLUMN daily_value SHORT DEFAULT 2000;
ALTER TABLE mealplans ADD COLUMN ndb_origin LONG DEFAULT 0;
ALTER TABLE mealplans ADD COLUMN favorite_yn YESNO DEFAULT 0;
ALTER TABLE mealplans ADD COLUMN update_yn YESNO DEFAULT 0;
ALTER TABLE mealplans ADD COLUMN update_days SHORT DEFAULT 0;
ALTER TABLE mealplans ADD COLUMN healthy_yn YESNO DEFAULT 0;
-- Category ids separated by ",".
ALTER TABLE mealplans ADD COLUMN categories TEXT COLLATE JET;

CREATE TABLE events (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT COLLATE JET,
    system_yn YESNO DEFAULT 0,
    deleted_yn YESNO DEFAULT 0,
    deleted_date DATETIME,
    create_date DATETIME,
    modify_date DATETIME,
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

ALTER TABLE events ADD COLUMN event_date DATETIME;
ALTER TABLE events ADD COLUMN template TEXT COLLATE JET;
ALTER TABLE events ADD COLUMN notes TEXT COLLATE JET;
ALTER TABLE events ADD COLUMN occasion TEXT COLLATE JET;
ALTER TABLE events ADD COLUMN theme TEXT COLLATE JET;
ALTER TABLE events ADD COLUMN email TEXT COLLATE JET;
ALTER TABLE events ADD COLUMN telephone TEXT COLLATE JET;
ALTER TABLE events ADD COLUMN country TEXT COLLATE JET;
ALTER TABLE events ADD COLUMN postcode TEXT COLLATE JET;
ALTER TABLE events ADD COLUMN address1 TEXT COLLATE JET;
ALTER TABLE events ADD COLUMN address2 TEXT COLLATE JET;
ALTER TABLE events ADD COLUMN address3 TEXT COLLATE JET;
ALTER TABLE events ADD COLUMN category_id LONG REFERENCES categories (id);
ALTER TABLE events ADD COLUMN supp_id LONG REFERENCES suppliers (id);
ALTER TABLE events ADD COLUMN favorite_yn YESNO DEFAULT 0;
CREATE INDEX events_category ON events (category_id);
CREATE INDEX events_supplier ON events (supp_id);

CREATE TABLE attendees (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT COLLATE JET,
    system_yn YESNO DEFAULT 0,
    create_date DATETIME,
    modify_date DATETIME,
    event_id LONG REFERENCES events (id)
);

ALTER TABLE attendees ADD COLUMN contact TEXT COLLATE JET;
ALTER TABLE attendees ADD COLUMN address1 TEXT COLLATE JET;
ALTER TABLE attendees ADD COLUMN address2 TEXT COLLATE JET;
ALTER TABLE attendees ADD COLUMN address3 TEXT COLLATE JET;
ALTER TABLE attendees ADD COLUMN postcode TEXT COLLATE JET;
ALTER TABLE attendees ADD COLUMN country TEXT COLLATE JET;
ALTER TABLE attendees ADD COLUMN telephone TEXT COLLATE JET;
ALTER TABLE attendees ADD COLUMN email TEXT COLLATE JET;
ALTER TABLE attendees ADD COLUMN notes TEXT COLLATE JET;

-- The menu of an event: ingredients (type 1), recipes (2), wines (3), headers (4) and texts (5).
CREATE TABLE events_items (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    event_id LONG REFERENCES events (id),
    "type" LONG DEFAULT 0,
    counter LONG DEFAULT 0,
    ingredient_id LONG REFERENCES ingredients (id),
    recipe_id LONG REFERENCES recipes (id),
    wine_id LONG REFERENCES wines (id),
    header TEXT COLLATE JET
);
CREATE INDEX events_items_event ON events_items (event_id);
CREATE INDEX events_items_ingredient ON events_items (ingredient_id);
CREATE INDEX events_items_recipe ON events_items (recipe_id);
CREATE INDEX events_items_wine ON events_items (wine_id);

-- The guests of an event.
CREATE TABLE events_attendees (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    event_id LONG REFERENCES events (id),
    attendee_id LONG REFERENCES attendees (id),
    counter LONG DEFAULT 0
);
CREATE INDEX events_attendees_event ON events_attendees (event_id);
CREATE INDEX events_attendees_attendee ON events_attendees (attendee_id);

CREATE TABLE cookingplans (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT COLLATE JET,
    system_yn YESNO DEFAULT 0,
    deleted_yn YESNO DEFAULT 0,
    deleted_date DATETIME,
    create_date DATETIME,
    modify_date DATETIME,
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
-- What a cooking plan holds besides its name and pattern: the planned day (and the first one),
-- the record it was made from (parent_type is that record's item kind), its categories and the
-- texts of the plan.
ALTER TABLE cookingplans ADD COLUMN plan_date DATETIME;
ALTER TABLE cookingplans ADD COLUMN original_date DATETIME;
ALTER TABLE cookingplans ADD COLUMN parent_type LONG DEFAULT 0;
ALTER TABLE cookingplans ADD COLUMN parent_id LONG DEFAULT 0;
ALTER TABLE cookingplans ADD COLUMN category_id LONG REFERENCES categories (id);
ALTER TABLE cookingplans ADD COLUMN categories TEXT COLLATE JET;
ALTER TABLE cookingplans ADD COLUMN rating BYTE DEFAULT 0;
ALTER TABLE cookingplans ADD COLUMN favorite_yn YESNO DEFAULT 0;
ALTER TABLE cookingplans ADD COLUMN template TEXT COLLATE JET;
ALTER TABLE cookingplans ADD COLUMN author TEXT COLLATE JET;
ALTER TABLE cookingplans ADD COLUMN source TEXT COLLATE JET;
ALTER TABLE cookingplans ADD COLUMN web_site TEXT COLLATE JET;
ALTER TABLE cookingplans ADD COLUMN notes MEMO COLLATE JET;
ALTER TABLE cookingplans ADD COLUMN tips MEMO COLLATE JET;
ALTER TABLE cookingplans ADD COLUMN xml_data MEMO COLLATE JET;

CREATE TABLE distributionlists (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT COLLATE JET,
    system_yn YESNO DEFAULT 0,
    deleted_yn YESNO DEFAULT 0,
    deleted_date DATETIME,
    create_date DATETIME,
    modify_date DATETIME
);
-- Added after the first databases were made: the list's notes, favourite flag and categories.
ALTER TABLE distributionlists ADD COLUMN notes TEXT COLLATE JET;
ALTER TABLE distributionlists ADD COLUMN favorite_yn YESNO DEFAULT 0;
ALTER TABLE distributionlists ADD COLUMN categories TEXT COLLATE JET;
ALTER TABLE distributionlists ADD COLUMN category_id LONG REFERENCES categories (id);
CREATE INDEX distributionlists_category ON distributionlists (category_id);

-- The recipients of a distribution list.
CREATE TABLE distributionlists_members (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    list_id LONG REFERENCES distributionlists (id),
    name TEXT COLLATE JET,
    email TEXT COLLATE JET,
    suspend_yn YESNO DEFAULT 0
);
CREATE INDEX distributionlists_members_list ON distributionlists_members (list_id);

CREATE TABLE tasks (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT COLLATE JET,
    system_yn YESNO DEFAULT 0,
    deleted_yn YESNO DEFAULT 0,
    deleted_date DATETIME,
    create_date DATETIME,
    modify_date DATETIME,
    category_id LONG REFERENCES categories (id)
);
CREATE INDEX tasks_category ON tasks (category_id);

CREATE TABLE dietplans_items (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    category_id LONG REFERENCES categories (id),
    counter LONG DEFAULT 0,
    ingredient_id LONG REFERENCES ingredients (id),
    recipe_id LONG REFERENCES recipes (id)
);
CREATE INDEX dietplans_items_category ON dietplans_items (category_id);
CREATE INDEX dietplans_items_ingredient ON dietplans_items (ingredient_id);
CREATE INDEX dietplans_items_recipe ON dietplans_items (recipe_id);

-- The lines of a meal plan: ingredients (type 1), recipes (2), headers (3), texts (4) and
-- wines (5), each for a meal type and a course.
CREATE TABLE mealplans_items (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    mealplan_id LONG REFERENCES mealplans (id),
    mealtype_id LONG REFERENCES meal_types (id),
    course_id LONG REFERENCES courses (id),
    "type" LONG DEFAULT 0,
    recipe_id LONG REFERENCES recipes (id),
    ingredient_id LONG REFERENCES ingredients (id),
    wine_id LONG REFERENCES wines (id),
    servings TEXT COLLATE JET,
    unit_id LONG REFERENCES units (id),
    display TEXT COLLATE JET,
    header TEXT COLLATE JET,
    counter LONG DEFAULT 0,
    show_planner_yn YESNO DEFAULT 0,
    calories DOUBLE DEFAULT 0,
    fat DOUBLE DEFAULT 0,
    carbs DOUBLE DEFAULT 0,
    proteins DOUBLE DEFAULT 0,
    cost DOUBLE DEFAULT 0
);
CREATE INDEX mealplans_items_mealplan ON mealplans_items (mealplan_id);
CREATE INDEX mealplans_items_course ON mealplans_items (course_id);
CREATE INDEX mealplans_items_mealtype ON mealplans_items (mealtype_id);
CREATE INDEX mealplans_items_recipe ON mealplans_items (recipe_id);
CREATE INDEX mealplans_items_ingredient ON mealplans_items (ingredient_id);
CREATE INDEX mealplans_items_unit ON mealplans_items (unit_id);

-- The phases of a diet plan, each following a meal plan.
CREATE TABLE dietplans_phases (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    mealplan_id LONG REFERENCES mealplans (id),
    counter LONG DEFAULT 0
);
CREATE INDEX dietplans_phases_mealplan ON dietplans_phases (mealplan_id);

CREATE VIEW search_users AS SELECT id, name, category_id FROM users WHERE deleted_yn = 0;

-- A plan with each of its calendar occurrences (a plan without any has one row of Nulls for
-- them); the date conflict test reads the two deleted flags by their qualified names, the meal
-- plan list its columns by the names it shows (MealName … Created_Date).
CREATE VIEW search_mealplans AS SELECT mealplans.id AS id, mealplans.name AS name, mealplans.plan_date AS plan_date, mealplans.servings AS servings, mealplans.rating AS rating, mealplans.cost AS cost, mealplans.calories AS calories, mealplans.favorite_yn AS favorite_yn, mealplans.category_id AS category_id, mealplans.categories AS categories, calendar."date" AS "date", calendar.completed_yn AS completed_yn, mealplans.deleted_yn AS "mealplans.deleted_yn", calendar.deleted_yn AS "calendar.deleted_yn", mealplans.name AS MealName, categories.name AS Category_Name, mealplans.fat AS Fat, mealplans.carbs AS Carbs, mealplans.proteins AS Proteins, mealplans.author AS Author, mealplans."source" AS Source, mealplans.create_date AS Created_Date FROM mealplans LEFT JOIN calendar ON calendar.parent_table = 'mealplans' AND calendar.parent_id = mealplans.id LEFT JOIN categories ON categories.id = mealplans.category_id WHERE mealplans.deleted_yn = 0;

CREATE VIEW search_events AS SELECT id, name, event_date, occasion, theme, favorite_yn, category_id FROM events WHERE deleted_yn = 0;

CREATE VIEW search_attendees AS SELECT id, name, contact, address1, address2, address3, postcode, country, telephone, email, event_id FROM attendees;

CREATE VIEW search_cookingplans AS SELECT id, name, plan_date, original_date, parent_type, parent_id, category_id, categories, rating, favorite_yn, freq_setup_yn, template, author, source, web_site FROM cookingplans WHERE deleted_yn = 0;

-- Members lists the addresses in the order they were added, so quick find finds them.
CREATE VIEW search_distributionlists AS SELECT distributionlists.id AS id, distributionlists.name AS name, categories.name AS category_name, (SELECT group_concat(email, '; ') FROM (SELECT email FROM distributionlists_members WHERE distributionlists_members.list_id = distributionlists.id ORDER BY distributionlists_members.id)) AS members, distributionlists.favorite_yn AS favorite_yn, distributionlists.deleted_yn AS deleted_yn FROM distributionlists LEFT JOIN categories ON categories.id = distributionlists.category_id WHERE distributionlists.deleted_yn = 0;

-- The occurrences of meal plans that fell due (today or before) and are not booked yet.
CREATE VIEW search_mealplans_toupdate AS SELECT calendar.parent_id AS mealplan_id, calendar.id AS id, calendar."date" AS "date", calendar."date" AS "calendar.date" FROM calendar INNER JOIN mealplans ON mealplans.id = calendar.parent_id WHERE calendar.parent_table = 'mealplans' AND calendar.deleted_yn = 0 AND calendar.updated_yn = 0 AND calendar.completed_yn = 0 AND mealplans.deleted_yn = 0 AND calendar."date" < datetime('now', 'localtime', 'start of day', '+1 day');

-- One row per line of a stored meal plan with the names and order of its plan, meal type and
-- course; a line's missing course gives Nulls for it.
CREATE VIEW search_mealplans_items AS SELECT mealplans_items.id AS id, mealplans_items.mealplan_id AS mealplan_id, mealplans.name AS mealplan_name, mealplans_items.mealtype_id AS mealtype_id, meal_types.name AS mealtype_name, meal_types.counter AS mealtype_counter, meal_types.time_from AS time_from, meal_types.time_to AS time_to, mealplans_items.course_id AS course_id, courses.name AS course_name, courses.counter AS course_counter, mealplans_items."type" AS "type", mealplans_items.recipe_id AS recipe_id, mealplans_items.ingredient_id AS ingredient_id, mealplans_items.wine_id AS wine_id, mealplans_items.display AS Display, mealplans_items.header AS Header, mealplans_items.counter AS counter, mealplans.deleted_yn AS deleted_yn FROM mealplans_items INNER JOIN mealplans ON mealplans.id = mealplans_items.mealplan_id LEFT JOIN meal_types ON meal_types.id = mealplans_items.mealtype_id LEFT JOIN courses ON courses.id = mealplans_items.course_id;

-- The healthy filters of the meal plan list: system searches of meal plans that return plan ids,
-- found by name; neither the saved-search menu nor the find dialog lists or deletes them.
INSERT INTO queries (name, "sql", itemtype, published_yn, system_yn) VALUES
    ('LowCal', 'SELECT DISTINCT id FROM search_mealplans WHERE calories > 0 AND calories <= 600', 28, 0, 1),
    ('LowCarb', 'SELECT DISTINCT id FROM search_mealplans WHERE Carbs > 0 AND Carbs <= 20', 28, 0, 1),
    ('LowFat', 'SELECT DISTINCT id FROM search_mealplans WHERE Fat > 0 AND Fat <= 20', 28, 0, 1),
    ('LowSodium', 'SELECT DISTINCT id FROM search_mealplans WHERE id IN (SELECT mealplan_id FROM mealplans_nutrients WHERE nutrient_id = 25 AND value <= 140)', 28, 0, 1);

-- The meals and courses a new database plans with: the default meal types make the day of a new
-- plan, the counters give the order of the meals in a day and of the courses in a meal.
INSERT INTO meal_types (name, default_yn, counter, time_from, time_to) VALUES
    ('Breakfast', 1, 1, '07:00:00', '08:00:00'),
    ('Lunch', 1, 2, '12:00:00', '13:00:00'),
    ('Dinner', 1, 3, '18:30:00', '19:30:00'),
    ('Snack', 0, 4, '16:00:00', '16:30:00');
INSERT INTO courses (name, counter) VALUES ('Appetizer', 1), ('Soup', 2), ('Salad', 3), ('Main Course', 4), ('Side Dish', 5), ('Dessert', 6), ('Beverage', 7);
INSERT INTO categories (name, "type") VALUES ('Everyday', 8), ('Holidays', 8);
