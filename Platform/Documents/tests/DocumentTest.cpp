/*
 * Checks Document from template to finished output: sections are inserted, bookmarks filled, and
 * the result compared as text, HTML, saved file, web archive, PDF and printout. newDocument()
 * gives a document fresh from the fixture template, recipeCard() one filled in the way a printout
 * is, and book() one with a table of contents made from its own small template. The tests build
 * their own documents and temporary folders, so they can run in any order. Files are often deleted
 * before the final checks, to show that the document holds their content itself.
 */
#include "Document.h"
#include "DocumentsFixture.h"
#include "HtmlDocument.h"

#include <QFile>
#include <QPrinter>
#include <QPrinterInfo>
#include <QUrl>
#include <gtest/gtest.h>

using namespace Documents;
using namespace DocumentsFixture;

namespace {

// Uses EXPECT, since GoogleTest's ASSERT macros return without a value and cannot stand in a
// function that returns one. On failure the caller therefore gets a null pointer.
std::unique_ptr<Document> newDocument()
{
    QString error;
    auto document = Document::fromTemplate(fixtureTemplate(), &error);
    EXPECT_TRUE(document) << error.toStdString();
    return document;
}

// The order of the fields matters: the tests fill them by position, as in {"1 cup", "Flour"}.
struct Line
{
    QString quantity;
    QString name;
};

// Builds the recipe card the way a printout does: the main block at the end, then the
// lines at the end, collected as text into the main block's bookmark named after them.
std::unique_ptr<Document> recipeCard(const QList<Line>& lines)
{
    auto document = newDocument();
    // Removes the body text the template starts with, so only the inserted sections remain.
    document->clear();
    const int main = document->insertSection(QStringLiteral("RecipeDetails"));
    document->setBookmarkText(QStringLiteral("RecipeName"), QStringLiteral("Pancakes"), main);
    // The mark has to be taken after the main block and before the first line, as it divides what
    // stays from what is collected and removed.
    const int mark = document->endMark();
    for (const Line& line : lines) {
        // Each insertion has its own block number, so values go to this line even though every
        // line has the same bookmark names.
        const int block = document->insertSection(QStringLiteral("RecipeItemDetails"));
        document->setBookmarkText(QStringLiteral("Quantity"), line.quantity, block);
        document->setBookmarkText(QStringLiteral("ItemName"), line.name, block);
    }
    if (lines.isEmpty())
        document->setBookmarkText(QStringLiteral("RecipeItemDetails"), QString());
    // The text must be collected before removeAfter() deletes the lines it comes from.
    // "RecipeItemDetails" names both a section and a bookmark of the main block; here it is the
    // bookmark.
    document->setBookmarkText(QStringLiteral("RecipeItemDetails"), document->textAfter(mark));
    document->removeAfter(mark);
    return document;
}

} // namespace

TEST(Document, StartsFromTheTemplateWithItsSectionsAndStyleSheet)
{
    auto document = newDocument();
    ASSERT_TRUE(document);
    // The names are expected in the order in which the template holds its sections.
    EXPECT_EQ(document->sectionNames(),
              (QStringList{"RecipeDetails", "RecipeItemsHeader", "RecipeItemDetails", "Empty"}));
    EXPECT_TRUE(document->hasSection(QStringLiteral("recipeitemdetails")));
    EXPECT_FALSE(document->hasSection(QStringLiteral("Missing")));
    EXPECT_EQ(document->title(), QStringLiteral("Recipe card"));
    // Only the text of the body proper appears; the content of the sections stays out until they
    // are inserted.
    EXPECT_EQ(document->text(), QStringLiteral("Template body text"));
    // A new document has no file name until it is saved.
    EXPECT_TRUE(document->fullName().isEmpty());
    // The linked style sheet is taken in, so saved files stand alone.
    const QString html = document->toHtml();
    EXPECT_TRUE(html.contains(QStringLiteral("h1 { font-size: 14pt; }")));
    EXPECT_FALSE(html.contains(QStringLiteral("<link")));
    EXPECT_FALSE(html.contains(QStringLiteral("<template")));
}

