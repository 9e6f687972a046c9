#pragma once

#include <QPointer>
#include <QString>
#include <array>

namespace TW3Lib {
class Options;
}

// The settings the recipe details panel works with: copies of six program options and four
// switches of its own under its panel key. They are read once when the panel is built. A
// change made through a setter is written at once, and only that value: writing every copy
// back when the panel goes would undo what the user changed meanwhile in the settings
// dialogs.
class RecipeDetailsSettings
{
public:
    // The panel's own switches, in the order they are read.
    enum Switch { NutrientsWarning = 0, CalcCostsWarning, CalcPriceWarning, CalcPriceShow };
    static constexpr int kSwitchCount = 4;

    // "NutrientsWarning", …: the value names under the panel key.
    static QString switchName(Switch which);

    // Reads every copy. Without options the option copies keep their values; a switch that is
    // not stored, or stored empty, is on; otherwise it is on when its leading number is not 0.
    void Load(TW3Lib::Options* options, const QString& panelKey);

    QString templateFolder() const { return m_templateFolder; }
    void setTemplateFolder(const QString& folder);
    // One folder for every panel of the library: the last one read or set wins.
    static QString userPicturesFolder();
    void setUserPicturesFolder(const QString& folder);
    // The same folder for a panel without these settings (the scanned recipe panel).
    static void readUserPicturesFolder(TW3Lib::Options& options);
    static void writeUserPicturesFolder(TW3Lib::Options& options, const QString& folder);
    bool customMeasures() const { return m_customMeasures; }
    void setCustomMeasures(bool on);
    // Read afresh: a change in the recipe list or the unit settings applies to the next dialog.
    qint32 measureSystem() const;
    bool pointsWarning() const { return m_pointsWarning; }
    void setPointsWarning(bool on);
    bool pointsUpdated() const { return m_pointsUpdated; }
    void setPointsUpdated(bool on);
    bool isOn(Switch which) const { return m_switches[which]; }
    void setOn(Switch which, bool on);

private:
    static QString& sharedPicturesFolder();
    void loadOptions(TW3Lib::Options& options);

    QPointer<TW3Lib::Options> m_options;
    QString m_panelKey;
    QString m_templateFolder;
    bool m_customMeasures = false;
    mutable qint32 m_measureSystem = 0; // the last one read
    bool m_pointsWarning = false;
    bool m_pointsUpdated = false;
    std::array<bool, kSwitchCount> m_switches{false, false, false, false};
};
