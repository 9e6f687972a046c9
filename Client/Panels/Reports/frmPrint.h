#pragma once

#include "Parameters.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class PrintProgressBar;
namespace kvcmctl1 {
class FlatButton;
}

namespace pnlReports {

// The print progress window: modeless, it keeps the window that drives the print ("Parent")
// disabled and registered in its Callback while the print runs, and grows its bar with each
// step. The user cannot close it; the window that drives the print closes it when the print
// ends, which enables that window again.
class frmPrint : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int RecordMode READ RecordMode WRITE setRecordMode)
    Q_PROPERTY(::Parameters* Parameters READ parameters WRITE setParameters)

public:
    explicit frmPrint(QWidget* parent = nullptr);
    ~frmPrint() override;

    int RecordMode() const { return m_recordMode; }
    void setRecordMode(int mode) { m_recordMode = mode; }
    ::Parameters* parameters() const { return m_parameters; }
    void setParameters(::Parameters* parameters) { m_parameters = parameters; }

    // Reads "Parent" and "Max", registers with the parent and shows itself without waiting.
    Q_INVOKABLE void ShowForm();
    // The step the print has reached.
    Q_INVOKABLE void Progress(int Value);

    PrintProgressBar* bar() const { return m_bar; }
    int pixelsPerStep() const { return m_pixelsPerStep; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void layOut();
    void loadIcon();
    void registerWith(QObject* parent);
    void unload();

    QLabel* m_lblTitle;
    QLabel* m_lblTitleDesc;
    QLabel* m_imgTop;
    PrintProgressBar* m_bar;
    kvcmctl1::FlatButton* m_cmdCancel;
    QPointer<::Parameters> m_parameters;
    QPointer<QObject> m_parent;
    int m_recordMode = 0;
    int m_pixelsPerStep = 0;
    bool m_unloaded = false;
};

} // namespace pnlReports
