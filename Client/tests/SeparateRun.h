#pragma once

#include <QMap>
#include <QString>
#include <gtest/gtest.h>

// Runs one test of this test program (or the tests a filter names) in a process of its own: for a
// test that changes what its process holds for good (a panel library it loads) or that needs
// another display. The test named is usually disabled, so that it runs only this way.
class SeparateRun
{
public:
    // `variables` are added to this process's environment for the run. Succeeds when the
    // test ran and passed; the failure carries the run's output.
    static ::testing::AssertionResult test(const QString& name,
                                           const QMap<QString, QString>& variables = {});
};
