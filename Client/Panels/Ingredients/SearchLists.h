#pragma once

#include <QString>
#include <memory>

class QComboBox;
class QObject;

namespace TW3Lib {
class Application;
class Search;
} // namespace TW3Lib

// The lists of the add-to dialogs, filled by custom searches over statements held as texts of
// the language library.
namespace SearchLists {

// A started custom search over the text `statementText` with its "%1" filled by `parameter`;
// none when the text or the search cannot be had.
std::unique_ptr<TW3Lib::Search> Run(TW3Lib::Application* application, qint32 statementText,
                                    const QString& parameter = QString());

// Empties the list and adds one entry per row of the search, as it runs: the row's
// `textColumn` as text and its `idColumn` as item data (a sorting list puts each in its place).
// A row that cannot be read ends the filling; what is listed stays. The list ends with no
// entry chosen, and raises no signal meanwhile.
void Fill(QComboBox* list, TW3Lib::Search* search, const QString& textColumn,
          const QString& idColumn);

// Ids of our own database joined by ",", each read as a whole number; others are left out.
QString IdList(const QString& ids);

} // namespace SearchLists
