#include "JourneyWindow.h"
#include "OnScreen.h"
#include "UserInput.h"

#include <Toolbar.h>
#include <vbalGrid.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTableView>
#include <QTreeWidget>

using namespace UserInput;

// A cook's contacts made into a distribution list: contact files the test writes into the
// contacts folder, imported into a new list and once more into the same list, and a file that
// is no contact file refused with a message that names it.
class ContactImportJourneys : public JourneyWindow
{
protected:
    struct Person
    {
        QString name;
        QString email;
    };

    // The contacts folder the import dialog shows on a fresh profile.
    static QString contactsFolder(const QString& sub)
    {
        const QString folder =
            QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
            QStringLiteral("/pantrio/contacts/") + sub;
        QDir().mkpath(folder);
        return folder;
    }

    static void writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    // One card per person, as a mail program writes them; the display name carries the
    // address in brackets where the person's own card does.
    static QByteArray cards(const QList<Person>& people)
    {
        QByteArray bytes;
        for (const Person& person : people)
            bytes += "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:" + person.name.toUtf8() +
                     "\r\nEMAIL;TYPE=INTERNET:" + person.email.toUtf8() + "\r\nEND:VCARD\r\n";
        return bytes;
    }

    static void openDistributionLists()
    {
        ASSERT_TRUE(click("Planning", OnScreen::first<Toolbar>()));
        ASSERT_TRUE(click("Distribution Lists", OnScreen::first<Toolbar>()));
        ASSERT_TRUE(waitForText("Go to Distribution List")) << OnScreen::describe().toStdString();
    }

    // The folder's node ticked (Space) and selected, then Import.
    static void importFolder(QWidget* dialog, const QString& folder, const char* pictureName)
    {
        ASSERT_TRUE(click("Next", dialog));
        ASSERT_TRUE(waitForText("Contact folders:", dialog));
        auto* tree = OnScreen::first<QTreeWidget>(dialog);
        ASSERT_TRUE(tree);
        ASSERT_TRUE(click(folder, tree)) << OnScreen::describe(dialog).toStdString();
        key(Qt::Key_Space);
        ASSERT_TRUE(waitFor([tree] {
            return tree->currentItem() && tree->currentItem()->checkState(0) == Qt::Checked;
        }));
        if (pictureName)
            picture(QString::fromLatin1(pictureName), dialog);
        ASSERT_TRUE(click("Import", dialog));
    }

    // The members grid of the open list, "name <email>" a row, in the grid's order.
    static QStringList membersShown()
    {
        QStringList rows;
        auto* grid = OnScreen::first<vbalGrid>();
        if (!grid)
            return rows;
        for (int row = 1; row <= grid->Rows(); ++row)
            rows << grid->CellText(row, 3).toString() + QStringLiteral(" <") +
                        grid->CellText(row, 2).toString() + QLatin1Char('>');
        return rows;
    }
};

TEST_F(ContactImportJourneys, ContactFilesBecomeMembersOfANewListAndOfTheSameListWithoutDuplicates)
{
    const QList<Person> friends{
        {QStringLiteral("Ann Smith"), QStringLiteral("ann@example.org")},
        {QStringLiteral("Bo Brown (bo@example.org)"), QStringLiteral("bo@example.org")},
        {QStringLiteral("Cy Green"), QStringLiteral("cy@example.org")}};
    writeFile(contactsFolder(QStringLiteral("Friends")) + QStringLiteral("/friends.vcf"),
              cards(friends));
    // Later: Ann's card under her new name, and Di, who is new.
    const QList<Person> later{{QStringLiteral("Ann Jones"), QStringLiteral("ann@example.org")},
                              {QStringLiteral("Di Gray"), QStringLiteral("di@example.org")}};
    writeFile(contactsFolder(QStringLiteral("Later")) + QStringLiteral("/later.vcf"), cards(later));

    ASSERT_TRUE(startProgram());
    openDistributionLists();
    whenWindowShows("Import Contacts", [](QWidget* dialog) {
        EXPECT_TRUE(click("New distribution list", dialog));
        type(QStringLiteral("Friends"));
        picture(QStringLiteral("contact_import_list"), dialog);
        importFolder(dialog, QStringLiteral("Friends"), "contact_import_folders");
    });
    ASSERT_TRUE(click("Import contacts"));
    ASSERT_TRUE(listShows("Friends")) << OnScreen::describe().toStdString();
    // The bracketed address leaves the display name, so Bo is named as the others are.
    const QStringList expected{"Ann Smith <ann@example.org>", "Bo Brown <bo@example.org>",
                               "Cy Green <cy@example.org>"};
    QStringList addresses;
    for (const Person& person : friends)
        addresses << person.email;
    EXPECT_TRUE(OnScreen::find(addresses.join(QStringLiteral("; ")), OnScreen::first<QTableView>())
                    .isValid())
        << OnScreen::describe(OnScreen::first<QTableView>()).toStdString();
    picture(QStringLiteral("contact_import_lists"));

    // Into the list made: Ann's address is a member already and keeps one row, renamed.
    whenWindowShows("Import Contacts", [](QWidget* dialog) {
        EXPECT_TRUE(pick("Name:", "Friends"));
        importFolder(dialog, QStringLiteral("Later"), nullptr);
    });
    ASSERT_TRUE(click("Import contacts"));
    // One new address, none repeated.
    addresses << later[1].email;
    ASSERT_TRUE(waitForText(addresses.join(QStringLiteral("; ")), OnScreen::first<QTableView>()))
        << OnScreen::describe().toStdString();
    doubleClick(OnScreen::find("Friends", OnScreen::first<QTableView>()));
    ASSERT_TRUE(waitForText("di@example.org", OnScreen::first<vbalGrid>()))
        << OnScreen::describe().toStdString();
    EXPECT_EQ(membersShown(),
              QStringList({"Ann Jones <ann@example.org>", "Bo Brown <bo@example.org>",
                           "Cy Green <cy@example.org>", "Di Gray <di@example.org>"}));
    picture(QStringLiteral("contact_import_members"));
}

