/*
 * Holds what small add and edit windows share: making labels and notes boxes, picking texts by
 * record mode, and carrying one chosen record with its notes between the parameter bag and the
 * controls. On the way in loadChosenLine reads the bag and focusChosenLine places the cursor; on
 * the way out answerChosenLine replaces the bag's content. readParent has to run before
 * addLookupRecord, which does nothing without an opening panel.
 */
#include "RecipeItemDialog.h"

#include "Application.h"
#include "FlatButton.h"
#include "FlatControl.h"
#include "Helper.h"
#include "LibraryContext.h"
#include "MessageSink.h"
#include "Options.h"
#include "Parameters.h"
#include "ParentForms.h"
#include "SortedComboBox.h"
#include "Swallowed.h"
#include "Variant.h"
#include "VbControls.h"
#include "basCombos.h"
#include "basPanels.h"
#include "basRecipes.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <exception>
#include <stdexcept>

namespace {
constexpr int kItemDialogTwipsPerPixel = 15;
}

RecipeItemDialog::RecipeItemDialog(qint32 helpContextId, QWidget* parent)
    : Panels::DialogFrame(basRecipes::Library(), helpContextId, parent)
{
}

RecipeItemDialog::~RecipeItemDialog() = default;

void RecipeItemDialog::activated()
{
    if (m_activatedOnce)
        return;
    // Set before the focus moves, so an activation caused by focusFirstControl itself returns at
    // once.
    m_activatedOnce = true;
    focusFirstControl();
}

