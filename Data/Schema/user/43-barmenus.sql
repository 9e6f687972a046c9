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
