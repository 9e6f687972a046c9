/*
 * Tests the small HTML scan that decides whether a page gets the task bar's background.
 * HtmlBodyElements looks at elements directly inside the body: lastHasClass asks for a marker
 * class on the last one, and withFirstBackground writes a colour into the style of the first.
 * PageBrowser::coloured joins the two, so a page without the marker comes back unchanged.
 */
#include "HtmlBodyElements.h"
#include "PageBrowser.h"

#include <gtest/gtest.h>

TEST(HtmlBodyElements, theMarkerIsTheLastElementDirectlyInTheBody)
{
    // The misleading cases are nested elements, elements after the marker, tags inside comments or
    // scripts, a > inside quotes and a tag cut off at the end. Class names are compared with case,
    // and one match in a list such as "wide frameLeft" is enough.
    const struct
    {
        const char* page;
        bool marked;
    } cases[] = {
        {"<html><body><div>a<p class='frameLeft'>b</p></div><p class=\"frameLeft\"></p></body>",
         true},
        {"<!DOCTYPE html><BODY BGCOLOR=white><DIV>a</DIV><BR CLASS=frameLeft></BODY>", true},
        {"<body><ul><li>a<li>b</ul><p class=\"wide frameLeft\">x</p><!-- <p> --></body>", true},
        {"<body><div>a<p class='frameLeft'>nested</p></div></body>", false},
        {"<body><p class=frameLeft></p><p>after</p></body>", false},
        {"<body><p>a</p><!-- <p class=\"frameLeft\"></p> --></body>", false},
        {"<body><p>a</p><script>var s = '<p class=\"frameLeft\">';</script></body>", false},
        {"<body><p class='frameleft'>other case</p></body>", false},
        {"<body><p title='a > b' class='frameLeft'>quoted</p></body><p>outside</p>", true},
        {"<html><p class='frameLeft'>no body</p></html>", false},
        {"<body>only text</body>", false},
        {"<body><p class='frameLeft'", false},
    };
    for (const auto& test : cases) {
        const HtmlBodyElements body(QString::fromUtf8(test.page));
        EXPECT_EQ(body.lastHasClass(QStringLiteral("frameLeft")), test.marked) << test.page;
    }
}

TEST(HtmlBodyElements, theFirstElementTakesTheBackgroundInItsStyle)
{
    // An existing style is kept and extended with a semicolon added where it lacks one:
    // "float:left;" gains just the colour, while the Verdana style gets "; " first and keeps its
    // single quotes.
    const struct
    {
        const char* page;
        const char* coloured;
    } cases[] = {
        {"<body>\n<!-- tasks --><table width=170><tr><td>a</td></tr></table><p>b</p></body>",
         "<body>\n<!-- tasks --><table style=\"background-color:#0C0B0A\" width=170><tr><td>a"
         "</td></tr></table><p>b</p></body>"},
        {"<body><table style=\"float:left;\" width=\"9\"></table></body>",
         "<body><table style=\"float:left; background-color:#0C0B0A\" width=\"9\"></table></body>"},
        {"<body><div STYLE='font-family:\"Verdana\"'>a</div></body>",
         "<body><div style='font-family:\"Verdana\"; background-color:#0C0B0A'>a</div></body>"},
        {"<body>no element</body>", "<body>no element</body>"},
        {"<p>no body</p>", "<p>no body</p>"},
    };
    for (const auto& test : cases) {
        const HtmlBodyElements body(QString::fromUtf8(test.page));
        EXPECT_EQ(body.withFirstBackground(QStringLiteral("#0C0B0A")),
                  QString::fromUtf8(test.coloured))
            << test.page;
    }
}

TEST(PageBrowser, theTaskBarColourIsWrittenAsSixDigitsInRedGreenBlueOrder)
{
    // Each part needs two digits: 12, 11 and 10 become 0C, 0B and 0A, where dropping the leading
    // zeros would give CBA.
    EXPECT_EQ(PageBrowser::hexColour(QColor(12, 11, 10)), QStringLiteral("0C0B0A"));
    EXPECT_EQ(PageBrowser::hexColour(QColor(247, 235, 222)), QStringLiteral("F7EBDE"));

    PageBrowser browser;
    browser.setTaskBarColour(QColor(12, 11, 10));
    EXPECT_EQ(browser.coloured(QStringLiteral("<body><p>a</p><p class=frameLeft></p></body>")),
              QStringLiteral("<body><p style=\"background-color:#0C0B0A\">a</p>"
                             "<p class=frameLeft></p></body>"));
    const QString unmarked = QStringLiteral("<body><p>a</p><p class=other></p></body>");
    EXPECT_EQ(browser.coloured(unmarked), unmarked);
}
