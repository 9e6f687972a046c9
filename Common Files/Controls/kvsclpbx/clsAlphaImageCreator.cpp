/*
 * Combines a picture and a mask into a third bitmap with premultiplied alpha. The bitmaps are made
 * on first access, so callers fill Image() and AlphaChannel() before calling CreateAlphaImage and
 * then read AlphaImage().
 */
#include "clsAlphaImageCreator.h"

#include "ErrorBox.h"

#include <QPainter>
#include <algorithm>

clsAlphaDIBSection& clsAlphaImageCreator::AlphaChannel()
{
    return made(m_alphaChannel);
}

clsAlphaDIBSection& clsAlphaImageCreator::Image()
{
    return made(m_image);
}

clsAlphaDIBSection& clsAlphaImageCreator::AlphaImage()
{
    return made(m_alphaImage);
}

void clsAlphaImageCreator::CreateAlphaImage()
{
    kvsclpbx::trapErrors("clsAlphaImageCreator", "CreateAlphaImage", [&] {
        clsAlphaDIBSection& picture = Image();
        clsAlphaDIBSection& mask = AlphaChannel();
        clsAlphaDIBSection& result = AlphaImage();
        // Only the area common to both is combined; if either is empty, the result stays as it
        // was.
        const qint32 width = std::min(picture.Width(), mask.Width());
        const qint32 height = std::min(picture.Height(), mask.Height());
        if (width < 1 || height < 1)
            return;
        result.Create(width, height);
        if (QImage* target = result.hDC()) {
            QPainter painter(target);
            // The picture is copied first because the loop below multiplies the result's pixels in
            // place.
            picture.PaintPicture(painter, 0, 0, width, height, 0, 0);
        }
        // Rows pair in memory order, from the bottom; each colour byte is premultiplied by the
        // mask's blue byte with the remainder dropped.
        for (qint32 row = 0; row < height; ++row) {
            const uchar* maskPixel = mask.constScanLine(row);
            uchar* pixel = result.scanLine(row);
            if (!maskPixel || !pixel)
                return;
            for (qint32 column = 0; column < width; ++column, maskPixel += 4, pixel += 4) {
                const int opacity = maskPixel[0];
                pixel[3] = uchar(opacity);
                // The product is computed as int, so it cannot overflow a byte: 200 at opacity 128
                // is 25600 / 255, stored as 100.
                for (int channel = 0; channel < 3; ++channel)
                    pixel[channel] = uchar(pixel[channel] * opacity / 255);
            }
        }
    });
}

// The owner keeps the bitmap, so the returned reference is valid only as long as the creator
// lives.
clsAlphaDIBSection& clsAlphaImageCreator::made(std::unique_ptr<clsAlphaDIBSection>& bitmap)
{
    if (!bitmap)
        bitmap = std::make_unique<clsAlphaDIBSection>();
    return *bitmap;
}
