#pragma once

#include "DetailsChrome.h"
#include "PanelControl.h"

#include <QPointer>
#include <memory>

class ExplorerBarItem;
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
class ReportPreview : public Panels::PanelControl
{
    Q_OBJECT
    Q_PROPERTY(QObject* ActiveObject READ ActiveObject)
    Q_PROPERTY(bool IsPreview READ IsPreview)
    Q_PROPERTY(bool IsPrintable READ IsPrintable)
    Q_PROPERTY(bool IsSendable READ IsSendable)
    Q_PROPERTY(int ReportExportType READ ReportExportType)

public:
    explicit ReportPreview(QWidget* parent = nullptr);
    ~ReportPreview() override;

    QObject* ActiveObject() const { return m_activeObject.data(); }
    bool IsPreview() const { return true; }
    bool IsPrintable() const { return true; }
    bool IsSendable() const { return true; }
    int ReportExportType() const { return 1; }

    // The bag's "Document" (the report engine's pages), "Object" (what was printed),
    // "Previous" (the panel to go back to) and "ReportID" (the stored report, if any). A bag
    // without "Object" or "Previous" keeps the earlier ones.
    Q_INVOKABLE void Refresh(Parameters* parameters = nullptr) override;
    Q_INVOKABLE void ButtonClick(CommandBarButton* button) override;
    Q_INVOKABLE void Resize() override;

    Reports::ReportViewer* viewer() const { return m_viewer; }
    // The timer that empties the viewer after the panel was left.
    QTimer* emptyTimer() const { return m_emptyTimer; }
    // The stored report shown, nullptr when the pages came from none.
    TW3Lib::Report* report() const { return m_report.get(); }

protected:
    void createContent() override;
    void disposeContent() override;
    std::array<qint32, 3> defaultScheme() const override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QString text(qint32 id) const;
    void buildTaskPane();
    void enableExportButtons();
    void taskClicked(ExplorerBarItem* item);
    void showTaskMenu(ExplorerBarItem* item, const QString& menu);
    void printActiveObject(int target);
    void exportPages(const ReportExport::Format& format);
    QString askExportPath(const ReportExport::Format& format);
    void addReportToFavorites();
    void showReportLibrary();
    void showTitle();
    void emptyViewer();
    void goBack();
    void arrange();

    Panels::DetailsChrome m_chrome;
    QWidget* m_pbxReport = nullptr;
    Reports::ReportViewer* m_viewer = nullptr;
    QTimer* m_emptyTimer = nullptr;
    QPointer<QObject> m_activeObject;
    std::unique_ptr<TW3Lib::Report> m_report;
    QString m_previous;
};
