#pragma once
// The fixture of the pantry and inventory entry strip tests.

#include "Dialog.h"
#include "LibraryPanelFixture.h"

#include <QCheckBox>
#include <QTest>

// Two ingredients, "Butter" and "Flour", each with a tablespoon measure (stock and levels are
// entered in one of the ingredient's measures), and a list panel shown with "Show the entry
// form" ticked.
template <class List> class EntryStripTest : public LibraryPanelTest<pnlCabinet::Dialog>
{
protected:
    EntryStripTest(QSize panelSize, const char* instanceName)
        : LibraryPanelTest(panelSize), m_instanceName(instanceName)
    {
    }

    void SetUp() override
    {
        LibraryPanelTest::SetUp();
        m_spoon = count(QStringLiteral("SELECT id FROM units WHERE plural = 'tablespoons'"));
        for (const char* name : {"Butter", "Flour"}) {
            const qint32 id =
                insert(QStringLiteral("INSERT INTO ingredients (name, \"type\") VALUES (?, 2)"),
                       QStringLiteral("ingredients"), {QLatin1String(name)});
            execute(QStringLiteral("INSERT INTO ingredients_measures (ingredient_id, unit_id, "
                                   "actualunit_id, weight) VALUES (?, ?, ?, 1)"),
                    {id, m_spoon, m_spoon});
        }
    }

    List* showListWithForm()
    {
        m_host.show();
        auto* list = makePanel<List>(m_instanceName);
        list->show();
        list->Refresh(nullptr);
        EXPECT_TRUE(QTest::qWaitFor([list] { return list->listWhole(); }));
        QTest::mouseClick(list->formCheck(), Qt::LeftButton, {},
                          QPoint(8, list->formCheck()->height() / 2));
        EXPECT_TRUE(list->entryStrip()->isVisible());
        return list;
    }

    // The tablespoons' unit id.
    qint32 m_spoon = 0;

private:
    const char* m_instanceName;
};
