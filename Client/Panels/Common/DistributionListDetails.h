#pragma once

#include "DistributionListDetailsForm.h"
#include "DistributionListEditing.h"

#include <DetailsFields.h>
#include <RecordDetails.h>

class DistributionListMembersGrid;
class ExplorerBarItem;
namespace TW3Lib {
class DistributionList;
}

// The distribution list editor: the list's members (a grid with its commands) on one pane, and
// its favourite flag, category and notes on the other, the name above both. Everything shown
// is the bound list, and everything written goes through its Save. The list panel's Results,
// handed over with the first list shown, go to every list bound later, so that their saves and
// deletes reach the list panel.
class DistributionListDetails : public Panels::RecordDetails, private DistributionListEditing
{
    Q_OBJECT
    Q_PROPERTY(int DataType READ DataType)
    Q_PROPERTY(bool IsExportable READ offersNothingToPrint)
    Q_PROPERTY(bool IsPrintable READ offersNothingToPrint)
    Q_PROPERTY(bool IsSendable READ offersNothingToPrint)

public:
    explicit DistributionListDetails(QWidget* parent = nullptr);
    ~DistributionListDetails() override;

    int DataType() const { return 0; }
    bool offersNothingToPrint() const { return false; }
    Q_INVOKABLE void PrintTo(QObject** printObject);

    // Binds the list of a first parameter named "DistributionList"; anything else starts a new
    // list.
    Q_INVOKABLE void Refresh(Parameters* parameters = nullptr) override;

    // 0 when saved or unchanged, else the status shown. Without `stayOpen` a save raises Done.
    qint32 SaveDistributionList(bool stayOpen);
    // The pane named by the task item's tag ("General" or "Members"); another tag does nothing.
    void ShowSection(const QString& tag);
    void EnableCommands();

    const DistributionListDetailsForm& form() const { return m_form; }
    DistributionListMembersGrid& members() const { return *m_members; }
    TW3Lib::DistributionList* distributionList() const override;

protected:
    void createContent() override;
    void disposeContent() override;
    qint32 saveRecord(bool stay) override { return SaveDistributionList(stay); }
    QWidget* firstControl() const override;
    void sectionChanging(const QString& section) override;
    void declareCommands(Panels::ListCommands& commands) override;
    void showEvent(QShowEvent* event) override;
    void arrangeForSize() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Panels::PanelControl& panel() override { return *this; }
    void markChanged() override { setIsChanged(true); }
    void enableListCommands() override;

    void declareFields();
    void connectControls();
    void buildTaskPane();
    void taskItemClicked(ExplorerBarItem* item);
    void showTitleMenu();
    void showList(TW3Lib::DistributionList& list);
    void startNewList();
    void showSaveRefusal(qint32 status);

    DistributionListDetailsForm m_form;
    DistributionListMembersGrid* m_members;
    Panels::DetailsFields<TW3Lib::DistributionList> m_fields;
};
