/*
 * Runs the units dialog through its real window and checks which radio buttons it shows for stored
 * values and what is stored when it ends. show opens the dialog, hands the window to the given
 * function and returns the cancel flag, so true means cancelled and false means confirmed with OK.
 * The button positions differ from the stored values, so the cases list both. Results are read
 * back from the options object and, after OK, from the database as well.
 */
#include "Database.h"
#include "FlatButton.h"
#include "Namespace.h"
#include "OptionButtons.h"
#include "OptionsDialogFixture.h"
#include "frmOptionsUnits.h"

#include <QApplication>
#include <QLocale>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <Registry.h>

namespace {

using Units = OptionsDialogTest;

// These are stored values, not button positions. The system buttons stand for 3, 1, 2 in that
// order and the quantity buttons for 1, 3, 2.
constexpr qint32 kMetricSystem = 1;
constexpr qint32 kImperialSystem = 2;
constexpr qint32 kUSSystem = 3;
constexpr qint32 kAsWrittenDisplay = 1;
constexpr qint32 kDecimalDisplay = 2;
constexpr qint32 kFractionDisplay = 3;

} // namespace

TEST_F(Units, loadsTheStoredSystemsIntoButtonsOrderedUnlikeTheValues)
{
    const struct
    {
        qint32 system, quantity;
        int systemButton, quantityButton;
    } cases[] = {
        {0, 0, 0, 1}, // nothing stored: the locale's, US (Qt's C locale) and fractions
        {kUSSystem, kAsWrittenDisplay, 0, 0},
        {kMetricSystem, kFractionDisplay, 1, 1},
        {kImperialSystem, kDecimalDisplay, 2, 2},
        {5, 7, -1, -1}, // no button for these
    };
    const QLocale before;
    // The default locale belongs to the whole process. Fixing it makes the fallback the same on
    // every machine, and the old one is put back at the end for later tests.
    QLocale::setDefault(QLocale::c());
    const QString key = QStringLiteral("Software\\Pantrio\\Pantrio\\4.0\\Options");
    // The first case stores nothing and must find no old values. It has to stay first, because the
    // later cases write both options.
    for (const char* name : {"MeasureSystem", "QuantitySystem"})
        Platform::Registry::deleteValue(Platform::Registry::CurrentUser, key, QLatin1String(name));
    for (const auto& c : cases) {
        if (c.system != 0) {
            options().setMeasureSystem(c.system);
            options().setQuantitySystem(c.quantity);
        }
        // -2 is neither a button position nor the -1 for no chosen button, so a window that never
        // opened cannot pass for the last case.
        int systemButton = -2;
        int quantityButton = -2;
        EXPECT_TRUE(show<frmOptionsUnits>("OptionsUnits", [&](frmOptionsUnits* window) {
            systemButton = OptionButtons::chosen(window->systemButtons());
            quantityButton = OptionButtons::chosen(window->quantityButtons());
            window->cancelButton()->Click();
        }));
        EXPECT_EQ(systemButton, c.systemButton) << c.system;
        EXPECT_EQ(quantityButton, c.quantityButton) << c.quantity;
    }
    QLocale::setDefault(before);
}

TEST_F(Units, okStoresTheChosenButtonsAndTheDatabaseCopy)
{
    ASSERT_TRUE(loggedOn);
    const struct
    {
        int systemButton, quantityButton;
        qint32 system, quantity;
    } cases[] = {{0, 1, kUSSystem, kFractionDisplay},
                 {2, 2, kImperialSystem, kDecimalDisplay},
                 {1, 0, kMetricSystem, kAsWrittenDisplay}};
    for (const auto& c : cases) {
        EXPECT_FALSE(show<frmOptionsUnits>("OptionsUnits", [&](frmOptionsUnits* window) {
            window->systemButtons().at(c.systemButton)->click();
            window->quantityButtons().at(c.quantityButton)->click();
            window->okButton()->Click();
        }));
        EXPECT_EQ(options().MeasureSystem(), c.system);
        EXPECT_EQ(options().QuantitySystem(), c.quantity);
        // OK has to reach two places: the options object and the options row in the database.
        KvADO::Database* database = session.application().Session()->Database();
        EXPECT_EQ(scalar(database, "SELECT measure_system FROM options").toInt(), c.system);
        EXPECT_EQ(scalar(database, "SELECT quantity_system FROM options").toInt(), c.quantity);
    }
}

TEST_F(Units, aValueWithoutAButtonStaysUnlessOneIsChosen)
{
    // No button matches 5. Only a quantity is clicked, so OK must store 3 for the quantity and
    // leave the 5 alone.
    options().setMeasureSystem(5);
    EXPECT_FALSE(show<frmOptionsUnits>("OptionsUnits", [](frmOptionsUnits* window) {
        window->quantityButtons().at(1)->click();
        window->okButton()->Click();
    }));
    EXPECT_EQ(options().MeasureSystem(), 5);
    EXPECT_EQ(options().QuantitySystem(), kFractionDisplay);
}

TEST_F(Units, cancelEscapeAndTheCloseBoxStoreNothing)
{
    const std::vector<std::function<void(frmOptionsUnits*)>> endings = {
        [](frmOptionsUnits* window) { window->cancelButton()->Click(); },
        [](frmOptionsUnits* window) { QTest::keyClick(window, Qt::Key_Escape); },
        [](frmOptionsUnits* window) { window->close(); }};
    // Metric and decimal are buttons 1 and 2. The clicks on button 0 below are therefore a real
    // change, which would show up as 3 and 1 if an ending stored it.
    options().setMeasureSystem(kMetricSystem);
    options().setQuantitySystem(kDecimalDisplay);
    for (const auto& ending : endings) {
        EXPECT_TRUE(show<frmOptionsUnits>("OptionsUnits", [&](frmOptionsUnits* window) {
            window->systemButtons().at(0)->click();
            window->quantityButtons().at(0)->click();
            ending(window);
        }));
        EXPECT_EQ(options().MeasureSystem(), kMetricSystem);
        EXPECT_EQ(options().QuantitySystem(), kDecimalDisplay);
    }
}

TEST_F(Units, withoutAnApplicationTheDialogIsNotShown)
{
    basCommon::Library().setApplication(nullptr);
    bool shown = false;
    QTimer watch; // ends with the test, so it never meets a later test's window
    // An opened dialog would keep Show from returning. The timer would find it, note it and press
    // OK, so the test fails instead of hanging.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto* window = qobject_cast<frmOptionsUnits*>(QApplication::activeModalWidget())) {
            shown = true;
            window->okButton()->Click();
        }
    });
    watch.start(10);
    EXPECT_TRUE(dialog.Show(QStringLiteral("OptionsUnits")));
    EXPECT_FALSE(shown);
}

TEST_F(Units, thePictureOfTheDialog)
{
    options().setMeasureSystem(kUSSystem);
    options().setQuantitySystem(kFractionDisplay);
    show<frmOptionsUnits>("OptionsUnits", [](frmOptionsUnits* window) {
        savePicture(window, QStringLiteral("frmOptionsUnits"));
        window->okButton()->Click();
    });
}
