/*
 * Runs a wizard that fills a distribution list with the addresses found in folders of contact
 * cards. The first step chooses an existing list or names a new one, the second ticks folders, and
 * the third shows progress while importContactFolders works. That method collects the addresses of
 * all ticked folders first, then adds them to the list and saves it once, and finish closes the
 * window with the result. The folder tree stores paths relative to m_root, so the tree has to be
 * refilled whenever m_root changes. Messages and the folder dialog may outlast the window, which
 * is why a LifeGuard is asked before members are used after them.
 */
#include "frmEmailImport.h"

#include "Application.h"
#include "Cmn.h"
#include "DistributionList.h"
#include "DistributionListMembers.h"
#include "FlatButton.h"
#include "LibraryContext.h"
#include "LifeGuard.h"
#include "Registry.h"
#include "Search.h"
#include "Swallowed.h"
#include "VCard.h"
#include "VCardFolder.h"
#include "VbControls.h"
#include "basCombos.h"
#include "basCommon.h"
#include "basPanels.h"
#include "twEnums.h"

#include <ListStatements.h>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTreeWidget>
#include <memory>

namespace {

constexpr QSize kImportSize{505, 354};
constexpr int kImportIcon = 48157;
constexpr int kLongestListName = 50;
// Sub-folders deeper than this are not shown: a folder tree of links may have no end.
constexpr int kDeepestContactFolder = 16;
// One help context for each step, indexed by currentStep().
constexpr int kImportHelpContexts[] = {2325, 2326, 2327};
constexpr qint32 kRefusedAddressesText = 46690;

const QString kContactsFolderValue = QStringLiteral("ContactsFolder");

QString importKey(const QString& appKey)
{
    // Reading and writing the remembered folder both build the key here, so they meet at the same
    // place.
    return appKey + QStringLiteral("\\Panels\\Common\\EmailImport");
}

QLabel* importLabel(QWidget* parent, const char* name, int textId, const QRect& place,
                    bool wrapped = false)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    VbControls::setTag(label, QString::number(textId));
    label->setGeometry(place);
    label->setWordWrap(wrapped);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QRadioButton* importOption(QWidget* parent, const char* name, int textId, const QRect& place)
{
    auto* option = new QRadioButton(parent);
    option->setObjectName(QString::fromLatin1(name));
    VbControls::setTag(option, QString::number(textId));
    option->setGeometry(place);
    QFont bold = option->font();
    bold.setBold(true);
    option->setFont(bold);
    return option;
}

// The ticked nodes, each folder before its sub-folders.
void tickedFolders(QTreeWidgetItem* node, QStringList& keys)
{
    // A ticked folder adds only its own key; its sub-folders count by their own ticks and are
    // visited even when the parent is not ticked.
    if (node->checkState(0) == Qt::Checked)
        keys.append(node->data(0, Qt::UserRole).toString());
    for (int child = 0; child < node->childCount(); ++child)
        tickedFolders(node->child(child), keys);
}

} // namespace

frmEmailImport::frmEmailImport(QWidget* parent)
    : Panels::WizardFrame(basCommon::Library(), 3, kImportSize, parent)
{
    VbControls::setTag(this, QStringLiteral("5550"));
    m_buttons[Help] = addButton("cmdHelp", 4078, 0);
    m_buttons[Previous] = addButton("cmdPrevious", 30012, -4);
    m_buttons[Next] = addButton("cmdNext", 30013, -3);
    m_buttons[OK] = addButton("cmdOK", 30229, -2);
    m_buttons[Cancel] = addButton("cmdCancel", 5005, -1);
    setCancelButton(m_buttons[Cancel]);
    buildListStep();
    buildFolderStep();
    buildProgressStep();
    // Comes last, because the handlers use the buttons and boxes made above.
    connectControls();
}

frmEmailImport::~frmEmailImport() = default;

void frmEmailImport::buildListStep()
{
    QWidget* step = stepPanel(0);
    m_existing = importOption(step, "optType0", 5553, {12, 12, 217, 17});
    // The label added last becomes the buddy of the box below, so the caption of the box must stay
    // at the end. The list itself lets optionClicked grey both labels together; the labels for a
    // new list work in the same way.
    m_existingLabels << importLabel(step, "lblExisting", 5554, {31, 32, 421, 33}, true)
                     << importLabel(step, "lblList", 11029, {32, 76, 109, 13});
    m_lists = new QComboBox(step);
    m_lists->setObjectName(QStringLiteral("cboLists"));
    m_lists->setGeometry(148, 72, 345, 21);
    m_existingLabels.last()->setBuddy(m_lists);
    m_new = importOption(step, "optType1", 5555, {12, 112, 193, 17});
    m_newLabels << importLabel(step, "lblNew", 5556, {31, 132, 421, 33}, true)
                << importLabel(step, "lblNewName", 11029, {32, 176, 109, 13});
    m_name = new QLineEdit(step);
    m_name->setObjectName(QStringLiteral("txtName"));
    m_name->setGeometry(148, 172, 345, 21);
    m_name->setMaxLength(kLongestListName);
    m_newLabels.last()->setBuddy(m_name);
}

