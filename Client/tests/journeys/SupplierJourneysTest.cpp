#include "JourneyWindow.h"
#include "OnScreen.h"
#include "PlanSteps.h"
#include "UserInput.h"

#include <TestSupport.h>
#include <basMain.h>
#include <twEnums.h>
#include <vbalExplorerBarCtl.h>
#include <vbalGrid.h>

#include <QDir>
#include <QFile>
#include <QHash>

#include <QAbstractItemModel>
#include <QLocale>
#include <QTableView>
#include <memory>

using namespace UserInput;

// A cook's ways through the suppliers and their coupons: the suppliers listed by kind, and a
// coupon written for one of them that the list marks as it nears its expiry.
class SupplierJourneys : public JourneyWindow
{
protected:
    struct Shop
    {
        const char* name;
        const char* telephone;
        const char* contact;
        bool distributor;
    };

    static QWidget* taskPane() { return OnScreen::first<vbalExplorerBarCtl>(); }
    static QTableView* list() { return OnScreen::first<QTableView>(); }

    // File › New › Supplier for each shop: its name, then its telephone, contact and kind on
    // the general details, kept with Done.
    static void storeShops(std::initializer_list<Shop> shops)
    {
        for (const Shop& shop : shops) {
            ASSERT_TRUE(choose({"File", "New", "Supplier"}));
            ASSERT_TRUE(waitForText("New Supplier")) << OnScreen::describe().toStdString();
            ASSERT_TRUE(fill("Name:", shop.name));
            // The editor opens again on the page it was left on.
            if (OnScreen::find("General Details", taskPane()).isValid()) {
                ASSERT_TRUE(click("General Details", taskPane()));
            }
            ASSERT_TRUE(fill("Telephone:", shop.telephone));
            ASSERT_TRUE(fill("Contact:", shop.contact));
            if (shop.distributor) {
                ASSERT_TRUE(click("Distributor"));
            }
            ASSERT_TRUE(click("Done"));
            ASSERT_TRUE(waitFor([] { return !OnScreen::find("Telephone:").isValid(); }))
                << shop.name << ": Done leaves the editor";
        }
    }

    // The toolbar's Wine tab, then its Suppliers item.
    void openSupplierList()
    {
        click(OnScreen::find("Wine", part("tlbMain")));
        const QList<OnScreen::Spot> items = OnScreen::findAll("Suppliers", part("tlbMain"));
        ASSERT_FALSE(items.isEmpty());
        click(items.last());
        ASSERT_TRUE(waitForText("Go to Supplier")) << OnScreen::describe().toStdString();
    }

    // The texts of the list's rows in one column, top-down, as shown.
    static QStringList column(int number)
    {
        QStringList shown;
        QAbstractItemModel* rows = list()->model();
        for (int row = 0; row < rows->rowCount(); ++row)
            shown << rows->index(row, number).data().toString();
        return shown;
    }
};

// The suppliers show with their telephone and contact; the view of distributors lists only
// those, under its own title.
TEST_F(SupplierJourneys, TheSuppliersAreListedByKind)
{
    ASSERT_TRUE(startProgram());
    storeShops({{"Harbour Fish", "555-0110", "Mara", true},
                {"Corner Grocer", "555-0120", "Tom", false},
                {"Valley Dairy", "555-0130", "Ines", true}});
    openSupplierList();
    ASSERT_TRUE(listShows("Valley Dairy"));
    const QStringList names = column(0);
    for (const char* name : {"Corner Grocer", "Harbour Fish", "Valley Dairy"})
        EXPECT_TRUE(names.contains(QLatin1String(name))) << name;
    const int grocer = names.indexOf(QStringLiteral("Corner Grocer"));
    EXPECT_EQ(column(1).value(grocer), QStringLiteral("555-0120"));
    EXPECT_EQ(column(3).value(grocer), QStringLiteral("Tom"));
    picture(QStringLiteral("supplier_list"));

    ASSERT_TRUE(click("Distributor", taskPane()));
    ASSERT_TRUE(waitFor([] { return !column(0).contains(QStringLiteral("Corner Grocer")); }))
        << OnScreen::describe().toStdString();
    EXPECT_EQ(column(0), (QStringList{"Harbour Fish", "Valley Dairy"}));
    EXPECT_TRUE(OnScreen::findOn("Distributor", "kvcmctl1::Hyperlink").isValid());
    picture(QStringLiteral("supplier_list_distributors"));
}

