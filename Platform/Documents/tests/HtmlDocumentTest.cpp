/*
 * Tests HtmlDocument and HtmlElement: finding elements, replacing inner markup, style sheet
 * addresses, and saving and loading. The first three tests work on the small page below, and the
 * last loads the label pages from the template folder. A rule tested throughout is that a refused
 * change or load returns false and leaves the earlier content in place.
 */
#include "HtmlDocument.h"
#include "DocumentsFixture.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace Documents;
using namespace DocumentsFixture;

namespace {

// Holds one example of what the tests need: a <style> block before a linked sheet, ids that start
// with "=", an entity, a <br>, and empty elements whose closing tags must survive saving.
const QString SmallPage = QStringLiteral(
    "<!DOCTYPE html>\n<html><head><title>Label</title>"
    "<style>p { color: red; }</style><link rel=\"stylesheet\" href=\"a.css\">"
    "</head><body><p id=\"=SERV\">Serving Size =SERV</p>"
    "<div id=\"=DV\">&nbsp;=DV<br><span></span></div><div class=\"empty\"></div></body></html>");

// Writes an element as "tag:id", so a single list comparison checks order, names and ids. An
// element without an id ends in the colon, as in "html:".
QStringList ids(const QList<HtmlElement>& elements)
{
    QStringList found;
    for (const HtmlElement& element : elements)
        found.append(element.tagName() + u':' + element.id());
    return found;
}

} // namespace

TEST(HtmlDocument, ElementsInDocumentOrderAndById)
{
    HtmlDocument page;
    ASSERT_TRUE(page.setHtml(SmallPage)) << page.errorText().toStdString();
    EXPECT_EQ(ids(page.all()), (QStringList{"html:", "head:", "title:", "style:", "link:", "body:",
                                            "p:=SERV", "div:=DV", "br:", "span:", "div:"}));
    EXPECT_EQ(page.title(), QStringLiteral("Label"));
    EXPECT_EQ(page.elementById(QStringLiteral("=SERV")).innerHtml(),
              QStringLiteral("Serving Size =SERV"));
    // Ids compare exactly.
    EXPECT_TRUE(page.elementById(QStringLiteral("=serv")).isNull());
    // Several elements of the page have no id, yet an empty id must not find one of them.
    EXPECT_TRUE(page.elementById(QString()).isNull());
    // Tag names, unlike ids, are found in either case.
    EXPECT_EQ(ids(page.elementsByTagName(QStringLiteral("DIV"))), (QStringList{"div:=DV", "div:"}));
    EXPECT_EQ(page.body().tagName(), QStringLiteral("body"));
    // Markup is read back in normal form: the entity as its character, <br> closed in itself, and
    // the empty span with its closing tag.
    EXPECT_EQ(page.elementById(QStringLiteral("=DV")).innerHtml(),
              QStringLiteral("\u00a0=DV<br /><span></span>"));
}

TEST(HtmlDocument, InnerHtmlIsReplacedOnlyByReadableMarkup)
{
    HtmlDocument page;
    ASSERT_TRUE(page.setHtml(SmallPage));
    HtmlElement serving = page.elementById(QStringLiteral("=SERV"));

    // One round trip: the markup written, the markup expected back, and the plain text expected
    // from it.
    struct Case
    {
        QString html;
        QString innerHtml;
        QString text;
    };
    // Loose "&" and "<" are taken as text and come back escaped, known entities become characters,
    // an unknown entity stays readable as typed, and <br> counts as a line break in the text.
    const QList<Case> cases = {
        {"Serving Size 4 cups", "Serving Size 4 cups", "Serving Size 4 cups"},
        {"<b>12.5</b>g", "<b>12.5</b>g", "12.5g"},
        {"Fish & chips", "Fish &amp; chips", "Fish & chips"},
        {"1 &lt; 2 &frac12;&nbsp;cup", "1 &lt; 2 \u00bd\u00a0cup", "1 < 2 \u00bd\u00a0cup"},
        {"a < b", "a &lt; b", "a < b"},
        {"line<br>break", "line<br />break", "line\nbreak"},
        {"&unknown; name", "&amp;unknown; name", "&unknown; name"},
        {"", "", ""},
    };
    for (const Case& example : cases) {
        EXPECT_TRUE(serving.setInnerHtml(example.html)) << example.html.toStdString();
        EXPECT_EQ(serving.innerHtml(), example.innerHtml) << example.html.toStdString();
        EXPECT_EQ(serving.innerText(), example.text) << example.html.toStdString();
    }

    // Sets a known content first, so the refused markup below can be shown to leave it untouched.
    // The three strings cover a missing end tag, a stray end tag and crossed tags.
    ASSERT_TRUE(serving.setInnerHtml(QStringLiteral("kept")));
    for (const QString& broken : {QStringLiteral("<b>unclosed"), QStringLiteral("</i>stray"),
                                  QStringLiteral("<b><i>crossed</b></i>")}) {
        EXPECT_FALSE(serving.setInnerHtml(broken)) << broken.toStdString();
        EXPECT_EQ(serving.innerHtml(), QStringLiteral("kept"));
    }
    // An element that belongs to no page refuses the change.
    EXPECT_FALSE(HtmlElement().setInnerHtml(QStringLiteral("x")));
}

