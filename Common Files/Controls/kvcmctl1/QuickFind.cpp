#include "QuickFind.h"

#include "Component.h"
#include "FlatControl.h"
#include "Hyperlink.h"

#include <algorithm>

#include <QComboBox>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

PANTRIO_COMPONENT("kvcmctl1.QuickFind", kvcmctl1::QuickFind);

namespace kvcmctl1 {

namespace {

constexpr QSize kDesignSize(651, 31);
constexpr OleColor kLinkColour = 16744576; // RGB(128, 128, 255)
constexpr int kLinkTop = 8;
constexpr int kCloseMargin = 5;

// The designed row, for the 8 pt design font.
constexpr QRect kLookForLabel(4, 8, 65, 17);
constexpr QRect kLookForBox(76, 4, 169, 0);
constexpr QRect kSearchInLabel(232, 8, 65, 17);
constexpr QRect kSearchInBox(304, 4, 125, 0);
constexpr int kFindLeft = 432;
constexpr int kClearLeft = 484;
// The "Search in:" text's least distance from the look-for box, and the designed gap between
// "Find Now" (47 wide) and "Clear".
constexpr int kLabelClearance = 4;
constexpr int kLinkGap = kClearLeft - (kFindLeft + 47);

QFont designFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    return font;
}

QLabel* addLabel(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}

int textWidth(const QLabel* label)
{
    return label->fontMetrics().horizontalAdvance(label->text());
}

// A right-aligned label ending where the designed one ends, shifted, and wide enough for its text.
QRect labelGeometry(const QRect& design, int shift, int width)
{
    const int right = design.right() + shift;
    const int labelWidth = std::max(design.width(), width);
    return QRect(right - labelWidth + 1, design.top(), labelWidth, design.height());
}

bool isEnter(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

QuickFind::QuickFind(QWidget* parent)
    : QWidget(parent), m_lookForLabel(addLabel(this, QStringLiteral("Look for:"))),
      m_lookFor(new QComboBox(this)), m_searchInLabel(addLabel(this, QStringLiteral("Search in:"))),
      m_searchIn(new QComboBox(this)), m_find(addLink(QStringLiteral("Find Now"))),
      m_clear(addLink(QStringLiteral("Clear"))), m_close(addLink(QStringLiteral("Close"))),
      m_lookForFrame(new FlatControl(this)), m_searchInFrame(new FlatControl(this))
{
    // The labels and boxes take the links' design font, not the wider application font.
    setFont(designFont());
    resize(kDesignSize);
    m_lookFor->setEditable(true);
    m_lookFor->setInsertPolicy(QComboBox::NoInsert);
    // The strip given the focus hands it to "Look for:", so that typing goes there at once.
    setFocusProxy(m_lookFor);
    placeRow();
    m_lookFor->installEventFilter(this);
    m_lookFor->lineEdit()->installEventFilter(this);
    m_searchIn->installEventFilter(this);
    connect(m_find, &Hyperlink::Click, this, &QuickFind::requestFind);
    connect(m_clear, &Hyperlink::Click, this, &QuickFind::onClear);
    connect(m_close, &Hyperlink::Click, this, &QuickFind::Hide);
    m_lookForFrame->Attach(m_lookFor);
    m_searchInFrame->Attach(m_searchIn);
    placeCloseLink();
}

QuickFind::~QuickFind()
{
    delete m_lookForFrame;
    delete m_searchInFrame;
}

Hyperlink* QuickFind::addLink(const QString& text)
{
    auto* link = new Hyperlink(this);
    link->setText(text);
    link->setLinkColor(kLinkColour);
    link->setFontProperty(designFont());
    return link;
}

void QuickFind::placeRow()
{
    // Where the font's texts are wider than designed, the rest of the row moves right by what
    // they need, so that no text runs over the control before it.
    int shift = std::max(textWidth(m_lookForLabel) - kLookForLabel.width(), 0);
    m_lookForLabel->setGeometry(labelGeometry(kLookForLabel, shift, textWidth(m_lookForLabel)));
    m_lookFor->setGeometry(kLookForBox.left() + shift, kLookForBox.top(), kLookForBox.width(),
                           m_lookFor->sizeHint().height());

    const int searchInText = textWidth(m_searchInLabel);
    const int textLeft = kSearchInLabel.right() + shift - searchInText + 1;
    shift += std::max(m_lookFor->geometry().right() + 1 + kLabelClearance - textLeft, 0);
    m_searchInLabel->setGeometry(labelGeometry(kSearchInLabel, shift, searchInText));
    m_searchIn->setGeometry(kSearchInBox.left() + shift, kSearchInBox.top(), kSearchInBox.width(),
                            m_searchIn->sizeHint().height());

    m_find->move(kFindLeft + shift, kLinkTop);
    shift += std::max(m_find->geometry().right() + 1 + kLinkGap - (kClearLeft + shift), 0);
    m_clear->move(kClearLeft + shift, kLinkTop);
    placeCloseLink();
}

void QuickFind::FillWith(const QStringList& lookFor)
{
    // A list of one entry has upper bound 0: it leaves the list as it is.
    if (lookFor.size() <= 1)
        return;
    m_lookFor->clear();
    m_lookFor->clearEditText();
    m_lookFor->addItems(lookFor);
    m_lookFor->model()->sort(0);
    m_lookFor->clearEditText();
}

void QuickFind::Refresh()
{
    update();
}

void QuickFind::SearchInClear()
{
    m_searchIn->clear();
}

void QuickFind::SearchInAdd(const QString& searchInText, qint16 searchInItemData)
{
    m_searchIn->addItem(searchInText, QVariant::fromValue(searchInItemData));
    m_searchIn->setCurrentIndex(0);
}

void QuickFind::requestFind()
{
    const QString text = m_lookFor->currentText();
    if (text.trimmed().isEmpty() || m_searchIn->currentIndex() < 0)
        return;
    Q_EMIT Find(text, m_searchIn->currentData().value<qint16>());
}

void QuickFind::onClear()
{
    m_lookFor->clearEditText();
    m_lookFor->setFocus();
    Q_EMIT Clear();
}

void QuickFind::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(toQColor(COLOR_APPWORKSPACE));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void QuickFind::resizeEvent(QResizeEvent*)
{
    placeCloseLink();
}

void QuickFind::placeCloseLink()
{
    m_close->move(width() - m_close->width() - kCloseMargin, kLinkTop);
}

bool QuickFind::eventFilter(QObject* watched, QEvent* event)
{
    if (!isEnter(event))
        return false;
    const bool inLookFor = watched == m_lookFor || watched == m_lookFor->lineEdit();
    // The look-for box never sees Enter (it would add its text to the list); the search-in
    // list does.
    if (inLookFor) {
        requestFind();
        return true;
    }
    if (watched == m_searchIn)
        requestFind();
    return false;
}

} // namespace kvcmctl1