TEST_F(ContactImportJourneys, AFileThatIsNoContactFileIsNamedAndNoListIsMade)
{
    writeFile(contactsFolder(QStringLiteral("Notes")) + QStringLiteral("/shopping.vcf"),
              QByteArrayLiteral("Milk, eggs and flour\r\n"));
    ASSERT_TRUE(startProgram());
    openDistributionLists();
    const std::shared_ptr<QString> told = answer(QStringLiteral("OK"));
    whenWindowShows("Import Contacts", [](QWidget* dialog) {
        EXPECT_TRUE(click("New distribution list", dialog));
        type(QStringLiteral("Notes"));
        importFolder(dialog, QStringLiteral("Notes"), nullptr);
    });
    ASSERT_TRUE(click("Import contacts"));
    ASSERT_TRUE(waitFor([told] { return !told->isEmpty(); }));
    EXPECT_TRUE(told->contains(QStringLiteral("shopping.vcf"))) << told->toStdString();
    ASSERT_TRUE(waitFor([] { return OnScreen::find("Import Contacts").isValid() == false; }));
    EXPECT_FALSE(OnScreen::find("Notes", OnScreen::first<QTableView>()).isValid());
}

// A card whose address runs on into a second line (a header smuggled in after it) never
// becomes a member: the import names the address on one line, and the list holds the others.
TEST_F(ContactImportJourneys, AnAddressWithALineBreakIsNamedAndLeftOutOfTheList)
{
    writeFile(contactsFolder(QStringLiteral("Club")) + QStringLiteral("/club.vcf"),
              cards({{QStringLiteral("Eve Hall"),
                      QStringLiteral("eve@example.org\\nBcc: all@example.org")},
                     {QStringLiteral("Fay Ford"), QStringLiteral("fay@example.org")}}));
    ASSERT_TRUE(startProgram());
    openDistributionLists();
    const std::shared_ptr<QString> told = answer(QStringLiteral("OK"));
    whenWindowShows("Import Contacts", [](QWidget* dialog) {
        EXPECT_TRUE(click("New distribution list", dialog));
        type(QStringLiteral("Club"));
        importFolder(dialog, QStringLiteral("Club"), nullptr);
    });
    ASSERT_TRUE(click("Import contacts"));
    ASSERT_TRUE(waitFor([told] { return !told->isEmpty(); }));
    EXPECT_TRUE(told->contains(QStringLiteral("not imported")));
    EXPECT_TRUE(told->endsWith(QStringLiteral("\neve@example.org Bcc: all@example.org")))
        << told->toStdString();
    ASSERT_TRUE(listShows("Club")) << OnScreen::describe().toStdString();
    doubleClick(OnScreen::find("Club", OnScreen::first<QTableView>()));
    ASSERT_TRUE(waitForText("fay@example.org", OnScreen::first<vbalGrid>()))
        << OnScreen::describe().toStdString();
    EXPECT_EQ(membersShown(), QStringList({"Fay Ford <fay@example.org>"}));
    picture(QStringLiteral("contact_import_refused_address"));
}

// On a fresh profile no contacts folder has been made: the folder page lists none to tick,
// and Import asks for one.
TEST_F(ContactImportJourneys, AContactsFolderThatIsNotThereIsNotListed)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                           QStringLiteral("/pantrio/contacts");
    ASSERT_TRUE(QDir(folder).removeRecursively());
    ASSERT_FALSE(QDir(folder).exists());
    ASSERT_TRUE(startProgram());
    openDistributionLists();
    const std::shared_ptr<QString> told = answer(QStringLiteral("OK"));
    whenWindowShows("Import Contacts", [](QWidget* dialog) {
        EXPECT_TRUE(click("New distribution list", dialog));
        type(QStringLiteral("Neighbours"));
        ASSERT_TRUE(click("Next", dialog));
        ASSERT_TRUE(waitForText("Contact folders:", dialog));
        auto* tree = OnScreen::first<QTreeWidget>(dialog);
        ASSERT_TRUE(tree);
        EXPECT_EQ(tree->topLevelItemCount(), 0);
        EXPECT_FALSE(OnScreen::find("contacts", tree).isValid())
            << OnScreen::describe(dialog).toStdString();
        picture(QStringLiteral("contact_import_no_folder"), dialog);
        ASSERT_TRUE(click("Import", dialog));
        ASSERT_TRUE(click("Cancel", dialog));
    });
    ASSERT_TRUE(click("Import contacts"));
    ASSERT_TRUE(waitFor([told] { return !told->isEmpty(); }));
    EXPECT_TRUE(told->contains(QStringLiteral("contact folder"))) << told->toStdString();
    EXPECT_FALSE(QDir(folder).exists());
}