// The four paths stand for an empty name, a missing file, a paragraph that is never closed, and
// well-formed markup whose root is not "html".
TEST(Document, TemplatesThatCannotBeReadGiveNoDocument)
{
    TestSupport::TempFolder folder;
    QFile broken(folder.file(QStringLiteral("broken.dot")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("<html><body><p>never closed</body></html>");
    // Closing writes out the buffered bytes, so the file is complete when it is read as a
    // template.
    broken.close();
    QFile notAPage(folder.file(QStringLiteral("plain.dot")));
    ASSERT_TRUE(notAPage.open(QIODevice::WriteOnly));
    notAPage.write("<recipes/>");
    notAPage.close();

    for (const QString& path : {QString(), folder.file(QStringLiteral("missing.dot")),
                                broken.fileName(), notAPage.fileName()}) {
        // Declared anew for each path, so a message left from an earlier one cannot satisfy the
        // check.
        QString error;
        EXPECT_FALSE(Document::fromTemplate(path, &error)) << path.toStdString();
        EXPECT_FALSE(error.isEmpty());
    }
}

TEST(Document, RepeatedSectionsEachKeepTheirOwnValues)
{
    auto document = newDocument();
    document->clear();
    EXPECT_EQ(document->text(), QString());
    // Block numbers count from 1, which leaves 0 free to mean that nothing was inserted.
    EXPECT_EQ(document->insertSection(QStringLiteral("RecipeItemDetails")), 1);
    document->setBookmarkText(QStringLiteral("ItemName"), QStringLiteral("Flour"));
    EXPECT_EQ(document->insertSection(QStringLiteral("RecipeItemDetails")), 2);
    // A plain name reaches the bookmark of the latest insertion.
    document->setBookmarkText(QStringLiteral("itemname"), QStringLiteral("Eggs"));
    document->setBookmarkText(QStringLiteral("Quantity"), QStringLiteral("2"));
    EXPECT_EQ(document->bookmarkText(QStringLiteral("ItemName")), QStringLiteral("Eggs"));
    // A block number reaches an earlier insertion.
    document->setBookmarkText(QStringLiteral("Quantity"), QStringLiteral("1 cup"), 1);
    // "(note)" comes from the section itself, as no value was set for it. Block 1 received its
    // quantity after block 2 was filled, and neither changed the other.
    EXPECT_EQ(document->text(), QStringLiteral("1 cup Flour (note)\n2 Eggs (note)"));
    // Both blocks carry these bookmarks, yet each name is listed once.
    EXPECT_EQ(document->bookmarkNames(), (QStringList{"Quantity", "ItemName", "Note"}));
}

TEST(Document, LinesCollectedIntoTheMainBlockBookmark)
{
    // The third line has no quantity, so its text must start at the name with no leading space;
    // its "&" must come back as a plain character.
    auto document = recipeCard({{"1 cup", "Flour"}, {"2", "Eggs"}, {"", "Milk & water"}});
    // "RecipePicture" and "RecipeNutrition" show up because these bookmarks were not filled and
    // still hold their initial text.
    EXPECT_EQ(document->text(), QStringLiteral("Pancakes\n"
                                               "RecipePicture\n"
                                               "1 cup Flour (note)\n"
                                               "2 Eggs (note)\n"
                                               "Milk & water (note)\n"
                                               "RecipeNutrition"));
    // The lines are gone from the end, and with them their bookmarks.
    EXPECT_FALSE(document->hasBookmark(QStringLiteral("ItemName")));

    // Without lines the bookmark is empty and must not leave a blank line between its neighbours.
    auto empty = recipeCard({});
    EXPECT_EQ(empty->bookmarkText(QStringLiteral("RecipeItemDetails")), QString());
    EXPECT_EQ(empty->text(), QStringLiteral("Pancakes\nRecipePicture\nRecipeNutrition"));
}

TEST(Document, MissingSectionsAndBookmarksChangeNothing)
{
    auto document = recipeCard({{"1", "Egg"}});
    // This later block lets the checks below tell a search within one block from a search through
    // the whole document.
    const int header = document->insertSection(QStringLiteral("RecipeItemsHeader"));
    ASSERT_GT(header, 0);
    // Taken after the last change that should succeed, so whatever follows must leave the HTML
    // exactly like this.
    const QString before = document->toHtml();

    EXPECT_EQ(document->insertSection(QStringLiteral("NoSuchSection")), 0);
    EXPECT_EQ(document->insertSection(QString()), 0);
    EXPECT_EQ(
        document->insertSection(QStringLiteral("NoSuchSection"), QStringLiteral("RecipeName")), 0);
    // The section exists here and the bookmark does not; the check before has it the other way
    // round. Either one missing is enough to refuse.
    EXPECT_EQ(document->insertSection(QStringLiteral("Empty"), QStringLiteral("NoSuchBookmark")),
              0);
    EXPECT_FALSE(document->setBookmarkText(QStringLiteral("NoSuchBookmark"), QStringLiteral("x")));
    // The header block has no "RecipeName": the main block's one is not taken instead.
    EXPECT_FALSE(
        document->setBookmarkText(QStringLiteral("RecipeName"), QStringLiteral("x"), header));
    EXPECT_FALSE(document->insertPicture(QStringLiteral("NoSuchBookmark"), fixtureTemplate()));
    EXPECT_FALSE(
        document->insertHtml(QStringLiteral("NoSuchBookmark"), QStringLiteral("<p>x</p>")));
    // The bookmark exists but the file does not, so the old content must not be emptied before the
    // file has been read.
    EXPECT_FALSE(document->insertFile(QStringLiteral("RecipeNutrition"),
                                      QStringLiteral("/no/such/label.htm")));
    EXPECT_EQ(document->bookmarkText(QStringLiteral("NoSuchBookmark")), QString());
    // Comparing the whole HTML also catches a half-done change that the return values would not
    // show.
    EXPECT_EQ(document->toHtml(), before);
}

TEST(Document, SectionInsertedAtABookmark)
{
    auto document = newDocument();
    document->clear();
    document->insertSection(QStringLiteral("RecipeDetails"));
    // The section and the bookmark share a name but are separate things: the first argument says
    // what to insert, the second where.
    const int header = document->insertSection(QStringLiteral("RecipeItemsHeader"),
                                               QStringLiteral("RecipeItemsHeader"));
    const int line = document->insertSection(QStringLiteral("RecipeItemDetails"),
                                             QStringLiteral("RecipeItemDetails"));
    ASSERT_GT(header, 0);
    // Later insertions get higher numbers, also when they land in the middle of the document.
    ASSERT_GT(line, header);
    EXPECT_TRUE(
        document->setBookmarkText(QStringLiteral("ItemName"), QStringLiteral("Salt"), line));
    // Paragraphs cannot sit in a <span>: the bookmark becomes a block element.
    EXPECT_TRUE(document->toHtml().contains(
        QStringLiteral("<div data-bm=\"RecipeItemsHeader\"><p>Ingredients\u00a0&amp; extras</p>")))
        << document->toHtml().toStdString();
    // Both sections stand where their bookmarks were, between the picture and the nutrition label,
    // and not at the end. The no-break space stays one in the text.
    EXPECT_EQ(document->text(), QStringLiteral("RecipeName\nRecipePicture\n"
                                               "Ingredients\u00a0& extras\n"
                                               "Salt (note)\nRecipeNutrition"));
}

TEST(Document, PictureAtABookmarkOutlivesItsFile)
{
    TestSupport::TempFolder folder;
    const QString pictureFile = folder.file(QStringLiteral("printpic.tmp"));
    // Keeps the bytes of the picture, as the file is gone by the time they are compared.
    const QByteArray picture = writePicture(pictureFile);
    auto document = recipeCard({{"1", "Egg"}});

    // An existing file that is no picture is refused just like a missing one.
    EXPECT_FALSE(document->insertPicture(QStringLiteral("RecipePicture"), fixtureTemplate()));
    EXPECT_FALSE(document->insertPicture(QStringLiteral("RecipePicture"),
                                         folder.file(QStringLiteral("missing.png"))));
    ASSERT_TRUE(document->insertPicture(QStringLiteral("RecipePicture"), pictureFile));
    // From here on the picture can only come from the document.
    QFile::remove(pictureFile);
    // The result is the number of replacements. The picture has taken the place of its bookmark's
    // text, so there is nothing to find; the unfilled nutrition bookmark still has its text, which
    // gives 1.
    EXPECT_EQ(document->replaceText(QStringLiteral("RecipePicture"), QString()), 0);
    EXPECT_EQ(document->replaceText(QStringLiteral("RecipeNutrition"), QString()), 1);
    EXPECT_EQ(document->text(), QStringLiteral("Pancakes\n1 Egg (note)"));

    const QString html = document->toHtml();
    // The match includes the closing quote, so the embedded data must be the original bytes in
    // full, neither encoded anew nor cut short.
    EXPECT_TRUE(html.contains(QStringLiteral("<img src=\"data:image/png;base64,") +
                              QString::fromLatin1(picture.toBase64()) + u'"'));
}

TEST(Document, SavesAsDocWithHeaderAndReopens)
{
    TestSupport::TempFolder folder;
    const QByteArray picture = writePicture(folder.file(QStringLiteral("dish.png")));
    // The accented letters show below that the file is written as UTF-8.
    auto document = recipeCard({{"1", "Crème fraîche"}});
    ASSERT_TRUE(document->insertPicture(QStringLiteral("RecipePicture"),
                                        folder.file(QStringLiteral("dish.png"))));
    document->setHeader(QStringLiteral("Pantrio - www.example.com"), QStringLiteral("Arial"), 8);

    // The extension is in capitals on purpose: the name must be kept as given.
    const QString path = folder.file(QStringLiteral("report.DOC"));
    ASSERT_TRUE(document->saveAs(path));
    EXPECT_EQ(document->fullName(), path);
    const QString saved = QString::fromUtf8(readFile(path));
    EXPECT_TRUE(saved.startsWith(QStringLiteral("<!DOCTYPE html>")));
    // The font and the size of 8 points passed to setHeader() must both reach the style of the
    // header.
    EXPECT_TRUE(saved.contains(
        QStringLiteral("<div class=\"page-header\" style=\"font-family: 'Arial'; font-size: 8pt;\">"
                       "Pantrio - www.example.com</div>")));
    EXPECT_TRUE(saved.contains(QStringLiteral("charset=utf-8")));
    EXPECT_TRUE(saved.contains(QStringLiteral("Crème fraîche")));

    // A failed save keeps the name of the last good one and leaves no file behind.
    EXPECT_FALSE(document->saveAs(folder.file(QStringLiteral("no/such/folder/x.doc"))));
    EXPECT_FALSE(document->saveAs(QString()));
    // A format value that saveAs() must refuse, and without creating the file.
    EXPECT_FALSE(document->saveAs(path + QStringLiteral("x"), static_cast<SaveFormat>(3)));
    EXPECT_FALSE(QFile::exists(path + QStringLiteral("x")));
    EXPECT_EQ(document->fullName(), path);

    // What was saved opens again as a document, with its picture.
    auto reopened = Document::open(path);
    ASSERT_TRUE(reopened);
    // Equal text also shows that the header came back as a header and did not slip into the body.
    EXPECT_EQ(reopened->text(), document->text());
    EXPECT_EQ(reopened->header().text, QStringLiteral("Pantrio - www.example.com"));
    EXPECT_TRUE(reopened->toHtml().contains(QString::fromLatin1(picture.toBase64())));
    EXPECT_FALSE(Document::open(fixtureTemplate() + QStringLiteral(".missing")));
}

TEST(Document, WebArchiveHoldsThePageAndItsPictures)
{
    TestSupport::TempFolder folder;
    const QByteArray picture = writePicture(folder.file(QStringLiteral("dish.png")), 40, 30);
    auto document = recipeCard({{"1", "Crème brûlée"}});
    ASSERT_TRUE(document->insertPicture(QStringLiteral("RecipePicture"),
                                        folder.file(QStringLiteral("dish.png"))));
    document->setHeader(QStringLiteral("Pantrio"));
    const QString path = folder.file(QStringLiteral("4f1c.mht"));
    ASSERT_TRUE(document->saveAs(path, SaveFormat::WebArchive));
    EXPECT_EQ(document->fullName(), path);

    const QByteArray archive = readFile(path);
    EXPECT_TRUE(archive.contains("MIME-Version: 1.0\r\n"));
    EXPECT_TRUE(archive.contains("Content-Type: multipart/related;"));
    EXPECT_TRUE(archive.contains("Subject: Recipe card\r\n"));
    // Splitting at LF leaves the CR on each line, so a full encoded line of 76 characters counts
    // as 77 here.
    for (const QByteArray& line : archive.split('\n'))
        EXPECT_LE(line.size(), 78);
    const QList<MimePart> parts = mimeParts(archive);
    // Has to stop the test on failure, because the parts are indexed below.
    ASSERT_EQ(parts.size(), 2);
    EXPECT_EQ(parts[0].header("Content-Type"), "text/html; charset=\"utf-8\"");
    EXPECT_EQ(parts[0].header("Content-Location"), "file:///document.htm");
    const QString page = QString::fromUtf8(parts[0].body);
    EXPECT_TRUE(page.contains(QStringLiteral("1 Crème brûlée")));
    // The address must match the Content-ID checked below without its angle brackets; otherwise
    // the page could not find its picture in the archive.
    EXPECT_TRUE(page.contains(QStringLiteral("<img src=\"cid:picture1.png@pantrio\" />")));
    EXPECT_TRUE(page.contains(QStringLiteral(">Pantrio</div>")));
    EXPECT_EQ(parts[1].header("Content-Type"), "image/png");
    EXPECT_EQ(parts[1].header("Content-ID"), "<picture1.png@pantrio>");
    // The picture must come through the base64 encoding byte for byte.
    EXPECT_EQ(parts[1].body, picture);
}

TEST(Document, PdfHasEveryPageWithItsHeader)
{
    QList<Line> lines;
    // 90 lines are enough to run over one page, which the page count below confirms.
    for (int number = 1; number <= 90; ++number)
        lines.append({QString::number(number), QStringLiteral("ingredient line %1").arg(number)});
    auto document = recipeCard(lines);
    document->setHeader(QStringLiteral("Pantrio - www.example.com"));
    TestSupport::TempFolder folder;
    const QString path = folder.file(QStringLiteral("card.pdf"));
    ASSERT_TRUE(document->saveAs(path, SaveFormat::Pdf));
    EXPECT_EQ(document->fullName(), path);

    const QByteArray pdf = readFile(path);
    ASSERT_TRUE(pdf.startsWith("%PDF-"));
    const int pages = pdfPageCount(pdf);
    // Only a lower bound, since the exact number of pages depends on the fonts of the machine.
    EXPECT_GE(pages, 2);
    // Form feeds divide the pages in this text, counted from 0: with three pages, the last one is
    // section 2.
    const QString text = pdfText(pdf);
    // As many headers as pages, so that no page goes without one.
    EXPECT_EQ(text.count(QStringLiteral("Pantrio - www.example.com")), pages);
    EXPECT_TRUE(text.contains(QStringLiteral("Pancakes")));
    EXPECT_TRUE(text.contains(QStringLiteral("1 ingredient line 1 (note)")));
    EXPECT_TRUE(text.contains(QStringLiteral("90 ingredient line 90 (note)")));
    // The last line lands on the last page, not clipped away between pages.
    EXPECT_TRUE(
        text.section(u'\f', pages - 1, pages - 1).contains(QStringLiteral("RecipeNutrition")));
}

TEST(Document, PrintsToAPrinter)
{
    auto document = recipeCard({{"1", "Egg"}});
    document->setHeader(QStringLiteral("Pantrio"));
    TestSupport::TempFolder folder;
    QPrinter printer(QPrinter::HighResolution);
    // With PDF as its output the printer needs no device, and the result can be read back and
    // checked.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.file(QStringLiteral("printed.pdf")));
    ASSERT_TRUE(document->print(printer));
    const QByteArray pdf = readFile(folder.file(QStringLiteral("printed.pdf")));
    EXPECT_EQ(pdfPageCount(pdf), 1);
    EXPECT_TRUE(pdfText(pdf).contains(QStringLiteral("1 Egg (note)")));
    // Without a printer on the machine, printing fails rather than pretending.
    if (QPrinterInfo::defaultPrinter().isNull()) {
        // Left out where a default printer exists, as the call would then really print.
        EXPECT_FALSE(document->printOut());
    }
}

TEST(Document, NutritionLabelPageInsertedAtABookmark)
{
    TestSupport::TempFolder folder;
    HtmlDocument label;
    const QString page = shippedTemplate(QStringLiteral("Nutrition/nut_1033_b.htm"));
    ASSERT_TRUE(label.load(page));
    const QString styleSheet = shippedTemplate(QStringLiteral("Nutrition/nut_1033.css"));
    // The label is saved to another folder below, where a relative link would no longer lead to
    // the style sheet, so the link is made a full file address.
    ASSERT_TRUE(label.setStyleSheetAddress(0, QUrl::fromLocalFile(styleSheet).toString()));
    // The value is set before the page is written out, so finding it in the document shows that
    // the edited copy was inserted.
    ASSERT_TRUE(label.elementById(QStringLiteral("=TF_W")).setInnerHtml(QStringLiteral("12.5g")));
    const QString labelFile = folder.file(QStringLiteral("printnut.htm"));
    QFile file(labelFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // innerHtml() leaves out the root element itself, so its tags are put back around the content.
    file.write(("<html>" + label.documentElement().innerHtml() + "</html>").toUtf8());
    file.close();

    auto document = recipeCard({{"1", "Egg"}});
    ASSERT_TRUE(document->insertFile(QStringLiteral("RecipeNutrition"), labelFile));
    // The inserted content must not depend on the label's file any longer.
    QFile::remove(labelFile);
    EXPECT_TRUE(document->text().contains(QStringLiteral("Total Fat 12.5g\t0%")))
        << document->text().toStdString();
    const QString html = document->toHtml();
    // This rule comes from the label's linked style sheet, so its text must have been taken in
    // together with the content.
    EXPECT_TRUE(html.contains(QStringLiteral(".heading { font-size: 18pt;")));
    // The label's own title must not get into the document, which keeps the one from its template.
    EXPECT_FALSE(html.contains(QStringLiteral("<title>Nutrition Facts")));
    // Pages with a "detailed" title have no special meaning here: only the content goes in.
    EXPECT_TRUE(html.contains(QStringLiteral("<title>Recipe card</title>")));
}

namespace {

// A book with a table of contents of chapters and recipes, each chapter on new pages and
// long enough to reach over pages; the title's heading is of a level the table leaves out.
std::unique_ptr<Document> book(const TestSupport::TempFolder& folder)
{
    // The file goes into the caller's folder, so it is removed with that folder and not when this
    // function returns.
    const QString path = folder.file(QStringLiteral("book.dot"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    // Each "{{Name}}" is read as a bookmark when the template loads. The table covers levels 2 to
    // 3, so chapters (h2) and recipes (h3) are listed and the title (h1) is not.
    file.write(R"(<html><head><title>Book</title>
<style>h1, h2, h3 { font-weight: normal; }</style></head><body>
<template id="Contents"><span data-toc="2-3"></span></template>
<template id="Title"><h1>{{Name}}</h1></template>
<template id="Chapter"><h2 style="page-break-before: always">{{Name}}</h2></template>
<template id="Recipe"><h3>{{Name}}</h3></template>
<template id="Text"><p>{{Text}}</p></template>
</body></html>)");
    file.close();
    auto document = Document::fromTemplate(path);
    // The caller asserts on the null pointer; going on would dereference it.
    if (!document)
        return document;
    document->clear();
    // Passing the block number sends the value to the section just inserted, although titles,
    // chapters and recipes all call their bookmark "Name".
    const auto add = [&](const char* section, const QString& name, const char* bookmark) {
        const int block = document->insertSection(QLatin1String(section));
        document->setBookmarkText(QLatin1String(bookmark), name, block);
    };
    add("Title", QStringLiteral("Winter kitchen"), "Name");
    // The contents come before every heading they list, so their page numbers cannot be known
    // until the whole document is laid out.
    document->insertSection(QStringLiteral("Contents"));
    for (int chapter = 1; chapter <= 5; ++chapter) {
        add("Chapter", QStringLiteral("Chapter %1").arg(chapter), "Name");
        add("Recipe", QString(), "Name"); // an empty heading is no entry
        // The chapters grow from 20 to 100 lines, so the distance in pages between a chapter and
        // its recipe heading varies and a fixed step in the numbering would be noticed.
        for (int line = 0; line < 20 * chapter; ++line)
            add("Text", QStringLiteral("Stir the pot and taste it once more, line %1").arg(line),
                "Text");
        add("Recipe", QStringLiteral("Recipe %1").arg(chapter), "Name");
        add("Text", QStringLiteral("Serve it hot."), "Text");
    }
    return document;
}

// Each heading of the book with the page of the printout it stands on, looked for on the
// pages after the contents with their text runs joined.
QStringList headingPages(const QString& pdfText)
{
    QStringList entries;
    const QStringList pages = pdfText.split(u'\f');
    for (int chapter = 1; chapter <= 5; ++chapter) {
        for (const char* title : {"Chapter %1", "Recipe %1"}) {
            const QString heading = QString::fromLatin1(title).arg(chapter);
            // Starts at the second page, because the first holds the contents, where every heading
            // would be found too. The index counts from 0, so a match at index 1 is noted as page
            // 2.
            for (int page = 1; page < pages.size(); ++page) {
                // Works on a copy, as remove() changes the string it is called on. Joining the
                // lines finds a heading that the PDF holds in several pieces.
                if (QString(pages[page]).remove(u'\n').contains(heading)) {
                    entries.append(heading + u'\t' + QString::number(page + 1));
                    break;
                }
            }
        }
    }
    // A heading that is not found adds no entry, which the caller notices by the count.
    return entries;
}

} // namespace

TEST(Document, TableOfContentsShowsThePageOfEachHeadingAsLaidOut)
{
    TestSupport::TempFolder folder;
    auto document = book(folder);
    ASSERT_TRUE(document);
    ASSERT_TRUE(document->updatePageNumbers());

    // A PDF and a printer with smaller paper each number the entries for their own pages.
    const QString pdfPath = folder.file(QStringLiteral("book.pdf"));
    ASSERT_TRUE(document->saveAs(pdfPath, SaveFormat::Pdf));
    const QString pdf = pdfText(readFile(pdfPath));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // A6 holds far less than the page of the PDF, so the same headings fall on other pages.
    printer.setPageSize(QPageSize(QPageSize::A6));
    printer.setOutputFileName(folder.file(QStringLiteral("printed.pdf")));
    ASSERT_TRUE(document->print(printer));
    const QString printed = pdfText(readFile(folder.file(QStringLiteral("printed.pdf"))));

    for (const QString& output : {pdf, printed}) {
        const QStringList expected = headingPages(output);
        // Five chapters with two headings each; a smaller number means that a heading was not
        // found in the output.
        ASSERT_EQ(expected.size(), 10) << output.toStdString();
        EXPECT_NE(expected.first(), expected.last());
        // The contents on the first page read title, then page, in document order.
        const QString contents = output.section(u'\f', 0, 0);
        QStringList listed;
        const QStringList lines = contents.split(u'\n');
        // Title and page number come out as separate lines, so each title is paired with the line
        // after it. Stopping one short of the end keeps `at + 1` in range.
        for (int at = 0; at + 1 < lines.size(); ++at) {
            if (lines[at].startsWith(QLatin1String("Chapter ")) ||
                lines[at].startsWith(QLatin1String("Recipe ")))
                listed.append(lines[at] + u'\t' + lines[at + 1]);
        }
        EXPECT_EQ(listed, expected) << contents.toStdString();
        // Once only: the title stands on its page and is not repeated as an entry of the contents.
        EXPECT_EQ(output.count(QStringLiteral("Winter kitchen")), 1);
    }
    // Different numbers show that the second layout was counted afresh and did not reuse the first
    // one's.
    EXPECT_NE(headingPages(pdf), headingPages(printed));

    // Saved pages keep the numbers of the last layout; a document without a table of
    // contents has none to update.
    EXPECT_TRUE(document->text().contains(headingPages(printed).last()));
    auto plain = newDocument();
    EXPECT_FALSE(plain->updatePageNumbers());
}

TEST(Document, ShippedGenericTemplateHasItsSections)
{
    auto document = Document::fromTemplate(shippedTemplate(QStringLiteral("Generic.dot")));
    ASSERT_TRUE(document);
    EXPECT_EQ(document->sectionNames(), (QStringList{"Title", "Heading", "Text", "Picture"}));
    // clear() is not called here, so the text check below also shows that the template's body has
    // no text of its own.
    const int block = document->insertSection(QStringLiteral("Text"));
    // The line break within the value must survive as a line break in the text.
    EXPECT_TRUE(document->setBookmarkText(QStringLiteral("Text"), QStringLiteral("a\nb"), block));
    EXPECT_EQ(document->text(), QStringLiteral("a\nb"));
}
