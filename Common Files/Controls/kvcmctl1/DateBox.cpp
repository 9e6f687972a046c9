/*
 * Keeps one date in three places, the stored m_value, the text line and the pop-up calendar, and
 * brings them into step as the user types or clicks. Keys on the text line go through eventFilter,
 * which sorts out characters that dates are not written with. The text is parsed when the focus
 * leaves, when Value is read and when the display is refreshed, while a click in the panel sets
 * m_value first and the text afterwards. Setting the text from code runs onTextChanged too, so
 * m_value has to be right before the text is blanked. m_month and m_year follow the calendar and
 * complete a clicked day or month button to a full date.
 */
#include "DateBox.h"

#include "Component.h"
#include "DateFormatting.h"
#include "FlatButton.h"
#include "Hyperlink.h"
#include "LifeGuard.h"
#include "MonthView.h"
#include "PropertyBag.h"
#include "Variant.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QScreen>
#include <QTimer>

PANTRIO_COMPONENT("kvcmctl1.DateBox", kvcmctl1::DateBox);

namespace kvcmctl1 {

namespace {

constexpr int kButtonWidth = 20;
// Used both for the panel itself and for the test in openPanel whether it still fits on the
// screen.
constexpr QSize kPanelSize(193, 160);
// An OLE colour holds blue in its high byte and red in its low one: FF is blue, 80 and 80 are
// green and red.
constexpr OleColor kMonthLinkColour = 0xFF8080; // RGB(128, 128, 255)
constexpr int kFirstYear = 1900;                // accepted years lie strictly between these
constexpr int kLastYear = 2200;

bool isDate(const QVariant& value)
{
    const int type = value.typeId();
    return type == QMetaType::QDateTime || type == QMetaType::QDate;
}

bool isText(const QVariant& value)
{
    return value.typeId() == QMetaType::QString;
}

// The value read as a date, as the host language converts: empty is the zero date, a text
// must read as a date, anything else fails.
std::optional<QDateTime> readAsDate(const QVariant& value)
{
    // Asked first, because an empty value counts as a date here. Callers that want blank to stay
    // blank must test for it before calling.
    if (Vb::isEmpty(value))
        return DateBox::zeroDate();
    if (value.typeId() == QMetaType::QDate)
        return QDateTime(value.toDate(), QTime(0, 0));
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime();
    if (isText(value))
        return DateFormatting::parse(value.toString());
    return std::nullopt;
}

// A day that the month does not have, such as 31 April, gives the empty value instead of an
// invalid date.
QVariant dateValue(const QDate& date)
{
    return date.isValid() ? QVariant(QDateTime(date, QTime(0, 0))) : Vb::empty();
}

void addLine(QWidget* parent, int left, int top, int right)
{
    auto* line = new QWidget(parent);
    line->setGeometry(left, top, right - left, 1);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, toQColor(COLOR_APPWORKSPACE));
    line->setPalette(palette);
    // A plain child widget does not paint its own background; without this the one-pixel line
    // would not show.
    line->setAutoFillBackground(true);
}

FlatButton* addFlatButton(QWidget* parent, const QRect& geometry, int arrow, bool border)
{
    auto* button = new FlatButton(parent);
    button->setGeometry(geometry);
    button->setCaption(QString());
    button->setArrowDirection(arrow);
    button->setDrawBorder(border);
    return button;
}

QFont fontOf(const char* family, double points)
{
    QFont font{QString::fromLatin1(family)};
    font.setPointSizeF(points);
    return font;
}

} // namespace

// This is day zero of OLE automation dates.
QDateTime DateBox::zeroDate()
{
    return QDateTime(QDate(1899, 12, 30), QTime(0, 0));
}

