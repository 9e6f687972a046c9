/*
 * Leads the user through three steps: choosing a format, writing the message and watching the
 * progress. readInputs fills the recipients and obtains the item ids before the window shows. send
 * then checks the mail settings, exports those items into a temporary folder, mails the folder's
 * content and removes the reported files. A send can outlast the window, so m_sending and
 * m_closing tie it to closeEvent, and life guards are tested before members are used again after
 * calls that may have ended the window.
 */
#include "EmailExportFrame.h"

#include "Animation.h"
#include "Application.h"
#include "Component.h"
#include "FlatButton.h"
#include "Helper.h"
#include "KvError.h"
#include "LibraryContext.h"
#include "LifeGuard.h"
#include "MailSending.h"
#include "Options.h"
#include "PanelServices.h"
#include "Parameters.h"
#include "Paths.h"
#include "PopupKeys.h"
#include "Search.h"
#include "Swallowed.h"
#include "Variant.h"
#include "VbControls.h"
#include "basCombos.h"
#include "twEnums.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <exception>
#include <memory>

namespace Panels {

namespace {

constexpr int kEmailFrameIcon = 48158;
constexpr int kEmailFrameClip = 603;
constexpr int kEmailIdList = 9; // twTypeArrayCSV: the ids as a comma-separated list

// The label gets a text id as its tag and no caption of its own. Wrapping and top alignment let
// the 40-pixel-high descriptions of the format step run over more than one line.
QLabel* emailFrameLabel(QWidget* parent, const char* name, int textId, const QRect& place)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    VbControls::setTag(label, QString::number(textId));
    label->setGeometry(place);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// Ties the override cursor to a scope, so an early return or an exception also takes it down.
// Cursors are stacked and each destructor pops one, so a copy would pop one too many; copying is
// therefore disabled.
class EmailFrameWaitCursor
{
public:
    EmailFrameWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~EmailFrameWaitCursor() { QApplication::restoreOverrideCursor(); }
    EmailFrameWaitCursor(const EmailFrameWaitCursor&) = delete;
    EmailFrameWaitCursor& operator=(const EmailFrameWaitCursor&) = delete;
};

} // namespace

EmailExportFrame::EmailExportFrame(LibraryContext& library, const EmailExportTexts& texts,
                                   QWidget* parent)
    : WizardFrame(library, 3, kDefaultSize, parent), m_texts(texts)
{
    VbControls::setTag(this, QString::number(texts.titleId));
    m_help = addButton("cmdHelp", 4078, 0);
    m_setup = addButton("cmdSetup", 15045, 1);
    m_previous = addButton("cmdPrevious", 30012, -4);
    m_next = addButton("cmdNext", 30013, -3);
    m_ok = addButton("cmdOK", 7208, -2);
    m_cancel = addButton("cmdCancel", 5005, -1);
    setCancelButton(m_cancel);
    m_previous->hide();
    m_next->hide();
    m_previous->setEnabledProperty(false);
    m_ok->setEnabledProperty(false);
    buildFormatStep();
    buildMessageStep();
    buildProgressStep();
    // Must come after buildProgressStep, which creates the m_progress box handed over here.
    m_mail = new MailSending(library, m_progress, this);

    connect(m_help, &kvcmctl1::FlatButton::Click, this, &EmailExportFrame::showHelp);
    connect(m_setup, &kvcmctl1::FlatButton::Click, this, [this] {
        if (::Parameters* bag = parameters())
            m_mail->showEmailSetup(bag);
    });
    connect(m_next, &kvcmctl1::FlatButton::Click, this, &EmailExportFrame::showMessageStep);
    connect(m_previous, &kvcmctl1::FlatButton::Click, this, &EmailExportFrame::showFormatStep);
    connect(m_ok, &kvcmctl1::FlatButton::Click, this, &EmailExportFrame::send);
    connect(m_cancel, &kvcmctl1::FlatButton::Click, this, [this] { close(); });
    // Typing and picking from the list are separate signals, and either can change whether there
    // is a recipient.
    connect(m_to, &QComboBox::editTextChanged, this, &EmailExportFrame::updateOkButton);
    connect(m_to, &QComboBox::activated, this, &EmailExportFrame::updateOkButton);
}

EmailExportFrame::~EmailExportFrame() = default;

void EmailExportFrame::buildFormatStep()
{
    QWidget* step = stepPanel(0);
    for (int index = 0; index < 3; ++index) {
        auto* option = new QRadioButton(step);
        option->setObjectName(QStringLiteral("optType%1").arg(index));
        VbControls::setTag(option, QString::number(m_texts.formatTexts.at(index).at(0)));
        // Each format takes 74 pixels: the options start at 12, 86 and 160, and their descriptions
        // 22 pixels lower, at 34, 108 and 182.
        option->setGeometry(16, 12 + index * 74, 460, 20);
        m_formats.at(index) = option;
        emailFrameLabel(step, "lblType", m_texts.formatTexts.at(index).at(1),
                        {36, 34 + index * 74, 440, 40});
    }
    // The options share one parent and so exclude each other; checking the first means
    // chosenExportFile finds a choice from the start.
    m_formats.at(0)->setChecked(true);
}

void EmailExportFrame::buildMessageStep()
{
    QWidget* step = stepPanel(1);
    QLabel* toLabel = emailFrameLabel(step, "lblTo", 7201, {16, 12, 80, 20});
    m_to = new QComboBox(step);
    m_to->setObjectName(QStringLiteral("cboTo"));
    // This has to precede the completer call below, because a combo box has a completer only once
    // it has a line edit.
    m_to->setEditable(true);
    // Pressing Enter in the box does not add the typed text to the list.
    m_to->setInsertPolicy(QComboBox::NoInsert);
    // What the user typed is sent: a remembered address in other capitals neither completes
    // nor replaces it when the box is left.
    m_to->completer()->setCaseSensitivity(Qt::CaseSensitive);
    m_to->setGeometry(100, 8, 376, 22);
    toLabel->setBuddy(m_to);
    QLabel* subjectLabel = emailFrameLabel(step, "lblSubject", 7202, {16, 42, 80, 20});
    m_subject = new QLineEdit(step);
    subjectLabel->setBuddy(m_subject);
    m_subject->setObjectName(QStringLiteral("txtSubject"));
    m_subject->setGeometry(100, 38, 376, 22);
    QLabel* messageLabel = emailFrameLabel(step, "lblMessage", 7203, {16, 72, 80, 20});
    m_message = new QPlainTextEdit(step);
    messageLabel->setBuddy(m_message);
    m_message->setObjectName(QStringLiteral("txtMessage"));
    m_message->setGeometry(100, 68, 376, 184);
    m_message->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void EmailExportFrame::buildProgressStep()
{
    QWidget* step = stepPanel(2);
    m_animation = new Animation(step);
    m_animation->setObjectName(QStringLiteral("anmProgress"));
    m_animation->setGeometry(16, 8, 460, 60);
    m_animation->setAlignment(Qt::AlignCenter);
    m_progress = new QPlainTextEdit(step);
    m_progress->setObjectName(QStringLiteral("txtProgress"));
    m_progress->setReadOnly(true);
    m_progress->setGeometry(16, 76, 460, 178);
}

void EmailExportFrame::readInputs()
{
    // The window does not open without its inputs and lists; the caller hears "cancelled".
    bool ready = false;
    // ready turns true only through the last statement of this step, so each earlier exit leaves
    // it false and the window unopened.
    Platform::guardLoadStep("prepare the e-mail window", "a window not ready does not open", [&] {
        showIcon(kEmailFrameIcon);
        flattenCombos({m_to});
        fillRecipients();
        ::Parameters* bag = parameters();
        m_caller = bag ? bag->valueOr(QStringLiteral("Parent")).value<QObject*>() : nullptr;
        if (!m_caller)
            return;
        m_mail->setCaller(m_caller);
        // Ids of an earlier reading must not survive, since their number decides the file name and
        // is passed to the mail.
        m_itemIds.clear();
        ready = readItems(*bag, *m_caller);
    });
    if (!ready) {
        // The flag is normally set in done(), which does not run for a window that was never
        // shown.
        library().dialogCancelled = true;
        skipShowing();
    }
}

// Keeps the ids in two forms that must agree: the list for counting and finding a single record,
// and the text that makeExport passes as the criteria. Ids 4, 7 and 12 become "4,7,12".
void EmailExportFrame::setItems(const QList<qint32>& ids)
{
    m_itemIds = ids;
    QStringList parts;
    for (const qint32 id : ids)
        parts << QString::number(id);
    m_itemList = parts.join(QLatin1Char(','));
}

// Accepts only a list in which each part is a positive whole number that fits 32 bits. "4, 7"
// gives 4 and 7, while "4,,7", "4,-1" and an empty text are refused, the last because splitting it
// yields one empty part. After a refusal ids may hold the parts read so far, so the result must be
// tested first. Duplicates are kept.
bool EmailExportFrame::readIdList(const QString& text, QList<qint32>& ids)
{
    ids.clear();
    for (const QString& part : text.split(QLatin1Char(','))) {
        bool whole = false;
        const qint32 id = part.trimmed().toInt(&whole);
        if (!whole || id <= 0)
            return false;
        ids << id;
    }
    return true;
}

bool EmailExportFrame::sendIdList(const QVariant& ids, int subjectId)
{
    // Reading into a local list leaves the subject and the current items untouched when the text
    // is refused.
    QList<qint32> read;
    // Every id is read as a whole number before the list reaches the export.
    if (!readIdList(Vb::CStr(ids), read))
        return false;
    m_subject->setText(text(subjectId));
    setItems(read);
    return true;
}

// Prepares the send of a single record, with its name as the subject. The record is only tested
// for presence; the id is what gets exported. A refusal changes nothing.
bool EmailExportFrame::sendRecord(const QObject* record, qint32 id, const QString& name)
{
    if (!record || id <= 0)
        return false;
    m_subject->setText(name);
    setItems({id});
    return true;
}

// Applies only when exactly one item is sent; otherwise it returns false and leaves the exporter's
// FileName as it was. Spaces and dots are dropped before the name is made fit for a file, so "Soup
// No. 5" becomes "SoupNo5".
bool EmailExportFrame::nameFileAfterRecord(QObject& exporter, int itemType) const
{
    TW3Lib::Application* application = library().application();
    if (m_itemIds.size() != 1 || !application)
        return false;
    // The record fetched here is owned by this method and deleted on return.
    const std::unique_ptr<QObject> record(application->GetItem(itemType, m_itemIds.first()));
    if (!record)
        return false;
    QString name = record->property("Name").toString();
    name.remove(QLatin1Char(' '));
    name.remove(QLatin1Char('.'));
    // An empty name lets the export name the file by the date and time.
    Platform::Component::setProperty(&exporter, QStringLiteral("FileName"),
                                     Platform::Paths::safeFileName(name));
    return true;
}

int EmailExportFrame::chosenExportFile() const
{
    for (int index = 0; index < 3; ++index)
        if (m_formats.at(index)->isChecked())
            return m_texts.exportFiles.at(index);
    return m_texts.exportFiles.at(0);
}

void EmailExportFrame::fillRecipients()
{
    TW3Lib::Application* application = library().application();
    // Raised inside the guarded load step of readInputs, so the window does not open without an
    // application.
    if (!application)
        throw KvError(91, QStringLiteral("EmailExportFrame"), QStringLiteral("no application"));
    // A custom search runs its statement only when it is one statement that reads.
    std::unique_ptr<TW3Lib::Search> lists(
        application->NewSearch(TW3Lib::twSearchCustom, distributionListStatement(), false));
    if (lists) {
        lists->StartSearch(true, true);
        if (lists->Results())
            basCombos::FillCombo(m_to, lists->Results());
    }
    const QString remembered = application->Options()->EmailRecipients().trimmed();
    if (!remembered.isEmpty()) {
        // The remembered recipients are one text separated by semicolons, and each becomes an
        // entry of its own.
        for (const QString& address : remembered.split(QLatin1Char(';')))
            m_to->addItem(address.trimmed());
    }
    // Sorting puts distribution lists and remembered addresses into one order. Clearing the
    // selection comes afterwards, because filling an empty box can select an entry, and the user
    // should start without a recipient.
    m_to->model()->sort(0);
    m_to->setCurrentIndex(-1);
    m_to->clearEditText();
}

void EmailExportFrame::showEvent(QShowEvent* event)
{
    WizardFrame::showEvent(event);
    // The rest is for the first showing only; a later one keeps the step and the position the user
    // left.
    if (m_shown)
        return;
    m_shown = true;
    centre();
    m_previous->show();
    m_next->show();
    installEventFilter(this);
    // The filter goes on each widget inside the window, so Escape and Enter are seen whichever
    // control has the focus. A widget created after this point would not be covered.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
    showFormatStep();
}

// Neither step method touches the OK button. Its state follows the recipient alone, so a send can
// also be started from the format step once a recipient is given.
void EmailExportFrame::showFormatStep()
{
    setTitles(m_texts.titleId, m_texts.descriptionId);
    showStepPanel(0);
    m_previous->setEnabledProperty(false);
    m_next->setEnabledProperty(true);
}

void EmailExportFrame::showMessageStep()
{
    setTitles(7208, 7210);
    showStepPanel(1);
    m_previous->setEnabledProperty(true);
    m_next->setEnabledProperty(false);
    m_to->setFocus();
}

// A recipient is either text that is not blank or a chosen list entry. During a send the button
// stays disabled whatever the box reports, and send enables it again at the end.
void EmailExportFrame::updateOkButton()
{
    if (!m_sending)
        m_ok->setEnabledProperty(!m_to->currentText().trimmed().isEmpty() ||
                                 m_to->currentIndex() >= 0);
}

void EmailExportFrame::showHelp()
{
    // The texts hold one help context per step, indexed by the step's number.
    WizardFrame::showHelp(m_texts.helpContexts.at(currentStep()));
}

// Mail type "1" needs nothing further, and type "2" needs both a sender and an SMTP server. In
// other cases the setup is opened, and the send goes on unless that was cancelled. The application
// is used without a test here, so the caller must have checked it, as send does.
bool EmailExportFrame::mailIsSetUp()
{
    TW3Lib::Options* options = library().application()->Options();
    const QString type = options->MailType();
    if (type == QLatin1String("1"))
        return true;
    if (type == QLatin1String("2") && !options->MailFromEmail().isEmpty() &&
        !options->MailSMTPServer().isEmpty())
        return true;
    // The settings are not tested again after the setup.
    const Platform::LifeGuard guard(this);
    const bool cancelled = m_mail->showEmailSetup(parameters());
    // The window may have gone while the setup was open, so this result also tells send not to
    // touch it.
    return guard.alive() && !cancelled;
}

// Runs one send from start to end and returns to the message step whether or not it succeeded. The
// conditions are tested in order: mailIsSetUp comes last because it relies on the application and
// may open a dialog, which should not happen when the send is refused anyway.
void EmailExportFrame::send()
{
    if (m_sending || !m_ok->Enabled() || !library().application() || !mailIsSetUp())
        return;
    const Platform::LifeGuard guard(this);
    // Set before any work starts, so an Enter or click arriving during the send is refused by the
    // test above.
    m_sending = true;
    {
        EmailFrameWaitCursor wait;
        for (kvcmctl1::FlatButton* button : {m_setup, m_previous, m_next, m_ok})
            button->setEnabledProperty(false);
        m_progress->setPlainText(text(4306));
        startAnimation();
        showStepPanel(2);
        m_mail->addProgressLine(preparingLine());
        // Each send has a folder of its own in the private temporary folder; what the export
        // and the mail wrote into it is removed when the send ends, and then the folder.
        QTemporaryDir folder(Platform::Paths::privateTempFolder() + QLatin1Char('/') +
                             m_texts.folderPrefix + QStringLiteral("-XXXXXX"));
        // By default the folder object would delete the folder with everything in it; removal is
        // left to removeSentFiles, which takes only the files listed in written.
        folder.setAutoRemove(false);
        QStringList written;
        if (!folder.isValid())
            failed(7215);
        else
            exportAndSend(folder.path(), written);
        // Done before the life test, so the exported files are removed even when the window has
        // gone; the removal uses none of its members.
        if (folder.isValid())
            removeSentFiles(folder.path(), written);
        if (!guard.alive())
            return;
        stopAnimation();
    }
    m_sending = false;
    // The user closed the window during the send, so its buttons and steps are left alone.
    if (m_closing)
        return;
    m_setup->setEnabledProperty(true);
    m_previous->setEnabledProperty(true);
    m_ok->setEnabledProperty(true);
    m_next->setEnabledProperty(false);
    showStepPanel(1);
}

// Exports the items, then mails the folder. Paths are added to written as they become known, so
// the caller can remove them after a failure as well. Export failures are reported here and give
// false.
bool EmailExportFrame::exportAndSend(const QString& folder, QStringList& written)
{
    const Platform::LifeGuard guard(this);
    try {
        std::unique_ptr<QObject> exporter(makeExport(folder));
        if (!exporter) {
            services()
                .titled(windowTitle())
                .tellText(text(m_texts.noExporterId), m_texts.noExporterIsInformation
                                                          ? PanelServices::Icon::Information
                                                          : PanelServices::Icon::Warning);
            return false;
        }
        Platform::Component::connectEvent(
            exporter.get(), QStringLiteral("WorkItem"), this, [this](const QVariantList& item) {
                m_mail->addProgressLine(preparedLine(Vb::CStr(item.value(1))));
            });
        Platform::Component::connectEvent(
            exporter.get(), QStringLiteral("WorkFile"), this,
            [&written](const QVariantList& file) { written << Vb::CStr(file.value(0)); });
        const bool exported = Platform::Component::call(exporter.get(), QStringLiteral("Export"),
                                                        {exportDataKind(), chosenExportFile()})
                                  .toBool();
        // Closing or destroying the window during the export ends the send before any mail goes
        // out.
        if (!guard.alive() || m_closing)
            return false;
        // The name the export gives its file afterwards, extension and all.
        const QString named =
            Vb::CStr(Platform::Component::property(exporter.get(), QStringLiteral("FileName")));
        // Only the last part of the reported name is used, placed in the send folder. It is
        // recorded before the error test, so the file of a failed export is removed too.
        if (!named.isEmpty())
            written << QDir(folder).filePath(QFileInfo(named).fileName());
        const QString error =
            Vb::CStr(Platform::Component::property(exporter.get(), QStringLiteral("Error")));
        // The exporter's own error text comes first, as the more exact message; without one, a
        // false result gives the general message.
        if (!error.isEmpty()) {
            failed(9254, QStringLiteral("\n\n") + error);
            return false;
        }
        if (!exported) {
            failed(7215);
            return false;
        }
    } catch (const std::exception&) {
        if (guard.alive())
            failed(7215);
        return false;
    }
    const bool sent = m_mail->sendEmail(folder, int(m_itemIds.size()), m_to, m_subject->text(),
                                        m_message->toPlainText());
    // The window, and m_mail with it, may have gone during the sending, so the guard is tested
    // before the archive path is read.
    if (guard.alive() && !m_mail->archivePath().isEmpty())
        written << m_mail->archivePath();
    return sent;
}

// Returns a new exporter that the caller owns, or null when the component cannot be created. The
// smart pointer holds it until the end, so an exception while setting it up does not leak it.
// prepareExport runs last and can therefore replace the values set here, such as the empty file
// name.
QObject* EmailExportFrame::makeExport(const QString& folder)
{
    std::unique_ptr<QObject> exporter(
        Platform::Component::create(QStringLiteral("kvtwwiex.Export")));
    if (!exporter)
        return nullptr;
    const auto set = [&exporter](const char* name, const QVariant& value) {
        Platform::Component::setProperty(exporter.get(), QString::fromLatin1(name), value);
    };
    set("Application", QVariant::fromValue<QObject*>(library().application()));
    set("Language", QVariant::fromValue<QObject*>(library().helper()));
    set("FileName", QString());
    set("Folder", folder);
    set("CriteriaType", kEmailIdList);
    set("CriteriaFrom", m_itemList);
    prepareExport(*exporter);
    return exporter.release();
}

// Only what the send reported writing goes; the folder goes with it when nothing else is left.
void EmailExportFrame::removeSentFiles(const QString& folder, const QStringList& written)
{
    const QDir sendFolder(folder);
    for (const QString& file : written) {
        const QFileInfo info(file);
        // A reported path outside the send folder, a link or a file already gone is skipped.
        if (info.absoluteDir() == sendFolder && info.isFile() && !info.isSymLink())
            QFile::remove(info.absoluteFilePath());
    }
    // rmdir removes only an empty folder, so a file nobody reported keeps it in place.
    QDir().rmdir(folder);
}

void EmailExportFrame::startAnimation()
{
    if (Resource::Helper* helper = library().helper()) {
        // The animation is optional: without a helper, a clip or a successful opening, the send
        // goes on without it.
        const QString clip =
            helper->LoadCustomFromDLL(QString::number(kEmailFrameClip), Resource::Helper::resAVI);
        if (!clip.isEmpty() && QFile::exists(clip) && m_animation->Open(clip))
            m_animation->Play();
    }
}

void EmailExportFrame::stopAnimation()
{
    if (m_animation->isPlaying())
        m_animation->Stop();
}

void EmailExportFrame::failed(int textId, const QString& detail)
{
    services().titled(windowTitle()).tellText(text(textId) + detail, PanelServices::Icon::Warning);
}

bool EmailExportFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && !PopupKeys::isForPopup(watched)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape) {
            close();
            return true;
        }
        // Enter makes a new line in the message box. Elsewhere it starts the send if OK is enabled
        // and is consumed either way, even on another button.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && watched != m_message &&
            watched != m_message->viewport()) {
            if (m_ok->Enabled())
                send();
            return true;
        }
    }
    if (watched == m_subject && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, m_subject, &QLineEdit::selectAll); // after a click placed the caret
    return WizardFrame::eventFilter(watched, event);
}

void EmailExportFrame::closeEvent(QCloseEvent* event)
{
    // The base class decides first whether the window may close; a refused close must not abort
    // the send.
    WizardFrame::closeEvent(event);
    if (event->isAccepted() && m_sending) {
        m_closing = true; // the send stops and leaves the window alone
        m_mail->abort();
    }
}

} // namespace Panels
