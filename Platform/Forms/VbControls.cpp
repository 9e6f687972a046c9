/*
 * Lets callers treat Qt objects as VB controls, with a type name, tag, caption, tool tip, picture
 * and collections. The accessors for caption, tool tip and picture look first for a property the
 * control's class declares under its VB name, and then fall back on the matching Qt class. Null is
 * accepted throughout and gives an empty or false result. No state is kept here: what is set lives
 * in the control, and typeName works out its answer anew on each call, so it can change with the
 * control's picture or declared type.
 */
#include "VbControls.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMetaProperty>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTreeWidget>
#include <QWidget>

namespace VbControls {

namespace {

// Classes are matched by name through inherits(). Radio buttons and check boxes are also
// QAbstractButtons, so their rules must stay above that one, or both would be reported as
// CommandButton.
struct TypeRule
{
    const char* qtClass;
    const char* vbName;
};

// Checked in order: the first class the control inherits gives its type name.
constexpr TypeRule kTypeRules[] = {
    {"QRadioButton", "OptionButton"},
    {"QCheckBox", "CheckBox"},
    {"QAbstractButton", "CommandButton"},
    {"QGroupBox", "Frame"},
    {"QLineEdit", "TextBox"},
    {"QTextEdit", "TextBox"},
    {"QPlainTextEdit", "TextBox"},
    {"QComboBox", "ComboBox"},
    {"QListWidget", "ListBox"},
    {"QTreeWidget", "SSTree"},
    {"QTableWidget", "ListView"},
    {"QDateTimeEdit", "DTPicker"},
    {"QLabel", "Label"},
    {"QAction", "Menu"},
};

// A Qt property by its VB name, offered by our own controls.
int ownProperty(const QObject* control, const char* name)
{
    // Finds properties declared in the class or its bases, not ones added at run time, and gives
    // -1 when there is none. Names are case-sensitive, so "Text" does not hit Qt's own "text".
    return control->metaObject()->indexOfProperty(name);
}

// Accepts a pixmap, an image or an icon; another type, or an empty variant, gives a null pixmap.
QPixmap pixmapOf(const QVariant& picture)
{
    if (picture.metaType() == QMetaType::fromType<QPixmap>())
        return picture.value<QPixmap>();
    if (picture.metaType() == QMetaType::fromType<QImage>())
        return QPixmap::fromImage(picture.value<QImage>());
    if (picture.metaType() == QMetaType::fromType<QIcon>()) {
        const QIcon icon = picture.value<QIcon>();
        QSize largest;
        // Picks the size with the largest area: of 16x16 (256) and 32x32 (1024) the second wins.
        // An icon that lists no sizes leaves the size invalid and gives a null pixmap.
        for (const QSize& size : icon.availableSizes()) {
            if (size.width() * size.height() > largest.width() * largest.height())
                largest = size;
        }
        return largest.isValid() ? icon.pixmap(largest) : QPixmap();
    }
    return QPixmap();
}

// Reads a collection from three forms: a list of objects, a variant list whose non-object items
// are skipped, or one container object whose children are the items.
QList<QObject*> objectsIn(const QVariant& value)
{
    QList<QObject*> result;
    if (value.metaType() == QMetaType::fromType<QObjectList>())
        return value.value<QObjectList>();
    if (value.typeId() == QMetaType::QVariantList) {
        for (const QVariant& item : value.toList()) {
            if (QObject* object = item.value<QObject*>())
                result.append(object);
        }
        return result;
    }
    if (QObject* container = value.value<QObject*>())
        return container->children();
    return result;
}

} // namespace

QString typeName(const QObject* control)
{
    if (!control)
        return QString();
    // A type the control declares itself wins over the rules below, even when it is an empty
    // string.
    const QVariant declared = control->property("vbType");
    if (declared.isValid())
        return declared.toString();
    // Asked before the class table, so a top-level widget is a Form whatever its class.
    const QWidget* widget = qobject_cast<const QWidget*>(control);
    if (widget && widget->isWindow())
        return QStringLiteral("Form");
    // A label counts as Image while it shows a pixmap; without one it goes on to the table and
    // becomes Label. Calling setPicture can therefore change a label's type name.
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        if (!label->pixmap().isNull())
            return QStringLiteral("Image");
    }
    for (const TypeRule& rule : kTypeRules) {
        if (control->inherits(rule.qtClass))
            return QString::fromLatin1(rule.vbName);
    }
    // No rule fits, so the class name is used without its namespace: "Forms::Grid" gives "Grid".
    return QString::fromLatin1(control->metaObject()->className()).section(QLatin1String("::"), -1);
}

