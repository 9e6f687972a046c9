#pragma once

#include "CatalogueEntryDialog.h"

#include <QSet>
#include <memory>

class QComboBox;
namespace kvcmctl1 {
class FlatControl;
}
namespace TW3Lib {
class Cuisine;
class Search;
} // namespace TW3Lib

// Names a cuisine and the cuisine it belongs to; OK hands back the cuisine as "Cuisine". The
// parents come from the search handed as "Parents" (the dialog reads them itself without
// one), after a "no parent" entry; the cuisine itself and the cuisines under it are never
// offered, so no cuisine ends up under itself.
class frmAddCuisine : public CatalogueEntryDialog
{
    Q_OBJECT

public:
    explicit frmAddCuisine(QWidget* parent = nullptr);
    ~frmAddCuisine() override;

    QComboBox* parentBox() const { return m_cboType; }

protected:
    TW3Lib::ReferenceRecord* takeRecord(Parameters* bag) override;
    void showRecord(TW3Lib::ReferenceRecord& record) override;
    bool fieldsReady() override;
    bool fieldsOffered() const override;
    void writeRecord(TW3Lib::ReferenceRecord& record) override;
    QWidget* editFocus() const override;
    void activated() override;

private:
    void fillParents(TW3Lib::Search* parents, TW3Lib::Cuisine& cuisine);
    // The cuisine's id and the ids of every cuisine grouped under it, however deep.
    QSet<qint32> cuisineAndDescendants(qint32 cuisine) const;

    QComboBox* m_cboType;
    std::unique_ptr<TW3Lib::Search> m_ownParents;
    std::unique_ptr<kvcmctl1::FlatControl> m_flatParents;
};
