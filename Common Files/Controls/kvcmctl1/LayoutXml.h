#pragma once

#include <QString>

// Pieces of the written form shared by the navigation bar and toolbar layout files.
namespace kvcmctl1::LayoutXml {

// The line end of every line of a layout file.
inline const QString lineEnd = QStringLiteral("\r\n");

// An attribute value for apostrophe-quoted attributes: "&", "<" and "'" escaped.
QString escape(const QString& text);
// ' name='value'' as it follows the element name or the previous attribute.
QString attribute(const QString& name, const QString& value);
QString attribute(const QString& name, qint64 value);
// "<name>value</name>"
QString element(const QString& name, const QString& value);
// Booleans of the property elements: -1 and 0.
QString boolean(bool value);

// Reading: a 32-bit number or a Boolean from text as the layout files write them;
// false when the text is not one.
bool toNumber(const QString& text, qint32& value);
bool toBoolean(const QString& text, bool& value);

// The message shown for a layout file that does not parse, through the message sink.
void showParseError(const QString& path, const QString& reason, qint64 line);
// Writes the text whole through a temporary file renamed over the target; false on failure.
bool writeWhole(const QString& path, const QString& text);

} // namespace kvcmctl1::LayoutXml
