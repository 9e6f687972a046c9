-- Cuisines, equipment and techniques.

CREATE TABLE cuisine (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT COLLATE JET,
    system_yn YESNO DEFAULT 0,
    create_date DATETIME,
    modify_date DATETIME
);

CREATE TABLE equipment (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT COLLATE JET,
    system_yn YESNO DEFAULT 0,
    create_date DATETIME,
    modify_date DATETIME,
    exercise_yn YESNO DEFAULT 0
);

CREATE TABLE techniques (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT COLLATE JET,
    system_yn YESNO DEFAULT 0,
    deleted_yn YESNO DEFAULT 0,
    deleted_date DATETIME,
    create_date DATETIME,
    modify_date DATETIME,
    category_id LONG REFERENCES categories (id)
);

CREATE VIEW search_cuisines AS SELECT id, name, system_yn FROM cuisine;

CREATE VIEW search_equipment AS SELECT id, name, exercise_yn, system_yn FROM equipment;

CREATE VIEW search_techniques AS SELECT id, name, category_id FROM techniques WHERE deleted_yn = 0;
