#pragma once
// The Windows icon container (.ico): a directory of images of one picture at several sizes.
#include <QByteArray>
#include <QImage>
#include <QList>

namespace artgen
{

// Packs square ARGB images (1 to 256 px each way) into an .ico. Images below 256 px are stored as
// 32-bit bitmaps with their transparency mask, which every version of Windows and every icon tool reads;
// the 256 px image is stored as PNG, the form Windows expects for that size.
QByteArray IcoFile(const QList<QImage>& images);

} // namespace artgen
