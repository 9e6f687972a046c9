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

QString folderWithSeparator(const QString& path)
{
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

void traceDisplayError(const QString& member, const std::exception& error)
{
    basServer::WriteTrace(-1, QStringLiteral("Options.") + member, error);
}

} // namespace

using OptionSettings::setting;

qint32 Options::CapturePasteType()
{
    return read<qint32>(setting("CapturePasteType"));
}

void Options::setCapturePasteType(qint32 value)
{
    write(setting("CapturePasteType"), value);
}

qint32 Options::CaptureCaseType()
{
    return read<qint32>(setting("CaptureCaseType"));
}

void Options::setCaptureCaseType(qint32 value)
{
    write(setting("CaptureCaseType"), value);
}

bool Options::CaptureCase()
{
    return read<bool>(setting("CaptureCase"));
}

void Options::setCaptureCase(bool value)
{
    write(setting("CaptureCase"), value);
}

bool Options::CaptureNew()
{
    return read<bool>(setting("CaptureNew"));
}

void Options::setCaptureNew(bool value)
{
    write(setting("CaptureNew"), value);
}

qint32 Options::CaptureNewAs()
{
    return read<qint32>(setting("CaptureNewAs"));
}

void Options::setCaptureNewAs(qint32 value)
{
    write(setting("CaptureNewAs"), value);
}

bool Options::CaptureLive()
{
    return read<bool>(setting("CaptureLive"));
}

void Options::setCaptureLive(bool value)
{
    write(setting("CaptureLive"), value);
}

qint32 Options::NutrientSchemeType()
{
    return read<qint32>(setting("NutrientSchemeType"));
}

void Options::setNutrientSchemeType(qint32 value)
{
    write(setting("NutrientSchemeType"), value);
}

qint32 Options::NutrientSchemeColor(int ColorType)
{
    // A default scheme reads the default colours whatever is stored.
    const Setting& color = setting("NutrientSchemeColor");
    if (NutrientSchemeType() == twSchemeDefault)
        return color.defaultValue(*this, ColorType).toInt();
    return read<qint32>(color, ColorType);
}

void Options::setNutrientSchemeColor(int ColorType, qint32 value)
{
    write(setting("NutrientSchemeColor"), value, ColorType);
}

QString Options::UserProperties(int ItemType)
{
    return read<QString>(setting("UserProperties"), ItemType);
}

void Options::setUserProperties(int ItemType, const QString& value)
{
    write(setting("UserProperties"), value, ItemType);
}

QString Options::UserLinks(int ItemType)
{
    return read<QString>(setting("UserLinks"), ItemType);
}

void Options::setUserLinks(int ItemType, const QString& value)
{
    write(setting("UserLinks"), value, ItemType);
}

bool Options::CustomMeasures()
{
    return read<bool>(setting("CustomMeasures"));
}

void Options::setCustomMeasures(bool value)
{
    write(setting("CustomMeasures"), value);
}

qint32 Options::MeasureSystem()
{
    return read<qint32>(setting("MeasureSystem"));
}

void Options::setMeasureSystem(qint32 value)
{
    write(setting("MeasureSystem"), value);
}

qint32 Options::QuantitySystem()
{
    return read<qint32>(setting("QuantitySystem"));
}

void Options::setQuantitySystem(qint32 value)
{
    write(setting("QuantitySystem"), value);
}

bool Options::DrawToolbarBorder()
{
    return read<bool>(setting("DrawToolbarBorder"));
}

void Options::setDrawToolbarBorder(bool value)
{
    write(setting("DrawToolbarBorder"), value);
}

bool Options::ShowToolbar()
{
    return read<bool>(setting("ShowToolbar"));
}

void Options::setShowToolbar(bool value)
{
    write(setting("ShowToolbar"), value);
}

bool Options::ShowNavigationbar()
{
    return read<bool>(setting("ShowNavigationbar"));
}

void Options::setShowNavigationbar(bool value)
{
    write(setting("ShowNavigationbar"), value);
}

qint32 Options::ColorSchemeType()
{
    return read<qint32>(setting("ColorSchemeType"));
}

void Options::setColorSchemeType(qint32 value)
{
    write(setting("ColorSchemeType"), value);
}

qint32 Options::ColorSchemeColor(int ColorType)
{
    return read<qint32>(setting("ColorSchemeColor"), ColorType);
}

void Options::setColorSchemeColor(int ColorType, qint32 value)
{
    write(setting("ColorSchemeColor"), value, ColorType);
}

