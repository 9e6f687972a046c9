/*
 * Moves a style to and from a property bag by walking one table, kEntries, in both directions.
 * Each row ties a saved name to a pointer to member, and valueOf and store reach the member
 * through it with its real type. write leaves out what equals the saved default and read puts that
 * default back, so changing a default in the table changes what existing bags without the entry
 * mean. A new property needs a row here to be saved at all.
 */
#include "MonthViewStyle.h"

#include <variant>

namespace {

using Member = std::variant<bool MonthViewStyle::*, quint32 MonthViewStyle::*,
                            int MonthViewStyle::*, QFont MonthViewStyle::*>;

// One saved entry: its name, where it lives, and its saved default (none for the fonts, which
// are always written and read back over the current font).
struct SavedEntry
{
    const char* name;
    Member member;
    // Invalid for the fonts, which is how read and write recognise them.
    QVariant savedDefault;
    // Affects reading only; write still leaves the entry out when it equals savedDefault.
    bool currentIsReadDefault = false;
};

// A saved default may differ from the member's initial value: OLEDropMode starts at 0 but is read
// as 1 when missing, so a new view does write its 0. The u suffix gives colours the same unsigned
// type as their members.
const SavedEntry kEntries[] = {
    {"ShowToolTips", &MonthViewStyle::ShowToolTips, true},
    {"ShowTitle", &MonthViewStyle::ShowTitle, false},
    {"DrawBorder", &MonthViewStyle::DrawBorder, true},
    {"ShowToday", &MonthViewStyle::ShowToday, true},
    {"ShowWeeks", &MonthViewStyle::ShowWeeks, true},
    {"TodayColor", &MonthViewStyle::TodayColor, 8438015u},
    {"BackColor", &MonthViewStyle::BackColor, 13556702u},
    {"DisabledColor", &MonthViewStyle::DisabledColor, 15724527u, true},
    {"HoverColor", &MonthViewStyle::HoverColor, 16761024u},
    {"Arrows", &MonthViewStyle::Arrows, 0},
    {"FirstDayOfWeek", &MonthViewStyle::FirstDayOfWeek, 2},
    {"OLEDropMode", &MonthViewStyle::OLEDropMode, 1},
    {"TitleBackColor", &MonthViewStyle::TitleBackColor, 13553614u},
    {"TitleForeColor", &MonthViewStyle::TitleForeColor, 7039339u},
    {"TitleAlign", &MonthViewStyle::TitleAlign, 262181},
    {"TitleHeight", &MonthViewStyle::TitleHeight, 20},
    {"TitleFont", &MonthViewStyle::TitleFont, {}},
    {"WeekdayBackColor", &MonthViewStyle::WeekdayBackColor, 13553614u},
    {"WeekdayForeColor", &MonthViewStyle::WeekdayForeColor, 7039339u},
    {"WeekdayAlign", &MonthViewStyle::WeekdayAlign, 262181},
    {"WeekdayStyle", &MonthViewStyle::WeekdayStyle, 0},
    {"WeekdayBorder", &MonthViewStyle::WeekdayBorder, true},
    {"WeekdayFont", &MonthViewStyle::WeekdayFont, {}},
    {"WeekBackColor", &MonthViewStyle::WeekBackColor, 13553614u},
    {"WeekForeColor", &MonthViewStyle::WeekForeColor, 7039339u},
    {"WeekAlign", &MonthViewStyle::WeekAlign, 262181},
    {"WeekBorder", &MonthViewStyle::WeekBorder, true},
    {"WeekFont", &MonthViewStyle::WeekFont, {}},
    {"DayBackColor", &MonthViewStyle::DayBackColor, 13553614u},
    {"DayForeColor", &MonthViewStyle::DayForeColor, 7039339u},
    {"DayAlign", &MonthViewStyle::DayAlign, 262176},
    {"DayBorder", &MonthViewStyle::DayBorder, true},
    // A new view starts without underlining, but a bag without the entry reads as underlined.
    {"DayUnderline", &MonthViewStyle::DayUnderline, true},
    {"DayFont", &MonthViewStyle::DayFont, {}},
};

QVariant valueOf(const MonthViewStyle& style, const Member& member)
{
    return std::visit([&](auto pointer) { return QVariant::fromValue(style.*pointer); }, member);
}

void store(MonthViewStyle& style, const Member& member, const QVariant& value)
{
    std::visit(
        [&](auto pointer) {
            using Value = std::decay_t<decltype(style.*pointer)>;
            // A value whose type cannot be converted leaves the member as it was.
            if (value.canConvert<Value>())
                style.*pointer = value.value<Value>();
        },
        member);
}

} // namespace

void MonthViewStyle::read(const QVariantMap& bag)
{
    for (const SavedEntry& entry : kEntries) {
        const QString name = QLatin1String(entry.name);
        // A missing TitleHeight therefore becomes 20 even if the view has 30 now, whereas a
        // missing font or DisabledColor keeps the present value.
        const bool current = entry.currentIsReadDefault || !entry.savedDefault.isValid();
        const QVariant fallback = current ? valueOf(*this, entry.member) : entry.savedDefault;
        store(*this, entry.member, bag.value(name, fallback));
    }
}

QVariantMap MonthViewStyle::write() const
{
    QVariantMap bag;
    for (const SavedEntry& entry : kEntries) {
        const QVariant value = valueOf(*this, entry.member);
        // A TitleHeight of 20 is left out and 24 is written; a font has no default to equal and
        // always goes in.
        if (!entry.savedDefault.isValid() || value != entry.savedDefault)
            bag.insert(QLatin1String(entry.name), value);
    }
    return bag;
}
