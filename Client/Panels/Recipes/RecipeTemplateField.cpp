/*
 * Lets a line edit show only a template's file name while a dynamic property on the box holds the
 * whole path.
 */
#include "RecipeTemplateField.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QVariant>

namespace RecipeTemplateField {

namespace {

const char* const kTemplatePathProperty = "templatePath";

} // namespace

void show(QLineEdit* box, const QString& path)
{
    box->setProperty(kTemplatePathProperty, path);
    box->setText(path.isEmpty() ? QString() : QFileInfo(path).fileName());
    box->setToolTip(path);
}

QString chosen(const QLineEdit* box)
{
    const QString shown = box->text().trimmed();
    const QString path = box->property(kTemplatePathProperty).toString();
    // With "forms/card.rpt" kept, an untouched "card.rpt" gives the whole path; a typed
    // "other.rpt" comes back as typed.
    return !path.isEmpty() && shown == QFileInfo(path).fileName() ? path : shown;
}

} // namespace RecipeTemplateField
