/*
 * Checks that the print dialog's two outcomes come back as true and false and that it opens over
 * the given window.
 */
#include "SystemPrintDialog.h"
#include "ModalDialogs.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>
#include <gtest/gtest.h>

TEST(SystemPrintDialog, ShowsOverTheAskingWindowAndAnswersAsTheUserLeftIt)
{
    QWidget window;
    for (const auto& [result, printing] :
         {std::pair{QDialog::Rejected, false}, std::pair{QDialog::Accepted, true}}) {
        QPrinter printer;
        QWidget* shownOver = nullptr;
        // Set up before ask, which blocks until the dialog closes. The init capture turns the
        // structured binding into an ordinary variable.
        TestSupport::whenModalShown<QPrintDialog>([&, result = result](QPrintDialog* dialog) {
            shownOver = dialog->parentWidget();
            dialog->done(result);
        });
        EXPECT_EQ(Reports::SystemPrintDialog::ask(printer, &window), printing);
        EXPECT_EQ(shownOver, &window);
    }
}
