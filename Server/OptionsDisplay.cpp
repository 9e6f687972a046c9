// The settings of capture, nutrients, measures, display, folders, panels, finding, mail, the
// online service and updates.
#include "Options.h"

#include "Application.h"
#include "LibraryState.h"
#include "OptionSettings.h"
#include "Paths.h"
#include "basServer.h"
#include "twEnums.h"

namespace TW3Lib {

namespace {

// The result can be put straight in front of a file name: "/data/pics" becomes "/data/pics/",
// while "/data/pics/" comes back unchanged. An empty path becomes "/", so the result is never
// empty.
QString folderWithSeparator(const QString& path)
{
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

// The member is traced with its class in front, so "Path_Get()" appears as "Options.Path_Get()".
// The getters that call this then return an empty string instead of passing the exception on.
void traceDisplayError(const QString& member, const std::exception& error)
{
    basServer::WriteTrace(-1, QStringLiteral("Options.") + member, error);
}

} // namespace

using OptionSettings::setting;

// The getters written out by hand between these lines do more than read a stored value: they
// choose default colours by scheme, complete a folder, or select an address by edition.
OPTION_SETTING_ACCESSORS(qint32, CapturePasteType, setCapturePasteType)
OPTION_SETTING_ACCESSORS(qint32, CaptureCaseType, setCaptureCaseType)
OPTION_SETTING_ACCESSORS(bool, CaptureCase, setCaptureCase)
OPTION_SETTING_ACCESSORS(bool, CaptureNew, setCaptureNew)
OPTION_SETTING_ACCESSORS(qint32, CaptureNewAs, setCaptureNewAs)
OPTION_SETTING_ACCESSORS(bool, CaptureLive, setCaptureLive)
OPTION_SETTING_ACCESSORS(qint32, NutrientSchemeType, setNutrientSchemeType)

qint32 Options::NutrientSchemeColor(int ColorType)
{
    // A default scheme reads the default colours whatever is stored.
    const Setting& color = setting("NutrientSchemeColor");
    // The scheme type is asked again at each read. Returning to the default scheme therefore only
    // hides the stored colours, and they show again as soon as another scheme type is set.
    if (NutrientSchemeType() == twSchemeDefault)
        return color.defaultValue(*this, ColorType).toInt();
    return read<qint32>(color, ColorType);
}

// The colour is stored under any scheme type, and the scheme type itself is left alone. While the
// default scheme is set, NutrientSchemeColor() does not show the new value.
void Options::setNutrientSchemeColor(int ColorType, qint32 value)
{
    write(setting("NutrientSchemeColor"), value, ColorType);
}

OPTION_ARGUMENT_SETTING_ACCESSORS(QString, UserProperties, setUserProperties)
OPTION_ARGUMENT_SETTING_ACCESSORS(QString, UserLinks, setUserLinks)
OPTION_SETTING_ACCESSORS(bool, CustomMeasures, setCustomMeasures)
OPTION_SETTING_ACCESSORS(qint32, MeasureSystem, setMeasureSystem)
OPTION_SETTING_ACCESSORS(qint32, QuantitySystem, setQuantitySystem)
OPTION_SETTING_ACCESSORS(bool, DrawToolbarBorder, setDrawToolbarBorder)
OPTION_SETTING_ACCESSORS(bool, ShowToolbar, setShowToolbar)
OPTION_SETTING_ACCESSORS(bool, ShowNavigationbar, setShowNavigationbar)
OPTION_SETTING_ACCESSORS(qint32, ColorSchemeType, setColorSchemeType)
OPTION_ARGUMENT_SETTING_ACCESSORS(qint32, ColorSchemeColor, setColorSchemeColor)

QString Options::Path(int PathType)
{
    // A failed read is traced and gives an empty string. A successful one ends with "/", so
    // callers can take an empty result as the sign of failure.
    try {
        // The client folder lives in the library state and not in the "Path" setting. It is
        // converted in place, so other readers of library().ClientPath also see the completed form
        // after this call.
        if (PathType == twPathClient) {
            library().ClientPath =
                folderWithSeparator(Platform::Paths::toInternal(library().ClientPath));
            return library().ClientPath;
        }
        // The folder is written back as it is returned, with its separator. A folder stored so
        // already is not written again: that would count as a change of the settings and end
        // what holds of them keep.
        const Setting& folders = setting("Path");
        // The conversion has to come before the separator is added, because folderWithSeparator()
        // recognises only "/" as an ending.
        const QString folder =
            folderWithSeparator(Platform::Paths::toInternal(read<QString>(folders, PathType)));
        // This getter can write. If "/data/pics" is stored, the first call stores "/data/pics/";
        // the next call finds that value held and writes nothing.
        if (!folders.holds(folder, PathType))
            write(folders, folder, PathType);
        return folder;
    } catch (const std::exception& error) {
        traceDisplayError(QStringLiteral("Path_Get()"), error);
        return QString();
    }
}

void Options::setPath(int PathType, const QString& value)
{
    // A value for twPathClient is dropped without an error, since Path() takes that folder from
    // the library state. Other folders are stored as given and get their separator at the next
    // call of Path().
    if (PathType != twPathClient)
        write(setting("Path"), value, PathType);
}

OPTION_ARGUMENT_SETTING_ACCESSORS(QString, TemplateFolder, setTemplateFolder)
OPTION_SETTING_ACCESSORS(qint16, MaxOccurrences, setMaxOccurrences)
OPTION_SETTING_ACCESSORS(QDateTime, LastCabinetUpdate, setLastCabinetUpdate)
OPTION_SETTING_ACCESSORS(quint8, PanelCache, setPanelCache)
OPTION_SETTING_ACCESSORS(QString, ClientLanguage, setClientLanguage)
OPTION_ARGUMENT_SETTING_ACCESSORS(bool, FindMealPlansPanel, setFindMealPlansPanel)
OPTION_ARGUMENT_SETTING_ACCESSORS(bool, FindRecipesPanel, setFindRecipesPanel)
OPTION_ARGUMENT_SETTING_ACCESSORS(bool, FindWinesPanel, setFindWinesPanel)
OPTION_ARGUMENT_SETTING_ACCESSORS(bool, FindIngredientsPanel, setFindIngredientsPanel)
OPTION_SETTING_ACCESSORS(qint32, FindStyle, setFindStyle)
OPTION_SETTING_ACCESSORS(qint32, FindPattern, setFindPattern)
OPTION_SETTING_ACCESSORS(qint32, MailSendStyle, setMailSendStyle)
OPTION_SETTING_ACCESSORS(QString, MailType, setMailType)
OPTION_SETTING_ACCESSORS(QString, MailShowDialog, setMailShowDialog)
OPTION_SETTING_ACCESSORS(QString, MailFromName, setMailFromName)
OPTION_SETTING_ACCESSORS(QString, MailFromEmail, setMailFromEmail)
OPTION_SETTING_ACCESSORS(QString, MailSMTPServer, setMailSMTPServer)
OPTION_SETTING_READ_ACCESSOR(QString, UserGUID)
OPTION_SETTING_READ_ACCESSOR(QString, OnlineURL)
OPTION_SETTING_READ_ACCESSOR(QString, OnlineUser)

QString Options::UpdateURL()
{
    // As in Path(), a failure is traced and returned as an empty string, so callers need no
    // handler of their own but must expect an empty address.
    try {
        // The default address depends on the edition.
        const int edition = m_application ? m_application->Edition() : 0;
        // The edition is passed as the argument of the setting, just as a path type is for "Path".
        // Without an application object, edition 0 is used.
        return read<QString>(setting("UpdateURL"), edition);
    } catch (const std::exception& error) {
        traceDisplayError(QStringLiteral("UpdateURL_Get()"), error);
        return QString();
    }
}

OPTION_SETTING_ACCESSORS(qint32, UpdateFrequency, setUpdateFrequency)
OPTION_SETTING_ACCESSORS(quint8, UpdateAmount, setUpdateAmount)
OPTION_SETTING_ACCESSORS(QDateTime, UpdateLastChecked, setUpdateLastChecked)
OPTION_SETTING_READ_ACCESSOR(QString, DefaultURL)
OPTION_SETTING_READ_ACCESSOR(QString, SupportURL)
OPTION_SETTING_READ_ACCESSOR(QString, SupportHost)
OPTION_SETTING_ACCESSORS(bool, DropDown, setDropDown)
OPTION_SETTING_ACCESSORS(bool, DropDownTips, setDropDownTips)

} // namespace TW3Lib
