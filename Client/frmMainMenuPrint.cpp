// Printing the shown panel, the page setup and the print events of the business library.
#include "frmMainMenu.h"

#include "Application.h"
#include "Dialogs.h"
#include "Helper.h"
#include "MessageSink.h"
#include "PanelContract.h"
#include "PanelControl.h"
#include "Parameters.h"
#include "PrintRunGuard.h"
#include "Swallowed.h"
#include "basMain.h"
#include "twEnums.h"

#include <QApplication>
#include <QMetaMethod>

namespace {

using Platform::MessageRequest;

// Starts a print of the current panel or of the object in its preview, and answers the events that
// the business library raises while that print runs. PrintActivePanel stores the print object and
// calls its PrintTo; inside that call the handlers choose a name, ask for a recipient, pass on
// progress and at the end show a preview or a message. They depend on m_moPrintObject being set
// before the call and reuse m_moParameters for each dialog, so values must be read from it before
// the next step clears it. The connections have to be made before the first print.
constexpr int kPrintingPicture = 16022;
constexpr int kNoPicture = -1;
const QString kLineBreak = QStringLiteral("\n");
const QString kIndent = QStringLiteral("  ");

// The pointer goes back to the arrow however many commands set the hourglass on the way.
void resetPointer()
{
    // Override cursors are stacked, and one restore takes off just the last. After two hourglasses
    // a single call would still leave one showing.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

// The printed item's name, read from the print object; false when it cannot be read.
bool printObjectName(QObject* printObject, QString* name)
{
    QVariant value;
    // On failure the name is not written, and the callers then put in a default of their own.
    if (!PanelContract::tryGet(printObject, QStringLiteral("Name"), &value))
        return false;
    *name = value.toString();
    return true;
}

// The message that ends a print run that failed or had nothing to print, by its status.
MessageRequest afterPrintMessage(int Status)
{
    const QString help = basMain::Translate(15040, basMain::ProgramTitle());
    const QString checks = kIndent + basMain::Translate(15037) + kLineBreak + kIndent +
                           basMain::Translate(15038) + kLineBreak + kIndent +
                           basMain::Translate(15039);
    MessageRequest request;
    request.caption = basMain::ProgramTitle();
    request.icon = MessageRequest::Icon::Information;
    switch (Status) {
    case TW3Lib::twErrPrintNoExport:
        request.icon = MessageRequest::Icon::Warning;
        request.text = basMain::Translate(16010) + kLineBreak + kLineBreak + help;
        break;
    case TW3Lib::twErrPrintNoMSWord:
        request.icon = MessageRequest::Icon::Warning;
        request.text = basMain::Translate(15036);
        break;
    case TW3Lib::twErrPrintNoTemplate:
        request.text = basMain::Translate(15035) + kLineBreak + kLineBreak + checks + kLineBreak +
                       kLineBreak + help;
        break;
    // Also taken for status 0, which gets here when a run ends without a print object.
    default:
        request.text = basMain::Translate(16013) + kLineBreak + kIndent +
                       basMain::Translate(16014) + kLineBreak + checks + kLineBreak + kLineBreak +
                       help;
        break;
    }
    return request;
}

// Lists hand their print object back through a by-reference argument, records' panels as
// the answer; a list's slot is handed in so that what it writes there comes back.
QObject* askPrintObject(QObject* control)
{
    // Tells the two kinds of panel apart by the signature of PrintTo and returns null when there
    // is nothing to print.
    if (!control)
        return nullptr;
    const QMetaObject* meta = control->metaObject();
    const QMetaType slotType = QMetaType::fromType<QObject**>();
    // The count includes inherited methods, so a PrintTo declared in a base class is found. The
    // parameter type must match exactly; a PrintTo that takes a target number is passed over.
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.name() == "PrintTo" && method.parameterCount() == 1 &&
            method.parameterMetaType(0) == slotType) {
            // Starts as null, so a list that writes nothing into the slot gives null. The slot
            // lives on the stack and is valid only during the call.
            QObject* handed = nullptr;
            PanelContract::tryCall(control, QStringLiteral("PrintTo"),
                                   {QVariant::fromValue<QObject**>(&handed)});
            return handed;
        }
    }
    QVariant answer;
    if (!PanelContract::tryCall(control, QStringLiteral("PrintTo"), {QVariant()}, &answer))
        return nullptr;
    return answer.value<QObject*>();
}

} // namespace

// ---- Print commands ------------------------------------------------------------------------

