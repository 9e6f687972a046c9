-- The wine cellar and its reference records.

CREATE TABLE varietals (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT COLLATE JET,
    system_yn YESNO DEFAULT 0,
    create_date DATETIME,
    modify_date DATETIME
);

CREATE TABLE regions (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT COLLATE JET,
    system_yn YESNO DEFAULT 0,
    create_date DATETIME,
    modify_date DATETIME
);

CREATE TABLE appellations (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT COLLATE JET,
    system_yn YESNO DEFAULT 0,
    create_date DATETIME,
    modify_date DATETIME
);

CREATE TABLE classifications (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT COLLATE JET,
    system_yn YESNO DEFAULT 0,
    create_date DATETIME,
    modify_date DATETIME
);

CREATE TABLE cellars (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT COLLATE JET,
    system_yn YESNO DEFAULT 0,
    create_date DATETIME,
    modify_date DATETIME,
    location_id LONG REFERENCES locations (id)
);
CREATE INDEX cellars_location ON cellars (location_id);

CREATE TABLE wines (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT COLLATE JET,
    system_yn YESNO DEFAULT 0,
    deleted_yn YESNO DEFAULT 0,
    deleted_date DATETIME,
    create_date DATETIME,
    modify_date DATETIME,
    category_id LONG REFERENCES categories (id),
    region_id LONG REFERENCES regions (id),
    varietal_id LONG REFERENCES varietals (id),
    appellation_id LONG REFERENCES appellations (id),
    classification_id LONG REFERENCES classifications (id),
    supplier_id LONG REFERENCES suppliers (id)
);
CREATE INDEX wines_category ON wines (category_id);
CREATE INDEX wines_region ON wines (region_id);
CREATE INDEX wines_varietal ON wines (varietal_id);
CREATE INDEX wines_appellation ON wines (appellation_id);
CREATE INDEX wines_classification ON wines (classification_id);
CREATE INDEX wines_supplier ON wines (supplier_id);

CREATE TABLE winelists (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT COLLATE JET,
    system_yn YESNO DEFAULT 0,
    deleted_yn YESNO DEFAULT 0,
    deleted_date DATETIME,
    create_date DATETIME,
    modify_date DATETIME
);

CREATE VIEW search_varietals AS SELECT id, name, system_yn FROM varietals;

CREATE VIEW search_regions AS SELECT id, name, system_yn FROM regions;

CREATE VIEW search_appellations AS SELECT id, name, system_yn FROM appellations;

CREATE VIEW search_classifications AS SELECT id, name, system_yn FROM classifications;

CREATE VIEW search_cellars AS SELECT id, name, system_yn FROM cellars;

-- Callers filter the list by deleted_yn as well, so the view carries it.
CREATE VIEW search_wines AS SELECT id, name, category_id, deleted_yn FROM wines WHERE deleted_yn = 0;

CREATE VIEW search_wineslists AS SELECT id, name FROM winelists WHERE deleted_yn = 0;
