#pragma once

namespace KvADO {

// The user database's schema, so that a file made by an older build is brought up to its
// tables, indexes, views and added columns when it is opened (see Connection::Open).
struct UserSchema
{
    // The statements of the schema's files in their order, as the files hold them (comments and
    // all): taken apart by SqlScript, never at every ";".
    static const char* const script;
};

} // namespace KvADO
