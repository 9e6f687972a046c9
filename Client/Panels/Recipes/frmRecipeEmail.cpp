#include "frmRecipeEmail.h"

#include "Animation.h"
#include "Application.h"
#include "Component.h"
#include "FlatButton.h"
#include "Helper.h"
#include "KvError.h"
#include "LibraryContext.h"
#include "LifeGuard.h"
#include "MailSending.h"
#include "MessageSink.h"
#include "Options.h"
#include "Parameters.h"
#include "Paths.h"
#include "Recipe.h"
#include "Search.h"
#include "Swallowed.h"
#include "Variant.h"
#include "VbControls.h"
#include "basCombos.h"
#include "basPanels.h"
#include "twEnums.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCompleter>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <exception>
#include <memory>

namespace {

constexpr int kEmailIcon = 48158;
constexpr int kEmailClip = 603;
// The export's data kind and the parts of a recipe it writes (categories, ingredients,
// properties, picture and nutrition); the ids go as a comma-separated list.
constexpr int kExportRecipes = 1;
constexpr int kExportCriteria = 31;
constexpr int kExportIdList = 9;
// Package, common text and web pages.
constexpr std::array<int, 3> kExportKinds{0, 2, 3};
constexpr int kTextFormat = 1;
constexpr std::array<std::array<int, 2>, 3> kFormatTexts{
    {{30150, 7204}, {30153, 7205}, {30139, 7206}}};
constexpr std::array<qint32, 3> kEmailHelpContexts{1129, 1259, 1260};

QLabel* emailLabel(QWidget* parent, const char* name, int textId, const QRect& place)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    VbControls::setTag(label, QString::number(textId));
    label->setGeometry(place);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

class EmailWaitCursor
{
public:
    EmailWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~EmailWaitCursor() { QApplication::restoreOverrideCursor(); }
    EmailWaitCursor(const EmailWaitCursor&) = delete;
    EmailWaitCursor& operator=(const EmailWaitCursor&) = delete;
};

// A file name from a recipe name: no blanks, no full stops, nothing that leaves the folder.
QString exportFileName(const QString& recipeName)
{
    QString name = recipeName;
    name.remove(QLatin1Char(' '));
    name.remove(QLatin1Char('.'));
    return Platform::Paths::safeFileName(name);
}

} // namespace

frmRecipeEmail::frmRecipeEmail(QWidget* parent) : RecipeWizardFrame(3, parent)
{
    VbControls::setTag(this, QStringLiteral("7200"));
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
    m_mail = new Panels::MailSending(library(), m_progress, this);

    connect(m_help, &kvcmctl1::FlatButton::Click, this, &frmRecipeEmail::showHelp);
    connect(m_setup, &kvcmctl1::FlatButton::Click, this, [this] {
        if (::Parameters* bag = parameters())
            m_mail->showEmailSetup(bag);
    });
    connect(m_next, &kvcmctl1::FlatButton::Click, this, &frmRecipeEmail::showMessageStep);
    connect(m_previous, &kvcmctl1::FlatButton::Click, this, &frmRecipeEmail::showFormatStep);
    connect(m_ok, &kvcmctl1::FlatButton::Click, this, &frmRecipeEmail::send);
    connect(m_cancel, &kvcmctl1::FlatButton::Click, this, [this] { close(); });
    connect(m_to, &QComboBox::editTextChanged, this, &frmRecipeEmail::updateOkButton);
    connect(m_to, &QComboBox::activated, this, &frmRecipeEmail::updateOkButton);
}

frmRecipeEmail::~frmRecipeEmail() = default;

void frmRecipeEmail::buildFormatStep()
{
    QWidget* step = stepPanel(0);
    for (int index = 0; index < 3; ++index) {
        auto* option = new QRadioButton(step);
        option->setObjectName(QStringLiteral("optType%1").arg(index));
        VbControls::setTag(option, QString::number(kFormatTexts.at(index).at(0)));
        option->setGeometry(16, 12 + index * 74, 460, 20);
        m_formats.at(index) = option;
        emailLabel(step, "lblType", kFormatTexts.at(index).at(1), {36, 34 + index * 74, 440, 40});
    }
    m_formats.at(0)->setChecked(true);
}