void frmEmailImport::buildFolderStep()
{
    QWidget* step = stepPanel(1);
    m_folderLabel = importLabel(step, "Label1", 5559, {8, 8, 405, 17});
    m_browse = new kvcmctl1::FlatButton(step);
    m_browse->setObjectName(QStringLiteral("cmdBrowse"));
    VbControls::setTag(m_browse, QStringLiteral("14018"));
    m_browse->setGeometry(421, 4, 77, 23);
    m_folders = new QTreeWidget(step);
    m_folders->setObjectName(QStringLiteral("tvwFolders"));
    m_folders->setGeometry(8, 32, 489, 204);
    m_folders->setHeaderHidden(true);
    m_folders->setColumnCount(1);
}

void frmEmailImport::buildProgressStep()
{
    m_progress = importLabel(stepPanel(2), "lblProgress", 5560, {24, 32, 449, 66}, true);
}

void frmEmailImport::connectControls()
{
    // The button numbers from Help to Cancel also index m_buttons. Each handler keeps its own copy
    // of the number.
    for (int which = Help; which <= Cancel; ++which)
        connect(m_buttons.at(which), &kvcmctl1::FlatButton::Click, this,
                [this, which] { clicked(Button(which)); });
    connect(m_browse, &kvcmctl1::FlatButton::Click, this, &frmEmailImport::chooseFolder);
    // clicked is sent for the user's click and not for setChecked, so readInputs has to call
    // optionClicked itself.
    connect(m_existing, &QRadioButton::clicked, this, [this] { optionClicked(false); });
    connect(m_new, &QRadioButton::clicked, this, [this] { optionClicked(true); });
    connect(m_lists, &QComboBox::currentIndexChanged, this, &frmEmailImport::updateNext);
    connect(m_name, &QLineEdit::textChanged, this, &frmEmailImport::updateNext);
}

QString frmEmailImport::contactsFolder(const QString& appKey)
{
    QString folder;
    // A remembered folder wins if it is not blank, even if it no longer exists; fillFolderTree
    // deals with that case. Otherwise the default place under the user's data folder is used.
    if (Platform::Registry::read(Platform::Registry::CurrentUser, importKey(appKey),
                                 kContactsFolderValue, folder) &&
        !folder.trimmed().isEmpty())
        return folder;
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/pantrio/contacts");
}

void frmEmailImport::readInputs()
{
    const Panels::basPanels::BusyPointer wait;
    Platform::guardLoadStep("prepare the contact import", "the window opens with what was read",
                            [this] {
                                showIcon(kImportIcon);
                                flattenCombos({m_lists});
                                fillLists();
                            });
    // Must be set before the tree is filled, since the tree is read from m_root.
    m_root = contactsFolder(library().appKey);
    fillFolderTree();
    m_existing->setChecked(true);
    optionClicked(false);
    // No list is chosen for the user, so Next waits for a decision.
    m_lists->setCurrentIndex(-1);
    showPage(0);
    // Set last, because the calls above may have run updateNext.
    m_buttons[Previous]->setEnabledProperty(false);
    m_buttons[Next]->setEnabledProperty(false);
    centre();
}

void frmEmailImport::fillLists()
{
    TW3Lib::Application* application = library().application();
    if (!application)
        return;
    // The search is owned here and has to live until the box is filled from its results.
    const std::unique_ptr<TW3Lib::Search> search(application->NewSearch(
        TW3Lib::twSearchCustom, TW3Lib::ListStatements::distributionListsForImport(), false));
    if (!search)
        return;
    search->StartSearch(true, true);
    Panels::basCombos::FillCombo(m_lists, search->Results());
}

