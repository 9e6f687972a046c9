-- Suppliers, coupons, aisles and shopping lists.

CREATE TABLE departments (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT COLLATE JET,
    system_yn YESNO DEFAULT 0,
    create_date DATETIME,
    modify_date DATETIME
);
-- Added after the first databases were made: older files get the column when they are opened.
ALTER TABLE departments ADD COLUMN notes TEXT COLLATE JET;

CREATE TABLE suppliers (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT COLLATE JET,
    system_yn YESNO DEFAULT 0,
    deleted_yn YESNO DEFAULT 0,
    deleted_date DATETIME,
    create_date DATETIME,
    modify_date DATETIME,
    category_id LONG REFERENCES categories (id),
    address1 TEXT COLLATE JET,
    address2 TEXT COLLATE JET,
    address3 TEXT COLLATE JET,
    postcode TEXT COLLATE JET,
    country TEXT COLLATE JET,
    contact TEXT COLLATE JET,
    telephone TEXT COLLATE JET,
    fax TEXT COLLATE JET,
    email TEXT COLLATE JET,
    site TEXT COLLATE JET,
    notes TEXT COLLATE JET,
    favorite_yn YESNO DEFAULT 0,
    distributor_yn YESNO DEFAULT 0,
    manufacturer_yn YESNO DEFAULT 0
);
-- Added after the first databases were made: the template of the supplier sheet and the
-- details of a winery.
ALTER TABLE suppliers ADD COLUMN template TEXT COLLATE JET;
ALTER TABLE suppliers ADD COLUMN hours_open TEXT COLLATE JET;
ALTER TABLE suppliers ADD COLUMN tours_yn YESNO DEFAULT 0;
ALTER TABLE suppliers ADD COLUMN tastefee_yn YESNO DEFAULT 0;
ALTER TABLE suppliers ADD COLUMN owners TEXT COLLATE JET;
ALTER TABLE suppliers ADD COLUMN winemakers TEXT COLLATE JET;
ALTER TABLE suppliers ADD COLUMN directions TEXT COLLATE JET;
ALTER TABLE suppliers ADD COLUMN features TEXT COLLATE JET;
ALTER TABLE suppliers ADD COLUMN events TEXT COLLATE JET;
-- The winery's figures stay NULL while they are not known.
ALTER TABLE suppliers ADD COLUMN establish_year SHORT;
ALTER TABLE suppliers ADD COLUMN annual_cases LONG;
ALTER TABLE suppliers ADD COLUMN acres_owned LONG;
ALTER TABLE suppliers ADD COLUMN employees SHORT;
ALTER TABLE suppliers ADD COLUMN distribution TEXT COLLATE JET;
CREATE INDEX suppliers_category ON suppliers (category_id);

-- The categories (type 7) of the shopping lists made from a bar menu, a supplier and a meal
-- plan (those of a cookbook and of the pantry are filed with their tables), and two to start
-- with for the user's own lists.
INSERT INTO categories (id, name, system_yn, "type") VALUES
    (122, 'Bar Menus', 1, 7), (123, 'Suppliers', 1, 7), (124, 'Meal Plans', 1, 7);
INSERT INTO categories (name, "type") VALUES ('Weekly Shopping', 7), ('Parties', 7);

