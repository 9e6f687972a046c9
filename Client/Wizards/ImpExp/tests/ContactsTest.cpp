/*
 * Checks how contact files are read and written, and how suppliers travel through them between
 * databases. The first tests parse cards and supplier texts in memory. The ContactsTest fixture
 * then works on a logged-on session: an export writes suppliers to a folder, Import reads the
 * folder's cards into a grid with one row per supplier, and Save writes the grid rows to the
 * supplier and price tables. Import therefore comes before Save, and the grid is their shared
 * state. A test that imports into a second session has to point the importer back before that
 * session ends.
 */
#include "Component.h"
#include "Contact.h"
#include "ContactsImport.h"
#include "DataExport.h"
#include "ExportEnums.h"
#include "ImportFixture.h"
#include "PeakMemory.h"
#include "SupplierRows.h"
#include "TestSupport.h"
#include "VCard.h"
#include "vbalGrid.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QWidget>

namespace {

using ImpExp::ContactsImport;
using ImpExp::VCardError;
using ImpExp::VCardFile;

// One damaged input with the error it must give.
struct DamagedCard
{
    // Names the case in failure messages.
    const char* what;
    QByteArray bytes;
    VCardError::Kind kind;
    // Counted from 1 in lines of the file. An unclosed card is reported at its BEGIN, and a folded
    // property at the line it starts on.
    qint64 line;
};

// Each case must be refused with the right kind and line, and without handing over cards.
TEST(VCardFileTest, DamagedCardsAreRefusedWithTheirLine)
{
    const QByteArray head = "BEGIN:VCARD\r\nVERSION:3.0\r\n";
    const QByteArray end = "END:VCARD\r\n";
    const QList<DamagedCard> cases{
        {"no end", head + "FN:A\r\n", VCardError::MissingEnd, 1},
        {"no end after a good card", head + end + head + "FN:B\r\n", VCardError::MissingEnd, 4},
        {"begin inside a card", head + head + end, VCardError::NestedBegin, 3},
        {"end without begin", end, VCardError::EndWithoutBegin, 1},
        {"text outside", "hello\r\n" + head + end, VCardError::TextOutsideCard, 1},
        {"line without colon", head + "FN A\r\n" + end, VCardError::NotAProperty, 3},
        {"huge line", head + "NOTE:" + QByteArray(VCardFile::MaximumLineLength, 'x') + "\r\n" + end,
         VCardError::LineTooLong, 3},
        {"huge folded line",
         head + "NOTE:x\r\n" + QByteArray(" ") + QByteArray(VCardFile::MaximumLineLength, 'x') +
             "\r\n" + end,
         VCardError::LineTooLong, 3},
        {"bad quoted-printable", head + "NOTE;ENCODING=QUOTED-PRINTABLE:a=ZZb\r\n" + end,
         VCardError::BadQuotedPrintable, 3},
        {"quoted-printable cut", head + "NOTE;ENCODING=QUOTED-PRINTABLE:a=4\r\n" + end,
         VCardError::BadQuotedPrintable, 3},
        {"bad base64", head + "NOTE;ENCODING=b:!!!*\r\n" + end, VCardError::BadBase64, 3},
        {"not UTF-8 in 3.0", head + "FN:M\xfc\x28ller\r\n" + end, VCardError::InvalidUtf8, 3},
        {"UTF-8 said, not given",
         "BEGIN:VCARD\r\nVERSION:2.1\r\nFN;CHARSET=UTF-8:M\xfcller\r\n" + end,
         VCardError::InvalidUtf8, 3},
        {"unknown charset", head + "FN;CHARSET=KOI8-R:x\r\n" + end, VCardError::UnknownCharset, 3},
        {"unknown encoding", head + "FN;ENCODING=X-ZIP:x\r\n" + end, VCardError::UnknownEncoding,
         3},
        {"unknown version", "BEGIN:VCARD\r\nVERSION:5.0\r\n" + end, VCardError::UnsupportedVersion,
         2},
    };
    for (const DamagedCard& test : cases) {
        QList<ImpExp::VCard> cards;
        VCardError error;
        EXPECT_FALSE(VCardFile::parse(test.bytes, cards, error)) << test.what;
        EXPECT_EQ(error.kind, test.kind) << test.what;
        EXPECT_EQ(error.line, test.line) << test.what;
        // A refused file gives no cards, not even the complete one that precedes the error in "no
        // end after a good card".
        EXPECT_TRUE(cards.isEmpty()) << test.what;
    }
}

// Writes a contact full of characters with a meaning in the format, checks the raw bytes, then
// reads them back and compares the fields.
TEST(VCardFileTest, WrittenCardsFoldEscapeAndReadBack)
{
    ImpExp::Contact contact;
    contact.CompanyName = QStringLiteral("Smith; Sons, Ltd \\ Bakers");
    contact.FullName = QStringLiteral("Zoë Smith");
    contact.Categories = QStringLiteral("Supplier, Distributor");
    contact.BusinessAddressStreet = QStringLiteral("12 High St, Unit 4");
    contact.BusinessAddressCity = QStringLiteral("Leeds");
    // The 200 accented letters take two bytes each, 400 in all, so the note has to be folded
    // several times, with the risk of a fold falling inside a letter.
    contact.Body = QStringLiteral("NOTES:\r\n") + QString(200, QChar(0x00E9));
    const QByteArray bytes = contact.toVCard();
    for (const QByteArray& line : bytes.split('\n')) {
        EXPECT_LE(line.size(), 76) << line.constData(); // 75 and the CR
        // Each physical line is decoded by itself, so a letter split between two lines would show
        // up as a replacement character.
        EXPECT_FALSE(QString::fromUtf8(line).contains(QChar::ReplacementCharacter))
            << "a character was cut: " << line.constData();
    }
    EXPECT_TRUE(bytes.contains("ORG:Smith\\; Sons\\, Ltd \\\\ Bakers\r\n"));
    // The commas inside the street are escaped, while the semicolons that separate the address
    // parts stay bare. The street is the third part and the city the fourth; the empty parts are
    // still written, to keep these positions.
    EXPECT_TRUE(bytes.contains("ADR;TYPE=work:;;12 High St\\, Unit 4;Leeds;;;\r\n"));

    QList<ImpExp::VCard> cards;
    VCardError error;
    ASSERT_TRUE(VCardFile::parse(bytes, cards, error));
    ASSERT_EQ(cards.size(), 1);
    const ImpExp::Contact back = ImpExp::Contact::fromVCard(cards.first());
    EXPECT_EQ(back.CompanyName, contact.CompanyName);
    EXPECT_EQ(back.FullName, contact.FullName);
    EXPECT_EQ(back.Categories, contact.Categories);
    EXPECT_EQ(back.BusinessAddressStreet, contact.BusinessAddressStreet);
    // The body holds a CR LF, which has to survive being escaped, folded and read back.
    EXPECT_EQ(back.Body, contact.Body);
}

TEST(VCardFileTest, CardsOfOtherAddressBooksAreRead)
{
    // Version 4.0 with a BOM, LF line ends, grouped properties, a telephone as a URI, quoted
    // parameters, and a version 2.1 card with a Windows code page name and CR line ends.
    const QByteArray modern =
        "\xEF\xBB\xBF"
        "BEGIN:VCARD\nVERSION:4.0\nFN:Ann Lee\nitem1.ORG:Lee Farm\n"
        "TEL;VALUE=uri;TYPE=\"work,voice\":tel:+44-20-7946-0000\n"
        "TEL;TYPE=home:+44-1\nADR;TYPE=work:;Barn 2;Mill Lane\\nOld Yard;York;;YO1;UK\n"
        "END:VCARD\n";
    QList<ImpExp::VCard> cards;
    VCardError error;
    ASSERT_TRUE(VCardFile::parse(modern, cards, error)) << error.kind;
    ImpExp::Contact contact = ImpExp::Contact::fromVCard(cards.first());
    EXPECT_EQ(contact.CompanyName, QStringLiteral("Lee Farm"));
    // The "tel:" of the URI is dropped, and the home number that follows does not replace the work
    // number.
    EXPECT_EQ(contact.BusinessTelephoneNumber, QStringLiteral("+44-20-7946-0000"));
    // The second address part, "Barn 2", goes behind the street, and the escaped line break inside
    // the street becomes a comma and a space.
    EXPECT_EQ(contact.BusinessAddressStreet, QStringLiteral("Mill Lane, Old Yard, Barn 2"));

    // The literal is split after \xe4 because a hex escape takes in each hex digit that follows,
    // and the "c" of "ckerei" is one. The card has no FN, so its full name has to come from N,
    // which gives the family name first.
    const QByteArray old = "BEGIN:VCARD\rVERSION:2.1\rN:M\xfcller;J\xf6rg\rORG:B\xe4"
                           "ckerei\r"
                           "TEL;FAX:1\rTEL:2\rEND:VCARD\r";
    // The same list is used again: parse must replace the card of the first file, or first() would
    // still return it.
    ASSERT_TRUE(VCardFile::parse(old, cards, error)) << error.kind;
    contact = ImpExp::Contact::fromVCard(cards.first());
    EXPECT_EQ(contact.FullName, QStringLiteral("Jörg Müller"));
    EXPECT_EQ(contact.CompanyName, QStringLiteral("Bäckerei"));
    // Version 2.1 writes the type without "TYPE="; a number with no type at all counts as the
    // business telephone.
    EXPECT_EQ(contact.BusinessFaxNumber, QStringLiteral("1"));
    EXPECT_EQ(contact.BusinessTelephoneNumber, QStringLiteral("2"));
}

// A quoted-printable value's head is looked through once, across folds and quoted colons: soft
// breaks after a long head cost no more than the text itself.
TEST(VCardFileTest, SoftBreaksAfterALongHeadAreReadInLinearTime)
{
    const QByteArray head = "BEGIN:VCARD\r\nVERSION:2.1\r\n";
    const QByteArray end = "END:VCARD\r\n";
    // The folded head splits the encoding's name over two lines, which must be joined before it is
    // recognised; "=3D" then gives "=", and the soft break joins the "b". A colon in quotes does
    // not end the head. In the plain value the final "=" is just text, so the TEL line stays a
    // property of its own.
    const struct
    {
        const char* what;
        QByteArray bytes;
        QString note;
    } cases[] = {
        {"long head",
         head + "NOTE;X-PAD=" + QByteArray(1024 * 1024, 'p') +
             ";ENCODING=QUOTED-PRINTABLE:" + QByteArray("a=\r\n").repeated(20000) + "b\r\n" + end,
         QString(20000, QLatin1Char('a')) + QLatin1Char('b')},
        {"folded head", head + "NOTE;ENCODING=QUOTED-\r\n PRINTABLE:a=3D=\r\nb\r\n" + end,
         QStringLiteral("a=b")},
        {"colon in quotes", head + "NOTE;X-A=\"x:y\";QUOTED-PRINTABLE:a=\r\nb\r\n" + end,
         QStringLiteral("ab")},
        {"plain value", head + "NOTE:a=\r\nTEL:1\r\n" + end, QStringLiteral("a=")},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.what);
        QList<ImpExp::VCard> cards;
        VCardError error;
        QElapsedTimer timer;
        timer.start();
        ASSERT_TRUE(VCardFile::parse(item.bytes, cards, error)) << error.kind;
        // Searching the 1 MB head again at each of the 20000 soft breaks would mean going through
        // some 20 GB, far beyond this limit; a single search stays well inside it.
        EXPECT_LT(timer.elapsed(), 5000);
        ASSERT_EQ(cards.size(), 1);
        // A soft break wrongly taken for the end of the property would not leave exactly one NOTE
        // with the full text.
        ASSERT_EQ(cards.first().all(QStringLiteral("NOTE")).size(), 1);
        EXPECT_EQ(cards.first().all(QStringLiteral("NOTE")).first()->text(), item.note);
    }
}

