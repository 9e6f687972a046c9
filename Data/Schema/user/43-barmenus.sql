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
