/*
 * Imports small recipe files written in the tests and checks what reaches the database. Each test
 * builds a Meal-Master text or a MasterCook document, imports it through importFile or Import, and
 * reads the recipe back by its name as steps, ingredient lines or single columns. What the import
 * tells along the way is read from the notices in the shared ImpExp::state().RecipeTally, which
 * hold those of the latest import only. Recipe names act as the keys between the file and the
 * queries, so a test has to keep them distinct.
 */
#include "Helper.h"
#include "ImportFixture.h"
#include "ImportReport.h"
#include "TestSupport.h"
#include "twEnums.h"

#include <QSignalSpy>

// What the import keeps of the texts real files give it: yields with fractions, headings
// inside directions, text that other programs wrap in line breaks or mark with control
// characters, quantities that are no number.
namespace {

using ImpExp::ImportReport;

// Adds to the base fixture the shipped texts, which the notices need, and helpers that write a
// file, import it and read back its steps.
class ImportedText : public ImportFixture
{
protected:
    void SetUp() override
    {
        ImportFixture::SetUp();
        const QString program = qEnvironmentVariable("PANTRIO_PROGRAM_DIR");
        m_texts.setDLLName(program + QStringLiteral("/PantrioUS.dll"));
        // The notices are compared as whole English sentences, so the language must be in place
        // before the first import. The state points at m_texts, a member that lives as long as the
        // fixture.
        ImpExp::state().Language = &m_texts;
    }

    // The file stays in m_folder after the import, so a test that imports again may have to remove
    // it first. A failed import ends this helper with the error text shown, but the calling test
    // runs on and its own checks will then fail too.
    void importFile(const QString& name, const QByteArray& bytes, qint32 format)
    {
        TestSupport::writeFile(m_folder.filePath(name), bytes);
        ASSERT_TRUE(m_import->Import(format)) << m_import->Error().toStdString();
    }

    // The steps of a recipe as "kind|text".
    static QStringList stepKindsOf(const QString& recipe)
    {
        QStringList steps;
        // The steps come in the order of their counter, which the comparisons rely on. Recipes are
        // matched by name alone, so two of the same name would have their steps mixed. In the
        // expected values kind 3 is a heading and kind 4 a step of text.
        ImpExp::ImportDatabase::forEachRow(
            QStringLiteral("SELECT p.\"type\" AS kind, p.\"text\" AS step FROM recipes_procedures "
                           "p JOIN recipes r ON r.id = p.recipe_id WHERE r.name = ? "
                           "ORDER BY p.counter"),
            {recipe}, [&steps](const KvADO::Fields& row) {
                steps.append(ImpExp::ImportDatabase::text(row, QStringLiteral("kind")) +
                             QLatin1Char('|') +
                             ImpExp::ImportDatabase::text(row, QStringLiteral("step")));
            });
        return steps;
    }

    // The full sentences for the notices, in the order they were told. Failures are kept in
    // another list of the tally and do not show up here.
    static QStringList noticeTexts()
    {
        QStringList texts;
        for (const ImpExp::ImportState::Problem& problem : ImpExp::state().RecipeTally.notices)
            texts.append(ImportReport::text(problem));
        return texts;
    }

