/*
 * Reads the panel map, a text file that links keys to panels and names icons for an image list.
 * LoadPanelMap() supplies the file's path and an icon loader, Read() sorts the lines, and
 * addIcon() handles those that define icons. Entries go into a new list that replaces the global
 * task map as a whole, and a file that cannot be opened gives an empty one.
 */
#include "PanelMap.h"

#include "Helper.h"
#include "KvError.h"
#include "Swallowed.h"
#include "vbalImageList.h"

#include <QFile>
#include <QTextStream>

namespace {

const QString kArrow = QStringLiteral("->");

bool isIconLine(const QString& line)
{
    return line.left(4).compare(QLatin1String("Icon"), Qt::CaseInsensitive) == 0;
}

} // namespace

void PanelMap::addIcon(const QString& definition, vbalImageList* icons, const IconLoader& loadIcon)
{
    const QStringList fields = definition.split(QLatin1Char(','));
    if (fields.size() < 2 || !icons || !loadIcon)
        return;
    bool numeric = false;
    // Spaces around the number are allowed, other text is not: "Key, 12" gives 12, while "Key,12a"
    // is ignored.
    const int id = fields.at(1).trimmed().toInt(&numeric);
    if (!numeric)
        return;
    const auto addLoaded = [&] {
        const QVariant picture = loadIcon(id);
        if (picture.isValid() && !picture.isNull())
            icons->AddFromHandle(picture, 1, fields.at(0));
    };
    Platform::guardLoadStep("load a task map icon",
                            "an icon that cannot be had leaves the line without effect", addLoaded);
}

std::unique_ptr<basMain::TaskMapList> PanelMap::Read(const QString& path, vbalImageList* icons,
                                                     const IconLoader& loadIcon)
{
    auto map = std::make_unique<basMain::TaskMapList>(QStringLiteral("TaskMap"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return map;
    QTextStream in(&file);
    in.readLine(); // the heading
    while (!in.atEnd()) {
        const QString line = in.readLine();
        // The order of the tests matters: an icon line such as "Icon=Key,12" has exactly one
        // equals sign and would be skipped by the test further down if it were not handled first.
        if (line.startsWith(QLatin1Char('\''))) {
            continue;
        } else if (isIconLine(line)) {
            // Skips "Icon" and the one character after it, so "Icon=Key,12" passes on "Key,12".
            addIcon(line.mid(5), icons, loadIcon);
            continue;
        }
        if (line.count(QLatin1Char('=')) == 1)
            continue;
        const QStringList parts = line.split(kArrow);
        if (parts.size() != 2 || parts.at(0).isEmpty())
            continue;
        try {
            // The left side is the key and the right side the item: "A->B" stores "B" under "A".
            map->Add(parts.at(1), parts.at(0));
        } catch (const KvError&) {
            break; // a repeated key ends the reading; the entries before it stay
        }
    }
    return map;
}

void PanelMap::LoadPanelMap(vbalImageList* imgList16)
{
    basMain::ProgramValues& values = basMain::Globals();
    // The loader captures a QPointer, which turns null if the helper is destroyed; it then answers
    // with an invalid picture, which addIcon() does not add.
    QPointer<Resource::Helper> helper = values.Helper;
    values.TaskMap =
        Read(basMain::ProgramFolder() + QStringLiteral("/panels.ini"), imgList16, [helper](int id) {
            return helper ? helper->LoadPictureFromDLL(id, Resource::Helper::resIcon) : QVariant();
        });
}
