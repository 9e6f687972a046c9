/*
 * Lets the user find one glossary entry, either by words or by browsing the whole glossary, and
 * hands back its id. The base wizard drives the steps and this class fills in its hooks: the
 * criteria on step 0, the query to run, the tree node for each result row, and the final answer.
 * Rows are grouped under category nodes, and each entry carries its id as item data until finish()
 * reads it. The parameter bag may bring in earlier search words and takes the answer back.
 */
#include "frmSelectGlossaryIngredient.h"

#include "DesignedControls.h"
#include "FlatButton.h"
#include "Parameters.h"
#include "Variant.h"
#include "basIngredients.h"

#include <ResultRow.h>

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>
#include <stdexcept>

using Panels::DesignedControls::place;

namespace {

constexpr qint32 kGlossaryCaption = 2815;
constexpr qint32 kGlossaryIcon = 48152;
constexpr qint32 kGlossaryHelpContext = 5100; // + the step
constexpr qint32 kSearchWordsQuery = 40712;
constexpr qint32 kWholeGlossaryQuery = 40713;
constexpr qint32 kSearchingText = 2818;
constexpr qint32 kUncategorisedText = 2587;
constexpr int kWordsLength = 50;
// Begins with an underscore, so it cannot clash with the category keys, which begin with G, or the
// entry keys, which begin with I.
const QString kUncategorisedKey = QStringLiteral("_TEMP");
constexpr int kGlossaryIdRole = Qt::UserRole;

} // namespace

frmSelectGlossaryIngredient::frmSelectGlossaryIngredient(QWidget* parent)
    : Panels::PickerWizard(basIngredients::Library(), kDefaultSize, kGlossaryCaption,
                           kGlossaryHelpContext, parent)
{
    setObjectName(QStringLiteral("frmSelectGlossaryIngredient"));
    button(Help)->hide();
    // The criteria controls must exist before connectCriteria, which connects to them directly.
    buildCriteriaStep();
    buildSearchSteps(2811, 460, "tvwGlossary", QRect(12, 8, 468, 246));
    connectCriteria();

    useOwnHelpFile(QStringLiteral("Wizard_Glosslink_"));
    showIcon(kGlossaryIcon);
}

frmSelectGlossaryIngredient::~frmSelectGlossaryIngredient() = default;

