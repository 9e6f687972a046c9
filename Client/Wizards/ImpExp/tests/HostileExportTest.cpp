#include "DataExport.h"
#include "ExportEnums.h"
#include "ImportFixture.h"
#include "ToolCheck.h"
#include "VCard.h"

#include <QDir>
#include <QFile>

namespace {

// Texts a damaged file or a careless paste leaves in a record, each with what the record
// keeps of it in a file: characters a format cannot hold are gone, the rest stays.
struct HostileText
{
    const char* what;
    QString text;
    QString kept;
};

const QList<HostileText>& hostileTexts()
{
    static const QList<HostileText> texts{
        {"U+0001", QStringLiteral("Soup\x01One"), QStringLiteral("SoupOne")},
        {"U+000B", QStringLiteral("Soup\x0BTwo"), QStringLiteral("SoupTwo")},
        {"U+001B", QStringLiteral("Soup\x1BThree"), QStringLiteral("SoupThree")},
        {"NUL", QStringLiteral("Soup") + QChar(0) + QStringLiteral("Four"),
         QStringLiteral("SoupFour")},
        {"U+FFFE U+FFFF",
         QStringLiteral("Soup") + QChar(0xFFFE) + QChar(0xFFFF) + QStringLiteral("Five"),
         QStringLiteral("SoupFive")},
    };
    return texts;
}

// One recipe and one pantry item whose texts hold a hostile text, exported to every format
// and read back with the reader its users have.
class HostileExportTest : public ImportFixture
{
protected:
    void SetUp() override
    {
        ImportFixture::SetUp();
        m_export = std::make_unique<ImpExp::DataExport>();
        m_export->setApplication(&m_session.application());
        m_export->setFolder(m_out.path());
        m_export->setCriteriaType(ImpExp::twTypeAll);
    }
    void TearDown() override
    {
        m_export.reset();
        ImportFixture::TearDown();
    }

    void storeRecipe(const QString& name)
    {
        for (const char* table : {"recipes", "cabinet", "ingredients"})
            ASSERT_TRUE(ImpExp::ImportDatabase::execute(
                QStringLiteral("DELETE FROM ") + QLatin1String(table), {}));
        ASSERT_TRUE(ImpExp::ImportDatabase::execute(
            QStringLiteral("INSERT INTO recipes (name, notes) VALUES (?, ?)"),
            {name, name + QStringLiteral("\r\nsecond line")}));
        ASSERT_TRUE(ImpExp::ImportDatabase::execute(
            QStringLiteral("INSERT INTO ingredients (name) VALUES (?)"), {name}));
        ASSERT_TRUE(ImpExp::ImportDatabase::execute(
            QStringLiteral("INSERT INTO cabinet (ing_id, qty) SELECT id, ? FROM ingredients"),
            {name}));
    }

    // The one file the export wrote, emptied out of the folder for the next.
    QString writtenFile()
    {
        const QStringList files = QDir(m_out.path()).entryList(QDir::Files | QDir::Hidden);
        EXPECT_EQ(files.size(), 1) << files.join(u',').toStdString();
        return files.isEmpty() ? QString() : m_out.filePath(files.first());
    }

    static QString python(const QString& module, const QString& script, const QString& file)
    {
        const ToolCheck check = ToolCheck::python(module, script, {file});
        return check.available ? check.output.trimmed() : QStringLiteral("skipped");
    }

