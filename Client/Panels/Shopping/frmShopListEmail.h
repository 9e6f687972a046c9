#pragma once

#include "EmailExportFrame.h"

namespace pnlShopping {

// Sends shopping lists by e-mail in three steps: the format (package, XML package or common
// text file), then recipients, subject and message, then the progress of the export and the
// send. Reads "Parent" with "List" (from the shopping list editor) or "Lists" (ids separated
// by commas); it answers nothing and always ends cancelled.
class frmShopListEmail : public Panels::EmailExportFrame
{
    Q_OBJECT

public:
    explicit frmShopListEmail(QWidget* parent = nullptr);
    ~frmShopListEmail() override;

protected:
    bool readItems(::Parameters& bag, QObject& caller) override;
    QString distributionListStatement() const override;
    qint32 exportDataKind() const override;
    void prepareExport(QObject& exporter) override;
    QString preparingLine() const override;
    QString preparedLine(const QString& item) const override;
};

} // namespace pnlShopping
