-- Rows that any record can carry: user links and user properties, each naming its owner by
-- table name and id.

CREATE TABLE links (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    parent_table TEXT COLLATE JET,
    parent_id LONG,
    name TEXT COLLATE JET,
    link MEMO COLLATE JET,
    notes MEMO COLLATE JET,
    "type" INTEGER DEFAULT 0
);
CREATE INDEX links_parent ON links (parent_table, parent_id);

CREATE TABLE properties (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    parent_table TEXT COLLATE JET,
    parent_id LONG,
    name TEXT COLLATE JET,
    "value"                           -- no declared type: a value keeps the type it was given
);
CREATE INDEX properties_parent ON properties (parent_table, parent_id);
