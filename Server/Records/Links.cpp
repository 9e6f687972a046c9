/*
 * Adds a link or updates the one rowNamed returns, overwriting all three fields, so leaving out
 * the value or notes blanks what the link held.
 */
#include "Links.h"

namespace TW3Lib {

Links::Links(QObject* parent) : AttachedRows(parent) {}

QObject* Links::Add(const QString& Name, const QString& Value, const QString& Notes)
{
    try {
        auto* link = static_cast<Link*>(rowNamed(Name));
        link->setName(Name);
        link->setValue(Value);
        link->setNotes(Notes);
        return link;
    } catch (const std::exception& error) {
        trace(QStringLiteral("Add"), error);
        return nullptr;
    }
}

} // namespace TW3Lib
