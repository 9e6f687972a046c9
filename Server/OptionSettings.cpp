/*
 * Works out the defaults that a settings row cannot hold as a constant, because they depend on an
 * argument, the clock, the locale or other options. The functions share one signature so that the
 * table in the header can name them in its default column; those that ignore the int leave it
 * unnamed. Folder and address defaults read further settings through the Options they are given,
 * so a default can follow what another setting holds. Numbers and colours are mostly returned as
 * text, to be converted to the type of their row.
 */
#include "OptionSettings.h"

#include "basServer.h"
#include "twEnums.h"

#include <QDateTime>
#include <QDir>
#include <QLocale>
#include <QStandardPaths>

namespace TW3Lib::OptionSettings {

QVariant calendarColor(Options&, int itemType)
{
    switch (itemType) {
    case twItemType::Recipe:
        return QStringLiteral("&HD6A584");
    case twItemType::ShoppingList:
        return QStringLiteral("&H6379E6");
    case twItemType::Ingredient:
        return QStringLiteral("&H67B48B");
    case twItemType::MealPlan:
        return QStringLiteral("&H9AA05B");
    case twItemType::Calendar:
        return QStringLiteral("&H61A3F5");
    default:
        return QStringLiteral("&H80E4FB");
    }
}

QVariant nutrientColor(Options&, int colorType)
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

// The empty QString still makes a valid QVariant of type string, so a slot without a colour is
// noticed at conversion, not here.
QVariant schemeColor(Options&, int colorType)
{
    switch (colorType) {
    case 0:
        return QStringLiteral("&HCEA694");
    case 1:
        return QStringLiteral("&HEEE3DF");
    case 2:
        return QStringLiteral("&H975126");
    default:
        return QString();
    }
}

QVariant pointsCoefficient(Options&, int coefficient)
{
    switch (coefficient) {
    case twCoeffCalories:
        return QStringLiteral("50");
    case twCoeffFat:
        return QStringLiteral("12");
    case twCoeffFiber:
        return QStringLiteral("-5");
    default:
        return QStringLiteral("0");
    }
}

QVariant winePriceBand(Options&, int band)
{
    return band == 0 ? QStringLiteral("9.99") : QStringLiteral("19.99");
}

// "-1" is Visual Basic's True written as a number.
QVariant onHardDiskOnly(Options&, int destination)
{
    return destination == twBackupHD ? QStringLiteral("-1") : QStringLiteral("0");
}

QVariant backupFolder(Options& options, int)
{
    return options.Path(twPathClient) + QStringLiteral("Backup/");
}

// For kinds below twPathImport this calls back into Path with twPathClient, so Path has to answer
// that kind without asking for this default, or the two would call each other endlessly.
QVariant mediaFolder(Options& options, int pathType)
{
    // Compares by enum order: a path kind numbered after twPathImport gets the documents folder
    // too.
    if (pathType >= twPathImport)
        return documentsFolder(options, 0);
    return options.Path(twPathClient) + basServer::MediaFolderOf(pathType);
}

QVariant templateFolder(Options& options, int itemType)
{
    return options.Path(twPathTemplates) + basServer::TemplateFolderOf(itemType);
}

QVariant shippedTemplate(Options& options, int itemType)
{
    // Shopping lists have a template as well, in a subfolder. The null for other kinds is tested
    // below, so they yield an empty text and not the bare templates folder.
    const char* name = itemType == twItemType::Recipe         ? "Recipe.dot"
                       : itemType == twItemType::Cookbook     ? "Cookbook.dot"
                       : itemType == twItemType::Technique    ? "Technique.dot"
                       : itemType == twItemType::ShoppingList ? "Shopping Lists/A4 Standard.dot"
                                                              : nullptr;
    return name ? options.Path(twPathTemplates) + QLatin1String(name) : QString();
}

QVariant documentsFolder(Options&, int)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    // Callers append names directly, so the slash is added unless present, as when the home folder
    // is "/".
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

QVariant yesterday(Options&, int)
{
    return QDateTime(QDate::currentDate().addDays(-1), QTime(0, 0));
}

QVariant now(Options&, int)
{
    return QDateTime::currentDateTime();
}

QVariant newGuid(Options&, int)
{
    return basServer::NewGuidText();
}

// twMeasureSystemType
enum MeasureSystem { Metric = 1, Imperial = 2, US = 3 };

QVariant localeMeasureSystem(Options&, int)
{
    const QLocale locale;
    // Tested first, before Qt's measurement system for the C locale can decide.
    if (locale.language() == QLocale::C)
        return US;
    switch (locale.measurementSystem()) {
    case QLocale::ImperialUSSystem:
        return US;
    case QLocale::ImperialUKSystem:
        return Imperial;
    default:
        return Metric;
    }
}

QVariant quantitySystemOfMeasures(Options& options, int)
{
    return options.MeasureSystem() == Metric ? basServer::twQuantityDecimal
                                             : basServer::twQuantityFraction;
}

QVariant updateAddress(Options&, int edition)
{
    QString folder = QStringLiteral("dx/");
    if (edition <= 1)
        folder = QStringLiteral("le/");
    else if (edition == 2)
        folder = QStringLiteral("st/");
    else if (edition == 3)
        folder = QStringLiteral("pr/");
    return QString::fromLatin1(kSiteRoot) + folder + QStringLiteral("/resources/updates.asp");
}

QVariant supportAddress(Options& options, int)
{
    return options.DefaultURL() + QStringLiteral("support");
}

} // namespace TW3Lib::OptionSettings
