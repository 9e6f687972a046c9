#pragma once

#include "PreviewPanel.h"

class QTextBrowser;

// The word-processor document of a print to the screen, shown as a page; printed again or sent
// through the record it came from. The panel never deletes the document: the business library
// removes its own temporary files.
class TemplatePreview : public PreviewPanel
{
    Q_OBJECT
    Q_PROPERTY(int ReportExportType READ ReportExportType)

public:
    explicit TemplatePreview(QWidget* parent = nullptr);
    ~TemplatePreview() override;

    // Neither of the two export kinds: the host offers the document's own format.
    int ReportExportType() const { return 3; }

    // The bag's "Document" (the page to show), "Object" (what was printed) and "Previous" (the
    // panel to go back to); a bag without "Object" or "Previous" keeps the earlier ones. No
    // bag, or a document that is not there, shows the blank report page of the language.
    Q_INVOKABLE void Refresh(Parameters* parameters = nullptr) override;

    QTextBrowser* browser() const { return m_webPreview; }

protected:
    void createContent() override;
    void arrange() override;

private:
    QString blankPage() const;
    void showDocument(const QString& path);

    QTextBrowser* m_webPreview = nullptr;
};
