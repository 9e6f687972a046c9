#include "SubclassManager.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

struct Seen
{
    quint32 message;
    qintptr wParam;
    qintptr lParam;
    quint32 inProgress;
    int windowPaintsBefore;
};

class RecordingClient : public ISubclass
{
public:
    explicit RecordingClient(qint32 response, const int* windowPaints = nullptr)
        : m_response(response), m_windowPaints(windowPaints)
    {
    }
    qint32 MsgResponse() override { return m_response; }
    qint32 WindowProc(QObject*, quint32 message, qintptr wParam, qintptr lParam) override
    {
        seen.append({message, wParam, lParam, SubclassManager::instance()->MessageInProgress(),
                     m_windowPaints ? *m_windowPaints : 0});
        if (onMessage)
            onMessage();
        return 0;
    }
    QList<quint32> messages() const
    {
        QList<quint32> numbers;
        for (const Seen& one : seen)
            numbers.append(one.message);
        return numbers;
    }

    QList<Seen> seen;
    std::function<void()> onMessage;

private:
    qint32 m_response;
    const int* m_windowPaints;
};

// A widget that counts what reaches its own handlers.
class CountingWidget : public QWidget
{
public:
    int paints = 0;
    int moves = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
    void mouseMoveEvent(QMouseEvent*) override { ++moves; }
};

void sendMouseMove(QWidget* widget, QPoint point)
{
    QMouseEvent move(QEvent::MouseMove, point, widget->mapToGlobal(point), Qt::NoButton,
                     Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(widget, &move);
}

} // namespace

TEST(SubclassManager, ResponsesDecideWhetherAndWhenTheWindowHandlesTheMessage)
{
    CountingWidget window;
    window.resize(100, 80);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    SubclassManager* manager = SubclassManager::instance();

    // Post-processing clients see the paint after the window has painted itself.
    RecordingClient painter(ISubclass::PostProcess, &window.paints);
    ASSERT_TRUE(manager->WatchMessage(&painter, &window, SubclassManager::WM_PAINT));
    EXPECT_FALSE(manager->WatchMessage(&painter, &window, SubclassManager::WM_PAINT));
    const int paintsBefore = window.paints;
    window.repaint();
    ASSERT_FALSE(painter.seen.isEmpty());
    EXPECT_EQ(painter.seen.last().message, quint32(SubclassManager::WM_PAINT));
    EXPECT_EQ(painter.seen.last().inProgress, quint32(SubclassManager::WM_PAINT));
    EXPECT_EQ(painter.seen.last().windowPaintsBefore, paintsBefore + 1);
    EXPECT_EQ(window.paints, paintsBefore + 1); // painted once, not twice
    EXPECT_EQ(manager->MessageInProgress(), 0u);

    // A consuming client keeps the message from the window; positions and keys are packed.
    RecordingClient consumer(ISubclass::Consume);
    manager->WatchMessage(&consumer, &window, SubclassManager::WM_MOUSEMOVE);
    sendMouseMove(&window, QPoint(7, 9));
    EXPECT_EQ(window.moves, 0);
    ASSERT_EQ(consumer.seen.size(), 1);
    EXPECT_EQ(consumer.seen[0].lParam, qintptr((9 << 16) | 7));
    EXPECT_EQ(consumer.seen[0].wParam, qintptr(0x1 | 0x4)); // left button, shift

    // A pre-processing client sees it and the window still handles it.
    ASSERT_TRUE(manager->UnwatchMessage(&consumer, &window, SubclassManager::WM_MOUSEMOVE));
    EXPECT_FALSE(manager->UnwatchMessage(&consumer, &window, SubclassManager::WM_MOUSEMOVE));
    RecordingClient watcher(ISubclass::PreProcess);
    manager->WatchMessage(&watcher, &window, SubclassManager::WM_MOUSEMOVE);
    sendMouseMove(&window, QPoint(1, 2));
    EXPECT_EQ(window.moves, 1);
    EXPECT_EQ(watcher.seen.size(), 1);
    EXPECT_EQ(consumer.seen.size(), 1);

    manager->UnwatchMessage(&painter, &window, SubclassManager::WM_PAINT);
    manager->UnwatchMessage(&watcher, &window, SubclassManager::WM_MOUSEMOVE);
}

