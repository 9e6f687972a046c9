#pragma once

#include <QList>
#include <QString>
#include <QVariant>

class QObject;

// Windows and controls as the original forms code saw them: each control reports a type
// name ("TextBox", "Label", "ComboBox", …), carries a free text `tag` and offers properties
// such as Caption, Text and ToolTipText. Qt widgets get these through the mapping below; our
// own controls report their type name through the dynamic property "vbType" (or their class
// name) and may offer the properties themselves.
namespace VbControls {

// "Label", "Frame", "OptionButton", "CheckBox", "CommandButton", "Menu", "TextBox",
// "ListView", "ComboBox", "ListBox", "SSTree", "DTPicker", "Image", "PictureBox", "Form",
// or the control's own class name without namespace.
QString typeName(const QObject* control);

// The tag: the dynamic property "tag" (an empty text when unset).
QString tag(const QObject* control);
void setTag(QObject* control, const QString& tag);

// Caption (or Text for text boxes, link labels and menu entries; the title for windows and
// frames). hasCaption() is false for controls that have none.
bool hasCaption(const QObject* control);
QString caption(const QObject* control);
bool setCaption(QObject* control, const QString& text);

QString toolTip(const QObject* control);
void setToolTip(QObject* control, const QString& text);

// The controls of a window in creation order, nested ones included (widgets and actions),
// as a form's Controls collection lists them.
QList<QObject*> controls(QObject* form);

} // namespace VbControls
