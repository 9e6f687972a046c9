/*
 * Names a serving glass and shows its picture. readInputs puts the glass to work on in m_glass:
 * the caller's own when editing, otherwise a new one made by the application. The name box is
 * copied into that glass only in storeValues, so cancelling leaves the name of a caller's glass
 * alone. A new glass is a Qt child of the window and is deleted with it unless storeValues
 * releases it first.
 */
#include "frmAddGlass.h"

#include "DesignedControls.h"
#include "FlatButton.h"
#include "LibraryContext.h"
#include "Parameters.h"
#include "RecordMode.h"
#include "Variant.h"
#include "VbControls.h"
#include "basIngredients.h"

#include <Application.h>
#include <Glass.h>
#include <Swallowed.h>
#include <twEnums.h>

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <stdexcept>

using Platform::MessageRequest;

using Panels::DesignedControls::place;

namespace {

constexpr qint32 kGlassHelpContext = 1047;
constexpr int kGlassNameMaxLength = 50;

} // namespace

frmAddGlass::frmAddGlass(QWidget* parent)
    : Panels::DialogFrame(basIngredients::Library(), kGlassHelpContext, parent),
      m_lblTitle(place<QLabel>(this, "lblTitle", QRect(8, 8, 321, 37))),
      m_txtName(place<QLineEdit>(this, "txtName", QRect(112, 52, 221, 21))),
      m_imgGlass(place<QLabel>(this, "imgGlass", QRect(112, 80, 221, 193))),
      m_lblGlass(place<QLabel>(this, "lblGlass", QRect(116, 168, 213, 13), 7117))
{
    VbControls::setTag(this, QStringLiteral("2022"));
    place<QLabel>(this, "lblName", QRect(8, 56, 97, 13), 11029);
    place<QLabel>(this, "lblPicture", QRect(8, 84, 97, 33), 2032)->setWordWrap(true);
    m_lblTitle->setWordWrap(true);
    m_txtName->setMaxLength(kGlassNameMaxLength);
    m_imgGlass->setFrameShape(QFrame::Box);
    // The picture is stretched to fill the box, whatever its proportions.
    m_imgGlass->setScaledContents(true);
    m_lblGlass->setAlignment(Qt::AlignCenter);
    m_lblGlass->setAttribute(Qt::WA_TranslucentBackground);
    // The notice lies inside the picture box, at 168 to 181 of its 80 to 273, so it must be
    // stacked above it to be seen.
    m_lblGlass->raise();
    layOut();
}

void frmAddGlass::layOut()
{
    helpButton()->setGeometry(4, 280, 77, 21);
    okButton()->setGeometry(172, 280, 77, 21);
    cancelButton()->setGeometry(256, 280, 77, 21);
    fixSize(340, 307);
}

// A first entry that is not "Glass" ends the show unseen, as cancelled.
void frmAddGlass::readInputs()
{
    const bool editing = RecordMode() == Panels::RecordEdit;
    setWindowTitle(services().text(editing ? 2024 : 2022));
    m_lblTitle->setText(services().text(editing ? 2025 : 2023));
    okButton()->setCaption(services().text(editing ? 1037 : 1029));
    ::Parameters* bag = parameters();
    // showGlass is not called for a new glass, so the "no picture" notice stays up.
    if (!bag || bag->Count() == 0) {
        m_glass = newGlass();
        return;
    }
    if (bag->Item(1).Name() != QLatin1String("Glass"))
        throw std::runtime_error("the glass dialog needs \"Glass\" first");
    if (editing) {
        // Yields null if the entry holds no QObject; showGlass then shows nothing and storeValues
        // refuses to answer.
        m_glass = bag->Item(1).Value().value<QObject*>();
        showGlass(m_glass);
        return;
    }
    // When adding, the value of "Glass" is not used; only an optional "Name" is taken, as a first
    // suggestion.
    m_glass = newGlass();
    m_txtName->setText(Vb::CStr(bag->valueOr(QStringLiteral("Name"), QString())));
}

QObject* frmAddGlass::newGlass()
{
    TW3Lib::Application* application = library().application();
    QObject* glass = application ? application->CreateItem(TW3Lib::twItemType::Glass) : nullptr;
    // Makes the window the owner, so a glass that is never confirmed does not outlive it.
    if (glass)
        glass->setParent(this);
    return glass;
}

// A glass without a picture shows the "no picture" notice over the empty box.
void frmAddGlass::showGlass(QObject* glass)
{
    auto* record = qobject_cast<TW3Lib::Glass*>(glass);
    if (!record)
        return;
    // Set before the guarded step, so a picture that cannot be read does not cost the user the
    // name.
    m_txtName->setText(record->property("Name").toString());
    Platform::guardLoadStep("show the glass's picture",
                            "a glass without a readable picture keeps the notice", [&] {
                                const QImage picture = record->Picture();
                                m_imgGlass->setPixmap(QPixmap::fromImage(picture));
                                // A null image gives an empty pixmap and brings the notice back; a
                                // readable one hides it.
                                m_lblGlass->setVisible(picture.isNull());
                            });
}

void frmAddGlass::activated()
{
    m_txtName->setFocus();
}

bool frmAddGlass::readyToConfirm()
{
    if (!m_txtName->text().trimmed().isEmpty())
        return true;
    basIngredients::Services().tell(2041, MessageRequest::Icon::Information);
    return false;
}

// The name as typed; the glass leaves the window with the bag.
void frmAddGlass::storeValues()
{
    ::Parameters* bag = parameters();
    // m_glass is a QPointer and turns null if the glass is destroyed while the window is open, so
    // this catches that case as well as a glass that was never made.
    if (!bag || !m_glass)
        throw std::runtime_error("no glass or no bag for the answer");
    m_glass->setProperty("Name", m_txtName->text());
    // Only a glass the window owns is released; a caller's glass keeps its parent. Without this,
    // destroying the window would delete the glass just handed over.
    if (m_glass->parent() == this)
        m_glass->setParent(nullptr);
    bag->Clear();
    // Stored as a plain QObject pointer, the type readInputs asks for when a glass is passed in.
    bag->Add(QStringLiteral("Glass"), QVariant::fromValue(m_glass.data()));
}
