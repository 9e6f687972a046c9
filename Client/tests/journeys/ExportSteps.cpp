/*
 * Walks the export wizard through clicks and typed text, from the File menu to the OK of its last
 * page, and hands back what that page showed. The walk runs in a handler set before the menu entry
 * is chosen, so it is in place when the wizard opens; ticking a kind is one step of it. A string
 * shared by the handler and its caller carries the text out, and the caller waits until it is
 * filled.
 */
#include "ExportSteps.h"

#include "OnScreen.h"
#include "UserInput.h"

#include <vbalGrid.h>

#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

using namespace UserInput;

namespace ExportSteps {

void tickKind(QWidget* wizard, const QString& kind)
{
    auto* grid = wizard->findChild<vbalGrid*>(QStringLiteral("grdTypes"));
    ASSERT_NE(grid, nullptr);
    // Grid rows count from 1, so 0 means the kind is not found yet and keeps the loop going until
    // the first match.
    int kindRow = 0;
    for (int row = 1; row <= grid->Rows() && kindRow == 0; ++row) {
        if (grid->CellText(row, grid->ColumnCount()).toString() == kind)
            kindRow = row;
    }
    ASSERT_GT(kindRow, 0) << OnScreen::describe(wizard).toStdString();
    // Read before the click, because the wait below knows the tick only by a change from this
    // icon.
    const int untickedIcon = grid->CellIcon(kindRow, 1);
    const OnScreen::Spot spot = OnScreen::find(kind, wizard);
    ASSERT_TRUE(spot.isValid()) << OnScreen::describe(wizard).toStdString();
    click(OnScreen::Spot{spot.widget, QPoint(10, spot.point.y()), spot.text});
    ASSERT_TRUE(waitFor([grid, kindRow, untickedIcon] {
        return grid->CellIcon(kindRow, 1) != untickedIcon;
    })) << kind.toStdString()
        << " stays unticked";
}

QString exportThroughWizard(const QString& folder, const QString& format, const QStringList& kinds,
                            const QString& fileName, const std::function<void(QWidget*)>& options)
{
    // Held by the handler as well as by this function, so the string lives on if the wait below
    // gives up first.
    auto said = std::make_shared<QString>();
    whenWindowShows(QString(), [=](QWidget* wizard) {
        EXPECT_TRUE(click(format, wizard));
        EXPECT_TRUE(click("Next", wizard));
        // A wizard started from a list knows the kind and shows no kinds page.
        if (!kinds.isEmpty()) {
            for (const QString& kind : kinds)
                tickKind(wizard, kind);
            picture(QStringLiteral("export_wizard_kinds_") + fileName, wizard);
            EXPECT_TRUE(click("Next", wizard));
        }
        if (options)
            options(wizard);
        EXPECT_TRUE(waitForText("File name:", wizard)) << OnScreen::describe(wizard).toStdString();
        // The folder is picked in the folder dialog, the box takes no typing.
        whenWindowShows(QString(), [folder](QWidget*) {
            EXPECT_TRUE(fill("Directory:", folder));
            key(Qt::Key_Return);
        });
        // This click comes after the folder dialog's handler is set, which then has its steps
        // ready when the dialog opens.
        EXPECT_TRUE(click("Select...", wizard));
        // One file of all the records, under the name typed.
        if (OnScreen::find("One file per record", wizard).enabled &&
            !OnScreen::find("File name:", wizard).enabled) {
            EXPECT_TRUE(click("One file per record", wizard));
        }
        // The name box opens once the one-file choice has taken.
        EXPECT_TRUE(waitFor([wizard] { return OnScreen::find("File name:", wizard).enabled; }))
            << OnScreen::describe(wizard).toStdString();
        EXPECT_TRUE(fill("File name:", fileName));
        picture(QStringLiteral("export_wizard_destination_") + fileName, wizard);
        EXPECT_TRUE(click("Next", wizard));
        // An enabled OK is the sign that the run has ended, so this wait gets its own limit.
        EXPECT_TRUE(waitFor([wizard] { return OnScreen::find("OK", wizard).enabled; }, 30000))
            << OnScreen::describe(wizard).toStdString();
        picture(QStringLiteral("export_wizard_finished_") + fileName, wizard);
        *said = OnScreen::describe(wizard);
        EXPECT_TRUE(click("OK", wizard));
    });
    EXPECT_TRUE(choose({"File", "Export..."}));
    EXPECT_TRUE(waitFor([said] { return !said->isEmpty(); }));
    return *said;
}

} // namespace ExportSteps
