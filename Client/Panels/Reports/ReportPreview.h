#pragma once

#include "DetailsChrome.h"
#include "PanelControl.h"

#include <QPointer>

class ExplorerBarItem;
namespace Reports {
class ReportViewer;
}

// The pages of a report run to the screen: the report engine's document in the report viewer,
// printed again, sent or exported through the report it came from.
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

    QObject* ActiveObject() const { return m_report.data(); }
    bool IsPreview() const { return true; }
    bool IsPrintable() const { return true; }
    bool IsSendable() const { return true; }
    int ReportExportType() const { return 1; }

    // The bag's "Document" (the report engine's pages), "Object" (the report printed) and
    // "Previous" (the panel to go back to).
    Q_INVOKABLE void Refresh(Parameters* parameters = nullptr) override;
    Q_INVOKABLE void ButtonClick(CommandBarButton* button) override;
    Q_INVOKABLE void Resize() override;
    // The report shown; the main window prints it to the target itself.
    Q_INVOKABLE QObject* PrintTo(const QVariant& target);

    Reports::ReportViewer* viewer() const { return m_viewer; }

protected:
    void createContent() override;
    void disposeContent() override;
    std::array<qint32, 3> defaultScheme() const override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QString text(qint32 id) const;
    void buildTaskPane();
    void taskClicked(ExplorerBarItem* item);
    void showTaskMenu(ExplorerBarItem* item, const QString& menu);
    void goBack();
    void arrange();

    Panels::DetailsChrome m_chrome;
    Reports::ReportViewer* m_viewer = nullptr;
    QPointer<QObject> m_report;
    QString m_previous;
};
