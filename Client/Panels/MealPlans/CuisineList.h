#pragma once

#include "CuisineParents.h"
#include "MealCatalogueList.h"

#include <memory>

namespace TW3Lib {
class Search;
}

// The cuisines with the cuisine each belongs to. The task pane offers all cuisines and each
// parent cuisine: a parent shows the top-level cuisines and its own children. The cuisine
// dialog adds a cuisine or changes one; it gets the parents this list read.
class CuisineList : public MealCatalogueList
{
    Q_OBJECT

public:
    explicit CuisineList(QWidget* parent = nullptr);
    ~CuisineList() override;

    // Shows the top-level cuisines and the children of `parent` (0 for every cuisine); a
    // parent shown already changes nothing when `onlyIfChanged`. No cuisine is chosen after.
    void FilterByParent(qint32 parent, bool onlyIfChanged);
    // The title, with the parent's name after it.
    Q_INVOKABLE void SetCaption(qint32 parent);
    qint32 currentParent() const { return m_listType; }

protected:
    std::vector<Panels::ListTaskBar> taskBars() override;
    void loadSettings() override;
    void saveSettings() override;
    QString rowFilter() const override;
    void listRefilled() override;
    void addCompanions(::Parameters& bag) override;

private:
    // Reads the parent cuisines again; a parent once offered stays in the task pane, which
    // lists them by name.
    void readParents();
    void showParentTasks();
    QString parentName(qint32 parent) const;

    std::unique_ptr<TW3Lib::Search> m_parents;
    QList<CuisineParents::Parent> m_offeredParents;
    qint32 m_listType = 0;
};
