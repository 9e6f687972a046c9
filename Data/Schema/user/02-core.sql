-- The business library's own tables: identity, users' options, saved queries, reports,
-- the calendar of occurrences and reminders.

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

CREATE TABLE options (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    measure_system LONG,
    quantity_system LONG
);

CREATE TABLE queries (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT COLLATE JET,
    "sql" MEMO COLLATE JET,
    parameters MEMO COLLATE JET,      -- the bound values of the statement, as a JSON array
    itemtype LONG,
    published_yn YESNO DEFAULT 0,
    system_yn YESNO DEFAULT 0,
    create_date DATETIME,
    modify_date DATETIME
);

CREATE TABLE reports (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT COLLATE JET,
    description MEMO COLLATE JET,
    filename TEXT COLLATE JET,
    "sql" MEMO COLLATE JET,
    "filter" MEMO COLLATE JET,
    orderby TEXT COLLATE JET,
    favorite_yn YESNO DEFAULT 0,
    system_yn YESNO DEFAULT 0,
    "type" LONG,
    category_type LONG,
    panels LONG DEFAULT 0,
    thumbnail BLOB,
    create_date DATETIME,
    modify_date DATETIME
);
-- The group a report is listed under within its family (the report list's menus).
ALTER TABLE reports ADD COLUMN header TEXT COLLATE JET;

CREATE TABLE calendar (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT COLLATE JET,
    "date" DATETIME,
    "time" DATETIME,
    notes MEMO COLLATE JET,
    reminder_yn YESNO DEFAULT 0,
    reminder_minutes LONG DEFAULT 0,
    "datetime" DATETIME,               -- when the reminder is due
    dismissed_yn YESNO DEFAULT 0,
    completed_yn YESNO DEFAULT 0,
    updated_yn YESNO DEFAULT 0,
    deleted_yn YESNO DEFAULT 0,
    deleted_date DATETIME,
    parent_table TEXT COLLATE JET,
    parent_id LONG,
    link_table TEXT COLLATE JET,
    link_id LONG,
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
    freq_range_noend_yn YESNO DEFAULT 0,
    create_date DATETIME,
    modify_date DATETIME
);
CREATE INDEX calendar_parent ON calendar (parent_table, parent_id);
CREATE INDEX calendar_date ON calendar ("date");
CREATE INDEX calendar_link ON calendar (link_table, link_id);

CREATE VIEW search_queries AS
    SELECT id, name, "sql", parameters, itemtype, published_yn, system_yn FROM queries;

CREATE VIEW search_reports AS
    SELECT id, name, description, filename, "sql", "filter", orderby, favorite_yn, system_yn,
           "type", category_type, panels, header
    FROM reports ORDER BY name;

CREATE VIEW search_calendar AS
    SELECT id, name, "date", "time", notes, completed_yn, deleted_yn, parent_table, parent_id,
           link_table, link_id
    FROM calendar WHERE deleted_yn = 0;

-- Reminders due: the host is handed every column.
CREATE VIEW search_reminders AS
    SELECT id, name, "date", "time", notes, "datetime", parent_table, parent_id, link_table,
           link_id
    FROM calendar
    WHERE reminder_yn = 1 AND dismissed_yn = 0 AND deleted_yn = 0 AND completed_yn = 0;

-- Per owner, at most two rows: the number of completed occurrences (in completed, with
-- incompleted 0) and the number of open ones (in incompleted, with completed 0). Skipped
-- occurrences count in neither.
CREATE VIEW search_calendar_occurrences AS
    SELECT parent_table, parent_id, COUNT(id) AS completed, 0 AS incompleted
    FROM calendar WHERE deleted_yn = 0 AND completed_yn = 1 GROUP BY parent_table, parent_id
    UNION ALL
    SELECT parent_table, parent_id, 0 AS completed, COUNT(id) AS incompleted
    FROM calendar WHERE deleted_yn = 0 AND completed_yn = 0 GROUP BY parent_table, parent_id;

-- List views of kinds whose records come with later subsystems: no rows until their tables
-- exist (the subsystem that adds the table replaces its view).
CREATE VIEW search_monitoringtypes AS SELECT 0 AS id, '' AS name WHERE 0;
CREATE VIEW search_exercises AS SELECT 0 AS id, '' AS name WHERE 0;
CREATE VIEW search_activities AS SELECT 0 AS id, '' AS name WHERE 0;
CREATE VIEW search_goals AS SELECT 0 AS id, '' AS name WHERE 0;
CREATE VIEW search_newsservers AS SELECT 0 AS id, '' AS name WHERE 0;
