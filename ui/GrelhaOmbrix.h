// The puzzle grid on screen: N x N square cells painted by the window, with the rows' and
// columns' numbers along its edges when asked; a current cell moved by the arrow keys; strokes
// of the left button, right clicks, Space, Enter and "." reported to the window. The current cell
// is announced to screen readers whenever it changes or the grid gets the focus.
#pragma once

#include <QWidget>

#include <functional>
#include <vector>

namespace ombrix {

class TGrelhaOmbrix : public QWidget {
    Q_OBJECT

public:
    // Paints one cell; AFocada when it is the current cell and the grid has the keyboard focus.
    using TPintor = std::function<void(QPainter& ACanvas, int ARow, int ACol, const QRect& ARect,
                                       bool AFocada)>;

    explicit TGrelhaOmbrix(QWidget* APai = nullptr);

    // Names a cell in words for assistive technologies.
    using TDescritor = std::function<QString(int ARow, int ACol)>;
    // Speaks a line through screen readers.
    using TAnunciar = std::function<void(const QString& ATexto)>;

    void DefinirPintor(TPintor APintor) { FPintor = std::move(APintor); }
    void DefinirDescritor(TDescritor ADescritor) { FDescritor = std::move(ADescritor); }
    void DefinirAnunciar(TAnunciar AAnunciar) { FAnunciar = std::move(AAnunciar); }
    QString DescricaoCelula(int ARow, int ACol) const;
    // Repaints, and tells assistive technologies which cells now read differently.
    void Actualizar();
    void DefinirDimensao(int AN);
    int Dimensao() const { return FN; }
    void DefinirTamanhoCelula(int ATamanho);
    int TamanhoCelula() const { return FCelula; }
    // The rows' and columns' numbers in a margin above and left of the cells.
    void DefinirCoordenadas(bool AMostrar);
    bool Coordenadas() const { return FCoordenadas; }
    // The margin that cells of that size leave for the numbers (0 without them).
    int Margem(int ACelula) const;
    // The side of the whole grid for cells of that size.
    int Lado(int ACelula) const { return FN * ACelula + Margem(ACelula); }
    int LinhaActual() const { return FLinha; }
    int ColunaActual() const { return FColuna; }
    void DefinirCelulaActual(int ARow, int ACol);
    // Speaks a cell now, in place of the current cell's pending announcement.
    void AnunciarCelula(int ARow, int ACol);
    QRect RectCelula(int ARow, int ACol) const;
    // The cell under a point of the widget, or false.
    bool CelulaEm(const QPoint& APonto, int& ARow, int& ACol) const;

signals:
    // A press of the left button starts a stroke; each new cell the pointer passes with the
    // button held continues it; the release ends it.
    void TracoComecou(int ARow, int ACol);
    void TracoPassou(int ARow, int ACol);
    void TracoAcabou();
    void MarcaPedida(int ARow, int ACol);
    void AlternarActual();
    void MarcarActual();
    // The current cell moved: a board larger than its view scrolls to keep it in sight.
    void CelulaActualMudou(int ARow, int ACol);

protected:
    void paintEvent(QPaintEvent* AEvento) override;
    void mousePressEvent(QMouseEvent* AEvento) override;
    void mouseMoveEvent(QMouseEvent* AEvento) override;
    void mouseReleaseEvent(QMouseEvent* AEvento) override;
    void keyPressEvent(QKeyEvent* AEvento) override;
    void focusInEvent(QFocusEvent* AEvento) override;
    void focusOutEvent(QFocusEvent* AEvento) override;

private:
    // Once the events that caused it are handled, so that the focus and the window's report
    // come first.
    void PedirAnuncioCelula();
    void AnunciarMudancas();

    TPintor FPintor;
    TDescritor FDescritor;
    TAnunciar FAnunciar;
    bool FAnuncioPedido = false;
    std::vector<QString> FDescricoes; // as assistive technologies last heard them
    int FN = 0;
    int FCelula = 20;
    int FLinha = 0;
    int FColuna = 0;
    bool FCoordenadas = false;
    bool FEmTraco = false;
    QPoint FUltimaDoTraco;
};

} // namespace ombrix
