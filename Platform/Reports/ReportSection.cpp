/*
 * Finds a report band's controls by name or position. They are picked out of the QObject children
 * on each call, so a control added or removed counts at once and positions follow the child order.
 */
#include "ReportSection.h"
#include "ReportControl.h"

namespace Reports {

ReportSection::ReportSection(SectionType type, QObject* parent) : QObject(parent), m_type(type)
{
    setProperty("vbType", QStringLiteral("Section"));
}

QList<ReportControl*> ReportSection::controls() const
{
    QList<ReportControl*> result;
    for (QObject* child : children()) {
        if (auto* control = qobject_cast<ReportControl*>(child))
            result.append(control);
    }
    return result;
}

ReportControl* ReportSection::control(const QString& name) const
{
    for (ReportControl* candidate : controls()) {
        if (candidate->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return candidate;
    }
    return nullptr;
}

QObject* ReportSection::Controls(const QVariant& nameOrIndex) const
{
    // A string is taken as a name even if it holds digits: "2" looks for a control named 2, the
    // number 2 gives the third control.
    if (nameOrIndex.typeId() == QMetaType::QString)
        return control(nameOrIndex.toString());
    bool isNumber = false;
    const int index = nameOrIndex.toInt(&isNumber);
    const QList<ReportControl*> all = controls();
    if (!isNumber || index < 0 || index >= all.size())
        return nullptr;
    return all.at(index);
}

} // namespace Reports
