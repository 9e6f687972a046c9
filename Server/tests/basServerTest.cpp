/*
 * Pins down the results of the basServer helper functions by calling them directly, without a
 * session or database. The checks cover field validation and its status codes, replacements for
 * null values, folder names, GUID texts, date literals and file lookup. Each test stands alone;
 * the one on files works in a temporary folder, and there the order in which files are created is
 * part of the check.
 */
#include "basServer.h"
#include "KvError.h"
#include "TestSupport.h"
#include "Variant.h"
#include <QRegularExpression>

#include <QDir>
#include <QFile>
#include <QSet>
#include <gtest/gtest.h>

using namespace TW3Lib::basServer;

// A failed check returns false and stores the caller's code, a passed one returns true and stores
// 0. For valPositive, 0 gives false and -250, while "2.5" gives true and 0. The unknown kind 99
// counts as a failure, not as an error.
TEST(basServer, ValidateFieldKeepsTheStatusOfTheLastCheck)
{
    const struct
    {
        int kind;
        QVariant value;
        bool passes;
    } cases[] = {
        {valNotBlank, QStringLiteral("   "), false},
        {valNotBlank, QStringLiteral("x"), true},
        {valNotZero, QStringLiteral("0"), false},
        {valNotZero, 3, true},
        {valNumeric, QStringLiteral("1e3"), true},
        {valNumeric, QStringLiteral(" "), false},
        {valPositive, 0, false},
        {valPositive, QStringLiteral("2.5"), true},
        {valNotNegative, 0, true},
        {valNotNegative, -1, false},
        {valNegative, QStringLiteral("-1"), true},
        {valNegative, 0, false},
        {valDate, QStringLiteral("00:00:00"), false},
        {valDate, QStringLiteral("2/31/2007"), false},
        {valDate, QStringLiteral("2007-03-05"), true},
        {valNoParentheses, QStringLiteral("a(b"), false},
        {99, 1, false},
    };
    for (const auto& c : cases) {
        // Starts at a value that neither outcome produces, so a call that left the status
        // untouched would be noticed.
        qint32 status = 7;
        EXPECT_EQ(ValidateField(c.kind, c.value, -250, status), c.passes)
            << c.kind << " " << c.value.toString().toStdString();
        EXPECT_EQ(status, c.passes ? 0 : -250);
    }
    qint32 status = 0;
    // Some input raises an error instead of failing the check: a null tested for blankness, and
    // text that is no number tested against zero.
    EXPECT_THROW(ValidateField(valNotBlank, QVariant(), -250, status), KvError);
    EXPECT_THROW(ValidateField(valNotZero, QStringLiteral("many"), -250, status), KvError);
}

TEST(basServer, NullSafeReadsAndFolders)
{
    EXPECT_EQ(NzVariant(QVariant()).toInt(), 0);
    EXPECT_EQ(NzVariant(QString()).toInt(), 0);
    EXPECT_EQ(NzVariant(QStringLiteral("a")).toString(), QStringLiteral("a"));
    EXPECT_EQ(NzString(QVariant()), QString());
    EXPECT_FALSE(NzBoolean(QVariant()));
    EXPECT_DOUBLE_EQ(NzDouble(QStringLiteral("2.5")), 2.5);
    EXPECT_EQ(MediaFolderOf(0), QString());
    // Folder names come back relative and without a closing slash, so a caller has to add one
    // before a file name.
    EXPECT_EQ(MediaFolderOf(98), QStringLiteral("Media/Corkvale/Varietals"));
    EXPECT_EQ(TemplateFolderOf(60), QStringLiteral("Standard"));
    EXPECT_EQ(TemplateFolderOf(28), QStringLiteral("Meal Plans"));
}

TEST(basServer, GuidAndDateLiterals)
{
    const QString guid = NewGuidText();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}$"))
                    .match(guid)
                    .hasMatch())
        << guid.toStdString();
    // 5 March gives 03/05, which fixes the order as month first; a day-first literal would read
    // 05/03.
    EXPECT_EQ(SqlDate(QDate(2007, 3, 5)).toString(), QStringLiteral("#03/05/2007#"));
    // Text that cannot be read as a date gives an empty variant, not an error.
    EXPECT_TRUE(Vb::isEmpty(SqlDate(QStringLiteral("no date"))));
    const QDateTime stamp(QDate(2007, 3, 5), QTime(14, 5, 9));
    EXPECT_EQ(SqlDateTime(stamp, QStringLiteral("hh:nn")).toString(),
              QStringLiteral("#03/05/2007 14:05#"));
    // Single letters drop the leading zeros, so 14:05:09 becomes 14:5:9. The letter for minutes is
    // n.
    EXPECT_EQ(SqlDateTime(stamp, QStringLiteral("h:n:s")).toString(),
              QStringLiteral("#03/05/2007 14:5:9#"));
    // A format made of digits is copied as it stands: the result carries 14:35 although the
    // stamp's time is 14:05.
    EXPECT_EQ(SqlDateTime(stamp, QStringLiteral("14:35")).toString(),
              QStringLiteral("#03/05/2007 14:35#"));
}

TEST(basServer, KeyTextsAreDistinctRandomGuids)
{
    // Version 4 and the standard variant, as the system's GUIDs are.
    const QRegularExpression form(
        QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}$"));
    // The set drops duplicates, so a size equal to the number of rounds means that no key came
    // twice.
    QSet<QString> seen;
    for (int i = 0; i < 2000; ++i) {
        const QString key = NewKeyText();
        ASSERT_TRUE(form.match(key).hasMatch()) << key.toStdString();
        seen.insert(key);
    }
    EXPECT_EQ(seen.size(), 2000);
}

TEST(basServer, FileExistsCountsOnlyNormalFiles)
{
    TestSupport::TempFolder folder;
    QDir(folder.path()).mkdir(QStringLiteral("sub"));
    QFile(folder.file(QStringLiteral(".hidden.txt"))).open(QIODevice::WriteOnly);
    EXPECT_FALSE(FileExists(folder.file(QStringLiteral("sub"))));
    // Checked while the hidden file is the sole .txt in the folder; creating a.txt any earlier
    // would make the pattern match.
    EXPECT_FALSE(FileExists(folder.file(QStringLiteral("*.txt"))));
    QFile(folder.file(QStringLiteral("a.txt"))).open(QIODevice::WriteOnly);
    EXPECT_TRUE(FileExists(folder.file(QStringLiteral("*.txt"))));
    EXPECT_TRUE(FileExists(folder.path().replace(QLatin1Char('/'), QLatin1Char('\\')) +
                           QStringLiteral("\\a.txt")));
    // A plain name matches as the folder's listing does: without regard to case, and never a
    // hidden file.
    EXPECT_TRUE(FileExists(folder.file(QStringLiteral("a.txt"))));
    EXPECT_TRUE(FileExists(folder.file(QStringLiteral("A.TXT"))));
    EXPECT_FALSE(FileExists(folder.file(QStringLiteral(".hidden.txt"))));
    EXPECT_FALSE(FileExists(folder.file(QStringLiteral("b.txt"))));
    // The closing slash is part of the result, so a file name can be appended directly.
    EXPECT_TRUE(GetTempFolder().endsWith(QStringLiteral("pelmarix/")));
}
