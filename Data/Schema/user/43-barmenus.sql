-- Bar menus and outlets.

CREATE TABLE barmenus (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT COLLATE JET,
    system_yn YESNO DEFAULT 0,
    deleted_yn YESNO DEFAULT 0,
    deleted_date DATETIME,
    create_date DATETIME,
    modify_date DATETIME
);

-- The lines of a menu: a recipe or a wine sold at a price, or a header or text line.
CREATE TABLE barmenus_items (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    menu_id LONG REFERENCES barmenus (id),
    "type" LONG DEFAULT 0,
    recipe_id LONG REFERENCES recipes (id),
    wine_id LONG REFERENCES wines (id),
    header TEXT COLLATE JET,
    price DOUBLE DEFAULT 0,
    servings SHORT DEFAULT 1,
    counter SHORT DEFAULT 0,
    waste_per DOUBLE DEFAULT 0,
    gross_profit_per DOUBLE DEFAULT 0,
    menu_mix_category LONG DEFAULT 0,
    item_class LONG DEFAULT 0,
    contrib_category LONG DEFAULT 0
);
CREATE INDEX barmenus_items_menu ON barmenus_items (menu_id);
CREATE INDEX barmenus_items_recipe ON barmenus_items (recipe_id);
CREATE INDEX barmenus_items_wine ON barmenus_items (wine_id);

-- Units of a menu line sold on a day, at the line's price and the item's cost of the time.
CREATE TABLE barmenus_items_history (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    item_id LONG REFERENCES barmenus_items (id),
    [date] DATETIME,
    sales LONG DEFAULT 0,
    price DOUBLE DEFAULT 0,
    cost DOUBLE DEFAULT 0
);
CREATE INDEX barmenus_items_history_item ON barmenus_items_history (item_id);

CREATE TABLE outlets (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT COLLATE JET,
    system_yn YESNO DEFAULT 0,
    deleted_yn YESNO DEFAULT 0,
    deleted_date DATETIME,
    create_date DATETIME,
    modify_date DATETIME
);

CREATE VIEW search_barmenus AS SELECT id, name FROM barmenus WHERE deleted_yn = 0;

CREATE VIEW search_outlets AS SELECT id, name FROM outlets WHERE deleted_yn = 0;
