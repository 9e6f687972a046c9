-- The standard reference database: identity and the print sections of the templates.

CREATE TABLE id (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    guid TEXT COLLATE JET,
    version TEXT COLLATE JET,
    standard TEXT COLLATE JET,
    common TEXT COLLATE JET,
    nutrient TEXT COLLATE JET,
    glossary TEXT COLLATE JET
);
INSERT INTO id (guid, version) VALUES ('{GUID}', '4.0');

-- Which template section ("auto-text entry") is filled from which print view.
CREATE TABLE template_views (
    id INTEGER PRIMARY KEY,
    section TEXT COLLATE JET,
    "view" TEXT COLLATE JET
);