// buildPanel has to come before SetCurrentMonth, which writes to m_calendar, and before any focus
// change is handled, since the focus handler reads m_panel. The focus proxy hands focus given to
// the control on to the text line.
DateBox::DateBox(QWidget* parent)
    : QWidget(parent), m_value(Vb::empty()), m_text(new QLineEdit(this)),
      m_dropDown(new FlatButton(this))
{
    setFocusProxy(m_text);
    m_dropDown->setCaption(QString());
    m_dropDown->setArrowDirection(FlatButton::DirectionDown);
    m_text->installEventFilter(this);
    connect(m_text, &QLineEdit::textChanged, this, &DateBox::onTextChanged);
    connect(m_dropDown, &FlatButton::Click, this, &DateBox::openPanel);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        // Focus leaving the control closes the panel, as Escape does.
        const auto inside = [this](QWidget* widget) {
            // The panel is a window of its own, and isAncestorOf answers true only within one
            // window. It therefore needs its own two tests, or moving the focus into the panel
            // would close it.
            return widget && (widget == this || isAncestorOf(widget) || widget == m_panel ||
                              m_panel->isAncestorOf(widget));
        };
        if (inside(old) && !inside(now) && m_panel->isVisible())
            closePanel();
    });
    buildPanel();
    SetCurrentMonth();
    refreshDisplay();
    resize(100, 21);
}

DateBox::~DateBox()
{
    // Qt would drop this connection by itself only in ~QObject. By then ~QWidget has deleted the
    // child widgets, which can move the focus and run the handler on a half-destroyed object.
    disconnect(qApp, nullptr, this, nullptr);
}

// The panel is a child of the box, which therefore deletes it, but Qt::Popup makes it a separate
// window that Qt hides on a click outside. The calendar and the month page cover nearly the same
// area of it, so showCalendarPage shows one at a time.
void DateBox::buildPanel()
{
    m_panel = new QFrame(this, Qt::Popup);
    m_panel->resize(kPanelSize);
    m_panel->setFrameShape(QFrame::Box);
    QPalette palette = m_panel->palette();
    palette.setColor(QPalette::Window, toQColor(COLOR_BTNFACE));
    m_panel->setPalette(palette);
    m_panel->setAutoFillBackground(true);
    // Lets eventFilter notice when Qt hides the pop-up without closePanel being called.
    m_panel->installEventFilter(this);

    m_monthLink = new Hyperlink(m_panel);
    m_monthLink->move(6, 5);
    m_monthLink->setLinkColor(kMonthLinkColour);
    m_monthLink->setFontProperty(fontOf("MS Sans Serif", 8.25));
    connect(m_monthLink, &Hyperlink::Click, this, &DateBox::onMonthLinkClick);
    m_back = addFlatButton(m_panel, QRect(149, 1, 20, 21), FlatButton::DirectionLeft, false);
    m_forward = addFlatButton(m_panel, QRect(168, 1, 21, 21), FlatButton::DirectionRight, false);
    connect(m_back, &FlatButton::Click, this, [this] { step(-1); });
    connect(m_forward, &FlatButton::Click, this, [this] { step(1); });
    addLine(m_panel, 5, 23, 185);

    m_calendar = new MonthView(m_panel);
    m_calendar->setGeometry(4, 28, 183, 126);
    m_calendar->setDrawBorder(false);
    // The names must match properties that MonthView declares. For an unknown name setProperty
    // merely attaches a dynamic property, and the colour or font has no effect.
    for (const char* name : {"BackColor", "DisabledColor", "TitleBackColor", "WeekdayBackColor",
                             "WeekBackColor", "DayBackColor"})
        m_calendar->setProperty(name, quint32(COLOR_BTNFACE));
    for (const char* name : {"TitleForeColor", "WeekdayForeColor", "DayForeColor"})
        m_calendar->setProperty(name, quint32(COLOR_WINDOWTEXT));
    for (const char* name : {"TitleFont", "WeekdayFont", "WeekFont", "DayFont"})
        m_calendar->setProperty(name, fontOf("Tahoma", 8.25));
    m_calendar->setDayUnderline(false);
    m_calendar->setDayBorder(false);
    m_calendar->setWeekBorder(false);
    m_calendar->setWeekdayBorder(false);
    m_calendar->setDayAlign(MonthView::AlignMiddleCenter);
    m_calendar->setWeekAlign(MonthView::AlignMiddleCenter);
    m_calendar->setWeekdayAlign(MonthView::AlignMiddleCenter);
    m_calendar->setWeekdayStyle(MonthView::StyleLetter);
    // Connected before the constructor first sets the calendar, so that a change made there
    // already reaches m_month, m_year and the link text.
    connect(m_calendar, &MonthView::Changed, this, &DateBox::onCalendarChanged);
    connect(m_calendar, &MonthView::DayClicked, this, &DateBox::onDayClicked);
    buildMonthPage();
}

