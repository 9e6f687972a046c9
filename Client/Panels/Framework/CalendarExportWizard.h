#pragma once

#include "WizardFrame.h"

#include <QStringList>
#include <array>

class QLabel;
class QRadioButton;

namespace kvcmctl1 {
class DateBox;
class FlatButton;
} // namespace kvcmctl1

namespace Panels {

// The export of a library's records as calendar entries, tasks or both, written by the export
// library as calendar files where the person chooses (a save dialog for each, starting in the
// export folder): one record (from its editor, with the record in the bag) or the records of a
// range of days ("From" and "To"; the date step only for the list's caller). Nothing goes back
// in the bag; the window closes after the export and says where the files are or why none was
// written.
class CalendarExportWizard : public WizardFrame
{
    Q_OBJECT

public:
    enum Step { TypeStep = 0, RangeStep, ProgressStep };
    enum Kind { CalendarEntries = 0, Tasks, Both };

    // What one library's export says and writes.
    struct Setup
    {
        int helpContext;
        // Window captions and progress texts for one record and for a range.
        int oneCaption;
        int rangeCaption;
        int oneProgress;
        int rangeProgress;
        int typeTitle;
        int typeDescription;
        int rangeTitle;
        int rangeDescription;
        // The options of the type step and the notes under them, in Kind order.
        std::array<int, 3> kindCaptions;
        std::array<int, 3> kindNotes;
        // Shown when the export could not run at all; the window then ends cancelled when
        // `failureCancels`.
        int failedText;
        bool failureCancels;
        // "Caller" of the editor (one record, named in the bag by `recordParameter`) and of the
        // list (the only caller that reaches the date step).
        const char* oneCaller;
        const char* rangeCaller;
        const char* recordParameter;
        // The export library's data kind and the names of its two files.
        qint32 dataKind;
        const char* entriesFile;
        const char* tasksFile;
    };

    CalendarExportWizard(LibraryContext& library, const Setup& setup, QWidget* parent = nullptr);

    QRadioButton* kindOption(Kind kind) const { return m_optType.at(kind); }
    kvcmctl1::DateBox* fromBox() const { return m_dbxFrom; }
    kvcmctl1::DateBox* toBox() const { return m_dbxTo; }
    kvcmctl1::FlatButton* backButton() const { return m_cmdPrevious; }
    kvcmctl1::FlatButton* nextButton() const { return m_cmdNext; }
    kvcmctl1::FlatButton* okButton() const { return m_cmdOK; }
    QLabel* progressLabel() const { return m_lblProgress; }

protected:
    void readInputs() override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildTypeStep();
    void buildRangeStep();
    void showStep(Step step);
    void goNext();
    void goBack();
    void exportRecords();
    // Asks where each chosen file goes, starting in the export folder; false when the person
    // cancels (or the window went meanwhile).
    bool chooseFiles();
    QString chooseFile(const QString& folder, const char* defaultName);
    // Runs the exports chosen into the files chosen; the files written, or throws.
    QStringList runExports();
    bool oneRecord() const;
    QString caller() const;

    Setup m_setup;
    std::array<QRadioButton*, 3> m_optType{};
    kvcmctl1::DateBox* m_dbxFrom = nullptr;
    kvcmctl1::DateBox* m_dbxTo = nullptr;
    QLabel* m_lblProgress = nullptr;
    kvcmctl1::FlatButton* m_cmdHelp;
    kvcmctl1::FlatButton* m_cmdPrevious;
    kvcmctl1::FlatButton* m_cmdNext;
    kvcmctl1::FlatButton* m_cmdOK;
    kvcmctl1::FlatButton* m_cmdCancel;
    QString m_entriesPath;
    QString m_tasksPath;
    bool m_shown = false;
    bool m_exporting = false;
};

} // namespace Panels
