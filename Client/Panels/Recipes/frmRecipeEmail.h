#pragma once

#include "EmailExportFrame.h"

// Sends recipes by e-mail in three steps: the format, then recipients, subject and message,
// then the progress of the export and the send. Reads "Parent" with "Recipe" (from the recipe
// editor) or "Recipes" (ids separated by commas); it answers nothing and always ends cancelled.
class frmRecipeEmail : public Panels::EmailExportFrame
{
    Q_OBJECT

public:
    explicit frmRecipeEmail(QWidget* parent = nullptr);
    ~frmRecipeEmail() override;

    // The ids to send, as the export takes them.
    QString recipeList() const { return itemList(); }

protected:
    bool readItems(::Parameters& bag, QObject& caller) override;
    QString distributionListStatement() const override;
    qint32 exportDataKind() const override;
    void prepareExport(QObject& exporter) override;
    QString preparingLine() const override;
    QString preparedLine(const QString& item) const override;
};
