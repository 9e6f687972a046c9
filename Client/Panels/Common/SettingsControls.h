#pragma once

#include <QRect>
#include <QString>
#include <initializer_list>

class CommonDialogFrame;
class TabControl;
class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;

// Controls of the settings dialogs, placed in pixels, named as the windows' own controls and
// tagged with the text id that translation fills in (0: no text).
namespace Resource {
class Helper;
}

namespace SettingsControls {

// A page of a settings dialog's tab control: its key, caption text and page.
struct TabPage
{
    const char* key;
    int caption;
    QWidget* page;
};

// Adds the pages in their order, each with its translated caption.
void addTabs(TabControl& tabs, Resource::Helper* helper, std::initializer_list<TabPage> pages);
// The 0-based position of the tab the control reports as selected; -1 for none.
int selectedPosition(TabControl& tabs);

// Text in the dialog's plain font, also inside a frame with a bold title.
void placeControl(QWidget* control, const QString& name, int textId, const QRect& place);

template <typename Control>
Control* make(QWidget* parent, const QString& name, int textId, const QRect& place)
{
    auto* control = new Control(parent);
    placeControl(control, name, textId, place);
    return control;
}

// Help at the bottom left, OK and Cancel at the bottom right of a window of that size; OK takes
// the right place while Cancel is hidden.
void placeFrameButtons(CommonDialogFrame& window, int width, int height);

// Enables or disables a group of controls that one check box or option governs.
void enableAll(std::initializer_list<QWidget*> controls, bool enabled);

// A frame with a bold title.
QGroupBox* makeFrame(QWidget* parent, const QString& name, int textId, const QRect& place);
// A label that wraps its text from the top left.
QLabel* makeText(QWidget* parent, const QString& name, int textId, const QRect& place);

// A colour swatch: a locked box whose back colour is a colour as the settings store it (red in
// the low byte).
QLineEdit* makeSwatch(QWidget* parent, const QString& name, const QRect& place);
void setSwatchColor(QLineEdit* swatch, qint32 color);
qint32 swatchColor(const QLineEdit* swatch);
// The colour picker, owned by `owner`; a colour chosen becomes the swatch's, a cancel changes
// nothing.
void chooseSwatchColor(QWidget* owner, QLineEdit* swatch);

} // namespace SettingsControls
