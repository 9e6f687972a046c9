#pragma once

#include "PanePanel.h"

#include <memory>

class ExplorerBarItem;
class QLabel;
class QListWidget;
class ReportRowDelegate;
namespace kvcmctl1 {
class FlatButton;
}

// The stored reports by family (favourites, common, recipes, the cook's own) and group, one
// row each with its name, description and thumbnail; Go To shows the chosen report in the
// report preview. A family's task item opens the menu of its groups.
class ReportList : public Panels::PanePanel
{
    Q_OBJECT
    Q_PROPERTY(QObject* ActiveObject READ ActiveObject)
    Q_PROPERTY(bool IsPrintable READ IsPrintable)
    Q_PROPERTY(bool IsSendable READ IsPrintable)
    Q_PROPERTY(bool IsExportable READ IsExportable)

public:
    explicit ReportList(QWidget* parent = nullptr);
    ~ReportList() override;

    // The chosen report, read when it is chosen; nullptr when none is.
    QObject* ActiveObject() const { return m_report.get(); }
    bool IsPrintable() const { return true; }
    bool IsExportable() const { return false; }

    // "ForceRefresh" lists the favourites again when no group is kept.
    Q_INVOKABLE void Refresh(Parameters* parameters = nullptr) override;
    // The chosen report, which prints itself; nothing chosen hands back nothing.
    Q_INVOKABLE QObject* PrintTo(const QVariant& target);
    // Lists the reports of one group (header) of a family (a twReportType).
    void ShowReports(int family, const QString& header);

    int family() const { return m_family; }
    QString header() const { return m_header; }
    bool showThumbnails() const;
    QListWidget* grid() const { return m_grid; }

protected:
    void createContent() override;
    void disposeContent() override;
    std::array<qint32, 3> defaultScheme() const override;
    void hideEvent(QHideEvent* event) override;
    void arrangeContent(const QRect& room) override;

private:
    QString text(qint32 id) const;
    void buildTaskPane();
    // The family's menu of groups, read again so a group added since is offered.
    void buildReportMenu(int family, const QString& popup);
    void declareCommands();
    void showFamilyMenu(const ExplorerBarItem& item, int family, const QString& popup);
    void chooseRow();
    void goTo();
    void loadSettings();
    void saveSettings() const;

    QListWidget* m_grid = nullptr;
    ReportRowDelegate* m_delegate = nullptr;
    QLabel* m_lblNoReports = nullptr;
    kvcmctl1::FlatButton* m_cmdGoTo = nullptr;
    std::unique_ptr<QObject> m_report;
    int m_family = 99;
    QString m_header;
};
