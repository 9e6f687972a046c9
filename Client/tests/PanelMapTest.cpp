/*
 * Checks how PanelMap::Read turns a text file of "key->target" lines into the lookup that leads
 * tasks and forms to their panels. Most tests write a small panels.ini into a temporary folder,
 * read it and compare the entries; one reads the shipped Data/panels.ini instead. Reading can also
 * fill an image list from icon lines, with pictures from a loader function the caller passes in, a
 * part loadIcon plays here. Tests that do not care about icons pass a null image list and an empty
 * loader.
 */
#include "PanelMap.h"
#include "TestSupport.h"
#include "vbalImageList.h"

#include <QFile>
#include <QPixmap>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

QString writeFile(const TestSupport::TempFolder& folder, const QByteArray& content)
{
    // The name is fixed, so a second call with the same folder replaces the first file.
    const QString path = folder.file(QStringLiteral("panels.ini"));
    QFile file(path);
    // Opened without text mode, so the mix of "\r\n" and "\n" reaches the reader just as the test
    // wrote it.
    file.open(QIODevice::WriteOnly);
    file.write(content);
    return path;
}

// Icon 120 and 121 exist; every other id has no picture.
QVariant loadIcon(int id)
{
    // An invalid QVariant is how this loader says that an id has no picture.
    if (id != 120 && id != 121)
        return QVariant();
    QPixmap picture(16, 16);
    picture.fill(id == 120 ? Qt::red : Qt::blue);
    return picture;
}

} // namespace

TEST(PanelMapTest, ReadsMapLinesExactlyAndSkipsHeadingCommentsIniLinesAndBrokenLines)
{
    TestSupport::TempFolder folder;
    // The "Lost" line is well formed and is skipped only because it comes first, where the heading
    // stands. The last line has no line end and must still be read.
    const QString path =
        writeFile(folder, "Lost->pnlRecipes.RecipeList\r\n"
                          "' comment->ignored\r\n"
                          "Title=Panels\r\n"
                          "x=y->z\r\n"
                          "x==y->z\n"
                          "a->b->c\n"
                          "\n"
                          "RecipeList.TaskRecipeChange->pnlRecipes.RecipeDetails\r\n"
                          "RecipeList.TaskSpaced -> pnlRecipes.RecipeDetails\n"
                          "RecipeDetails.FormFindRecipes->pnlRecipes.Dialog.FindRecipes");
    const auto map = PanelMap::Read(path, nullptr, {});

    // The four are "x==y", the two RecipeList tasks and the form. "x=y->z" counts as an ini line,
    // while the doubled sign in "x==y->z" makes it a map line; "a->b->c" falls out for its two
    // arrows.
    EXPECT_EQ(map->Count(), 4);
    // The lower-case key finds the entry, so lookup ignores case.
    EXPECT_EQ(map->Item(QStringLiteral("recipelist.taskrecipechange")),
              QStringLiteral("pnlRecipes.RecipeDetails"));
    EXPECT_EQ(map->Item(QStringLiteral("x==y")), QStringLiteral("z"));
    // Blanks around the arrow are not trimmed: they stay part of the key and of the target.
    EXPECT_EQ(map->Item(QStringLiteral("RecipeList.TaskSpaced ")),
              QStringLiteral(" pnlRecipes.RecipeDetails"));
    EXPECT_FALSE(map->Exists(QStringLiteral("RecipeList.TaskSpaced")));
    EXPECT_EQ(map->Item(QStringLiteral("RecipeDetails.FormFindRecipes")),
              QStringLiteral("pnlRecipes.Dialog.FindRecipes"));
    for (const char* skipped : {"Lost", "x=y", "a", "' comment", "Title"})
        EXPECT_FALSE(map->Exists(QString::fromLatin1(skipped))) << skipped;
}

