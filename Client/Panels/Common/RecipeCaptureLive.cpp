// Live capture: a copied recipe text becomes a whole recipe through the import engine, a
// copied picture a scanned recipe, each opened in its editor.
#include "RecipeCapture.h"

#include "LibraryContext.h"
#include "basPanels.h"

#include <Application.h>
#include <Component.h>
#include <LifeGuard.h>
#include <Recipe.h>
#include <Variant.h>
#include <twEnums.h>

#include <QImage>

namespace {

constexpr int kLearnModeText = 30240;
constexpr int kCaptureCaption = 7418;
constexpr int kTextQuestion = 7430;
constexpr int kPictureQuestion = 7431;
constexpr int kDoNotAsk = 7432;
constexpr int kCapturing = 7433;
constexpr int kCaptured = 7434;
constexpr int kFailedReport = 7435;
constexpr int kDoNotTell = 7436;
constexpr int kQuestionIcon = 32514;
constexpr int kStandard = 1;
constexpr int kScan = 3;

// Clears the busy mark however the attempt ends.
class BusyMark
{
public:
    explicit BusyMark(bool& busy) : m_busy(busy) { m_busy = true; }
    ~BusyMark() { m_busy = false; }
    BusyMark(const BusyMark&) = delete;
    BusyMark& operator=(const BusyMark&) = delete;

private:
    bool& m_busy;
};

} // namespace

// Asks through the message box with a check box; `shown` stays set while the box is not
// ticked. False when the cook cancelled or the pane went meanwhile.
bool RecipeCapture::askWithCheck(int titleId, const QString& name, int returnId, bool& shown)
{
    ::Parameters* bag = OwnParameters();
    bag->Clear();
    bag->Add(QStringLiteral("Caption"), services().text(kCaptureCaption));
    bag->Add(QStringLiteral("Title"), services().text(titleId, name));
    bag->Add(QStringLiteral("Return"), services().text(returnId));
    bag->Add(QStringLiteral("Value"), 0);
    bag->Add(QStringLiteral("Icon"), kQuestionIcon);
    const Platform::LifeGuard guard(this);
    bool cancel = false;
    QVariant mode;
    Q_EMIT Form(QStringLiteral("FormMsgBoxCheck"), bag, &cancel, &mode);
    if (!guard.alive())
        return false;
    if (::Parameters* answer = OwnParameters())
        shown = Vb::CLng(answer->valueOr(QStringLiteral("Value"), 0)) == 0;
    SaveSettings();
    return !cancel;
}

bool RecipeCapture::CaptureWholeRecipe(const QVariant& data)
{
    if (!m_import)
        return false;
    const Platform::LifeGuard guard(this);
    BusyMark busy(m_busy);
    const bool picture = data.canConvert<QImage>() && data.typeId() != QMetaType::QString;
    QString type;
    QString name;
    if (m_import->property("IsLearnMode").toBool()) {
        services().tell(kLearnModeText);
    } else if (!picture) {
        QMetaObject::invokeMethod(m_import, "GetParseType", Q_RETURN_ARG(QString, type),
                                  Q_ARG(QString, data.toString()), Q_ARG(QString*, &name));
    }
    if (!guard.alive() || (!picture && type.isEmpty()))
        return false;
    if (m_liveWarning &&
        !askWithCheck(picture ? kPictureQuestion : kTextQuestion, name, kDoNotAsk, m_liveWarning))
        return false;
    bool failed = false;
    const bool made = guard.alive() && makeWholeRecipe(data, picture, failed);
    if (!guard.alive())
        return made;
    Q_EMIT Stat(QString(), -1);
    if (m_failWarning && failed)
        (void)askWithCheck(kFailedReport, QString(), kDoNotTell, m_failWarning);
    return made;
}

// Parses the text or makes a scanned recipe of the picture, and opens it.
bool RecipeCapture::makeWholeRecipe(const QVariant& data, bool picture, bool& failed)
{
    Q_EMIT Stat(services().text(kCapturing), -1);
    const Panels::basPanels::BusyPointer pointer(Qt::WaitCursor);
    TW3Lib::Recipe* made = nullptr;
    if (picture) {
        TW3Lib::Application* application = library().application();
        made =
            application
                ? qobject_cast<TW3Lib::Recipe*>(application->CreateItem(TW3Lib::twItemType::Recipe))
                : nullptr;
        if (made) {
            made->setRecipeType(kScan);
            made->SetPicture(qvariant_cast<QImage>(data));
        }
    } else {
        qint32 result = -1;
        QMetaObject::invokeMethod(m_import, "Parse", Q_RETURN_ARG(qint32, result),
                                  Q_ARG(QString, data.toString()));
        // The import keeps the recipe it read: the pane works on its own copy.
        auto* parsed =
            qobject_cast<TW3Lib::Recipe*>(m_import->property("ParseRecipe").value<QObject*>());
        if (result >= 0 && parsed && (made = parsed->Clone()))
            made->setRecipeType(kStandard);
    }
    if (!made) {
        failed = true;
        return false;
    }
    delete m_recipe.data();
    m_recipe = made;
    made->setParent(this);
    Q_EMIT Stat(services().text(kCaptured), -1);
    ::Parameters* bag = OwnParameters();
    bag->Clear();
    bag->Add(QStringLiteral("Recipe"), QVariant::fromValue<QObject*>(made));
    bag->Add(QStringLiteral("Force"), true);
    Q_EMIT Task(made->RecipeType() == kStandard ? QStringLiteral("TaskRecipeChange")
                                                : QStringLiteral("TaskRecipeScanChange"),
                bag);
    return true;
}
