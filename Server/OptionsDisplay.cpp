// The settings of capture, nutrients, measures, display, folders, panels, finding, mail, the
// online service and updates.
#include "Options.h"

#include "Application.h"
#include "KvError.h"
#include "LibraryState.h"
#include "Paths.h"
#include "Variant.h"
#include "basServer.h"
#include "twEnums.h"

namespace TW3Lib {

namespace {

const QString kOptions = QStringLiteral("\\Options");
const QString kPaths = QStringLiteral("\\Paths");
const QString kFind = QStringLiteral("\\Find");
const QString kMail = QStringLiteral("\\Mail");
const QString kOnline = QStringLiteral("\\Online");
const QString kUpdate = QStringLiteral("\\Update");

// The publisher's site and the online recipe service, on a reserved domain over https.
const QString kSiteRoot = QStringLiteral("https://www.pantrio.example/");
const QString kOnlineService = QStringLiteral("https://recipes.pantrio.example/online/");
const QString kSupportHost = QStringLiteral("support.pantrio.example");

QString numbered(const char* name, int number)
{
    return QLatin1String(name) + QString::number(number);
}

QString withSeparator(const QString& path)
{
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

quint8 toByte(const QString& text)
{
    const qint32 value = Vb::CLng(text);
    if (value < 0 || value > 255)
        throw KvError(6, QStringLiteral("Options"), QStringLiteral("Overflow"));
    return static_cast<quint8>(value);
}

QString nutrientColorText(int colorType)
{
    switch (colorType) {
    case twFactorFat:
    case twFactorSterol:
        return QStringLiteral("&H8080FF");
    case twFactorMineral:
    case twFactorVitamin:
        return QStringLiteral("&H80FF80");
    default:
        return QStringLiteral("&HFF8080");
    }
}

QString schemeColorText(int colorType)
{
    switch (colorType) {
    case 0:
        return QStringLiteral("&HCEA694");
    case 1:
        return QStringLiteral("&HEEE3DF");
    case 2:
        return QStringLiteral("&H975126");
    default:
        return QString(); // no default: an empty value fails the conversion
    }
}

// The folder of the update pages for an edition.
QString editionFolder(int edition)
{
    if (edition <= 1)
        return QStringLiteral("le/");
    if (edition == 2)
        return QStringLiteral("st/");
    if (edition == 3)
        return QStringLiteral("pr/");
    return QStringLiteral("dx/");
}

void traceError(const QString& member, const std::exception& error)
{
    basServer::WriteTrace(-1, QStringLiteral("Options.") + member, error);
}

} // namespace

qint32 Options::CapturePasteType()
{
    return readLong(HKCU, kOptions, QStringLiteral("CapturePasteType"), 0);
}

void Options::setCapturePasteType(qint32 value)
{
    writeWhole(HKCU, kOptions, QStringLiteral("CapturePasteType"), value);
}

qint32 Options::CaptureCaseType()
{
    return readLong(HKCU, kOptions, QStringLiteral("CaptureCaseType"), twCaseOriginal);
}

void Options::setCaptureCaseType(qint32 value)
{
    writeWhole(HKCU, kOptions, QStringLiteral("CaptureCaseType"), value);
}

bool Options::CaptureCase()
{
    return readBoolean(HKCU, kOptions, QStringLiteral("CaptureCase"), true);
}

void Options::setCaptureCase(bool value)
{
    writeBoolean(HKCU, kOptions, QStringLiteral("CaptureCase"), value);
}

bool Options::CaptureNew()
{
    return readBoolean(HKCU, kOptions, QStringLiteral("CaptureNew"), true);
}

void Options::setCaptureNew(bool value)
{
    writeBoolean(HKCU, kOptions, QStringLiteral("CaptureNew"), value);
}

qint32 Options::CaptureNewAs()
{
    return Vb::CLng(readRanged(HKCU, kOptions, QStringLiteral("CaptureNewAs"), QStringLiteral("1"),
                               [](double n) { return n != 0; }));
}

void Options::setCaptureNewAs(qint32 value)
{
    writeWhole(HKCU, kOptions, QStringLiteral("CaptureNewAs"), value);
}

bool Options::CaptureLive()
{
    return readBoolean(HKCU, kOptions, QStringLiteral("CaptureLive"), false);
}

void Options::setCaptureLive(bool value)
{
    writeBoolean(HKCU, kOptions, QStringLiteral("CaptureLive"), value);
}

qint32 Options::NutrientSchemeType()
{
    return readLong(HKCU, kOptions, QStringLiteral("NutrientSchemeType"), twSchemeDefault);
}

void Options::setNutrientSchemeType(qint32 value)
{
    writeWhole(HKCU, kOptions, QStringLiteral("NutrientSchemeType"), value);
}

qint32 Options::NutrientSchemeColor(int ColorType)
{
    const bool custom = NutrientSchemeType() != twSchemeDefault;
    // Only an empty text counts as unset here: a text of blanks fails the conversion.
    const QString text = readStored(HKCU, kOptions, numbered("NutrientSchemeColor", ColorType));
    return Vb::CLng(custom && !text.isEmpty() ? text : nutrientColorText(ColorType));
}

void Options::setNutrientSchemeColor(int ColorType, qint32 value)
{
    writeWhole(HKCU, kOptions, numbered("NutrientSchemeColor", ColorType), value);
}

QString Options::UserProperties(int ItemType)
{
    return readStored(HKCU, QStringLiteral("\\Options\\UserProperties"),
                      basServer::TemplateFolderOf(ItemType))
        .trimmed();
}

void Options::setUserProperties(int ItemType, const QString& value)
{
    writeText(HKCU, QStringLiteral("\\Options\\UserProperties"),
              basServer::TemplateFolderOf(ItemType), value);
}

QString Options::UserLinks(int ItemType)
{
    return readStored(HKCU, QStringLiteral("\\Options\\UserLinks"),
                      basServer::TemplateFolderOf(ItemType))
        .trimmed();
}

void Options::setUserLinks(int ItemType, const QString& value)
{
    writeText(HKCU, QStringLiteral("\\Options\\UserLinks"), basServer::TemplateFolderOf(ItemType),
              value);
}

bool Options::CustomMeasures()
{
    return readBoolean(HKCU, kOptions, QStringLiteral("CustomMeasures"), true);
}

void Options::setCustomMeasures(bool value)
{
    writeBoolean(HKCU, kOptions, QStringLiteral("CustomMeasures"), value);
}

qint32 Options::MeasureSystem()
{
    const qint32 value = readLong(HKCU, kOptions, QStringLiteral("MeasureSystem"), 1);
    return value == 0 ? 1 : value;
}

void Options::setMeasureSystem(qint32 value)
{
    writeWhole(HKCU, kOptions, QStringLiteral("MeasureSystem"), value);
    UpdateDBOptions();
}

qint32 Options::QuantitySystem()
{
    const qint32 value =
        readLong(HKCU, kOptions, QStringLiteral("QuantitySystem"), basServer::twQuantityDecimal);
    return value == 0 ? basServer::twQuantityDecimal : value;
}

void Options::setQuantitySystem(qint32 value)
{
    writeWhole(HKCU, kOptions, QStringLiteral("QuantitySystem"), value);
    UpdateDBOptions();
}

bool Options::DrawToolbarBorder()
{
    return readBoolean(HKCU, kOptions, QStringLiteral("DrawToolbarBorder"), false);
}

void Options::setDrawToolbarBorder(bool value)
{
    writeBoolean(HKCU, kOptions, QStringLiteral("DrawToolbarBorder"), value);
}

bool Options::ShowToolbar()
{
    return readBoolean(HKCU, kOptions, QStringLiteral("ShowToolbar"), true);
}

void Options::setShowToolbar(bool value)
{
    writeBoolean(HKCU, kOptions, QStringLiteral("ShowToolbar"), value);
}

bool Options::ShowNavigationbar()
{
    return readBoolean(HKCU, kOptions, QStringLiteral("ShowNavigationbar"), true);
}

void Options::setShowNavigationbar(bool value)
{
    writeBoolean(HKCU, kOptions, QStringLiteral("ShowNavigationbar"), value);
}

qint32 Options::ColorSchemeType()
{
    return readLong(HKCU, kOptions, QStringLiteral("ColorSchemeType"), twSchemeDefault);
}

void Options::setColorSchemeType(qint32 value)
{
    writeWhole(HKCU, kOptions, QStringLiteral("ColorSchemeType"), value);
}

qint32 Options::ColorSchemeColor(int ColorType)
{
    return Vb::CLng(
        readText(HKCU, kOptions, numbered("ColorScheme", ColorType), schemeColorText(ColorType)));
}

void Options::setColorSchemeColor(int ColorType, qint32 value)
{
    writeWhole(HKCU, kOptions, numbered("ColorScheme", ColorType), value);
}

QString Options::Path(int PathType)
{
    try {
        if (PathType == twPathClient) {
            library().ClientPath = withSeparator(Platform::Paths::toInternal(library().ClientPath));
            return library().ClientPath;
        }
        const QString subFolder = basServer::MediaFolderOf(PathType);
        // The value is named as the sub-folder, with backslashes as the registry keeps it.
        QString valueName = subFolder;
        valueName.replace(QLatin1Char('/'), QLatin1Char('\\'));
        QString folder = readText(HKLM, kPaths, valueName);
        if (folder.isEmpty()) {
            folder = PathType >= twPathImport ? documentsFolder() : Path(twPathClient) + subFolder;
        }
        folder = withSeparator(Platform::Paths::toInternal(folder));
        writeText(HKLM, kPaths, valueName, folder);
        return folder;
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Path_Get()"), error);
        return QString();
    }
}

void Options::setPath(int PathType, const QString& value)
{
    if (PathType == twPathClient)
        return;
    QString valueName = basServer::MediaFolderOf(PathType);
    valueName.replace(QLatin1Char('/'), QLatin1Char('\\'));
    writeText(HKLM, kPaths, valueName, value);
}

QString Options::TemplateFolder(int ItemType)
{
    const QString folder = basServer::TemplateFolderOf(ItemType);
    const QString key = QStringLiteral("\\Templates\\") + folder;
    const QString text = readText(HKCU, key, QStringLiteral("TemplateFolder"));
    return text.isEmpty() ? Path(twPathTemplates) + folder : text;
}

void Options::setTemplateFolder(int ItemType, const QString& value)
{
    writeText(HKCU, QStringLiteral("\\Templates\\") + basServer::TemplateFolderOf(ItemType),
              QStringLiteral("TemplateFolder"), value);
}

qint16 Options::MaxOccurrences()
{
    return Vb::CInt(readRanged(HKCU, kOptions, QStringLiteral("MaxOccurrences"),
                               QStringLiteral("30"), [](double n) { return n >= 1; }));
}

void Options::setMaxOccurrences(qint16 value)
{
    writeWhole(HKCU, kOptions, QStringLiteral("MaxOccurrences"), value);
}

QDateTime Options::LastCabinetUpdate()
{
    const QDateTime yesterday(QDate::currentDate().addDays(-1), QTime(0, 0));
    return readDate(HKCU, kOptions, QStringLiteral("LastCabinetUpdate"), yesterday);
}

void Options::setLastCabinetUpdate(const QDateTime& value)
{
    // The date alone, in ISO form so that no locale can misread it.
    writeText(HKCU, kOptions, QStringLiteral("LastCabinetUpdate"),
              value.date().toString(Qt::ISODate));
}

quint8 Options::PanelCache()
{
    return toByte(readRanged(HKCU, kOptions, QStringLiteral("PanelCache"), QStringLiteral("9"),
                             [](double n) { return n >= 1; }));
}

void Options::setPanelCache(quint8 value)
{
    writeWhole(HKCU, kOptions, QStringLiteral("PanelCache"), value);
}

QString Options::ClientLanguage()
{
    return readText(HKCU, kOptions, QStringLiteral("ClientLanguage"), QStringLiteral("EN_US"));
}

void Options::setClientLanguage(const QString& value)
{
    writeText(HKCU, kOptions, QStringLiteral("ClientLanguage"), value);
}

bool Options::FindMealPlansPanel(int ePanel)
{
    return readPanel(QStringLiteral("\\Find\\Meal Plans"), ePanel);
}

void Options::setFindMealPlansPanel(int ePanel, bool value)
{
    writeBoolean(HKCU, QStringLiteral("\\Find\\Meal Plans"), QString::number(ePanel), value);
}

bool Options::FindRecipesPanel(int ePanel)
{
    return readPanel(QStringLiteral("\\Find\\Recipes"), ePanel);
}

void Options::setFindRecipesPanel(int ePanel, bool value)
{
    writeBoolean(HKCU, QStringLiteral("\\Find\\Recipes"), QString::number(ePanel), value);
}

bool Options::FindWinesPanel(int ePanel)
{
    return readPanel(QStringLiteral("\\Find\\Wines"), ePanel);
}

void Options::setFindWinesPanel(int ePanel, bool value)
{
    writeBoolean(HKCU, QStringLiteral("\\Find\\Wines"), QString::number(ePanel), value);
}

bool Options::FindIngredientsPanel(int ePanel)
{
    return readPanel(QStringLiteral("\\Find\\Ingredients"), ePanel);
}

void Options::setFindIngredientsPanel(int ePanel, bool value)
{
    writeBoolean(HKCU, QStringLiteral("\\Find\\Ingredients"), QString::number(ePanel), value);
}

qint32 Options::FindStyle()
{
    return readRounded(kFind, QStringLiteral("Style"));
}

void Options::setFindStyle(qint32 value)
{
    writeWhole(HKCU, kFind, QStringLiteral("Style"), value);
}

qint32 Options::FindPattern()
{
    return readRounded(kFind, QStringLiteral("Pattern"));
}

void Options::setFindPattern(qint32 value)
{
    writeWhole(HKCU, kFind, QStringLiteral("Pattern"), value);
}

qint32 Options::MailSendStyle()
{
    return readInteger(HKCU, kMail, QStringLiteral("SendStyle"), 0);
}

void Options::setMailSendStyle(qint32 value)
{
    writeWhole(HKCU, kMail, QStringLiteral("SendStyle"), value);
}

QString Options::MailType()
{
    return readStored(HKLM, kMail, QStringLiteral("MailType"));
}

void Options::setMailType(const QString& value)
{
    writeText(HKLM, kMail, QStringLiteral("MailType"), value);
}

QString Options::MailShowDialog()
{
    return readStored(HKLM, kMail, QStringLiteral("ShowDialog"));
}

void Options::setMailShowDialog(const QString& value)
{
    writeText(HKLM, kMail, QStringLiteral("ShowDialog"), value);
}

QString Options::MailFromName()
{
    return readStored(HKLM, kMail, QStringLiteral("FromName"));
}

void Options::setMailFromName(const QString& value)
{
    writeText(HKLM, kMail, QStringLiteral("FromName"), value);
}

QString Options::MailFromEmail()
{
    return readStored(HKLM, kMail, QStringLiteral("FromEmail"));
}

void Options::setMailFromEmail(const QString& value)
{
    writeText(HKLM, kMail, QStringLiteral("FromEmail"), value);
}

QString Options::MailSMTPServer()
{
    return readStored(HKLM, kMail, QStringLiteral("SMTPServer"));
}

void Options::setMailSMTPServer(const QString& value)
{
    writeText(HKLM, kMail, QStringLiteral("SMTPServer"), value);
}

QString Options::UserGUID()
{
    return readOrStore(HKLM, kOnline, QStringLiteral("GUID"),
                       [] { return basServer::NewGuidText(); });
}

QString Options::OnlineURL()
{
    return readOrStore(HKLM, kOnline, QStringLiteral("URL"), [] { return kOnlineService; });
}

QString Options::OnlineUser()
{
    return readStored(HKLM, kOnline, QStringLiteral("User"));
}

QString Options::UpdateURL()
{
    try {
        const int edition = m_application ? m_application->Edition() : 0;
        // The folder ends with "/" and the path starts with one: the address holds "//".
        return readOrStore(HKLM, kUpdate, QStringLiteral("URL"), [edition] {
            return kSiteRoot + editionFolder(edition) + QStringLiteral("/resources/updates.asp");
        });
    } catch (const std::exception& error) {
        traceError(QStringLiteral("UpdateURL_Get()"), error);
        return QString();
    }
}

qint32 Options::UpdateFrequency()
{
    return readLong(HKLM, kUpdate, QStringLiteral("Frequency"), 1);
}

void Options::setUpdateFrequency(qint32 value)
{
    writeWhole(HKLM, kUpdate, QStringLiteral("Frequency"), value);
}

quint8 Options::UpdateAmount()
{
    return toByte(readText(HKLM, kUpdate, QStringLiteral("Amount"), QStringLiteral("1")));
}

void Options::setUpdateAmount(quint8 value)
{
    writeWhole(HKLM, kUpdate, QStringLiteral("Amount"), value);
}

QDateTime Options::UpdateLastChecked()
{
    return readDate(HKLM, kUpdate, QStringLiteral("LastChecked"), QDateTime::currentDateTime());
}

void Options::setUpdateLastChecked(const QDateTime& value)
{
    writeText(HKLM, kUpdate, QStringLiteral("LastChecked"),
              value.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

QString Options::DefaultURL()
{
    return readOrStore(HKLM, kUpdate, QStringLiteral("DefaultURL"), [] { return kSiteRoot; });
}

QString Options::SupportURL()
{
    return readOrStore(HKLM, kUpdate, QStringLiteral("SupportURL"),
                       [this] { return DefaultURL() + QStringLiteral("support"); });
}

QString Options::SupportHost()
{
    return readOrStore(HKLM, kUpdate, QStringLiteral("SupportHost"), [] { return kSupportHost; });
}

bool Options::DropDown()
{
    return readBoolean(HKCU, kOptions, QStringLiteral("DropDown"), true);
}

void Options::setDropDown(bool value)
{
    writeBoolean(HKCU, kOptions, QStringLiteral("DropDown"), value);
}

bool Options::DropDownTips()
{
    return readBoolean(HKCU, kOptions, QStringLiteral("DropDownTips"), true);
}

void Options::setDropDownTips(bool value)
{
    writeBoolean(HKCU, kOptions, QStringLiteral("DropDownTips"), value);
}

} // namespace TW3Lib