// Two indexes close in on the text from both ends, so "  a\n " gives "a\n" and a text of spaces
// alone gives an empty one.
QString RecipeItemDialog::trimBlanks(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

// Each number is divided on its own and the fraction dropped, so a right edge can fall a pixel
// short: left 20 and width 25 give 1 + 1 = 2, while 45 / 15 is 3.
QRect RecipeItemDialog::twips(int left, int top, int width, int height)
{
    return {left / kItemDialogTwipsPerPixel, top / kItemDialogTwipsPerPixel,
            width / kItemDialogTwipsPerPixel, height / kItemDialogTwipsPerPixel};
}

QLabel* RecipeItemDialog::makeLabel(const char* name, int textId, const QRect& place)
{
    auto* label = new QLabel(this);
    label->setObjectName(QString::fromLatin1(name));
    // An id of 0 makes a label without a tag, for text that is set by other means.
    if (textId != 0)
        VbControls::setTag(label, QString::number(textId));
    label->setGeometry(place);
    return label;
}

QPlainTextEdit* RecipeItemDialog::makeNotesBox(const char* name, const QRect& place)
{
    auto* box = new QPlainTextEdit(this);
    box->setObjectName(QString::fromLatin1(name));
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab leaves the box instead of writing a tab character into the notes.
    box->setTabChangesFocus(true);
    box->setGeometry(place);
    return box;
}

// `heading` may be null for a window without one; the caption and the OK text are set all the
// same.
void RecipeItemDialog::applyModeTexts(QLabel* heading, int addCaption, int addHeading,
                                      int editCaption, int editHeading)
{
    if (RecordMode() != kAddMode && RecordMode() != kEditMode)
        return;
    const bool adding = RecordMode() == kAddMode;
    setWindowTitle(services().text(adding ? addCaption : editCaption));
    if (heading)
        heading->setText(services().text(adding ? addHeading : editHeading));
    okButton()->setCaption(services().text(adding ? kAddOkText : kEditOkText));
}

void RecipeItemDialog::attachFlatLook(QWidget* box, int tipTitle, int tipText)
{
    Platform::guardLoadStep("give a box the flat look", "the box keeps its own look", [&] {
        TW3Lib::Application* application = library().application();
        if (!application || !application->Options()->PerformanceFlatCombos())
            return;
        // The look joins m_flatLooks only after Attach has returned, and then lives as long as the
        // dialog. A tipTitle of 0 means no tip, whatever the setting says.
        auto look = std::make_unique<kvcmctl1::FlatControl>();
        const bool tip = tipTitle != 0 && application->Options()->DropDownTips();
        look->Attach(box, tip, tip, tip ? services().text(tipTitle) : QString(),
                     tip ? services().text(tipText) : QString());
        m_flatLooks.push_back(std::move(look));
    });
}

void RecipeItemDialog::warn(int textId)
{
    services().titled(windowTitle()).tell(textId, Panels::PanelServices::Icon::Warning);
}

// m_parent is a guarded pointer: it turns null when the panel is destroyed while the dialog is
// open.
void RecipeItemDialog::readParent()
{
    if (::Parameters* bag = parameters())
        m_parent = bag->valueOr(QStringLiteral("Parent")).value<QObject*>();
}

bool RecipeItemDialog::addLookupRecord(
    SortedComboBox* box, int itemType, const QString& formName,
    const std::function<void(Parameters&, QObject*)>& fillRequest, int saveFailedText)
{
    // The raised form can outlive this dialog, so `alive` is tested before warn, `box` or another
    // member is used. A dialog that is gone answers false, like a cancelled form.
    const QPointer<RecipeItemDialog> alive(this);
    bool goOn = true;
    Platform::guardCommand("add a record from its box", "the check ends without a message", [&] {
        TW3Lib::Application* application = library().application();
        if (!application || !m_parent)
            return; // nobody to add it: the check ends quietly
        std::unique_ptr<QObject> record(application->CreateItem(itemType));
        if (!record)
            return;
        ::Parameters request;
        fillRequest(request, record.get());
        const bool cancelled =
            Panels::ParentForms::RaiseForm(m_parent, formName, &request, kAddMode);
        if (!alive || cancelled) {
            goOn = false;
            return;
        }
        // Starts as a failure: if the record has no "Save" to invoke, -1 stays and the warning
        // shows.
        qint32 status = -1;
        QMetaObject::invokeMethod(record.get(), "Save", Qt::DirectConnection,
                                  Q_RETURN_ARG(qint32, status));
        if (status != 0) {
            warn(saveFailedText);
            return;
        }
        const qint32 id = record->property("ID").toInt();
        box->setCurrentIndex(box->AddItem(record->property("Name").toString(), id));
    });
    return goOn;
}

void RecipeItemDialog::loadChosenLine(QComboBox* box, const QString& idName, QPlainTextEdit* notes)
{
    ::Parameters* bag = parameters();
    // The bag is read in edit mode alone; an id it lacks is looked up as 0.
    if (RecordMode() != kEditMode || !bag)
        return;
    Platform::guardLoadStep("show the line being edited", "the line shows what could be read", [&] {
        box->setCurrentIndex(
            Panels::basCombos::FindComboItem(box, Vb::CLng(bag->valueOr(idName, 0))));
        const QVariant text = bag->valueOr(QStringLiteral("Notes"));
        if (text.isValid())
            notes->setPlainText(Vb::CStr(text));
    });
}

void RecipeItemDialog::focusChosenLine(QWidget* box, QPlainTextEdit* notes)
{
    // The notes come up selected, so typing replaces them.
    if (RecordMode() != kAddMode) {
        notes->setFocus();
        Panels::basPanels::SelectText(notes);
    } else {
        box->setFocus();
    }
}

// With the entry "salt" selected in an editable box, a typed "Salt " still counts as that entry,
// while "Salty" does not.
void RecipeItemDialog::answerChosenLine(const QComboBox* box, const QString& idName,
                                        const QPlainTextEdit* notes)
{
    const int selected = box->currentIndex();
    // An editable box may show typed text that names no entry.
    const bool shown =
        selected >= 0 &&
        (!box->isEditable() ||
         box->itemText(selected).compare(box->currentText().trimmed(), Qt::CaseInsensitive) == 0);
    ::Parameters* bag = parameters();
    if (!shown || !bag)
        throw std::runtime_error("nothing chosen"); // ends as cancelled, the bag untouched
    const qint32 id = box->itemData(selected).toInt();
    const QString text = trimBlanks(notes->toPlainText());
    // Clear drops the incoming entries too, "Parent" among them, so the caller finds just the id
    // and the notes.
    bag->Clear();
    bag->Add(idName, id);
    bag->Add(QStringLiteral("Notes"), text);
}
