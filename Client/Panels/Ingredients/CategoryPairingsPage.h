#pragma once

#include <QWidget>

class QComboBox;
class QListWidget;
namespace kvcmctl1 {
class FlatButton;
}

// The category dialog's second page: varietals paired with the category. It works on its own
// controls only; nothing of it is read from or returned to the caller.
class CategoryPairingsPage : public QWidget
{
    Q_OBJECT

public:
    explicit CategoryPairingsPage(QWidget* parent = nullptr);

    QComboBox* varietalList() const { return m_cboVarietals; }
    QListWidget* pairings() const { return m_grdPairings; }
    kvcmctl1::FlatButton* addButton() const { return m_cmdAdd; }
    kvcmctl1::FlatButton* removeButton() const { return m_cmdRemove; }
    kvcmctl1::FlatButton* removeAllButton() const { return m_cmdRemoveAll; }

private:
    void addChosen();
    void removeSelected();
    void removeAll();
    // Every command ends with no varietal chosen.
    void finishCommand();
    void updateCommands();
    int findPairingRow(const QVariant& id) const;

    QComboBox* m_cboVarietals;
    QListWidget* m_grdPairings;
    kvcmctl1::FlatButton* m_cmdAdd;
    kvcmctl1::FlatButton* m_cmdRemove;
    kvcmctl1::FlatButton* m_cmdRemoveAll;
};
