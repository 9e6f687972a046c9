#pragma once

#include <QList>
#include <QString>
#include <QVariant>

class QObject;

// Windows and controls as the forms code sees them: each control reports a type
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

// True for the kinds that have a Caption of their own: labels, frames, option buttons, check
// boxes, push buttons, menu entries, windows, and our own controls with a "Caption" property.
// Text boxes, lists and pictures have none.
bool hasCaptionProperty(const QObject* control);

QString toolTip(const QObject* control);
void setToolTip(QObject* control, const QString& text);

// The picture of an image control ("Image", "PictureBox"): a QPixmap, QImage or QIcon (shown
// at its largest size), or Null to clear it. Our own controls take it through their "Picture"
// property. False when the control shows no pictures.
bool setPicture(QObject* control, const QVariant& picture);

// The items of a named collection of a control, such as a toolbar's "Buttons", a button's
// "ButtonMenus" or a report's "Sections": the property of that name when the control has one
// (a list of objects, or an object whose children are the items), else the children of its
// child object of that name, else the control's own children.
QList<QObject*> collection(QObject* owner, const char* name);

// The controls of a window in creation order, nested ones included (widgets and actions),
// as a form's Controls collection lists them. A menu shown in a menu bar or another menu
// counts through its title entry (its menuAction()), followed by its own entries.
QList<QObject*> controls(QObject* form);

} // namespace VbControls
