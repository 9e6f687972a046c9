#pragma once

#include <QString>
#include <functional>

namespace Platform {
class LifeGuard;
}

namespace ImpExp {

// The supplier export to contacts: each selected supplier becomes a contact card with its
// address, telephone, fax, e-mail, web site, categories and, in its notes, its ingredient
// prices and notes. The cards go into one contact file, or one file per supplier when the
// export writes one file per item.
class SupplierContacts
{
public:
    // Told each supplier's name before it is written; true stops the export there.
    using WorkItem = std::function<bool(const QString& name)>;

    // False when the texts, the database or a file failed; `error` is "number - description".
    // Serves the event loop between suppliers and stops once the export `owner` guards was
    // deleted meanwhile.
    static bool exportSelected(const WorkItem& workItem, const Platform::LifeGuard& owner,
                               QString& error);
};

} // namespace ImpExp
