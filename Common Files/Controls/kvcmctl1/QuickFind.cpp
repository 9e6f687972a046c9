#include "QuickFind.h"

#include "Component.h"
#include "FlatControl.h"
#include "Hyperlink.h"

#include <QComboBox>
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

QLabel* addLabel(QWidget* parent, const QString& text, int left, int top)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(left, top, 65, 17);
    label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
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
    : QWidget(parent), m_lookForLabel(addLabel(this, QStringLiteral("Look for:"), 4, 8)),
      m_lookFor(new QComboBox(this)),
      m_searchInLabel(addLabel(this, QStringLiteral("Search in:"), 232, 8)),
      m_searchIn(new QComboBox(this)), m_find(addLink(QStringLiteral("Find Now"), 432)),
      m_clear(addLink(QStringLiteral("Clear"), 484)), m_close(addLink(QStringLiteral("Close"), 0)),
      m_lookForFrame(new FlatControl(this)), m_searchInFrame(new FlatControl(this))
{
    resize(kDesignSize);
    m_lookFor->setEditable(true);
    m_lookFor->setInsertPolicy(QComboBox::NoInsert);
    m_lookFor->setGeometry(76, 4, 169, m_lookFor->sizeHint().height());
    m_searchIn->setGeometry(304, 4, 125, m_searchIn->sizeHint().height());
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

Hyperlink* QuickFind::addLink(const QString& text, int left)
{
    auto* link = new Hyperlink(this);
    link->setText(text);
    link->setLinkColor(kLinkColour);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    link->setFontProperty(font);
    link->move(left, kLinkTop);
    return link;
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
