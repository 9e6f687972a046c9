#pragma once

#include "RecipeItemDialog.h"

#include <QPointer>

class QLabel;
class QLineEdit;

// Gives one record a new name: the record comes as the first value of the bag and answers to
// "Name" and "Rename(NewName)". The dialog renames it itself; on success the bag holds only
// "Rename", the new name without leading and trailing blanks. A refused name keeps the
// window open with what was typed.
class frmRenameItem : public RecipeItemDialog
{
    Q_OBJECT

public:
    static constexpr qint32 kRenameFailed = -100005;

    explicit frmRenameItem(QWidget* parent = nullptr);

    QLabel* currentName() const { return m_current; }
    QLineEdit* newName() const { return m_new; }

protected:
    void readInputs() override;
    void focusFirstControl() override;
    bool readyToConfirm() override;
    void storeValues() override;

private:
    void enableOk();
    // The record's answer to Rename; a record without that member fails like a store.
    qint32 renameRecord(const QString& name);
    void tellRefused(qint32 status);

    QLabel* m_current;
    QLineEdit* m_new;
    QPointer<QObject> m_record;
};
