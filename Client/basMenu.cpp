/*
 * Turns comma-separated menu text into the buttons and bars of a command bar control. LoadMenuFile
 * works out the path from the program's options and hands it to LoadMenuFromPath, which decodes
 * the text and passes line after line to readLine. Bars are built from buttons the control already
 * holds, so in a menu file the button lines have to come before the line of the bar that shows
 * them. A line that cannot be handled throws, and LoadMenuFromPath catches that and ends the
 * reading.
 */
#include "basMenu.h"

#include "Application.h"
#include "CommandBar.h"
#include "CommandBarButton.h"
#include "CommandBarButtons.h"
#include "CommandBars.h"
#include "Helper.h"
#include "KvError.h"
#include "Options.h"
#include "Variant.h"
#include "basMain.h"
#include "twEnums.h"
#include "vbalCommandBar.h"
#include "vbalImageList.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringList>

namespace basMenu {

namespace {

const QString kSource = QStringLiteral("basMenu");

// A number field as VB converts it: surrounding blanks are fine, anything else ends the file.
qint16 shortField(const QString& field)
{
    bool ok = false;
    const int value = field.trimmed().toInt(&ok);
    // Text such as "40000" parses as an int but is refused here, because the cast below would
    // change its value.
    if (!ok || value < -32768 || value > 32767)
        throw KvError(13, kSource, QStringLiteral("Type mismatch"));
    return static_cast<qint16>(value);
}

const QString& fieldAt(const QStringList& fields, int index)
{
    // A line with too few fields becomes an exception, which ends the reading of the whole file.
    if (index >= fields.size())
        throw KvError::invalidProcedureCall(kSource);
    return fields.at(index);
}

QString caption(const QString& field)
{
    bool isNumber = false;
    // A whole number is the id of a text to translate, so "120" is looked up while "File" is
    // returned as it stands. Only the numeric case needs Helper.
    const int id = field.toInt(&isNumber);
    if (!isNumber)
        return field;
    auto* helper = basMain::Globals().Helper.data();
    if (!helper)
        throw KvError(91, kSource,
                      QStringLiteral("Object variable or With block variable not set"));
    return helper->Translate(id);
}

int pictureIndex(const QString& imageKey, vbalImageList* images)
{
    if (imageKey == QLatin1String("-1"))
        return -1;
    // ItemIndex is lowered by one, so an answer of 3 gives picture 2. An answer of 0, or no image
    // list at all, gives -1, the same as the explicit "-1" above.
    return (images ? images->ItemIndex(imageKey) : 0) - 1;
}

void applyShortcut(CommandBarButton* button, const QString& field)
{
    const QStringList parts = field.split(QLatin1Char('+'));
    if (parts.size() < 2)
        throw KvError::invalidProcedureCall(kSource);
    // Both numbers are parsed before either is applied, so a bad second one leaves no half-set
    // shortcut. Values out of range leave their setting alone: "-1+112" sets only the key.
    const qint16 modifiers = shortField(parts.at(0));
    const qint16 key = shortField(parts.at(1));
    if (modifiers >= 0)
        button->setShortcutModifiers(modifiers);
    if (key >= 1)
        button->setShortcutKey(key);
}

void addButton(vbalCommandBar* control, const QStringList& fields, vbalImageList* images,
               bool onlyMissing)
{
    // The fields are key, image key, caption and style, then optionally an option and a shortcut.
    // A key to be skipped returns before its other fields are parsed.
    const QString& key = fields.at(0);
    if (onlyMissing && control->Buttons()->Exists(key))
        return;
    const int picture = pictureIndex(fieldAt(fields, 1).trimmed(), images);
    const QString text = caption(fieldAt(fields, 2).trimmed());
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
    // An empty sixth field still counts as present and makes applyShortcut throw, so a line
    // without a shortcut ends at its fifth field or earlier.
    if (fields.size() > 5)
        applyShortcut(button, fields.at(5));
}

void attach(vbalCommandBar* control, const QStringList& fields)
{
    // Bar and button must both exist already, so an "Attach" line follows the lines that build
    // them.
    CommandBar* bar = control->CommandBars()->Item(fieldAt(fields, 1));
    CommandBarButton* button = control->Buttons()->Item(fieldAt(fields, 2));
    if (!bar || !button)
        throw KvError::invalidProcedureCall(kSource);
    button->setBar(bar);
}

void readLine(vbalCommandBar* control, const QString& line, vbalImageList* images, bool onlyMissing)
{
    const QStringList fields = line.split(QLatin1Char(','));
    const QString& kind = fields.at(0);
    // "Color" and "Attach" contain no underscore, so they must be tested before the bar case,
    // which would otherwise take them for bar names.
    if (kind == QLatin1String("Color")) {
        control->setCustomColor(shortField(fieldAt(fields, 1)), fieldAt(fields, 2));
    } else if (kind == QLatin1String("Attach")) {
        attach(control, fields);
    } else if (!kind.contains(QLatin1Char('_'))) {
        if (!(onlyMissing && control->CommandBars()->Exists(kind)))
            AddSubBars(control, kind, nullptr);
    } else {
        addButton(control, fields, images, onlyMissing);
    }
}

bool isOrdinaryFile(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && !info.isHidden();
}

} // namespace

int SplitMenuKey(const QString& key)
{
    return static_cast<int>(key.count(QLatin1Char('_'))) + 1;
}

void AddSubBars(vbalCommandBar* CommandBar, const QString& key, CommandBarButton* parent)
{
    // For key "mnuMain" the prefix is "mnuMain_": "mnuMain_File" has two levels and goes on this
    // bar, while "mnuMain_File_Open" has three and waits for the nested call with "mnuMain_File".
    // The bar is created at the first match, so a button with nothing below it gets no bar and the
    // recursion ends there.
    const int levels = SplitMenuKey(key);
    const int count = CommandBar->Buttons()->Count();
    const QString prefix = key + QLatin1Char('_');
    ::CommandBar* bar = nullptr;
    for (int position = 1; position <= count; ++position) {
        CommandBarButton* button = CommandBar->Buttons()->Item(position);
        if (!button || !button->Key().startsWith(prefix) ||
            SplitMenuKey(button->Key()) != levels + 1)
            continue;
        try {
            if (!bar) {
                bar = CommandBar->CommandBars()->Add(key, key);
                if (parent)
                    parent->setBar(bar);
            }
            bar->Buttons()->Add(button);
        } catch (const KvError& error) {
            // A key already present is passed over; anything else ends this bar's building.
            if (error.number() != 457)
                return;
            // When the duplicate was the bar itself, `bar` is still null, so the one already
            // registered under the key is fetched and takes the buttons that follow.
            if (!bar)
                bar = CommandBar->CommandBars()->Item(key);
            if (!bar)
                return;
        }
        AddSubBars(CommandBar, button->Key(), button);
    }
}

void LoadMenuFromPath(const QString& path, vbalCommandBar* CommandBar, vbalImageList* MenuImageList,
                      bool OnlyMissing)
{
    if (!CommandBar || !isOrdinaryFile(path))
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QStringDecoder ansi("Windows-1252");
    const QString text =
        ansi.isValid() ? ansi(file.readAll()) : QString::fromLatin1(file.readAll());
    try {
        for (QString line : text.split(QLatin1Char('\n'))) {
            // In files with CR LF line ends the CR would stay in the last field, and an untrimmed
            // one, such as the button key of "Attach", would then match nothing.
            if (line.endsWith(QLatin1Char('\r')))
                line.chop(1);
            if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('\'')))
                continue;
            readLine(CommandBar, line, MenuImageList, OnlyMissing);
        }
    } catch (const std::exception&) {
        return; // what was built stays; image list and menu bar stay as they were
    }
    // Reached only when the whole text was read without an exception.
    CommandBar->setMenuImageList(MenuImageList);
    const int count = CommandBar->CommandBars()->Count();
    if (::CommandBar* last = CommandBar->CommandBars()->Item(count))
        CommandBar->setToolbar(CommandBar->CommandBars()->Item(last->Key()));
}

void LoadMenuFile(const QString& MenuName, vbalCommandBar* CommandBar, vbalImageList* MenuImageList,
                  bool OnlyMissing)
{
    try {
        auto* application = basMain::Globals().Application.data();
        if (!application || !application->Options())
            return;
        // The name is appended directly, so the folder has to end with a separator. "frmMainMenu"
        // with product "2007pt" gives "2007pt_frmMainMenu.mnu".
        const QString folder = application->Options()->Path(TW3Lib::twPathMenus);
        LoadMenuFromPath(folder + basMain::ProductName() + QLatin1Char('_') + MenuName +
                             QStringLiteral(".mnu"),
                         CommandBar, MenuImageList, OnlyMissing);
    } catch (const std::exception&) {
    }
}

} // namespace basMenu
