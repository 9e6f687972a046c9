#pragma once

#include "DetailsChrome.h"
#include "PanelControl.h"

#include <memory>

class ExplorerBarItem;
class QLabel;
class QListWidget;
class ReportRowDelegate;
namespace kvcmctl1 {
class FlatButton;
}

// The stored reports by family (favourites, common, recipes, the cook's own), one row each with
// its name, description and thumbnail; Go To shows the chosen report in the report preview.
class ReportList : public Panels::PanelControl
{
    Q_OBJECT
    Q_PROPERTY(QObject* ActiveObject READ ActiveObject)
    Q_PROPERTY(bool IsPrintable READ IsPrintable)

public:
    explicit ReportList(QWidget* parent = nullptr);
    ~ReportList() override;

    // The chosen report, read when it is chosen; nullptr when none is.
    QObject* ActiveObject() const { return m_report.get(); }
    bool IsPrintable() const { return m_report != nullptr; }

    Q_INVOKABLE void Refresh(Parameters* parameters = nullptr) override;
    Q_INVOKABLE void Resize() override;
    // The chosen report, which prints itself.
    Q_INVOKABLE QObject* PrintTo(const QVariant& target);
    // Lists the reports of a family (a twReportType).
    void ShowReports(int family);

    int family() const { return m_family; }
    QListWidget* grid() const { return m_grid; }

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
    void chooseRow();
    void goTo();
    void setShowThumbnails(bool show);
    void loadSettings();
    void saveSettings() const;
    void arrange();

    Panels::DetailsChrome m_chrome;
    QListWidget* m_grid = nullptr;
    ReportRowDelegate* m_delegate = nullptr;
    QLabel* m_lblNoReports = nullptr;
    kvcmctl1::FlatButton* m_cmdGoTo = nullptr;
    std::unique_ptr<QObject> m_report;
    int m_family = 99;
};
