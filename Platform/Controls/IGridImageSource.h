#pragma once

#include <QPixmap>
#include <QSize>

// Where a grid takes the pictures of its cell and header icon numbers from (0-based): an image
// list offers this. A number it does not hold gives a null pixmap and nothing is drawn.
class IGridImageSource
{
public:
    virtual ~IGridImageSource() = default;
    virtual QPixmap GridImage(int index) const = 0;
    virtual QSize GridImageSize() const = 0;
};
