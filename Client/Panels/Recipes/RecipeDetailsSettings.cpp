/*
 * Holds copies of the recipe panel's settings and passes each change on to the program options or
 * the registry. Load comes first, because it keeps the options object and the panel key that the
 * setters write through; without these a setter changes only the copy. An object's setters compare
 * with the copy first, so setting an unchanged value writes nothing. The pictures folder is one
 * static string shared by all objects of the class.
 */
#include "RecipeDetailsSettings.h"

#include <Options.h>
#include <Registry.h>
#include <Swallowed.h>
#include <Variant.h>
#include <twEnums.h>

namespace {

// Load reads both forms back through Vb::Val: "-1" is not 0 and means on, "0" means off.
QString switchText(bool on)
{
    return on ? QStringLiteral("-1") : QStringLiteral("0");
}

} // namespace

// The names stand in the order of the Switch enum, whose values index this array and m_switches.
QString RecipeDetailsSettings::switchName(Switch which)
{
    static const std::array<QString, kSwitchCount> names{
        QStringLiteral("NutrientsWarning"), QStringLiteral("CalcCostsWarning"),
        QStringLiteral("CalcPriceWarning"), QStringLiteral("CalcPriceShow")};
    return names[which];
}

void RecipeDetailsSettings::Load(TW3Lib::Options* options, const QString& panelKey)
{
    // Kept as a QPointer, which becomes null when the options object is destroyed; the setters
    // test it before writing.
    m_options = options;
    m_panelKey = panelKey;
    if (options)
        loadOptions(*options);
    for (int which = 0; which < kSwitchCount; ++which) {
        // A new string for each switch, so that a value not stored cannot inherit the text of the
        // one before.
        QString text;
        Platform::Registry::read(Platform::Registry::CurrentUser, panelKey,
                                 switchName(Switch(which)), text);
        // An empty text gives on, "0" off, "-1" on, and text without a leading number off, because
        // Val makes it 0.
        m_switches[which] = text.isEmpty() || Vb::Val(text) != 0;
    }
}

void RecipeDetailsSettings::loadOptions(TW3Lib::Options& options)
{
    m_templateFolder = options.TemplateFolder(TW3Lib::twItemType::Recipe);
    sharedPicturesFolder() = options.Path(TW3Lib::twPathUserPictures);
    m_customMeasures = options.CustomMeasures();
    m_measureSystem = options.MeasureSystem();
    m_pointsWarning = options.PointsWarning();
    m_pointsUpdated = options.PointsUpdated();
}

qint32 RecipeDetailsSettings::measureSystem() const
{
    // A failed read, or no options object, leaves the last value in place, which is 0 if none was
    // ever read.
    if (m_options)
        Platform::guardLoadStep("read the measure system", "the last one read stays",
                                [this] { m_measureSystem = m_options->MeasureSystem(); });
    return m_measureSystem;
}

QString& RecipeDetailsSettings::sharedPicturesFolder()
{
    // Created at the first call and returned by reference, so the callers assign to the shared
    // string itself.
    static QString folder;
    return folder;
}

void RecipeDetailsSettings::setTemplateFolder(const QString& folder)
{
    if (folder == m_templateFolder)
        return;
    m_templateFolder = folder;
    if (m_options)
        m_options->setTemplateFolder(TW3Lib::twItemType::Recipe, folder);
}

QString RecipeDetailsSettings::userPicturesFolder()
{
    return sharedPicturesFolder();
}

void RecipeDetailsSettings::readUserPicturesFolder(TW3Lib::Options& options)
{
    sharedPicturesFolder() = options.Path(TW3Lib::twPathUserPictures);
}

void RecipeDetailsSettings::writeUserPicturesFolder(TW3Lib::Options& options, const QString& folder)
{
    // Written without comparing, unlike setUserPicturesFolder, so the option is stored even when
    // the shared copy already has this folder.
    sharedPicturesFolder() = folder;
    options.setPath(TW3Lib::twPathUserPictures, folder);
}

void RecipeDetailsSettings::setUserPicturesFolder(const QString& folder)
{
    if (folder == sharedPicturesFolder())
        return;
    sharedPicturesFolder() = folder;
    if (m_options)
        m_options->setPath(TW3Lib::twPathUserPictures, folder);
}

void RecipeDetailsSettings::setCustomMeasures(bool on)
{
    if (on == m_customMeasures)
        return;
    m_customMeasures = on;
    if (m_options)
        m_options->setCustomMeasures(on);
}

void RecipeDetailsSettings::setPointsWarning(bool on)
{
    if (on == m_pointsWarning)
        return;
    m_pointsWarning = on;
    if (m_options)
        m_options->setPointsWarning(on);
}

void RecipeDetailsSettings::setPointsUpdated(bool on)
{
    if (on == m_pointsUpdated)
        return;
    m_pointsUpdated = on;
    if (m_options)
        m_options->setPointsUpdated(on);
}

void RecipeDetailsSettings::setOn(Switch which, bool on)
{
    if (on == m_switches[which])
        return;
    m_switches[which] = on;
    // Before Load gives a key, the change stays in memory only.
    if (!m_panelKey.isEmpty())
        Platform::Registry::write(Platform::Registry::CurrentUser, m_panelKey, switchName(which),
                                  switchText(on));
}
