#include "SupplierList.h"
#include "SupplierPanelFixture.h"
#include "frmImportSuppliers.h"

#include <FlatButton.h>
#include <ResultsModel.h>
#include <SaveDialogAnswerer.h>
#include <TestSupport.h>
#include <vbalGrid.h>

#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>

namespace {

class SupplierContactsTest : public SupplierPanelTest
{
protected:
    pnlSuppliers::SupplierList* shownList()
    {
        m_host.show();
        auto* list = makePanel<pnlSuppliers::SupplierList>("pnlSuppliers_SupplierList");
        list->show();
        list->Refresh(nullptr);
        return list;
    }
    // Answers the next open dialog with the file; what follows it is armed from there, so that
    // it waits for the window after that dialog.
    static void openWith(const QString& path, const std::function<void()>& then)
    {
        TestSupport::whenModalShown<QFileDialog>([path, then](QFileDialog* dialog) {
            then();
            TestSupport::acceptFileDialog(dialog, path);
        });
    }
    QString readAll(const QString& path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return QString::fromUtf8(file.readAll());
    }

    QTemporaryDir m_folder;
};

} // namespace

// The listed distributors and manufacturers go to the contact file the user names; a supplier
// of neither kind is left out. Read back after they were deleted, they are shown first and
// stored only on Import, and the list shows them again.
TEST_F(SupplierContactsTest, SuppliersTravelThroughAContactFile)
{
    addSupplier({"Baker Bros", "555-0101", "bake@example.com", "Ann", true, false});
    addSupplier({"Mill & Co", "555-0202", "", "Bob", false, true});
    addSupplier({"Plain Shop", "555-0303", "", "", false, false});
    pnlSuppliers::SupplierList* list = shownList();
    const QString path = m_folder.filePath(QStringLiteral("shops.vcf"));
    {
        TestSupport::SaveDialogAnswerer answerer([path](const auto&) { return path; });
        messages.setAnswer(Platform::MessageAnswer::Ok);
        list->ExportToContacts();
    }
    ASSERT_FALSE(messages.messages().isEmpty());
    EXPECT_EQ(messages.messages().last().text, QStringLiteral("The suppliers were exported."));
    const QString cards = readAll(path);
    EXPECT_TRUE(cards.contains(QStringLiteral("ORG:Baker Bros")));
    EXPECT_TRUE(cards.contains(QStringLiteral("ORG:Mill & Co")));
    EXPECT_FALSE(cards.contains(QStringLiteral("Plain Shop")));

    execute(QStringLiteral("DELETE FROM suppliers WHERE name <> 'Unknown (imported)'"));
    int shownRows = -1;
    openWith(path, [&] {
        whenShownActive<pnlSuppliers::frmImportSuppliers>([&](pnlSuppliers::frmImportSuppliers* w) {
            shownRows = w->grid()->Rows();
            EXPECT_TRUE(w->okButton()->Enabled());
            TestSupport::savePicture(*w, QStringLiteral("supplier_import_contacts_dialog.png"));
            w->okButton()->Click();
        });
    });
    messages.clear();
    list->ImportFromContacts();
    EXPECT_EQ(shownRows, 2);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM suppliers WHERE name IN "
                                   "('Baker Bros', 'Mill & Co') AND deleted_yn = 0")),
              2);
    ASSERT_FALSE(messages.messages().isEmpty());
    EXPECT_EQ(messages.messages().last().text, QStringLiteral("The suppliers were imported."));
    EXPECT_EQ(list->model()->rowCount(), 3);
}

// Cancel on the question, or no file chosen, does nothing; an import cancelled in its dialog
// stores nothing.
TEST_F(SupplierContactsTest, ACancelledExchangeChangesNothing)
{
    addSupplier({"Baker Bros", "555-0101", "", "", true, false});
    pnlSuppliers::SupplierList* list = shownList();
    messages.setAnswer(Platform::MessageAnswer::Cancel);
    list->ExportToContacts();
    list->ImportFromContacts();
    EXPECT_EQ(messages.messages().size(), 2) << "the two questions only";
    EXPECT_TRUE(QDir(m_folder.path()).isEmpty());

    const QString path = m_folder.filePath(QStringLiteral("one.vcf"));
    {
        TestSupport::SaveDialogAnswerer answerer([path](const auto&) { return path; });
        messages.setAnswer(Platform::MessageAnswer::Ok);
        list->ExportToContacts();
    }
    execute(QStringLiteral("DELETE FROM suppliers WHERE name = 'Baker Bros'"));
    openWith(path, [] {
        whenShownActive<pnlSuppliers::frmImportSuppliers>(
            [](pnlSuppliers::frmImportSuppliers* w) { w->cancelButton()->Click(); });
    });
    list->ImportFromContacts();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM suppliers WHERE name = 'Baker Bros'")), 0);
}
