/*
 * Loads an XML report layout into an existing report object, stopping at the first error. The
 * static read parses the file and makes a reader for that one load; the reader then walks down
 * from the report to its sections and their controls, and checks the section order once the
 * sections are there. The attribute helpers share one contract: a missing attribute succeeds and
 * leaves the caller's default alone, a malformed one fails. Failures are kept in m_error, which
 * starts empty, and read adds the path to them.
 */
#include "LayoutReader.h"
#include "ActiveReport.h"
#include "DataControl.h"
#include "Paths.h"
#include "ReportField.h"
#include "ReportLabel.h"
#include "ReportLine.h"
#include "ReportPicture.h"
#include "ReportSection.h"
#include "ReportShape.h"

#include <QColor>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QImage>

namespace Reports {

namespace {

// The position in this list is cast to ReportSection::SectionType, and the enum value is used as
// an index back into it, so the order must match the enum.
const QStringList kSectionTypes = {QStringLiteral("ReportHeader"), QStringLiteral("PageHeader"),
                                   QStringLiteral("GroupHeader"),  QStringLiteral("Detail"),
                                   QStringLiteral("GroupFooter"),  QStringLiteral("PageFooter"),
                                   QStringLiteral("ReportFooter")};
// For this list and those below, the index of the matched word is what gets stored, so reordering
// the words changes the meaning of existing layouts. For example, alignment "Right" is stored as 1
// and "Center" as 2.
const QStringList kNewPageModes = {QStringLiteral("None"), QStringLiteral("Before"),
                                   QStringLiteral("After"), QStringLiteral("BeforeAfter")};
const QStringList kAlignments = {QStringLiteral("Left"), QStringLiteral("Right"),
                                 QStringLiteral("Center")};
const QStringList kShapes = {QStringLiteral("Rectangle"), QStringLiteral("Ellipse"),
                             QStringLiteral("RoundRectangle")};
const QStringList kSizeModes = {QStringLiteral("Clip"), QStringLiteral("Stretch"),
                                QStringLiteral("Zoom")};

} // namespace

// On failure, error holds a message naming the path as the caller gave it. The report may by then
// already have its page setup and some sections, since these are set while reading.
bool LayoutReader::read(const QString& path, ActiveReport& report, QString& error)
{
    const QString file = Platform::Paths::toInternal(path);
    QFile in(file);
    if (!in.exists()) {
        error = QStringLiteral("The report layout \"%1\" does not exist.").arg(path);
        return false;
    }
    if (!in.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("The report layout \"%1\" cannot be read.").arg(path);
        return false;
    }
    QDomDocument document;
    QString message;
    int line = 0;
    int column = 0;
    if (!document.setContent(&in, &message, &line, &column)) {
        error = QStringLiteral("The report layout \"%1\" is not well-formed XML (line %2, "
                               "column %3): %4")
                    .arg(path)
                    .arg(line)
                    .arg(column)
                    .arg(message);
        return false;
    }
    // The layout's own folder is the base for relative picture files.
    LayoutReader reader(QFileInfo(file).absolutePath());
    if (!reader.readReport(document.documentElement(), report)) {
        error = QStringLiteral("The report layout \"%1\": %2").arg(path, reader.m_error);
        return false;
    }
    return true;
}

// Returns false so that callers can record the error and leave in one statement. The element's
// name and line are added to help find the spot in the layout.
bool LayoutReader::failAt(const QDomElement& element, const QString& message)
{
    m_error = QStringLiteral("%1 (element <%2> on line %3)")
                  .arg(message, element.tagName())
                  .arg(element.lineNumber());
    return false;
}

bool LayoutReader::readReport(const QDomElement& root, ActiveReport& report)
{
    if (root.tagName() != QLatin1String("Report"))
        return failAt(root, QStringLiteral("The layout must start with <Report>"));
    // The report's present page setup supplies the defaults, so a layout may give just the values
    // it changes.
    QSize page = report.pageSize();
    QMargins margins = report.margins();
    int width = page.width();
    int height = page.height();
    int left = margins.left();
    int top = margins.top();
    int right = margins.right();
    int bottom = margins.bottom();
    if (!integer(root, "pageWidth", width) || !integer(root, "pageHeight", height) ||
        !integer(root, "leftMargin", left) || !integer(root, "topMargin", top) ||
        !integer(root, "rightMargin", right) || !integer(root, "bottomMargin", bottom))
        return false;
    // Equality fails too: a width of 2880 with side margins of 1440 each leaves nothing to print
    // on. The check comes before setPageSetup, so a bad setup is not applied.
    if (width <= left + right || height <= top + bottom)
        return failAt(root, QStringLiteral("The margins leave no room on the page"));
    report.setPageSetup(QSize(width, height), QMargins(left, top, right, bottom));
    report.setDocumentName(root.attribute(QStringLiteral("name")));
    // An absent tag leaves the property untouched, whereas the document name above becomes empty
    // when its attribute is missing.
    if (root.hasAttribute(QStringLiteral("tag")))
        report.setProperty("tag", root.attribute(QStringLiteral("tag")));
    // Stepping by element passes over comments and text between the sections.
    for (QDomElement child = root.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        if (child.tagName() != QLatin1String("Section"))
            return failAt(child, QStringLiteral("Only <Section> may stand in <Report>"));
        if (!readSection(child, report))
            return false;
    }
    // The order can be judged only when the whole set of sections is known.
    return checkSectionOrder(report);
}

bool LayoutReader::readSection(const QDomElement& element, ActiveReport& report)
{
    int type = 0;
    // The type needs its own test because choice accepts a missing attribute, which would leave 0
    // and silently make a ReportHeader.
    if (!element.hasAttribute(QStringLiteral("type")))
        return failAt(element, QStringLiteral("A section needs a type"));
    if (!choice(element, "type", kSectionTypes, type))
        return false;
    // An unnamed section takes the listed spelling of its type as its name, whatever case the
    // layout used. Two unnamed group headers would therefore both be "GroupHeader", so sections of
    // a repeated type need names of their own.
    const QString name = element.attribute(QStringLiteral("name"), kSectionTypes.at(type));
    if (report.section(name))
        return failAt(element, QStringLiteral("Two sections are named \"%1\"").arg(name));
    // The cast relies on type being an index that choice found in kSectionTypes. The report is
    // passed as the parent, and no separate step here adds the section to it.
    auto* section = new ReportSection(ReportSection::SectionType(type), &report);
    section->setObjectName(name);
    // The height a new section starts with is the default when the attribute is missing.
    int height = section->height();
    int newPage = 0;
    bool visible = true;
    if (!integer(element, "height", height) ||
        !choice(element, "newPage", kNewPageModes, newPage) ||
        !boolean(element, "visible", visible) ||
        !setColorProperty(element, "backColor", section, "BackColor"))
        return false;
    if (height < 0)
        return failAt(element, QStringLiteral("A section cannot have a negative height"));
    section->setHeight(height);
    section->setNewPage(newPage);
    section->setProperty("Visible", visible);
    section->setDataField(element.attribute(QStringLiteral("dataField")));
    if (element.hasAttribute(QStringLiteral("tag")))
        section->setProperty("tag", element.attribute(QStringLiteral("tag")));
    // The controls are read last, when the section has its own properties. The returned pointer
    // serves only as a sign of success here.
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        if (!readControl(child, section))
            return false;
    }
    return true;
}

