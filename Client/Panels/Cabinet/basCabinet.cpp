/*
 * Gives the cabinet's lists one library context, made on first use and shared from then on, and
 * reads answers out of a parameter bag.
 */
#include "basCabinet.h"

#include "LibraryContext.h"
#include "Parameters.h"

namespace basCabinet {

Panels::LibraryContext& Library()
{
    static Panels::LibraryContext library(QStringLiteral("pnlCabinet"), QStringLiteral("Cabinet"),
                                          QStringLiteral("3.0.1"));
    return library;
}

Panels::PanelServices Services()
{
    return Panels::PanelServices(Library());
}

QVariant Answer(Parameters& bag, const char* name, const QVariant& fallback)
{
    return bag.valueOr(QLatin1String(name), fallback);
}

// A record the bag owns is detached first, so the bag cannot delete what `kept` now owns; other
// records keep their owner.
QObject* TakeAnswer(Parameters& bag, const char* name, std::vector<std::unique_ptr<QObject>>& kept)
{
    QObject* record = Answer(bag, name).value<QObject*>();
    if (record && record->parent() == &bag) {
        record->setParent(nullptr);
        kept.emplace_back(record);
    }
    return record;
}

} // namespace basCabinet