CREATE TABLE shopping (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT COLLATE JET,
    system_yn YESNO DEFAULT 0,
    deleted_yn YESNO DEFAULT 0,
    deleted_date DATETIME,
    create_date DATETIME,
    modify_date DATETIME,
    category_id LONG REFERENCES categories (id),
    template TEXT COLLATE JET,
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
-- Added after the first databases were made: how the list prints, its notes, whether it is a
-- favourite, leaves out what the pantry holds and prints perishables on a page of their own.
ALTER TABLE shopping ADD COLUMN print_type LONG DEFAULT 0;
ALTER TABLE shopping ADD COLUMN notes TEXT COLLATE JET;
ALTER TABLE shopping ADD COLUMN favorite_yn YESNO DEFAULT 0;
ALTER TABLE shopping ADD COLUMN exclude_yn YESNO DEFAULT 0;
ALTER TABLE shopping ADD COLUMN perish_yn YESNO DEFAULT 0;
CREATE INDEX shopping_category ON shopping (category_id);

-- The recipes a shopping list was made from and how many times each; every user database
-- keeps its own rows of a list (database: the GUID of the database that wrote them).
CREATE TABLE shopping_recipes (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    shop_id LONG REFERENCES shopping (id),
    recipe_id LONG REFERENCES recipes (id),
    qty SHORT DEFAULT 0,
    database TEXT COLLATE JET
);
CREATE INDEX shopping_recipes_list ON shopping_recipes (shop_id);
CREATE INDEX shopping_recipes_recipe ON shopping_recipes (recipe_id);

-- The lines of a shopping list: what to buy, how much of which unit, where and for what cost;
-- the actual weight and unit give the quantity in a measuring unit (-1 when unknown); the
-- coupon is the supplier's coupon or a code typed for the line; an overriding line is bought
-- whatever the pantry holds.
CREATE TABLE shopping_ingredients (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    shopping_id LONG REFERENCES shopping (id),
    counter LONG DEFAULT 0,
    ing_id LONG REFERENCES ingredients (id),
    qty TEXT COLLATE JET,
    qty_dec DOUBLE DEFAULT 0,
    unit_id LONG REFERENCES units (id),
    cost DOUBLE DEFAULT 0,
    supp_id LONG REFERENCES suppliers (id),
    department_id LONG REFERENCES departments (id),
    coupon_id LONG REFERENCES suppliers_coupons (id),
    coupon TEXT COLLATE JET,
    actual_weight DOUBLE DEFAULT 0,
    actual_unit_id LONG DEFAULT 0,
    override_yn YESNO DEFAULT 0
);
-- Added after the first databases were made: the line's total, whether its cost is an
-- estimate, the quantity in the actual unit and when it was reconciled into the pantry.
ALTER TABLE shopping_ingredients ADD COLUMN total DOUBLE DEFAULT 0;
ALTER TABLE shopping_ingredients ADD COLUMN estimate_yn YESNO DEFAULT 0;
ALTER TABLE shopping_ingredients ADD COLUMN actual_qty DOUBLE DEFAULT 0;
ALTER TABLE shopping_ingredients ADD COLUMN last_reconcile_date DATETIME;
ALTER TABLE shopping_ingredients ADD COLUMN next_reconcile_date DATETIME;
CREATE INDEX shopping_ingredients_list ON shopping_ingredients (shopping_id);
CREATE INDEX shopping_ingredients_ingredient ON shopping_ingredients (ing_id);
CREATE INDEX shopping_ingredients_unit ON shopping_ingredients (unit_id);
CREATE INDEX shopping_ingredients_actual_unit ON shopping_ingredients (actual_unit_id);

CREATE TABLE suppliers_coupons (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT COLLATE JET,
    supp_id LONG REFERENCES suppliers (id),
    flag_yn YESNO DEFAULT 0,
    used_yn YESNO DEFAULT 0,
    date_expires DATETIME,
    shopping_id LONG DEFAULT 0,
    create_date DATETIME,
    modify_date DATETIME
);
-- Added after the first databases were made: what the coupon says, where it came from.
ALTER TABLE suppliers_coupons ADD COLUMN notes TEXT COLLATE JET;
ALTER TABLE suppliers_coupons ADD COLUMN comments TEXT COLLATE JET;
ALTER TABLE suppliers_coupons ADD COLUMN link TEXT COLLATE JET;
ALTER TABLE suppliers_coupons ADD COLUMN source TEXT COLLATE JET;
CREATE INDEX suppliers_coupons_supplier ON suppliers_coupons (supp_id);

-- The aisles of a supplier's store, in order.
CREATE TABLE suppliers_departments (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    supp_id LONG REFERENCES suppliers (id),
    department_id LONG REFERENCES departments (id),
    counter LONG DEFAULT 0
);
CREATE INDEX suppliers_departments_supplier ON suppliers_departments (supp_id);
CREATE INDEX suppliers_departments_department ON suppliers_departments (department_id);

-- The ingredients a supplier sells, with their aisle.
CREATE TABLE suppliers_ingredients (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    supp_id LONG REFERENCES suppliers (id),
    ing_id LONG REFERENCES ingredients (id),
    department_id LONG REFERENCES departments (id),
    unit_id LONG DEFAULT 0 REFERENCES units (id),  -- the supplier's price is for qty of unit_id
    qty TEXT COLLATE JET,
    qty_dec DOUBLE DEFAULT 0,
    cost DOUBLE DEFAULT 0
);
CREATE INDEX suppliers_ingredients_supplier ON suppliers_ingredients (supp_id);
CREATE INDEX suppliers_ingredients_ingredient ON suppliers_ingredients (ing_id);
CREATE INDEX suppliers_ingredients_department ON suppliers_ingredients (department_id);

-- The shopping list panel's rows: a list's category by name and the number of its lines.
CREATE VIEW search_shoppinglists AS
    SELECT s.id AS id, s.name AS name, s.category_id AS category_id, s.favorite_yn AS favorite_yn,
           c.name AS "Category_Name",
           (SELECT COUNT(*) FROM shopping_ingredients i WHERE i.shopping_id = s.id) AS "Total"
    FROM shopping s LEFT JOIN categories c ON c.id = s.category_id
    WHERE s.deleted_yn = 0;

CREATE VIEW search_departments AS SELECT id, name, system_yn FROM departments;

-- The supplier list's rows; the kinds are there for the lists of distributors and manufacturers.
CREATE VIEW search_suppliers AS
    SELECT id, name, category_id, telephone AS "Telephone", email AS "EMail",
           contact AS "Contact", distributor_yn AS "IsDistributor",
           manufacturer_yn AS "IsManufacturer"
    FROM suppliers WHERE deleted_yn = 0;

-- The coupon list's rows: the texts are never NULL, so that a quick find and a sort see them.
CREATE VIEW search_supplier_coupons AS
    SELECT c.id AS id, c.name AS name, c.supp_id AS supp_id, c.flag_yn AS flag_yn,
           c.used_yn AS used_yn, c.date_expires AS date_expires, c.shopping_id AS shopping_id,
           COALESCE(c.name, '') AS "Code", COALESCE(c.notes, '') AS "Notes",
           COALESCE(c.comments, '') AS "Comments", COALESCE(s.name, '') AS "Supplier_Name",
           c.supp_id AS "Supplier_ID"
    FROM suppliers_coupons c LEFT JOIN suppliers s ON s.id = c.supp_id;
