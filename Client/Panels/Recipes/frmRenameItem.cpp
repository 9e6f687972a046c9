/*
 * Has the user type a new name for one record and lets the record rename itself before the dialog
 * ends. readInputs keeps the record and shows its present name, enableOk follows the typed text,
 * readyToConfirm calls the record's Rename, and storeValues writes the answer. The same trimmed
 * text is compared, sent and stored, so these places must go on trimming alike.
 */
#include "frmRenameItem.h"

#include "FlatButton.h"
#include "MessageSink.h"
#include "Parameters.h"
#include "Variant.h"
#include "VbControls.h"
#include "basPanels.h"

#include <QLabel>
#include <QLineEdit>
#include <stdexcept>

namespace {
constexpr int kRenameCaption = 7514;
constexpr int kRenameExplanation = 7515;
constexpr int kRenameCurrentLabel = 7516;
constexpr int kRenameNewLabel = 7517;
constexpr int kRenameOkText = 7513;
constexpr int kRenameNotStored = 7518;
constexpr int kRenameNameTaken = 7519;
const QString kRenameAnswer = QStringLiteral("Rename");
} // namespace

frmRenameItem::frmRenameItem(QWidget* parent)
    : RecipeItemDialog(0, parent), m_current(makeLabel("lblCurrent", 0, QRect(112, 56, 205, 13))),
      m_new(new QLineEdit(this))
{
    setObjectName(QStringLiteral("frmRenameItem"));
    VbControls::setTag(this, QString::number(kRenameCaption));
    QLabel* title = makeLabel("lblTitle", kRenameExplanation, QRect(8, 8, 309, 37));
    title->setWordWrap(true);
    title->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    makeLabel("lblRecipe", kRenameCurrentLabel, QRect(8, 56, 97, 13));
    makeLabel("Label1", kRenameNewLabel, QRect(8, 84, 97, 13));
    m_new->setObjectName(QStringLiteral("txtNew"));
    m_new->setGeometry(112, 80, 205, 21);
    m_new->setDragEnabled(true);
    VbControls::setTag(okButton(), QString::number(kRenameOkText));
    okButton()->setGeometry(156, 112, 77, 21);
    cancelButton()->setGeometry(240, 112, 77, 21);
    okButton()->setEnabledProperty(false);
    connect(m_new, &QLineEdit::textChanged, this, &frmRenameItem::enableOk);
    fixSize(325, 141);
}

void frmRenameItem::readInputs()
{
    ::Parameters* bag = parameters();
    // The record is taken by position, counted from 1, so the name of its entry does not matter.
    if (!bag || bag->Count() < 1)
        throw std::runtime_error("no record to rename");
    QObject* record = bag->Item(1).Value().value<QObject*>();
    const QVariant name = record ? record->property("Name") : QVariant();
    if (!name.isValid())
        throw std::runtime_error("the record has no name");
    // Kept only once the name has proved readable. The QPointer turns null if the record is
    // destroyed while the window is open, and renameRecord then answers kRenameFailed.
    m_record = record;
    m_current->setText(Vb::CStr(name));
    // Setting the label does not fire the box's textChanged, so OK is worked out again against the
    // new current name.
    enableOk();
}

void frmRenameItem::focusFirstControl()
{
    m_new->setFocus();
    Panels::basPanels::SelectText(m_new);
}

// Letter case counts: another case of the current name is a new name the record judges.
void frmRenameItem::enableOk()
{
    // With "Stew" as the current name, " Stew " trims to the same text and leaves OK off.
    const QString name = trimBlanks(m_new->text());
    okButton()->setEnabledProperty(!name.isEmpty() && name != m_current->text());
}

bool frmRenameItem::readyToConfirm()
{
    const qint32 status = renameRecord(trimBlanks(m_new->text()));
    if (status == 0)
        return true;
    tellRefused(status);
    return false;
}

qint32 frmRenameItem::renameRecord(const QString& name)
{
    // The method is looked up by name at run time, so the record's class must expose Rename to
    // Qt's meta-object system with one QString argument and a qint32 result. A failed lookup makes
    // invokeMethod return false.
    qint32 status = kRenameFailed;
    if (!m_record || !QMetaObject::invokeMethod(m_record, "Rename", Q_RETURN_ARG(qint32, status),
                                                Q_ARG(QString, name)))
        return kRenameFailed;
    return status;
}

void frmRenameItem::tellRefused(qint32 status)
{
    // Any status other than 0 and kRenameFailed is told as a taken name. The answer to that
    // question is not used: either button leads back to the dialog.
    if (status == kRenameFailed)
        services().tell(kRenameNotStored, Panels::PanelServices::Icon::Warning);
    else
        services().ask(kRenameNameTaken, Panels::PanelServices::Buttons::OkCancel,
                       Panels::PanelServices::Icon::Information);
}

void frmRenameItem::storeValues()
{
    ::Parameters* bag = parameters();
    if (!bag)
        throw std::runtime_error("no bag");
    bag->ClearAndAdd(kRenameAnswer, trimBlanks(m_new->text()));
}
