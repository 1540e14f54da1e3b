#pragma once
// What a picture set keeps: the pictures decoded so far.
#include "assets/ImageList.h"

#include <algorithm>

struct ImageListProbe {
    static int Decoded(const ImageList& list)
    {
        return static_cast<int>(std::count_if(list.pictures_.begin(), list.pictures_.end(),
                                              [](const QPixmap& p) { return !p.isNull(); }));
    }
};