// Walks the sections once, counting by type, and then applies the rules in turn. It reports
// through m_error without an element, so these messages carry no line number.
bool LayoutReader::checkSectionOrder(const ActiveReport& report)
{
    int detailCount = 0;
    int headersAfterDetail = 0;
    int footersBeforeDetail = 0;
    int headers = 0;
    int footers = 0;
    QHash<int, int> counts;
    for (const ReportSection* section : report.sections()) {
        const ReportSection::SectionType type = section->type();
        ++counts[type];
        if (type == ReportSection::Detail)
            ++detailCount;
        if (type == ReportSection::GroupHeader) {
            ++headers;
            // Adds the Detail sections met so far: 0 for a header in its proper place, 1 for one
            // that follows the Detail. The footer count below works the other way round and adds 1
            // while no Detail has been met.
            headersAfterDetail += detailCount;
        }
        if (type == ReportSection::GroupFooter) {
            ++footers;
            footersBeforeDetail += detailCount == 0 ? 1 : 0;
        }
    }
    // GroupHeader and GroupFooter are missing from this list because they may repeat, one pair for
    // each grouping level.
    for (const int single : {int(ReportSection::ReportHeader), int(ReportSection::PageHeader),
                             int(ReportSection::Detail), int(ReportSection::PageFooter),
                             int(ReportSection::ReportFooter)}) {
        if (counts.value(single) > 1) {
            m_error = QStringLiteral("The section type %1 may appear only once")
                          .arg(kSectionTypes.at(single));
            return false;
        }
    }
    // More than one Detail was refused above, so this catches a layout with none. Footers may be
    // fewer than headers: two headers with one footer pass, one header with two footers does not.
    if (detailCount != 1)
        m_error = QStringLiteral("The layout needs one Detail section");
    else if (headersAfterDetail > 0 || footersBeforeDetail > 0)
        m_error = QStringLiteral("Group headers go before the Detail section, footers after it");
    else if (footers > headers)
        m_error = QStringLiteral("There are more group footers than group headers");
    // This works as the result because m_error is still empty when the check begins; an earlier
    // failure would have ended the load.
    return m_error.isEmpty();
}

