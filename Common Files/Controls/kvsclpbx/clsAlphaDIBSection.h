#pragma once

#include "pcAlphaDibSection.h"

// The 32-bit alpha bitmap of this library: the common controls' bitmap with its failures shown
// in this library's error boxes ("kvsclpbx.clsAlphaDIBSection.<routine>():<description>").
class clsAlphaDIBSection : public kvcmctl1::pcAlphaDibSection
{
public:
    clsAlphaDIBSection()
    {
        setErrorBoxes(QStringLiteral("kvsclpbx"), QStringLiteral("clsAlphaDIBSection"));
    }
};
