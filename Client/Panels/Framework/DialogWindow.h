#pragma once

#include "PanelServices.h"
#include "Parameters.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <memory>
#include <vector>

class QComboBox;

namespace kvcmctl1 {
class FlatControl;
}

namespace Panels {

class LibraryContext;

// A dialog window of a panel library, as its Dialog opens it: it reads its inputs from
// Parameters and RecordMode in ShowForm, runs modally, and on completion writes its results
// into the bag; a cancel sets the library's DialogCancelled.
class DialogWindow : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(int RecordMode READ RecordMode WRITE setRecordMode)
    Q_PROPERTY(::Parameters* Parameters READ parameters WRITE setParameters)

public:
    explicit DialogWindow(LibraryContext& library, QWidget* parent = nullptr);
    ~DialogWindow() override;

    LibraryContext& library() const { return m_library; }
    // Texts and messages of the library, and the host's menu and images.
    PanelServices services() const { return PanelServices(m_library, this); }
    int RecordMode() const { return m_recordMode; }
    void setRecordMode(int mode) { m_recordMode = mode; }
    ::Parameters* parameters() const { return m_parameters; }
    void setParameters(::Parameters* parameters) { m_parameters = parameters; }

    // Reads the inputs, shows the window modally and returns once it was closed.
    Q_INVOKABLE void ShowForm();
    // Reads the inputs and shows the window inside its parent widget, not modally: a panel's
    // entry strip. accepted() and rejected() tell the end, which hides the window again.
    void ShowInPlace();

protected:
    // Fills the window from Parameters and RecordMode; raising an error ends the show as a
    // failure.
    virtual void readInputs() {}
    // Called from readInputs: the window ends without showing, and the show is no failure.
    void skipShowing() { m_skipShowing = true; }
    // Clears the library's flag on OK; Esc, Cancel and the close box set it.
    void done(int result) override;
    // The flat look for the boxes, when the performance option asks for it.
    void flattenCombos(const QList<QComboBox*>& combos);

private:
    LibraryContext& m_library;
    int m_recordMode = 0;
    QPointer<::Parameters> m_parameters;
    bool m_skipShowing = false;
    std::vector<std::unique_ptr<kvcmctl1::FlatControl>> m_flatCombos;
};

} // namespace Panels
