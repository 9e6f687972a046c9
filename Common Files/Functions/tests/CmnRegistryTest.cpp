/*
 * Checks the registry calls of Cmn and the message look-up of SysRegistry. The rename tests
 * prepare keys with Registry::write(), act through Cmn::RenameRegKey() and read back with
 * valueOf(), so their checks do not rest on Cmn's own reading. Failures are judged by the number
 * and source of the KvError, since callers see both.
 */
#include "Cmn.h"
#include "Component.h"
#include "KvError.h"
#include "Registry.h"
#include "SysRegistry.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using kvcmnfnc::Cmn;
using Platform::Registry;

namespace {

constexpr quint32 kMachine = Cmn::rrkHKeyLocalMachine;

QString valueOf(const QString& key, const QString& name)
{
    QString value;
    // The marker keeps a value that is absent apart from one that is stored as an empty string.
    return Registry::read(kMachine, key, name, value) ? value : QStringLiteral("<missing>");
}

} // namespace

TEST(CmnRegistry, GetRegKeyValueFallsBackToTheDefault)
{
    TestSupport::TempRegistry hives;
    Cmn cmn;
    const QString key = "Software\\Kv\\Pantrio\\4.0\\Options";
    const QString fallback = "0";
    EXPECT_EQ(cmn.GetRegKeyValue(kMachine, key, "PlaySounds", fallback).toString(), "0");
    cmn.SetRegKeyValue(kMachine, key, "PlaySounds", "1", Cmn::rrkRegSZ);
    // Value names match without regard to case: written as "PlaySounds", found as "playsounds".
    EXPECT_EQ(cmn.GetRegKeyValue(kMachine, key, "playsounds", fallback).toString(), "1");
    EXPECT_EQ(cmn.GetRegKeyValue(kMachine, key, "PlaySounds", "9").toString(), "1");
    // The variable passed as default must stay as it was, even after a stored value was found.
    EXPECT_EQ(fallback, "0");
    // Late-bound callers pass the default as they hold it.
    QVariant lateBound =
        Platform::Component::call(&cmn, "GetRegKeyValue", {kMachine, key, "Missing", "fallback"});
    EXPECT_EQ(lateBound.toString(), "fallback");
    // Another root is another hive.
    EXPECT_EQ(cmn.GetRegKeyValue(Cmn::rrkHKeyCurrentUser, key, "PlaySounds", "x").toString(), "x");

    // The deleted key lies three levels above `key`, so this passes only if the sub-keys go with
    // it.
    cmn.DelRegKey(kMachine, "Software\\Kv");
    EXPECT_FALSE(Registry::keyExists(kMachine, key));
}

TEST(CmnRegistry, RenameRegKeyMovesTheWholeTreeOverTheTarget)
{
    TestSupport::TempRegistry hives;
    const QString source = "Software\\Kv\\Pantrio\\3.5";
    const QString target = "Software\\Kv\\Pantrio\\4.0";
    Registry::write(kMachine, source, "Client", "/opt/pantrio");
    Registry::write(kMachine, source + "\\Paths", "Help", "/opt/pantrio/Help");
    // An empty name addresses the key's default value; here it also sits two levels down, which
    // tests the recursion.
    Registry::write(kMachine, source + "\\Paths\\Deep", "", "default value");
    // "Stale" and "Gone" exist only in the target, so their absence afterwards shows that the tree
    // is replaced and not merged.
    Registry::write(kMachine, target, "Stale", "old");
    Registry::write(kMachine, target + "\\Gone", "Value", "old");

    Cmn cmn;
    cmn.RenameRegKey(kMachine, source, target);
    // copyKeyTree() leaves the source in place, so its removal is a step of the rename itself.
    EXPECT_FALSE(Registry::keyExists(kMachine, source));
    EXPECT_EQ(valueOf(target, "Client"), "/opt/pantrio");
    EXPECT_EQ(valueOf(target + "\\Paths", "Help"), "/opt/pantrio/Help");
    EXPECT_EQ(valueOf(target + "\\Paths\\Deep", ""), "default value");
    EXPECT_EQ(valueOf(target, "Stale"), "<missing>");
    EXPECT_FALSE(Registry::keyExists(kMachine, target + "\\Gone"));
}

TEST(CmnRegistry, RenameRegKeyOfAMissingSourceChangesNothing)
{
    TestSupport::TempRegistry hives;
    const QString target = "Software\\Kv\\Pantrio\\4.0";
    Registry::write(kMachine, target, "Client", "kept");
    Cmn cmn;
    EXPECT_NO_THROW(cmn.RenameRegKey(kMachine, "Software\\Kv\\Pantrio\\3.0", target));
    EXPECT_EQ(valueOf(target, "Client"), "kept");
}

TEST(CmnRegistry, RenameRegKeyRefusesKeysWithinEachOther)
{
    TestSupport::TempRegistry hives;
    const QString key = "Software\\Kv\\Pantrio";
    Registry::write(kMachine, key, "Client", "kept");
    Cmn cmn;
    // The targets are the key itself, the same key in other case with a closing backslash, a key
    // below it, its parent and an empty name. Where one tree holds the other, clearing the target
    // or removing the source would also hit the tree that is to be kept.
    for (const QString& target : {key, QString("software\\kv\\PANTRIO\\"), key + "\\Sub",
                                  QString("Software\\Kv"), QString()}) {
        try {
            cmn.RenameRegKey(kMachine, key, target);
            // ADD_FAILURE() records the failure and goes on, so the remaining targets are still
            // tried.
            ADD_FAILURE() << "renamed onto " << target.toStdString();
        } catch (const KvError& error) {
            EXPECT_EQ(error.number(), 5);
            EXPECT_EQ(error.source(), "CCSysRegistry:renameKey");
        }
        // Reading the value after each attempt shows that the refusal comes before anything is
        // changed.
        EXPECT_EQ(valueOf(key, "Client"), "kept");
    }
}

TEST(CmnRegistry, MessageLookUpRaisesItsOwnErrors)
{
    using kvcmnfnc::SysRegistry::errorMessage;
    EXPECT_EQ(errorMessage(1013), "The configuration registry key could not be written.");
    // Zero has an error number of its own; any other code without a text shares 13808 and is
    // quoted in the message.
    const struct
    {
        long code;
        long number;
        QString text;
    } cases[] = {
        {0, 13807, "'0' is a invalid message ID."},
        {4242, 13808, "Message '4242' could not be found in System Message Table."},
    };
    for (const auto& test : cases) {
        try {
            errorMessage(test.code);
            ADD_FAILURE() << test.code;
        } catch (const KvError& error) {
            EXPECT_EQ(error.number(), test.number);
            EXPECT_EQ(error.description(), test.text);
            EXPECT_EQ(error.source(), "CCSysRegistry:getErrorMessage");
        }
    }
}