void frmMainMenu::PrintActivePanel(int target)
{
    // A named object, so it lasts until the method ends and spans the print, its events and the
    // pointer reset.
    const PrintRunGuard run(*this);
    const auto print = [&] {
        QVariant isPreview;
        // A preview takes the first branch when it is sent on to a printer, file or recipient. A
        // request for the screen goes to the second, which fetches a new print object.
        if (target != TW3Lib::twPrintToScreen &&
            PanelContract::tryGet(m_oPanel.data(), QStringLiteral("IsPreview"), &isPreview) &&
            isPreview.toBool()) {
            // A preview prints what it shows; the last print object stays for its events.
            QObject* previewed =
                PanelContract::objectProperty(m_oPanel.data(), QStringLiteral("ActiveObject"));
            PanelContract::tryCall(previewed, QStringLiteral("PrintTo"), {target});
        } else {
            // Stored before the print starts: the handlers run inside the next call and cancel the
            // run when they find no print object.
            m_moPrintObject = askPrintObject(printingControl());
            // The print run and its events happen inside this call.
            if (m_moPrintObject)
                PanelContract::tryCall(m_moPrintObject.data(), QStringLiteral("PrintTo"), {target});
        }
    };
    Platform::guardCommand(
        "print the active panel",
        "a print that cannot start leaves the panel as it was; the pointer comes back", print);
    // After the guarded part, so the pointer also comes back when the print broke off.
    resetPointer();
}

QWidget* frmMainMenu::printingControl() const
{
    // With the focus somewhere in the window only a panel that holds it prints; with the
    // focus nowhere in it the shown panel is the window's active control.
    QWidget* focus = QApplication::focusWidget();
    // With the focus in the address box the answer is focusedPanel's null, and nothing prints;
    // with the focus in another window the current panel prints.
    if (!focus || !isAncestorOf(focus))
        return m_oPanel.data();
    return focusedPanel();
}

void frmMainMenu::PageSetup()
{
    const auto showPageSetup = [&] {
        kvcmnfnc::Dialogs dialogs;
        dialogs.ShowPageSetup(QVariant::fromValue<QObject*>(this));
    };
    Platform::guardCommand("show the page set-up", "the page set-up keeps its last values",
                           showPageSetup);
}

// ---- Print events --------------------------------------------------------------------------

void frmMainMenu::connectPrintEvents()
{
    // Without an application object of this type no handler is connected. Calling the method twice
    // would connect each handler twice, and each event would then be answered twice.
    auto* app = qobject_cast<TW3Lib::Application*>(m_moEvents.data());
    if (!app)
        return;
    // Direct connections: the library reads the by-reference answers back after the signal.
    connect(app, &TW3Lib::Application::AskRecipient, this, &frmMainMenu::moEvents_AskRecipient,
            Qt::DirectConnection);
    connect(app, &TW3Lib::Application::BeforePrint, this, &frmMainMenu::moEvents_BeforePrint,
            Qt::DirectConnection);
    connect(app, &TW3Lib::Application::PrintProgress, this, &frmMainMenu::moEvents_PrintProgress,
            Qt::DirectConnection);
    connect(app, &TW3Lib::Application::AfterPrint, this, &frmMainMenu::moEvents_AfterPrint,
            Qt::DirectConnection);
}

// Decides whether a run goes ahead and under what name. Name and Cancel must point to valid
// variables, as they are written without a test.
void frmMainMenu::moEvents_BeforePrint(int ToWhere, QString* Name, qint32 Max, bool* Cancel)
{
    const auto prepare = [&] {
        if (!m_moPrintObject) {
            *Cancel = true;
            return;
        }
        const QString panelName = m_oPanel ? m_oPanel->objectName() : QString();
        QString defaultName;
        // A print object without a readable name takes the panel's name after the first
        // underscore: "pnlReports_Sales" gives "Sales". Without an underscore the position is -1,
        // the cut starts at 0 and the whole name stays.
        if (!printObjectName(m_moPrintObject.data(), &defaultName))
            defaultName = panelName.mid(panelName.indexOf(QLatin1Char('_')) + 1);
        QVariant exportType;
        // The panel's name is tested first; its ReportExportType is read only if the name does not
        // decide. The result matters just for printing to a file, where it goes to the file name
        // question.
        const bool pdf =
            panelName.section(QLatin1Char('_'), 1).endsWith(QLatin1String("ReportPreview")) ||
            (PanelContract::tryGet(m_oPanel.data(), QStringLiteral("ReportExportType"),
                                   &exportType) &&
             exportType.toInt() == 1);
        *Name = ToWhere == TW3Lib::twPrintToFile ? basMain::AskPrintFileName(this, defaultName, pdf)
                                                 : defaultName;
        // An empty name, whether from the file question or from the object itself, cancels the run
        // before the status changes or the progress dialog opens.
        if (Name->isEmpty()) {
            *Cancel = true;
            return;
        }
        SetStatus(basMain::Translate(7525), kPrintingPicture);
        m_moParameters->Clear();
        m_moParameters->Add(QStringLiteral("Parent"), QVariant::fromValue<QObject*>(this));
        m_moParameters->Add(QStringLiteral("Max"), Max);
        const QVariant noRecordMode;
        // The dialog's answer goes straight into Cancel, so it can still stop the run here.
        ShowDialog(QStringLiteral("pnlReports.Dialog.PrintProgress"), *Cancel, m_moParameters.get(),
                   &noRecordMode);
    };
    Platform::guardCommand(
        "prepare a print run",
        "the print object's own checks stand; the print goes on as far as it can", prepare);
}

