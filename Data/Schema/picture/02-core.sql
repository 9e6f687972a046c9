-- A picture library file (".BIN"): identity and the pictures.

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

CREATE TABLE recipe_pictures (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    Name TEXT COLLATE JET,
    orig_filename TEXT COLLATE JET,
    recipe_pic BLOB,
    keywords MEMO COLLATE JET
);
