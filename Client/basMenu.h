#pragma once

#include <QString>

class CommandBarButton;
class vbalCommandBar;
class vbalImageList;

// The reader of the menu files (".mnu" in the menus folder) that build the bars and buttons of
// a command bar control, the same routines every panel library carries.
namespace basMenu {

// Reads "<menus folder><product>_<MenuName>.mnu" into `CommandBar`. With `OnlyMissing` only
// bars and buttons the control does not hold yet are added. A missing file adds nothing; a
// line that cannot be handled ends the reading there, keeping what was built before it.
void LoadMenuFile(const QString& MenuName, vbalCommandBar* CommandBar, vbalImageList* MenuImageList,
                  bool OnlyMissing);

// The same reading of a file given by its full path, for the program and its tests.
void LoadMenuFromPath(const QString& path, vbalCommandBar* CommandBar, vbalImageList* MenuImageList,
                      bool OnlyMissing);

// Builds the bar `key` from the buttons one level below it, hanging it under `parent` when
// given, and the bars below those buttons in turn.
void AddSubBars(vbalCommandBar* CommandBar, const QString& key, CommandBarButton* parent);

// The number of levels of a key: one more than its underscores.
int SplitMenuKey(const QString& key);

} // namespace basMenu
