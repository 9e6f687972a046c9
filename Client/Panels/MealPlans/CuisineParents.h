#pragma once

#include <QList>
#include <QString>
#include <memory>

namespace TW3Lib {
class Application;
class Search;
} // namespace TW3Lib

// The cuisines others may be grouped under, as the cuisine list's task pane and the cuisine
// dialog offer them.
namespace CuisineParents {

struct Parent
{
    qint32 id = 0;
    QString name;
};

// A search over the parent cuisines, run; nullptr when none could be made.
std::unique_ptr<TW3Lib::Search> search(TW3Lib::Application& application);
// The rows of such a search, in its order; rows without an id are left out.
QList<Parent> rows(TW3Lib::Search* search);

} // namespace CuisineParents
