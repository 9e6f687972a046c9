/*
 * Checks the MD5 digests of texts and files against fixed values, the creation of components by
 * name and the scrambling of PassEnDecrypt(). The digest of 64 "x" is expected from both the text
 * and the file call, which ties the two together. Scrambling is tested mainly by applying it
 * twice, since the same call also restores.
 */
#include "Cmn.h"
#include "Component.h"
#include "MD5.h"
#include "TestSupport.h"

#include <QFile>
#include <gtest/gtest.h>

using TestSupport::writeFile;

using kvcmnfnc::Cmn;
using kvcmnfnc::MD5;

namespace {

// The MD5 digest of no bytes at all, expected for the empty text and the empty file alike.
constexpr const char* kEmptyDigest = "D41D8CD98F00B204E9800998ECF8427E";

} // namespace

TEST(Digest, TextsGiveTheStandardDigestsInUpperCase)
{
    // MD5 works on blocks of 64 bytes and adds a marker byte and an 8-byte length. So 55
    // characters just fill one block (55 + 1 + 8 = 64), 56 need a second one, and 120 need a third
    // (129 is more than 128).
    const struct
    {
        QString text;
        const char* digest;
    } cases[] = {
        // The test suite of RFC 1321.
        {"", kEmptyDigest},
        {"a", "0CC175B9C0F1B6A831C399E269772661"},
        {"abc", "900150983CD24FB0D6963F7D28E17F72"},
        {"message digest", "F96B697D7CB7938D525A2F31AAF161D0"},
        {"abcdefghijklmnopqrstuvwxyz", "C3FCD3D76192E4007DFB496CCA67E13B"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "D174AB98D277D9F5A5611C2C9F419D9F"},
        {QString("1234567890").repeated(8), "57EDF4A22BE3C955AC49DA2E2107B67A"},
        // Lengths around the padding and block edges.
        {QString(55, 'x'), "04364420E25C512FD958A70738AA8F72"},
        {QString(56, 'x'), "668A72D5BA17F08E62DABCAFAD6DB14B"},
        {QString(57, 'x'), "693037871C4A9D3D8685018905CB530A"},
        {QString(63, 'x'), "7DC2CA208106A2F703567BDFF99D8981"},
        {QString(64, 'x'), "C1BB4F81D892B2D57947682AEB252456"},
        {QString(120, 'x'), "FB98667F98096DE92620B64F46E1C5B5"},
        {QString(121, 'x'), "E8BB0CCD83750100B37F4831CD5D7EE2"},
        // One Windows-1252 byte per character; what the code page lacks is "?".
        {QString::fromUtf8("Crème brûlée €"), "0AF5BA0549AAB28238533EEDBC8D6FB1"},
        {QString::fromUtf8("a中b"), "0166D849F21A9D699D896EA2A79A375F"},
    };
    MD5 md5;
    for (const auto& test : cases)
        EXPECT_EQ(md5.DigestStrToHexStr(test.text), test.digest) << test.text.toStdString();
}

TEST(Digest, FilesGiveTheDigestOfTheirBytes)
{
    TestSupport::TempFolder folder;
    writeFile(folder.file("empty"), {});
    // Sizes of exactly one and two blocks leave no rest for the last step, so the padding takes up
    // a block of its own.
    writeFile(folder.file("64"), QByteArray(64, 'x'));
    writeFile(folder.file("128"), QByteArray(128, 'x'));
    MD5 md5;
    EXPECT_EQ(md5.DigestFileToHexStr(folder.file("empty")), kEmptyDigest);
    EXPECT_EQ(md5.DigestFileToHexStr(folder.file("64")), "C1BB4F81D892B2D57947682AEB252456");
    EXPECT_EQ(md5.DigestFileToHexStr(folder.file("128")), "D69CB61A6EE87200676EB0D4B90EDBCB");
    // What cannot be read as a file gives an empty string, which stays distinct from the digest of
    // an empty file.
    EXPECT_EQ(md5.DigestFileToHexStr(folder.file("missing")), "");
    EXPECT_EQ(md5.DigestFileToHexStr(folder.path()), "");
    EXPECT_EQ(md5.DigestFileToHexStr(""), "");
}

TEST(Digest, CreatedByNameAndCalledLateBound)
{
    std::unique_ptr<QObject> md5(Platform::Component::create("kvcmnfnc.MD5"));
    // A failed creation must end the test here, because the next call uses the object.
    ASSERT_TRUE(md5);
    EXPECT_EQ(Platform::Component::call(md5.get(), "DigestStrToHexStr", {"abc"}).toString(),
              "900150983CD24FB0D6963F7D28E17F72");
    for (const char* name : {"kvcmnfnc.Cmn", "kvcmnfnc.Dialogs", "kvcmnfnc.Printer"})
        EXPECT_TRUE(Platform::Component::canCreate(name)) << name;
}

TEST(PassEnDecrypt, ScramblesByPositionAndRestores)
{
    TestSupport::MessageRecorder boxes;
    Cmn cmn;
    // The values fit an exclusive-or of each code with its position counted from 1: 97 with 1, 98
    // with 2 and 99 with 3 all give 96.
    EXPECT_EQ(cmn.PassEnDecrypt("abc"), QString(3, QChar(96)));
    // A character whose code equals its position becomes code 0, which stays.
    EXPECT_EQ(cmn.PassEnDecrypt(QString(QChar(1))), QString(QChar(0)));
    EXPECT_EQ(cmn.PassEnDecrypt(""), "");

    QString text;
    const QString alphabet = QString::fromUtf8("Pantrio €œŸ ÿ0123456789-secret");
    // The text grows by one character a round, so every length from 1 to 255 is scrambled and
    // restored once. ASSERT stops at the first length that fails instead of reporting all the
    // later ones too.
    for (int length = 1; length <= 255; ++length) {
        text.append(alphabet.at(length % alphabet.size()));
        const QString scrambled = cmn.PassEnDecrypt(text);
        ASSERT_EQ(scrambled.size(), length);
        ASSERT_EQ(cmn.PassEnDecrypt(scrambled), text) << length;
    }
    // No box may have appeared so far, so the single one counted below belongs to the text that is
    // too long.
    EXPECT_TRUE(boxes.messages().isEmpty());

    // `text` now has 255 characters; one more is refused with an empty result and a message box.
    EXPECT_EQ(cmn.PassEnDecrypt(text + "x"), "");
    ASSERT_EQ(boxes.messages().size(), 1);
    EXPECT_EQ(boxes.messages().first().text, "Invalid procedure call or argument");
}