    Resource::Helper m_texts;
};

// Builds one complete recipe. The head is given without a line break at its end, but the
// ingredient lines bring their own, so the break added after them leaves the blank line that parts
// them from the directions. The closing MMMMM line lets several recipes be joined into one file.
QByteArray mealMasterRecipe(const QByteArray& title, const QByteArray& head,
                            const QByteArray& lines, const QByteArray& directions)
{
    return "MMMMM----- Recipe via Meal-Master (tm) v8.02\r\n\r\n      Title: " + title +
           "\r\n Categories: Tests\r\n" + head + "\r\n" + lines + "\r\n" + directions +
           "\r\nMMMMM\r\n\r\n";
}

TEST_F(ImportedText, YieldsAndServingsReadTheWholeLeadingQuantity)
{
    // The leading number goes to serves and the rest of the text to yield: "1 1/2 cups" gives 1 +
    // 1/2 = 1.5 and "cups". When the text does not start with a number, as in "about 20", serves
    // is 0 and the text stays whole. A Servings line fills serves only, so the word "pies" is not
    // kept as a yield.
    const struct
    {
        const char* head;
        double serves;
        const char* yield;
    } cases[] = {
        {"      Yield: 1 1/2 cups", 1.5, "cups"},
        {"      Yield: 2 1/2 dozen", 2.5, "dozen"},
        {"      Yield: 10 1/2 oz", 10.5, "oz"},
        {"      Yield: 1/2 cup", 0.5, "cup"},
        {"      Yield: 2.5 loaves", 2.5, "loaves"},
        // Only the leading number is taken off; one later in the text stays.
        {"      Yield: 4 servings (4 cups)", 4, "servings (4 cups)"},
        {"      Yield: about 20", 0, "about 20"},
        {"   Servings: 1 1/2", 1.5, ""},
        {"   Servings: 6 pies", 6, ""},
    };
    // The rows go into one file and one import. The index in the title, "Yield 0", "Yield 1" and
    // so on, ties each stored recipe to its row in the second loop.
    QByteArray file;
    for (std::size_t index = 0; index < std::size(cases); ++index)
        file += mealMasterRecipe("Yield " + QByteArray::number(qulonglong(index)),
                                 cases[index].head, "      1 c  Water\r\n", "  Boil it.\r\n");
    importFile(QStringLiteral("yields.mmf"), file, ImpExp::twImportFileMealMeaster);
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        SCOPED_TRACE(cases[index].head);
        const QString name = QStringLiteral("Yield %1").arg(index);
        EXPECT_DOUBLE_EQ(recipeValue(name, QStringLiteral("serves")).toDouble(),
                         cases[index].serves);
        EXPECT_EQ(recipeValue(name, QStringLiteral("yield")).toString(),
                  QString::fromLatin1(cases[index].yield));
    }
}

TEST_F(ImportedText, SectionLinesInMealMasterDirectionsBecomeHeadingsOfTheDirections)
{
    // The section line among the ingredients and the first one in the directions carry the same
    // name, which shows that a heading goes where it stands. The one in the directions that starts
    // with dashes instead of MMMMM counts as well, and its lower case is kept.
    importFile(QStringLiteral("sections.mmf"),
               mealMasterRecipe("Lemon Tart", "   Servings: 8",
                                "      1 c  Flour\r\nMMMMM-----FILLING-----\r\n"
                                "      2    Lemons\r\n",
                                "  Line the pan with the pastry.\r\n"
                                "MMMMM--------------------------FILLING---------------------\r\n"
                                "  Squeeze the lemons.\r\n\r\n  Stir in the sugar.\r\n"
                                "-----------------------------meringue------------------------\r\n"
                                "  Beat the whites.\r\n"),
               ImpExp::twImportFileMealMeaster);
    // A blank line ends a step, so "Squeeze the lemons." and "Stir in the sugar." are two steps
    // under one heading.
    EXPECT_EQ(stepKindsOf(QStringLiteral("Lemon Tart")),
              (QStringList{"4|Line the pan with the pastry.", "3|FILLING", "4|Squeeze the lemons.",
                           "4|Stir in the sugar.", "3|meringue", "4|Beat the whites."}));
    // The ingredient heading stays where it was.
    EXPECT_EQ(linesOf(QStringLiteral("Lemon Tart")),
              (QStringList{"1|1|13|Flour|", "3||0|FILLING|", "1|2|0|Lemons|"}));
}