QString tag(const QObject* control)
{
    // A control whose tag was not set has no such property and reads as an empty string.
    return control ? control->property("tag").toString() : QString();
}

void setTag(QObject* control, const QString& tag)
{
    // Qt adds the property to the object when its class does not declare one, so plain Qt widgets
    // can hold a tag too.
    if (control)
        control->setProperty("tag", tag);
}

// Counts text boxes as well, since their content is read and set through the same caption
// functions. A plain widget qualifies when it is a window, through its title.
bool hasCaption(const QObject* control)
{
    if (!control)
        return false;
    if (ownProperty(control, "Caption") >= 0 || ownProperty(control, "Text") >= 0)
        return true;
    return qobject_cast<const QAbstractButton*>(control) || qobject_cast<const QLabel*>(control) ||
           qobject_cast<const QGroupBox*>(control) || qobject_cast<const QAction*>(control) ||
           qobject_cast<const QLineEdit*>(control) || qobject_cast<const QTextEdit*>(control) ||
           qobject_cast<const QPlainTextEdit*>(control) ||
           (qobject_cast<const QWidget*>(control) &&
            static_cast<const QWidget*>(control)->isWindow());
}

QString caption(const QObject* control)
{
    if (!control)
        return QString();
    // "Caption" is tried before "Text", and either one hides the Qt text of the same control.
    // setCaption uses the same order, so a value is read from where it was written.
    for (const char* name : {"Caption", "Text"}) {
        const int index = ownProperty(control, name);
        if (index >= 0)
            return control->metaObject()->property(index).read(control).toString();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (const auto* frame = qobject_cast<const QGroupBox*>(control))
        return frame->title();
    if (const auto* action = qobject_cast<const QAction*>(control))
        return action->text();
    if (const auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text();
    if (const auto* edit = qobject_cast<const QTextEdit*>(control))
        return edit->toPlainText();
    if (const auto* edit = qobject_cast<const QPlainTextEdit*>(control))
        return edit->toPlainText();
    // Must come last, because most classes above are widgets too and would answer their window
    // title here. This branch also serves widgets that are not windows, for which hasCaption gives
    // false.
    if (const auto* widget = qobject_cast<const QWidget*>(control))
        return widget->windowTitle();
    return QString();
}

// Returns true when something took the text. For a declared property that is the result of the
// write, so a read-only one gives false.
bool setCaption(QObject* control, const QString& text)
{
    if (!control)
        return false;
    for (const char* name : {"Caption", "Text"}) {
        const int index = ownProperty(control, name);
        if (index >= 0)
            return control->metaObject()->property(index).write(control, text);
    }
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
    else if (auto* frame = qobject_cast<QGroupBox*>(control))
        frame->setTitle(text);
    else if (auto* action = qobject_cast<QAction*>(control))
        action->setText(text);
    else if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->setText(text);
    else if (auto* edit = qobject_cast<QTextEdit*>(control))
        edit->setPlainText(text);
    else if (auto* edit = qobject_cast<QPlainTextEdit*>(control))
        edit->setPlainText(text);
    else if (auto* widget = qobject_cast<QWidget*>(control); widget && widget->isWindow())
        widget->setWindowTitle(text);
    else
        return false;
    return true;
}

// Narrower than hasCaption: a QLineEdit passes there, but its type TextBox is not in the list
// here. The check goes by typeName, so a declared type counts, and a label showing a picture
// (Image) does not.
bool hasCaptionProperty(const QObject* control)
{
    if (!control)
        return false;
    if (ownProperty(control, "Caption") >= 0)
        return true;
    static const QStringList kinds = {QStringLiteral("Label"),         QStringLiteral("Frame"),
                                      QStringLiteral("OptionButton"),  QStringLiteral("CheckBox"),
                                      QStringLiteral("CommandButton"), QStringLiteral("Menu"),
                                      QStringLiteral("Form")};
    return kinds.contains(typeName(control));
}

QString toolTip(const QObject* control)
{
    if (!control)
        return QString();
    const int index = ownProperty(control, "ToolTipText");
    if (index >= 0)
        return control->metaObject()->property(index).read(control).toString();
    if (const auto* widget = qobject_cast<const QWidget*>(control))
        return widget->toolTip();
    if (const auto* action = qobject_cast<const QAction*>(control)) {
        // An action reports its text as tool tip when none was set; that is no tool tip.
        const QString tip = action->toolTip();
        // Qt's default tip leaves out the "&" that marks the shortcut letter, so it is removed
        // before comparing: text "&Save" with tip "Save" reads as empty. A tip set on purpose to
        // that same text reads as empty too.
        return tip == QString(action->text()).remove(QLatin1Char('&')) ? QString() : tip;
    }
    return QString();
}

// Writes to the place toolTip reads from. Objects that are neither widgets nor actions and declare
// no such property are left unchanged.
void setToolTip(QObject* control, const QString& text)
{
    if (!control)
        return;
    const int index = ownProperty(control, "ToolTipText");
    if (index >= 0)
        control->metaObject()->property(index).write(control, text);
    else if (auto* widget = qobject_cast<QWidget*>(control))
        widget->setToolTip(text);
    else if (auto* action = qobject_cast<QAction*>(control))
        action->setToolTip(text);
}

bool setPicture(QObject* control, const QVariant& picture)
{
    if (!control)
        return false;
    const int index = ownProperty(control, "Picture");
    // The control's own property gets the value as it came, without the conversion done for labels
    // below.
    if (index >= 0)
        return control->metaObject()->property(index).write(control, picture);
    auto* label = qobject_cast<QLabel*>(control);
    if (!label)
        return false;
    const QPixmap pixmap = pixmapOf(picture);
    // An empty or unsupported picture clears the label and still returns true; false is for
    // objects that can't show a picture. Clearing removes a text the label held as well.
    if (pixmap.isNull())
        label->clear();
    else
        label->setPixmap(pixmap);
    return true;
}

// Tries four sources in turn: a declared property, one added at run time, a direct child with that
// object name, and at last the owner's own children. An unknown name thus gives the children, not
// an empty list.
QList<QObject*> collection(QObject* owner, const char* name)
{
    if (!owner)
        return {};
    const int index = ownProperty(owner, name);
    if (index >= 0)
        return objectsIn(owner->metaObject()->property(index).read(owner));
    const QVariant dynamic = owner->property(name);
    if (dynamic.isValid())
        return objectsIn(dynamic);
    // Looks at direct children alone, so an object of the same name deeper down is not taken for
    // the collection.
    if (QObject* child =
            owner->findChild<QObject*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly))
        return child->children();
    return owner->children();
}

// Lists a parent before its children. The form itself is not in the result.
QList<QObject*> controls(QObject* form)
{
    QList<QObject*> result;
    if (!form)
        return result;
    // Depth-first in creation order; the children of a nested window belong to that window.
    const std::function<void(QObject*)> walk = [&](QObject* parent) {
        for (QObject* child : parent->children()) {
            const auto* widget = qobject_cast<QWidget*>(child);
            // Menus are windows of their own but their entries belong to the form.
            if (widget && widget->isWindow() && !qobject_cast<QMenu*>(child))
                continue;
            auto* action = qobject_cast<QAction*>(child);
            // Only the entries a widget shows count, not its internal actions.
            const auto* owner = qobject_cast<QWidget*>(parent);
            // An action whose parent is not a widget, or whose parent does not list it among its
            // actions, is passed over.
            if (action && (!owner || !owner->actions().contains(action)))
                continue;
            // Other objects, such as layouts and timers, are neither listed nor searched for
            // children.
            if (widget || action) {
                // A menu is represented by its title action, which typeName reports as "Menu", and
                // not by the QMenu itself. A menu attached to nothing adds no title, but its
                // entries are still collected by the walk below.
                if (const auto* menu = qobject_cast<QMenu*>(child)) {
                    // A menu's title in a menu bar or a parent menu is a menu entry too.
                    if (!menu->menuAction()->associatedObjects().isEmpty())
                        result.append(menu->menuAction());
                } else {
                    result.append(child);
                }
                walk(child);
            }
        }
    };
    walk(form);
    return result;
}

} // namespace VbControls
