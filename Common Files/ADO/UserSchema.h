#pragma once

namespace KvADO {

// The indexes and views of the user database's schema, so that a file made by an older build
// is brought up to them when it is opened (see Connection::Open).
struct UserSchema
{
    // The CREATE INDEX statements, separated by ";".
    static const char* const indexes;
    // The CREATE VIEW statements, separated by ";".
    static const char* const views;
};

} // namespace KvADO