// A coupon written in the coupon list for a shop, due tomorrow, shows in that list with its
// supplier and its date, marked as expiring tomorrow.
TEST_F(SupplierJourneys, ACouponDueTomorrowIsMarkedInTheList)
{
    ASSERT_TRUE(startProgram());
    storeShops({{"Harbour Fish", "555-0110", "Mara", true}});
    openSupplierList();
    ASSERT_TRUE(click("Coupons", taskPane()));
    ASSERT_TRUE(waitForText("Done")) << OnScreen::describe().toStdString();

    const QDate due = QDate::currentDate().addDays(1);
    whenWindowShows("Add Coupon", [due](QWidget* dialog) {
        EXPECT_TRUE(pick("Supplier:", "Harbour Fish"));
        EXPECT_TRUE(fill("Code:", "FISH20"));
        PlanSteps::pickDay("Expires:", due);
        EXPECT_TRUE(fill("Notes:", "Twenty off the catch of the day"));
        picture(QStringLiteral("supplier_add_coupon"), dialog);
        EXPECT_TRUE(click("Add", dialog));
    });
    ASSERT_TRUE(click("New..."));
    ASSERT_TRUE(waitFor([] { return column(2).contains(QStringLiteral("FISH20")); }))
        << OnScreen::describe().toStdString();
    const int row = column(2).indexOf(QStringLiteral("FISH20"));
    EXPECT_EQ(column(4).value(row), QStringLiteral("Harbour Fish"));
    EXPECT_EQ(column(3).value(row), QStringLiteral("Twenty off the catch of the day"));
    EXPECT_EQ(column(5).value(row),
              QLocale().toString(due, QLocale::ShortFormat) + QStringLiteral("\nExpires tomorrow"));
    picture(QStringLiteral("supplier_coupon_list"));
}

// Shops kept in the address book come in from its contact file: shown first, stored on Import,
// and listed with their telephone and contact; only the contacts filed as suppliers come in.
TEST_F(SupplierJourneys, SuppliersComeInFromAContactFile)
{
    TestSupport::TempFolder folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("address-book.vcf"));
    QFile cards(path);
    ASSERT_TRUE(cards.open(QIODevice::WriteOnly));
    cards.write("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Mara Lind\r\nORG:Harbour Fish\r\n"
                "TEL;TYPE=work,voice:555-0110\r\nEMAIL;TYPE=internet:mara@harbour.example\r\n"
                "CATEGORIES:Supplier,Distributor\r\nEND:VCARD\r\n"
                "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Aunt Edna\r\nTEL:555-9999\r\nEND:VCARD\r\n");
    cards.close();

    ASSERT_TRUE(startProgram());
    openSupplierList();
    auto question = answer("OK");
    auto shownRows = std::make_shared<int>(-1);
    saveAs("Choose a Contact File", path, [shownRows] {
        whenWindowShows("Import from Contacts", [shownRows](QWidget* window) {
            if (auto* grid = OnScreen::first<vbalGrid>(window))
                *shownRows = grid->Rows();
            picture(QStringLiteral("supplier_import_contacts"), window);
            answer("OK");
            EXPECT_TRUE(click("Import", window));
        });
    });
    ASSERT_TRUE(click("Import from Contacts", taskPane()));
    ASSERT_TRUE(waitFor([] { return column(0).contains(QStringLiteral("Harbour Fish")); }))
        << OnScreen::describe().toStdString();
    EXPECT_EQ(*shownRows, 1) << "only the contact filed as a supplier";
    EXPECT_FALSE(question->isEmpty());
    const int row = column(0).indexOf(QStringLiteral("Harbour Fish"));
    EXPECT_EQ(column(1).value(row), QStringLiteral("555-0110"));
    EXPECT_EQ(column(2).value(row), QStringLiteral("mara@harbour.example"));
    EXPECT_EQ(column(3).value(row), QStringLiteral("Mara Lind"));
    picture(QStringLiteral("supplier_list_imported"));
}

