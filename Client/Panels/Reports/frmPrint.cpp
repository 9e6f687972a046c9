#include "frmPrint.h"

#include "DesignedControls.h"
#include "LibraryContext.h"
#include "PrintProgressBar.h"
#include "VbControls.h"
#include "basReports.h"

#include <Component.h>
#include <FlatButton.h>
#include <Helper.h>
#include <LifeGuard.h>
#include <Swallowed.h>

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QScreen>
#include <QWindow>
#include <cmath>
#include <stdexcept>

using Panels::DesignedControls::place;

namespace {

constexpr int kPrintWindowWidth = 505;
constexpr int kPrintWindowHeight = 190;
constexpr int kPrintTopBand = 64;
constexpr int kPrintNavBand = 34;
constexpr int kPrintIconSize = 48;
constexpr qint32 kPrintIcon = 30010;
const QString kPrintParent = QStringLiteral("Parent");
const QString kPrintMax = QStringLiteral("Max");

void resetPointer()
{
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

// A line of the window's design in one plain colour.
QFrame* line(QWidget* parent, const QRect& geometry, const QColor& colour)
{
    auto* frame = new QFrame(parent);
    frame->setGeometry(geometry);
    frame->setAutoFillBackground(true);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, colour);
    frame->setPalette(palette);
    return frame;
}

} // namespace

namespace pnlReports {

frmPrint::frmPrint(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    VbControls::setTag(this, QStringLiteral("15032"));
    auto* top = place<QFrame>(this, "pbxTop", QRect(0, 0, kPrintWindowWidth, kPrintTopBand));
    top->setAutoFillBackground(true);
    top->setBackgroundRole(QPalette::Base);
    m_lblTitle = place<QLabel>(top, "lblTitle", QRect(12, 8, 420, 18), 15032);
    QFont bold = m_lblTitle->font();
    bold.setBold(true);
    m_lblTitle->setFont(bold);
    m_lblTitleDesc = place<QLabel>(top, "lblTitleDesc", QRect(24, 27, 408, 30), 15033);
    m_lblTitleDesc->setWordWrap(true);
    m_lblTitleDesc->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_imgTop = place<QLabel>(
        top, "imgTop",
        QRect(kPrintWindowWidth - kPrintIconSize - 8, 8, kPrintIconSize, kPrintIconSize));
    line(this, QRect(0, kPrintTopBand - 1, kPrintWindowWidth, 1), palette().color(QPalette::Dark));
    m_bar = place<PrintProgressBar>(this, "pbxProgress", QRect(8, 76, 489, 29));
    auto* label = place<QLabel>(this, "Label1", QRect(8, 112, 489, 30), 15034);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layOut();
}

frmPrint::~frmPrint()
{
    unload();
}

void frmPrint::layOut()
{
    const int navTop = kPrintWindowHeight - kPrintNavBand;
    line(this, QRect(0, navTop, kPrintWindowWidth, 1), QColor(0x80, 0x80, 0x80));
    line(this, QRect(0, navTop + 1, kPrintWindowWidth, 1), Qt::white);
    m_cmdCancel = new kvcmctl1::FlatButton(this);
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    VbControls::setTag(m_cmdCancel, QStringLiteral("5005"));
    m_cmdCancel->setGeometry(kPrintWindowWidth - 85, navTop + 7, 77, 21);
    // A print that has started runs to its end.
    m_cmdCancel->setEnabledProperty(false);
    setFixedSize(kPrintWindowWidth, kPrintWindowHeight);
}

void frmPrint::loadIcon()
{
    Platform::guardLoadStep(
        "load the print window's icon", "the place of the icon stays empty", [&] {
            Resource::Helper* helper = basReports::Library().helper();
            if (!helper)
                return;
            const QVariant icon = helper->LoadPictureFromDLL(kPrintIcon, Resource::Helper::resIcon);
            if (icon.canConvert<QIcon>())
                m_imgTop->setPixmap(icon.value<QIcon>().pixmap(kPrintIconSize, kPrintIconSize));
        });
}

void frmPrint::ShowForm()
{
    if (Resource::Helper* helper = basReports::Library().helper())
        helper->TranslateForm(this);
    loadIcon();
    QApplication::setOverrideCursor(Qt::BusyCursor);
    QObject* parent =
        m_parameters ? m_parameters->valueOr(kPrintParent).value<QObject*>() : nullptr;
    if (!parent) {
        close();
        return;
    }
    registerWith(parent);
    // Without a number of steps the window stays hidden; the print and its end go on.
    const int steps = m_parameters->valueOr(kPrintMax).toInt();
    if (steps <= 0)
        return;
    m_pixelsPerStep = int(std::lrint(double(m_bar->innerWidth()) / steps)); // halves to even
    m_bar->clear();
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(), size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    show();
    // Nothing of the window is used after the events were served: it may be closed by then.
    [[maybe_unused]] const bool open = Platform::LifeGuard(this).yield();
}

// The window stands over the parent without being its child: a disabled parent would disable
// it too.
void frmPrint::registerWith(QObject* parent)
{
    m_parent = parent;
    Platform::Component::setProperty(parent, QStringLiteral("Callback"),
                                     QVariant::fromValue<QObject*>(this));
    if (auto* window = qobject_cast<QWidget*>(parent)) {
        window->setEnabled(false);
        create();
        if (windowHandle() && window->window()->windowHandle())
            windowHandle()->setTransientParent(window->window()->windowHandle());
    }
}

void frmPrint::Progress(int Value)
{
    m_bar->fillTo(Value * m_pixelsPerStep + 1);
    // The print runs on this thread: the bar shows only when the events are served.
    [[maybe_unused]] const bool open = Platform::LifeGuard(this).yield();
}

void frmPrint::closeEvent(QCloseEvent* event)
{
    // The close box does nothing; only the window that drives the print closes it.
    if (event->spontaneous()) {
        event->ignore();
        return;
    }
    unload();
    QWidget::closeEvent(event);
}

void frmPrint::unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    if (auto* window = qobject_cast<QWidget*>(m_parent.data()))
        window->setEnabled(true);
    resetPointer();
}

} // namespace pnlReports
