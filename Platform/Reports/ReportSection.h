#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QVariant>

namespace Reports {

class ReportControl;

// A band of a report layout. Its controls are its children, in layout order; a group header
// starts a new group whenever the value of its DataField changes.
class ReportSection : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Name READ objectName WRITE setObjectName)
    Q_PROPERTY(int Type READ type)
    Q_PROPERTY(int Height MEMBER m_height)
    Q_PROPERTY(bool Visible MEMBER m_visible)
    Q_PROPERTY(int NewPage MEMBER m_newPage)
    Q_PROPERTY(QString DataField MEMBER m_dataField)
    Q_PROPERTY(QColor BackColor MEMBER m_backColor)
    Q_PROPERTY(int Count READ count)

public:
    enum SectionType {
        ReportHeader,
        PageHeader,
        GroupHeader,
        Detail,
        GroupFooter,
        PageFooter,
        ReportFooter
    };
    Q_ENUM(SectionType)
    enum NewPageMode {
        NewPageNone = 0,
        NewPageBefore = 1,
        NewPageAfter = 2,
        NewPageBeforeAfter = 3
    };
    Q_ENUM(NewPageMode)

    ReportSection(SectionType type, QObject* parent = nullptr);

    SectionType type() const { return m_type; }
    int height() const { return m_height; }
    void setHeight(int twips) { m_height = twips; }
    bool isVisible() const { return m_visible; }
    bool breaksBefore() const { return m_newPage & NewPageBefore; }
    bool breaksAfter() const { return m_newPage & NewPageAfter; }
    void setNewPage(int mode) { m_newPage = mode; }
    QString dataField() const { return m_dataField; }
    void setDataField(const QString& field) { m_dataField = field; }
    QColor backColor() const { return m_backColor; }

    QList<ReportControl*> controls() const;
    int count() const { return int(controls().size()); }
    // A control by name (without regard to case) or by position from 0; nullptr when absent.
    Q_INVOKABLE QObject* Controls(const QVariant& nameOrIndex) const;
    ReportControl* control(const QString& name) const;

private:
    SectionType m_type;
    int m_height = 360;
    bool m_visible = true;
    int m_newPage = NewPageNone;
    QString m_dataField;
    QColor m_backColor;
};

} // namespace Reports
