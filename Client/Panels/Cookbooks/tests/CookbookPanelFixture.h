/*
 * Gives the cookbook tests their shared helpers for loading a cookbook, storing a recipe and
 * reading back the latest messages.
 */
#pragma once

#include "Dialog.h"
#include "LibraryPanelFixture.h"

#include <Cookbook.h>
#include <twEnums.h>

// The cookbook library's windows on a logged-on copy of the shipped databases.
class CookbookPanelTest : public LibraryPanelTest<pnlCookbooks::Dialog>
{
protected:
    CookbookPanelTest() : LibraryPanelTest(QSize(741, 595)) {}

    // The caller owns the cookbook; if the cast gives null, the pointer is empty.
    std::unique_ptr<TW3Lib::Cookbook> cookbook(qint32 id)
    {
        return std::unique_ptr<TW3Lib::Cookbook>(qobject_cast<TW3Lib::Cookbook*>(
            application().GetItem(TW3Lib::twItemType::Cookbook, id)));
    }
    qint32 storedRecipe(const QString& name)
    {
        return insert(QStringLiteral("INSERT INTO recipes (name) VALUES (?)"),
                      QStringLiteral("recipes"), {name});
    }
    // Oldest first. With two messages and a count of 3 the start is held at 0, so both come back.
    QStringList lastMessages(int count) const
    {
        QStringList texts;
        const auto& all = messages.messages();
        for (qsizetype index = qMax<qsizetype>(0, all.size() - count); index < all.size(); ++index)
            texts << all.at(index).text;
        return texts;
    }
};
