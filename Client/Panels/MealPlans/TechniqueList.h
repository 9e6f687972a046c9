#pragma once

#include <ListPanel.h>

namespace kvcmctl1 {
class FlatButton;
}
namespace TW3Lib {
class Technique;
}

// The cooking techniques of the user database: name, category, source, effort and time, a
// quick find, and Go To, New and Delete under the list. A technique opens, or a new one starts,
// in the technique editor through the task "TaskTechniqueChange"; the rows follow the saves and
// deletes made there through the list's Results.
class TechniqueList : public Panels::ListPanel
{
    Q_OBJECT
    Q_PROPERTY(int DataType READ DataType)
    Q_PROPERTY(bool IsExportable READ IsExportable)
    Q_PROPERTY(bool IsPrintable READ IsPrintable)
    Q_PROPERTY(bool IsSendable READ IsSendable)
    Q_PROPERTY(int ReportExportType READ ReportExportType)

public:
    explicit TechniqueList(QWidget* parent = nullptr);
    ~TechniqueList() override;

    int DataType() const { return 8192; }
    bool IsExportable() const { return true; }
    bool IsPrintable() const { return listSearch() != nullptr; }
    bool IsSendable() const { return IsPrintable(); }
    int ReportExportType() const { return 1; }
    // Hands back the list's search.
    Q_INVOKABLE void PrintTo(QObject** printObject);
    // Searches when the list has no rows or "ForceRefresh" is true; otherwise it stays.
    Q_INVOKABLE void Refresh(Parameters* parameters = nullptr) override;
    Q_INVOKABLE void Resize() override;
    Q_INVOKABLE void ShowQuickFind(bool showHelp = false) override;

    void GoTo();
    void NewTechnique();
    void DeleteTechnique();
    // Reads every technique anew; no row is chosen after.
    void StartTechniqueSearch();

    TW3Lib::Technique* currentTechnique() const;
    kvcmctl1::FlatButton* goToButton() const { return m_cmdGoTo; }
    kvcmctl1::FlatButton* newButton() const { return m_cmdNew; }
    kvcmctl1::FlatButton* deleteButton() const { return m_cmdDelete; }

protected:
    void createContent() override;
    void enableCommands() override;
    void rowActivated(int row) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void declareCommands();
    void layOutList();
    void chooseRowAfterDelete(int deletedRow);

    kvcmctl1::FlatButton* m_cmdGoTo;
    kvcmctl1::FlatButton* m_cmdNew;
    kvcmctl1::FlatButton* m_cmdDelete;
};