void frmMainMenu::moEvents_PrintProgress(qint32 Progress, bool* Cancel)
{
    Q_UNUSED(Cancel);
    // Progress is passed on while both a receiver and a print object exist; otherwise the event is
    // dropped. Cancel stays as the library handed it in.
    if (m_callback && m_moPrintObject)
        PanelContract::tryCall(m_callback.data(), QStringLiteral("Progress"), {Progress});
}

void frmMainMenu::moEvents_AskRecipient(int ToWhere, QString* SendTo, QString* Subject,
                                        QString* Message, bool* Cancel)
{
    const auto askRecipient = [&] {
        if (!m_moPrintObject) {
            *Cancel = true;
            return;
        }
        QString subject;
        if (!printObjectName(m_moPrintObject.data(), &subject))
            subject = QStringLiteral("Report");
        // The dialog gets this object by pointer and its answers are read from it below, so it
        // must not be cleared again before they are copied.
        m_moParameters->Clear();
        m_moParameters->Add(QStringLiteral("Subject"), subject);
        const QVariant noRecordMode;
        // Both mail targets share one dialog, and fax has its own. For any other target no dialog
        // opens, Cancel keeps its value and only the default subject is copied back.
        if (ToWhere == TW3Lib::twPrintToMailRecipient ||
            ToWhere == TW3Lib::twPrintToMailRecipientText)
            ShowDialog(QStringLiteral("pnlReports.Dialog.Email"), *Cancel, m_moParameters.get(),
                       &noRecordMode);
        else if (ToWhere == TW3Lib::twPrintToFax)
            ShowDialog(QStringLiteral("pnlReports.Dialog.Fax"), *Cancel, m_moParameters.get(),
                       &noRecordMode);
        // Leaves before the hourglass is set and before the library's fields are touched.
        if (*Cancel)
            return;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const auto copy = [this](const QString& name, QString* argument) {
            // A value that is missing from the parameters leaves the library's argument as it was,
            // where a plain read would replace it with an empty text.
            if (m_moParameters->contains(name))
                *argument = m_moParameters->valueOr(name).toString();
        };
        copy(QStringLiteral("SendTo"), SendTo);
        copy(QStringLiteral("Subject"), Subject);
        copy(QStringLiteral("Message"), Message);
    };
    Platform::guardCommand("ask for the recipient of a print",
                           "the print goes on with the recipient fields as they were",
                           askRecipient);
}

// Ends a run: clears the status, opens the preview for a screen print that succeeded, closes the
// progress window and reports a failure.
void frmMainMenu::moEvents_AfterPrint(int ToWhere, const QString& Filename, qint32 ReportID,
                                      qint32 Status)
{
    const auto finish = [&] {
        SetStatus(QString(), kNoPicture);
        // Needs all four: a print object, status 0, a file name and the screen as target. A
        // successful print to paper or file ends without a preview or a message.
        if (m_moPrintObject && Status == 0 && !Filename.isEmpty() &&
            ToWhere == TW3Lib::twPrintToScreen)
            showPrintPreview(Filename, ReportID);
        if (m_callback) {
            if (auto* progress = qobject_cast<QWidget*>(m_callback.data()))
                progress->close();
            // Cleared after closing, so a later progress event does not reach the finished window.
            // A receiver that is no widget is just let go.
            m_callback = nullptr;
        }
        if (!m_moPrintObject || Status != 0)
            Platform::MessageSink::show(afterPrintMessage(Status));
    };
    Platform::guardCommand("finish a print run",
                           "the status and the pointer come back whatever the print left", finish);
    resetPointer();
}

void frmMainMenu::showPrintPreview(const QString& Filename, qint32 ReportID)
{
    // Read first, because ShowPanel replaces m_oPanel; the preview receives the name of the panel
    // it was opened from, or an empty text if there was none.
    const QString previous = m_oPanel ? m_oPanel->objectName() : QString();
    m_moParameters->Clear();
    m_moParameters->Add(QStringLiteral("Document"), Filename);
    m_moParameters->Add(QStringLiteral("Destination"), int(TW3Lib::twPrintToScreen));
    m_moParameters->Add(QStringLiteral("Object"),
                        QVariant::fromValue<QObject*>(m_moPrintObject.data()));
    m_moParameters->Add(QStringLiteral("Previous"), previous);
    m_moParameters->Add(QStringLiteral("ReportID"), ReportID);
    // Report engine documents have their own viewer; everything else is a template document.
    const bool reportDocument = Filename.toLower().endsWith(QLatin1String(".rdf"));
    ShowPanel(reportDocument ? QStringLiteral("pnlReports.ReportPreview")
                             : QStringLiteral("pnlReports.TemplatePreview"),
              m_moParameters.get());
}
