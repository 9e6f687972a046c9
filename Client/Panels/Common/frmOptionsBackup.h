#pragma once

#include "CommonDialogFrame.h"

#include <QPointer>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace kvcmctl1 {
class FlatButton;
class FlatControl;
} // namespace kvcmctl1

// The automatic backup: to a folder on the hard disk and, where a disc-recording component
// is installed, to a recordable CD. The CD settings are neither shown nor stored without one.
class frmOptionsBackup : public CommonDialogFrame
{
    Q_OBJECT
    Q_PROPERTY(bool IsCacheable READ IsCacheable)

public:
    // The outside disc-recording component, created by class name when installed.
    static constexpr const char* kDiscBurner = "kvimapi.DiscBurner";

    explicit frmOptionsBackup(QWidget* parent = nullptr);
    ~frmOptionsBackup() override;

    bool IsCacheable() const { return false; }

    QCheckBox* hardDiskBox() const { return m_hardDisk; }
    QLineEdit* hardDiskPathBox() const { return m_hardDiskPath; }
    kvcmctl1::FlatButton* browseButton() const { return m_browse; }
    QCheckBox* hardDiskPromptBox() const { return m_hardDiskPrompt; }
    QCheckBox* hardDiskCompressBox() const { return m_hardDiskCompress; }
    QCheckBox* discBox() const { return m_disc; }
    QLineEdit* discDaysBox() const { return m_discDays; }
    QComboBox* recorderList() const { return m_recorders; }
    QCheckBox* discCompressBox() const { return m_discCompress; }
    bool discAvailable() const { return m_discAvailable; }

protected:
    void readInputs() override;
    void storeValues() override;

private:
    void layOutHardDisk(QWidget* frame);
    void layOutDisc(QWidget* frame);
    void detectRecorders();
    void listRecorders();
    void chooseRecorder(const QString& stored, bool byName);
    void browse();
    void applyHardDiskEnabling();
    void applyDiscEnabling();
    void closeBurner();

    QCheckBox* m_hardDisk;
    QLabel* m_hardDiskLabel;
    QLineEdit* m_hardDiskPath;
    kvcmctl1::FlatButton* m_browse;
    QCheckBox* m_hardDiskPrompt;
    QCheckBox* m_hardDiskCompress;
    QCheckBox* m_disc;
    QLineEdit* m_discDays;
    QLabel* m_daysLabel;
    QLabel* m_recorderLabel;
    QComboBox* m_recorders;
    QCheckBox* m_discCompress;
    bool m_discAvailable = false;
    QPointer<QObject> m_burner;
    std::unique_ptr<kvcmctl1::FlatControl> m_flatLook;
};