// Lays the months out in three rows of four. Index 6, July, falls in column 2 and row 1: left 21 +
// 39 * 2 = 99, top 22 + 36 * 1 = 58.
void DateBox::buildMonthPage()
{
    m_monthPage = new QWidget(m_panel);
    m_monthPage->setGeometry(2, 25, 187, 130);
    m_monthPage->hide();
    m_monthTitle = new QLabel(QStringLiteral("Select a month"), m_monthPage);
    m_monthTitle->setGeometry(4, 4, 180, 15);
    m_monthTitle->setAlignment(Qt::AlignCenter);
    const QLocale locale;
    for (int i = 0; i < 12; ++i) {
        FlatButton* button =
            addFlatButton(m_monthPage, QRect(21 + 39 * (i % 4), 22 + 36 * (i / 4), 35, 29),
                          FlatButton::DirectionNone, false);
        // monthName counts from 1 while the index counts from 0. Some locales have longer short
        // names, which are cut to three characters.
        button->setCaption(locale.monthName(i + 1, QLocale::ShortFormat).left(3));
        connect(button, &FlatButton::Click, this, [this, i] { onMonthClicked(i); });
        m_monthButtons[i] = button;
    }
    // The lines run through the middle of the gaps between rows: the first row ends at 50 and the
    // second starts at 58, the second ends at 86 and the third starts at 94.
    addLine(m_monthPage, 19, 54, 172);
    addLine(m_monthPage, 19, 90, 172);
}

// Like the other setters, it returns without a signal when nothing changes; otherwise it stores
// the value before announcing it, so that a handler reads the new one.
void DateBox::setFirstDayOfWeek(int day)
{
    if (day == m_firstDayOfWeek)
        return;
    m_firstDayOfWeek = day;
    Q_EMIT propertyChanged(QStringLiteral("FirstDayOfWeek"));
    m_calendar->setFirstDayOfWeek(day);
    refreshDisplay();
}

void DateBox::setShowMonths(bool show)
{
    if (show == m_showMonths)
        return;
    m_showMonths = show;
    Q_EMIT propertyChanged(QStringLiteral("ShowMonths"));
}

// The format counts only while DateFormat is Custom; under the other formats the text is rewritten
// as before.
void DateBox::setCustomDateFormat(const QString& format)
{
    if (format == m_customDateFormat)
        return;
    m_customDateFormat = format;
    Q_EMIT propertyChanged(QStringLiteral("CustomDateFormat"));
    refreshDisplay();
}

void DateBox::setDateFormat(int format)
{
    if (format == m_dateFormat)
        return;
    m_dateFormat = format;
    Q_EMIT propertyChanged(QStringLiteral("DateFormat"));
    // The text still stands in the old form when refreshDisplay reads it. That works because parse
    // tries its own list of patterns and does not look at m_dateFormat.
    refreshDisplay();
}

void DateBox::setLocked(bool locked)
{
    if (locked == m_locked)
        return;
    m_locked = locked;
    Q_EMIT propertyChanged(QStringLiteral("Locked"));
    refreshDisplay();
}

void DateBox::setEnabledProperty(bool enabled)
{
    if (enabled == m_enabled)
        return;
    // Stored before setEnabled, which sends EnabledChange at once. changeEvent then finds both
    // states equal and does not call back in here.
    m_enabled = enabled;
    setEnabled(enabled);
    Q_EMIT propertyChanged(QStringLiteral("Enabled"));
    refreshDisplay();
}

// The widget's own enabled state and Enabled are one: a write through either name counts.
void DateBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange) {
        // WA_ForceDisabled is set when this widget itself was disabled, not when a parent was.
        // Disabling the parent form thus leaves the Enabled property as it is.
        const bool own = !testAttribute(Qt::WA_ForceDisabled);
        if (own != m_enabled)
            setEnabledProperty(own);
    }
    QWidget::changeEvent(event);
}

