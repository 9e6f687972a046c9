-- The common reference database: identity.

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
