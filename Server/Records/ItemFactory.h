#pragma once

#include <QtGlobal>
#include <memory>

class QObject;
struct QMetaObject;

namespace TW3Lib {

class Application;

// The table behind Application.GetItem and CreateItem: item kind (twItemType) -> how to make a
// record of that kind. Each record class registers its kind once, in its own source file:
//
//     TW3LIB_ITEM_KIND(twItemType::Glass, Glass);
//
// A made record has had Init (with the Application) and, when the id is above 0, Load(id);
// kinds registered with TW3LIB_ITEM_KIND_LOADED_ALWAYS are loaded for every id, 0 included.
// The factory does not look at what Load returned. The record is returned without a parent:
// the caller owns it.
class ItemFactory
{
public:
    // Makes and initialises a record; raises what Init raises (KvError 91 without a session).
    using Maker = QObject* (*)(TW3Lib::Application* application, qint32 id, bool load);

    static void registerKind(int kind, Maker maker, bool loadEveryId = false,
                             const QMetaObject* type = nullptr);
    static bool isKnown(int kind);
    // The kind a record of a registered class is made as; 0 for any other object.
    static int kindOf(const QObject* record);
    // nullptr for an unknown kind.
    static QObject* make(int kind, TW3Lib::Application* application, qint32 id);

    template <class T>
    static QObject* makeRecord(TW3Lib::Application* application, qint32 id, bool load)
    {
        std::unique_ptr<T> record(new T());
        record->Init(application);
        if (load)
            record->Load(id);
        return record.release();
    }
};

} // namespace TW3Lib

#define TW3LIB_ITEM_KIND_CONCAT2(a, b) a##b
#define TW3LIB_ITEM_KIND_CONCAT(a, b) TW3LIB_ITEM_KIND_CONCAT2(a, b)
#define TW3LIB_ITEM_KIND_REGISTER(kind, Type, loadEveryId)                                         \
    static const bool TW3LIB_ITEM_KIND_CONCAT(tw3libItemKind_, __COUNTER__) =                      \
        (TW3Lib::ItemFactory::registerKind(kind, &TW3Lib::ItemFactory::makeRecord<Type>,           \
                                           loadEveryId, &Type::staticMetaObject),                  \
         true)
#define TW3LIB_ITEM_KIND(kind, Type) TW3LIB_ITEM_KIND_REGISTER(kind, Type, false)
#define TW3LIB_ITEM_KIND_LOADED_ALWAYS(kind, Type) TW3LIB_ITEM_KIND_REGISTER(kind, Type, true)
