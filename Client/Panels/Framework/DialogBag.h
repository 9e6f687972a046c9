#pragma once

#include <Parameters.h>
#include <Swallowed.h>

#include <QVariant>

// Reading what a dialog's bag brings: the record it opens with and the values of a line to
// fill one at a time, so that a value that cannot be read costs only its own field.
namespace Panels::DialogBag {

// The first entry of the bag when it has that name and holds an object.
QObject* openingEntry(Parameters* bag, const char* name);

// Whether an entry that is there but null is used or skipped like a missing one.
enum class NullValue { Passed, Skipped };

// Runs one filling step with the value under `name`; a missing value skips it and one that
// cannot be read ends only this step.
template <typename Step>
void fillStep(Parameters& bag, const char* name, NullValue nulls, Step step)
{
    const QVariant value = bag.valueOr(QString::fromLatin1(name));
    if (!value.isValid() || (nulls == NullValue::Skipped && value.isNull()))
        return;
    Platform::guardLoadStep(name, "a value that cannot be read skips its step",
                            [&] { step(value); });
}

} // namespace Panels::DialogBag
