#pragma once

#include <QSize>
#include <QString>

class QObject;

namespace Panels {
class LibraryContext;
}

namespace basCommon {

// The values every pane, panel and dialog of the common panel library shares.
Panels::LibraryContext& Library();

// The standard system icons a caller may name as the "Icon" of the check-box message.
enum SystemIcons : int {
    IDI_ERROR = 32513,
    IDI_QUESTION = 32514,
    IDI_EXCLAMATION = 32515,
    IDI_ASTERISK = 32516
};

// Reads the size of a standard icon into the library's state; every Dialog reads it anew.
void ReadIconMetrics();
// The size last read; 32 x 32 until the first read.
QSize IconSize();

// True when a search of the folder finds an entry of that name (a file or a folder; the name
// may hold the wildcards * and ?).
bool FileExists(const QString& path);

// The type name an object answers by, as the side panes tell their sources apart ("vbalGrid",
// "RecipeItem", "Nutrients"): its declared type name, else its class without the namespace;
// "Nothing" without an object.
QString TypeName(const QObject* object);

} // namespace basCommon
