/*
 * Checks the conversions by example: Empty against Null, the lenient Val(), the strict conversions
 * with their rounding and error numbers, and the sorting of types into kinds of number. The longer
 * sets are tables run through one loop, so a new case is one more row.
 */
#include "Variant.h"
#include "KvError.h"

#include <QDate>
#include <gtest/gtest.h>

using namespace Vb;

TEST(Variant, EmptyAndNullStayApart)
{
    EXPECT_TRUE(isEmpty(empty()));
    EXPECT_FALSE(isNull(empty()));
    EXPECT_TRUE(isNull(null()));
    EXPECT_FALSE(isEmpty(null()));
    // A valid variant with a null text inside is blank without being Null.
    EXPECT_TRUE(isBlank(QVariant(QString())));
    // Zero is a value, not the lack of one.
    EXPECT_FALSE(isBlank(QVariant(0)));
}

TEST(Variant, ValTakesTheLeadingNumber)
{
    // The rows cover both ways through Val(): plain digits such as "24 Servings" end in its quick
    // scan, while signs, points, exponents, "&" prefixes and the sixteen-digit number need the
    // full one. A carriage return is not skipped as a line feed is, hence 0 for "\r5".
    const struct
    {
        const char* text;
        double expected;
    } cases[] = {
        {"12 pieces", 12},
        {"24 Servings", 24},
        {"2 dozen", 2},
        {"3-4", 3},
        {"5\r\n", 5},
        {"  1 2 3", 123},
        {"-3.5kg", -3.5},
        {"&H1F", 31},
        {"&O17", 15},
        {"1D3", 1000},
        {"2e2x", 200},
        {"abc", 0},
        {"", 0},
        {".5", 0.5},
        {"1.5 cups", 1.5},
        {"3e", 3},
        {"+7", 7},
        {"1,5", 1},
        {"007", 7},
        {" 4\t2\n", 42},
        {"\r5", 0},
        {"x12", 0},
        {"123456789012345", 123456789012345.0},
        {"1234567890123456", 1234567890123456.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Val(QString::fromUtf8(c.text)), c.expected) << c.text;
}

TEST(Variant, ConversionsFollowTheOriginalRules)
{
    EXPECT_EQ(CStr(true), QStringLiteral("True"));
    EXPECT_EQ(CStr(1.5), QStringLiteral("1.5"));
    EXPECT_EQ(CStr(24.0), QStringLiteral("24"));
    EXPECT_EQ(CStr(-3.0), QStringLiteral("-3"));
    EXPECT_EQ(CStr(123456789012345.0), QStringLiteral("123456789012345"));
    // The first whole number too large to be written as digits alone.
    EXPECT_EQ(CStr(1e15), QStringLiteral("1E+15"));
    EXPECT_EQ(CStr(empty()), QString());
    EXPECT_EQ(CLng(2.5), 2); // banker's rounding
    EXPECT_EQ(CLng(3.5), 4);
    // Blanks around a number are trimmed before it is read.
    EXPECT_EQ(CLng(QStringLiteral(" 42 ")), 42);
    EXPECT_EQ(CLng(true), -1);
    EXPECT_TRUE(CBool(QStringLiteral("True")));
    EXPECT_FALSE(CBool(0));
    EXPECT_TRUE(isNumeric(QStringLiteral("1e3")));
    // Val() would take the leading 1; here the rest of the text spoils it.
    EXPECT_FALSE(isNumeric(QStringLiteral("1 cup")));
}

TEST(Variant, BadConversionsRaiseTheirNumbers)
{
    try {
        CLng(QStringLiteral("twelve"));
        // Reached only if nothing was thrown; without it a missing error would pass unnoticed.
        FAIL();
    } catch (const KvError& error) {
        EXPECT_EQ(error.number(), 13);
    }
    try {
        CStr(null());
        FAIL();
    } catch (const KvError& error) {
        EXPECT_EQ(error.number(), 94);
    }
    // Above 32767, the largest 16-bit value.
    EXPECT_THROW(CInt(40000), KvError);
    // Halfway between 254 and 255, so it goes to the even one.
    EXPECT_EQ(CByte(QStringLiteral("254.5")), 254);
    EXPECT_THROW(CByte(256), KvError);
    // A byte has no sign, so the lower limit is 0.
    EXPECT_THROW(CByte(-1), KvError);
}

// Every whole and fractional type is a number by its type; texts that read as numbers, truth
// values, dates and Empty are not.
TEST(Variant, NumberTypeGoesByTheValuesType)
{
    const struct
    {
        QVariant value;
        Vb::NumberType expected;
    } cases[] = {
        {QVariant(qint16(3)), Vb::NumberType::Whole},
        {QVariant(quint16(3)), Vb::NumberType::Whole},
        {QVariant(3), Vb::NumberType::Whole},
        {QVariant(3u), Vb::NumberType::Whole},
        {QVariant(qlonglong(3)), Vb::NumberType::Whole},
        {QVariant(qulonglong(3)), Vb::NumberType::Whole},
        {QVariant::fromValue(static_cast<signed char>(3)), Vb::NumberType::Whole},
        {QVariant::fromValue(3L), Vb::NumberType::Whole},
        {QVariant(2.5), Vb::NumberType::Fractional},
        {QVariant(2.5f), Vb::NumberType::Fractional},
        {QVariant(true), Vb::NumberType::None},
        {QVariant(QStringLiteral("12")), Vb::NumberType::None},
        {QVariant(QDate(2024, 1, 2)), Vb::NumberType::None},
        {Vb::empty(), Vb::NumberType::None},
        {QVariant(), Vb::NumberType::None},
    };
    for (const auto& entry : cases) {
        // Names the type of a failing row; an invalid variant has no type name to show.
        SCOPED_TRACE(entry.value.typeName() ? entry.value.typeName() : "null");
        EXPECT_EQ(Vb::numberType(entry.value), entry.expected);
        // The shorthand must agree with numberType() in every row.
        EXPECT_EQ(Vb::holdsNumber(entry.value), entry.expected != Vb::NumberType::None);
    }
}
