-- Tables that live in the reference databases, linked by file name; the first log-on points
-- each link at the configured file.

CREATE TABLE _links (
    local_name TEXT NOT NULL PRIMARY KEY COLLATE NOCASE,
    remote_name TEXT NOT NULL,
    data_source TEXT NOT NULL
);
INSERT INTO _links VALUES ('template_views', 'template_views', 'Standard.abz');
