#pragma once

#include "basMain.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

class vbalImageList;

// The reader of the task map file "panels.ini": the first line is a heading; "'" starts a
// comment; "Icon?key,id" lines (any letter case, any separator) add picture `id` to the image
// list under `key`; a line with exactly one "=" is an ordinary ini line and skipped; any
// other line with exactly one "->" maps its key to its value, both exactly as written.
class PanelMap
{
public:
    // The picture of an icon id, or an invalid value when there is none.
    using IconLoader = std::function<QVariant(int id)>;

    // A missing or unreadable file gives an empty map. A key met a second time (in any letter
    // case) ends the reading there; what was read before stays. Icon lines that fail add
    // nothing and never end the reading.
    static std::unique_ptr<basMain::TaskMapList> Read(const QString& path, vbalImageList* icons,
                                                      const IconLoader& loadIcon);

    // The program's own: "panels.ini" in the program folder into basMain::Globals().TaskMap,
    // icons from the picture resource file into `imgList16`.
    static void LoadPanelMap(vbalImageList* imgList16);

private:
    static void addIcon(const QString& definition, vbalImageList* icons,
                        const IconLoader& loadIcon);
};