void DateBox::setTodayColor(OleColor colour)
{
    if (colour == m_todayColor)
        return;
    m_todayColor = colour;
    Q_EMIT propertyChanged(QStringLiteral("TodayColor"));
}

void DateBox::setShowToday(bool show)
{
    if (show == m_showToday)
        return;
    m_showToday = show;
    Q_EMIT propertyChanged(QStringLiteral("ShowToday"));
}

QDateTime DateBox::Today() const
{
    return QDateTime(QDate::currentDate(), QTime(0, 0));
}

QVariant DateBox::Value()
{
    // A readable text wins over the stored value, so an edit counts before the focus has left the
    // box. A text that does not parse leaves m_value alone.
    if (auto typed = DateFormatting::parse(m_text->text()))
        m_value = *typed;
    return m_value;
}

void DateBox::setValue(const QVariant& value)
{
    // The type is compared as well, since QVariant can find two numbers of different types equal.
    if (value == m_value && value.typeId() == m_value.typeId())
        return;
    // Stored before the text is set: when that blanks the box, onTextChanged looks at m_value and
    // leaves an empty text in it as it is.
    m_value = value;
    // Only dates and texts are converted. readAsDate would turn an empty value into 30 December
    // 1899, and clearing the box would show that date.
    const std::optional<QDateTime> date =
        isDate(value) || isText(value) ? readAsDate(value) : std::nullopt;
    m_text->setText(date ? DateFormatting::format(*date, formatString()) : QString());
}

void DateBox::Hide()
{
    closePanel();
}

// Moves only the calendar and the month on display; m_value and the text stay. m_month and m_year
// are set here directly, so they do not depend on the calendar reporting a change.
void DateBox::SetCurrentMonth()
{
    const QDate today = QDate::currentDate();
    m_month = today.month();
    m_year = today.year();
    setCalendarValue(QDateTime::currentDateTime());
    // Lets the month drawn anew show before the caller goes on; nothing here is touched after.
    if (!Platform::LifeGuard(this).yield())
        return;
}

// Writes the fields directly, so loading raises no propertyChanged for them. The defaults are the
// same as in WriteProperties, and the two lists must be changed together.
void DateBox::ReadProperties(const PropertyBag& bag)
{
    m_showToday = bag.ReadProperty(QStringLiteral("ShowToday"), true).toBool();
    // Read through 64 bits because system colours have the top bit set: 0x80000005 is 2147483653,
    // more than a signed 32-bit int holds.
    m_todayColor = OleColor(
        bag.ReadProperty(QStringLiteral("TodayColor"), quint32(kDefaultTodayColor)).toLongLong());
    m_locked = bag.ReadProperty(QStringLiteral("Locked"), false).toBool();
    m_enabled = bag.ReadProperty(QStringLiteral("Enabled"), true).toBool();
    // m_enabled already has the new state, so changeEvent sees no difference and announces
    // nothing.
    setEnabled(m_enabled);
    m_dateFormat = bag.ReadProperty(QStringLiteral("DateFormat"), int(ShortDate)).toInt();
    m_customDateFormat = bag.ReadProperty(QStringLiteral("CustomDateFormat"), QString()).toString();
    m_showMonths = bag.ReadProperty(QStringLiteral("ShowMonths"), false).toBool();
    m_firstDayOfWeek = bag.ReadProperty(QStringLiteral("FirstDayOfWeek"), 2).toInt();
    // Whatever was saved, the box shows short dates.
    m_dateFormat = ShortDate;
    m_customDateFormat.clear();
    SetCurrentMonth();
    refreshDisplay();
}

void DateBox::WriteProperties(PropertyBag& bag) const
{
    bag.WriteProperty(QStringLiteral("ShowToday"), m_showToday, true);
    bag.WriteProperty(QStringLiteral("TodayColor"), m_todayColor, quint32(kDefaultTodayColor));
    bag.WriteProperty(QStringLiteral("Locked"), m_locked, false);
    bag.WriteProperty(QStringLiteral("Enabled"), m_enabled, true);
    bag.WriteProperty(QStringLiteral("DateFormat"), m_dateFormat, int(ShortDate));
    bag.WriteProperty(QStringLiteral("CustomDateFormat"), m_customDateFormat, QString());
    bag.WriteProperty(QStringLiteral("ShowMonths"), m_showMonths, false);
    bag.WriteProperty(QStringLiteral("FirstDayOfWeek"), m_firstDayOfWeek, 2);
}

