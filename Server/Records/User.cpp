/*
 * Loads a user's row by id; saving, copying and deleting report success without touching the
 * database.
 */
#include "User.h"

#include "ItemFactory.h"

TW3LIB_ITEM_KIND(TW3Lib::twItemType::User, TW3Lib::User);

namespace TW3Lib {

User::User(QObject* parent) : Record(parent) {}

qint32 User::SaveAs(const QString&)
{
    return twRecordSuccess;
}

qint32 User::Save()
{
    return twRecordSuccess;
}

qint32 User::Delete()
{
    return twRecordSuccess;
}

void User::Load(qint32 ID)
{
    loadRow(ID);
}

} // namespace TW3Lib