void frmRecipeEmail::buildMessageStep()
{
    QWidget* step = stepPanel(1);
    QLabel* toLabel = emailLabel(step, "lblTo", 7201, {16, 12, 80, 20});
    m_to = new QComboBox(step);
    m_to->setObjectName(QStringLiteral("cboTo"));
    m_to->setEditable(true);
    m_to->setInsertPolicy(QComboBox::NoInsert);
    // What the user typed is sent: a remembered address in other capitals neither completes
    // nor replaces it when the box is left.
    m_to->completer()->setCaseSensitivity(Qt::CaseSensitive);
    m_to->setGeometry(100, 8, 376, 22);
    toLabel->setBuddy(m_to);
    QLabel* subjectLabel = emailLabel(step, "lblSubject", 7202, {16, 42, 80, 20});
    m_subject = new QLineEdit(step);
    subjectLabel->setBuddy(m_subject);
    m_subject->setObjectName(QStringLiteral("txtSubject"));
    m_subject->setGeometry(100, 38, 376, 22);
    QLabel* messageLabel = emailLabel(step, "lblMessage", 7203, {16, 72, 80, 20});
    m_message = new QPlainTextEdit(step);
    messageLabel->setBuddy(m_message);
    m_message->setObjectName(QStringLiteral("txtMessage"));
    m_message->setGeometry(100, 68, 376, 184);
    m_message->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void frmRecipeEmail::buildProgressStep()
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

void frmRecipeEmail::readInputs()
{
    // The window does not open without its inputs and lists; the caller hears "cancelled".
    bool ready = false;
    Platform::guardLoadStep("prepare the e-mail window", "a window not ready does not open", [&] {
        showIcon(kEmailIcon);
        flattenCombos({m_to});
        fillRecipients();
        ready = readRecipes();
    });
    if (!ready) {
        library().dialogCancelled = true;
        skipShowing();
    }
}

void frmRecipeEmail::fillRecipients()
{
    TW3Lib::Application* application = library().application();
    if (!application)
        throw KvError(91, QStringLiteral("frmRecipeEmail"), QStringLiteral("no application"));
    // The list view holds only lists that are not deleted.
    std::unique_ptr<TW3Lib::Search> lists(application->NewSearch(
        TW3Lib::twSearchCustom,
        QStringLiteral("SELECT id AS ID, name AS Name FROM search_distributionlists"), false));
    if (lists) {
        lists->StartSearch(true, true);
        if (lists->Results())
            Panels::basCombos::FillCombo(m_to, lists->Results());
    }
    const QString remembered = application->Options()->EmailRecipients().trimmed();
    if (!remembered.isEmpty()) {
        for (const QString& address : remembered.split(QLatin1Char(';')))
            m_to->addItem(address.trimmed());
    }
    m_to->model()->sort(0);
    m_to->setCurrentIndex(-1);
    m_to->clearEditText();
}

bool frmRecipeEmail::readRecipes()
{
    ::Parameters* bag = parameters();
    if (!bag)
        return false;
    m_caller = bag->valueOr(QStringLiteral("Parent")).value<QObject*>();
    if (!m_caller)
        return false;
    m_mail->setCaller(m_caller);
    m_recipeIds.clear();
    if (m_caller->metaObject()->className() != QByteArray("RecipeDetails")) {
        // Every id is read as a whole number before the list reaches the export.
        for (const QString& part :
             Vb::CStr(bag->valueOr(QStringLiteral("Recipes"))).split(QLatin1Char(','))) {
            bool whole = false;
            const qint32 id = part.trimmed().toInt(&whole);
            if (!whole || id <= 0)
                return false;
            m_recipeIds << id;
        }
        m_subject->setText(text(7222));
    } else {
        auto* recipe =
            qobject_cast<TW3Lib::Recipe*>(bag->valueOr(QStringLiteral("Recipe")).value<QObject*>());
        if (!recipe || recipe->ID() <= 0)
            return false;
        m_recipeIds << recipe->ID();
        m_subject->setText(recipe->Name());
    }
    QStringList ids;
    for (const qint32 id : m_recipeIds)
        ids << QString::number(id);
    m_recipeList = ids.join(QLatin1Char(','));
    return true;
}

void frmRecipeEmail::showEvent(QShowEvent* event)
{
    RecipeWizardFrame::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    centre();
    m_previous->show();
    m_next->show();
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
    showFormatStep();
}

void frmRecipeEmail::showFormatStep()
{
    setTitles(7200, 7209);
    showStepPanel(0);
    m_previous->setEnabledProperty(false);
    m_next->setEnabledProperty(true);
}

void frmRecipeEmail::showMessageStep()
{
    setTitles(7208, 7210);
    showStepPanel(1);
    m_previous->setEnabledProperty(true);
    m_next->setEnabledProperty(false);
    m_to->setFocus();
}

void frmRecipeEmail::updateOkButton()
{
    if (!m_sending)
        m_ok->setEnabledProperty(!m_to->currentText().trimmed().isEmpty() ||
                                 m_to->currentIndex() >= 0);
}

void frmRecipeEmail::showHelp()
{
    Panels::WizardFrame::showHelp(kEmailHelpContexts.at(currentStep()));
}

bool frmRecipeEmail::mailIsSetUp()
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
    return guard.alive() && !cancelled;
}