TEST_F(ImportedText, MasterCookDocumentTextsLoseTheLineBreaksAroundThem)
{
    // The texts stand on lines of their own, as a program that wraps its output writes them. The
    // second DirT holds nothing but line breaks; it must vanish and not become an empty step, so
    // three elements give two steps.
    importFile(QStringLiteral("wrapped.mx2"),
               "<?xml version=\"1.0\" standalone=\"yes\" encoding=\"ISO-8859-1\"?>\n"
               "<mx2 source=\"MasterCook 6.0\">\n"
               "<RcpE name=\"Wrapped Dip\" author=\"n/a\">\n<Serv qty=\"4\"/>\n"
               "<CatS>\n<CatT>\nAppetizers\n</CatT>\n<CatT>\nSnacks\n</CatT>\n</CatS>\n"
               "<IngR name=\"sour cream\" unit=\"cup\" qty=\"1\"></IngR>\n"
               "<DirS>\n<DirT>\nStir the cream.\n</DirT>\n<DirT>\n\n</DirT>\n<DirT>\n"
               "Chill it.\n</DirT>\n</DirS>\n"
               "<Desc>\nA dip.\n</Desc>\n<Srce>\n\"A friend\"\n</Srce>\n"
               "</RcpE>\n</mx2>\n",
               ImpExp::twImportFileMasterCook5x);
    const QString name = QStringLiteral("Wrapped Dip");
    EXPECT_EQ(stepsOf(name), (QStringList{"Stir the cream.", "Chill it."}));
    EXPECT_EQ(recipeValue(name, QStringLiteral("source")).toString(), "\"A friend\"");
    EXPECT_EQ(recipeValue(name, QStringLiteral("notes")).toString(), "A dip.");
    // char(10) and char(13) are line feed and carriage return. The query covers the whole table,
    // so it would also find a category that was made with a break in its name but not linked to
    // the recipe.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM categories WHERE name LIKE '%' || "
                                   "char(10) || '%' OR name LIKE '%' || char(13) || '%'")),
              0);
    // The first category of the file becomes the recipe's category_id. Further ones go into its
    // categories column as ids, read below as a single number because this recipe has just one
    // more.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM categories c JOIN recipes r ON "
                                   "r.category_id = c.id WHERE r.name = ? AND c.name = "
                                   "'Appetizers'"),
                    {name}),
              1);
    const qint32 extra = recipeValue(name, QStringLiteral("categories")).toInt();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM categories WHERE id = ? AND name = "
                                   "'Snacks'"),
                    {extra}),
              1);
}

TEST_F(ImportedText, AQuantityThatIsNoNumberIsKeptInTheLineNotesAndTold)
{
    // "0.75 1" and "3/4 1" each begin with a valid number, but they are not cut down to it: the
    // line gets no quantity and the text goes to its notes. The flour line with a plain "2" is
    // there to show that a good quantity causes no notice.
    importFile(QStringLiteral("sugar.mx2"),
               "<mx2 source=\"my mind\">\n<RcpE name=\"Cookies Test\" author=\"Colleen\">\n"
               "<Serv qty=\"2\"/>\n"
               "<IngR name=\"granulated sugar\" unit=\"cup\" qty=\"0.75 1\" code=\"I\">\n"
               "<IPrp>sifted</IPrp></IngR>\n"
               "<IngR name=\"brown sugar\" unit=\"cup\" qty=\"3/4 1\" code=\"I\"></IngR>\n"
               "<IngR name=\"flour\" unit=\"cup\" qty=\"2\" code=\"I\"></IngR>\n"
               "</RcpE>\n</mx2>\n",
               ImpExp::twImportFileMasterCook5x);
    EXPECT_EQ(noticeTexts(),
              (QStringList{"The recipe \"Cookies Test\" in sugar.mx2 has the quantity \"0.75 1\", "
                           "which is no number: the line keeps it in its notes.",
                           "The recipe \"Cookies Test\" in sugar.mx2 has the quantity \"3/4 1\", "
                           "which is no number: the line keeps it in its notes."}));
    // Without this the second import would find sugar.mx2 in the folder beside sugar.mmf, and the
    // last check expects to hear of the Meal-Master file alone.
    QFile::remove(m_folder.filePath(QStringLiteral("sugar.mx2")));
    importFile(QStringLiteral("sugar.mmf"),
               mealMasterRecipe("Sugar Syrup", "   Servings: 2", "  1.2.3 c  Sugar; fine\r\n",
                                "  Boil it.\r\n"),
               ImpExp::twImportFileMealMeaster);
    // The field between the first two bars is the quantity, and it is empty for the two sugars.
    // Unit, name and notes are still filled, so nothing the file said is lost.
    EXPECT_EQ(
        linesOf(QStringLiteral("Cookies Test")),
        (QStringList{"1||13|granulated sugar|0.75 1", "1||13|brown sugar|3/4 1", "1|2|13|flour|"}));
    // The IPrp text is stored as a preparation that the line refers to, apart from the notes that
    // hold the odd quantity.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM recipes_items i JOIN preparation p ON "
                                   "p.id = i.prep_id WHERE p.name = 'sifted'")),
              1);
    // When the notes have to hold both, the quantity comes first and the text after the semicolon
    // follows on a new line.
    EXPECT_EQ(linesOf(QStringLiteral("Sugar Syrup")), (QStringList{"1||13|Sugar|1.2.3\r\nfine"}));
    // An unreadable quantity must not leave a negative number in qty_dec.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM recipes_items WHERE qty_dec < 0")), 0);
    EXPECT_EQ(noticeTexts(),
              (QStringList{"The recipe \"Sugar Syrup\" in sugar.mmf has the quantity \"1.2.3\", "
                           "which is no number: the line keeps it in its notes."}));
}