// Gives the format in the words that DateFormatting compares with. A number outside the enum gives
// an empty string, which is formatted like General Date.
QString DateBox::formatString() const
{
    switch (m_dateFormat) {
    case GeneralDate:
        return QStringLiteral("General Date");
    case LongDate:
        return QStringLiteral("Long Date");
    case MediumDate:
        return QStringLiteral("Medium Date");
    case ShortDate:
        return QStringLiteral("Short Date");
    case Custom:
        return m_customDateFormat;
    default:
        return QString();
    }
}

QString DateBox::formatValue(const QVariant& value) const
{
    // Tested before readAsDate, which would show an empty value as 30 December 1899.
    if (Vb::isEmpty(value) || Vb::isNull(value))
        return QString();
    if (const auto date = readAsDate(value))
        return DateFormatting::format(*date, formatString());
    // A text that is no date is shown as it stands.
    return value.toString();
}

void DateBox::refreshDisplay()
{
    QPalette palette = m_text->palette();
    palette.setColor(QPalette::Base, toQColor(m_enabled ? COLOR_WINDOW : COLOR_BTNFACE));
    palette.setColor(QPalette::Text, toQColor(m_enabled ? COLOR_BTNTEXT : COLOR_APPWORKSPACE));
    m_text->setPalette(palette);
    m_text->setEnabled(m_enabled);
    m_text->setReadOnly(m_locked);
    // Value() first takes over a date typed but not yet validated, then it is written back in the
    // current form. An unreadable text is replaced by the stored value.
    m_text->setText(formatValue(Value()));
    m_dropDown->setEnabledProperty(m_enabled);
}

void DateBox::resizeEvent(QResizeEvent*)
{
    layOut();
}

void DateBox::layOut()
{
    const int buttonLeft = width() - kButtonWidth;
    m_dropDown->setGeometry(buttonLeft, 0, kButtonWidth, height());
    // The text line reaches one pixel under the button so that their borders meet. At width 100
    // the button starts at 80 and the text line covers 0 to 80; raise() keeps the button on top.
    m_text->setGeometry(0, 0, buttonLeft + 1, height());
    m_dropDown->raise();
}

bool DateBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_panel) {
        // hide() delivers this event before it returns, so the flag set around it in openPanel and
        // closePanel tells their own hiding from a pop-up closed by Qt.
        if (event->type() == QEvent::Hide && !m_closingByCode)
            onPanelHidden();
        return false;
    }
    if (watched != m_text)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        return filterKeyPress(static_cast<QKeyEvent*>(event));
    case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_D && key->modifiers() == Qt::ControlModifier)
            insertToday();
        return false;
    }
    case QEvent::FocusOut: {
        // Opening a pop-up, such as the panel or a context menu, or switching to another window is
        // not leaving the box. Validating then would refuse a half-typed date.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            validate();
        return false;
    }
    default:
        return false;
    }
}

