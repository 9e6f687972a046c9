/*
 * Works out a selling price from a cost, either by a markup in percent or as an amount typed
 * directly. readInputs takes the cost from the bag, the two options decide which box counts, and
 * storeValues puts the price back. OK is enabled only while the active box holds a number above
 * zero, and storeValues depends on that. The amount box changes its text with the focus, between a
 * plain number for editing and a currency text for reading.
 */
#include "frmRecipeProfit.h"

#include "FlatButton.h"
#include "LocaleAmounts.h"
#include "Parameters.h"
#include "Variant.h"
#include "VbControls.h"
#include "basRecipes.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <stdexcept>

namespace {

constexpr qint32 kProfitHelpContext = 1262;
constexpr QSize kProfitWindow(355, 188);

void profitTagged(QWidget* control, const char* name, int textId)
{
    control->setObjectName(QString::fromLatin1(name));
    VbControls::setTag(control, QString::number(textId));
}

} // namespace

frmRecipeProfit::frmRecipeProfit(QWidget* parent)
    : Panels::DialogFrame(basRecipes::Library(), kProfitHelpContext, parent),
      m_title(new QLabel(this)), m_markupOption(new QRadioButton(this)),
      m_amountOption(new QRadioButton(this)), m_markupLabel(new QLabel(this)),
      m_markup(new QLineEdit(this)), m_amountLabel(new QLabel(this)), m_amount(new QLineEdit(this))
{
    VbControls::setTag(this, QStringLiteral("7013"));
    profitTagged(m_title, "lblTitle", 7278);
    profitTagged(m_markupOption, "optProfit0", 7279);
    profitTagged(m_amountOption, "optProfit1", 7280);
    profitTagged(m_markupLabel, "lblMarkup", 7281);
    profitTagged(m_amountLabel, "lblAmount", 7282);
    m_markup->setObjectName(QStringLiteral("txtMarkup"));
    m_amount->setObjectName(QStringLiteral("txtAmount"));
    m_markupLabel->setBuddy(m_markup);
    m_amountLabel->setBuddy(m_amount);
    layOut();
    m_markupOption->setChecked(true);
    // Called directly because setChecked does not emit clicked. It also gives the OK button its
    // first state.
    chooseOption(true);

    connect(m_markupOption, &QRadioButton::clicked, this, [this] { chooseOption(true); });
    connect(m_amountOption, &QRadioButton::clicked, this, [this] { chooseOption(false); });
    connect(m_markup, &QLineEdit::textChanged, this, &frmRecipeProfit::updateOkButton);
    connect(m_amount, &QLineEdit::textChanged, this, &frmRecipeProfit::updateOkButton);
}

void frmRecipeProfit::layOut()
{
    m_title->setGeometry(8, 8, 339, 32);
    m_title->setWordWrap(true);
    m_markupOption->setGeometry(12, 44, 330, 20);
    m_markupLabel->setGeometry(32, 68, 150, 21);
    m_markup->setGeometry(190, 68, 110, 21);
    m_amountOption->setGeometry(12, 96, 330, 20);
    m_amountLabel->setGeometry(32, 120, 150, 21);
    m_amount->setGeometry(190, 120, 110, 21);
    helpButton()->setGeometry(8, 156, 77, 23);
    okButton()->setGeometry(186, 156, 77, 23);
    cancelButton()->setGeometry(270, 156, 77, 23);
    fixSize(kProfitWindow.width(), kProfitWindow.height());
}

void frmRecipeProfit::readInputs()
{
    // The cost enters as the currency format rounds it, so the price works on what the user saw.
    m_cost = 0.0;
    if (::Parameters* bag = parameters()) {
        const QVariant cost = bag->valueOr(QStringLiteral("Cost"));
        double rounded = 0.0;
        // The cost is written as currency text and read back, which drops the digits that format
        // does not show. A missing or unreadable cost leaves 0.
        if (Vb::isNumeric(cost) &&
            LocaleAmounts::readNumber(LocaleAmounts::currency(Vb::CDbl(cost)), rounded))
            m_cost = rounded;
    }
    // The amount starts at the cost, so the user can raise it from there.
    m_amount->setText(LocaleAmounts::plain(m_cost));
    updateOkButton();
}

void frmRecipeProfit::showEvent(QShowEvent* event)
{
    Panels::DialogFrame::showEvent(event);
    // The focus is set once the pending events of showing the window are done, so that they do not
    // move it elsewhere.
    QTimer::singleShot(0, m_markup, qOverload<>(&QWidget::setFocus));
}

void frmRecipeProfit::chooseOption(bool markup)
{
    m_markupLabel->setEnabled(markup);
    m_markup->setEnabled(markup);
    m_amountLabel->setEnabled(!markup);
    m_amount->setEnabled(!markup);
    (markup ? m_markup : m_amount)->setFocus();
    // updateOkButton looks at the checked option and not at the argument. The two agree, since a
    // radio button is already checked when it emits clicked.
    updateOkButton();
}

void frmRecipeProfit::updateOkButton()
{
    const QString text = (m_markupOption->isChecked() ? m_markup : m_amount)->text();
    double value = 0.0;
    // readNumber has to run first, because it fills the value that is then compared. An empty box,
    // text that is no number, zero and negative numbers all disable OK.
    okButton()->setEnabledProperty(LocaleAmounts::readNumber(text, value) && value > 0);
}

// Turns the currency text into a plain number for editing. Text that cannot be read stays as it
// was typed.
void frmRecipeProfit::amountFocused()
{
    double value = 0.0;
    if (LocaleAmounts::readNumber(m_amount->text(), value))
        m_amount->setText(LocaleAmounts::plain(value));
    QTimer::singleShot(0, m_amount, &QLineEdit::selectAll); // after the click places the caret
}

// The reverse of amountFocused. Unreadable text stays here too, so the user can correct it.
void frmRecipeProfit::amountLeft()
{
    double value = 0.0;
    if (LocaleAmounts::readNumber(m_amount->text(), value))
        m_amount->setText(LocaleAmounts::currency(value));
}

void frmRecipeProfit::storeValues()
{
    double price = 0.0;
    if (m_markupOption->isChecked()) {
        double markup = 0.0;
        LocaleAmounts::readNumber(m_markup->text(), markup);
        // The markup is a percentage added to the cost. A cost of 8 with a markup of 25 gives
        // (0.25 + 1) * 8 = 10.
        price = (markup / 100 + 1) * m_cost;
    } else {
        // The box may hold a plain number or currency text, depending on the focus, and readNumber
        // is used for both.
        LocaleAmounts::readNumber(m_amount->text(), price);
    }
    ::Parameters* bag = parameters();
    if (!bag)
        throw std::runtime_error("no bag for the answer");
    // This also removes the "Cost" that came in, so the bag returns with the answer alone.
    bag->Clear();
    // "Profit" holds the whole price and not the gain: 10 in the example above, not 2.
    bag->Add(QStringLiteral("Profit"), price);
}

bool frmRecipeProfit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_amount && event->type() == QEvent::FocusIn)
        amountFocused();
    else if (watched == m_amount && event->type() == QEvent::FocusOut)
        amountLeft();
    else if (watched == m_markup && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, m_markup, &QLineEdit::selectAll);
    // The events still go on to the base class, so the boxes are not cut off from their own focus
    // handling here.
    return Panels::DialogFrame::eventFilter(watched, event);
}