// Cut, damaged and random contact files, and random ingredient texts: every reader returns.
TEST(VCardFileTest, DamagedAndRandomInputAlwaysReturns)
{
    QFile fixture(QStringLiteral(IMPEXP_TEST_DATA "/vcard/address-book-2.1.vcf"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    const QByteArray original = fixture.readAll();
    // The seed is fixed, so each run makes the same inputs and a failing round can be repeated.
    QRandomGenerator random(4048);
    // Keywords and syntax characters of the format, so that random bytes often form something the
    // parser reacts to. The last two bytes are one letter in UTF-8; as bytes are picked singly, it
    // often appears broken.
    const QByteArray alphabet = "BEGIN:VCARDENDQUOTED-PRINTABLE=;,\\:\r\n \t()0A\xC3\xA9";
    for (int round = 0; round < 400; ++round) {
        QByteArray bytes = original;
        // The three kinds of damage take turns: 134 rounds cut the file, 133 overwrite bytes in it
        // and 133 use random bytes alone.
        switch (round % 3) {
        case 0:
            // bounded() excludes its upper limit, so the 1 is added to let the whole, uncut file
            // occur as well as an empty one.
            bytes.truncate(random.bounded(bytes.size() + 1));
            break;
        case 1:
            // Six positions are drawn independently, so the same byte may be hit twice. The file
            // must not be empty here.
            for (int flip = 0; flip < 6; ++flip)
                bytes[random.bounded(bytes.size())] = alphabet.at(random.bounded(alphabet.size()));
            break;
        default:
            // Gives 0 to 399 bytes; the loop after it overwrites each of them, so nothing of the
            // original file is left.
            bytes.resize(random.bounded(400));
            for (char& byte : bytes)
                byte = alphabet.at(random.bounded(alphabet.size()));
        }
        QList<ImpExp::VCard> cards;
        VCardError error;
        // Damage may leave a readable file, so both results are accepted. Cards that were read go
        // on through the later steps, whose results are not compared: what counts is that they
        // return.
        if (VCardFile::parse(bytes, cards, error)) {
            for (const ImpExp::VCard& card : cards) {
                const ImpExp::Contact contact = ImpExp::Contact::fromVCard(card);
                ContactsImport::section(contact.Body, QStringLiteral("NOTES:"),
                                        QStringLiteral("INGREDIENTS:"));
            }
        } else {
            // A refusal has to give its reason.
            EXPECT_NE(error.kind, VCardError::None);
        }
        QList<ImpExp::SupplierRows::Entry> entries;
        // Latin-1 turns each byte into one character, so no damaged byte is lost on the way to the
        // ingredient parser.
        ImpExp::SupplierRows::parseIngredients(QString::fromLatin1(bytes), entries);
    }
}

// One ingredients cell of the grid and what parsing it must give.
struct IngredientsCase
{
    const char* cell;
    // False when the text has to be refused; the entries are then not compared.
    bool parsed;
    QStringList entries; // "name=cost"
};

// Turns each parsed entry into "name=cost" so that whole lists can be compared; the cost stays the
// text it was written as.
TEST(SupplierRowsTest, IngredientsTextGivesNamesAndCosts)
{
    // The word before the colon does not matter, so "Price" and "Cost" read alike. A bracket with
    // no cost, or with no colon, still gives the name with an empty cost. A second bracket in the
    // line, or one left open, makes the whole text fail, while text without brackets simply gives
    // nothing.
    const QList<IngredientsCase> cases{
        {"", true, {}},
        {"   ", true, {}},
        {"no brackets here", true, {}},
        {"Butter (Price: 2.5)\nFlour (Price: 0.8)", true, {"Butter=2.5", "Flour=0.8"}},
        {"\r\nButter (Cost: 2.5)\nFlour (Cost: 0.8)\r\n\r\n", true, {"Butter=2.5", "Flour=0.8"}},
        {"Salt (Cost: )", true, {"Salt="}},
        {"Salt (x) and (Cost: 2)", false, {}},
        {"Salt (Cost: 2", false, {}},
        {"Salt (no cost)", true, {"Salt="}},
    };
    for (const IngredientsCase& test : cases) {
        QList<ImpExp::SupplierRows::Entry> entries;
        EXPECT_EQ(ImpExp::SupplierRows::parseIngredients(QString::fromUtf8(test.cell), entries),
                  test.parsed)
            << test.cell;
        if (!test.parsed)
            continue;
        QStringList found;
        for (const auto& entry : entries)
            found.append(entry.name + QLatin1Char('=') + entry.cost);
        EXPECT_EQ(found, test.entries) << test.cell;
    }
}

// A section runs from behind its own heading to the other heading or to the end of the text,
// whichever of the two stands first.
TEST(SupplierRowsTest, SectionsOfTheNotesText)
{
    const QString body = QStringLiteral(
        "INGREDIENTS:\r\nButter (Cost: 2)\nFlour (Cost: 1)\r\n\r\nNOTES:\r\nOpen late");
    const QString notes = QStringLiteral("NOTES:");
    const QString ingredients = QStringLiteral("INGREDIENTS:");
    // The line break behind the heading belongs to the section, so callers get it as the first
    // characters.
    EXPECT_EQ(ContactsImport::section(body, notes, ingredients), QStringLiteral("\r\nOpen late"));
    EXPECT_EQ(ContactsImport::section(body, ingredients, notes),
              QStringLiteral("\r\nButter (Cost: 2)\nFlour (Cost: 1)\r\n\r\n"));
    // A missing heading gives an empty text and not the rest of the body.
    EXPECT_EQ(ContactsImport::section(QStringLiteral("NOTES:\r\nx"), ingredients, notes),
              QString());
}

// A logged-on session with the program's language texts, a grid for the import, and
// suppliers to export.
class ContactsTest : public ImportFixture
{
protected:
    void SetUp() override
    {
        // The importer, the session and the temporary folder used below belong to the base
        // fixture, so it is set up first.
        ImportFixture::SetUp();
        m_language.reset(Platform::Component::create(QStringLiteral("Resource.Helper")));
        ASSERT_TRUE(m_language);
        // The language texts come from a library in the program's folder, which the environment
        // variable has to name before the tests are run.
        Platform::Component::setProperty(m_language.get(), QStringLiteral("DLLName"),
                                         QString::fromLocal8Bit(qgetenv("PANTRIO_PROGRAM_DIR")) +
                                             QStringLiteral("/PantrioUS.dll"));
        m_import->setLanguage(m_language.get());
        // The importer is given a pointer to the fixture's own grid, so tests can read and fill
        // the same cells that Import and Save use.
        m_import->setGrid(&m_grid);
        addIngredients();
    }

    // Writes to the database the import code is using at that moment. A test that has switched to
    // a second session calls it again to fill that one.
    static void addIngredients()
    {
        for (const char* name : {"Butter", "Flour", "Sea Salt"})
            ASSERT_TRUE(ImpExp::ImportDatabase::execute(
                QStringLiteral("INSERT INTO ingredients (name) VALUES (?)"),
                {QString::fromLatin1(name)}));
    }

    // Inserts one row and returns its id. Just the given columns are named, so the others get the
    // table's defaults.
    static qint64 addSupplier(const QVariantMap& columns)
    {
        QStringList names;
        QVariantList values;
        // Names and values are gathered in one pass, so they stay paired whatever order the map
        // gives. The names become part of the statement and the values are bound: a name and a
        // distributor flag give "(distributor_yn,name) VALUES (?,?)".
        for (auto it = columns.begin(); it != columns.end(); ++it) {
            names.append(it.key());
            values.append(it.value());
        }
        EXPECT_TRUE(ImpExp::ImportDatabase::execute(
            QStringLiteral("INSERT INTO suppliers (%1) VALUES (%2)")
                .arg(names.join(QLatin1Char(',')),
                     QStringList(names.size(), QStringLiteral("?")).join(QLatin1Char(','))),
            values));
        // The highest id is the new row's as long as ids grow with each insert.
        return count(QStringLiteral("SELECT MAX(id) FROM suppliers"));
    }

    // Finds the ingredient by name within the insert itself. A name that is not in the table
    // selects no row, so nothing is added and the statement still succeeds.
    static void addPrice(qint64 supplier, const QString& ingredient, const QVariant& cost)
    {
        EXPECT_TRUE(ImpExp::ImportDatabase::execute(
            QStringLiteral("INSERT INTO suppliers_ingredients (supp_id, ing_id, cost) "
                           "SELECT ?, id, ? FROM ingredients WHERE name = ?"),
            {supplier, cost, ingredient}));
    }

    // The supplier's 13 columns joined by bars. Tests pick single fields by their index from 0,
    // such as 7 for the telephone and 9 for the email, so the order in the SELECT must stay. Two
    // suppliers of one name would give 26 values, which makes a duplicate visible.
    static QString supplierValues(const QString& name)
    {
        QStringList values;
        ImpExp::ImportDatabase::forEachRow(
            QStringLiteral("SELECT name, contact, address1, address2, address3, postcode, "
                           "country, telephone, fax, email, site, distributor_yn, "
                           "manufacturer_yn FROM suppliers WHERE name = ?"),
            {name}, [&values](const KvADO::Fields& row) {
                // The fields are numbered from 1, hence the loop up to and including Count().
                for (int column = 1; column <= row.Count(); ++column)
                    values.append(ImpExp::ImportDatabase::text(row, row.Item(column)->Name()));
            });
        return values.join(QLatin1Char('|'));
    }

    // Sorted by the id of the price row, so the result shows the order in which the prices were
    // stored.
    static QStringList pricesOf(const QString& supplier)
    {
        QStringList prices;
        ImpExp::ImportDatabase::forEachRow(
            QStringLiteral("SELECT i.name AS n, si.cost AS c FROM suppliers_ingredients si "
                           "JOIN ingredients i ON i.id = si.ing_id JOIN suppliers s "
                           "ON s.id = si.supp_id WHERE s.name = ? ORDER BY si.id"),
            {supplier}, [&prices](const KvADO::Fields& row) {
                prices.append(ImpExp::ImportDatabase::text(row, QStringLiteral("n")) +
                              QLatin1Char('=') +
                              ImpExp::ImportDatabase::text(row, QStringLiteral("c")));
            });
        return prices;
    }

    // Exports to contact files with a new exporter on each call, by default for suppliers of any
    // of the three kinds.
    bool exportContacts(const QString& folder, bool multiple = false,
                        qint32 criteria = ImpExp::twCriteriaSupplierDistributor |
                                          ImpExp::twCriteriaSupplierManufacturer |
                                          ImpExp::twCriteriaSupplierFavorite)
    {
        ImpExp::DataExport exporter;
        exporter.setApplication(&m_session.application());
        exporter.setLanguage(m_language.get());
        exporter.setFolder(folder);
        exporter.setFileName(QStringLiteral("suppliers"));
        exporter.setCriteriaType(ImpExp::twTypeAll);
        exporter.setCriteria(criteria);
        exporter.setIsMultiple(multiple);
        const bool written =
            exporter.Export(ImpExp::twDataSuppliers, ImpExp::twExportFileOutlookContact);
        // The exporter ends with this method, so its error text is kept in the fixture for the
        // caller's message.
        m_exportError = exporter.Error();
        return written;
    }

    // Rows and columns count from 1.
    QString cell(int row, int column) const { return m_grid.CellText(row, column).toString(); }

    // Lent to the importer and to each exporter; a test resets it to export without language
    // texts.
    std::unique_ptr<QObject> m_language;
    vbalGrid m_grid;
    QString m_exportError;
};

// The full round trip: four suppliers are added, the chosen ones exported, imported into a second
// user's database and compared there column by column.
TEST_F(ContactsTest, ExportedSuppliersComeBackInAFreshDatabase)
{
    const qint64 baker = addSupplier({{"name", "Baker & Sons"},
                                      {"contact", "Mary Baker"},
                                      {"address1", "12 High St"},
                                      {"address2", "Unit 4"},
                                      {"address3", "Leeds"},
                                      {"postcode", "LS1 4AB"},
                                      {"country", "United Kingdom"},
                                      {"telephone", "+44 113 496 0000"},
                                      {"fax", "+44 113 496 0001"},
                                      {"email", "orders@baker.example"},
                                      {"site", "https://baker.example/shop?a=1;b=2"},
                                      {"notes", "Closed on Mondays"},
                                      {"distributor_yn", 1}});
    addPrice(baker, QStringLiteral("Butter"), 2.5);
    addPrice(baker, QStringLiteral("Flour"), 0.8);
    // The comma in the name must be escaped in the file, and with no contact person and no address
    // the remaining columns have to come back empty.
    addSupplier({{"name", "Mill, Ltd"}, {"manufacturer_yn", 1}, {"favorite_yn", 1}});
    // This supplier has none of the chosen kinds and the next one is marked deleted, so neither
    // may reach the file.
    addSupplier({{"name", "Not Chosen"}});
    addSupplier({{"name", "Gone"}, {"distributor_yn", 1}, {"deleted_yn", 1}});

    QTemporaryDir cards;
    ASSERT_TRUE(exportContacts(cards.path())) << m_exportError.toStdString();
    ASSERT_TRUE(QFile::exists(cards.filePath(QStringLiteral("suppliers.vcf"))));

    // Another user's database holds the same ingredients but none of the suppliers.
    SessionFixture fresh;
    ASSERT_TRUE(fresh.logon());
    // From here on the import works on the second session, and so do the fixture's helpers, which
    // run their statements through the same database class.
    m_import->setApplication(&fresh.application());
    addIngredients();
    m_import->setFolder(cards.path());
    QStringList announced;
    // Notes what the import announces, to check that both suppliers are named once and in order.
    // The cancel flag is left alone.
    QObject::connect(m_import.get(), &ImpExp::RecipeImport::WorkItem,
                     [&](qint32 type, const QString& item, bool*) {
                         EXPECT_EQ(type, ImpExp::twDataSuppliers);
                         announced.append(item);
                     });
    ASSERT_TRUE(m_import->Import(ImpExp::twImportFileOutlookContact))
        << m_import->Error().toStdString();
    EXPECT_EQ(announced, (QStringList{"Baker & Sons", "Mill, Ltd"}));
    ASSERT_EQ(m_grid.Rows(), 2);
    EXPECT_EQ(m_grid.ColumnCount(), 15);
    // The kind columns are hidden from the user but still hold values, which Save needs for the
    // supplier's flags.
    EXPECT_FALSE(m_grid.ColumnVisible(ContactsImport::colDistributor));
    EXPECT_EQ(m_grid.ColumnHeader(ContactsImport::colName), QStringLiteral("Supplier Name"));
    // The note starts with the line break that stands behind its heading in the file.
    EXPECT_EQ(cell(1, ContactsImport::colNotes), QStringLiteral("\r\nClosed on Mondays"));

    QSignalSpy saved(m_import.get(), &ImpExp::RecipeImport::SaveEnd);
    ASSERT_TRUE(m_import->Save()) << m_import->Error().toStdString();
    EXPECT_EQ(saved.size(), 1);
    // Street and unit share one address part in the file, so the two columns show that they were
    // separated again.
    EXPECT_EQ(supplierValues(QStringLiteral("Baker & Sons")),
              QStringLiteral("Baker & Sons|Mary Baker|12 High St|Unit 4|Leeds|LS1 4AB|"
                             "United Kingdom|+44 113 496 0000|+44 113 496 0001|"
                             "orders@baker.example|https://baker.example/shop?a=1;b=2|True|False"));
    EXPECT_EQ(pricesOf(QStringLiteral("Baker & Sons")), (QStringList{"Butter=2.5", "Flour=0.8"}));
    // A supplier without a contact person gets its own name as contact.
    EXPECT_EQ(supplierValues(QStringLiteral("Mill, Ltd")),
              QStringLiteral("Mill, Ltd|Mill, Ltd||||||||||False|True"));
    // Rows marked as the system's own are left out, so the count is that of the imported suppliers
    // alone.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM suppliers WHERE system_yn = 0")), 2);
    // The rows were written once: a second Save has nothing to write.
    EXPECT_FALSE(m_import->Save());

    // The second session is a local object and ends with this test, so the importer must be back
    // on the fixture's session before that.
    m_import->setApplication(&m_session.application());
}

// Saves three rows, of which one names a supplier that is already stored and one repeats a row of
// the grid, and expects two suppliers in the end.
TEST_F(ContactsTest, ReimportKeepsExistingSuppliersAndSkipsNewDuplicates)
{
    addSupplier({{"name", "Baker & Sons"}, {"telephone", "1"}, {"distributor_yn", 1}});
    QTemporaryDir cards;
    ASSERT_TRUE(exportContacts(cards.path()));
    // Makes the database differ from the exported card, which still says "1". Finding "2" after
    // the save proves that the stored row was not overwritten.
    ImpExp::ImportDatabase::execute(QStringLiteral("UPDATE suppliers SET telephone = '2'"), {});

    m_import->setFolder(cards.path());
    ASSERT_TRUE(m_import->Import(ImpExp::twImportFileOutlookContact));
    // The same new supplier twice in the grid: the second row finds the first.
    m_grid.AddRow();
    m_grid.setCellText(2, ContactsImport::colName, QStringLiteral("Fresh Farm"));
    m_grid.AddRow();
    // Differs from the row before in its capitals alone, so the comparison of names has to ignore
    // case.
    m_grid.setCellText(3, ContactsImport::colName, QStringLiteral("fresh farm"));
    // In the wizard window the progress bar follows the rows written.
    QWidget wizard;
    // The importer gets no pointer to the bar. The test gives the window and the bar their object
    // names and makes the grid a child of the window, so that the bar can be reached from the
    // grid.
    wizard.setObjectName(QStringLiteral("frmWizard"));
    QProgressBar progress(&wizard);
    progress.setObjectName(QStringLiteral("pbrUpdate"));
    progress.setRange(0, 3);
    m_grid.setParent(&wizard);
    const bool saved = m_import->Save();
    // The window would delete its child grid when it is destroyed, but the grid is a member of the
    // fixture. It is therefore taken out at once, and the result of Save is checked only after
    // that, so a failure cannot skip this step.
    m_grid.setParent(nullptr);
    ASSERT_TRUE(saved);
    EXPECT_EQ(progress.value(), 2);
    EXPECT_EQ(supplierValues(QStringLiteral("Baker & Sons")).section(QLatin1Char('|'), 7, 7),
              QStringLiteral("2"));
    // The stored supplier and one "Fresh Farm".
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM suppliers WHERE system_yn = 0")), 2);
}

TEST_F(ContactsTest, AddressBookCardsFillTheGrid)
{
    addFile(QStringLiteral("vcard/address-book-2.1.vcf"));
    ASSERT_TRUE(m_import->Import(ImpExp::twImportFileOutlookContact));
    ASSERT_EQ(m_grid.Rows(), 1); // the personal contact is no supplier
    // In the order of the grid's 15 columns; the loop below compares column 1 with the first text.
    const QStringList expected{"Café Grossmarkt",
                               "Hauptstraße 5",
                               "",
                               "Bern",
                               "3011",
                               "Switzerland",
                               "Anna Müller",
                               "+41 31 123 45 67",
                               "+41 31 123 45 68",
                               "einkauf@example.ch",
                               "http://grossmarkt.example.ch/",
                               "\r\nDelivers on Tuesdays, café beans from Zürich",
                               "",
                               "",
                               "1"};
    for (int column = 1; column <= 15; ++column)
        EXPECT_EQ(cell(1, column), expected[column - 1]) << "column " << column;

    // More suppliers, as the export writes them, for the picture.
    QFile more(m_folder.filePath(QStringLiteral("more.vcf")));
    // Written next to the first file, so the next import reads both cards.
    ASSERT_TRUE(more.open(QIODevice::WriteOnly));
    more.write("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Mary Baker\r\nORG:Baker & Sons\r\n"
               "CATEGORIES:Supplier,Distributor\r\nADR;TYPE=work:;;12 High St\\, Unit 4;Leeds;;"
               "LS1 4AB;United Kingdom\r\nTEL;TYPE=work,voice:+44 113 496 0000\r\n"
               "EMAIL;TYPE=internet:orders@baker.example\r\nURL:https://baker.example\r\n"
               "NOTE:INGREDIENTS:\\nButter (Cost: 2.5)\\nFlour (Cost: 0.8)\\n\\nNOTES:\\n"
               "Closed on Mondays\r\nEND:VCARD\r\n");
    // Closing writes out what is still buffered, before the import opens the file.
    more.close();
    ASSERT_TRUE(m_import->Import(ImpExp::twImportFileOutlookContact));
    // Two rows and not three: the second import starts from an empty grid instead of adding to the
    // first one's row.
    ASSERT_EQ(m_grid.Rows(), 2);
    // The street is divided at its comma, and this column gets the part behind it.
    EXPECT_EQ(cell(2, ContactsImport::colStreet), QStringLiteral("Unit 4"));
    EXPECT_EQ(cell(2, ContactsImport::colDistributor), QStringLiteral("1"));
    m_grid.resize(1500, 120);
    m_grid.show();
    // Lets the grid be laid out and painted before its picture is taken; the picture goes into the
    // folder of the test program.
    QCoreApplication::processEvents();
    const QString path =
        QCoreApplication::applicationDirPath() + QStringLiteral("/contacts-import-grid.png");
    EXPECT_TRUE(m_grid.grab().save(path, "PNG"));
}

TEST_F(ContactsTest, CancelInTheFirstWorkItemLeavesColumnsOnly)
{
    addFile(QStringLiteral("vcard/address-book-2.1.vcf"));
    QObject::connect(m_import.get(), &ImpExp::RecipeImport::WorkItem,
                     [](qint32, const QString&, bool* cancel) { *cancel = true; });
    // Cancelling is not a failure, so Import returns true. The columns are made before the first
    // supplier is announced and its row only afterwards, which is why 15 columns and no row
    // remain.
    EXPECT_TRUE(m_import->Import(ImpExp::twImportFileOutlookContact));
    EXPECT_EQ(m_grid.ColumnCount(), 15);
    EXPECT_EQ(m_grid.Rows(), 0);
}

TEST_F(ContactsTest, DamagedFileStoresNothingAndSaysWhere)
{
    addFile(QStringLiteral("vcard/address-book-2.1.vcf"));
    // A readable file lies next to the damaged one, to show that its supplier is not kept either.
    addFile(QStringLiteral("vcard/no-end.vcf"));
    QSignalSpy ended(m_import.get(), &ImpExp::RecipeImport::ImportEnd);
    EXPECT_FALSE(m_import->Import(ImpExp::twImportFileOutlookContact));
    ASSERT_EQ(ended.size(), 1);
    // The signal's first argument says whether the import succeeded.
    EXPECT_FALSE(ended.first().first().toBool());
    EXPECT_TRUE(m_import->Error().contains(QStringLiteral("no-end.vcf, line 7")))
        << m_import->Error().toStdString();
    EXPECT_EQ(m_grid.Rows(), 0);
    // With no rows in the grid there is nothing to write, so Save returns false as well.
    EXPECT_FALSE(m_import->Save());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM suppliers WHERE system_yn = 0")), 0);
}

// Cards are read one at a time, so a large contacts file costs little more than its bytes.
TEST_F(ContactsTest, LargeContactFilesAreReadOneCardAtATime)
{
    // 8 MB of cards at 94 bytes each make about 89000 cards. They are in the category "Friends"
    // and give no row, so the one supplier at the very end shows that the file was read through.
    constexpr qsizetype size = 8 * 1024 * 1024;
    const QByteArray friendCard = "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ann Lee\r\nORG:Lee Farm\r\n"
                                  "TEL:+44 1\r\nCATEGORIES:Friends\r\nEND:VCARD\r\n";
    TestSupport::writeFile(m_folder.filePath(QStringLiteral("many.vcf")),
                           friendCard.repeated(size / friendCard.size()) +
                               "BEGIN:VCARD\r\nVERSION:3.0\r\nORG:Last Farm\r\n"
                               "CATEGORIES:Supplier\r\nEND:VCARD\r\n");
    bool imported = false;
    QElapsedTimer timer;
    timer.start();
    // The import runs inside the measured call, and its result is carried out through the captured
    // variable.
    const qint64 peak =
        peakMemoryOf([&] { imported = m_import->Import(ImpExp::twImportFileOutlookContact); });
    EXPECT_LT(timer.elapsed(), 20000 * kInstrumentedSlowdown);
    ASSERT_TRUE(imported) << m_import->Error().toStdString();
    ASSERT_EQ(m_grid.Rows(), 1);
    EXPECT_EQ(cell(1, ContactsImport::colName), QStringLiteral("Last Farm"));
    // A negative value gives no peak to compare, so the limit is left out. Otherwise the import
    // may need at most three times the file's size, 24 MB.
    if (peak >= 0) {
        EXPECT_LT(peak, 3 * size) << peak / (1024 * 1024) << " MB";
    }
}

TEST_F(ContactsTest, UnknownIngredientRollsBackItsSupplierOnly)
{
    // Collects the messages shown during the save, so the test can check that the user is told
    // exactly once.
    TestSupport::MessageRecorder messages;
    m_import->setFolder(m_folder.path());
    // No contact file has been added, so this import just prepares the grid's columns; the rows
    // are then filled in by hand.
    ASSERT_TRUE(m_import->Import(ImpExp::twImportFileOutlookContact));
    const QStringList names{"First", "Second", "Third"};
    // The second supplier has a known ingredient before the unknown one, so a price has already
    // been accepted when the error is met.
    const QStringList prices{"Butter (Cost: 1)", "Butter (Cost: 1)\nTruffle (Cost: 99)",
                             "Flour (Cost: 2)"};
    for (int row = 1; row <= 3; ++row) {
        m_grid.AddRow();
        m_grid.setCellText(row, ContactsImport::colName, names[row - 1]);
        m_grid.setCellText(row, ContactsImport::colIngredients, prices[row - 1]);
    }
    QSignalSpy saved(m_import.get(), &ImpExp::RecipeImport::SaveEnd);
    EXPECT_FALSE(m_import->Save());
    ASSERT_EQ(saved.size(), 1);
    EXPECT_FALSE(saved.first().first().toBool());
    EXPECT_TRUE(m_import->Error().contains(QStringLiteral("Truffle")));
    ASSERT_EQ(messages.messages().size(), 1);
    // "First" stays, "Second" is undone and "Third" is not written, as the save ends at the error.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM suppliers WHERE system_yn = 0")), 1);
    EXPECT_EQ(pricesOf(QStringLiteral("First")), QStringList{"Butter=1"});
    // Just the price of "First" is left: the butter price of "Second" was undone together with its
    // supplier.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM suppliers_ingredients")), 1);
}

TEST_F(ContactsTest, OnlyChosenKindsAreExportedOnePerFileWhenMultiple)
{
    // A slash cannot be part of a file name, so it is left out and the file becomes "FavOne.vcf".
    addSupplier({{"name", "Fav/One"}, {"favorite_yn", 1}});
    addSupplier({{"name", "Dist"}, {"distributor_yn", 1}});
    QTemporaryDir cards;
    ASSERT_TRUE(exportContacts(cards.path(), true, ImpExp::twCriteriaSupplierFavorite));
    EXPECT_EQ(QDir(cards.path()).entryList(QDir::Files), QStringList{"FavOne.vcf"});
    // The same export into the same folder again: the existing file is kept and the new one gets a
    // number.
    ASSERT_TRUE(exportContacts(cards.path(), true, ImpExp::twCriteriaSupplierFavorite));
    EXPECT_EQ(QDir(cards.path()).entryList(QDir::Files),
              (QStringList{"FavOne (2).vcf", "FavOne.vcf"}));
    // Without a language the category texts are unknown: the export says so.
    m_language.reset();
    EXPECT_FALSE(exportContacts(cards.path()));
    EXPECT_FALSE(m_exportError.isEmpty());
}

TEST_F(ContactsTest, TheSupplierListSelectsByItsGridRows)
{
    addSupplier({{"name", "Left Out"}, {"distributor_yn", 1}});
    const qint64 chosen = addSupplier({{"name", "Chosen"}, {"distributor_yn", 1}});
    vbalGrid list;
    list.AddColumn(QStringLiteral("Supplier"));
    list.AddRow();
    // The row has no text, just the supplier's id as item data, so the export has to select by
    // this id.
    list.setCellItemData(1, 1, qint32(chosen));
    ImpExp::DataExport exporter;
    exporter.setApplication(&m_session.application());
    exporter.setLanguage(m_language.get());
    QTemporaryDir cards;
    exporter.setFolder(cards.path());
    exporter.setFileName(QStringLiteral("list"));
    exporter.setCriteriaType(ImpExp::twTypeGrid);
    // The grid travels as an object pointer in a variant. It is not handed over, so it has to live
    // until the export is done.
    exporter.setCriteriaFrom(QVariant::fromValue<QObject*>(&list));
    exporter.setCriteria(14336);
    ASSERT_TRUE(exporter.Export(ImpExp::twDataSuppliers, ImpExp::twExportFileOutlookContact));
    // The exporter adds the extension and reports the name it really used.
    EXPECT_EQ(exporter.FileName(), QStringLiteral("list.vcf"));
    QFile written(cards.filePath(QStringLiteral("list.vcf")));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    EXPECT_TRUE(bytes.contains("ORG:Chosen\r\n"));
    // Both suppliers are distributors, so the grid's rows alone decide which one is written.
    EXPECT_FALSE(bytes.contains("Left Out"));
    EXPECT_TRUE(bytes.contains("CATEGORIES:Supplier,Distributor\r\n"));
}

TEST_F(ContactsTest, SuppliersTravelInPackagesWithTheirPrices)
{
    const qint64 baker = addSupplier({{"name", "Baker"}, {"distributor_yn", 1}, {"email", "b@x"}});
    addPrice(baker, QStringLiteral("Sea Salt"), 3);
    QTemporaryDir packages;
    // No language is set here: unlike the contact export, a package does not need the category
    // texts.
    ImpExp::DataExport exporter;
    exporter.setApplication(&m_session.application());
    exporter.setFolder(packages.path());
    exporter.setFileName(QStringLiteral("suppliers"));
    exporter.setCriteriaType(ImpExp::twTypeAll);
    exporter.setCriteria(ImpExp::twCriteriaSupplierDistributor);
    ASSERT_TRUE(exporter.Export(ImpExp::twDataSuppliers, ImpExp::twExportFileSFX))
        << exporter.Error().toStdString();

    SessionFixture fresh;
    ASSERT_TRUE(fresh.logon());
    // No ingredients are added to the second database, unlike in the contact file test, so the
    // import has to find or make the ingredient of the price itself.
    m_import->setApplication(&fresh.application());
    m_import->setFolder(packages.path());
    ASSERT_TRUE(m_import->Import(ImpExp::twImportFileSFX));
    // Field 9, counted from 0, is the email.
    EXPECT_EQ(supplierValues(QStringLiteral("Baker")).section(QLatin1Char('|'), 9, 9),
              QStringLiteral("b@x"));
    EXPECT_EQ(pricesOf(QStringLiteral("Baker")), QStringList{"Sea Salt=3"});
    // Back to the fixture's session before the local one ends.
    m_import->setApplication(&m_session.application());
}

} // namespace