// File › Print Preview of the distributors' view prints the distributors only, with their
// telephones.
TEST_F(SupplierJourneys, TheDistributorsPrintAsListed)
{
    ASSERT_TRUE(startProgram());
    storeShops(
        {{"Harbour Fish", "555-0110", "Mara", true}, {"Corner Grocer", "555-0120", "Tom", false}});
    openSupplierList();
    ASSERT_TRUE(click("Distributor", taskPane()));
    ASSERT_TRUE(waitFor([] { return !column(0).contains(QStringLiteral("Corner Grocer")); }))
        << OnScreen::describe().toStdString();
    ASSERT_TRUE(choose({"File", "Print Preview"}));
    ASSERT_TRUE(waitForText("Harbour Fish")) << OnScreen::describe().toStdString();
    const QStringList line = OnScreen::lineOf(QStringLiteral("Harbour Fish"));
    EXPECT_TRUE(line.contains(QStringLiteral("555-0110"))) << line.join(" | ").toStdString();
    EXPECT_FALSE(OnScreen::find("Corner Grocer").isValid()) << "not a distributor";
    EXPECT_EQ(shownMessages(), "");
    picture(QStringLiteral("supplier_list_report"));
}

// A shop's Coupons task lists that shop's coupons only, and its print preview prints them.
TEST_F(SupplierJourneys, AShopsCouponsAreListedAndPrintedForItAlone)
{
    ASSERT_TRUE(startProgram());
    storeShops(
        {{"Harbour Fish", "555-0110", "Mara", true}, {"Corner Grocer", "555-0120", "Tom", false}});
    openSupplierList();
    ASSERT_TRUE(click("Coupons", taskPane()));
    ASSERT_TRUE(waitForText("Done")) << OnScreen::describe().toStdString();
    const QDate due = QDate::currentDate().addDays(10);
    for (const auto& [shop, code] :
         {std::pair{"Harbour Fish", "FISH20"}, std::pair{"Corner Grocer", "BREAD5"}}) {
        whenWindowShows("Add Coupon", [due, shop = shop, code = code](QWidget* dialog) {
            EXPECT_TRUE(pick("Supplier:", shop));
            EXPECT_TRUE(fill("Code:", code));
            PlanSteps::pickDay("Expires:", due);
            EXPECT_TRUE(click("Add", dialog));
        });
        ASSERT_TRUE(click("New..."));
        ASSERT_TRUE(waitFor([code = code] { return column(2).contains(QLatin1String(code)); }))
            << OnScreen::describe().toStdString();
    }

    openSupplierList();
    doubleClick(OnScreen::find("Harbour Fish", list()));
    ASSERT_TRUE(waitFor([] { return fieldText("Name:") == QLatin1String("Harbour Fish"); }))
        << OnScreen::describe().toStdString();
    ASSERT_TRUE(click("Coupons", taskPane()));
    ASSERT_TRUE(waitFor([] { return column(2).contains(QStringLiteral("FISH20")); }))
        << OnScreen::describe().toStdString();
    EXPECT_EQ(column(2), QStringList{"FISH20"});

    ASSERT_TRUE(choose({"File", "Print Preview"}));
    ASSERT_TRUE(waitForText("Coupons")) << OnScreen::describe().toStdString();
    ASSERT_TRUE(waitForText("FISH20")) << OnScreen::describe().toStdString();
    const QStringList line = OnScreen::lineOf(QStringLiteral("FISH20"));
    EXPECT_TRUE(line.contains(QStringLiteral("Harbour Fish"))) << line.join(" | ").toStdString();
    EXPECT_FALSE(OnScreen::find("BREAD5").isValid()) << "another shop's coupon";
    EXPECT_EQ(shownMessages(), "");
    picture(QStringLiteral("supplier_coupons_report"));
}

