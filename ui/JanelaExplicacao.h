// The explained solution of the puzzle on screen: its steps as a tree beside the board of the
// chosen item, its cells outlined as a hint outlines them. A run of one cell's consequences is one
// item that opens to its steps, and an assumption's deductions open beneath its step; "Anterior"
// and "Seguinte" walk the items. "Do meu tabuleiro" asks for the walk from the player's board,
// its mistakes first, and "Toda a solução" comes back. The player's own board is never touched.
#pragma once

#include "logic/analise/ArvoreExplicacao.h"
#include "logic/analise/Explicacao.h"
#include "ui/TabuleiroExplicado.h"

#include <QDialog>
#include <QHash>

#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace ombrix {

class TFormExplicacao : public QDialog {
    Q_OBJECT

public:
    // Shows AExplicacao of ANumeros' solution; both are copied. A window of its own, beside
    // the main window, not over it.
    TFormExplicacao(const TOmbrixBoard& ANumeros, TExplicacao AExplicacao, QWidget* APai = nullptr);

    // The whole explanation, from the numbers alone.
    const TExplicacao& Explicacao() const { return FExplicacao; }
    // The explanation on show: the whole one or the one from the player's board.
    const TExplicacao& Mostrada() const { return FDesde ? *FDesde : FExplicacao; }
    bool DoTabuleiro() const { return FDesde.has_value(); }
    const TOmbrixBoard& Numeros() const { return *FNumeros; }
    // Chooses the item of the shown explanation's step AIndice, opening the item it sits in.
    void EscolherPasso(int AIndice);
    // The item chosen, as the tree holds it.
    const TNoExplicacao* NoEscolhido() const;

    // The walk from the player's board, ADesde, after the items of the player's mistakes.
    void MostrarDoTabuleiro(TExplicacao ADesde, std::vector<TErroJogador> AErros);
    // Back to the whole explanation.
    void MostrarTudo();

signals:
    // "Do meu tabuleiro" was pressed: the main window reads the player's board.
    void DoMeuTabuleiroPedido();

private:
    void Preencher();
    void Acrescentar(const std::vector<TNoExplicacao>& ANos, QTreeWidgetItem* APai);
    void MostrarItem(QTreeWidgetItem* AItem);
    QString LegendaDe(const TNoExplicacao& ANo) const;
    void Andar(bool ASeguinte);
    void ActualizarBotoes();

    std::unique_ptr<TOmbrixBoard> FNumeros;
    TExplicacao FExplicacao;
    std::optional<TExplicacao> FDesde;
    std::vector<TErroJogador> FErros;
    // The tree of the shown explanation; the items point into it.
    std::vector<TNoExplicacao> FArvore;
    QHash<const QTreeWidgetItem*, const TNoExplicacao*> FNos;
    QTreeWidget* FLista = nullptr;
    TTabuleiroExplicado* FTabuleiro = nullptr;
    QLabel* FFrase = nullptr;
    QLabel* FLegenda = nullptr;
    QLabel* FFim = nullptr;
    QPushButton* FAnterior = nullptr;
    QPushButton* FSeguinte = nullptr;
    QPushButton* FDoTabuleiro = nullptr;
    QPushButton* FTudo = nullptr;
};

} // namespace ombrix
