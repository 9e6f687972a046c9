/*
 * Checks a notice control that fetches its text by number from a resource helper and opens a help
 * topic when its link is activated. The notice creates both helpers itself through the class
 * registry, so fakes are registered under the names it asks for. They leave what they were asked
 * in static members, where the test reads it.
 */
#include "EmptyGrid.h"
#include "Component.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Stand-ins for the resource library and the common functions that the notice reaches by
// name.
class FakeHelper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString DLLName MEMBER dllName)
    Q_PROPERTY(QString PicDLLName MEMBER picDllName)

public:
    // Knows the single number 2413 and answers others with an empty string. It notes the language
    // file at the moment of the call, which shows that the notice set DLLName beforehand.
    Q_INVOKABLE QString LoadStringFromDLL(qint32 id)
    {
        lastLanguage = dllName;
        return id == 2413 ? QStringLiteral("No items <yet>") : QString();
    }
    QString dllName;
    QString picDllName;
    // Static because the notice makes its own instance through the factory and the test holds no
    // pointer to it.
    static inline QString lastLanguage;
};

class FakeFunctions : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE QVariant HTMLHelp(const QVariant& window, const QString& file, int command,
                                  int data)
    {
        Q_UNUSED(window);
        requests.append(QStringLiteral("%1|%2|%3").arg(file).arg(command).arg(data));
        return {};
    }
    static inline QStringList requests;
};

// Has to run before Initialize, which looks the helper up by its registered name.
void registerFakes()
{
    Platform::Component::registerClass(QStringLiteral("Resource.Helper"),
                                       []() -> QObject* { return new FakeHelper; });
    Platform::Component::registerClass(QStringLiteral("kvcmnfnc.Cmn"),
                                       []() -> QObject* { return new FakeFunctions; });
}

} // namespace

TEST(EmptyGrid, ShowsTheNumberedTextAsALinkToItsHelpTopic)
{
    registerFakes();
    QWidget form;
    form.resize(400, 300);
    auto* notice = new EmptyGrid(&form);
    notice->hide();
    notice->setLanguageFile(QStringLiteral("PantrioUS.dll"));
    notice->setResourceFile(QStringLiteral("GUIRes.dll"));
    notice->setHelpFile(QStringLiteral("Help/PT20US.CHM"));
    notice->setHelpContextID(2413);
    notice->Initialize();
    EXPECT_EQ(notice->size(), QSize(217, 45));
    EXPECT_EQ(notice->text(), QStringLiteral("No items <yet>"));
    EXPECT_EQ(FakeHelper::lastLanguage, QStringLiteral("PantrioUS.dll"));

    notice->move(20, 30);
    notice->show();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // Emitting the signal stands in for a click on the link. The context number 2413 serves twice,
    // as the number of the text and as the help topic.
    Q_EMIT notice->label()->linkActivated(QStringLiteral("help"));
    EXPECT_EQ(FakeFunctions::requests, QStringList{QStringLiteral("Help/PT20US.CHM|15|2413")});

    // A number without a text leaves the notice empty.
    notice->setHelpContextID(1);
    notice->Initialize();
    EXPECT_TRUE(notice->text().isEmpty());
    EXPECT_TRUE(notice->label()->text().isEmpty());
}

#include "EmptyGridTest.moc"
