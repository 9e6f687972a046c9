/*
 * Keeps ingredient entries in order and hands them out by position, as a list of objects or as a
 * string of line ids. Shared ownership keeps an entry alive while any list holds it.
 */
#include "RecipeIngredients.h"

#include "RecipeIngredient.h"

namespace TW3Lib {

RecipeIngredients::RecipeIngredients(QObject* parent) : QObject(parent) {}

RecipeIngredients::~RecipeIngredients() = default;

RecipeIngredient* RecipeIngredients::Item(int Index) const
{
    if (Index < 1 || Index > m_entries.size())
        return nullptr;
    // Position 1 is index 0; the pointer is borrowed and the list stays an owner.
    return m_entries.at(Index - 1).get();
}

QVariantList RecipeIngredients::NewEnum() const
{
    QVariantList items;
    for (const auto& entry : m_entries)
        items.append(QVariant::fromValue<QObject*>(entry.get()));
    return items;
}

void RecipeIngredients::Add(QObject* Item)
{
    if (auto* list = qobject_cast<RecipeIngredients*>(Item)) {
        // Iterating over a copy lets a list be added to itself: a,b becomes a,b,a,b.
        const auto entries = list->m_entries;
        for (const auto& entry : entries)
            m_entries.append(entry);
        return;
    }
    auto* entry = qobject_cast<RecipeIngredient*>(Item);
    if (!entry)
        return;
    // Entries are shared between the lists that hold them; one no list holds is not taken.
    const std::weak_ptr<RecipeIngredient> shared = entry->weak_from_this();
    if (const auto held = shared.lock())
        m_entries.append(held);
}

void RecipeIngredients::append(const std::shared_ptr<RecipeIngredient>& entry)
{
    // The entry must not be null, since RecipeItemIDs reads through each one.
    m_entries.append(entry);
}

QString RecipeIngredients::RecipeItemIDs() const
{
    QStringList ids;
    for (const auto& entry : m_entries)
        ids.append(QString::number(entry->RecipeItemID()));
    // Duplicates stay: 4, 7, 7 gives "4,7,7".
    return ids.join(QLatin1Char(','));
}

} // namespace TW3Lib
