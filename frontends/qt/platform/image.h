// The image component: a label that shows one picture at its own size, sharp on a
// screen of more than one device pixel a layout pixel where it has the picture at
// twice its size.
#pragma once

#include <QImage>
#include <QLabel>

namespace platform {

// Everything else (tooltip, cursor, geometry, the pixmap() it shows) is the label's.
class TImage : public QLabel {
public:
    explicit TImage(QWidget* parent = nullptr) : QLabel(parent) {}

    // Shows picture at its own size from the label's top-left corner. sharp is
    // the same picture at twice the size; it is kept only when it is exactly that,
    // and a null image means none.
    void setPictures(const QImage& picture, const QImage& sharp);

protected:
    // At a device pixel ratio above 1 with a sharp picture: that picture over the
    // label's own pixels, made once for each scale, scaled smoothly where the
    // label's pixels are not exactly its size. Else the label's own painting.
    void paintEvent(QPaintEvent* event) override;

private:
    QImage sharp_;
    QImage scaled_;
    QSize scaledSize_;
};

} // namespace platform