TEST(SubclassManager, PostedPrivateMessagesAndFocusReachEveryWatchingClient)
{
    QWidget window;
    RecordingClient first(ISubclass::Consume);
    RecordingClient second(ISubclass::PreProcess);
    // Every instance shares the same watches.
    SubclassManager other;
    other.HookMessage(&first, &window, 1299);
    SubclassManager::instance()->WatchMessage(&second, &window, 1299);
    SubclassManager::instance()->WatchMessage(&second, &window, SubclassManager::WM_SETFOCUS);
    SubclassManager::instance()->WatchMessage(&second, &window, SubclassManager::WM_KILLFOCUS);

    SubclassManager::postMessage(&window, 1299, 5, 6);
    QCoreApplication::postEvent(&window, new QEvent(QEvent::Type(QEvent::User + 275)));
    QCoreApplication::sendPostedEvents(&window);
    ASSERT_EQ(first.seen.size(), 2);
    EXPECT_EQ(first.seen[0].message, 1299u);
    EXPECT_EQ(first.seen[0].wParam, 5);
    EXPECT_EQ(first.seen[0].lParam, 6);
    // The first client consumed both, so the second never saw them.
    EXPECT_TRUE(second.seen.isEmpty());

    QFocusEvent in(QEvent::FocusIn);
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(&window, &in);
    QApplication::sendEvent(&window, &out);
    EXPECT_EQ(second.messages(),
              (QList<quint32>{SubclassManager::WM_SETFOCUS, SubclassManager::WM_KILLFOCUS}));

    // A client that ends its watch from inside its handler is not called again.
    EXPECT_TRUE(other.UnhookMessage(&first, &window, 1299));
    SubclassManager::instance()->WatchMessage(&second, &window, 1299);
    second.onMessage = [&]() {
        SubclassManager::instance()->UnwatchMessage(&second, &window, 1299);
    };
    SubclassManager::postMessage(&window, 1299);
    SubclassManager::postMessage(&window, 1299);
    QCoreApplication::sendPostedEvents(&window);
    EXPECT_EQ(second.messages().count(1299u), 1);
}

TEST(SubclassManager, ScrollBarActionsWheelAndComboListsArriveAsMessages)
{
    QWidget form;
    auto* area = new QScrollArea(&form);
    auto* content = new QWidget;
    content->resize(100, 1000);
    area->setWidget(content);
    area->resize(100, 100);
    auto* combo = new QComboBox(&form);
    combo->addItems({QStringLiteral("a"), QStringLiteral("b")});
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    RecordingClient client(ISubclass::PreProcess);
    SubclassManager* manager = SubclassManager::instance();
    manager->WatchMessage(&client, area, SubclassManager::WM_VSCROLL);
    manager->WatchMessage(&client, area, SubclassManager::WM_MOUSEWHEEL);
    manager->WatchMessage(&client, area, SubclassManager::WM_NCLBUTTONDOWN);
    manager->WatchMessage(&client, &form, SubclassManager::WM_COMMAND);

    area->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    ASSERT_EQ(client.seen.size(), 1);
    EXPECT_EQ(client.seen[0].message, quint32(SubclassManager::WM_VSCROLL));
    EXPECT_EQ(client.seen[0].wParam & 0xFFFF, 3); // page down

    QWheelEvent wheel(QPointF(5, 5), area->viewport()->mapToGlobal(QPointF(5, 5)), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(area->viewport(), &wheel);
    // The wheel comes first; the area then scrolls, which is one more scroll message.
    ASSERT_EQ(client.messages(),
              (QList<quint32>{SubclassManager::WM_VSCROLL, SubclassManager::WM_MOUSEWHEEL,
                              SubclassManager::WM_VSCROLL}));
    EXPECT_EQ(qint16(quint16(client.seen[1].wParam >> 16)), -120);

    QTest::mousePress(area->verticalScrollBar(), Qt::LeftButton, {}, QPoint(5, 50));
    QTest::mouseRelease(area->verticalScrollBar(), Qt::LeftButton, {}, QPoint(5, 50));
    EXPECT_TRUE(client.messages().contains(quint32(SubclassManager::WM_NCLBUTTONDOWN)));

    client.seen.clear();
    combo->showPopup();
    combo->hidePopup();
    ASSERT_EQ(client.messages().count(quint32(SubclassManager::WM_COMMAND)), 2);
    EXPECT_EQ(client.seen[0].wParam >> 16, 7);     // dropped down
    EXPECT_EQ(client.seen.last().wParam >> 16, 8); // closed up
    EXPECT_EQ(client.seen[0].lParam, reinterpret_cast<qintptr>(combo));
}

TEST(SubclassManager, ADestroyedWindowTakesItsWatchesWithIt)
{
    RecordingClient client(ISubclass::PreProcess);
    auto* window = new QWidget;
    SubclassManager::instance()->WatchMessage(&client, window, 1299);
    delete window;
    auto* next = new QWidget; // may reuse the address
    SubclassManager::postMessage(next, 1299);
    QCoreApplication::sendPostedEvents(next);
    EXPECT_TRUE(client.seen.isEmpty());
    delete next;
}

TEST(SubclassManager, ClipboardChangesReachTheWindowsWatchingForThem)
{
    QWidget viewer;
    RecordingClient client(ISubclass::Consume);
    SubclassManager::instance()->WatchMessage(&client, &viewer, SubclassManager::WM_DRAWCLIPBOARD);
    QGuiApplication::clipboard()->setText(QStringLiteral("copied"));
    EXPECT_EQ(client.messages(), QList<quint32>{SubclassManager::WM_DRAWCLIPBOARD});
    SubclassManager::instance()->UnwatchMessage(&client, &viewer,
                                                SubclassManager::WM_DRAWCLIPBOARD);
    QGuiApplication::clipboard()->setText(QStringLiteral("again"));
    EXPECT_EQ(client.seen.size(), 1);
}