TEST(HtmlDocument, StyleSheetAddressesAndSaving)
{
    TestSupport::TempFolder folder;
    HtmlDocument page;
    ASSERT_TRUE(page.setHtml(SmallPage));
    // The first sheet is a <style> block, which has no address to set.
    EXPECT_FALSE(page.setStyleSheetAddress(0, QStringLiteral("file:///x.css")));
    EXPECT_TRUE(page.setStyleSheetAddress(1, QStringLiteral("file:///t/Nutrition/nut_1033.css")));
    // The page has two sheets, so index 2 is past the end.
    EXPECT_FALSE(page.setStyleSheetAddress(2, QStringLiteral("file:///x.css")));
    EXPECT_EQ(page.styleSheetAddress(1), QStringLiteral("file:///t/Nutrition/nut_1033.css"));
    // Changed before saving, so the file must carry the edited text and not the markup first set.
    page.elementById(QStringLiteral("=SERV")).setInnerHtml(QStringLiteral("Serving Size 2"));

    const QString path = folder.file(QStringLiteral("label.htm"));
    ASSERT_TRUE(page.save(path));
    const QString saved = QString::fromUtf8(readFile(path));
    // Empty elements are closed the HTML way, so browsers read the page as it was.
    EXPECT_TRUE(saved.contains(QStringLiteral("<div class=\"empty\"></div>")));
    EXPECT_TRUE(saved.contains(QStringLiteral("<span></span>")));
    EXPECT_TRUE(saved.contains(QStringLiteral("<br />")));

    HtmlDocument again;
    ASSERT_TRUE(again.load(path));
    EXPECT_EQ(again.path(), path);
    EXPECT_EQ(again.toHtml(), page.toHtml());
    EXPECT_EQ(again.elementById(QStringLiteral("=SERV")).innerHtml(),
              QStringLiteral("Serving Size 2"));

    // Both failures come before the comparison with the first page, which then shows that neither
    // a missing file nor broken markup replaced the loaded page. The error text is checked after
    // the broken markup.
    EXPECT_FALSE(again.load(folder.file(QStringLiteral("missing.htm"))));
    EXPECT_FALSE(again.setHtml(QStringLiteral("<html><body><p>open</body></html>")));
    EXPECT_FALSE(again.errorText().isEmpty());
    EXPECT_EQ(again.toHtml(), page.toHtml()); // a failed load keeps the page
    // Saving into a folder that does not exist fails.
    EXPECT_FALSE(page.save(folder.file(QStringLiteral("no/folder/label.htm"))));
}

TEST(HtmlDocument, ShippedLabelPagesCarryEveryPlaceholder)
{
    // Ids expected in both label pages. A failure message names the page and the id.
    const QStringList everyLabel = {"=SERV", "=CF_W", "=CF_P", "=TF_W", "=TF_P", "=SF_W", "=SF_P",
                                    "=MF_W", "=MF_P", "=PF_W", "=PF_P", "=CH_W", "=CH_P", "=SO_W",
                                    "=SO_P", "=PO_W", "=PO_P", "=CB_W", "=CB_P", "=DF_W", "=DF_P",
                                    "=NC_W", "=NC_P", "=P_W",  "=P_P",  "=DV"};
    // Ids that belong to the detailed page and must be absent from the other.
    const QStringList detailedOnly = {"=VA_P", "=VC_P", "=CA_P", "=IR_P", "=W_W"};

    for (const QString& name :
         {QStringLiteral("nut_1033_b.htm"), QStringLiteral("nut_1033_d.htm")}) {
        HtmlDocument page;
        ASSERT_TRUE(page.load(shippedTemplate(QStringLiteral("Nutrition/") + name)))
            << page.errorText().toStdString();
        // "nut_1033_d.htm" contains "_d" and "nut_1033_b.htm" does not. The flag then sets what is
        // expected of the title and the extra ids.
        const bool detailed = name.contains(QStringLiteral("_d"));
        EXPECT_EQ(page.title() == QStringLiteral("detailed"), detailed);
        for (const QString& id : everyLabel)
            EXPECT_FALSE(page.elementById(id).isNull()) << (name + u' ' + id).toStdString();
        // Checks both directions: present in the detailed page, null in the other.
        for (const QString& id : detailedOnly)
            EXPECT_EQ(page.elementById(id).isNull(), !detailed) << (name + u' ' + id).toStdString();
        // These two elements must also show their placeholder in the content, not just carry it as
        // id.
        EXPECT_TRUE(page.elementById(QStringLiteral("=SERV")).innerHtml().contains(u"=SERV"));
        EXPECT_TRUE(page.elementById(QStringLiteral("=DV")).innerHtml().contains(u"=DV"));
        // The style sheet beside the page: the first 8 characters of its name and ".css".
        EXPECT_EQ(page.styleSheetAddress(0), name.left(8) + QStringLiteral(".css"));
        // Both names shorten to "nut_1033", so the two pages share nut_1033.css.
        EXPECT_TRUE(
            QFile::exists(shippedTemplate(QStringLiteral("Nutrition/") + name.left(8) + ".css")));
    }
}
