/*
 * Runs the dialogs without a user. A callback given to whenModalShown() acts on the dialog and
 * closes it while the Show call is still waiting, so it must be registered before that call. The
 * other tests cover the conversion of file filters and the answers given when there is no printer.
 */
#include "Dialogs.h"
#include "FileFilters.h"
#include "ModalDialogs.h"
#include "Printer.h"
#include "TestSupport.h"
#include "Variant.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QPrinterInfo>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using kvcmnfnc::Dialogs;

TEST(FileFilters, WindowsFiltersBecomeNameFilters)
{
    using kvcmnfnc::FileFilters::toNameFilters;
    const QChar nul(0);
    // A filter is a row of description and pattern pairs with a NUL after each part, and ";"
    // between patterns becomes a blank. The later cases leave out the last NUL, give an empty
    // pattern, whose pair is dropped, and give an empty description, which the pattern then
    // replaces.
    const struct
    {
        QString filter;
        QStringList expected;
    } cases[] = {
        {"", {}},
        {QString("Pantrio databases") + nul + "*.box" + nul, {"Pantrio databases (*.box)"}},
        {QString("Pictures") + nul + "*.jpg;*.png" + nul + "All files" + nul + "*.*" + nul,
         {"Pictures (*.jpg *.png)", "All files (*.*)"}},
        {QString("Text") + nul + "*.txt", {"Text (*.txt)"}},
        {QString("Broken") + nul + nul + "Menus" + nul + " *.mnu " + nul, {"Menus (*.mnu)"}},
        {QString() + nul + "*.csv" + nul, {"*.csv (*.csv)"}},
    };
    for (const auto& test : cases)
        EXPECT_EQ(toNameFilters(test.filter), test.expected) << test.filter.toStdString();
}

TEST(Dialogs, ShowSaveProposesTheFileName)
{
    TestSupport::TempFolder folder;
    Dialogs dialogs;
    dialogs.setTitle("Export menu");
    dialogs.setInitialDir(folder.path());
    dialogs.setFileName("menu.box");
    dialogs.setFilter(QString("Menus") + QChar(0) + "*.box" + QChar(0));
    QString shownTitle;
    TestSupport::whenModalShown<QFileDialog>([&](QFileDialog* dialog) {
        shownTitle = dialog->windowTitle();
        // QFileDialog declares accept() as protected, so the call goes through the base class,
        // where it is public.
        static_cast<QDialog*>(dialog)->accept();
    });
    EXPECT_EQ(dialogs.ShowSave(0), folder.file("menu.box"));
    EXPECT_EQ(shownTitle, "Export menu");

    TestSupport::whenModalShown<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
    // Cancelling gives an empty string, although a file name is still set on the object.
    EXPECT_EQ(dialogs.ShowOpen(0), "");
}

TEST(Dialogs, ShowColorKeepsItsOwnCustomColours)
{
    Dialogs dialogs;
    TestSupport::whenModalShown<QColorDialog>([](QColorDialog* dialog) {
        // Qt holds one set of custom colours for the whole application, so `dialogs` has to keep
        // its own between calls.
        QColorDialog::setCustomColor(0, QColor(10, 20, 30));
        dialog->setCurrentColor(QColor(1, 2, 3));
        dialog->accept();
    });
    // Red is the lowest byte: red 1, green 2 and blue 3 give 0x030201.
    EXPECT_EQ(dialogs.ShowColor(0), 0x030201);

    QColorDialog::setCustomColor(0, Qt::white); // another object's colours meanwhile
    QColor offered;
    TestSupport::whenModalShown<QColorDialog>([&](QColorDialog* dialog) {
        offered = QColorDialog::customColor(0);
        QColorDialog::setCustomColor(0, Qt::red);
        dialog->reject();
    });
    // Cancelling cannot be told by 0, because that is black; -1 lies outside the 24-bit colours.
    EXPECT_EQ(dialogs.ShowColor(0), -1);
    EXPECT_EQ(offered, QColor(10, 20, 30));

    TestSupport::whenModalShown<QColorDialog>([&](QColorDialog* dialog) {
        offered = QColorDialog::customColor(0);
        dialog->reject();
    });
    dialogs.ShowColor(0);
    EXPECT_EQ(offered, QColor(10, 20, 30)); // the cancelled call kept them
}

TEST(Printer, NoCurrentPrinterGivesEmpty)
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "this machine has a printer";
    kvcmnfnc::Printer printer;
    EXPECT_TRUE(Vb::isEmpty(printer.DisplayPrinterProperties(0)));
    EXPECT_EQ(printer.NumPrinters(), 0);
}
