#pragma once

#include <QString>

class QLineEdit;
class QObject;

namespace Panels {

// The template choice of the record panels: an open-file dialog in the template folder. A
// chosen file goes into the field and its folder becomes the template folder; a chosen name
// that is no file empties the field; a cancel changes nothing.
struct TemplateChooser
{
    QString title;
    // The filter's description and its patterns separated by ";".
    QString description;
    QString patterns;

    // Asks on behalf of owner; answers whether the dialog was answered. The owner may be gone
    // afterwards: the caller checks it before touching it.
    bool choose(QObject* owner, QLineEdit* field, QString& folder) const;
};

} // namespace Panels