void frmRecipeEmail::send()
{
    if (m_sending || !m_ok->Enabled() || !library().application() || !mailIsSetUp())
        return;
    const Platform::LifeGuard guard(this);
    m_sending = true;
    {
        EmailWaitCursor wait;
        for (kvcmctl1::FlatButton* button : {m_setup, m_previous, m_next, m_ok})
            button->setEnabledProperty(false);
        m_progress->setPlainText(text(4306));
        startAnimation();
        showStepPanel(2);
        m_mail->addProgressLine(text(7211));
        {
            // Each send has a folder of its own in the private temporary folder, removed
            // with everything in it when the send ends.
            QTemporaryDir folder(Platform::Paths::privateTempFolder() +
                                 QStringLiteral("/recipes-XXXXXX"));
            if (!folder.isValid())
                failed(7215);
            else
                exportAndSend(folder.path());
        }
        if (!guard.alive())
            return;
        stopAnimation();
    }
    m_sending = false;
    if (m_closing)
        return;
    m_setup->setEnabledProperty(true);
    m_previous->setEnabledProperty(true);
    m_ok->setEnabledProperty(true);
    m_next->setEnabledProperty(false);
    showStepPanel(1);
}

bool frmRecipeEmail::exportAndSend(const QString& folder)
{
    const Platform::LifeGuard guard(this);
    try {
        std::unique_ptr<QObject> exporter(makeExport(folder));
        if (!exporter) {
            failed(7215);
            return false;
        }
        Platform::Component::connectEvent(
            exporter.get(), QStringLiteral("WorkItem"), this, [this](const QVariantList& item) {
                m_mail->addProgressLine(
                    text(7223).replace(QStringLiteral("%1"), Vb::CStr(item.value(1))));
            });
        int kind = 0;
        for (int index = 0; index < 3; ++index)
            if (m_formats.at(index)->isChecked())
                kind = kExportKinds.at(index);
        const bool exported = Platform::Component::call(exporter.get(), QStringLiteral("Export"),
                                                        {kExportRecipes, kind})
                                  .toBool();
        if (!guard.alive() || m_closing)
            return false;
        const QString error =
            Vb::CStr(Platform::Component::property(exporter.get(), QStringLiteral("Error")));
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
    return m_mail->sendEmail(folder, int(m_recipeIds.size()), m_to, m_subject->text(),
                             m_message->toPlainText());
}

QObject* frmRecipeEmail::makeExport(const QString& folder)
{
    std::unique_ptr<QObject> exporter(
        Platform::Component::create(QStringLiteral("kvtwwiex.Export")));
    if (!exporter)
        return nullptr;
    TW3Lib::Application* application = library().application();
    const auto set = [&exporter](const char* name, const QVariant& value) {
        Platform::Component::setProperty(exporter.get(), QString::fromLatin1(name), value);
    };
    set("Application", QVariant::fromValue<QObject*>(application));
    set("Language", QVariant::fromValue<QObject*>(library().helper()));
    set("FileName", QString());
    set("Folder", folder);
    set("Criteria", kExportCriteria);
    set("CriteriaType", kExportIdList);
    set("CriteriaFrom", m_recipeList);
    if (m_recipeIds.size() == 1) {
        std::unique_ptr<QObject> recipe(
            application->GetItem(TW3Lib::twItemType::Recipe, m_recipeIds.first()));
        if (auto* read = qobject_cast<TW3Lib::Recipe*>(recipe.get()))
            set("FileName", exportFileName(read->Name()));
    } else if (m_formats.at(kTextFormat)->isChecked()) {
        set("FileName", QStringLiteral("Recipes")); // the text export writes only a named file
    }
    return exporter.release();
}

void frmRecipeEmail::startAnimation()
{
    if (Resource::Helper* helper = library().helper()) {
        const QString clip =
            helper->LoadCustomFromDLL(QString::number(kEmailClip), Resource::Helper::resAVI);
        if (!clip.isEmpty() && QFile::exists(clip) && m_animation->Open(clip))
            m_animation->Play();
    }
}

void frmRecipeEmail::stopAnimation()
{
    if (m_animation->isPlaying())
        m_animation->Stop();
}

void frmRecipeEmail::failed(int textId, const QString& detail)
{
    services()
        .titled(windowTitle())
        .tellText(text(textId) + detail, Panels::PanelServices::Icon::Warning);
}

bool frmRecipeEmail::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape) {
            close();
            return true;
        }
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && watched != m_message &&
            watched != m_message->viewport()) {
            if (m_ok->Enabled())
                send();
            return true;
        }
    }
    if (watched == m_subject && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, m_subject, &QLineEdit::selectAll); // after a click placed the caret
    return RecipeWizardFrame::eventFilter(watched, event);
}

void frmRecipeEmail::closeEvent(QCloseEvent* event)
{
    RecipeWizardFrame::closeEvent(event);
    if (event->isAccepted() && m_sending) {
        m_closing = true; // the send stops and leaves the window alone
        m_mail->abort();
    }
}
