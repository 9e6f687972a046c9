/*
 * Asks for a number of recipes and, on OK, has that many drawn. The stored number is loaded into
 * the box, and each edit runs the same check that storeValues repeats before it writes anything.
 * The accepted number goes back to the options before the draw, and the ids drawn replace the
 * contents of the parameter bag.
 */
#include "frmFindRandom.h"

#include "Application.h"
#include "FlatButton.h"
#include "LibraryContext.h"
#include "Options.h"
#include "Parameters.h"
#include "Variant.h"
#include "VbControls.h"
#include "basPanels.h"

#include <QLabel>
#include <QLineEdit>
#include <stdexcept>

namespace {

constexpr int kRandomCaption = 4012;
constexpr int kRandomTitle = 6001;
constexpr int kRandomShow = 6002;
constexpr int kRandomMarkup = 6003;
constexpr int kRandomHelp = 1162;
constexpr int kRandomCountLength = 4;

} // namespace

frmFindRandom::frmFindRandom(QWidget* parent)
    : RecipeItemDialog(kRandomHelp, parent), m_count(new QLineEdit(this))
{
    setObjectName(QStringLiteral("frmFindRandom"));
    QLabel* title = makeLabel("lblTitle", kRandomTitle, QRect(10, 10, 290, 18));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    QLabel* markup = makeLabel("lblMarkup", kRandomMarkup, QRect(10, 34, 290, 34));
    markup->setWordWrap(true);
    m_count->setObjectName(QStringLiteral("txtRandom"));
    m_count->setGeometry(10, 74, 70, 21);
    m_count->setMaxLength(kRandomCountLength);
    VbControls::setTag(okButton(), QString::number(kRandomShow));
    okButton()->setGeometry(140, 110, 77, 21);
    cancelButton()->setGeometry(223, 110, 77, 21);
    helpButton()->setGeometry(10, 110, 77, 21);
    // OK starts disabled; readInputs and later edits enable it through updateOkButton.
    okButton()->setEnabledProperty(false);
    connect(m_count, &QLineEdit::textChanged, this, &frmFindRandom::updateOkButton);
    fixSize(310, 140);
}

// Fractions pass if they lie in the range: "1.5" is accepted and later rounded to 2, while "0.5"
// is refused as below 1.
bool frmFindRandom::isCount(const QString& typed)
{
    const QString trimmed = typed.trimmed();
    if (!Vb::isNumeric(trimmed))
        return false;
    const double count = Vb::Val(trimmed);
    return count >= 1 && count <= kMaximum;
}

void frmFindRandom::readInputs()
{
    setWindowTitle(services().text(kRandomCaption).remove(QLatin1Char('&')));
    TW3Lib::Application* application = library().application();
    if (application)
        m_count->setText(QString::number(application->Options()->RandomRecipes()));
    // Called directly because textChanged stays silent when the text does not change, as when
    // there is no application to read the number from.
    updateOkButton();
}

void frmFindRandom::focusFirstControl()
{
    m_count->setFocus();
    Panels::basPanels::SelectText(m_count);
}

void frmFindRandom::updateOkButton()
{
    okButton()->setEnabledProperty(isCount(m_count->text()));
}

void frmFindRandom::storeValues()
{
    TW3Lib::Application* application = library().application();
    Parameters* bag = parameters();
    if (!application || !bag || !isCount(m_count->text()))
        throw std::runtime_error("no count of recipes"); // ends as cancelled
    // GetRandomRecipes is passed no count, so the new one must be in the options first. Halves
    // round to the even number, 2.5 to 2, and the upper limit of 1000 keeps the cast within
    // qint16.
    application->Options()->setRandomRecipes(
        static_cast<qint16>(Vb::roundHalfEven(Vb::Val(m_count->text().trimmed()))));
    const QVariant ids = application->GetRandomRecipes();
    // Cleared only after the draw, so an exception there leaves the bag as it was.
    bag->Clear();
    bag->Add(QStringLiteral("IDs"), ids);
}
