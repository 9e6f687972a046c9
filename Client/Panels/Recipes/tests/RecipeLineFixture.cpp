#include "RecipeLineFixture.h"

#include "GridRows.h"
#include "LibraryContext.h"
#include "Parameters.h"
#include "RecipeDetails.h"

#include <Database.h>
#include <Helper.h>
#include <Namespace.h>
#include <Options.h>
#include <vbalGrid.h>

void DialogStandIn::attach(QObject* panel)
{
    auto* control = qobject_cast<Panels::PanelControl*>(panel);
    QObject::connect(control, &Panels::PanelControl::Form, control,
                     [this](const QString& form, ::Parameters* bag, bool* cancel, QVariant* mode) {
                         Request request{form, mode ? *mode : QVariant(), {}, {}};
                         // Bag positions start at 1. The request is copied before the answer runs,
                         // since the answer may clear the bag.
                         for (int position = 1; bag && position <= bag->Count(); ++position) {
                             request.names << bag->Item(position).Name();
                             request.sent.insert(bag->Item(position).Name(),
                                                 bag->Item(position).Value());
                         }
                         m_requests << request;
                         // Without a bag or an answer the dialog counts as cancelled.
                         const bool confirmed = bag && m_answer && m_answer(form, *bag);
                         *cancel = !confirmed;
                     });
}

void RecipeLineTest::SetUp()
{
    RecipePanelTest::SetUp();
    application().Options()->setMeasureSystem(3);
    m_milk = newIngredient(QStringLiteral("whole milk"));
    m_egg = newIngredient(QStringLiteral("egg"));
}

RecipeDetails* RecipeLineTest::showRecipe(TW3Lib::Recipe& recipe)
{
    m_panel = makePanel();
    // Attached before the recipe is shown, so no form request goes unanswered.
    m_dialogs.attach(m_panel);
    m_host.show();
    m_panel->show();
    for (QWidget* pane : m_panel->form().sectionPanes())
        pane->setVisible(pane == m_panel->form().items.pane);
    show(*m_panel, recipe);
    return m_panel;
}

QString RecipeLineTest::text(qint32 id, const QVariant& first, const QVariant& second) const
{
    return m_panel->library().helper()->Translate(id, nullptr, QString(), false, first, second);
}

qint32 RecipeLineTest::insertRow(const QString& statement, const QString& table,
                                 const QVariantList& parameters)
{
    execute(statement, parameters);
    // The highest id is the new row's only while ids grow with each insert.
    return scalar(const_cast<RecipeLineTest*>(this)->application().Session()->Database(),
                  QStringLiteral("SELECT MAX(id) FROM ") + table)
        .toInt();
}

void RecipeLineTest::choose(vbalGrid* grid, int row)
{
    grid->ClearSelection();
    grid->setSelectedRow(row);
    // Emitted by hand so that the panel takes up the row as its current line.
    emit grid->SelectionChange(row, 1);
}

QString RecipeLineTest::cellOf(vbalGrid* grid, int row, const char* column)
{
    return grid->CellText(row, QLatin1String(column)).toString();
}

QStringList RecipeLineTest::rowOrders(vbalGrid* grid)
{
    QStringList shown;
    for (const qint32 order : GridRows::columnData(grid, QStringLiteral("Order")))
        shown << QString::number(order);
    return shown;
}
