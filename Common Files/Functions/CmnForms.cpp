// Form members of Cmn: number-only text boxes, list look-ups and the marked controls of a form.
#include "Cmn.h"

#include "Component.h"
#include "DigitsValidator.h"
#include "ErrorBox.h"
#include "KvError.h"
#include "Variant.h"
#include "VbControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QMetaProperty>
#include <QTableWidget>
#include <QTreeWidget>

namespace kvcmnfnc {

namespace {

const QString kFormsSource = QStringLiteral("kvcmnfnc");

KvError noSuchMember()
{
    return KvError(438, kFormsSource,
                   QStringLiteral("Object doesn't support this property or method"));
}

bool holdsId(const QVariant& itemData, int id)
{
    bool isNumber = false;
    const qint64 value = itemData.toLongLong(&isNumber);
    return isNumber && value == id;
}

// Writes a property the control declares; a name it does not have is left alone.
bool setDeclaredProperty(QObject* control, const char* name, const QVariant& value)
{
    const int index = control->metaObject()->indexOfProperty(name);
    return index >= 0 && control->metaObject()->property(index).write(control, value);
}

void invokeClear(QObject* target)
{
    if (target && target->metaObject()->indexOfMethod("Clear()") >= 0)
        QMetaObject::invokeMethod(target, "Clear");
}

// Clears a control of our own through its Clear member, or through the collection it names.
void clearByName(QObject* control, const char* collection = nullptr)
{
    const int index = collection ? control->metaObject()->indexOfProperty(collection) : -1;
    if (index < 0)
        invokeClear(control);
    else
        invokeClear(control->metaObject()->property(index).read(control).value<QObject*>());
}

void clearControl(QObject* control)
{
    const QString type = VbControls::typeName(control);
    if (type == QLatin1String("TextBox")) {
        VbControls::setCaption(control, QString());
    } else if (type == QLatin1String("ListView")) {
        if (auto* table = qobject_cast<QTableWidget*>(control))
            table->setRowCount(0);
        else
            clearByName(control, "ListItems");
    } else if (type == QLatin1String("ComboBox") || type == QLatin1String("ListBox")) {
        if (auto* combo = qobject_cast<QComboBox*>(control))
            combo->clear();
        else if (auto* list = qobject_cast<QListWidget*>(control))
            list->clear();
        else
            clearByName(control);
    } else if (type == QLatin1String("CheckBox")) {
        if (auto* box = qobject_cast<QCheckBox*>(control))
            box->setCheckState(Qt::Unchecked);
        else
            setDeclaredProperty(control, "Value", 0);
    } else if (type == QLatin1String("SSTree")) {
        if (auto* tree = qobject_cast<QTreeWidget*>(control))
            tree->clear();
        else
            clearByName(control, "Nodes");
    } else if (type == QLatin1String("DTPicker")) {
        const QDateTime today = QDate::currentDate().startOfDay();
        if (auto* picker = qobject_cast<QDateTimeEdit*>(control))
            picker->setDateTime(today);
        else
            setDeclaredProperty(control, "Value", today);
    }
}

// The "d" mark: right after the second ";" of the tag, or its first character when the tag
// has fewer than two.
bool hasDisableMark(const QString& tag)
{
    const int first = tag.indexOf(QLatin1Char(';'));
    const int second = first < 0 ? -1 : tag.indexOf(QLatin1Char(';'), first + 1);
    const int position = second < 0 ? 0 : second + 1;
    return position < tag.size() && tag.at(position) == QLatin1Char('d');
}

void enableMarkedControls(QObject* form, bool enabled)
{
    for (QObject* control : VbControls::controls(form)) {
        if (!hasDisableMark(VbControls::tag(control)))
            continue;
        if (!setDeclaredProperty(control, "enabled", enabled))
            setDeclaredProperty(control, "Enabled", enabled);
    }
}

int seekInOwnList(int id, QObject* list)
{
    using Platform::Component;
    Component::setProperty(list, QStringLiteral("ListIndex"), -1);
    const int count = Vb::CLng(Component::property(list, QStringLiteral("ListCount")));
    for (int index = 0; index < count; ++index) {
        if (holdsId(Component::call(list, QStringLiteral("ItemData"), {index}), id))
            return index;
    }
    return 0;
}

} // namespace

void Cmn::SetNumber(QObject* NumberText, bool flag)
{
    auto* edit = qobject_cast<QLineEdit*>(NumberText);
    if (!edit) {
        showErrorBox(noSuchMember().description());
        return;
    }
    const auto* current = qobject_cast<const DigitsValidator*>(edit->validator());
    if (flag && !current) {
        edit->setValidator(new DigitsValidator(edit->validator(), edit));
    } else if (!flag && current) {
        edit->setValidator(current->previous());
        delete current;
    }
}

int Cmn::SeekIDInList(int id, QObject* obj)
{
    try {
        if (auto* combo = qobject_cast<QComboBox*>(obj)) {
            combo->setCurrentIndex(-1);
            for (int index = 0; index < combo->count(); ++index) {
                if (holdsId(combo->itemData(index), id))
                    return index;
            }
            return 0;
        }
        if (auto* list = qobject_cast<QListWidget*>(obj)) {
            list->setCurrentRow(-1);
            list->clearSelection();
            for (int index = 0; index < list->count(); ++index) {
                if (holdsId(list->item(index)->data(Qt::UserRole), id))
                    return index;
            }
            return 0;
        }
        return seekInOwnList(id, obj);
    } catch (const KvError& error) {
        showErrorBox(error.description());
        return 0;
    }
}

void Cmn::ClearControls(QObject* frm)
{
    for (QObject* control : VbControls::controls(frm)) {
        if (VbControls::tag(control).contains(QLatin1String("CC")))
            clearControl(control);
    }
}

void Cmn::DisableControls(QObject* frm)
{
    enableMarkedControls(frm, false);
}

void Cmn::EnableControls(QObject* frm)
{
    enableMarkedControls(frm, true);
}

} // namespace kvcmnfnc
