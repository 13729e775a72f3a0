// The picture a puzzle was read from, fitted to its place in the editor, with the current cell
// outlined where the reader found it.
#pragma once

#include <QImage>
#include <QPointF>
#include <QWidget>

#include <array>
#include <vector>

namespace ombrix {

// The picture a puzzle was read from: the grid's corners in it (top left, top right, bottom
// right, bottom left) and the cells whose reading was unsure (row-major).
struct TFotoNoEditor {
    QImage Imagem;
    std::array<QPointF, 4> Cantos;
    std::vector<bool> Inseguras;
};

class TVistaFoto : public QWidget {
public:
    explicit TVistaFoto(QWidget* APai) : QWidget(APai) {
        setObjectName(QStringLiteral("VistaFoto"));
        setAccessibleName(QStringLiteral("Imagem do puzzle"));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
    void Mostrar(TFotoNoEditor AFoto, int ATamanho) {
        FFoto = std::move(AFoto);
        FTamanho = ATamanho;
        update();
    }
    void Realcar(int ARow, int ACol) {
        FRow = ARow;
        FCol = ACol;
        update();
    }
    QSize sizeHint() const override { return {360, 360}; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    TFotoNoEditor FFoto;
    int FTamanho = 0;
    int FRow = -1;
    int FCol = -1;
};

} // namespace ombrix
