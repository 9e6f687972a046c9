#pragma once

#include <QString>
#include <QVariant>

class QObject;

namespace TW3Lib {

// An owner record whose child collections announce their rows through the owner's events (a
// recipe's steps, techniques and equipment). The collections reach it through their Parent.
class RecordOwner
{
public:
    virtual ~RecordOwner() = default;

    // Raises the owner's event of that name: a row event ("ProcedureAdded", …) with IsNew as
    // the argument and the row as the item, or a retrieve event ("RetrieveStarted",
    // "RetrieveEnded") with the collection's class number and no item. Other names raise
    // nothing.
    virtual void EventRaise(const QString& EventName, const QVariant& Argument, QObject* Item) = 0;
};

} // namespace TW3Lib
