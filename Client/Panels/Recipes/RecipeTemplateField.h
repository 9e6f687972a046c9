#pragma once

#include <QString>

class QLineEdit;

// A recipe's print template in its box: shown by the file's name, the whole path kept beside
// it, so that the box shows no folder of this computer and the recipe still finds its file.
namespace RecipeTemplateField {

void show(QLineEdit* box, const QString& path);
// The path to keep: the one shown, or what was typed over its name.
QString chosen(const QLineEdit* box);

} // namespace RecipeTemplateField