// Makes the control for the element's tag, then fills in the shared attributes and those of its
// kind. Tag names are case-sensitive, unlike the words matched by choice. A null result means that
// m_error is set.
ReportControl* LayoutReader::readControl(const QDomElement& element, ReportSection* section)
{
    const QString kind = element.tagName();
    ReportControl* control = nullptr;
    if (kind == QLatin1String("Label"))
        control = new ReportLabel(section);
    else if (kind == QLatin1String("Field"))
        control = new ReportField(section);
    else if (kind == QLatin1String("Line"))
        control = new ReportLine(section);
    else if (kind == QLatin1String("Shape"))
        control = new ReportShape(section);
    else if (kind == QLatin1String("Picture"))
        control = new ReportPicture(section);
    else if (kind == QLatin1String("DataControl"))
        control = new DataControl(section);
    if (!control) {
        failAt(element, QStringLiteral("Unknown control"));
        return nullptr;
    }
    const QString name = element.attribute(QStringLiteral("name"));
    // The lookup comes before the new control gets its name, so that it cannot match itself.
    // Unnamed controls may occur more than once. A duplicate is recorded here without returning;
    // the test of m_error below then ends the load.
    if (!name.isEmpty() && section->control(name))
        failAt(element, QStringLiteral("Two controls of the section are named \"%1\"").arg(name));
    control->setObjectName(name);
    if (!m_error.isEmpty() || !readCommon(element, control) || !readSpecific(element, control))
        return nullptr;
    return control;
}

