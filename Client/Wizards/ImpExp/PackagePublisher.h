#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace ImpExp {

class PackageDocument;

// Posts a package to the online recipe service at "<address>recipe_publish_add" and reads the
// service's answer. The post is made only to an https address (plain http only to this
// machine), waits at most the timeout while serving the event loop, and follows no redirect.
class PackagePublisher
{
public:
    static constexpr int DefaultTimeoutMs = 30000;

    // The address posted to; invalid when `serviceAddress` is empty or not one we post to.
    static QUrl publishAddress(const QString& serviceAddress);
    // The service's answer as a yes or no: "true" or "false" in any case, or a number (0 is no).
    static bool answerIsYes(const QByteArray& body);
    // Removes the package's empty sections and posts it; false on any failure, with `error`
    // saying why. The event loop runs meanwhile: callers check that they still live.
    static bool publish(PackageDocument& package, const QString& serviceAddress, QString& error,
                        int timeoutMs = DefaultTimeoutMs);
};

} // namespace ImpExp
