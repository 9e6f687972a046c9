/*
 * A window that edits one line of text in one of two shapes, picked by a flag from the parameter
 * bag. The constructor builds the fuller text line shape, and readInputs then reads the flag, sets
 * the captions and cuts the window down when the line is a header. The flag must be known before
 * captions are chosen or the answer is written, since both depend on it. OK follows the text box
 * through enableOk, and storeValues applies the same trimming before it hands the answer back.
 */
#include "frmHeader.h"

#include "FlatButton.h"
#include "LineDialogLayout.h"
#include "Parameters.h"
#include "RecipeItemDialog.h"
#include "Swallowed.h"
#include "TabControl.h"
#include "TabControlTabs.h"
#include "TypeAheadCombo.h"
#include "Variant.h"
#include "VbControls.h"
#include "basPanels.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <exception>
#include <stdexcept>

namespace {

constexpr QSize kTextLineWindow(576, 310);
// Integer division drops the remainder, so 3565 / 15 gives a height of 237.
constexpr QSize kHeaderWindow(576, 3565 / 15); // the design's height in twips
constexpr int kHeaderCaption = 5055;
constexpr int kHeaderName = 5058;
constexpr int kTextCaption = 5061;
constexpr int kTextName = 5064;
constexpr int kHeaderAddHeading = 5056;
constexpr int kHeaderEditHeading = 5057;
constexpr int kTextAddHeading = 5062;
constexpr int kTextEditHeading = 5063;
constexpr int kHeaderAddOk = 1029;
constexpr int kHeaderEditOk = 1037;
const QString kHeaderCalendarKey = QStringLiteral("Calendar");

} // namespace

frmHeader::frmHeader(QWidget* parent)
    : RecipeLineDialog(kTextHelp, RecipeLineCalendarPage::Kind::IngredientLine, parent)
{
    setObjectName(QStringLiteral("frmHeader"));
    VbControls::setTag(this, QString::number(kHeaderCaption));
    VbControls::setTag(titleLine(), QStringLiteral("8120"));
    m_textPage = makeTextPage();
    okButton()->setEnabledProperty(false);
    // The text box exists only after makeTextPage, so this connection has to follow it.
    connect(m_text, &QPlainTextEdit::textChanged, this, &frmHeader::enableOk);
    layoutFrame(kTextLineWindow);
}

QWidget* frmHeader::makeTextPage()
{
    QWidget* page = LineDialogLayout::page(this, "pbxText");
    // The frame gets an empty rectangle because only a header shows it, and showAsHeader works out
    // its size from the widgets it surrounds.
    m_headerFrame = LineDialogLayout::place<QFrame>(page, "shpHeader", QRect());
    m_headerFrame->setFrameShape(QFrame::Box);
    m_headerFrame->hide();
    m_nameLabel = LineDialogLayout::place<QLabel>(page, "lblName", QRect(8, 8, 260, 16));
    m_text = LineDialogLayout::place<QPlainTextEdit>(page, "txtName", QRect(8, 26, 536, 94));
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_preparationLabel =
        LineDialogLayout::place<QLabel>(page, "lblPreparation", QRect(8, 130, 260, 16), 7022);
    placePreparationBox(page, QRect(8, 148, 260, 22));
    m_formTitle = LineDialogLayout::pageTitle(page, "lblFormTitle", kTextCaption);
    return page;
}

void frmHeader::readInputs()
{
    loadWindow({{"Text", kTextCaption, m_textPage, kTextHelp, m_text}}, {preparationBox()});
    // The flag comes before applyTexts, which picks every caption by it.
    readHeaderFlag();
    applyTexts();
    Parameters* bag = parameters();
    if (bag) {
        const QVariant given = bag->valueOr(QStringLiteral("Text"));
        if (given.isValid())
            m_text->setPlainText(Vb::CStr(given));
    }
    // Filling the box already runs enableOk through textChanged. This call covers a bag without
    // "Text", or no bag, where nothing may have changed.
    enableOk();
    // A header stops here, so the preparation and the calendar page are filled only for a text
    // line.
    if (m_isHeader) {
        showAsHeader();
        return;
    }
    if (!bag)
        return;
    Platform::guardLoadStep("show the preparation", "the box stays empty", [&] {
        showPreparation(Vb::CLng(bag->valueOr(QStringLiteral("PreparationID"), 0)));
    });
    calendarPage()->fill(*bag);
}