// Returns true to swallow the key and false to let the line edit handle it.
bool DateBox::filterKeyPress(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && m_panel->isVisible()) {
        closePanel();
        m_text->setFocus();
    }
    const QString typed = event->text();
    // Keys without text, such as the arrows, move the cursor as usual, and Tab must get through to
    // change the focus.
    if (typed.isEmpty() || event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)
        return false;
    // The editing keys of every text box work here too: Ctrl+A selects the date, so that what
    // is typed next takes its place.
    for (const QKeySequence::StandardKey editing :
         {QKeySequence::SelectAll, QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste,
          QKeySequence::Undo, QKeySequence::Redo}) {
        if (event->matches(editing))
            return false;
    }
    const qint16 original = qint16(typed.at(0).unicode());
    qint16 ascii = original;
    // The host writes its answer into this local variable, which is read straight after, so the
    // handler has to be connected directly, not queued.
    Q_EMIT KeyPress(&ascii);
    m_dataChanged = true;
    const QChar character{ushort(ascii)};
    const bool digit = character >= '0' && character <= '9';
    // The box takes what its own dates are written with: month names and the form's
    // separators; "+" and "-" step a day unless the form writes them.
    const bool partOfDate = character.isLetter() || character == '.' || character == '/' ||
                            DateFormatting::separatorsOf(formatString()).contains(character);
    if (digit || partOfDate || ascii == 8) {
        // An unchanged character is left to the line edit. A changed one is put in here and the
        // original key swallowed: if the host turns "," (44) into "." (46), only the "." arrives.
        // 8 is the backspace character.
        if (ascii == original)
            return false;
        if (ascii == 8)
            m_text->backspace();
        else
            m_text->insert(QString(character));
        return true;
    }
    // Under Medium Date, "dd-MMM-yy", the "-" was already accepted above as a separator, so only
    // "+" steps there.
    if (character == '+' || character == '-') {
        stepDay(character == '+' ? 1 : -1);
        return true;
    }
    QApplication::beep();
    return true;
}

// Works on the text alone; m_value follows when Value is read or the box is left. General Date
// also writes a time other than midnight, so stepping does not lose it. If the text is no date,
// the first step puts in today.
void DateBox::stepDay(int days)
{
    if (const auto date = DateFormatting::parse(m_text->text()))
        m_text->setText(
            DateFormatting::format(date->addDays(days), QStringLiteral("General Date")));
    else
        m_text->setText(DateFormatting::format(QDateTime::currentDateTime(), formatString()));
}

void DateBox::validate()
{
    const QString text = m_text->text();
    if (text.trimmed().isEmpty()) {
        // Leaving a blank box stores an empty text and raises neither DateChange nor InvalidInput.
        m_value = QString();
        return;
    }
    const auto date = DateFormatting::parse(text);
    if (date && date->date().year() > kFirstYear && date->date().year() < kLastYear) {
        // The value and the calendar are both up to date before the host is told.
        m_value = *date;
        setCalendarValue(*date);
        Q_EMIT DateChange(*date);
        m_dataChanged = true;
        return;
    }
    m_value = QString();
    // Told once: leaving again with the same text lets the focus go.
    if (text == m_refusedText)
        return;
    // With "abc" in the box, the first attempt to leave is refused and the second goes through.
    // onTextChanged forgets the text as soon as it is edited, so a new mistake is refused afresh.
    m_refusedText = text;
    // The focus is on its way out: bring it back once it has left.
    QTimer::singleShot(0, m_text, [text = m_text] { text->setFocus(); });
    Q_EMIT InvalidInput(text);
}

// Runs for text set by code as well as for typing. Only blank text changes the value here; other
// text waits until Value is read or the box is left.
void DateBox::onTextChanged(const QString& text)
{
    if (text != m_refusedText)
        m_refusedText.clear();
    if (!text.trimmed().isEmpty())
        return;
    const bool emptyText = isText(m_value) && m_value.toString().isEmpty();
    // An empty text, as stored by validate or set by the host, is kept; a date or other value that
    // was there becomes empty. An empty value reads as the zero date, so clearing a date raises
    // DateChange with 30 December 1899.
    if (!emptyText)
        m_value = Vb::empty();
    setCalendarValue(QDateTime::currentDateTime());
    raiseDateChange();
}

void DateBox::insertToday()
{
    const QString today = DateFormatting::format(QDateTime::currentDateTime(), formatString());
    m_text->setText(today);
    // Stores the formatted text rather than a date. raiseDateChange parses it back, so a custom
    // form that parse cannot read raises no signal.
    m_value = today;
    raiseDateChange();
}

// Raised with the stored value: the text box may still show the previous date.
void DateBox::raiseDateChange()
{
    if (const auto date = readAsDate(m_value))
        Q_EMIT DateChange(*date);
}

void DateBox::setCalendarValue(const QDateTime& value)
{
    m_calendar->setValue(value);
}

