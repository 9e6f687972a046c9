/*
 * Checks the splash window in two ways: its fade, driven by hand or by the event loop, and its
 * labels and picture, drawn from the built program's resource files. The fade tests pass no
 * helper, so they need no such files. The picture test saves what it grabbed beside the test
 * program, for a person to look at.
 */
#include "Helper.h"
#include "ProgramFixture.h"
#include "frmSplash.h"

#include <QLabel>
#include <QPointer>
#include <QTest>

namespace {

// The language and picture files of the built program folder.
std::unique_ptr<Resource::Helper> builtHelper()
{
    // PANTRIO_PROGRAM_DIR must name the built program folder; both resource names are put together
    // from it.
    auto helper = std::make_unique<Resource::Helper>();
    const QString folder = qEnvironmentVariable("PANTRIO_PROGRAM_DIR") + QLatin1Char('/');
    helper->setDLLName(folder + QStringLiteral("PantrioUS"));
    helper->setPicDLLName(folder + QStringLiteral("GUIRes.dll"));
    return helper;
}

} // namespace

// No event loop runs here, so the splash's own timer cannot add steps between the calls of Tick.
TEST(SplashTest, FadesInStepsOfThreeAndTheTickAfterFullOpacityStopsTheTimer)
{
    frmSplash splash(nullptr);
    splash.show();
    ASSERT_TRUE(splash.IsFading());
    EXPECT_EQ(splash.Opacity(), 0);
    splash.Tick();
    EXPECT_EQ(splash.Opacity(), 3);
    // With the tick above this makes 85 ticks, and 85 * 3 = 255. Full opacity alone does not end
    // the fade; the 86th tick does.
    for (int tick = 2; tick <= 85; ++tick)
        splash.Tick();
    EXPECT_EQ(splash.Opacity(), 255);
    EXPECT_TRUE(splash.IsFading());
    splash.Tick();
    EXPECT_FALSE(splash.IsFading());
    EXPECT_EQ(splash.Opacity(), 255);
}

TEST(SplashTest, TheFadeRunsOnTheEventLoopAndAnActivationGoesOnFromTheCurrentOpacity)
{
    frmSplash splash(nullptr);
    splash.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return splash.Opacity() > 0; }));
    const int reached = splash.Opacity();
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&splash, &activate);
    EXPECT_TRUE(splash.IsFading());
    // A fade that began again would fall back to 0, below the value reached before.
    EXPECT_GE(splash.Opacity(), reached);
    EXPECT_TRUE(QTest::qWaitFor([&] { return splash.IsFading() == false; }, 5000));
    EXPECT_EQ(splash.Opacity(), 255);
}

TEST(SplashTest, ShowsTheTranslatedLinesOverThePicture)
{
    auto helper = builtHelper();
    // The helper is declared first and so outlives the window, which deletes itself on closing;
    // the QPointer shows when that has happened.
    QPointer<frmSplash> splash = new frmSplash(helper.get());
    EXPECT_EQ(splash->size(), QSize(450, 300));
    EXPECT_EQ(splash->lblEdition->text(), helper->Translate(9012) + QStringLiteral(" 2007"));
    EXPECT_EQ(splash->lblWarning->text(), helper->Translate(9004));
    EXPECT_EQ(splash->lblCopyright->text(),
              helper->Translate(9003) + QStringLiteral(" ") + QStringLiteral(PANTRIO_COMPANY_NAME));
    EXPECT_EQ(splash->Label1->text(), helper->Translate(9008));
    EXPECT_TRUE(splash->lblStatus->text().isEmpty());
    EXPECT_EQ(splash->lblEdition->font().pointSizeF(), 14.25);
    EXPECT_TRUE(splash->lblEdition->font().bold());

    splash->show();
    const QImage picture = splash->grab().toImage();
    EXPECT_EQ(picture.size(), QSize(450, 300));
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/frmSplash.png");
    ASSERT_TRUE(picture.save(path, "PNG"));
    splash->close();
    // Deferred deletes wait for an event loop, which this test does not run, so they are delivered
    // by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(splash.isNull()) << "unloading forgets the window";
}
