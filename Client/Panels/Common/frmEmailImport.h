#pragma once

#include "WizardFrame.h"

#include <QList>
#include <QPair>
#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

// Contacts made members of a distribution list, an existing or a new one: the list is chosen
// on the first page, the folders of contact files (vCard) on the second; Import reads the
// ticked folders, shows its progress on the third page, saves the list and closes. The tree
// shows the contacts folder (a setting, changed with Browse...) and its sub-folders.
class frmEmailImport : public Panels::WizardFrame
{
    Q_OBJECT

public:
    enum Button { Help, Previous, Next, OK, Cancel };

    explicit frmEmailImport(QWidget* parent = nullptr);
    ~frmEmailImport() override;

    kvcmctl1::FlatButton* button(Button which) const { return m_buttons.at(which); }
    QRadioButton* existingOption() const { return m_existing; }
    QRadioButton* newOption() const { return m_new; }
    QComboBox* listBox() const { return m_lists; }
    QLineEdit* nameBox() const { return m_name; }
    QTreeWidget* folderTree() const { return m_folders; }
    QLabel* progressLabel() const { return m_progress; }
    // The folder the tree shows: the setting, else the user's contacts folder.
    static QString contactsFolder(const QString& appKey);

protected:
    void readInputs() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildListStep();
    void buildFolderStep();
    void buildProgressStep();
    void connectControls();
    void fillLists();
    void fillFolderTree();
    void addSubFolders(QTreeWidgetItem* parent, const QString& folder, const QString& key,
                       int depth);
    void chooseFolder();
    void optionClicked(bool newList);
    void updateNext();
    void showPage(int page);
    void clicked(Button which);
    void importContactFolders();
    // The members of the ticked folders, tree order, and the addresses that can never be
    // mailed; false (after the message) when a file cannot be read.
    bool readTickedFolders(QList<QPair<QString, QString>>& members, QStringList& refused);
    QObject* targetList();
    void finish(bool saved);

    std::array<kvcmctl1::FlatButton*, 5> m_buttons{};
    QRadioButton* m_existing = nullptr;
    QRadioButton* m_new = nullptr;
    QList<QLabel*> m_existingLabels;
    QList<QLabel*> m_newLabels;
    QComboBox* m_lists = nullptr;
    QLineEdit* m_name = nullptr;
    QLabel* m_folderLabel = nullptr;
    kvcmctl1::FlatButton* m_browse = nullptr;
    QTreeWidget* m_folders = nullptr;
    QLabel* m_progress = nullptr;
    QString m_root;
    bool m_importing = false;
};
