/*
 * Turns one cell of the game into a picture and into a sentence. Both functions ask the game for
 * the cell's look, mark and change since the checkpoint, so a new kind of look needs a case in
 * each form to stay in step. Rows and columns count from zero, and the game is taken as const and
 * left as it was.
 */
#include "ui/CelulaJogo.h"

#include "logic/jogo/Jogo.h"
#include "render/PintorCelula.h"
#include "ui/Estilo.h"

#include <QPainter>

namespace ombrix {

void PintarCelulaJogo(QPainter& ACanvas, const TJogo& AJogo, int ARow, int ACol, const QRect& ARect,
                      const QColor* AFoco) {
    const TOmbrixBoard* board = AJogo.Board();
    // The row and column must not be negative, since the test covers the upper bound alone.
    // Without a board, nothing is painted.
    if (!board || ARow >= board->Size() || ACol >= board->Size())
        return;
    DesenharCelula(ACanvas, ARect, board->GetValue(ARow, ACol), AJogo.PretaVisivel(ARow, ACol),
                   AJogo.Aspecto(ARow, ACol), FamiliaJanela(), true);
    if (AJogo.Marcada(ARow, ACol))
        DesenharMarca(ACanvas, ARect);
    if (AJogo.MudouDesdeOPonto(ARow, ACol))
        DesenharMudancaDesdePonto(ACanvas, ARect);
    if (AFoco) {
        ACanvas.save();
        ACanvas.setPen(QPen(*AFoco, 3));
        ACanvas.setBrush(Qt::NoBrush);
        // The pen is 3 wide and centred on its path, so an inset of 2.5 puts the stroke between 1
        // and 4 units from the edge, inside the cell and clear of its neighbours.
        ACanvas.drawRect(QRectF(ARect).adjusted(2.5, 2.5, -2.5, -2.5));
        ACanvas.restore();
    }
}

QString DescricaoCelula(const TJogo& AJogo, int ARow, int ACol) {
    const TOmbrixBoard* board = AJogo.Board();
    if (!board || ARow >= board->Size() || ACol >= board->Size())
        return {};
    const auto cor = [](TCellState AEstado) {
        return AEstado == csBlack ? QStringLiteral("preta") : QStringLiteral("branca");
    };
    // Indices become one-based for the listener: row 2, column 3 is read as "linha 3, coluna 4".
    QString descricao = QStringLiteral("linha %1, coluna %2: %3, %4")
                            .arg(ARow + 1)
                            .arg(ACol + 1)
                            .arg(board->GetValue(ARow, ACol))
                            .arg(cor(board->GetState(ARow, ACol)));
    if (AJogo.Marcada(ARow, ACol))
        descricao += QStringLiteral(", marcada");
    if (AJogo.MudouDesdeOPonto(ARow, ACol))
        descricao += QStringLiteral(", mudou desde o ponto");
    switch (AJogo.Aspecto(ARow, ACol)) {
    case acErrada:
        descricao += QStringLiteral(", errada");
        break;
    case acDica:
        descricao += QStringLiteral(", dica");
        break;
    case acRelacionada:
        descricao += QStringLiteral(", justifica a dica");
        break;
    case acConflito:
        descricao += QStringLiteral(", quebra uma regra");
        break;
    case acNormal:
        break;
    }
    // The colour above comes from the board's current state; the solution's colour is added apart,
    // so the listener can compare the two.
    if (AJogo.Estado() == gsSolutionShown)
        descricao += QStringLiteral(", solução: ") + cor(board->GetSolution(ARow, ACol));
    return descricao;
}

} // namespace ombrix