    QTemporaryDir m_out;
    std::unique_ptr<ImpExp::DataExport> m_export;
};

// What a reader of each format says of the file: the recipe's name as it reads it, or why it
// could not read it.
struct FormatReader
{
    qint32 kinds;
    qint32 target;
    const char* module;
    const char* script;
};

// A package's rows stand as attributes, or as a row set of their own inside a node.
const char* const kXmlReader =
    "import sys, base64, xml.etree.ElementTree as tree\n"
    "root = tree.parse(sys.argv[1]).getroot()\n"
    "names = []\n"
    "for node in root.iter():\n"
    "    if node.get('enc') == 'rowset-xml':\n"
    "        rows = tree.fromstring(base64.b64decode(node.text))\n"
    "        names += [row.get('name') for row in rows.iter() if row.get('name')]\n"
    "    elif node.get('name'):\n"
    "        names.append(node.get('name'))\n"
    "print(names[0] if names else 'none')\n";

TEST_F(HostileExportTest, EveryFormatWritesOnlyWhatItCanHold)
{
    const QList<FormatReader> readers{
        {ImpExp::twDataRecipes, ImpExp::twExportFileXML, "xml.etree", kXmlReader},
        {ImpExp::twDataRecipes, ImpExp::twExportFileSFX, "xml.etree", kXmlReader},
        {ImpExp::twDataCabinet, ImpExp::twExportFileXML, "xml.etree", kXmlReader},
        {ImpExp::twDataRecipes, ImpExp::twExportFileExcel, "openpyxl",
         "import sys, warnings, openpyxl\n"
         "warnings.simplefilter('error')\n"
         "sheet = openpyxl.load_workbook(sys.argv[1]).active\n"
         "names = [c.value for c in sheet[1]]\n"
         "print(sheet.cell(row=2, column=names.index('name') + 1).value)\n"},
        {ImpExp::twDataRecipes, ImpExp::twExportFileWebPage, "html.parser",
         "import sys, html.parser\n"
         "class Page(html.parser.HTMLParser):\n"
         "    title = ''; inTitle = False\n"
         "    def handle_starttag(self, tag, attrs): self.inTitle = tag == 'title'\n"
         "    def handle_endtag(self, tag): self.inTitle = False\n"
         "    def handle_data(self, data):\n"
         "        if self.inTitle: self.title += data\n"
         "page = Page(convert_charrefs=True)\n"
         "page.feed(open(sys.argv[1], encoding='utf-8', errors='strict').read())\n"
         "print(page.title)\n"},
    };
    for (const HostileText& hostile : hostileTexts()) {
        SCOPED_TRACE(hostile.what);
        storeRecipe(hostile.text);
        for (const FormatReader& reader : readers) {
            SCOPED_TRACE(reader.target);
            m_export->setFileName(QStringLiteral("Hostile"));
            ASSERT_TRUE(m_export->Export(reader.kinds, reader.target))
                << m_export->Error().toStdString();
            const QString file = writtenFile();
            const QString read =
                python(QLatin1String(reader.module), QLatin1String(reader.script), file);
            if (read != QLatin1String("skipped")) {
                QFile written(file);
                written.open(QIODevice::ReadOnly);
                EXPECT_EQ(read, hostile.kept) << written.read(1500).toStdString();
            }
            // A web page is named after its recipe: the name keeps no control character.
            for (const QChar c : QFileInfo(file).fileName())
                EXPECT_FALSE(c.category() == QChar::Other_Control) << file.toStdString();
            QFile::remove(file);
        }
    }
}

// The plain formats by their own rules: no control byte but line breaks (and the SYLK escape
// of a line break, ESC " :"), a DIF value on one line, a CSV value's line break inside quotes.
TEST_F(HostileExportTest, PlainFormatsKeepTheirOwnRules)
{
    const HostileText lineBreaks{"line breaks", QStringLiteral("Soup\x01\r\nSix"),
                                 QStringLiteral("Soup\r\nSix")};
    for (const HostileText& hostile : hostileTexts() + QList<HostileText>{lineBreaks}) {
        SCOPED_TRACE(hostile.what);
        storeRecipe(hostile.text);
        for (const qint32 target : {ImpExp::twExportFileTextCommon, ImpExp::twExportFileDIF,
                                    ImpExp::twExportFileSYLK, ImpExp::twExportFileCSV}) {
            SCOPED_TRACE(target);
            m_export->setFileName(QStringLiteral("Hostile"));
            ASSERT_TRUE(m_export->Export(ImpExp::twDataRecipes, target))
                << m_export->Error().toStdString();
            const QString path = writtenFile();
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            QByteArray bytes = file.readAll();
            file.close();
            QFile::remove(path);
            if (target == ImpExp::twExportFileSYLK)
                bytes.replace("\x1b :", " ");
            for (const char byte : bytes)
                EXPECT_TRUE(static_cast<unsigned char>(byte) >= 0x20 || byte == '\r' ||
                            byte == '\n')
                    << "byte " << int(byte);
            EXPECT_FALSE(bytes.contains("\xEF\xBF\xBE") || bytes.contains("\xEF\xBF\xBF"));
            const QString text = QString::fromUtf8(bytes);
            QString kept = hostile.kept;
            if (target == ImpExp::twExportFileDIF) {
                // Each value is one quoted line.
                kept.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
                EXPECT_TRUE(
                    text.contains(QStringLiteral("\r\n\"") + kept + QStringLiteral("\"\r\n")))
                    << text.toStdString();
            } else if (target == ImpExp::twExportFileCSV) {
                EXPECT_TRUE(text.contains(kept)) << text.toStdString();
            } else if (target == ImpExp::twExportFileTextCommon) {
                EXPECT_TRUE(text.contains(QStringLiteral("Name: ") + kept.section(u'\r', 0, 0)))
                    << text.toStdString();
            }
        }
    }
}

// A name longer than a file name may be: the page's name is cut on whole characters to 255
// bytes, two such recipes get two pages, and the recipes after them are written too.
TEST_F(HostileExportTest, LongNamesAreCutToFitTheFileSystem)
{
    const QString cjk(90, QChar(0x6C64)); // 270 bytes in UTF-8
    const QString huge(100000, u'a');
    for (const QString& name : {cjk, cjk, huge, QStringLiteral("Plain soup")})
        ASSERT_TRUE(ImpExp::ImportDatabase::execute(
            QStringLiteral("INSERT INTO recipes (name) VALUES (?)"), {name}));
    ASSERT_TRUE(m_export->Export(ImpExp::twDataRecipes, ImpExp::twExportFileWebPage))
        << m_export->Error().toStdString();
    QStringList pages = QDir(m_out.path()).entryList(QDir::Files | QDir::Hidden);
    ASSERT_EQ(pages.size(), 4) << pages.join(u'\n').toStdString();
    for (const QString& page : pages) {
        EXPECT_LE(page.toUtf8().size(), 255);
        EXPECT_FALSE(page.contains(QChar(0xFFFD)));
        EXPECT_TRUE(page.endsWith(QLatin1String(".HTM")));
    }
    EXPECT_TRUE(pages.contains(QStringLiteral("Plain soup.HTM")));
    // 255 bytes less ".HTM" hold 83 of the three-byte characters.
    EXPECT_TRUE(pages.contains(QString(83, QChar(0x6C64)) + QStringLiteral(".HTM")));
}

// A page the file system refuses (here its path passes the longest path a folder deep down
// can take) is named in the error; the pages before and after it are written.
TEST_F(HostileExportTest, APageThatCannotBeWrittenIsNamedAndTheOthersAreWritten)
{
    // A folder whose path leaves room for short names only.
    QString deep = m_out.path();
    while (deep.toUtf8().size() < 3900)
        deep += QLatin1Char('/') + QString(200, u'd');
    ASSERT_TRUE(QDir().mkpath(deep));
    m_export->setFolder(deep);
    const QString longName(80, QChar(0x6C64));
    for (const QString& name :
         {QStringLiteral("Apple soup"), longName, QStringLiteral("Zest cake")})
        ASSERT_TRUE(ImpExp::ImportDatabase::execute(
            QStringLiteral("INSERT INTO recipes (name) VALUES (?)"), {name}));
    EXPECT_FALSE(m_export->Export(ImpExp::twDataRecipes, ImpExp::twExportFileWebPage));
    EXPECT_TRUE(m_export->Error().startsWith(QStringLiteral("75 - ")))
        << m_export->Error().toStdString();
    EXPECT_TRUE(m_export->Error().contains(longName)) << m_export->Error().toStdString();
    EXPECT_TRUE(QFile::exists(deep + QStringLiteral("/Apple soup.HTM")));
    EXPECT_TRUE(QFile::exists(deep + QStringLiteral("/Zest cake.HTM")));
}

// A contact card's text values hold no control character: line breaks are escaped, the rest
// is dropped.
TEST(HostileContactTest, ContactValuesHoldNoControlCharacters)
{
    for (const HostileText& hostile : hostileTexts()) {
        SCOPED_TRACE(hostile.what);
        EXPECT_EQ(ImpExp::VCardFile::escape(hostile.text), hostile.kept);
    }
    EXPECT_EQ(ImpExp::VCardFile::escape(QStringLiteral("a\x01\r\nb;c")),
              QStringLiteral("a\\nb\\;c"));
}

} // namespace