void DateBox::openPanel()
{
    if (!m_enabled)
        return;
    // Opens the calendar on the typed date; if the text is not a date, it stays where it was.
    if (const auto date = DateFormatting::parse(m_text->text()))
        setCalendarValue(*date);
    // Hides a panel that is still open before moving it. The flag keeps this from being reported
    // to the host as a closing.
    m_closingByCode = true;
    m_panel->hide();
    m_closingByCode = false;
    const QPoint corner = mapToGlobal(QPoint(0, 0));
    const QRect screenArea = screen() ? screen()->geometry() : QRect(0, 0, 1024, 768);
    int x = corner.x();
    // QRect::right() is the last pixel inside, hence the + 1. When the panel would stick out, its
    // right edge is lined up with that of the box: a box 100 wide at 900 on a 1024 screen puts it
    // at 900 - 93 = 807, ending at 1000.
    if (corner.x() + kPanelSize.width() > screenArea.right() + 1)
        x = corner.x() - (kPanelSize.width() - width());
    int y = corner.y() + m_text->height() + 2;
    // Near the lower edge the panel goes above the box: from 700 on a screen 768 high, it moves to
    // 700 - 160 - 2 = 538.
    if (corner.y() + kPanelSize.height() > screenArea.bottom() + 1)
        y = corner.y() - kPanelSize.height() - 2;
    m_panel->setGeometry(QRect(QPoint(x, y), kPanelSize));
    showCalendarPage(!m_showMonths);
    m_panel->show();
    m_panel->raise();
    Q_EMIT DropDown(Down);
}

void DateBox::closePanel()
{
    m_closingByCode = true;
    m_panel->hide();
    m_closingByCode = false;
    showCalendarPage(true);
    Q_EMIT DropDown(Up);
}

// Does what closePanel does after hiding, for a pop-up that Qt has already hidden, for instance
// after a click outside.
void DateBox::onPanelHidden()
{
    showCalendarPage(true);
    Q_EMIT DropDown(Up);
}

void DateBox::showCalendarPage(bool calendar)
{
    m_calendar->setVisible(calendar);
    m_monthPage->setVisible(!calendar);
    (calendar ? static_cast<QWidget*>(m_calendar) : m_monthPage)->raise();
}

// Keeps the month and year for onDayClicked, which is given only a day number, and for
// onMonthClicked, which needs the year.
void DateBox::onCalendarChanged()
{
    const QDate shown = m_calendar->Value().date();
    m_month = shown.month();
    m_year = shown.year();
    m_monthLink->setText(QLocale().toString(shown, QStringLiteral("MMMM yyyy")));
}

void DateBox::onMonthLinkClick()
{
    // The argument asks for the calendar, so passing whether the month page is showing switches to
    // the other page.
    showCalendarPage(m_monthPage->isVisible());
}

// Moves a year at a time on the month page and a month at a time on the calendar, without touching
// m_value. Qt shortens the day where needed: 31 January plus one month is the last day of
// February.
void DateBox::step(int direction)
{
    const QDateTime current = m_calendar->Value();
    if (m_monthPage->isVisible())
        setCalendarValue(current.addYears(direction));
    else
        setCalendarValue(current.addMonths(direction));
    update();
}

void DateBox::onDayClicked(qint16 day)
{
    // With 2 and 2024 on display, day 29 gives 29 February 2024.
    m_value = dateValue(QDate(m_year, m_month, day));
    m_dataChanged = true;
    closePanel();
    // The box shows the day before it tells: a host that reads Value then reads the new day.
    m_text->setText(formatValue(m_value));
    raiseDateChange();
    m_text->setFocus();
    Q_EMIT DropDown(Up);
}

void DateBox::onMonthClicked(int index)
{
    const auto current = readAsDate(m_value);
    // A stored text that is not a date has no day to keep, so the click does nothing and the panel
    // stays open.
    if (!current)
        return;
    // Takes the day from the stored value, the month from the button and the year from the
    // calendar. With 15 March 2024 stored and the panel stepped on to 2025, button 6 gives 15 July
    // 2025.
    m_value = dateValue(QDate(m_year, index + 1, current->date().day()));
    m_dataChanged = true;
    closePanel();
    m_text->setText(formatValue(m_value));
    raiseDateChange();
    m_text->setFocus();
}

} // namespace kvcmctl1
