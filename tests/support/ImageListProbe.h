#pragma once
// What a picture set keeps: the pictures decoded so far, of every density or of one.
#include "assets/ImageList.h"

#include <algorithm>

struct ImageListProbe {
    static int Decoded(const ImageList& list, int density)
    {
        const auto& pictures = list.pictures_.at(static_cast<std::size_t>(density - 1));
        return static_cast<int>(
            std::count_if(pictures.begin(), pictures.end(), [](const QPixmap& p) { return !p.isNull(); }));
    }
    static int Decoded(const ImageList& list)
    {
        int total = 0;
        for (int density = 1; density <= Assets::Densities; ++density)
            total += Decoded(list, density);
        return total;
    }
};
