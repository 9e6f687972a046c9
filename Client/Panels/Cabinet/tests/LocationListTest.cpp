// The storage location list on the catalogue kit: a change its save refuses leaves the list's
// location as stored, and the library's Dialog answers only its own forms.
#include "LocationList.h"
#include "Dialog.h"
#include "LibraryPanelFixture.h"

#include <Location.h>

#include <QTableView>
#include <QTest>

namespace {

class LocationListTest : public LibraryPanelTest<pnlCabinet::Dialog>
{
protected:
    LocationListTest() : LibraryPanelTest(QSize(640, 480)) {}
};

// The dialog's answer empties the name; the save refuses it with the list's message, and the
// next Edit starts from the stored name, not from the one that failed.
TEST_F(LocationListTest, AChangeThatFailsToSaveLeavesTheStoredLocation)
{
    insert(QStringLiteral("INSERT INTO locations (name) VALUES ('Cellar')"),
           QStringLiteral("locations"));
    m_host.show();
    auto* list = makePanel<LocationList>("LocationList");
    list->show();
    list->Refresh(nullptr);
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->model()->rowCount() > 0; }));
    list->grid()->setCurrentIndex(list->model()->index(0, 0));
    ASSERT_TRUE(list->currentItem());
    QObject::connect(list, &Panels::PanelControl::Form, list,
                     [](const QString&, Parameters* answer, bool* cancel, QVariant*) {
                         QObject* location =
                             answer->valueOr(QStringLiteral("Location")).value<QObject*>();
                         location->setProperty("Name", QString());
                         *cancel = false;
                     });
    messages.clear();
    list->EditItem();
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages().front().text,
              QStringLiteral("The storage location could not be saved."));
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->currentItem() != nullptr; }));
    EXPECT_EQ(list->currentItem()->Name(), QStringLiteral("Cellar"));
}

// A form of another library answers cancelled without a window.
TEST_F(LocationListTest, TheDialogAnswersOnlyItsOwnForms)
{
    EXPECT_EQ(pnlCabinet::Dialog::formNames(),
              (QStringList{"AddIngredient", "AddInventory", "AddLocation", "CabinetHistory"}));
    EXPECT_TRUE(dialog.Show(QStringLiteral("AddSupplier"), &bag));
}

} // namespace
