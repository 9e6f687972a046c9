#pragma once

#include <QString>
#include <QStringList>

class QColor;
class QDomElement;
class QObject;

namespace Reports {

class ActiveReport;
class ReportControl;
class ReportSection;

// Reads a report layout file into a report. The layout is XML, positions and sizes in twips:
//
//   <Report name="…" pageWidth="12240" pageHeight="15840" leftMargin="1440" … >
//     <Section type="PageHeader|ReportHeader|GroupHeader|Detail|GroupFooter|PageFooter|
//                    ReportFooter" name="…" height="…" newPage="None|Before|After|BeforeAfter"
//              dataField="column of a group header" backColor="#rrggbb" visible="true">
//       <Label name left top width height caption tag font fontSize bold italic underline
//              color backColor alignment="Left|Center|Right" wordWrap visible/>
//       <Field … dataField outputFormat text/>
//       <Line name x1 y1 x2 y2 lineWeight color/>
//       <Shape … shape="Rectangle|Ellipse|RoundRectangle" lineWeight color backColor/>
//       <Picture … file="relative to the layout" dataField sizeMode="Clip|Stretch|Zoom"/>
//       <DataControl name="DataCtl" provider source/>
//     </Section>
//   </Report>
//
// Group headers come before the detail, outermost first; group footers after it, innermost
// first. A layout that breaks these rules, or any malformed value, fails the whole load.
class LayoutReader
{
public:
    static bool read(const QString& path, ActiveReport& report, QString& error);

private:
    explicit LayoutReader(QString folder) : m_folder(std::move(folder)) {}

    bool readReport(const QDomElement& root, ActiveReport& report);
    bool readSection(const QDomElement& element, ActiveReport& report);
    bool checkSectionOrder(const ActiveReport& report);
    ReportControl* readControl(const QDomElement& element, ReportSection* section);
    bool readCommon(const QDomElement& element, ReportControl* control);
    bool readSpecific(const QDomElement& element, ReportControl* control);

    bool integer(const QDomElement& element, const char* name, int& value);
    bool number(const QDomElement& element, const char* name, double& value);
    bool boolean(const QDomElement& element, const char* name, bool& value);
    bool color(const QDomElement& element, const char* name, QColor& value);
    bool choice(const QDomElement& element, const char* name, const QStringList& choices,
                int& value);
    bool setColorProperty(const QDomElement& element, const char* attribute, QObject* target,
                          const char* property);
    bool failAt(const QDomElement& element, const QString& message);

    QString m_folder;
    QString m_error;
};

} // namespace Reports
