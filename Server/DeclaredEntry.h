#pragma once

#include <cstddef>
#include <string_view>

namespace TW3Lib {

// The entry of a declaration table (record columns, settings) declared for `property`, found
// while compiling: a property the table lacks does not compile.
template <class Entry, std::size_t N>
consteval const Entry& declaredEntry(const Entry (&table)[N], std::string_view property)
{
    for (const Entry& entry : table) {
        if (property == entry.property)
            return entry;
    }
    throw "the table declares nothing for this property";
}

} // namespace TW3Lib
