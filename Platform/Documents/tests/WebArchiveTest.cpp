#include "WebArchive.h"

#include <gtest/gtest.h>

using namespace Documents;

namespace {

// What an archive holds reads back as it was written: the page with its long lines, "=" signs
// and non-ASCII letters, and each picture by its content id.
TEST(WebArchiveTest, AnArchiveReadsBackAsWritten)
{
    const QString page =
        QStringLiteral("<html><body><p>Ingredients = 2 cups of cr\u00e8me fra\u00eeche,"
                       " whisked until stiff peaks form and the bowl can be "
                       "turned over</p><img src=\"cid:pic1\"></body></html>");
    const QByteArray picture("\x89PNG\r\n\x1a\n-some-bytes-", 20);
    const QByteArray archive =
        WebArchive::build(QStringLiteral("Recipe"), page, QStringLiteral("file:///document.htm"),
                          {{"pic1", QStringLiteral("file:///pic1.png"), "image/png", picture}});
    WebArchive::Contents contents;
    ASSERT_TRUE(WebArchive::read(archive, &contents));
    EXPECT_EQ(contents.page.trimmed(), page);
    ASSERT_EQ(contents.parts.size(), 1);
    EXPECT_EQ(contents.parts.front().contentId, QByteArray("pic1"));
    EXPECT_EQ(contents.parts.front().mimeType, QByteArray("image/png"));
    EXPECT_EQ(contents.parts.front().data, picture);

    EXPECT_FALSE(WebArchive::read("<html><body>plain page</body></html>", &contents));
}

} // namespace
