// The main window's file commands: saving and opening games, importing and pasting grids, the
// questions about unsaved moves, printing and the two PDF exports.
#pragma once

#include "logic/jogo/Definicoes.h"
#include "ui/Dialogos.h"

#include <QString>

#include <functional>
#include <string>

namespace ombrix {

class TFormMain;
class TJogo;

class TComandosFicheiros {
public:
    // The file dialogs start in the folders the settings remember.
    explicit TComandosFicheiros(TFormMain& AJanela);

    // The questions before the game on screen goes: true when the caller may go on (the moves
    // saved, or given up on purpose).
    bool PodeSubstituir();
    bool PodeSair();
    // Asks one of the three unsaved-moves prompts.
    bool PerguntarJogadasPorGravar(const QString& ATexto);

    // "Guardar" writes a game that has its file there; "Guardar como" (Ctrl+Shift+S) always asks.
    void Guardar();
    void GuardarComo();
    void Abrir();
    // The command line's file: opened as "Abrir" opens the file its dialog gives, and the file
    // dialogs that have no folder of their own yet start in that file's folder.
    void AbrirFicheiroIndicado(const QString& AFicheiro);
    // The command line's file when it cannot even be named to the file system, with the reason.
    void RecusarFicheiroIndicado(const QString& AMotivo);
    // Ctrl+V: a picture, or a grid of numbers played when it has exactly one solution.
    void Colar();
    void ExportarPuzzle();
    void ExportarLote();
    // Ctrl+P: the puzzle as "Exportar Puzzle" draws it, through the system's print dialog; a
    // file chosen there is written as "Exportar Puzzle" writes it.
    void Imprimir();
    // Where a save dialog opens: the current game's folder, else the last folder chosen for
    // that kind of file (AUltima), else none.
    QString PastaParaGravar(TChaveDefinicao AUltima) const;

private:
    bool ConfirmarSubstituicao(const QString& AFicheiro);
    // Runs a file dialog; a choice also becomes the folder it starts in next, kept as APasta.
    bool EscolherFicheiro(TDialogoFicheiro& ADialogo, TChaveDefinicao APasta);
    bool EscolherFicheiroPdf(TDialogoFicheiro& ADialogo, TChaveDefinicao APasta);
    // Writes the puzzle's PDF; a failure is reported, and false.
    bool GravarPuzzlePdf(const QString& AFicheiro);
    bool GuardarPuzzle();
    bool EscolherEGravar();
    bool GravarJogo(const QString& AFicheiro);
    void AbrirJogo(const QString& AFicheiro);
    // Reads the grid's text off the window's thread and plays it when it has exactly one
    // solution; otherwise reports why (a fault in the reading included) and keeps the game.
    // ARelato gives the line that says where the grid came from.
    void ImportarGrelha(std::function<std::string()> ALerTexto, std::function<QString()> ARelato);

    TFormMain& FJanela;
    TJogo& FJogo;
    TDialogoFicheiro FOpenDialog1;
    TDialogoFicheiro FSaveDialog1;
    TDialogoFicheiro FSaveDialogPdf;
    TDialogoFicheiro FSaveDialogLotePdf;
    QString FPastaLotePdf;
};

} // namespace ombrix
