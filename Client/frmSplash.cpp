/*
 * Shows a borderless picture window of fixed size and fades it in on timer ticks. The constructor
 * creates the labels at places given in twips, lets the helper translate them and then calls load,
 * which makes the window fully transparent, sets the wait cursor and fills in the picture and the
 * texts. Activation or the first show starts the timer, and its ticks raise m_alpha and the
 * window's opacity together. The wait cursor belongs to the whole application and stays until the
 * destructor gives it back.
 */
#include "frmSplash.h"

#include "Helper.h"
#include "LifeGuard.h"
#include "Swallowed.h"
#include "Ticker.h"
#include "VbControls.h"
#include "basMain.h"
#include "basTransparent.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

namespace {

constexpr int kTwipsPerPixel = 15;

// Integer division drops fractions of a pixel: the status label's left edge of 3780 twips becomes
// 252 pixels and its height of 195 becomes 13.
QRect fromTwips(const QRect& twips)
{
    return {twips.x() / kTwipsPerPixel, twips.y() / kTwipsPerPixel, twips.width() / kTwipsPerPixel,
            twips.height() / kTwipsPerPixel};
}

QFont smallPrint()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(6.75);
    return font;
}

QFont editionFont()
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(14.25);
    font.setBold(true);
    return font;
}

} // namespace

frmSplash::frmSplash(Resource::Helper* helper, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(450, 300);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);

    m_picture = new QLabel(this);
    m_picture->setGeometry(0, 0, 450, 300);
    m_picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblEdition = addLabel({180, 3600, 6435, 375}, editionFont(), Qt::AlignRight | Qt::AlignVCenter);
    lblWarning =
        addLabel({180, 3930, 4335, 195}, smallPrint(), Qt::AlignLeft, QStringLiteral("9004"));
    lblCopyright =
        addLabel({180, 4110, 6435, 195}, smallPrint(), Qt::AlignLeft, QStringLiteral("9003"));
    Label1 = addLabel({180, 4290, 3555, 195}, smallPrint(), Qt::AlignLeft, QStringLiteral("9008"));
    lblStatus = addLabel({3780, 4290, 2835, 195}, smallPrint(), Qt::AlignRight);

    // Has to come before load, which appends the company name to whatever text lblCopyright holds
    // by then.
    if (helper)
        helper->TranslateForm(this);
    load(helper);
}

frmSplash::~frmSplash()
{
    delete m_timer.data();
    // Override cursors are stacked, so restoring one that load never set would take away somebody
    // else's.
    if (m_cursorSet)
        QApplication::restoreOverrideCursor();
}

QLabel* frmSplash::addLabel(const QRect& twips, const QFont& font, Qt::Alignment alignment,
                            const QString& tag)
{
    auto* label = new QLabel(this);
    label->setGeometry(fromTwips(twips));
    label->setFont(font);
    label->setAlignment(alignment);
    label->setAttribute(Qt::WA_TranslucentBackground);
    if (!tag.isEmpty())
        VbControls::setTag(label, tag);
    return label;
}

void frmSplash::load(Resource::Helper* helper)
{
    basTransparent::MakeLayered(this);
    setWindowOpacity(0.0);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_cursorSet = true;
    // The cursor flag is set before this point, so the destructor restores the cursor even when
    // load stops here.
    if (!Platform::LifeGuard(this).yield())
        return;
    // On a screen of 1920 by 1080 at the origin the centre is (959, 539) and the window's own is
    // (224, 149), so the window moves to (735, 390).
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    const auto loadPicture = [&] {
        if (helper) {
            const QVariant picture = helper->LoadPictureFromDLL(65001, Resource::Helper::resBitmap);
            if (picture.canConvert<QPixmap>())
                m_picture->setPixmap(picture.value<QPixmap>());
        }
    };
    Platform::guardLoadStep("load the splash picture",
                            "without the picture file the labels stand on the plain background",
                            loadPicture);
    lblCopyright->setText(lblCopyright->text() + QLatin1Char(' ') + basMain::CompanyName());
    // The text has grown since the label got its geometry, and the old width could cut it off.
    lblCopyright->adjustSize();
    const QString edition = helper ? helper->Translate(9012) : QString();
    lblEdition->setText(edition + QLatin1Char(' ') + basMain::ProductName().left(4));
}

bool frmSplash::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        startFade();
    return QWidget::event(event);
}

void frmSplash::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A window manager may never activate a splash window; the fade starts when it shows.
    if (!m_timer)
        startFade();
}

void frmSplash::startFade()
{
    // A second activation replaces the running timer, so two never tick at once. m_alpha is kept,
    // so the fade goes on from where it stood.
    delete m_timer.data();
    m_timer = new Ticker(this);
    connect(m_timer, &Ticker::ThatTime, this, &frmSplash::Tick);
    m_timer->setInterval(kFadeIntervalMilliseconds);
}

bool frmSplash::IsFading() const
{
    return m_timer && m_timer->Interval() > 0;
}

void frmSplash::Tick()
{
    // With steps of 3 the value reaches 255 on the 85th tick, and the 86th sets the interval to 0,
    // which IsFading reports as finished.
    if (m_alpha < 255) {
        m_alpha = qMin(255, m_alpha + kFadeStep);
        setWindowOpacity(m_alpha / 255.0);
    } else if (m_timer) {
        m_timer->setInterval(0);
    }
}
