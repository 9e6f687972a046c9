#pragma once

#include "Dialog.h"
#include "LibraryPanelFixture.h"

#include <Category.h>
#include <Technique.h>
#include <TechniqueItems.h>
#include <twEnums.h>

// The meal plan library's technique windows on a logged-on copy of the shipped databases, with
// a technique category for the stored techniques they show.
class TechniquePanelTest : public LibraryPanelTest<pnlMealPlans::Dialog>
{
protected:
    TechniquePanelTest() : LibraryPanelTest(QSize(741, 595)) {}

    void SetUp() override
    {
        LibraryPanelTest::SetUp();
        if (HasFatalFailure())
            return;
        execute(
            QStringLiteral("INSERT INTO categories (name, \"type\") VALUES ('Knife work', 10)"));
        category = scalar(database(), QStringLiteral("SELECT MAX(id) FROM categories")).toInt();
    }

    std::unique_ptr<TW3Lib::Technique> technique(qint32 id = 0)
    {
        return std::unique_ptr<TW3Lib::Technique>(qobject_cast<TW3Lib::Technique*>(
            id > 0 ? application().GetItem(TW3Lib::twItemType::Technique, id)
                   : application().CreateItem(TW3Lib::twItemType::Technique)));
    }
    // A stored technique of the fixture's category with these steps, read back.
    std::unique_ptr<TW3Lib::Technique>
    storedTechnique(const QString& name, const QStringList& steps = {}, qint32 effort = 1)
    {
        auto made = technique();
        made->setName(name);
        made->setCategoryID(category);
        made->setEffort(effort);
        for (const QString& step : steps)
            made->Items()->Add(step);
        EXPECT_EQ(made->Save(), TW3Lib::twRecordSuccess);
        return technique(made->ID());
    }

    qint32 category = 0;
};
