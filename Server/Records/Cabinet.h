#pragma once

#include "twEnums.h"

#include <QObject>
#include <QPointer>
#include <QVariant>

namespace KvADO {
class Database;
}

namespace TW3Lib {

class Application;
class CabinetItem;
class CabinetItems;
class ChildRecord;
class ShoppingList;

// The pantry: every pantry item of the open database, one per ingredient, keyed "I" + the
// ingredient id. Application holds the one pantry (Application.Cabinet). Changes are stored
// by Save, in one transaction; when it rolls back, the items keep their changes and marks for
// the next Save.
class Cabinet : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int Count READ Count)
    Q_PROPERTY(QString Name READ Name)
    Q_PROPERTY(int Class READ Class)

public:
    explicit Cabinet(QObject* parent = nullptr);
    ~Cabinet() override;

    // True as soon as one item is at or below its ingredient's minimum level.
    Q_INVOKABLE bool HasLowMinimumLevels();
    // Prints the pantry report (report 1) to a twPrintToEnum target, raising the print events
    // of the Application: the dispatcher's code, 0 when cancelled or without the report,
    // -999901 on a failure.
    Q_INVOKABLE qint32 PrintTo(int ToWhere);
    // A saved shopping list that restocks the items not yet on a list (every item when
    // ForceIngredients); the items without a list are then put on it. None when no line was
    // made or a save failed. The caller owns the list.
    Q_INVOKABLE TW3Lib::ShoppingList* CreateShoppingList(const QString& Name,
                                                         const QVariant& StartDate = QVariant(),
                                                         bool ForceIngredients = false);
    // The item of an ingredient with the given values and the letter "A", made when the
    // pantry has none; nothing is saved. An omitted quantity leaves the stored one.
    Q_INVOKABLE TW3Lib::CabinetItem* Add(qint32 IngredientID, double Cost = 0,
                                         const QVariant& Quantity = QVariant(), qint32 UnitID = 0,
                                         const QVariant& DatePurchased = QVariant(),
                                         const QVariant& DateExpires = QVariant(),
                                         qint32 LocationID = 0);
    // A stored item is flagged (letter "D") until the next Save, an unsaved one leaves at once.
    Q_INVOKABLE void Remove(qint32 IngredientID);
    Q_INVOKABLE void RemoveAll();
    // The item of an ingredient; none when the pantry has no item of it.
    Q_INVOKABLE TW3Lib::CabinetItem* Item(qint32 IngredientID) const;
    int Count() const;
    // The items in order, for enumeration by late-bound callers.
    Q_INVOKABLE QVariantList NewEnum() const;
    // The name of the pantry report; "Cabinet" without it.
    QString Name() const;
    int Class() const { return twCabinet; }
    // Stores the flagged deletions and every changed item, or only the item of the given
    // ingredient: 0, -100002 when a step failed, -100001 on a run-time error.
    Q_INVOKABLE qint32 Save(qint32 IngredientID = 0);

    // Library-internal.
    void Init(TW3Lib::Application* application);
    // Reads every pantry item again; false after an error (the items read so far stay), and
    // when the pantry was deleted meanwhile (the read serves the event loop).
    bool Load();
    // The delete pass of Save: flagged items (every item when OnlyFlagged is false), from the
    // last to the first.
    bool Delete(bool OnlyFlagged);
    // Adds an item under a key, replacing what the key held.
    void AddItem(TW3Lib::CabinetItem* item, const QString& key);
    // While a hold lives, Application.Cabinet does not read an empty pantry again on every
    // access: a fill of many shopping lines asks for the pantry once a line.
    class Hold
    {
    public:
        explicit Hold(TW3Lib::Cabinet* cabinet);
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        QPointer<TW3Lib::Cabinet> m_cabinet;
    };
    bool readsWhenEmpty() const { return m_holds == 0; }

    // For range-for over the items.
    class iterator
    {
    public:
        iterator(const Cabinet* owner, int position) : m_owner(owner), m_position(position) {}
        TW3Lib::CabinetItem* operator*() const;
        iterator& operator++()
        {
            ++m_position;
            return *this;
        }
        bool operator!=(const iterator& other) const { return m_position != other.m_position; }

    private:
        const Cabinet* m_owner;
        int m_position;
    };
    iterator begin() const { return iterator(this, 1); }
    iterator end() const { return iterator(this, Count() + 1); }

Q_SIGNALS:
    void BeforeDelete(QObject* Item, bool* Cancel);
    void PropertyChange(const QString& PropertyName);
    void WriteItem();
    void IngredientAdded(qint32 IngredientID);
    void IngredientChanged(qint32 IngredientID, qint32 OldIngredientID);
    void IngredientRemoved(qint32 IngredientID);

private:
    static QString keyOf(qint32 ingredientId);
    int m_holds = 0;
    bool saveItems(qint32 ingredientId);
    // The flagged items deleted and the changed ones saved in one transaction; false when
    // anything failed (nothing is stored then).
    bool storeItems(KvADO::Database* database, qint32 ingredientId);
    void flagOrDrop(TW3Lib::CabinetItem* item);
    // The positions of the items still flagged and listed, from the last to the first.
    QList<int> flaggedPositions();
    // What a save of one ingredient's item stores or deletes: that item and the flagged ones.
    QList<TW3Lib::ChildRecord*> itemsSavedWith(qint32 ingredientId);
    bool addShoppingLines(TW3Lib::ShoppingList* list, bool forceIngredients);

    QPointer<TW3Lib::Application> m_application;
    TW3Lib::CabinetItems* m_items;
    // The items Remove flagged, so that a save finds them without a walk of the pantry; those
    // deleted since or no longer flagged are passed over.
    QList<QPointer<TW3Lib::CabinetItem>> m_flagged;
};

} // namespace TW3Lib
