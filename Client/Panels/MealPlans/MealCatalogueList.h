#pragma once

#include <CatalogueList.h>

#include <QString>
#include <array>

class Parameters;

// How a meal catalogue list asks for an entry: the record kind it makes for New, the bag entry
// that carries the record, the form the host shows, and the grid's share of the name column.
struct MealCatalogueEntry
{
    QString entryName; // "Cuisine", "MealType", …
    qint32 itemType = 0;
    QString formName; // "FormAddCuisine", …
    // The grid's width in parts: the name column takes all parts but one and the second
    // column the last part; 1 gives the name column the whole width; 0 stretches the last
    // column instead.
    int widthParts = 1;
    // The green scheme of the meal lists instead of the kit's blue one, by default.
    bool greenScheme = false;
    // A title too long for one line in the title bar takes two.
    bool twoLineTitle = false;
};

// One of the meal planner's small catalogues (cuisines, meal types, equipment, courses,
// preparations). New makes an empty record of the kind, Edit hands over the chosen one; both
// go to the entry dialog in the panel's bag under the kind's name, and the list saves what the
// dialog answered.
class MealCatalogueList : public Panels::CatalogueList
{
    Q_OBJECT

public:
    MealCatalogueList(Declaration declaration, Panels::Catalogue catalogue,
                      MealCatalogueEntry entry, QWidget* parent = nullptr);

protected:
    std::unique_ptr<TW3Lib::ReferenceRecord> askNew() override;
    bool askChange(TW3Lib::ReferenceRecord& item) override;
    void layOutList() override;
    std::array<qint32, 3> defaultScheme() const override;
    // What the dialog gets after the record, in the bag.
    virtual void addCompanions(Parameters& bag) { Q_UNUSED(bag); }

private:
    bool ask(TW3Lib::ReferenceRecord& item, int recordMode);

    MealCatalogueEntry m_entry;
};
