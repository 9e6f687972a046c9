#include "basCommon.h"

#include "LibraryContext.h"

namespace basCommon {

Panels::LibraryContext& Library()
{
    static Panels::LibraryContext library(QStringLiteral("pnlCommon"), QStringLiteral("Common"));
    return library;
}

} // namespace basCommon
