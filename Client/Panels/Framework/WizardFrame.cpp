/*
 * Lays out a step-by-step window by fixed pixel positions and runs what its steps share. The
 * constructor builds the title band and hidden step panels; a derived window adds its buttons and
 * then calls showStepPanel to bring up one step at a time. The cancel button set along the way is
 * what closeEvent consults. A help file set by useOwnHelpFile replaces the one in the shared
 * library context until the destructor puts the old one back.
 */
#include "WizardFrame.h"

#include "Animation.h"
#include "FlatButton.h"
#include "Helper.h"
#include "LibraryContext.h"
#include "Swallowed.h"
#include "VbControls.h"
#include "basPanels.h"

#include <Application.h>
#include <Options.h>

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QScreen>
#include <exception>

namespace {

constexpr int kWizardTitleBand = 60;
constexpr int kWizardButtonWidth = 72;
constexpr int kWizardButtonHeight = 23;
constexpr int kWizardButtonGap = 6;
constexpr int kWizardMargin = 8;
constexpr int kWizardIconSize = 32;
constexpr int kWizardSearchClip = 601;

} // namespace

namespace Panels {

WizardFrame::WizardFrame(LibraryContext& library, int steps, QSize size, QWidget* parent)
    : DialogWindow(library, parent), m_size(size), m_title(new QLabel(this)),
      m_description(new QLabel(this)), m_icon(new QLabel(this))
{
    const int width = size.width();
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    auto* band = new QFrame(this);
    band->setGeometry(0, 0, width, kWizardTitleBand);
    band->setAutoFillBackground(true);
    band->setBackgroundRole(QPalette::Base);
    // The band goes behind its siblings, so that the title, description and icon lying over it
    // stay visible.
    band->lower();
    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    rule->setGeometry(0, kWizardTitleBand, width, 2);

    m_title->setObjectName(QStringLiteral("lblTitle"));
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    m_title->setGeometry(12, 8, width - 70, 18);
    m_description->setObjectName(QStringLiteral("lblTitleDesc"));
    m_description->setGeometry(24, 27, width - 82, 30);
    m_description->setWordWrap(true);
    m_description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_icon->setObjectName(QStringLiteral("imgIcon"));
    m_icon->setGeometry(width - kWizardIconSize - 12, 14, kWizardIconSize, kWizardIconSize);

    for (int step = 0; step < steps; ++step) {
        auto* panel = new QWidget(this);
        panel->setObjectName(QStringLiteral("pbxStep%1").arg(step));
        // stepArea reads m_size, which the initializer list has already set. All panels get the
        // same rectangle and stay hidden until showStepPanel picks one.
        panel->setGeometry(stepArea());
        panel->hide();
        m_steps << panel;
    }
    auto* bar = new QFrame(this);
    bar->setFrameShape(QFrame::HLine);
    bar->setFrameShadow(QFrame::Sunken);
    // At the default height of 372 the line lies at 372 - 23 - 16 - 4 = 329, just below the step
    // area, which ends at 326.
    bar->setGeometry(0, size.height() - kWizardButtonHeight - 2 * kWizardMargin - 4, width, 2);
    setFixedSize(size);
}

WizardFrame::~WizardFrame()
{
    // Without a call to useOwnHelpFile nothing was saved, and writing back would wipe the
    // library's help file.
    if (m_ownHelpFile)
        library().helpFile = m_savedHelpFile;
}

QRect WizardFrame::stepArea() const
{
    // At the default size this is 492 wide and 372 - 64 - 46 = 262 high, starting at 64.
    return {0, kTitleBand, m_size.width(), m_size.height() - kTitleBand - kButtonBar};
}

kvcmctl1::FlatButton* WizardFrame::addButton(const char* name, int textId, int slot)
{
    auto* button = new kvcmctl1::FlatButton(this);
    button->setObjectName(QString::fromLatin1(name));
    // The text id is stored as the button's tag; no caption is set here.
    VbControls::setTag(button, QString::number(textId));
    const int step = kWizardButtonWidth + kWizardButtonGap;
    // A step is 72 + 6 = 78 pixels. Slot 1 starts at 8 + 78 = 86; in a window 492 wide, slot -1
    // starts at 492 - 8 - 78 + 6 = 412 and ends at 484, one margin from the edge.
    const int x = slot >= 0 ? kWizardMargin + slot * step
                            : m_size.width() - kWizardMargin + slot * step + kWizardButtonGap;
    button->setGeometry(x, m_size.height() - kWizardButtonHeight - kWizardMargin,
                        kWizardButtonWidth, kWizardButtonHeight);
    return button;
}

std::array<kvcmctl1::FlatButton*, 5> WizardFrame::addSearchButtons()
{
    std::array<kvcmctl1::FlatButton*, 5> buttons{};
    buttons[0] = addButton("cmdNav0", 4078, 0);
    buttons[2] = addButton("cmdNav2", 30012, -4);
    buttons[3] = addButton("cmdNav3", 30013, -3);
    buttons[4] = addButton("cmdNav4", 30014, -2);
    // Cancel is created last although it has index 1: Qt's tab order follows creation, so it comes
    // after Finish.
    buttons[1] = addButton("cmdNav1", 5005, -1);
    setCancelButton(buttons[1]);
    return buttons;
}

void WizardFrame::useOwnHelpFile(const QString& prefix)
{
    // A second call must not save the window's own file as the one to restore.
    if (!m_ownHelpFile)
        m_savedHelpFile = library().helpFile;
    m_ownHelpFile = true;
    QString language = QStringLiteral("EN_US");
    if (TW3Lib::Application* application = library().application())
        language = application->Options()->ClientLanguage();
    // The language "EN_US" gives the prefix followed by "US.chm"; it is also the fallback without
    // an application.
    library().helpFile = prefix + language.right(2) + QStringLiteral(".chm");
}

void WizardFrame::centreAndWatchKeys()
{
    centre();
    installEventFilter(this);
    // The search is recursive but finds just the controls that exist now; one created later gets
    // no filter from this call.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

void WizardFrame::showHelp(int contextId)
{
    basPanels::ShowContextHelp(library(), QVariant::fromValue<QObject*>(this), contextId);
}

bool WizardFrame::playSearchClip(Animation* animation)
{
    Resource::Helper* helper = library().helper();
    if (!helper)
        return false;
    const QString clip =
        helper->LoadCustomFromDLL(QString::number(kWizardSearchClip), Resource::Helper::resAVI);
    // An empty clip name is not opened, and the caller learns from false that nothing plays.
    const bool playing = !clip.isEmpty() && animation->Open(clip);
    if (playing)
        animation->Play();
    return playing;
}

void WizardFrame::showStepPanel(int step)
{
    // The step must be a valid index: the loop would merely hide all panels for a wrong one, but
    // the at() after it requires a panel. Disabling the hidden panels keeps their controls out of
    // use as well.
    for (int index = 0; index < m_steps.size(); ++index) {
        m_steps.at(index)->setVisible(index == step);
        m_steps.at(index)->setEnabled(index == step);
    }
    m_steps.at(step)->raise();
    m_current = step;
}

void WizardFrame::setTitles(int titleId, int descriptionId)
{
    m_title->setText(text(titleId));
    m_description->setText(text(descriptionId));
}

void WizardFrame::showIcon(int iconId)
{
    Platform::guardLoadStep("load the wizard's icon", "a missing icon leaves the place empty", [&] {
        if (Resource::Helper* helper = library().helper()) {
            const QVariant icon = helper->LoadPictureFromDLL(iconId, Resource::Helper::resIcon);
            if (icon.canConvert<QIcon>())
                m_icon->setPixmap(icon.value<QIcon>().pixmap(kWizardIconSize, kWizardIconSize));
        }
    });
}

void WizardFrame::centre()
{
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        // The frame geometry includes the title bar and borders, so the whole window is centred in
        // the area left free by task bars.
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

QString WizardFrame::text(int id) const
{
    return services().text(id);
}

void WizardFrame::closeEvent(QCloseEvent* event)
{
    // A disabled Cancel blocks the close box too; a window that set no cancel button closes
    // freely.
    if (m_cancelButton && !m_cancelButton->Enabled()) {
        event->ignore();
        return;
    }
    DialogWindow::closeEvent(event); // rejects: the window ends as cancelled
}

} // namespace Panels
