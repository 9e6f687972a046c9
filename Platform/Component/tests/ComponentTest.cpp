/*
 * Tests that objects are made, called, read, written and listened to purely by name. Before each
 * test the fixture writes a fresh registration file and points Component at it; the first create
 * or canCreate for a class then has to find its library through that file. The tests hold created
 * objects in unique_ptr, so each is destroyed when its test ends.
 */
#include "Component.h"
#include "KvError.h"
#include "TestSupport.h"

#include <QFile>
#include <gtest/gtest.h>

using Platform::Component;

namespace {

// A registration file naming the two test libraries, which this program does not link.
class ComponentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QFile file(m_folder.file(QStringLiteral("components.ini")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The file mixes a comment line, two real libraries and one library that does not exist,
        // so the tests can tell an unregistered name from a registered one whose file is absent.
        file.write("[Components]\n; test libraries\nTestGreet=" TEST_GREET_LIBRARY
                   "\nTestCount=" TEST_COUNT_LIBRARY "\nMissing=libDoesNotExist.so\n");
        file.close();
        Component::setRegistrationFile(file.fileName());
    }
    TestSupport::TempFolder m_folder;
};

} // namespace

TEST_F(ComponentTest, CreatesClassesFromLibrariesNotLoadedYet)
{
    // The altered case checks that both the library and the class part match without regard to
    // case.
    std::unique_ptr<QObject> greeter(Component::create(QStringLiteral("testgreet.GREETER")));
    ASSERT_TRUE(greeter) << Component::lastError().toStdString();
    std::unique_ptr<QObject> counter(Component::create(QStringLiteral("TestCount.Counter")));
    ASSERT_TRUE(counter);
    EXPECT_EQ(Component::call(counter.get(), QStringLiteral("increment"), {5}).toInt(), 5);
    // Reading 5 back through the property shows that the call changed this object and did not just
    // return its argument.
    EXPECT_EQ(Component::property(counter.get(), QStringLiteral("Value")).toInt(), 5);
}

TEST_F(ComponentTest, CanCreateAnswersFalseForWhatCannotBeCreated)
{
    EXPECT_TRUE(Component::canCreate(QStringLiteral("TestGreet.Greeter")));
    // Each refusal differs: a class its library lacks, a library not registered, a registered file
    // that is absent, a name with no dot, and an empty name.
    EXPECT_FALSE(Component::canCreate(QStringLiteral("TestGreet.Nobody")));
    EXPECT_FALSE(Component::canCreate(QStringLiteral("Unknown.Class")));
    EXPECT_FALSE(Component::canCreate(QStringLiteral("Missing.Class")));
    EXPECT_FALSE(Component::canCreate(QStringLiteral("NoDot")));
    EXPECT_FALSE(Component::canCreate(QString()));
    EXPECT_EQ(Component::create(QStringLiteral("Missing.Class")), nullptr);
}

TEST_F(ComponentTest, CallsMembersAndPropertiesByName)
{
    std::unique_ptr<QObject> greeter(Component::create(QStringLiteral("TestGreet.Greeter")));
    ASSERT_TRUE(greeter);
    Component::setProperty(greeter.get(), QStringLiteral("name"), QStringLiteral("Ada"));
    // The text "2" must be converted to the int parameter, giving two parts joined by a comma.
    EXPECT_EQ(Component::call(greeter.get(), QStringLiteral("Greet"),
                              {QStringLiteral("Hi"), QStringLiteral("2")})
                  .toString(),
              QStringLiteral("Hi Ada, Hi Ada"));
    EXPECT_EQ(Component::call(greeter.get(), QStringLiteral("Echo"), {3.5}).toDouble(), 3.5);
    EXPECT_TRUE(Component::hasMember(greeter.get(), QStringLiteral("greet")));
    // Skipped arguments take their parameter's default value.
    EXPECT_EQ(Component::call(greeter.get(), QStringLiteral("Greet"), {QVariant(), QVariant()})
                  .toString(),
              QString());

    // Yields the number of the KvError raised, or 0 when nothing is thrown, so a missing error
    // fails the comparison.
    const auto numberOf = [](auto&& call) {
        try {
            call();
        } catch (const KvError& error) {
            return error.number();
        }
        return 0L;
    };
    EXPECT_EQ(numberOf([&] { Component::call(greeter.get(), QStringLiteral("Nothing")); }), 438);
    EXPECT_EQ(numberOf([&] { Component::call(greeter.get(), QStringLiteral("Fail")); }), 27000);
    // "many" cannot become an int, which is reported as 13 and not as an unknown member.
    EXPECT_EQ(numberOf([&] {
                  Component::call(greeter.get(), QStringLiteral("Greet"),
                                  {QStringLiteral("Hi"), QStringLiteral("many")});
              }),
              13);
    EXPECT_EQ(numberOf([&] { Component::property(greeter.get(), QStringLiteral("Nope")); }), 438);
}

TEST_F(ComponentTest, ConnectsEventsByNameWithByReferenceFlags)
{
    std::unique_ptr<QObject> greeter(Component::create(QStringLiteral("TestGreet.Greeter")));
    ASSERT_TRUE(greeter);
    Component::setProperty(greeter.get(), QStringLiteral("Name"), QStringLiteral("Bo"));
    QString seen;
    ASSERT_TRUE(Component::connectEvent(greeter.get(), QStringLiteral("beforegreet"), nullptr,
                                        [&](const QVariantList& arguments) {
                                            // The second argument carries the address of the flag
                                            // inside Announce; writing through it during the event
                                            // makes Announce return false.
                                            seen = arguments.at(0).toString();
                                            *arguments.at(1).value<bool*>() = true;
                                        }));
    EXPECT_FALSE(Component::call(greeter.get(), QStringLiteral("Announce")).toBool());
    EXPECT_EQ(seen, QStringLiteral("Bo"));
    EXPECT_FALSE(Component::connectEvent(greeter.get(), QStringLiteral("NoEvent"), nullptr,
                                         [](const QVariantList&) {}));
}
