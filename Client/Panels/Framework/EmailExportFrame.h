#pragma once

#include "WizardFrame.h"

#include <QPointer>
#include <QStringList>
#include <array>

class Animation;
class Parameters;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace Panels {

class MailSending;

// The texts and choices that make one e-mail dialog of this frame.
struct EmailExportTexts
{
    // The caption and the format step's title, and the format step's description.
    int titleId = 0;
    int descriptionId = 0;
    // Per format option: its text and the description below it.
    std::array<std::array<int, 2>, 3> formatTexts{};
    // The export target (twExportFiles) each option writes.
    std::array<int, 3> exportFiles{};
    // Help of the format, message and progress steps.
    std::array<qint32, 3> helpContexts{};
    // Names the private folder of a send.
    QString folderPrefix;
    // Told when the export component cannot be made, with an information icon or a warning.
    int noExporterId = 7215;
    bool noExporterIsInformation = false;
};

// The frame of the windows that send records by e-mail in three steps: the format, then
// recipients, subject and message, then the progress of the export and the send. The records
// are exported by the import and export library into a private folder made for the send and
// mailed from there; the window stays open for further sends and always ends cancelled.
class EmailExportFrame : public WizardFrame
{
    Q_OBJECT

public:
    EmailExportFrame(LibraryContext& library, const EmailExportTexts& texts,
                     QWidget* parent = nullptr);
    ~EmailExportFrame() override;

    kvcmctl1::FlatButton* helpButton() const { return m_help; }
    kvcmctl1::FlatButton* setupButton() const { return m_setup; }
    kvcmctl1::FlatButton* previousButton() const { return m_previous; }
    kvcmctl1::FlatButton* nextButton() const { return m_next; }
    kvcmctl1::FlatButton* okButton() const { return m_ok; }
    kvcmctl1::FlatButton* cancelButton() const { return m_cancel; }
    QRadioButton* formatOption(int index) const { return m_formats.at(index); }
    QComboBox* toBox() const { return m_to; }
    QLineEdit* subjectBox() const { return m_subject; }
    QPlainTextEdit* messageBox() const { return m_message; }
    QPlainTextEdit* progressBox() const { return m_progress; }
    // The ids to send, as the export takes them.
    QString itemList() const { return m_itemList; }

    // Exports the records into a private folder and sends them; the window stays open.
    void send();

protected:
    // The caller's records: false keeps the window from opening. `caller` is the "Parent".
    virtual bool readItems(::Parameters& bag, QObject& caller) = 0;
    // The statement of the distribution lists offered as recipients ("ID", "Name").
    virtual QString distributionListStatement() const = 0;
    // The export's data kind, and the properties a dialog sets beyond the shared ones.
    virtual qint32 exportDataKind() const = 0;
    virtual void prepareExport(QObject& exporter) = 0;
    // The progress line when the export starts, and the one for each item it writes.
    virtual QString preparingLine() const = 0;
    virtual QString preparedLine(const QString& item) const = 0;

    // The records to send; the first one alone when there is only one.
    void setItems(const QList<qint32>& ids);
    const QList<qint32>& itemIds() const { return m_itemIds; }
    // Whole ids above 0 separated by commas; false for anything else, an empty text too.
    static bool readIdList(const QString& text, QList<qint32>& ids);
    // The records of a comma list of ids to send, under the subject of that text; false when
    // the list is not whole ids.
    bool sendIdList(const QVariant& ids, int subjectId);
    // The one record an editor passes, under its name as the subject; false for none or one
    // not saved yet.
    bool sendRecord(const QObject* record, qint32 id, const QString& name);
    // Names the export's file after the one record to send (a record of that twItemType):
    // no blanks, no full stops, nothing that leaves the folder. False with more than one
    // record or one that cannot be read, the file left for the export to name.
    bool nameFileAfterRecord(QObject& exporter, int itemType) const;
    // The export target of the chosen option.
    int chosenExportFile() const;

    void readInputs() override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildFormatStep();
    void buildMessageStep();
    void buildProgressStep();
    void fillRecipients();
    void showFormatStep();
    void showMessageStep();
    void updateOkButton();
    bool mailIsSetUp();
    // `written` gathers the files the export and the mail report writing into the folder.
    bool exportAndSend(const QString& folder, QStringList& written);
    QObject* makeExport(const QString& folder);
    static void removeSentFiles(const QString& folder, const QStringList& written);
    void startAnimation();
    void stopAnimation();
    void failed(int textId, const QString& detail = QString());
    void showHelp();

    EmailExportTexts m_texts;
    std::array<QRadioButton*, 3> m_formats{};
    QComboBox* m_to = nullptr;
    QLineEdit* m_subject = nullptr;
    QPlainTextEdit* m_message = nullptr;
    Animation* m_animation = nullptr;
    QPlainTextEdit* m_progress = nullptr;
    kvcmctl1::FlatButton* m_help = nullptr;
    kvcmctl1::FlatButton* m_setup = nullptr;
    kvcmctl1::FlatButton* m_previous = nullptr;
    kvcmctl1::FlatButton* m_next = nullptr;
    kvcmctl1::FlatButton* m_ok = nullptr;
    kvcmctl1::FlatButton* m_cancel = nullptr;
    MailSending* m_mail = nullptr;
    QPointer<QObject> m_caller;
    QString m_itemList;
    QList<qint32> m_itemIds;
    bool m_sending = false;
    bool m_closing = false;
    bool m_shown = false;
};

} // namespace Panels
