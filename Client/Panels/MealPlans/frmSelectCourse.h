#pragma once

#include "DialogFrame.h"

#include <QHash>
#include <memory>

class QTreeWidget;
class QTreeWidgetItem;

namespace TW3Lib {
class Search;
}

namespace pnlMealPlans {

// Every stored meal plan as a tree of its meal types and courses; Select on a course hands
// back "MealPlanID", "MealTypeID" and "CourseID" as texts of the ids, for the recipe panels
// to put their recipe there.
class frmSelectCourse : public Panels::DialogFrame
{
    Q_OBJECT

public:
    explicit frmSelectCourse(QWidget* parent = nullptr);
    ~frmSelectCourse() override;

    QTreeWidget* tree() const { return m_tvwPlans; }
    // The node of a key ("12;", "12;3;", "12;3;5"); nullptr when there is none.
    QTreeWidgetItem* node(const QString& key) const { return m_nodes.value(key); }

protected:
    void readInputs() override;
    void storeValues() override;

private:
    void searchStarted();
    void lineFound(qint32 position);
    QTreeWidgetItem* addNode(QTreeWidgetItem* parent, const QString& key, const QString& text);
    void nodeClicked(QTreeWidgetItem* item);
    void nodeDoubleClicked(QTreeWidgetItem* item);

    QTreeWidget* m_tvwPlans;
    std::unique_ptr<TW3Lib::Search> m_search;
    QHash<QString, QTreeWidgetItem*> m_nodes;
};

} // namespace pnlMealPlans