// The contacts folder as the root, its sub-folders below it; each node's key is its path
// from the root. A contacts folder that is not there offers nothing to tick.
void frmEmailImport::fillFolderTree()
{
    m_folders->clear();
    const QDir root(m_root);
    // The old tree is cleared by now, so a missing folder leaves it empty, and the import then
    // stops at its first test.
    if (!root.exists())
        return;
    auto* top = new QTreeWidgetItem(m_folders, {root.dirName()});
    // The root has the empty key, which readTickedFolders turns back into m_root.
    top->setData(0, Qt::UserRole, QString());
    top->setToolTip(0, QDir::toNativeSeparators(m_root));
    top->setCheckState(0, Qt::Unchecked);
    addSubFolders(top, m_root, QString(), 1);
    m_folders->expandAll();
    m_folders->scrollToItem(top);
}

void frmEmailImport::addSubFolders(QTreeWidgetItem* parent, const QString& folder,
                                   const QString& key, int depth)
{
    // The root's own sub-folders have depth 1, so sixteen levels below the root are shown.
    if (depth > kDeepestContactFolder)
        return;
    // Links are left out, as one that points to a parent folder would make the tree repeat itself.
    const QStringList names =
        QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name);
    for (const QString& name : names) {
        // Below "Work" the folder "Clients" gets the key "Work/Clients"; directly below the root
        // it is just "Clients", with no leading slash.
        const QString childKey = key.isEmpty() ? name : key + QLatin1Char('/') + name;
        auto* node = new QTreeWidgetItem(parent, {name});
        node->setData(0, Qt::UserRole, childKey);
        node->setCheckState(0, Qt::Unchecked);
        addSubFolders(node, folder + QLatin1Char('/') + name, childKey, depth + 1);
    }
}

void frmEmailImport::chooseFolder()
{
    const Platform::LifeGuard guard(this);
    kvcmnfnc::Cmn common;
    const QString folder =
        common.BrowseForFolderByPath(m_root, text(5559), QVariant::fromValue<QObject*>(this));
    // The window is tested first, as it may have gone while the dialog was open. A blank answer
    // keeps the present folder.
    if (!guard.alive() || folder.trimmed().isEmpty())
        return;
    m_root = folder;
    // The choice is remembered at once, whether or not an import follows.
    Platform::Registry::write(Platform::Registry::CurrentUser, importKey(library().appKey),
                              kContactsFolderValue, folder);
    // The tree is built anew, so earlier ticks are lost.
    fillFolderTree();
}

void frmEmailImport::optionClicked(bool newList)
{
    for (QLabel* label : std::as_const(m_existingLabels))
        label->setEnabled(!newList);
    m_lists->setEnabled(!newList);
    for (QLabel* label : std::as_const(m_newLabels))
        label->setEnabled(newList);
    m_name->setEnabled(newList);
    updateNext();
    // The focus moves only after the box was enabled, because a disabled widget cannot take it.
    if (newList)
        m_name->setFocus();
    else
        m_lists->setFocus();
}

void frmEmailImport::updateNext()
{
    // The other steps set Next themselves, so a late change to a box must not enable it there.
    if (currentStep() != 0)
        return;
    const bool ready =
        m_new->isChecked() ? !m_name->text().trimmed().isEmpty() : m_lists->currentIndex() >= 0;
    m_buttons[Next]->setEnabledProperty(ready);
}

void frmEmailImport::showPage(int page)
{
    showStepPanel(page);
    // Only the first two steps get titles here; importContactFolders shows the progress panel
    // directly.
    if (page == 0)
        setTitles(5551, 5552);
    else if (page == 1)
        setTitles(5557, 5558);
}

void frmEmailImport::clicked(Button which)
{
    switch (which) {
    case Help:
        showHelp(kImportHelpContexts[currentStep()]);
        break;
    case Previous:
        showPage(0);
        m_buttons[Previous]->setEnabledProperty(false);
        // Next can be enabled without a test, since the second page is reached only after the
        // first was accepted.
        m_buttons[Next]->setEnabledProperty(true);
        break;
    case Next:
        showPage(1);
        m_buttons[Previous]->setEnabledProperty(true);
        m_buttons[Next]->setEnabledProperty(false);
        break;
    case OK:
        importContactFolders();
        break;
    case Cancel:
        reject();
        break;
    }
}

void frmEmailImport::keyPressEvent(QKeyEvent* event)
{
    // Return starts the import if OK is enabled and no import is running. In either case the key
    // ends here and does not reach the base class.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier) {
        if (m_buttons[OK]->Enabled() && !m_importing)
            importContactFolders();
        return;
    }
    Panels::WizardFrame::keyPressEvent(event);
}

