#pragma once

#include "clsAlphaDIBSection.h"

#include <memory>

// Three alpha bitmaps: a picture (Image), a grey-scale mask (AlphaChannel) whose blue bytes are
// the opacity of the picture's pixels, and the picture made partly transparent by the mask
// (AlphaImage), premultiplied for alpha drawing. Each is made, empty, on first use.
class clsAlphaImageCreator
{
public:
    clsAlphaDIBSection& AlphaChannel();
    clsAlphaDIBSection& Image();
    clsAlphaDIBSection& AlphaImage();

    // Combines the top-left of the picture with the mask, rows paired from the bottom, over the
    // smaller of the two sizes.
    void CreateAlphaImage();

private:
    static clsAlphaDIBSection& made(std::unique_ptr<clsAlphaDIBSection>& bitmap);

    std::unique_ptr<clsAlphaDIBSection> m_image;
    std::unique_ptr<clsAlphaDIBSection> m_alphaChannel;
    std::unique_ptr<clsAlphaDIBSection> m_alphaImage;
};