// Position, size, font size and colours default to what the new control already has. The flags and
// the alignment instead start from fixed values and are written back regardless, so a control
// without these attributes is visible, left-aligned, not bold and not wrapped.
bool LayoutReader::readCommon(const QDomElement& element, ReportControl* control)
{
    QRect geometry = control->geometry();
    int left = geometry.left();
    int top = geometry.top();
    int width = geometry.width();
    int height = geometry.height();
    if (!integer(element, "left", left) || !integer(element, "top", top) ||
        !integer(element, "width", width) || !integer(element, "height", height))
        return false;
    if (width < 0 || height < 0)
        return failAt(element, QStringLiteral("A control cannot have a negative size"));
    control->setGeometry(QRect(left, top, width, height));
    double fontSize = control->property("FontSize").toDouble();
    bool visible = true;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool wordWrap = false;
    int alignment = 0;
    if (!number(element, "fontSize", fontSize) || !boolean(element, "visible", visible) ||
        !boolean(element, "bold", bold) || !boolean(element, "italic", italic) ||
        !boolean(element, "underline", underline) || !boolean(element, "wordWrap", wordWrap) ||
        !choice(element, "alignment", kAlignments, alignment) ||
        !setColorProperty(element, "color", control, "ForeColor") ||
        !setColorProperty(element, "backColor", control, "BackColor"))
        return false;
    // Zero is refused along with negative sizes, before anything is written to the font
    // properties.
    if (fontSize <= 0)
        return failAt(element, QStringLiteral("The font size must be above 0"));
    control->setProperty("FontSize", fontSize);
    control->setProperty("Visible", visible);
    control->setProperty("FontBold", bold);
    control->setProperty("FontItalic", italic);
    control->setProperty("FontUnderline", underline);
    control->setProperty("WordWrap", wordWrap);
    control->setProperty("Alignment", alignment);
    // Font and tag are set only when given; otherwise the control keeps its own.
    if (element.hasAttribute(QStringLiteral("font")))
        control->setProperty("FontName", element.attribute(QStringLiteral("font")));
    if (element.hasAttribute(QStringLiteral("tag")))
        control->setProperty("tag", element.attribute(QStringLiteral("tag")));
    return true;
}

// Picks the attributes by the control's actual class. Text attributes that are missing come back
// as empty strings and are set as such, while malformed numbers and unknown words fail the load.
bool LayoutReader::readSpecific(const QDomElement& element, ReportControl* control)
{
    if (auto* label = qobject_cast<ReportLabel*>(control)) {
        label->setCaption(element.attribute(QStringLiteral("caption")));
        return true;
    }
    if (auto* field = qobject_cast<ReportField*>(control)) {
        // Column names are trimmed, but the format and text are kept as written, since spaces may
        // matter in them.
        field->setDataField(element.attribute(QStringLiteral("dataField")).trimmed());
        field->setOutputFormat(element.attribute(QStringLiteral("outputFormat")));
        field->setText(element.attribute(QStringLiteral("text")));
        return true;
    }
    if (auto* line = qobject_cast<ReportLine*>(control)) {
        // Ends that are not given stay at 0, and the weight at 15.
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0, weight = 15;
        if (!integer(element, "x1", x1) || !integer(element, "y1", y1) ||
            !integer(element, "x2", x2) || !integer(element, "y2", y2) ||
            !integer(element, "lineWeight", weight))
            return false;
        line->setEnds(QPoint(x1, y1), QPoint(x2, y2));
        line->setLineWeight(weight);
        return true;
    }
    if (auto* shape = qobject_cast<ReportShape*>(control)) {
        int kind = 0, weight = 15;
        if (!choice(element, "shape", kShapes, kind) || !integer(element, "lineWeight", weight))
            return false;
        // As with the section type, the index in kShapes is used directly as the enum value; the
        // size mode below follows the same pattern.
        shape->setShape(ReportShape::ShapeType(kind));
        shape->setLineWeight(weight);
        return true;
    }
    if (auto* picture = qobject_cast<ReportPicture*>(control)) {
        int sizeMode = 0;
        if (!choice(element, "sizeMode", kSizeModes, sizeMode))
            return false;
        picture->setSizeMode(ReportPicture::SizeModes(sizeMode));
        picture->setDataField(element.attribute(QStringLiteral("dataField")).trimmed());
        const QString file = Platform::Paths::toInternal(element.attribute(QStringLiteral("file")));
        if (!file.isEmpty()) {
            // filePath joins a relative name to the layout's folder and returns an absolute one
            // unchanged. A named picture that cannot be loaded fails the whole layout, while one
            // without a file is accepted and gets no image here.
            const QImage image(QDir(m_folder).filePath(file));
            if (image.isNull())
                return failAt(element,
                              QStringLiteral("The picture \"%1\" cannot be read").arg(file));
            picture->setPicture(image);
        }
        return true;
    }
    if (auto* data = qobject_cast<DataControl*>(control)) {
        data->setSource(element.attribute(QStringLiteral("source")));
        data->setProperty("Provider", element.attribute(QStringLiteral("provider")));
        return true;
    }
    return true;
}