// A new list when the new-list option is chosen or no list is picked; else the picked one.
QObject* frmEmailImport::targetList()
{
    TW3Lib::Application* application = library().application();
    if (!application)
        return nullptr;
    // The caller takes ownership of the object returned, be it a new list or a loaded one, and
    // must expect null.
    if (m_new->isChecked() || m_lists->currentIndex() < 0) {
        auto* list = qobject_cast<TW3Lib::DistributionList*>(
            application->CreateItem(TW3Lib::twItemType::DistributionList));
        if (list)
            list->setName(m_name->text().trimmed());
        return list;
    }
    return application->GetItem(TW3Lib::twItemType::DistributionList,
                                m_lists->currentData().toInt());
}

bool frmEmailImport::readTickedFolders(QList<QPair<QString, QString>>& members,
                                       QStringList& refused)
{
    const QString prefix = text(5560);
    QStringList keys;
    for (int top = 0; top < m_folders->topLevelItemCount(); ++top)
        tickedFolders(m_folders->topLevelItem(top), keys);
    // Stops at the first folder that cannot be read, after telling the user. The caller adds
    // members only after a true answer, so addresses gathered until then are not used.
    for (const QString& key : std::as_const(keys)) {
        const QString folder = key.isEmpty() ? m_root : m_root + QLatin1Char('/') + key;
        ImpExp::VCardError damage;
        QString file;
        const auto take = [&](const ImpExp::VCard& card) {
            // Addresses that are turned down are collected in refused across all folders, so that
            // the caller can name them in one message.
            for (const auto& address : ImpExp::VCardFolder::addressesOf(card, &refused)) {
                m_progress->setText(prefix + QStringLiteral("\r\n") + address.first);
                members.append(address);
            }
            // The import runs without returning to the event loop, so the label is painted at
            // once; setText alone would only ask for a later repaint.
            m_progress->repaint();
            // True asks for the next card.
            return true;
        };
        if (!ImpExp::VCardFolder::forEachCard(folder, take, damage, file)) {
            services().tellText(ImpExp::VCardFolder::errorText(
                                    damage, file, [this](qint32 id) { return text(id); }),
                                Panels::PanelServices::Icon::Warning);
            return false;
        }
    }
    return true;
}

void frmEmailImport::importContactFolders()
{
    if (!m_folders->currentItem() || !m_folders->currentItem()->isSelected()) {
        services().tell(5564, Panels::PanelServices::Icon::Information);
        return;
    }
    const Platform::LifeGuard guard(this);
    // Keeps the Return key from starting a second import while this one shows a message.
    m_importing = true;
    // Stays false through every early return below, so finish then rejects the dialog.
    bool saved = false;
    Platform::guardCommand("import the contacts", "nothing is saved", [&] {
        const Panels::basPanels::BusyPointer wait;
        showStepPanel(2);
        m_progress->setText(text(5560));
        // The list is owned for the length of the command and deleted at its end, saved or not.
        std::unique_ptr<QObject> made(targetList());
        auto* list = qobject_cast<TW3Lib::DistributionList*>(made.get());
        if (!guard.alive() || !list || !list->Members())
            return;
        QList<QPair<QString, QString>> members;
        QStringList refused;
        // readTickedFolders may show a message, so the window is tested again before going on.
        if (!readTickedFolders(members, refused) || !guard.alive())
            return;
        // Addresses with line breaks could never be mailed: the list does not take them, and
        // the import says which they were.
        if (!refused.isEmpty()) {
            services().tellText(text(kRefusedAddressesText)
                                    .replace(QStringLiteral("%1"), refused.join(QLatin1Char('\n'))),
                                Panels::PanelServices::Icon::Information);
            if (!guard.alive())
                return;
        }
        // A negative result ends the command before Save, so the stored list is left as it was.
        if (list->Members()->AddAll(members) < 0)
            return;
        m_progress->setText(text(5565));
        m_progress->repaint();
        // All addresses go in with this one save. A missing name gets its own message, other
        // failures share a general one.
        const qint32 result = list->Save();
        if (result == TW3Lib::twErrDistributionListNoName)
            services().tell(5510, Panels::PanelServices::Icon::Information);
        else if (result != TW3Lib::twRecordSuccess)
            services().tell(5511, Panels::PanelServices::Icon::Warning);
        saved = result == TW3Lib::twRecordSuccess;
    });
    // Stands outside the command, so that the early returns inside it lead here too; a window that
    // is gone is not touched.
    if (guard.alive())
        finish(saved);
}

void frmEmailImport::finish(bool saved)
{
    // Reset before the dialog closes, so that a window shown again can import again.
    m_importing = false;
    if (saved)
        accept();
    else
        reject();
}
