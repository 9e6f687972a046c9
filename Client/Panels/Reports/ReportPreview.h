#pragma once

#include "PreviewPanel.h"

#include <memory>

class QTimer;
namespace Reports {
class ReportViewer;
}
namespace ReportExport {
struct Format;
}
namespace TW3Lib {
class Report;
}

// The pages of a print to the screen: the report engine's document in the report viewer,
// printed again or sent through the object it came from, or exported to a file. A stored
// report's preview becomes its thumbnail when the panel is left.
class ReportPreview : public PreviewPanel
{
    Q_OBJECT
    Q_PROPERTY(int ReportExportType READ ReportExportType)

public:
    explicit ReportPreview(QWidget* parent = nullptr);
    ~ReportPreview() override;

    int ReportExportType() const { return 1; }

    // The bag's "Document" (the report engine's pages), "Object" (what was printed),
    // "Previous" (the panel to go back to) and "ReportID" (the stored report, if any). A bag
    // without "Object" or "Previous" keeps the earlier ones.
    Q_INVOKABLE void Refresh(Parameters* parameters = nullptr) override;
    // An export button writes the pages to a file; the others are the previews'.
    Q_INVOKABLE void ButtonClick(CommandBarButton* button) override;

    Reports::ReportViewer* viewer() const { return m_viewer; }
    // The timer that empties the viewer after the panel was left.
    QTimer* emptyTimer() const { return m_emptyTimer; }
    // The stored report shown, nullptr when the pages came from none.
    TW3Lib::Report* report() const { return m_report.get(); }

protected:
    void createContent() override;
    void disposeContent() override;
    void taskChosen(const QString& key) override;
    void arrange() override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void enableExportButtons();
    void exportPages(const ReportExport::Format& format);
    QString askExportPath(const ReportExport::Format& format);
    void addReportToFavorites();
    void showReportLibrary();
    void showTitle();
    void emptyViewer();

    QWidget* m_pbxReport = nullptr;
    Reports::ReportViewer* m_viewer = nullptr;
    QTimer* m_emptyTimer = nullptr;
    std::unique_ptr<TW3Lib::Report> m_report;
};
