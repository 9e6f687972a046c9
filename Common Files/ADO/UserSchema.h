#pragma once

namespace KvADO {

// The tables, indexes, views and added columns of the user database's schema, so that a file made
// by an older build is brought up to them when it is opened (see Connection::Open).
struct UserSchema
{
    // The CREATE TABLE statements, separated by ";".
    static const char* const tables;
    // The CREATE INDEX statements, separated by ";".
    static const char* const indexes;
    // The CREATE VIEW statements, separated by ";".
    static const char* const views;
    // The ALTER TABLE … ADD COLUMN statements of columns added since the first files were made,
    // separated by ";".
    static const char* const columns;
};

} // namespace KvADO
