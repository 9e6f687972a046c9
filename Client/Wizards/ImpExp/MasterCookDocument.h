#pragma once

#include <QByteArray>
#include <QDomDocument>
#include <QList>
#include <QString>
#include <QStringList>

namespace ImpExp {

// A MasterCook document (".mx2") read as a stream: one pass finds where each recipe element
// begins and ends and refuses nesting deeper than MaxDepth, and a recipe is read into a small
// document of its own only when it is wanted. A document that breaks off keeps the recipes
// that are complete before the break.
class MasterCookDocument
{
public:
    // Recipes nest a few levels deep; a file nested far deeper is no recipe file.
    static constexpr int MaxDepth = 64;

    // The declaration is dropped before the stream sees it, as MasterCook writes declarations
    // the reader refuses; the encoding it names is read here.
    explicit MasterCookDocument(const QByteArray& bytes);

    qsizetype recipeCount() const { return m_recipes.size(); }
    QString recipeName(qsizetype index) const { return m_recipes.at(index).name; }
    // The first recipe that is a child of the root and is named `name`, -1 when none.
    qsizetype childRecipeNamed(const QString& name) const;
    // The recipe's element in a document of its own; a null document when it cannot be read.
    QDomDocument recipe(qsizetype index) const;
    // The texts of every element named `tag`, in the document's order, up to any break.
    QStringList texts(const QString& tag) const;

    // Why the stream ended before the document's end, empty when it did not; where it ended.
    QString error() const { return m_error; }
    qint64 errorLine() const { return m_errorLine; }
    bool tooDeep() const { return m_tooDeep; }

private:
    struct Recipe
    {
        QString name;
        qsizetype start = 0;
        qsizetype end = -1; // -1 while it is open
        bool child = false; // of the root
    };

    QString m_text;
    QList<Recipe> m_recipes;
    QString m_error;
    qint64 m_errorLine = 0;
    bool m_tooDeep = false;
};

} // namespace ImpExp
