/*
 * Keeps the current cell of a square board, and turns mouse and keyboard input into signals. It
 * knows nothing of the puzzle: painting, wording and speech are callbacks set from outside. Key
 * and mouse moves pass through DefinirCelulaActual, which clamps the position, repaints, asks for
 * a spoken announcement and emits the signal. RectCelula and CelulaEm convert between cells and
 * pixels with the same margin, so painting and clicking agree. The last descriptions are kept so
 * that Actualizar reports only the cells that read differently.
 */
#include "ui/GrelhaOmbrix.h"

#include "render/Coordenadas.h"

#include <QAccessible>
#include <QFontInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>

namespace ombrix {

TGrelhaOmbrix::TGrelhaOmbrix(QWidget* APai) : QWidget(APai) {
    setFocusPolicy(Qt::StrongFocus);
    // Qt then leaves the background uncleared, so paintEvent must fill the whole exposed area
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TGrelhaOmbrix::DefinirDimensao(int AN) {
    // The size is set before the event goes out, because the accessible table reads it from here.
    // The current cell returns to the corner without CelulaActualMudou.
    FN = AN;
    FLinha = 0;
    FColuna = 0;
    FDescricoes.clear();
    QAccessibleTableModelChangeEvent evento(this, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&evento);
    update();
    PedirAnuncioCelula();
}

QString TGrelhaOmbrix::DescricaoCelula(int ARow, int ACol) const {
    return FDescritor ? FDescritor(ARow, ACol) : QString();
}

void TGrelhaOmbrix::Actualizar() {
    update();
    AnunciarMudancas();
}

// Names are compared even without a reader: a few hundred short strings per move.
void TGrelhaOmbrix::AnunciarMudancas() {
    // DefinirDimensao empties the list, so at size 9 the first pass finds 0 entries against 81 and
    // stores the names without reporting them.
    const bool primeira = FDescricoes.size() != static_cast<std::size_t>(FN * FN);
    FDescricoes.resize(static_cast<std::size_t>(FN * FN));
    for (int i = 0; i < FN * FN; ++i) {
        QString descricao = DescricaoCelula(i / FN, i % FN);
        auto& ouvida = FDescricoes[static_cast<std::size_t>(i)];
        if (descricao == ouvida)
            continue;
        ouvida = std::move(descricao);
        if (primeira)
            continue; // a new board was announced whole
        QAccessibleEvent evento(this, QAccessible::NameChanged);
        // The same row-major index that TGrelhaAcessivel::child takes: at size 9, 31 is row 3,
        // column 4.
        evento.setChild(i);
        QAccessible::updateAccessibility(&evento);
    }
}

// The cell is spoken as a line rather than focused: a reader presents a newly focused table cell
// with its whole row when the row changes, which on a board says nine cells for one move.
void TGrelhaOmbrix::PedirAnuncioCelula() {
    if (FAnuncioPedido || !FAnunciar || !hasFocus())
        return;
    FAnuncioPedido = true;
    // The position is read when the timer fires, not when the request is made, so several moves
    // handled together speak only the last cell.
    QTimer::singleShot(0, this, [this] {
        if (FAnuncioPedido && hasFocus() && FN > 0)
            AnunciarCelula(FLinha, FColuna);
    });
}

void TGrelhaOmbrix::AnunciarCelula(int ARow, int ACol) {
    // Clearing the flag makes a timer still waiting say nothing, so this line replaces the pending
    // one.
    FAnuncioPedido = false;
    if (FAnunciar)
        FAnunciar(DescricaoCelula(ARow, ACol));
}

void TGrelhaOmbrix::DefinirTamanhoCelula(int ATamanho) {
    FCelula = ATamanho;
    update();
}

void TGrelhaOmbrix::DefinirCelulaActual(int ARow, int ACol) {
    // The inner max keeps the upper bound from falling below 0 on an empty board, which std::clamp
    // does not allow. Arrow keys may ask for -1 or FN and simply stay at the edge.
    const int linha = std::clamp(ARow, 0, std::max(FN - 1, 0));
    const int coluna = std::clamp(ACol, 0, std::max(FN - 1, 0));
    const bool mudou = linha != FLinha || coluna != FColuna;
    FLinha = linha;
    FColuna = coluna;
    update();
    if (mudou) {
        PedirAnuncioCelula();
        emit CelulaActualMudou(FLinha, FColuna);
    }
}

void TGrelhaOmbrix::DefinirCoordenadas(bool AMostrar) {
    FCoordenadas = AMostrar;
    update();
}

// Numbers never smaller than the window's own text, however small the cells.
int TGrelhaOmbrix::Margem(int ACelula) const {
    // QFontInfo gives pixels even for a font set in points, where QFont::pixelSize() would answer
    // -1.
    return FCoordenadas ? MargemCoordenadas(ACelula, QFontInfo(font()).pixelSize()) : 0;
}

QRect TGrelhaOmbrix::RectCelula(int ARow, int ACol) const {
    const int margem = Margem(FCelula);
    // With a margin of 18 and cells of 20, row 2, column 3 starts at x = 78, y = 58.
    return {margem + ACol * FCelula, margem + ARow * FCelula, FCelula, FCelula};
}

bool TGrelhaOmbrix::CelulaEm(const QPoint& APonto, int& ARow, int& ACol) const {
    if (FN <= 0 || FCelula <= 0)
        return false;
    const int margem = Margem(FCelula);
    const QPoint p = APonto - QPoint(margem, margem);
    // Tested before dividing: integer division rounds towards zero, so -5 / 20 would count a point
    // in the margin as cell 0.
    if (p.x() < 0 || p.y() < 0)
        return false;
    ARow = p.y() / FCelula;
    ACol = p.x() / FCelula;
    // Past the last cell the outputs are already written, so callers must use them only when the
    // result is true.
    return ARow < FN && ACol < FN;
}

void TGrelhaOmbrix::paintEvent(QPaintEvent* AEvento) {
    QPainter canvas(this);
    canvas.fillRect(AEvento->rect(), palette().window());
    if (!FPintor)
        return;
    if (const int margem = Margem(FCelula); margem > 0)
        DesenharCoordenadas(canvas, QPoint(margem, margem), FN, FCelula, margem, font(),
                            palette().color(QPalette::WindowText));
    for (int r = 0; r < FN; ++r) {
        for (int c = 0; c < FN; ++c) {
            const QRect rect = RectCelula(r, c);
            if (!rect.intersects(AEvento->rect()))
                continue;
            FPintor(canvas, r, c, rect, hasFocus() && r == FLinha && c == FColuna);
        }
    }
}

void TGrelhaOmbrix::mousePressEvent(QMouseEvent* AEvento) {
    int r = 0;
    int c = 0;
    if (!CelulaEm(AEvento->position().toPoint(), r, c))
        return;
    // Focus comes first, since PedirAnuncioCelula does nothing without it. The request made on
    // gaining focus and the one for the move share one announcement.
    setFocus(Qt::MouseFocusReason);
    DefinirCelulaActual(r, c);
    if (AEvento->button() == Qt::LeftButton) {
        FEmTraco = true;
        // Stroke points hold the column as x and the row as y, the reverse of the signals' order.
        FUltimaDoTraco = {c, r};
        emit TracoComecou(r, c);
    } else if (AEvento->button() == Qt::RightButton) {
        emit MarcaPedida(r, c);
    }
}

void TGrelhaOmbrix::mouseMoveEvent(QMouseEvent* AEvento) {
    int r = 0;
    int c = 0;
    // Leaving the board with the button held does not end the stroke: on return, the path is drawn
    // from the last cell inside.
    if (!FEmTraco || !(AEvento->buttons() & Qt::LeftButton) ||
        !CelulaEm(AEvento->position().toPoint(), r, c) || QPoint(c, r) == FUltimaDoTraco)
        return;
    // A quick stroke skips cells between two events: every cell on the way is passed too.
    const QPoint destino(c, r);
    const QPoint passo = destino - FUltimaDoTraco;
    // The longer axis sets the number of steps, at least 1 because an unchanged cell has returned
    // above. From column 2, row 1 to column 5, row 2 there are 3 steps: (3, 1), (4, 2) and (5, 2),
    // column first.
    const int passos = std::max(std::abs(passo.x()), std::abs(passo.y()));
    for (int i = 1; i <= passos; ++i) {
        const int coluna = FUltimaDoTraco.x() + qRound(double(passo.x()) * i / passos);
        const int linha = FUltimaDoTraco.y() + qRound(double(passo.y()) * i / passos);
        emit TracoPassou(linha, coluna);
    }
    // Moved only after the loop, which measures every step from the stroke's previous cell.
    FUltimaDoTraco = destino;
    DefinirCelulaActual(r, c);
}

void TGrelhaOmbrix::mouseReleaseEvent(QMouseEvent* AEvento) {
    // The position is not looked at, so a release outside the board ends the stroke too.
    if (FEmTraco && AEvento->button() == Qt::LeftButton) {
        FEmTraco = false;
        emit TracoAcabou();
    }
}

void TGrelhaOmbrix::keyPressEvent(QKeyEvent* AEvento) {
    switch (AEvento->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit AlternarActual();
        break;
    case Qt::Key_Period:
        emit MarcarActual();
        break;
    case Qt::Key_Up:
        DefinirCelulaActual(FLinha - 1, FColuna);
        break;
    case Qt::Key_Down:
        DefinirCelulaActual(FLinha + 1, FColuna);
        break;
    case Qt::Key_Left:
        DefinirCelulaActual(FLinha, FColuna - 1);
        break;
    case Qt::Key_Right:
        DefinirCelulaActual(FLinha, FColuna + 1);
        break;
    case Qt::Key_Home:
        DefinirCelulaActual(AEvento->modifiers() & Qt::ControlModifier ? 0 : FLinha, 0);
        break;
    case Qt::Key_End:
        // At size 9, Ctrl+End goes to row 8, column 8, and End alone to column 8 of the same row.
        DefinirCelulaActual(AEvento->modifiers() & Qt::ControlModifier ? FN - 1 : FLinha, FN - 1);
        break;
    case Qt::Key_PageUp:
        DefinirCelulaActual(0, FColuna);
        break;
    case Qt::Key_PageDown:
        DefinirCelulaActual(FN - 1, FColuna);
        break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        QWidget::keyPressEvent(AEvento); // focus moves on
        // Returning here skips the accept() below, which would claim the key for the grid.
        return;
    default:
        break; // typed characters are swallowed
    }
    AEvento->accept();
}

void TGrelhaOmbrix::focusInEvent(QFocusEvent* AEvento) {
    QWidget::focusInEvent(AEvento);
    // The painter is told which cell is focused, so gaining or losing the focus changes how the
    // current cell is drawn.
    update();
    PedirAnuncioCelula();
}

void TGrelhaOmbrix::focusOutEvent(QFocusEvent* AEvento) {
    QWidget::focusOutEvent(AEvento);
    update();
}

} // namespace ombrix