// Surrounding spaces are allowed, so " 120 " gives 120, but "12.5" and an empty attribute fail.
// The value is written only after a successful conversion.
bool LayoutReader::integer(const QDomElement& element, const char* name, int& value)
{
    const QString attribute = QString::fromLatin1(name);
    if (!element.hasAttribute(attribute))
        return true;
    bool ok = false;
    const int read = element.attribute(attribute).trimmed().toInt(&ok);
    if (!ok)
        return failAt(element, QStringLiteral("\"%1\" must be a whole number").arg(attribute));
    value = read;
    return true;
}

bool LayoutReader::number(const QDomElement& element, const char* name, double& value)
{
    const QString attribute = QString::fromLatin1(name);
    if (!element.hasAttribute(attribute))
        return true;
    bool ok = false;
    const double read = element.attribute(attribute).trimmed().toDouble(&ok);
    if (!ok)
        return failAt(element, QStringLiteral("\"%1\" must be a number").arg(attribute));
    value = read;
    return true;
}

// Accepts true, false, 1 and 0 in any letter case; other words, such as "yes", fail rather than
// count as false.
bool LayoutReader::boolean(const QDomElement& element, const char* name, bool& value)
{
    const QString attribute = QString::fromLatin1(name);
    if (!element.hasAttribute(attribute))
        return true;
    const QString text = element.attribute(attribute).trimmed().toLower();
    if (text == QLatin1String("true") || text == QLatin1String("1"))
        value = true;
    else if (text == QLatin1String("false") || text == QLatin1String("0"))
        value = false;
    else
        return failAt(element, QStringLiteral("\"%1\" must be true or false").arg(attribute));
    return true;
}

// QColor takes "#rrggbb" as well as colour names such as "red"; text it does not recognise gives
// an invalid colour and fails.
bool LayoutReader::color(const QDomElement& element, const char* name, QColor& value)
{
    const QString attribute = QString::fromLatin1(name);
    if (!element.hasAttribute(attribute))
        return true;
    const QColor read(element.attribute(attribute).trimmed());
    if (!read.isValid())
        return failAt(element, QStringLiteral("\"%1\" must be a colour").arg(attribute));
    value = read;
    return true;
}

// Starts from the target's present colour, so without the attribute the same value is written
// back. When the attribute is malformed, the property is not touched.
bool LayoutReader::setColorProperty(const QDomElement& element, const char* attribute,
                                    QObject* target, const char* property)
{
    QColor value = target->property(property).value<QColor>();
    if (!color(element, attribute, value))
        return false;
    target->setProperty(property, value);
    return true;
}

// Gives back the position of the matching word, ignoring case and surrounding spaces: "center"
// among Left, Right, Center gives 2. An empty attribute matches nothing and fails, with the
// allowed words listed in the message.
bool LayoutReader::choice(const QDomElement& element, const char* name, const QStringList& choices,
                          int& value)
{
    const QString attribute = QString::fromLatin1(name);
    if (!element.hasAttribute(attribute))
        return true;
    const QString text = element.attribute(attribute).trimmed();
    for (int index = 0; index < choices.size(); ++index) {
        if (choices.at(index).compare(text, Qt::CaseInsensitive) == 0) {
            value = index;
            return true;
        }
    }
    return failAt(element, QStringLiteral("\"%1\" must be one of %2")
                               .arg(attribute, choices.join(QStringLiteral(", "))));
}

} // namespace Reports
