/*
 * Reads menu definition files into a command bar control and shows its popup menus. LoadMenuFile
 * builds the path, LoadMenuFromPath decodes the text and hands it line by line to readLine, which
 * picks a colour, an attachment, a bar or a button by the first field. Order in the file matters:
 * a bar line gathers the buttons defined so far, and an attachment needs its bar and button to
 * exist. A malformed field raises, which ends the reading but keeps what earlier lines built.
 */
#include "basMenu.h"

#include "Application.h"
#include "CommandBar.h"
#include "CommandBarButton.h"
#include "CommandBarButtons.h"
#include "CommandBars.h"
#include "Component.h"
#include "Helper.h"
#include "KvError.h"
#include "LibraryContext.h"
#include "Options.h"
#include "Swallowed.h"
#include "twEnums.h"
#include "vbalCommandBar.h"
#include "vbalImageList.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>
#include <QStringList>
#include <QWidget>
#include <cmath>
#include <exception>
#include <vector>

namespace Panels::basMenu {

namespace {

const QString kSource = QStringLiteral("basMenu");

// A 16-bit number field; blanks around it are fine, anything else ends the reading.
qint16 shortField(const QString& field)
{
    bool ok = false;
    const int value = field.trimmed().toInt(&ok);
    if (!ok || value < -32768 || value > 32767)
        throw KvError::typeMismatch(kSource);
    return static_cast<qint16>(value);
}

const QString& fieldAt(const QStringList& fields, int index)
{
    // A missing field raises instead of reading as empty, so a line cut short ends the load.
    if (index >= fields.size())
        throw KvError::invalidProcedureCall(kSource);
    return fields.at(index);
}

QString caption(Resource::Helper* helper, const QString& field)
{
    bool isNumber = false;
    const int id = field.toInt(&isNumber);
    // A field that reads as a number is a text id to translate; anything else is the caption
    // itself. Only the first case needs a helper.
    if (!isNumber)
        return field;
    if (!helper)
        throw KvError(91, kSource,
                      QStringLiteral("Object variable or With block variable not set"));
    return helper->Translate(id);
}

int pictureIndex(const QString& imageKey, vbalImageList* images)
{
    if (imageKey == QLatin1String("-1"))
        return -1;
    if (!images)
        throw KvError(91, kSource,
                      QStringLiteral("Object variable or With block variable not set"));
    // One is taken off the image list's answer, so an answer of 0 becomes -1, the same value as
    // for no picture.
    return images->ItemIndex(imageKey) - 1;
}

void applyShortcut(CommandBarButton* button, const QString& field)
{
    // "2+65" gives modifiers 2 and key 65. A negative modifier or a key below 1 leaves that half
    // of the shortcut unset; a field without "+" raises.
    const QStringList parts = field.split(QLatin1Char('+'));
    const qint16 modifiers = shortField(parts.at(0));
    const qint16 key = shortField(fieldAt(parts, 1));
    if (modifiers >= 0)
        button->setShortcutModifiers(modifiers);
    if (key >= 1)
        button->setShortcutKey(key);
}

void addButton(Resource::Helper* helper, vbalCommandBar* control, const QStringList& fields,
               vbalImageList* images, bool skipExisting)
{
    const QString& key = fields.at(0);
    if (skipExisting && control->Buttons()->Exists(key))
        return;
    // Picture, caption and style are read before the button is added, so an error in one of them
    // leaves no button behind. The option and shortcut come afterwards: an error in the shortcut
    // ends the load with the button already in the control.
    const int picture = pictureIndex(fieldAt(fields, 1).trimmed(), images);
    const QString text = caption(helper, fieldAt(fields, 2).trimmed());
    const qint16 style = shortField(fieldAt(fields, 3));
    CommandBarButton* button = control->Buttons()->Add(key, picture, text, style);
    if (!button)
        return;
    if (fields.size() > 4) {
        const QString option = fields.at(4).trimmed();
        if (option == QLatin1String("show"))
            button->setShowCaptionInToolbar(true);
        else if (option == QLatin1String("disabled"))
            button->setEnabled(false);
    }
    if (fields.size() > 5)
        applyShortcut(button, fields.at(5));
}

void attach(vbalCommandBar* control, const QStringList& fields)
{
    CommandBar* bar = control->CommandBars()->Item(fieldAt(fields, 1));
    CommandBarButton* button = control->Buttons()->Item(fieldAt(fields, 2));
    if (!bar || !button)
        throw KvError::invalidProcedureCall(kSource);
    button->setBar(bar);
}

void readLine(Resource::Helper* helper, vbalCommandBar* control, const QString& line,
              vbalImageList* images, bool skipExisting)
{
    const QStringList fields = line.split(QLatin1Char(','));
    const QString& kind = fields.at(0);
    if (kind == QLatin1String("Color")) {
        const qint16 number = shortField(fieldAt(fields, 1));
        control->setCustomColor(number, fieldAt(fields, 2));
    } else if (kind == QLatin1String("Attach")) {
        attach(control, fields);
    } else if (!kind.contains(QLatin1Char('_'))) {
        if (!(skipExisting && control->CommandBars()->Exists(kind)))
            AddSubBars(control, kind, nullptr);
    } else {
        addButton(helper, control, fields, images, skipExisting);
    }
}

// The scale mode value that needs no conversion; it is also the target unit of the call in scaled.
const int kPixels = 3;

double scaled(QObject* source, const char* member, double value, int fromScale)
{
    if (fromScale == kPixels)
        return value;
    // ScaleX/ScaleY take (length, from unit, to unit).
    const QVariant answer =
        Platform::Component::call(source, QString::fromLatin1(member), {value, fromScale, 3});
    return answer.toDouble();
}

} // namespace

int SplitMenuKey(const QString& key)
{
    // The depth of a key: "mnuFile" gives 1 and "mnuFile_New" gives 2. An empty key also gives 1.
    return static_cast<int>(key.count(QLatin1Char('_'))) + 1;
}

bool FileExists(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && !info.isHidden();
}

void AddSubBars(vbalCommandBar* control, const QString& key, CommandBarButton* parent)
{
    // The buttons one level under each key ("mnuFile_New" under "mnuFile"), in the control's
    // order, found once; the bars are then built depth first without one call per level, so a
    // menu is read in linear time whatever its size or depth.
    QHash<QString, QList<CommandBarButton*>> below;
    CommandBarButtons* buttons = control->Buttons();
    const int count = buttons->Count();
    // The control's collection counts from 1.
    for (int position = 1; position <= count; ++position) {
        CommandBarButton* button = buttons->Item(position);
        const QString buttonKey = button ? button->Key() : QString();
        const qsizetype last = buttonKey.lastIndexOf(QLatin1Char('_'));
        // "mnuFile_New_Item" is filed under "mnuFile_New": just the part after the last underscore
        // is cut. Keys without an underscore belong under no bar and are left out.
        if (last >= 0)
            below[buttonKey.left(last)].append(button);
    }
    // One bar under construction: its key, the button that opens it, and the position of the next
    // button to add. The vector of these replaces recursion.
    struct Level
    {
        QString key;
        CommandBarButton* parent;
        CommandBar* bar = nullptr;
        qsizetype next = 0;
    };
    std::vector<Level> open{{key, parent}};
    while (!open.empty()) {
        // This reference is valid until the vector changes, so nothing may use it after the
        // push_back at the end of the loop or after a pop_back.
        Level& level = open.back();
        const auto found = below.constFind(level.key);
        if (found == below.constEnd() || level.next >= found->size()) {
            open.pop_back();
            continue;
        }
        // The position moves on before anything can throw, so a button that fails is not tried
        // again.
        CommandBarButton* button = found->at(level.next++);
        try {
            // The bar is created with its first button, so a button with nothing below it gets no
            // empty submenu.
            if (!level.bar) {
                level.bar = control->CommandBars()->Add(level.key, level.key);
                if (level.parent)
                    level.parent->setBar(level.bar);
            }
            level.bar->Buttons()->Add(button);
        } catch (const KvError& error) {
            // A key the control holds already is passed over; any other error ends this bar.
            if (error.number() == 457 && !level.bar)
                level.bar = control->CommandBars()->Item(level.key);
            if (error.number() != 457 || !level.bar) {
                // Dropping this level leaves the outer ones open, and they go on with their next
                // buttons.
                open.pop_back();
                continue;
            }
        }
        // Goes down into the button's own submenu before its next sibling. A child's key is longer
        // than its parent's, so the descent ends.
        open.push_back({button->Key(), button});
    }
}

void LoadMenuFromPath(Resource::Helper* helper, const QString& path, vbalCommandBar* control,
                      vbalImageList* images, bool skipExisting)
{
    // A missing or hidden file is no error: the control is left as it was.
    if (!control || !FileExists(path))
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QStringDecoder ansi("Windows-1252");
    const QByteArray bytes = file.readAll();
    // Latin-1 stands in where this Qt build has no Windows-1252 decoder. The two differ in the
    // bytes 0x80 to 0x9F, so curly quotes, for example, would come out as control characters.
    const QString text = ansi.isValid() ? ansi(bytes) : QString::fromLatin1(bytes);
    try {
        for (QString line : text.split(QLatin1Char('\n'))) {
            // Splitting at the line feed leaves the carriage return of Windows line ends, which
            // would otherwise stick to the last field.
            if (line.endsWith(QLatin1Char('\r')))
                line.chop(1);
            // Blank lines and lines whose very first character is an apostrophe are skipped; an
            // apostrophe after a blank does not count.
            if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('\'')))
                continue;
            readLine(helper, control, line, images, skipExisting);
        }
    } catch (const std::exception&) {
        return; // what was built stays; image list and toolbar are left as they were
    }
    control->setMenuImageList(images);
    // The last bar in the control becomes the toolbar, so the order of the bar lines in the file
    // decides which one it is.
    if (CommandBar* last = control->CommandBars()->Item(control->CommandBars()->Count()))
        control->setToolbar(control->CommandBars()->Item(last->Key()));
}

