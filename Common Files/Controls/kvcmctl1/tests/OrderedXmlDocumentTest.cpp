/*
 * Checks an XML reader that keeps child nodes and attributes in file order, so that they can be
 * addressed by position. The tests parse short byte strings, walk the tree through child and
 * attribute pointers, and look at the error text and line after a refusal. A position past the end
 * gives null, and a failed parse leaves no tree behind.
 */
#include "OrderedXmlDocument.h"

#include <gtest/gtest.h>

using Kind = OrderedXmlNode::Kind;

TEST(OrderedXmlDocument, CountsTheDeclarationAndCommentsButNotBlankText)
{
    OrderedXmlDocument document;
    ASSERT_TRUE(document.parse("<?xml version='1.0'?>\r\n<!-- note -->\r\n<root>\r\n"
                               "  <a z='1' b='2' m='3'> 12 &amp; 3 </a>\r\n<?pi data?>\r\n"
                               "</root>\r\n"));
    // The line breaks between the nodes are not counted, otherwise the root would not be the third
    // child.
    ASSERT_EQ(document.childCount(), 3);
    EXPECT_EQ(document.child(0)->kind, Kind::Declaration);
    EXPECT_EQ(document.child(1)->kind, Kind::Comment);
    const OrderedXmlNode* root = document.child(2);
    ASSERT_EQ(root->childCount(), 2);
    EXPECT_EQ(root->child(1)->kind, Kind::ProcessingInstruction);
    EXPECT_EQ(root->child(2), nullptr);

    // Attributes keep the order of the file, which a hash-based map does not.
    const OrderedXmlNode* a = root->child(0);
    EXPECT_EQ(*a->attribute(0), QStringLiteral("1"));
    EXPECT_EQ(*a->attribute(2), QStringLiteral("3"));
    EXPECT_EQ(a->attribute(3), nullptr);
    EXPECT_EQ(*a->attribute(QStringLiteral("b")), QStringLiteral("2"));
    // The text is trimmed and its entity resolved. It counts as a child node, unlike the blank
    // text between elements.
    EXPECT_EQ(a->text(), QStringLiteral("12 & 3"));
    EXPECT_EQ(a->childCount(), 1);
}

TEST(OrderedXmlDocument, AFileWithoutDeclarationStartsWithItsRoot)
{
    OrderedXmlDocument document;
    ASSERT_TRUE(document.parse("<root/>"));
    EXPECT_EQ(document.childCount(), 1);
    EXPECT_EQ(document.child(0)->kind, Kind::Element);
}

TEST(OrderedXmlDocument, ReportsTheReasonAndLineOfAParseError)
{
    OrderedXmlDocument document;
    EXPECT_FALSE(document.parse("<?xml version='1.0'?>\n<root>\n<a></b>\n</root>\n"));
    EXPECT_FALSE(document.errorString().isEmpty());
    // The end tag that does not match is on the third line; the elements opened before it are
    // dropped.
    EXPECT_EQ(document.errorLine(), 3);
    EXPECT_EQ(document.childCount(), 0);
    EXPECT_FALSE(document.load(QStringLiteral("/nonexistent/file.xml")));
}

TEST(OrderedXmlDocument, RefusesNestingDeeperThanALayoutNeeds)
{
    const auto nested = [](int depth, bool closed) {
        QByteArray content = QByteArray("<a>").repeated(depth);
        if (closed)
            content += QByteArray("</a>").repeated(depth);
        return content;
    };
    OrderedXmlDocument document;
    EXPECT_TRUE(document.parse(nested(OrderedXmlDocument::kMaximumDepth, true)));
    // One level past the limit is refused although the file is well formed; the limit itself is
    // still allowed.
    EXPECT_FALSE(document.parse(nested(OrderedXmlDocument::kMaximumDepth + 1, true)));
    EXPECT_TRUE(document.errorString().contains(QStringLiteral("nested")));
    // An unclosed file hundreds of thousands of levels deep is refused, and freeing what was
    // read before the refusal, or a full-depth tree, takes no deep call chain.
    EXPECT_FALSE(document.parse(nested(300000, false)));
    EXPECT_EQ(document.childCount(), 0);
    ASSERT_TRUE(document.parse(nested(OrderedXmlDocument::kMaximumDepth, true)));
    OrderedXmlDocument copy = document;
    EXPECT_EQ(copy.childCount(), 1);
}
