#pragma once

#include <QString>

namespace Mail {

// What may stand in a mail header: addresses checked before they reach the envelope, and
// texts without the line breaks that would start a header of their own.
namespace MailAddress {

// A plain address "local@domain" (no display name, no comments, no blanks, no control
// characters), as the envelope and the To header take it.
bool isValid(const QString& address);
// The text on one line: every CR and LF becomes a blank.
QString singleLine(const QString& text);
// A header text as it is sent: on one line, and as an encoded word when it is not ASCII.
QString encodedText(const QString& text);
// "Name <address>" with the name quoted or encoded; the bare address when the name is empty.
QString mailbox(const QString& name, const QString& address);

} // namespace MailAddress
} // namespace Mail