void LoadMenuFromPath(LibraryContext& library, const QString& path, vbalCommandBar* control,
                      vbalImageList* images, bool skipExisting)
{
    LoadMenuFromPath(library.helper(), path, control, images, skipExisting);
}

void LoadMenuFile(const MenuReader& reader, const QString& name, vbalCommandBar* control,
                  vbalImageList* images, bool skipExisting)
{
    Platform::guardLoadStep("load a menu file", "a menu that cannot be read stays as it was", [&] {
        TW3Lib::Options* options = reader.application ? reader.application->Options() : nullptr;
        if (!options)
            return;
        // No separator is added after the folder, so the path has to end with one. Product "Abc"
        // and name "Main" give "Abc_Main.mnu".
        const QString folder = options->Path(TW3Lib::twPathMenus);
        LoadMenuFromPath(reader.helper,
                         folder + reader.product + QLatin1Char('_') + name + QStringLiteral(".mnu"),
                         control, images, skipExisting);
    });
}

void LoadMenuFile(LibraryContext& library, const QString& name, vbalCommandBar* control,
                  vbalImageList* images, bool skipExisting)
{
    LoadMenuFile({library.application(), library.product(), library.helper()}, name, control,
                 images, skipExisting);
}

void ShowPopupAt(QObject* container, vbalCommandBar* control, double x, double y,
                 const QString& key, QObject* twipsSource)
{
    Platform::guardCommand(
        "show a popup menu", "a menu that cannot be shown leaves nothing open", [&] {
            if (!container || !control)
                return;
            CommandBar* bar = control->CommandBars()->Item(key);
            if (!bar)
                return;
            // The twips source, when given, does the scaling, but the point remains relative to
            // the container, which is the one used for the screen position.
            QObject* source = twipsSource ? twipsSource : container;
            // A plain widget (a pane, a grid's viewport) has no scale of its own: it counts pixels.
            const QString scaleMode = QStringLiteral("ScaleMode");
            // With a twips source the unit is 1; otherwise it is the container's own scale mode,
            // if it has one.
            const int fromScale = twipsSource ? 1
                                  : Platform::Component::hasProperty(container, scaleMode)
                                      ? Platform::Component::property(container, scaleMode).toInt()
                                      : kPixels;
            // Under the default rounding mode halves go to the even number: 2.5 becomes 2 and 3.5
            // becomes 4.
            int px = static_cast<int>(std::nearbyint(scaled(source, "ScaleX", x, fromScale)));
            int py = static_cast<int>(std::nearbyint(scaled(source, "ScaleY", y, fromScale)));
            control->ClientCoordinatesToScreen(px, py, qobject_cast<QWidget*>(container));
            control->ShowPopupMenu(px, py, bar);
        });
}

} // namespace Panels::basMenu