namespace {

// The cards of a contact file as an address book reads them: each card's properties by name
// (parameters after ';' dropped), folded lines joined.
QList<QHash<QString, QString>> readCards(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    text.replace(QStringLiteral("\r\n "), QString()).replace(QStringLiteral("\r\n\t"), QString());
    QList<QHash<QString, QString>> cards;
    for (const QString& line : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        const QString name = line.left(colon).section(QLatin1Char(';'), 0, 0).toUpper();
        const QString value = line.mid(colon + 1);
        if (name == QLatin1String("BEGIN") &&
            value.compare(QLatin1String("VCARD"), Qt::CaseInsensitive) == 0)
            cards.append(QHash<QString, QString>());
        else if (!cards.isEmpty() && !cards.last().contains(name))
            cards.last().insert(name, value);
    }
    return cards;
}

} // namespace

// The distributors written in the editor go out to a contact file that an address book reads:
// one card each, with the shop's name, telephone and contact; the shop of no kind stays out.
TEST_F(SupplierJourneys, SuppliersGoOutToAContactFile)
{
    TestSupport::TempFolder folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("Suppliers.vcf"));
    ASSERT_TRUE(startProgram());
    storeShops({{"Harbour Fish", "555-0110", "Mara Lind", true},
                {"Corner Grocer", "555-0120", "Tom", false},
                {"Valley Dairy", "555-0130", "Ines", true}});
    openSupplierList();
    ASSERT_TRUE(listShows("Valley Dairy"));
    auto question = answer("OK");
    auto told = std::make_shared<std::shared_ptr<QString>>();
    saveAs("Save the Contacts As", path, [told] { *told = answer("OK"); });
    ASSERT_TRUE(click("Export to Contacts", taskPane()));
    ASSERT_TRUE(waitFor([told] { return *told && !(*told)->isEmpty(); }))
        << OnScreen::describe().toStdString();
    EXPECT_FALSE(question->isEmpty());
    EXPECT_EQ(**told, QStringLiteral("The suppliers were exported."));

    const QList<QHash<QString, QString>> cards = readCards(path);
    ASSERT_EQ(cards.size(), 2) << "the two distributors; the file: " << path.toStdString();
    QStringList shops;
    for (const auto& card : cards) {
        EXPECT_TRUE(card.value(QStringLiteral("VERSION")).startsWith(QLatin1Char('2')) ||
                    card.value(QStringLiteral("VERSION")).startsWith(QLatin1Char('3')));
        EXPECT_FALSE(card.value(QStringLiteral("FN")).isEmpty()) << "every card needs FN";
        shops << card.value(QStringLiteral("ORG")).section(QLatin1Char(';'), 0, 0);
    }
    shops.sort();
    EXPECT_EQ(shops, (QStringList{"Harbour Fish", "Valley Dairy"}));
    const auto fish =
        cards[cards[0].value(QStringLiteral("ORG")).startsWith(QLatin1String("Harbour")) ? 0 : 1];
    EXPECT_EQ(fish.value(QStringLiteral("TEL")), QStringLiteral("555-0110"));
    EXPECT_EQ(fish.value(QStringLiteral("FN")), QStringLiteral("Mara Lind"));
}

// A list of shops none of which is a distributor, a manufacturer or a favourite gives no
// contact: the cook is told so, and no file is left behind as if it had been written.
TEST_F(SupplierJourneys, AListWithNoContactToWriteSaysSo)
{
    TestSupport::TempFolder folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("Suppliers.vcf"));
    ASSERT_TRUE(startProgram());
    storeShops({{"Corner Grocer", "555-0120", "Tom", false}});
    openSupplierList();
    ASSERT_TRUE(listShows("Corner Grocer"));
    auto question = answer("OK");
    auto told = std::make_shared<std::shared_ptr<QString>>();
    saveAs("Save the Contacts As", path, [told] { *told = answer("OK"); });
    ASSERT_TRUE(click("Export to Contacts", taskPane()));
    ASSERT_TRUE(waitFor([told] { return *told && !(*told)->isEmpty(); }))
        << OnScreen::describe().toStdString();
    EXPECT_FALSE((*told)->contains(QStringLiteral("were exported"))) << (*told)->toStdString();
    EXPECT_TRUE((*told)->contains(
        QStringLiteral("No supplier of this list is a distributor, a manufacturer or a favourite")))
        << (*told)->toStdString();
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}