TEST(PanelMapTest, ARepeatedKeyEndsTheReadingAndKeepsWhatCameBefore)
{
    TestSupport::TempFolder folder;
    const QString path = writeFile(folder, "[Panels]\n"
                                           "A.TaskOne->pnlA.One\n"
                                           "B.TaskTwo->pnlB.Two\n"
                                           "a.taskone->pnlA.Again\n"
                                           "C.TaskThree->pnlC.Three\n");
    const auto map = PanelMap::Read(path, nullptr, {});
    // "a.taskone" repeats "A.TaskOne" because case is ignored. Reading stops there, so the first
    // target stays and the C line is not reached.
    EXPECT_EQ(map->Count(), 2);
    EXPECT_EQ(map->Item(QStringLiteral("A.TaskOne")), QStringLiteral("pnlA.One"));
    EXPECT_FALSE(map->Exists(QStringLiteral("C.TaskThree")));
}

TEST(PanelMapTest, IconLinesAddTheirPictureUnderTheKeyAndFailuresAddNothing)
{
    TestSupport::TempFolder folder;
    const QString path = writeFile(folder, "[Panels]\n"
                                           "ICON:tabRecipes,120\n"
                                           "Icon=tabRecipes,121\n"
                                           "icon=flag_hdr,121\n"
                                           "Icon=noId\n"
                                           "Icon=badId,abc\n"
                                           "Icon=missing,999\n"
                                           "Icon=after->still.an.icon.line\n"
                                           "A.TaskOne->pnlA.One\n");
    vbalImageList icons;
    const auto map = PanelMap::Read(path, &icons, loadIcon);

    // Only the lines for 120 and for flag_hdr add a picture; the repeated key, the missing or
    // unreadable id and the id without a picture add none.
    EXPECT_EQ(icons.ImageCount(), 2);
    // ItemIndex counts from 1 and Pixmap from 0, so both checks look at the same first picture.
    // Red shows that the second tabRecipes line did not replace it.
    EXPECT_EQ(icons.ItemIndex(QStringLiteral("tabRecipes")), 1);
    EXPECT_EQ(icons.Pixmap(0).toImage().pixelColor(4, 4), QColor(Qt::red));
    EXPECT_EQ(icons.ItemIndex(QStringLiteral("flag_hdr")), 2);
    // The icon line that holds an arrow does not become a map entry.
    EXPECT_EQ(map->Count(), 1);
}

TEST(PanelMapTest, AMissingFileGivesAnEmptyMap)
{
    TestSupport::TempFolder folder;
    const auto map = PanelMap::Read(folder.file(QStringLiteral("none.ini")), nullptr, {});
    // Callers get an object even without a file, so they can ask it for keys without a null check.
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->Count(), 0);
}

// Every target the shipped task map names has the form the panel loader and the dialog
// launcher take: "library.Class", "library_Class" or "library.Dialog.Form".
TEST(PanelMapTest, TheShippedTaskMapReadsWholeWithWellFormedTargets)
{
    const QString path = TestSupport::sourcePath(QStringLiteral("Data/panels.ini"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    int mapLines = 0;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    // Counts map lines independently of the reader: the heading is left out by mid(1), then
    // comments and lines without exactly one arrow.
    for (const QString& line : lines.mid(1))
        if (!line.startsWith(QLatin1Char('\'')) && line.count(QStringLiteral("->")) == 1)
            ++mapLines;

    const auto map = PanelMap::Read(path, nullptr, {});
    EXPECT_EQ(map->Count(), mapLines) << "a repeated key cuts the file short";
    // The anchors matter: "pnlRecipes.Dialog.FindRecipes" can match only through the second
    // branch, since the first allows a single separator.
    const QRegularExpression target(
        QStringLiteral("^pnl[A-Za-z]+([._][A-Za-z]+|\\.Dialog\\.[A-Za-z]+)$"));
    // Entries are numbered from 1 to Count().
    for (int i = 1; i <= map->Count(); ++i) {
        const QString key = map->KeyAt(i);
        EXPECT_TRUE(target.match(map->Item(i)).hasMatch()) << qPrintable(key);
        EXPECT_EQ(key.count(QLatin1Char('.')), 1) << qPrintable(key);
        // The part after the dot decides: a name starting with "Form" must lead to a dialog, and
        // any other name must not.
        const bool isForm = key.section(QLatin1Char('.'), 1).startsWith(QLatin1String("Form"));
        EXPECT_EQ(isForm, map->Item(i).contains(QLatin1String(".Dialog."))) << qPrintable(key);
    }
}