TEST_F(ImportedText, ControlCharactersOtherThanTabsAndLineBreaksAreDropped)
{
    // The marks are taken out with nothing put in their place, so "Nora\x14 Pancakes" keeps just
    // its own space and can be found as "Nora Pancakes". The tab in the second step comes out as a
    // space and so still parts the two words.
    importFile(QStringLiteral("marks.mmf"),
               mealMasterRecipe("Nora\x14 Pancakes", "   Servings: 8", "      1 c  Flour\x0c\r\n",
                                "  First\x01 line.\x14\r\n\r\n  Second\tline.\x7f\r\n"),
               ImpExp::twImportFileMealMeaster);
    EXPECT_EQ(stepsOf(QStringLiteral("Nora Pancakes")),
              (QStringList{"First line.", "Second line."}));
    EXPECT_EQ(linesOf(QStringLiteral("Nora Pancakes")), (QStringList{"1|1|13|Flour|"}));
    // XML 1.0 does not allow the character U+0014 at all, in an attribute or in text, yet the
    // document has to be read and lose just that character.
    importFile(QStringLiteral("marks.mx2"),
               "<mx2>\n<RcpE name=\"Marked\x14 Soup\" author=\"x\">\n<DirS><DirT>Heat\x14 "
               "it.</DirT></DirS>\n</RcpE>\n</mx2>\n",
               ImpExp::twImportFileMasterCook5x);
    EXPECT_EQ(stepsOf(QStringLiteral("Marked Soup")), (QStringList{"Heat it."}));
}

TEST_F(ImportedText, FormatsWithoutAReaderFailAndSaySo)
{
    addFile(QStringLiteral("mealmaster/two-column.mmf"));
    for (const qint32 format :
         {qint32(ImpExp::twImportFileXML), 3, qint32(ImpExp::twImportFileOutlookCalendar),
          qint32(ImpExp::twImportFileOutlookTask)}) {
        SCOPED_TRACE(format);
        // The spies are made anew for each format and before the call, so the counts are those of
        // one import. No file may be taken up, but ImportEnd still has to come once, with false,
        // so that a listener learns the run is over.
        QSignalSpy files(m_import.get(), &ImpExp::RecipeImport::WorkFile);
        QSignalSpy ended(m_import.get(), &ImpExp::RecipeImport::ImportEnd);
        EXPECT_FALSE(m_import->Import(format));
        EXPECT_EQ(files.count(), 0);
        ASSERT_EQ(ended.count(), 1);
        EXPECT_FALSE(ended.first().first().toBool());
        EXPECT_EQ(m_import->Result(), ImpExp::twReaderNotConfigured);
        const QString why = QStringLiteral("This program cannot read recipes of the import "
                                           "format %1: nothing was imported.")
                                .arg(format);
        // failureText is the sentence alone, while Error puts the result code in front of it.
        EXPECT_EQ(m_import->failureText(), why);
        EXPECT_EQ(m_import->Error(), QStringLiteral("-1 - ") + why);
    }
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM recipes WHERE name = 'Garden Salad'")), 0);
    // The next import of a format with a reader succeeds and says nothing of the last.
    EXPECT_TRUE(m_import->Import(ImpExp::twImportFileMealMeaster));
    EXPECT_TRUE(m_import->Error().isEmpty());
}

} // namespace
