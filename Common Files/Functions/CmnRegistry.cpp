// Registry values and keys of Cmn.
#include "Cmn.h"

#include "KvError.h"
#include "Registry.h"
#include "SysRegistry.h"

namespace kvcmnfnc {

namespace {

using Platform::Registry;

bool keysOverlap(const QString& first, const QString& second)
{
    const QString a = Registry::normalisedKey(first).toCaseFolded();
    const QString b = Registry::normalisedKey(second).toCaseFolded();
    const QString separator = QStringLiteral("\\");
    // The root itself holds every key.
    return a.isEmpty() || b.isEmpty() || a == b || a.startsWith(b + separator) ||
           b.startsWith(a + separator);
}

} // namespace

QVariant Cmn::GetRegKeyValue(quint32 RootKey, const QString& KeyName, const QString& ValueName,
                             const QString& ValueData)
{
    QString value;
    if (Registry::read(RootKey, KeyName, ValueName, value))
        return value;
    return ValueData;
}

void Cmn::SetRegKeyValue(quint32 RootKey, const QString& KeyName, const QString& ValueName,
                         const QString& ValueData, int DataType)
{
    Q_UNUSED(DataType); // every value is stored as text
    Registry::write(RootKey, KeyName, ValueName, ValueData);
}

void Cmn::DelRegKey(quint32 RootKey, const QString& KeyName)
{
    Registry::deleteKey(RootKey, KeyName);
}

void Cmn::RenameRegKey(quint32 Key, const QString& SourceKey, const QString& TargetKey)
{
    // Copying a tree onto itself or into itself and then deleting the source would lose it.
    if (keysOverlap(SourceKey, TargetKey))
        throw KvError::invalidProcedureCall(QStringLiteral("CCSysRegistry:renameKey"));
    SysRegistry::copyKeyTree(Key, SourceKey, TargetKey);
    DelRegKey(Key, SourceKey);
}

} // namespace kvcmnfnc
