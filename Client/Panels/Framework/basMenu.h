#pragma once

#include <QString>

class CommandBarButton;
class QObject;
class vbalCommandBar;
class vbalImageList;

namespace Resource {
class Helper;
}

namespace TW3Lib {
class Application;
}

namespace Panels {

class LibraryContext;

// The menu files (".mnu" in the menus folder) that build the popup menus of the panels in
// the main window's command bar control, and the main window's own menu bar.
namespace basMenu {

// Who reads a menu file: the application whose options give the menus folder, the product
// that names the file, and the Helper that translates captions given by text id.
struct MenuReader
{
    TW3Lib::Application* application = nullptr;
    QString product;
    Resource::Helper* helper = nullptr;
};

// Reads "<menus folder><library product>_<name>.mnu". With `skipExisting` bars and buttons
// the control holds already are passed over. A missing file changes nothing; a line that
// cannot be handled ends the reading there and keeps what was built before it.
void LoadMenuFile(LibraryContext& library, const QString& name, vbalCommandBar* control,
                  vbalImageList* images, bool skipExisting);
// The same for a reader outside the panel libraries (the main program).
void LoadMenuFile(const MenuReader& reader, const QString& name, vbalCommandBar* control,
                  vbalImageList* images, bool skipExisting);
// The same reading of a file by its full path; captions by text id come from the library's
// current Helper.
void LoadMenuFromPath(LibraryContext& library, const QString& path, vbalCommandBar* control,
                      vbalImageList* images, bool skipExisting);
// The same with the Helper given; without one a caption by text id ends the reading.
void LoadMenuFromPath(Resource::Helper* helper, const QString& path, vbalCommandBar* control,
                      vbalImageList* images, bool skipExisting);

// Builds the bar `key` from the buttons one level below it, hangs it under `parent` when
// given, and builds the bars below those buttons in turn.
void AddSubBars(vbalCommandBar* control, const QString& key, CommandBarButton* parent);
// The levels of a key: one more than its underscores.
int SplitMenuKey(const QString& key);
// An ordinary, not hidden file.
bool FileExists(const QString& path);

// Shows the bar `key` as a popup at a point of `container` (in its own scale, or in twips of
// `twipsSource` when given). A bar the control lacks shows nothing.
void ShowPopupAt(QObject* container, vbalCommandBar* control, double x, double y,
                 const QString& key, QObject* twipsSource = nullptr);

} // namespace basMenu
} // namespace Panels
