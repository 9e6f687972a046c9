#include "Animation.h"
#include "TestSupport.h"

#include <QFile>
#include <QMovie>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The resource library hands clips out as temporary ".AVI" files; the content is a GIF.
QString clipAsAviFile(const TestSupport::TempFolder& folder)
{
    const QString path = folder.file(QStringLiteral("&kv1A2B.AVI"));
    QFile::copy(TestSupport::sourcePath(QStringLiteral("Platform/Controls/tests/data/busy.gif")),
                path);
    return path;
}

} // namespace

TEST(Animation, PlaysAClipFromAFileOfAnyExtensionUntilStopped)
{
    TestSupport::TempFolder folder;
    QWidget form;
    auto* animation = new Animation(&form);
    animation->setGeometry(0, 0, 60, 40);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    ASSERT_TRUE(animation->Open(clipAsAviFile(folder)));
    ASSERT_TRUE(animation->isOpen());
    EXPECT_EQ(animation->clip()->frameCount(), 8);
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_FALSE(animation->grab().toImage().isNull());

    animation->Play();
    QSignalSpy frames(animation->clip(), &QMovie::frameChanged);
    EXPECT_TRUE(frames.wait(1000));
    // The clip does not loop by itself; it keeps going past its last frame while it plays.
    EXPECT_TRUE(QTest::qWaitFor([&]() { return frames.size() > 10; }, 5000));

    animation->Stop();
    EXPECT_FALSE(animation->isPlaying());
    const int standing = animation->clip()->currentFrameNumber();
    // While a second copy of the clip shows three frames, the stopped one stands still.
    QMovie witness(animation->clip()->fileName(), animation->clip()->format());
    QSignalSpy witnessFrames(&witness, &QMovie::frameChanged);
    witness.start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return witnessFrames.size() >= 3; }, 5000));
    EXPECT_EQ(animation->clip()->currentFrameNumber(), standing);

    // Play again starts from the first frame.
    animation->Play();
    EXPECT_EQ(animation->clip()->currentFrameNumber(), 0);
    EXPECT_EQ(animation->clip()->state(), QMovie::Running);
}

TEST(Animation, AFileThatIsNoClipLeavesTheControlEmptyAndStill)
{
    TestSupport::TempFolder folder;
    const QString garbage = folder.file(QStringLiteral("broken.AVI"));
    QFile file(garbage);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("RIFF....AVI LIST not a picture");
    file.close();

    Animation animation;
    ASSERT_TRUE(animation.Open(clipAsAviFile(folder)));
    animation.Play();
    for (const QString& path : {garbage, folder.file(QStringLiteral("missing.AVI")), QString()}) {
        SCOPED_TRACE(path.toStdString());
        // The clip open before is closed: nothing of it keeps playing.
        EXPECT_FALSE(animation.Open(path));
        EXPECT_FALSE(animation.isOpen());
        EXPECT_EQ(animation.movie(), nullptr);
        animation.Play();
        EXPECT_FALSE(animation.isPlaying());
        animation.Stop();
    }
}
