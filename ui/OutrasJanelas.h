// The windows the main window opens beside it or over it: the help, the configuration, "Sobre",
// and the explained solution (of the whole puzzle, or from the player's board).
#pragma once

#include "ui/JanelaExplicacao.h"

#include <QPointer>

namespace ombrix {

class TFormAjuda;
class TFormConfiguracao;
class TFormMain;
class TFormSobre;

class TOutrasJanelas {
public:
    explicit TOutrasJanelas(TFormMain& AJanela) : FJanela(AJanela) {}

    // The windows that "Ajuda", "Configurar" and "Sobre" show; created after the main window.
    void DefinirJanelas(TFormAjuda* AAjuda, TFormConfiguracao* AConfiguracao, TFormSobre* ASobre);
    TFormConfiguracao* Configuracao() const { return FFormConfiguracao; }
    // Beside the main window, not over it, where the screen has room: the player plays while
    // reading.
    void Ajuda();
    void Sobre();
    // The explained solution of the puzzle on screen, in a window of its own beside the main
    // window where the screen has room: the one the session worked out in the background, waited
    // for when not ready yet.
    void MostrarExplicacao();
    // The explanation window's "Do meu tabuleiro": the rest of the solution from the player's
    // right cells, the wrong ones named first.
    void ExplicarDoMeuTabuleiro();
    TFormExplicacao* JanelaExplicacao() const { return FFormExplicacao; }

private:
    TFormMain& FJanela;
    TFormAjuda* FFormAjuda = nullptr;
    bool FAjudaColocada = false; // placed beside the main window at its first opening
    TFormConfiguracao* FFormConfiguracao = nullptr;
    TFormSobre* FFormSobre = nullptr;
    QPointer<TFormExplicacao> FFormExplicacao;
};

} // namespace ombrix
