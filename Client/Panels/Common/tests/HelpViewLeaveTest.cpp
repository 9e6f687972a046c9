#include "HelpView.h"
#include "Parameters.h"

#include <Component.h>
#include <Registry.h>
#include <TestSupport.h>

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// A recipe capture pane that holds rows.
class FilledCapturePane : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QObject* Server MEMBER server)
    Q_PROPERTY(QString LanguageFile MEMBER languageFile)
    Q_PROPERTY(QString ResourceFile MEMBER resourceFile)
    Q_PROPERTY(QString AppKey MEMBER appKey)
    Q_PROPERTY(qint16 Items MEMBER items)

public:
    Q_INVOKABLE void CreatePanel() {}
    Q_INVOKABLE void Refresh() {}

    QObject* server = nullptr;
    QString languageFile;
    QString resourceFile;
    QString appKey;
    qint16 items = 3;
};

// The library's check-box message: answers as the test chose and records each question.
class CheckBoxMessage : public QObject
{
    Q_OBJECT

public:
    // Returns true for cancel. Another form name or a bag of the wrong type also gives true,
    // without touching the box, so a wrong call from the view shows up as a refusal to leave.
    Q_INVOKABLE bool Show(const QString& form, QObject* parameters)
    {
        ++asked;
        auto* bag = qobject_cast<Parameters*>(parameters);
        if (form != QLatin1String("MsgBoxCheck") || !bag)
            return true;
        bag->Item(QStringLiteral("Value")).setValue(untick ? 0 : 1);
        return cancel;
    }

    // Static, because the message object is made by its component name and the tests hold no
    // pointer to it; SetUp therefore has to reset the three values before each test.
    static inline int asked = 0;
    static inline bool cancel = false;
    static inline bool untick = false;
};

PANTRIO_COMPONENT("pnlCommon.RecipeCapture", FilledCapturePane);
PANTRIO_COMPONENT("pnlCommon.Dialog", CheckBoxMessage);

const QString kAppKey = QStringLiteral("Software\\Pantrio\\Test");

struct HelpViewLeaveCheck : ::testing::Test
{
    void SetUp() override
    {
        CheckBoxMessage::asked = 0;
        CheckBoxMessage::cancel = false;
        CheckBoxMessage::untick = false;
    }
    TestSupport::TempRegistry registry;
};

} // namespace

TEST_F(HelpViewLeaveCheck, cancelKeepsTheCapturePaneShownOnce)
{
    HelpView view;
    view.setAppKey(kAppKey);
    view.ShowRecipeCapture();
    QSignalSpy panes(&view, &HelpView::Pane);
    CheckBoxMessage::cancel = true;

    view.ShowHelp(QStringLiteral("PT20US.CHM"), 12, QStringLiteral("pnlRecipes"));
    // A cancelled request leaves no trace: no Pane signal, and the help ID stays 0 instead of
    // taking the 12 asked for.
    EXPECT_EQ(panes.count(), 0);
    EXPECT_EQ(view.pane(), HelpView::twPaneCapture);
    EXPECT_EQ(view.HelpID(), 0);

    // With the box left ticked the question is not asked again.
    view.ShowHelp(QString(), 0, QStringLiteral("pnlCommon"));
    EXPECT_EQ(CheckBoxMessage::asked, 1);
    EXPECT_EQ(view.pane(), HelpView::twPaneHelp);
}

TEST_F(HelpViewLeaveCheck, okIsRememberedAcrossRestarts)
{
    {
        HelpView view;
        view.setAppKey(kAppKey);
        view.ShowRecipeCapture();
        view.ShowHelp(QString(), 0, QString());
        EXPECT_EQ(view.pane(), HelpView::twPaneHelp);
        view.ShowHelp(QString(), 0, QString());
        EXPECT_EQ(CheckBoxMessage::asked, 1);
    }
    QString stored;
    ASSERT_TRUE(Platform::Registry::read(Platform::Registry::CurrentUser,
                                         kAppKey + QStringLiteral("\\Panels\\Common\\HelpView"),
                                         QStringLiteral("FullCacheClear"), stored));
    // The first view is gone by now, so the second one can learn of the earlier answer only from
    // what was stored under the application key.
    EXPECT_EQ(stored, QStringLiteral("-1"));

    HelpView restarted;
    restarted.setAppKey(kAppKey);
    restarted.ShowRecipeCapture();
    restarted.ShowHelp(QString(), 0, QString());
    EXPECT_EQ(CheckBoxMessage::asked, 1);
    EXPECT_EQ(restarted.pane(), HelpView::twPaneHelp);
}

TEST_F(HelpViewLeaveCheck, cancelWithTheBoxUntickedAsksEveryTime)
{
    HelpView view;
    view.setAppKey(kAppKey);
    view.ShowRecipeCapture();
    CheckBoxMessage::cancel = true;
    CheckBoxMessage::untick = true;
    view.ShowHelp(QString(), 0, QString());
    view.ShowHelp(QString(), 0, QString());
    // Both calls are cancelled with the box at 0, so nothing is remembered and the second call
    // asks again.
    EXPECT_EQ(CheckBoxMessage::asked, 2);
    EXPECT_EQ(view.pane(), HelpView::twPaneCapture);
}

#include "HelpViewLeaveTest.moc"
