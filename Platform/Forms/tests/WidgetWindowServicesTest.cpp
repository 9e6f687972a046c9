#include "WidgetWindowServices.h"

#include <QColor>
#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A window of two halves: red on the left, blue on the right.
class TwoColourWindow : public QWidget
{
public:
    TwoColourWindow()
    {
        resize(300, 40);
        setAutoFillBackground(true);
        auto* right = new QWidget(this);
        right->setGeometry(150, 0, 150, 40);
        right->setAutoFillBackground(true);
        QPalette blue = right->palette();
        blue.setColor(QPalette::Window, Qt::blue);
        right->setPalette(blue);
        QPalette red = palette();
        red.setColor(QPalette::Window, Qt::red);
        setPalette(red);
    }
};

} // namespace

TEST(WidgetWindowServices, CapturesTheWholeClientAreaOfAWindowOfThisProgramByItsHandle)
{
    Platform::WidgetWindowServices services;
    TwoColourWindow window;
    const QImage picture = services.captureWindow(static_cast<qint64>(window.winId()));
    ASSERT_EQ(picture.size(), QSize(300, 40));
    EXPECT_EQ(QColor(picture.pixel(5, 20)), QColor(Qt::red));
    EXPECT_EQ(QColor(picture.pixel(295, 20)), QColor(Qt::blue));

    EXPECT_TRUE(services.captureWindow(0).isNull());
    auto closed = std::make_unique<QWidget>();
    const auto closedHandle = static_cast<qint64>(closed->winId());
    closed.reset();
    EXPECT_TRUE(services.captureWindow(closedHandle).isNull());
}
