#pragma once

#include <QString>

class QObject;

// The export formats of the report preview: each button's file type, extension and the
// report engine's filter that writes it, created by name.
namespace ReportExport {

struct Format
{
    const char* buttonKey;
    qint32 fileTypeText;
    const char* extension;
    const char* filterClass;
};

// The format of an export button; nullptr for any other key.
const Format* formatOf(const QString& buttonKey);
// Every format, for enabling the buttons.
const Format* begin();
const Format* end();

// The path with the format's extension appended unless it ends in it already (in any case).
QString withExtension(const QString& path, const Format& format);

// Writes `pages` to `path` through the format's filter; false with `error` set when the filter
// is missing, there are no pages or the file cannot be written.
bool write(const Format& format, QObject* pages, const QString& path, QString* error);

} // namespace ReportExport