void frmHeader::readHeaderFlag()
{
    Parameters* bag = parameters();
    if (!bag)
        return;
    Platform::guardLoadStep("read the caller's request", "the line is then a text line", [&] {
        setParentPanel(bag->valueOr(QStringLiteral("Parent")).value<QObject*>());
        // If this or the read above throws, m_isHeader keeps its initial false.
        m_isHeader = Vb::CBool(bag->valueOr(QStringLiteral("Header"), false));
    });
}

void frmHeader::applyTexts()
{
    setWindowTitle(services().text(m_isHeader ? kHeaderCaption : kTextCaption));
    m_nameLabel->setText(services().text(m_isHeader ? kHeaderName : kTextName));
    if (RecordMode() != 0 && RecordMode() != 1)
        return; // other modes keep the texts of the tags
    // Mode 0 adds a line and mode 1 edits one. A header in mode 1, for instance, gets heading 5057
    // and OK caption 1037.
    const bool adding = RecordMode() == 0;
    const int heading = m_isHeader ? (adding ? kHeaderAddHeading : kHeaderEditHeading)
                                   : (adding ? kTextAddHeading : kTextEditHeading);
    titleLine()->setText(services().text(heading));
    okButton()->setCaption(services().text(adding ? kHeaderAddOk : kHeaderEditOk));
}

// A header has the text page alone, without the strip, framed and as high as its text.
void frmHeader::showAsHeader()
{
    pageStrip()->Tabs()->Remove(kHeaderCalendarKey);
    pageStrip()->setShowTabs(false);
    m_preparationLabel->hide();
    preparationBox()->hide();
    // The window title was set by applyTexts and is already the header's caption, so the page
    // title takes it over from the text line's.
    m_formTitle->setText(windowTitle());
    // QRect::bottom() is y + height - 1, hence the + 1 before the gap of 5. A box at y 26 with
    // height 94 has its bottom at 119, which puts the title at 125.
    m_formTitle->move(m_formTitle->x(), m_text->geometry().bottom() + 1 + 5);
    // The title has to be moved first, because the frame's height is taken from its new bottom
    // edge.
    m_headerFrame->setGeometry(0, 0, m_textPage->width(), m_formTitle->geometry().bottom() + 6);
    m_headerFrame->show();
    // The frame goes behind its siblings so that it does not cover the text box and the labels.
    m_headerFrame->lower();
    layoutFrame(kHeaderWindow);
}

void frmHeader::enableOk()
{
    okButton()->setEnabledProperty(!RecipeItemDialog::trimBlanks(m_text->toPlainText()).isEmpty());
}

void frmHeader::activated()
{
    if (m_activatedOnce)
        return; // back from a dialog it opened, the focus stays where it was
    m_activatedOnce = true;
    m_text->setFocus();
    Panels::basPanels::SelectText(m_text);
}

void frmHeader::storeValues()
{
    // This is the same trimming as in enableOk, so text that enables OK is not empty here.
    const QString line = RecipeItemDialog::trimBlanks(m_text->toPlainText());
    if (line.isEmpty())
        throw std::runtime_error("no text"); // ends as cancelled
    Parameters answer;
    answer.Add(QStringLiteral("Text"), line);
    if (!m_isHeader) {
        answer.Add(QStringLiteral("PreparationID"), preparationAnswer());
        calendarPage()->addAnswer(answer);
    }
    handBack(answer);
}
