#pragma once

#include "DialogFrame.h"

#include <QPointer>

class QLabel;
class QLineEdit;

// Names a serving glass and shows its picture. It never saves: OK hands the glass back as the
// bag's only entry, "Glass", and the caller saves it.
class frmAddGlass : public Panels::DialogFrame
{
    Q_OBJECT

public:
    explicit frmAddGlass(QWidget* parent = nullptr);

    QLabel* titleLabel() const { return m_lblTitle; }
    QLineEdit* nameBox() const { return m_txtName; }
    QLabel* pictureBox() const { return m_imgGlass; }
    QLabel* noPictureLabel() const { return m_lblGlass; }

protected:
    void readInputs() override;
    bool readyToConfirm() override;
    void storeValues() override;
    void activated() override;

private:
    void layOut();
    void showGlass(QObject* glass);
    QObject* newGlass();

    QLabel* m_lblTitle;
    QLineEdit* m_txtName;
    QLabel* m_imgGlass;
    QLabel* m_lblGlass;
    // The caller's glass when editing; a new one is owned by the window until OK hands it on.
    QPointer<QObject> m_glass;
};
