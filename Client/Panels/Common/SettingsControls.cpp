/*
 * Builds and places the controls that settings dialogs share: tabs, frames, labels, the bottom
 * buttons and colour swatches. The make functions go through placeControl for name, text tag,
 * position and plain font, then add what is special to their kind. A swatch carries its colour in
 * a property, which setSwatchColor writes and swatchColor reads.
 */
#include "SettingsControls.h"

#include "CommonDialogFrame.h"
#include "Dialogs.h"
#include "FlatButton.h"
#include "Helper.h"
#include "OleColour.h"
#include "Swallowed.h"
#include "TabControl.h"
#include "TabControlTab.h"
#include "TabControlTabs.h"
#include "VbControls.h"

#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <exception>

namespace SettingsControls {

// Without a helper the pages are still added, with empty captions.
void addTabs(TabControl& tabs, Resource::Helper* helper, std::initializer_list<TabPage> pages)
{
    for (const TabPage& page : pages) {
        const QString caption = helper ? helper->Translate(page.caption) : QString();
        tabs.Tabs()->Add(QString::fromLatin1(page.key), caption, -1, page.page);
    }
}

int selectedPosition(TabControl& tabs)
{
    TabControlTab* tab = tabs.SelectedTab();
    // IndexOf counts from 1, so the first tab gives 0.
    return tab ? tabs.Tabs()->IndexOf(tab) - 1 : -1;
}

void placeControl(QWidget* control, const QString& name, int textId, const QRect& place)
{
    control->setObjectName(name);
    if (textId)
        VbControls::setTag(control, QString::number(textId));
    control->setGeometry(place);
    // A child takes over its parent's font, so inside a bold frame the text would turn bold too
    // unless it is set plain here.
    QFont plain = control->font();
    plain.setBold(false);
    control->setFont(plain);
}

// For a window of 400 by 300 the buttons stand at y 271: Help at x 8, OK at 230 and Cancel at 315.
// With Cancel hidden, OK moves to 315.
void placeFrameButtons(CommonDialogFrame& window, int width, int height)
{
    const int top = height - 29;
    window.helpButton()->setGeometry(8, top, 77, 21);
    window.cancelButton()->setGeometry(width - 85, top, 77, 21);
    // isHidden tells whether the button itself was hidden. isVisible would also be false while the
    // window has not been shown yet.
    const bool withCancel = !window.cancelButton()->isHidden();
    window.okButton()->setGeometry(withCancel ? width - 170 : width - 85, top, 77, 21);
}

void enableAll(std::initializer_list<QWidget*> controls, bool enabled)
{
    for (QWidget* control : controls)
        control->setEnabled(enabled);
}

QGroupBox* makeFrame(QWidget* parent, const QString& name, int textId, const QRect& place)
{
    auto* frame = make<QGroupBox>(parent, name, textId, place);
    // Must come after `make`, which has just set the font plain.
    QFont bold = frame->font();
    bold.setBold(true);
    frame->setFont(bold);
    return frame;
}

QLabel* makeText(QWidget* parent, const QString& name, int textId, const QRect& place)
{
    auto* label = make<QLabel>(parent, name, textId, place);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QLineEdit* makeSwatch(QWidget* parent, const QString& name, const QRect& place)
{
    auto* swatch = make<QLineEdit>(parent, name, 0, place);
    swatch->setReadOnly(true);
    swatch->setFocusPolicy(Qt::NoFocus);
    return swatch;
}

void setSwatchColor(QLineEdit* swatch, qint32 color)
{
    // The property keeps the number exactly as stored; the style sheet only displays it.
    swatch->setProperty("color", color);
    swatch->setStyleSheet(QStringLiteral("QLineEdit { background-color: %1; }")
                              .arg(OleColour::toColor(color).name()));
}

qint32 swatchColor(const QLineEdit* swatch)
{
    // A swatch that was never given a colour reads as 0.
    return swatch->property("color").toInt();
}

void chooseSwatchColor(QWidget* owner, QLineEdit* swatch)
{
    const auto choose = [&] {
        kvcmnfnc::Dialogs dialogs; // made anew each time: the custom colours start black
        const int chosen = dialogs.ShowColor(QVariant::fromValue<QObject*>(owner));
        // -1 means that the picker was cancelled.
        if (chosen != -1)
            setSwatchColor(swatch, chosen);
    };
    Platform::guardCommand("choose a swatch colour", "the swatch keeps its colour", choose);
}

} // namespace SettingsControls