void frmSelectGlossaryIngredient::buildCriteriaStep()
{
    QWidget* step = stepPanel(0);
    m_optSearch = place<QRadioButton>(step, "optFind0", QRect(16, 10, 460, 20), 2803);
    // Searching by words is the default. Both options share the step as parent, so checking one
    // clears the other.
    m_optSearch->setChecked(true);
    m_lblIngredients = place<QLabel>(step, "lblIngredients", QRect(34, 38, 92, 20), 2804);
    m_txtIngredient = place<QLineEdit>(step, "txtIngredient", QRect(130, 36, 346, 22));
    m_txtIngredient->setMaxLength(kWordsLength);
    // The buddy lets the label's shortcut key, if its text has one, move the focus to the box.
    m_lblIngredients->setBuddy(m_txtIngredient);
    m_optBrowse = place<QRadioButton>(step, "optFind1", QRect(16, 80, 460, 20), 2805);
    auto* browseNote = place<QLabel>(step, "Label9", QRect(34, 102, 442, 48), 2816);
    browseNote->setWordWrap(true);
    browseNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void frmSelectGlossaryIngredient::connectCriteria()
{
    // The clicked signal answers the user alone and fires once for the option pressed; toggled
    // would also fire for the option being cleared and for checks made in code.
    connect(m_optSearch, &QRadioButton::clicked, this, [this] { optionChanged(0); });
    connect(m_optBrowse, &QRadioButton::clicked, this, [this] { optionChanged(1); });
    connect(m_txtIngredient, &QLineEdit::textChanged, this,
            &frmSelectGlossaryIngredient::wordsChanged);
}

// ---- The criteria ----------------------------------------------------------------------------

void frmSelectGlossaryIngredient::readCriteria()
{
    if (::Parameters* bag = parameters(); bag && bag->contains(QStringLiteral("Criteria"))) {
        // The box cuts the incoming text to its 50 characters. Setting it also fires textChanged,
        // so wordsChanged runs before optionChanged does.
        m_txtIngredient->setText(Vb::CStr(bag->Item(QStringLiteral("Criteria")).Value()));
        optionChanged(0);
    }
}

std::pair<qint32, qint32> frmSelectGlossaryIngredient::stepTitles(int step) const
{
    // Step 0 has its own pair of texts, and all later steps share the other.
    return step == 0 ? std::pair<qint32, qint32>{2801, 2817}
                     : std::pair<qint32, qint32>{30046, 2819};
}

qint32 frmSelectGlossaryIngredient::searchingText() const
{
    return kSearchingText;
}

void frmSelectGlossaryIngredient::refreshCriteria()
{
    // Applies the checked option again, which also moves the focus to the box or to Next.
    optionChanged(m_optBrowse->isChecked() ? 1 : 0);
}

// Sets the controls for an option but does not check its radio button, so the caller must make
// sure the two agree. 0 stands for words; any other value is treated as browsing.
void frmSelectGlossaryIngredient::optionChanged(int option)
{
    const bool words = option == 0;
    m_lblIngredients->setEnabled(words);
    m_txtIngredient->setEnabled(words);
    QPalette colours = m_txtIngredient->palette();
    // The box takes the dialog's button colour while browsing, so it looks as inactive as it is.
    // The colour is set for all states of the palette and must be put back when words are chosen
    // again.
    colours.setColor(QPalette::Base, palette().color(words ? QPalette::Base : QPalette::Button));
    m_txtIngredient->setPalette(colours);
    if (words) {
        m_txtIngredient->setFocus();
        wordsChanged();
    } else {
        // Browsing needs no input, so Next is available at once, whatever the box holds.
        button(Next)->setEnabledProperty(true);
        button(Next)->setFocus();
    }
}

void frmSelectGlossaryIngredient::wordsChanged()
{
    // Next is shared by all steps, so the text may govern it only on step 0 and only while
    // searching by words. Blanks alone count as no words.
    if (currentStep() == 0 && m_optSearch->isChecked())
        button(Next)->setEnabledProperty(!m_txtIngredient->text().trimmed().isEmpty());
}

// ---- The search and the answer ---------------------------------------------------------------

Panels::PickerWizard::SearchRequest frmSelectGlossaryIngredient::searchRequest() const
{
    // The words are sent without outer blanks. With the search option checked, " basil " asks
    // query 40712 for "basil"; browsing, or a box without words, asks query 40713 for everything.
    const QString words = m_txtIngredient->text().trimmed();
    if (m_optSearch->isChecked() && !words.isEmpty())
        return {kSearchWordsQuery, words};
    return {kWholeGlossaryQuery, {}};
}

// A row without a category of its own goes under the collector node.
QTreeWidgetItem* frmSelectGlossaryIngredient::categoryNode(const QVariant& id, const QVariant& name)
{
    // The id is tested for blank before it is converted. A blank id, an id of 0 or a blank name
    // each send the row to the collector node.
    const bool usable = !Vb::isBlank(id) && Vb::CLng(id) != 0 && !Vb::isBlank(name);
    if (!usable)
        return groupNode(kUncategorisedKey, text(kUncategorisedText));
    // The key is built from the id, not the name: category 7 gives G7 for each of its rows, and
    // two categories with the same name keep separate keys.
    return groupNode(QStringLiteral("G") + QString::number(Vb::CLng(id)), Vb::CStr(name));
}

void frmSelectGlossaryIngredient::addRow(const TW3Lib::ResultRow& row)
{
    QTreeWidgetItem* parent = categoryNode(row.valueOrNull(QStringLiteral("Cat_ID")),
                                           row.valueOrNull(QStringLiteral("Cat_Name")));
    const QVariant name = row.valueOrNull(QStringLiteral("ing_name"));
    // An entry without a name could not be shown or chosen, so it stops the filling with an
    // exception instead of being skipped.
    if (Vb::isBlank(name))
        throw std::runtime_error("a glossary entry without a name");
    // The key comes from the running node count, not from the row's id: with four nodes present
    // the entry gets I5.
    QTreeWidgetItem* entry =
        addNode(parent, QStringLiteral("I%1").arg(nodeCount() + 1), Vb::CStr(name));
    // The id is stored as it came, without conversion, and finish() returns this same value.
    entry->setData(0, kGlossaryIdRole, row.valueOrNull(QStringLiteral("ID")));
}

void frmSelectGlossaryIngredient::finish()
{
    ::Parameters* bag = parameters();
    // Fetched before the bag is cleared. Clearing happens on either outcome, so a rejected finish
    // leaves the bag empty as well.
    QTreeWidgetItem* chosen = chosenNode();
    if (bag)
        bag->Clear();
    // An answer needs a bag, a chosen entry and the last step; if one is lacking, the dialog ends
    // as cancelled.
    if (!bag || !chosen || currentStep() != 2) {
        reject();
        return;
    }
    bag->Add(QStringLiteral("GlossaryID"), chosen->data(0, kGlossaryIdRole));
    accept();
}

// ---- Keys ------------------------------------------------------------------------------------

bool frmSelectGlossaryIngredient::isSearchBox(QObject* watched) const
{
    return watched == m_txtIngredient;
}

bool frmSelectGlossaryIngredient::eventFilter(QObject* watched, QEvent* event)
{
    // Selecting is put off until the current event is done, because the mouse press that brings
    // the focus would otherwise set the cursor and drop the selection. The box is the timer's
    // context, so nothing runs once it is destroyed.
    if (event->type() == QEvent::FocusIn && watched == m_txtIngredient)
        QTimer::singleShot(0, m_txtIngredient, &QLineEdit::selectAll);
    // The event is not consumed here; the base filter still sees it and decides.
    return Panels::PickerWizard::eventFilter(watched, event);
}