QString Options::Path(int PathType)
{
    try {
        if (PathType == twPathClient) {
            library().ClientPath =
                folderWithSeparator(Platform::Paths::toInternal(library().ClientPath));
            return library().ClientPath;
        }
        // The folder is written back as it is returned, with its separator. A folder stored so
        // already is not written again: that would count as a change of the settings and end
        // what holds of them keep.
        const Setting& folders = setting("Path");
        const QString folder =
            folderWithSeparator(Platform::Paths::toInternal(read<QString>(folders, PathType)));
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
    if (PathType != twPathClient)
        write(setting("Path"), value, PathType);
}

QString Options::TemplateFolder(int ItemType)
{
    return read<QString>(setting("TemplateFolder"), ItemType);
}

void Options::setTemplateFolder(int ItemType, const QString& value)
{
    write(setting("TemplateFolder"), value, ItemType);
}

qint16 Options::MaxOccurrences()
{
    return read<qint16>(setting("MaxOccurrences"));
}

void Options::setMaxOccurrences(qint16 value)
{
    write(setting("MaxOccurrences"), value);
}

QDateTime Options::LastCabinetUpdate()
{
    return read<QDateTime>(setting("LastCabinetUpdate"));
}

void Options::setLastCabinetUpdate(const QDateTime& value)
{
    write(setting("LastCabinetUpdate"), value);
}

quint8 Options::PanelCache()
{
    return read<quint8>(setting("PanelCache"));
}

void Options::setPanelCache(quint8 value)
{
    write(setting("PanelCache"), value);
}

QString Options::ClientLanguage()
{
    return read<QString>(setting("ClientLanguage"));
}

void Options::setClientLanguage(const QString& value)
{
    write(setting("ClientLanguage"), value);
}

bool Options::FindMealPlansPanel(int ePanel)
{
    return read<bool>(setting("FindMealPlansPanel"), ePanel);
}

void Options::setFindMealPlansPanel(int ePanel, bool value)
{
    write(setting("FindMealPlansPanel"), value, ePanel);
}

bool Options::FindRecipesPanel(int ePanel)
{
    return read<bool>(setting("FindRecipesPanel"), ePanel);
}

void Options::setFindRecipesPanel(int ePanel, bool value)
{
    write(setting("FindRecipesPanel"), value, ePanel);
}

bool Options::FindWinesPanel(int ePanel)
{
    return read<bool>(setting("FindWinesPanel"), ePanel);
}

void Options::setFindWinesPanel(int ePanel, bool value)
{
    write(setting("FindWinesPanel"), value, ePanel);
}

bool Options::FindIngredientsPanel(int ePanel)
{
    return read<bool>(setting("FindIngredientsPanel"), ePanel);
}

void Options::setFindIngredientsPanel(int ePanel, bool value)
{
    write(setting("FindIngredientsPanel"), value, ePanel);
}

qint32 Options::FindStyle()
{
    return read<qint32>(setting("FindStyle"));
}

void Options::setFindStyle(qint32 value)
{
    write(setting("FindStyle"), value);
}

qint32 Options::FindPattern()
{
    return read<qint32>(setting("FindPattern"));
}

void Options::setFindPattern(qint32 value)
{
    write(setting("FindPattern"), value);
}

qint32 Options::MailSendStyle()
{
    return read<qint32>(setting("MailSendStyle"));
}

void Options::setMailSendStyle(qint32 value)
{
    write(setting("MailSendStyle"), value);
}

QString Options::MailType()
{
    return read<QString>(setting("MailType"));
}

void Options::setMailType(const QString& value)
{
    write(setting("MailType"), value);
}

QString Options::MailShowDialog()
{
    return read<QString>(setting("MailShowDialog"));
}

void Options::setMailShowDialog(const QString& value)
{
    write(setting("MailShowDialog"), value);
}

QString Options::MailFromName()
{
    return read<QString>(setting("MailFromName"));
}

void Options::setMailFromName(const QString& value)
{
    write(setting("MailFromName"), value);
}

QString Options::MailFromEmail()
{
    return read<QString>(setting("MailFromEmail"));
}

void Options::setMailFromEmail(const QString& value)
{
    write(setting("MailFromEmail"), value);
}

QString Options::MailSMTPServer()
{
    return read<QString>(setting("MailSMTPServer"));
}

void Options::setMailSMTPServer(const QString& value)
{
    write(setting("MailSMTPServer"), value);
}

QString Options::UserGUID()
{
    return read<QString>(setting("UserGUID"));
}

QString Options::OnlineURL()
{
    return read<QString>(setting("OnlineURL"));
}

QString Options::OnlineUser()
{
    return read<QString>(setting("OnlineUser"));
}

QString Options::UpdateURL()
{
    try {
        // The default address depends on the edition.
        const int edition = m_application ? m_application->Edition() : 0;
        return read<QString>(setting("UpdateURL"), edition);
    } catch (const std::exception& error) {
        traceDisplayError(QStringLiteral("UpdateURL_Get()"), error);
        return QString();
    }
}

qint32 Options::UpdateFrequency()
{
    return read<qint32>(setting("UpdateFrequency"));
}

void Options::setUpdateFrequency(qint32 value)
{
    write(setting("UpdateFrequency"), value);
}

quint8 Options::UpdateAmount()
{
    return read<quint8>(setting("UpdateAmount"));
}

void Options::setUpdateAmount(quint8 value)
{
    write(setting("UpdateAmount"), value);
}

QDateTime Options::UpdateLastChecked()
{
    return read<QDateTime>(setting("UpdateLastChecked"));
}

void Options::setUpdateLastChecked(const QDateTime& value)
{
    write(setting("UpdateLastChecked"), value);
}

QString Options::DefaultURL()
{
    return read<QString>(setting("DefaultURL"));
}

QString Options::SupportURL()
{
    return read<QString>(setting("SupportURL"));
}

QString Options::SupportHost()
{
    return read<QString>(setting("SupportHost"));
}

bool Options::DropDown()
{
    return read<bool>(setting("DropDown"));
}

void Options::setDropDown(bool value)
{
    write(setting("DropDown"), value);
}

bool Options::DropDownTips()
{
    return read<bool>(setting("DropDownTips"));
}

void Options::setDropDownTips(bool value)
{
    write(setting("DropDownTips"), value);
}

} // namespace TW3Lib
