/*
 * Runs the entry dialog for the small meal catalogues and lays out their grids, steered by the
 * MealCatalogueEntry given at construction. New and Edit both end in ask(), which puts the record
 * into the panel's bag, raises the form and reports whether it was answered. Saving is not done
 * here: the answer goes back to the caller.
 */
#include "MealCatalogueList.h"

#include "LibraryContext.h"
#include "RecordMode.h"
#include "basMealPlans.h"

#include <Application.h>
#include <Parameters.h>
#include <ReferenceRecord.h>
#include <Variant.h>

#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QTableView>

MealCatalogueList::MealCatalogueList(Declaration declaration, Panels::Catalogue catalogue,
                                     MealCatalogueEntry entry, QWidget* parent)
    : Panels::CatalogueList(basMealPlans::Library(), std::move(declaration), std::move(catalogue),
                            parent),
      m_entry(std::move(entry))
{
    // With 0 parts layOutList() sets no widths, so the header has to fill the grid itself.
    if (m_entry.widthParts == 0)
        grid()->horizontalHeader()->setStretchLastSection(true);
    // Looked up by object name; without such a label the title setting has no effect.
    auto* title = findChild<QLabel*>(QStringLiteral("lblNeoTitle"));
    if (m_entry.twoLineTitle && title) {
        title->setWordWrap(true);
        title->setGeometry(title->x(), 6, title->width(), 30);
    }
}

std::unique_ptr<TW3Lib::ReferenceRecord> MealCatalogueList::askNew()
{
    TW3Lib::Application* application = library().application();
    std::unique_ptr<TW3Lib::ReferenceRecord> item(
        application
            ? qobject_cast<TW3Lib::ReferenceRecord*>(application->CreateItem(m_entry.itemType))
            : nullptr);
    // On a cancelled dialog the new record is destroyed here with its unique_ptr.
    if (!item || !ask(*item, Panels::RecordAdd))
        return nullptr;
    return item;
}

bool MealCatalogueList::askChange(TW3Lib::ReferenceRecord& item)
{
    return ask(item, Panels::RecordEdit);
}

// The bag is emptied after the dialog: it names records the list does not keep.
bool MealCatalogueList::ask(TW3Lib::ReferenceRecord& item, int recordMode)
{
    // The bag may be destroyed while the form is up; the QPointer then turns null and the clearing
    // is skipped.
    QPointer<Parameters> bag = OwnParameters();
    bag->ClearAndAdd(m_entry.entryName, QVariant::fromValue<QObject*>(&item));
    // Comes after ClearAndAdd, which would otherwise wipe the companions.
    addCompanions(*bag);
    const bool answered = raiseForm(m_entry.formName, recordMode);
    if (bag)
        bag->Clear();
    return answered;
}

// The name column takes its share of the grid; the last 16 pixels stay free for the scroll bar.
void MealCatalogueList::layOutList()
{
    Panels::CatalogueList::layOutList();
    const int parts = m_entry.widthParts;
    QTableView* list = grid();
    if (parts <= 0 || !list)
        return;
    const int width = list->width();
    if (parts == 1) {
        list->setColumnWidth(0, qMax(0, width - 16));
        return;
    }
    // A grid 400 wide in 3 parts gives a part of 133: the name column gets 2 * 133 = 266 and the
    // second 133 - 16 = 117. The qMax keeps a very narrow grid from asking for a negative width.
    const int part = static_cast<int>(Vb::roundHalfEven(width / static_cast<double>(parts)));
    list->setColumnWidth(0, (parts - 1) * part);
    list->setColumnWidth(1, qMax(0, part - 16));
}

std::array<qint32, 3> MealCatalogueList::defaultScheme() const
{
    if (m_entry.greenScheme)
        return {10861212, 15200239, 5932618};
    return Panels::CatalogueList::defaultScheme();
}
