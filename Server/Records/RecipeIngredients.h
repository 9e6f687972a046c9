#pragma once

#include "twEnums.h"

#include <QList>
#include <QObject>
#include <QVariant>
#include <memory>

namespace TW3Lib {

class RecipeIngredient;

// The flattened ingredient list of a recipe: entries in the order they were added, without
// keys. Entries taken over from another list are shared with it, not copied.
class RecipeIngredients : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int Count READ Count)
    Q_PROPERTY(int Class READ Class)

public:
    explicit RecipeIngredients(QObject* parent = nullptr);
    ~RecipeIngredients() override;

    // The entry at a 1-based position; none for a position that names no entry.
    Q_INVOKABLE TW3Lib::RecipeIngredient* Item(int Index) const;
    int Count() const { return m_entries.size(); }
    Q_INVOKABLE QVariantList NewEnum() const;
    int Class() const { return twRecipeIngredients; }

    // Library-internal. Add takes an entry (Class 97) or every entry of another list (Class
    // 98); an object of any other class changes nothing.
    void Add(QObject* Item);
    void append(const std::shared_ptr<TW3Lib::RecipeIngredient>& entry);
    // The recipe line ids of the entries in order, joined by ",".
    QString RecipeItemIDs() const;

    QList<std::shared_ptr<TW3Lib::RecipeIngredient>>::const_iterator begin() const
    {
        return m_entries.cbegin();
    }
    QList<std::shared_ptr<TW3Lib::RecipeIngredient>>::const_iterator end() const
    {
        return m_entries.cend();
    }

private:
    QList<std::shared_ptr<TW3Lib::RecipeIngredient>> m_entries;
};

} // namespace TW3Lib
