#pragma once

namespace KvADO {

// The indexes of the user database's schema, so that a file made by an older build gets the
// ones added since when it is opened (see Connection::Open).
struct SchemaIndexes
{
    // The CREATE INDEX statements, separated by ";".
    static const char* const statements;
};

} // namespace KvADO
