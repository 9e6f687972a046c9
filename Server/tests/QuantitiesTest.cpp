/*
 * Checks the helpers that turn kitchen amounts into numbers and back into text, and the one that
 * gives a name its sound code. ParseQuantity reads text, FractionText writes it, and
 * FormatQuantity gives an amount in the form a quantity system asks for. The larger tests loop
 * over a table of inputs and expected results, and a failing row prints its input, so one bad row
 * does not hide the others.
 */
#include "Quantities.h"

#include <gtest/gtest.h>

using namespace TW3Lib::basServer;

TEST(Quantities, ParseQuantityReadsNumbersFractionsAndMixedNumbers)
{
    const struct
    {
        QVariant quantity;
        // 0 places still rounds to two decimals, so 1/3 gives 0.33, while 6 leaves it at full
        // precision.
        int places;
        // -1 marks text that cannot be read, such as a zero divisor, a leading space or two spaces
        // inside; a null or blank quantity is 0.
        double expected;
    } cases[] = {
        {QStringLiteral("1 1/2"), 0, 1.5},
        {QString(QChar(0x00BD)), 0, 0.5},
        {QStringLiteral("2 ") + QChar(0x00BE), 0, 2.75},
        {QStringLiteral("3/8"), 2, 0.38},
        {QStringLiteral("1/3"), 0, 0.33},
        {QStringLiteral("1/3"), 4, 0.3333},
        {QStringLiteral("1/3"), 6, 1.0 / 3.0},
        {QStringLiteral("salt"), 0, -1},
        {QStringLiteral("1/0"), 0, -1},
        {QVariant(), 0, 0},
        {QStringLiteral("   "), 0, 0},
        {7, 2, 7},
        {2.555, 2, 2.56},
        {QVariant(0.0), 2, 0},
        {QStringLiteral("1 1/2 3"), 0, -1},
        {QStringLiteral("1  1/2"), 0, -1},
        {QStringLiteral("12"), 0, 12},
        {QStringLiteral("10/4"), 0, 2.5},
        {QStringLiteral("4/2"), 2, 2},
        {QStringLiteral("1/2/3"), 0, 0.5},
        {QStringLiteral(" 1/2"), 0, -1},
        {QStringLiteral("2 2/3"), 2, 2.67},
        {QStringLiteral("0.125"), 2, 0.13}, // half away from zero
        {QStringLiteral("1.005"), 2, 1.01},
        // Mended readings: the sign covers the whole mixed number, and a fraction sign
        // straight after digits is a mixed number.
        {QStringLiteral("-1 1/2"), 0, -1.5},
        {QStringLiteral("1") + QChar(0x00BD), 0, 1.5},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(ParseQuantity(c.quantity, c.places), c.expected)
            << c.quantity.toString().toStdString() << " places " << c.places;
}

// A remainder nearer to a whole number than to a sixteenth is written in hundredths or
// thousandths: 0.02 gives 2/100, but the 0.04 in 2.04 is nearer to 1/16. Whole numbers keep a
// trailing space, and text that is no number comes back unchanged.
TEST(Quantities, FractionTextWritesKitchenFractions)
{
    const struct
    {
        QVariant value;
        const char* expected;
    } cases[] = {
        {0.5, "1/2"},
        {0.333, "1/3"},
        {1.25, "1 1/4"},
        {0.125, "1/8"},
        {2.04, "2 1/16"},
        {1.96, "1 15/16"},
        {0.98, "98/100"},
        {-1.5, "-1 1/2"},
        {3, "3 "},
        {0.0004, "0"},
        {2.001, "2 1/1000"},
        // Only the fractions a cook's measures have, the nearest: never fifths or ninths.
        {0.1875, "3/16"},
        {0.3125, "5/16"},
        {0.0625, "1/16"},
        {0.375, "3/8"},
        {0.2, "3/16"},
        {0.45, "7/16"},
        {0.7, "11/16"},
        {0.1, "1/8"},
        {0.9, "7/8"},
        {1.0 / 9.0, "1/8"},
        {0.02, "2/100"},
        {QStringLiteral("1 1/2"), "1 1/2"},
        {QStringLiteral("lots"), "lots"},
        {40000.5, "40000 1/2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FractionText(c.value, 0.11), QString::fromUtf8(c.expected))
            << c.value.toString().toStdString();
    EXPECT_EQ(FractionText(QVariant()), QString());
}

TEST(Quantities, FormatQuantityFollowsTheQuantitySystem)
{
    EXPECT_EQ(FormatQuantity(QStringLiteral("a pinch"), 2, twQuantityOriginal).toString(),
              QStringLiteral("a pinch"));
    EXPECT_DOUBLE_EQ(FormatQuantity(QStringLiteral("1 1/3"), 2, twQuantityDecimal).toDouble(),
                     1.33);
    EXPECT_EQ(FormatQuantity(1.5, 2, twQuantityFraction).toString(), QStringLiteral("1 1/2"));
}

// The code is a letter and four digits, filled up with zeros or cut off. In Pfister the f shares
// the P's digit and is dropped, leaving 2, 3, 6 and a zero. A name that does not start with a
// plain letter gives 00000, but a null name gives no code.
TEST(Quantities, SoundexCodes)
{
    const struct
    {
        QString name;
        const char* expected;
    } cases[] = {
        {QStringLiteral("Pfister"), "P2360"},  {QStringLiteral("pfister"), "P2360"},
        {QStringLiteral("A"), "A0000"},        {QStringLiteral("Tymczak"), "T5220"},
        {QStringLiteral("Ashcraft"), "A2261"}, // H separates the two S/C digits
        {QStringLiteral("5 spice"), "00000"},  {QStringLiteral("\u00C9clair"), "00000"},
        {QStringLiteral("  "), "00000"},       {QStringLiteral("Pfister's"), "P2362"},
        {QStringLiteral("Bo"), "B0000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SoundexCode(c.name), QString::fromLatin1(c.expected)) << c.name.toStdString();
    EXPECT_EQ(SoundexCode(QString()), QString());
}
